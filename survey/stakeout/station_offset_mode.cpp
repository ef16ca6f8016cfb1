/*
 * Stakes out a fixed offset from the axis at each station of a list. Preparar loads the axis and
 * profile, then either the cross sections or the superelevations, and sets the first target. The
 * offset lives in m_desplazamientoObjetivo: moving to another station reuses it, while the menu
 * can replace it or switch its side at the current station. Moves, status text and storing are
 * done by the base class.
 */
#include "survey/stakeout/station_offset_mode.h"

#include <cmath>
#include <string>

#include "platform/core/text.h"
#include "project/current_job.h"
#include "road/evaluacion_eje.h"
#include "road/proyeccion_eje.h"
#include "shell/framework/refresh_suspension.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"
#include "survey/stakeout/design_elevation.h"
#include "survey/stakeout/station_offset_road_data.h"

namespace {
constexpr const char* kEtiqueta = "_016_";
using D = CDlgReplanteoModoPKDesplazamiento;
D* Pantalla(void* p) { return static_cast<D*>(p); }
}  // namespace

D::CDlgReplanteoModoPKDesplazamiento(CWnd* padre) : CDlgReplanteoListaPK(padre) {
  FijarTextoModo();
  // Five lines: the target's line wraps on a portrait screen, and the
  // guidance with the labelled height needs the whole of another.
  DisponerPantalla(3, 5, Menu);
}

void D::FijarTextoModo() { FijarModos(gConfiguracion.RepPkDespModNum, gConfiguracion.RepPkDespModGrCer); }

// The thickness has to be in m_desfaseCota before FijarObjetivoPK runs, because the design
// elevation is computed there. Any step that fails returns 0 and the remaining ones are skipped.
int D::Preparar(double pkInicial, double pkFinal, double intervalo, double desplazamiento, double espesor,
                int singulares, int conTransversales, const char* titulo, const char* rutaEje,
                const char* rutaRasante) {
  CWaitCursor espera;
  m_pkInicial = pkInicial, m_pkFinal = pkFinal, m_intervaloPK = intervalo;
  m_desplazamientoObjetivo = desplazamiento, m_desfaseCota = espesor, m_puntosSingulares = singulares;
  m_conTransversales = conTransversales;
  plat::CopyBounded(m_titulo, sizeof m_titulo, titulo ? titulo : "");
  FijarTitulo(m_titulo);
  char ruta[kLongitudRutaProyecto];
  if (!LeerEjeRasanteReplanteo(*this, rutaEje, rutaRasante, ruta)) return 0;
  // The design surface comes from one source or the other: superelevations are read only when
  // sections are not used. EtiquetaCotaProyecto later picks its label by the same flag.
  if (conTransversales) {
    if (!LeerTransversalesProyecto()) return 0;
  } else if (!LeerPeraltesProyecto()) {
    return 0;
  }
  if (!GenerarListaPKReplanteo(*this, ruta, pkInicial, pkFinal, intervalo, singulares, singulares)) return 0;
  if (!FijarObjetivoPK(pkInicial, desplazamiento)) return 0;
  // Until the rover projects, the section view shows the target's section.
  m_pkMovil = pkInicial;
  return 1;
}

// The station is ignored: the current target's offset carries over, so a target at 3.5 stays at
// 3.5 along the whole list until the menu changes it.
int D::DesplazamientoEnPK(double& desplazamiento, double) {
  desplazamiento = m_desplazamientoObjetivo;
  return 1;
}

// Projects on the whole axis rather than on the target's cross line, so r.PK is the rover's own
// station and o its offset there.
int D::ProyectarMovil(double& pk, double& desplazamiento) {
  RegistroEje r;
  double o = 0.0;
  if (!PKDesplazamientoDePunto(m_posicion, static_cast<int>(m_eje.size()), m_eje.data(), r, o, true, true)) return 0;
  pk = r.PK, desplazamiento = o;
  return 1;
}

// Sections take precedence in the label. Without them, a profile gets one text with
// superelevations and another without, and with no profile either the label is empty.
const char* D::EtiquetaCotaProyecto() const {
  if (m_rasante.empty() && !m_conTransversales) return "";
  return ObtenerMensaje(0, 8, m_conTransversales ? 157 : (m_peraltes.empty() ? 159 : 158));
}

int D::GrabarPKDesplazamiento() {
  char descripcion[kLongitudBuferMensaje + 64];
  FormatearMensaje(descripcion, sizeof descripcion, ObtenerMensaje(1, 3, 113), {m_pkObjetivo, m_desplazamientoObjetivo});
  return GrabarObjetivo(m_titulo, descripcion, kEtiqueta);
}

// Storing comes first because it uses the target's station, which MoverPK then changes. If storing
// fails, the target stays for another try, and after the last station it also stays.
void D::GrabarModo() {
  if (GrabarPKDesplazamiento()) {
    RefrescoSuspendido s(this);
    MoverPK(1);
  }
}

void D::OnPedirDesplazamiento(void* p, int) {
  D& d = *Pantalla(p);
  RefrescoSuspendido s(&d);
  double o = d.m_desplazamientoObjetivo;
  // The new offset is applied at the same station. If the prompt is refused or the target cannot
  // be set, the old offset remains.
  if (PedirRealReplanteo(&d, ObtenerMensaje(1, 9, 11), ObtenerMensaje(1, 1, 83), o) && d.FijarObjetivoPK(d.m_pkObjetivo, o))
    d.ActualizarObjetivo();
}

// Taking the absolute value first makes the choice repeatable: from -3.5, right gives 3.5 and
// right again still gives 3.5, while left gives -3.5. An offset of 0 stays on the axis.
void D::OnLado(void* p, int derecha) {
  D& d = *Pantalla(p);
  RefrescoSuspendido s(&d);
  const double o = std::fabs(d.m_desplazamientoObjetivo);
  if (d.FijarObjetivoPK(d.m_pkObjetivo, derecha ? o : -o)) d.ActualizarObjetivo();
}

void D::Menu(void* p, int) {
  D& d = *Pantalla(p);
  d.EmpezarMenu();
  d.AnadirOpcionMenu(0, ObtenerMensaje(1, 9, 10), OnPedirPK, static_cast<CDlgReplanteoListaPK*>(&d), 0);
  d.AnadirOpcionMenu(0, ObtenerMensaje(1, 9, 11), OnPedirDesplazamiento, &d, 0);
  // Both side entries share OnLado, and the last argument tells them apart: 1 for right, 0 for
  // left.
  d.AnadirOpcionMenu(0, ObtenerMensaje(1, 9, 8), OnLado, &d, 1);
  d.AnadirOpcionMenu(0, ObtenerMensaje(1, 9, 9), OnLado, &d, 0);
  d.TerminarMenu();
}
