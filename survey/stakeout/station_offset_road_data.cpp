/*
 * Loads road data into a stake-out screen, builds its station list and prompts for single real
 * numbers. The alignment and grade line have to be loaded first, because GenerarListaPKReplanteo
 * takes its extra stations from the screen's m_rasante and DatosProyecto hands out pointers into
 * the screen's own vectors.
 */
#include "survey/stakeout/station_offset_road_data.h"

#include <cstdio>
#include <string>

#include "gnss/antenna_height_dialog.h"
#include "gnss/geographic_entry.h"
#include "platform/core/text.h"
#include "project/current_job.h"
#include "project/job_file.h"
#include "project/typed_access.h"
#include "road/fichero_eje.h"
#include "road/lista_pk.h"
#include "shell/field_validation.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

// A real number or nothing; anything else keeps the prompt open.
class CDlgRealReplanteo : public CDlgAlturaAntena {
 public:
  explicit CDlgRealReplanteo(CWnd* padre) : CDlgAlturaAntena(padre) { FijarValidacion(false); }
  void OnOK() override {
    // An empty field skips the check and goes straight to the base OnOK; PedirRealReplanteo then
    // treats the empty Valor as no answer.
    if (!GetDlgItemText(kIdValor).empty() && !ValidarControl(this, kIdValor, kCampoReal, -99999999.0, -99999999.0))
      return;
    CDlgAlturaAntena::OnOK();
  }
};

}  // namespace

int LeerEjeRasanteReplanteo(CDlgReplanteo& d, const char* rutaEje, const char* rutaRasante, char* rutaEjeUsada) {
  if (rutaEje && rutaEje[0]) {
    plat::CopyBounded(rutaEjeUsada, kLongitudRutaProyecto, rutaEje);
  } else if (ObtenerFicheroEje(rutaEjeUsada, 1) != 1) {
    return 0;
  }
  d.m_eje.clear();
  if (!CargarEjeDeFichero(d.m_eje, rutaEjeUsada)) {
    // Whatever a failed load had already added is dropped, so no partial alignment stays in the
    // screen.
    d.m_eje.clear();
    MensajeError(ObtenerMensaje(1, 5, 52));
    return 0;
  }
  if (!(rutaRasante && rutaRasante[0])) return d.LeerRasanteProyecto();
  // From here a failed read leaves the grade line empty while the alignment stays loaded.
  d.m_rasante.clear();
  CVectorBloques<ElementoRasante> v{128};
  if (LeerFicheroRasanteVector(v, rutaRasante) != 1) {
    MensajeError(ObtenerMensaje(1, 5, 53));
    return 0;
  }
  for (int i = 0; i < v.Numero(); ++i) d.m_rasante.push_back(v.Elemento(i));
  return 1;
}

int GenerarListaPKReplanteo(CDlgReplanteo& d, const char* rutaEje, double a, double b, double intervalo,
                            int singulares, int conVertices) {
  ListaPK extra{128};
  if (conVertices)
    for (const ElementoRasante& e : d.m_rasante) extra.Anadir(e.PK);
  return GenerarListaPK(d.m_listaPK, rutaEje, a, b, intervalo, singulares != 0, extra);
}

// The pointers are borrowed: they hold only while the screen lives and its vectors are not
// refilled.
DatosProyectoReplanteo DatosProyecto(const CDlgReplanteo& d) {
  DatosProyectoReplanteo datos;
  datos.transversales = &d.m_transversales;
  datos.rasante = d.m_rasante.data();
  datos.numeroRasante = static_cast<int>(d.m_rasante.size());
  datos.peraltes = d.m_peraltes.data();
  datos.numeroPeraltes = static_cast<int>(d.m_peraltes.size());
  return datos;
}

int PedirRealReplanteo(CWnd* padre, const char* titulo, const char* etiqueta, double& valor) {
  CDlgRealReplanteo dlg(padre);
  plat::CopyBounded(dlg.Titulo, sizeof dlg.Titulo, titulo);
  plat::CopyBounded(dlg.Etiqueta, sizeof dlg.Etiqueta, etiqueta);
  // The proposed value is written with three decimals, so 12.3456 accepted as it stands comes back
  // as 12.346.
  std::snprintf(dlg.Valor, sizeof dlg.Valor, "%0.3lf", valor);
  if (dlg.DoModal() != IDOK || !dlg.Valor[0]) return 0;
  // Parsed into a local so that valor keeps its old number on failure.
  double v;
  if (!EsReal(dlg.Valor, v)) return 0;
  valor = v;
  return 1;
}
