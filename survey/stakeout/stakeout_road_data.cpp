// The road data the alignment-based stake-out modes load from the job:
// read into growing lists, so a file that grows between counting and
// reading cannot overrun them.
#include <cmath>

#include "platform/core/text.h"
#include "project/current_job.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/typed_access.h"
#include "road/fichero_eje.h"
#include "road/lista_pk.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "survey/stakeout/stakeout_screen.h"

namespace {

template <typename T>
void ACopia(std::vector<T>& destino, const CVectorBloques<T>& origen) {
  destino.clear();
  destino.reserve(static_cast<std::size_t>(origen.Numero()));
  for (int i = 0; i < origen.Numero(); ++i) destino.push_back(origen.Elemento(i));
}

}  // namespace

// When no axis file is obtained, this returns 0 without a message and m_eje keeps what it had. A
// failed load clears m_eje as well, so a half-read axis is not used and CrearLineaTransversal then
// refuses to work.
int CDlgReplanteo::LeerEjeProyecto() {
  char ruta[kLongitudRutaProyecto];
  if (ObtenerFicheroEje(ruta, 1) != 1) return 0;
  m_eje.clear();
  if (!CargarEjeDeFichero(m_eje, ruta)) {
    m_eje.clear();
    MensajeError(ObtenerMensaje(1, 5, 52));
    return 0;
  }
  return 1;
}

// The lookup has three outcomes. A negative result shows an error and leaves the old m_rasante in
// place, zero means a job without this component and counts as success with an empty list, and
// otherwise the file is read. The read goes into v first, so a failed read leaves m_rasante empty,
// not partly filled.
int CDlgReplanteo::LeerRasanteProyecto() {
  char ruta[kLongitudRutaProyecto];
  const int r = ObtenerFicheroProyecto(ruta, kComponenteRasante, gFicheroProyecto);
  if (r < 0) {
    MensajeError(ObtenerMensaje(1, 3, 111));
    return 0;
  }
  m_rasante.clear();
  if (r == 0) return 1;
  CVectorBloques<ElementoRasante> v{128};
  if (LeerFicheroRasanteVector(v, ruta) != 1) {
    MensajeError(ObtenerMensaje(1, 5, 53));
    return 0;
  }
  ACopia(m_rasante, v);
  return 1;
}

int CDlgReplanteo::LeerPeraltesProyecto() {
  char ruta[kLongitudRutaProyecto];
  const int r = ObtenerFicheroProyecto(ruta, kComponentePeraltes, gFicheroProyecto);
  if (r < 0) {
    MensajeError(ObtenerMensaje(1, 3, 115));
    return 0;
  }
  m_peraltes.clear();
  if (r == 0) return 1;
  CVectorBloques<RegistroPeralte> v{128};
  if (LeerFicheroPeraltesVector(v, ruta) != 1) {
    MensajeError(ObtenerMensaje(1, 3, 116));
    return 0;
  }
  ACopia(m_peraltes, v);
  return 1;
}

int CDlgReplanteo::LeerTransversalesProyecto() {
  m_ficherosTransversales.Vaciar();
  ObtenerListaTransversales(m_ficherosTransversales);
  if (m_ficherosTransversales.Numero() == 0) return 0;
  // Each listed file gets its index, not just the current one. The read further down loads only
  // the current file.
  for (int i = 0; i < m_ficherosTransversales.Numero(); ++i)
    m_transversales.CrearIndice(m_ficherosTransversales.Elemento(i).t);
  // A current file name that is already set is kept; only an empty one takes the first of the
  // list.
  if (!gFicheroTransversalesActual[0])
    plat::CopyBounded(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual,
                      m_ficherosTransversales.Elemento(0).t);
  if (m_transversales.LeerFichero(gFicheroTransversalesActual) <= 0) {
    MensajeError(ObtenerMensaje(0, 3, 21));
    return 0;
  }
  return 1;
}

// With stations 0, 20, 20, 40 and desde 20, the strict comparison settles on the first 20.
// Direction 1 then passes over its twin, which is within 0.001, and gives 40. Any direction other
// than 1 steps backwards. At either end of the list the result is 0 and pk is not touched.
int CDlgReplanteo::PKVecino(double& pk, double desde, int direccion) {
  // Next and previous in list order (a list may run downwards), from the
  // station of the list nearest to the given one.
  const int n = m_listaPK.Numero();
  if (n == 0) return 0;
  int k = 0;
  for (int i = 1; i < n; ++i)
    if (std::fabs(m_listaPK.Elemento(i) - desde) < std::fabs(m_listaPK.Elemento(k) - desde)) k = i;
  const int paso = direccion == 1 ? 1 : -1;
  for (int i = k + paso; i >= 0 && i < n; i += paso)
    if (std::fabs(m_listaPK.Elemento(i) - desde) > 0.001) {
      pk = m_listaPK.Elemento(i);
      return 1;
    }
  return 0;
}

// The line reaches 1000 to each side of the axis. It is built in a local array, so a failure
// leaves the previous m_lineaTransversal whole.
int CDlgReplanteo::CrearLineaTransversal(double pk) {
  if (m_eje.empty()) return 0;
  RegistroEje linea[2] = {};
  if (!LineaTransversalEnPK(linea, pk, -1000.0, 1000.0, m_eje.data(), static_cast<int>(m_eje.size()))) return 0;
  m_lineaTransversal[0] = linea[0];
  m_lineaTransversal[1] = linea[1];
  return 1;
}
