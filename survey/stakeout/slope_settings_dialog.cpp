/*
 * Edits the slope stake-out's settings and starts runs from them. The shared gValoresTaludes fills
 * the fields when the dialog opens; GuardarValores reads them back on OK and on Cancel, and OK
 * then passes them to ReplanteoTaludes. The combo's selection steers the rest: entry 0 or none
 * means the manual section, entry k the section file k - 1, and CambiarSeccion enables the fields
 * that go with it. RellenarSecciones has to run before CambiarSeccion, which needs the file list
 * and the grade line flag.
 */
#include "survey/stakeout/slope_settings_dialog.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "gnss/current_position.h"
#include "gnss/geographic_entry.h"
#include "platform/core/text.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/framework/control_places.h"
#include "shell/geometry/unidades.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"
#include "survey/section_code_picker.h"
#include "survey/stakeout/section_files_combo.h"
#include "survey/stakeout/setup_fields.h"

ValoresTaludes gValoresTaludes;

namespace {

using D = CDlgTaludes;

constexpr double kSinLimite = -99999999.0;
// x/y: the smallest slope magnitude kept, so that no run is divided by 0.
constexpr double kTaludMinimo = 0.001;
constexpr double kAnchoMinimo = 0.01;

// Labels and group boxes of the template.
constexpr int kEtiquetaSecciones = 1788, kGrupoReferencia = 1996, kGrupoManual = 1997;
constexpr int kEtiquetaCotaEje = 6198, kEtiquetaAncho = 6200, kEtiquetaInicial = 6202, kEtiquetaFinal = 6204;
constexpr int kEtiquetaTalud = 6206;

// Landscape: the sections and the reference on the left, the manual
// section on the right.
constexpr LugarControl kApaisado[] = {
    {kEtiquetaSecciones, 4, 16, 86, 9},
    {D::kIdSecciones, 4, 26, 86, 60},
    {kGrupoReferencia, 2, 40, 90, 38},
    {D::kIdAutomatica, 6, 50, 82, 10},
    {D::kIdPorCodigo, 6, 64, 34, 10},
    {D::kIdCodigoReferencia, 42, 63, 30, 12},
    {D::kIdElegirReferencia, 74, 63, 14, 12},
    {D::kIdPorCodigos, 4, 82, 88, 10},
    {kEtiquetaInicial, 4, 97, 36, 9},
    {D::kIdCodigoInicial, 42, 95, 30, 12},
    {D::kIdElegirInicial, 74, 95, 14, 12},
    {kEtiquetaFinal, 4, 111, 36, 9},
    {D::kIdCodigoFinal, 42, 109, 30, 12},
    {D::kIdElegirFinal, 74, 109, 14, 12},
    {kGrupoManual, 94, 14, 89, 72},
    {kEtiquetaCotaEje, 98, 26, 40, 9},
    {D::kIdCotaEje, 140, 24, 26, 12},
    {D::kIdLeerCotaEje, 168, 24, 13, 12},
    {D::kIdAut, 98, 40, 80, 10},
    {kEtiquetaAncho, 98, 55, 40, 9},
    {D::kIdAncho, 140, 53, 41, 12},
    {kEtiquetaTalud, 98, 69, 40, 9},
    {D::kIdTalud, 140, 67, 41, 12},
};

void Texto(CWnd* dlg, int id, double v) { FijarRealControl(dlg, id, "%0.3lf", v); }

// The field's number, or the value it had when the field does not read.
double Numero(CWnd* dlg, int id, double anterior) {
  // v is used only when LeerRealControl succeeds, so it needs no starting value.
  double v;
  return LeerRealControl(dlg, id, v) ? v : anterior;
}

// The code is emptied first, so a field without text leaves an empty string and not the previous
// code.
void LeerCodigo(CWnd* dlg, int id, char* codigo, std::size_t tamano) {
  codigo[0] = '\0';
  dlg->GetDlgItemText(id, codigo, static_cast<int>(tamano));
}

}  // namespace

CDlgTaludes::CDlgTaludes(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgTaludes::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 9, 130));
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  // The combo has to be attached to its window before RellenarSecciones fills it.
  combo_.SubclassDlgItem(kIdSecciones, this);
  struct Rotulo {
    int id, f, g, i;
  } rotulos[] = {{kEtiquetaSecciones, 1, 1, 23},
                 {kGrupoReferencia, 2, 9, 145},
                 {kIdAutomatica, 2, 9, 146},
                 {kIdPorCodigo, 2, 2, 86},
                 {kGrupoManual, 1, 9, 131},
                 {kEtiquetaCotaEje, 0, 2, 98},
                 {kIdAut, 0, 2, 83},
                 {kEtiquetaAncho, 0, 2, 81},
                 {kEtiquetaInicial, 1, 9, 154},
                 {kEtiquetaFinal, 1, 9, 155},
                 {kIdPorCodigos, 1, 9, 145}};
  for (const Rotulo& r : rotulos) FijarTextoControl(this, r.id, ObtenerMensaje(r.f, r.g, r.i));
  char talud[128];
  char sufijo[16] = "";
  // The unit's suffix is joined to the label because the field shows the slope in gUnidadTaludes,
  // while gValoresTaludes keeps it as x/y.
  SufijoUnidadPendiente(gUnidadTaludes, sufijo, sizeof sufijo);
  std::snprintf(talud, sizeof talud, "%s%s", ObtenerMensaje(0, 2, 82), sufijo);
  FijarTextoControl(this, kEtiquetaTalud, talud);

  const ValoresTaludes& v = gValoresTaludes;
  Texto(this, kIdCotaEje, v.manual.cotaEje);
  Texto(this, kIdAncho, v.manual.ancho);
  Texto(this, kIdTalud, PendienteAUnidad(gUnidadTaludes, v.manual.talud));
  CheckDlgButton(kIdAut, v.manual.automatica ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kIdAutomatica, v.tipoReferencia == 1 ? BST_UNCHECKED : BST_CHECKED);
  CheckDlgButton(kIdPorCodigo, v.tipoReferencia == 1 ? BST_CHECKED : BST_UNCHECKED);
  FijarTextoControl(this, kIdCodigoReferencia, v.codigoReferencia);
  FijarTextoControl(this, kIdCodigoInicial, v.codigoInicial);
  FijarTextoControl(this, kIdCodigoFinal, v.codigoFinal);
  CheckDlgButton(kIdPorCodigos, v.porCodigos ? BST_CHECKED : BST_UNCHECKED);

  // Without an alignment there is nothing to stake out along: the dialog closes during its own
  // start-up.
  if (!RellenarSecciones()) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  CambiarSeccion();
  return TRUE;
}

// Puts the manual section first and the job's files after it, so combo entry k stands for
// ficheros_[k - 1]; with three files the entries run from 0 to 3. False only when the job gives no
// alignment.
bool CDlgTaludes::RellenarSecciones() {
  char eje[kLongitudRutaProyecto];
  if (!ObtenerFicheroEje(eje, 1)) return false;  // it has said why
  combo_.ResetContent();
  combo_.AddString(ObtenerMensaje(1, 1, 75));
  ObtenerListaTransversales(ficheros_);
  LlenarComboTransversales(combo_, ficheros_, 1);
  char rasante[kLongitudRutaProyecto];
  hayRasante_ = ObtenerFicheroProyecto(rasante, kComponenteRasante, gFicheroProyecto) == 1;
  // "Aut." takes the axis height from the grade line, so without one the box is cleared as well as
  // disabled: GuardarValores reads the tick even from a disabled box.
  if (!hayRasante_) CheckDlgButton(kIdAut, BST_UNCHECKED);
  GetDlgItem(kIdAut)->EnableWindow(hayRasante_ ? TRUE : FALSE);
  return true;
}

void CDlgTaludes::Habilitar(std::initializer_list<int> ids, bool si) {
  for (int id : ids)
    if (CWnd* c = GetDlgItem(id)) c->EnableWindow(si ? TRUE : FALSE);
}

void CDlgTaludes::CambiarSeccion() {
  const int k = combo_.GetCurSel();
  // CB_ERR is -1, so no selection also counts as manual. A k beyond the list does too, which keeps
  // the index below in range.
  const bool manual = k <= 0 || k > ficheros_.Numero();
  if (!manual)
    plat::CopyBounded(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual, ficheros_[k - 1].t);
  // The manual section has one coded point a side beside the axis: a
  // reference by code there is the axis point.
  FijarTextoControl(this, kIdCodigoReferencia, manual ? "0" : "");
  Habilitar({kIdCodigoReferencia, kIdElegirReferencia}, !manual);
  // Cleared before HabilitarCodigos runs, which reads this box and so disables both code fields.
  CheckDlgButton(kIdPorCodigos, BST_UNCHECKED);
  Habilitar({kIdPorCodigos}, !manual);
  FijarTextoControl(this, kIdCodigoInicial, "");
  FijarTextoControl(this, kIdCodigoFinal, "");
  HabilitarCodigos();
  Habilitar(
      {kEtiquetaCotaEje, kIdCotaEje, kIdLeerCotaEje, kGrupoManual, kEtiquetaAncho, kIdAncho, kEtiquetaTalud, kIdTalud},
      manual);
  Habilitar({kIdAut}, manual && hayRasante_);
}

void CDlgTaludes::HabilitarCodigos() {
  const bool si = IsDlgButtonChecked(kIdPorCodigos) == BST_CHECKED;
  Habilitar({kEtiquetaInicial, kIdCodigoInicial, kIdElegirInicial, kEtiquetaFinal, kIdCodigoFinal, kIdElegirFinal}, si);
}

BOOL CDlgTaludes::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == kIdSecciones && HIWORD(wParam) == CBN_SELCHANGE) {
    CambiarSeccion();
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (id) {
      case kIdPorCodigos:
        HabilitarCodigos();
        return TRUE;
      case kIdElegirReferencia:
        ElegirCodigo(kIdCodigoReferencia);
        return TRUE;
      case kIdElegirInicial:
        ElegirCodigo(kIdCodigoInicial);
        return TRUE;
      case kIdElegirFinal:
        ElegirCodigo(kIdCodigoFinal);
        return TRUE;
      case kIdLeerCotaEje:
        LeerCotaEje();
        return TRUE;
      default:
        break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgTaludes::ElegirCodigo(int id) {
  char codigo[256] = "";
  // A cancelled or empty choice leaves the field's text alone.
  if (ElegirCodigoTransversal(this, codigo, sizeof codigo) && codigo[0]) FijarTextoControl(this, id, codigo);
}

// Only the height of the current position is used, and without a position the field stays as it
// was.
void CDlgTaludes::LeerCotaEje() {
  PosicionGPS p;
  if (ObtenerPosicionGPS(p)) Texto(this, kIdCotaEje, p.z);
}

// Copies the fields into gValoresTaludes. With validar set, the manual section's three numbers are
// checked before anything is stored, so a refused OK changes no value. With a section file chosen
// they are not checked, since their fields are disabled then.
bool CDlgTaludes::GuardarValores(bool validar) {
  const int k = combo_.GetCurSel();
  if (validar && k <= 0) {
    // A mistyped number must not become a 0 that is staked out.
    for (int id : {kIdCotaEje, kIdAncho, kIdTalud})
      if (!ValidarControl(this, id, kCampoReal, kSinLimite, kSinLimite)) return false;
  }
  ValoresTaludes& v = gValoresTaludes;
  v.manual.cotaEje = Numero(this, kIdCotaEje, v.manual.cotaEje);
  const double ancho = Numero(this, kIdAncho, v.manual.ancho);
  // A width of 0 or less would fold the platform onto the axis; it is stored as 0.01.
  v.manual.ancho = ancho > 0 ? ancho : kAnchoMinimo;
  v.manual.automatica = IsDlgButtonChecked(kIdAut) == BST_CHECKED ? 1 : 0;
  if (double mostrado; LeerRealControl(this, kIdTalud, mostrado)) {
    // 0 in any unit is kept as 0.001 x/y, as it is in x/y.
    double talud = std::fabs(mostrado) < kTaludMinimo ? kTaludMinimo : PendienteDesdeUnidad(gUnidadTaludes, mostrado);
    // The first test catches a typed 0 before it is converted, this one a value that the
    // conversion makes tiny. With x/y as the unit, 0.0004 is stored as 0.001 and 1.5 stays 1.5.
    if (std::fabs(talud) < kTaludMinimo) talud = kTaludMinimo;
    v.manual.talud = talud;
  }
  v.tipoReferencia = IsDlgButtonChecked(kIdPorCodigo) == BST_CHECKED ? 1 : 0;
  LeerCodigo(this, kIdCodigoReferencia, v.codigoReferencia, sizeof v.codigoReferencia);
  // Without setting out by codes both codes are stored empty, whatever the fields show.
  v.codigoInicial[0] = v.codigoFinal[0] = '\0';
  v.porCodigos = IsDlgButtonChecked(kIdPorCodigos) == BST_CHECKED ? 1 : 0;
  if (v.porCodigos) {
    LeerCodigo(this, kIdCodigoInicial, v.codigoInicial, sizeof v.codigoInicial);
    LeerCodigo(this, kIdCodigoFinal, v.codigoFinal, sizeof v.codigoFinal);
  }
  return true;
}

// The base OnOK is left out, since the dialog's standard one would close it after the first run.
void CDlgTaludes::OnOK() {
  if (!GuardarValores(true)) return;
  const int k = combo_.GetCurSel();
  ReplanteoTaludes(this, gValoresTaludes, k <= 0 ? 1 : 0);
}

// Cancel stores the fields too, but without the check, so a half-typed number does not block
// closing.
void CDlgTaludes::OnCancel() {
  GuardarValores(false);
  CDlgBase::OnCancel();
}
