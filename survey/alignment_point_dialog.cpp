/*
 * Computes the point at a station and offset of the job's alignment, shows it and can append it to
 * the points file. OnInitDialog loads the alignment and, unless soloEje_ is set, the grade line
 * and superelevation; Calcular works on that loaded data. Its result passes to Grabar through x_,
 * y_ and z_, where kSinValor means there is nothing to store, and the store button is enabled and
 * disabled along with them.
 */
#include "survey/alignment_point_dialog.h"

#include <cstdio>
#include <cstdlib>

#include "gnss/geographic_entry.h"
#include "project/coordinate_labels.h"
#include "project/current_job.h"
#include "project/data_files.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/typed_access.h"
#include "road/evaluacion_eje.h"
#include "road/fichero_eje.h"
#include "road/rasante.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/framework/control_places.h"
#include "shell/geometry/unidades.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

// Has the same number as kSinValor but another role: it is passed as both limits of the offset
// field.
constexpr double kSinLimite = -99999999.0;
// The fields that Limpiar blanks. A result field left out of this list would keep its old value
// after a failed calculation.
constexpr int kResultados[] = {CDlgPuntosSobreEje::kIdX,      CDlgPuntosSobreEje::kIdY,
                               CDlgPuntosSobreEje::kIdCota,   CDlgPuntosSobreEje::kIdAcimut,
                               CDlgPuntosSobreEje::kIdRadio,  CDlgPuntosSobreEje::kIdPendiente};

// Landscape: station, offset and the buttons on the left, the results on
// the right.
constexpr LugarControl kApaisado[] = {
    {6000, 4, 14, 86, 9},   {6001, 4, 23, 86, 12},   {6002, 4, 37, 86, 9},   {6003, 4, 46, 86, 12},
    {1003, 4, 61, 86, 14},  {1012, 65, 78, 25, 21},  {1614, 94, 14, 46, 10}, {1006, 142, 14, 44, 10},
    {1615, 94, 27, 46, 10}, {1007, 142, 27, 44, 10}, {1208, 94, 40, 46, 10}, {1008, 142, 40, 44, 10},
    {1503, 94, 53, 46, 10}, {1009, 142, 53, 44, 10}, {1504, 94, 66, 46, 10}, {1010, 142, 66, 44, 10},
    {1209, 94, 79, 46, 10}, {1011, 142, 79, 44, 10},
};

// Text that is not a number reads as 0.0, so Calcular validates both fields before it calls this.
double Leer(CWnd* dlg, int id) {
  char t[300] = "";
  dlg->GetDlgItemText(id, t, sizeof t);
  return std::atof(t);
}

void Numero(CWnd* dlg, int id, const char* formato, double v) {
  char t[64];
  std::snprintf(t, sizeof t, formato, v);
  FijarTextoControl(dlg, id, t);
}

}  // namespace

CDlgPuntosSobreEje::CDlgPuntosSobreEje(CWnd* padre, int soloEje) : CDlgBase(kPlantilla, padre), soloEje_(soloEje) {
  AnadirBotonCancelar();
}

BOOL CDlgPuntosSobreEje::OnInitDialog() {
  FijarTitulo(soloEje_ ? ObtenerMensaje(0, 1, 47) : ObtenerMensaje(1, 1, 82));
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  struct Texto {
    int id, fichero, grupo, indice;
  } textos[] = {{1504, 1, 1, 85}, {1503, 1, 1, 84}, {6000, 1, 1, 76}, {6002, 1, 1, 77},
                {1208, 1, 9, 108}, {1209, 1, 1, 86}, {kIdCalcular, 0, 1, 30}};
  for (const Texto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(t.fichero, t.grupo, t.indice));
  char ex[kLongitudNombreCoordenada], ey[kLongitudNombreCoordenada], ez[kLongitudNombreCoordenada];
  NombresCoordenadas(ex, ey, ez);
  FijarTextoControl(this, 1614, ex);
  FijarTextoControl(this, 1615, ey);
  grabar_.SubclassDlgItem(kIdGrabar, this);
  grabar_.LoadBitmaps(473, 474, 479, 0);
  // Stays disabled until Calcular has a point to store.
  grabar_.EnableWindow(FALSE);

  char ruta[kLongitudRutaProyecto];
  // A job without alignment records closes the screen with no message from here, while a file that
  // cannot be loaded gets one. EndDialog only marks the dialog for closing, hence the return after
  // it. ruta is used again for the other two files.
  if (!ObtenerFicheroEje(ruta, 1) || ContarRegistrosFichero(ruta) <= 0) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  if (!CargarEjeDeFichero(eje_, ruta) || eje_.empty()) {
    MensajeError(ObtenerMensaje(1, 5, 52));
    EndDialog(IDCANCEL);
    return TRUE;
  }
  // The station limits that Calcular enforces. They take the first and last records as the ends,
  // so eje_ has to be in station order; the check above makes front() and back() valid.
  primero_ = eje_.front().PK, ultimo_ = eje_.back().PK;
  // Returns before the grade line is read, so rasante_ stays empty in this mode.
  if (soloEje_) {
    for (int id : {kIdEtiquetaCota, kIdEtiquetaPendiente, kIdCota, kIdPendiente})
      if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_HIDE);
    return TRUE;
  }
  // A missing or empty grade line file is no error: the screen goes on without elevations.
  if (ObtenerFicheroProyecto(ruta, kComponenteRasante, gFicheroProyecto) == 1 && ContarRegistrosFichero(ruta) > 0) {
    if (!LeerRasanteDeFichero(rasante_, ruta)) {
      // An empty rasante_ is what stands for no grade line, so elements left by a failed read must
      // not remain.
      rasante_.clear();
      MensajeError(ObtenerMensaje(1, 5, 53));
    }
  }
  // Superelevation is of use only on top of a grade line, so its file is not looked for here.
  if (rasante_.empty()) {
    for (int id : {kIdEtiquetaCota, kIdEtiquetaPendiente})
      if (CWnd* c = GetDlgItem(id)) c->EnableWindow(FALSE);
    return TRUE;
  }
  if (ObtenerFicheroProyecto(ruta, kComponentePeraltes, gFicheroProyecto) == 1 && ContarRegistrosFichero(ruta) > 0) {
    // If the read fails, conPeraltes_ stays false and Calcular ignores whatever peraltes_ holds.
    if (LeerFicheroPeraltes(peraltes_, ruta)) {
      conPeraltes_ = true;
      char t[256];
      std::snprintf(t, sizeof t, "%s %s", ObtenerMensaje(1, 9, 108), ObtenerMensaje(0, 8, 158));
      FijarTextoControl(this, kIdEtiquetaCota, t);
    } else {
      MensajeError(ObtenerMensaje(1, 3, 116));
    }
  }
  return TRUE;
}

BOOL CDlgPuntosSobreEje::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdCalcular:
        Calcular();
        return TRUE;
      case kIdGrabar:
        Grabar();
        return TRUE;
      default:
        break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

// A failed calculation leaves nothing of the one before to be read or stored.
void CDlgPuntosSobreEje::Limpiar() {
  for (int id : kResultados) FijarTextoControl(this, id, "");
  x_ = y_ = z_ = kSinValor;
  grabar_.EnableWindow(FALSE);
}

void CDlgPuntosSobreEje::Calcular() {
  // Refused input returns before Limpiar, so the previous result stays on screen and can still be
  // stored.
  if (!ValidarControl(this, kIdPK, kCampoReal, primero_, ultimo_) ||
      !ValidarControl(this, kIdDesplazamiento, kCampoReal, kSinLimite, kSinLimite))
    return;
  Limpiar();
  const double s = Leer(this, kIdPK), o = Leer(this, kIdDesplazamiento);
  const bool conRasante = !soloEje_ && !rasante_.empty();
  double cota = 0.0, pendiente = 0.0;
  if (conRasante) {
    const int n = static_cast<int>(rasante_.size());
    // The elevation call takes one plain array, so the records are copied out of the block vector.
    // Without superelevation the loop ends at once and the copy stays empty.
    std::vector<RegistroPeralte> peraltes;
    for (int i = 0; conPeraltes_ && i < peraltes_.Numero(); ++i) peraltes.push_back(peraltes_.Elemento(i));
    // With superelevation the offset o counts towards the elevation; without it the elevation is
    // that of the grade line at station s, whatever the offset.
    const int r = conPeraltes_ ? CotaRasanteEnPKDesplazamiento(cota, s, o, n, rasante_.data(),
                                                               static_cast<int>(peraltes.size()), peraltes.data())
                               : CotaRasanteEnPK(n, rasante_.data(), s, cota);
    if (!r) return MensajeError(ObtenerMensaje(0, 5, 61));
    PendienteRasanteEnPK(pendiente, rasante_.data(), n, s);
  }
  CPunto3D eje, punto;
  double acimut = 0.0, radio = 0.0, acimutPunto = 0.0, radioPunto = 0.0;
  const int n = static_cast<int>(eje_.size());
  // The alignment is evaluated twice. Offset 0 gives the azimuth and radius to show, which
  // therefore belong to the axis; offset o gives the coordinates, and its own azimuth and radius
  // are dropped.
  if (!PuntoEnEje(n, eje_.data(), s, 0.0, eje, acimut, radio) ||
      !PuntoEnEje(n, eje_.data(), s, o, punto, acimutPunto, radioPunto))
    return MensajeError(ObtenerMensaje(1, 5, 61));
  Numero(this, kIdX, "%0.3lf", punto.x);
  Numero(this, kIdY, "%0.3lf", punto.y);
  // The azimuth is in gons up to this point and is converted just for display.
  Numero(this, kIdAcimut, "%0.4lf", GonsAAngulo(gUnidadAngulos, acimut));
  Numero(this, kIdRadio, "%0.3lf", radio);
  if (conRasante) {
    Numero(this, kIdCota, "%0.3lf", cota);
    Numero(this, kIdPendiente, "%0.3lf", pendiente);
  }
  // Set last, when nothing can fail any more. They hold the unrounded values: an x of 1234.56789
  // is shown as 1234.568 but kept whole. Without a grade line z is 0.
  x_ = punto.x, y_ = punto.y, z_ = conRasante ? cota : 0.0;
  grabar_.EnableWindow(TRUE);
}

void CDlgPuntosSobreEje::Grabar() {
  char ruta[kLongitudRutaProyecto];
  // The exact comparison works because kSinValor is assigned as it stands, not computed.
  if (x_ == kSinValor || !ObtenerFicheroPuntos(ruta)) return;
  RegistroPunto r;
  NuevoPunto(r, ruta);
  // Set after NuevoPunto has had the record, so these coordinates are the ones that stand.
  r.X = x_, r.Y = y_, r.Z = z_;
  grabar_.EnableWindow(FALSE);
  // Cleared before the write, so one calculation can be stored once; even after a failed write the
  // user has to calculate again.
  x_ = y_ = z_ = kSinValor;
  if (!AnadirRegistroFichero(ruta, kDatosPunto, &r)) return MensajeError(ObtenerMensaje(0, 3, 20));
  char texto[512];
  std::snprintf(texto, sizeof texto, "%s %s", ObtenerMensaje(0, 4, 68), r.Nombre);
  MensajeInformacion(texto);
}
