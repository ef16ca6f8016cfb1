/*
 * Runs the set-up form for staking out stations at one offset. OnInitDialog reads the alignment's
 * end stations and fills the fields from gValoresPKDesplazamiento; OnOK checks them, writes them
 * back there and runs the stake-out screen on top of the form. FijarLineaDibujada and
 * FijarFicheros have to be called before the dialog is shown, since OnInitDialog already uses the
 * flag and the paths. The section file picked in the combo goes to the global
 * gFicheroTransversalesActual instead.
 */
#include "survey/stakeout/station_offset_setup.h"


#include "gnss/geographic_entry.h"
#include "platform/core/text.h"
#include "project/job_file.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"
#include "survey/section_code_picker.h"
#include "survey/stakeout/section_files_combo.h"
#include "survey/stakeout/setup_fields.h"
#include "survey/stakeout/station_offset_mode.h"

ValoresPKDesplazamiento gValoresPKDesplazamiento;

namespace {

using D = CDlgPKDesplazamiento;
// A marker for a missing limit, not a real bound: the interval is checked from 0.0 up to this
// value, a range that would otherwise admit nothing.
constexpr double kSinLimite = -99999999.0;
constexpr int kEtiquetaSecciones = 1788, kEtiquetaPK = 6180, kEtiquetaDesplazamiento = 6182, kEtiquetaEspesor = 6184;

// Landscape: the interval on the right, beside the numbers.
constexpr LugarControl kApaisado[] = {
    {kEtiquetaPK, 4, 18, 58, 9},
    {D::kIdPKInicial, 64, 16, 66, 12},
    {kEtiquetaDesplazamiento, 4, 34, 58, 9},
    {D::kIdDesplazamiento, 64, 32, 50, 12},
    {D::kIdElegir, 116, 32, 14, 12},
    {kEtiquetaEspesor, 4, 50, 58, 9},
    {D::kIdEspesor, 64, 48, 50, 12},
    {D::kIdConIntervalo, 136, 18, 50, 10},
    {D::kIdIntervalo, 136, 32, 48, 12},
    {D::kIdSingulares, 4, 66, 110, 10},
    {kEtiquetaSecciones, 4, 84, 58, 9},
    {D::kIdSecciones, 64, 82, 66, 60},
};

}  // namespace

CDlgPKDesplazamiento::CDlgPKDesplazamiento(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

// A null path is kept as empty text, which OnOK later hands to Preparar to mean the job's own
// file.
void CDlgPKDesplazamiento::FijarFicheros(const char* rutaEje, const char* rutaRasante) {
  plat::CopyBounded(rutaEje_, sizeof rutaEje_, rutaEje ? rutaEje : "");
  plat::CopyBounded(rutaRasante_, sizeof rutaRasante_, rutaRasante ? rutaRasante : "");
}

BOOL CDlgPKDesplazamiento::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, dibujada_ ? 1 : 3, dibujada_ ? 95 : 54));
  CDlgBase::OnInitDialog();
  // Only a screen wider than it is high is rearranged; otherwise the template's places stand.
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  struct Rotulo {
    int id, g, i;
  } rotulos[] = {{kEtiquetaSecciones, 1, 23}, {kEtiquetaPK, 3, 49},     {kEtiquetaDesplazamiento, 1, 83},
                 {kIdConIntervalo, 3, 53},    {kEtiquetaEspesor, 3, 55}, {kIdSingulares, 3, 47}};
  for (const Rotulo& r : rotulos) FijarTextoControl(this, r.id, ObtenerMensaje(1, r.g, r.i));
  combo_.SubclassDlgItem(kIdSecciones, this);

  // Without the end stations OnOK would have no range to check the first station against, so the
  // form closes before filling anything.
  if (!LeerPKExtremosEje(rutaEje_, pkPrimero_, pkUltimo_)) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  if (dibujada_) {
    for (int id : {kIdElegir, kIdSecciones, kEtiquetaSecciones})
      if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_HIDE);
  } else {
    ficheros_.Vaciar();
    ObtenerListaTransversales(ficheros_);
    if (ficheros_.Numero() > 0) {
      // This entry goes in ahead of the files, so combo index 0 means no sections and index k
      // stands for ficheros_[k - 1].
      combo_.AddString(ObtenerMensaje(1, 6, 13));
      const int actual = LlenarComboTransversales(combo_, ficheros_, 1);
      GetDlgItem(kIdElegir)->EnableWindow(actual > 0 ? TRUE : FALSE);
    } else {
      GetDlgItem(kIdSecciones)->EnableWindow(FALSE);
      GetDlgItem(kIdElegir)->EnableWindow(FALSE);
    }
  }
  const ValoresPKDesplazamiento& v = gValoresPKDesplazamiento;
  FijarRealControl(this, kIdDesplazamiento, "%0.3lf", v.desplazamiento);
  FijarRealControl(this, kIdIntervalo, "%0.3lf", v.intervalo);
  // Eight decimals because OnOK compares this text with pkPrimero_: a first station of 1000.0004
  // shown as 1000.000 would fall below its own lower limit.
  FijarRealControl(this, kIdPKInicial, "%0.8lf", pkPrimero_);
  // The thickness is not among the remembered values, so it starts at zero on each opening.
  FijarTextoControl(this, kIdEspesor, "0.000");
  CheckDlgButton(kIdConIntervalo, v.conIntervalo ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kIdSingulares, v.singulares ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

// With three files, index 2 copies ficheros_[1]. Index 0 or no selection leaves the global file
// name as it was; OnOK looks at the selection itself to decide whether sections are used.
void CDlgPKDesplazamiento::CambiarSeccion() {
  const int k = combo_.GetCurSel();
  if (k >= 1 && k <= ficheros_.Numero())
    plat::CopyBounded(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual, ficheros_[k - 1].t);
  GetDlgItem(kIdElegir)->EnableWindow(k >= 1 ? TRUE : FALSE);
}

void CDlgPKDesplazamiento::Elegir() {
  PuntoTransversalElegido punto;
  // The section point is looked up from the first-station field, so that field matters before the
  // button is pressed; without a pick the offset stays untouched.
  if (!ElegirPuntoDesdePK(this, kIdPKInicial, punto)) return;
  FijarRealControl(this, kIdDesplazamiento, "%0.3lf", punto.desplazamiento);
}

BOOL CDlgPKDesplazamiento::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == kIdSecciones && HIWORD(wParam) == CBN_SELCHANGE) {
    CambiarSeccion();
    return TRUE;
  }
  if (id == kIdElegir && HIWORD(wParam) == BN_CLICKED) {
    Elegir();
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

// The base OnOK is not called, so the form is still open when the stake-out ends and another can
// be started from it.
void CDlgPKDesplazamiento::OnOK() {
  const bool conIntervalo = IsDlgButtonChecked(kIdConIntervalo) == BST_CHECKED;
  // The extra millimetre admits the last station typed rounded up, such as 1234.568 for 1234.5678.
  if (!ValidarControl(this, kIdPKInicial, kCampoReal, pkPrimero_, pkUltimo_ + 0.001) ||
      !ValidarControl(this, kIdDesplazamiento, kCampoReal, kSinLimite, kSinLimite) ||
      !ValidarControl(this, kIdEspesor, kCampoReal, kSinLimite, kSinLimite) ||
      (conIntervalo && !ValidarControl(this, kIdIntervalo, kCampoReal, 0.0, kSinLimite)))
    return;
  // Nothing is remembered until every check has passed. An unticked interval was not checked, so
  // its old value is kept and Preparar receives 0.0 instead.
  ValoresPKDesplazamiento& v = gValoresPKDesplazamiento;
  v.conIntervalo = conIntervalo ? 1 : 0;
  v.singulares = IsDlgButtonChecked(kIdSingulares) == BST_CHECKED ? 1 : 0;
  if (conIntervalo) v.intervalo = RealDeControl(this, kIdIntervalo);
  v.desplazamiento = RealDeControl(this, kIdDesplazamiento);
  const int conTransversales = !dibujada_ && ficheros_.Numero() > 0 && combo_.GetCurSel() > 0 ? 1 : 0;
  CDlgReplanteoModoPKDesplazamiento dlg(this);
  // The list runs to the alignment's last station; the screen is shown only if Preparar reports
  // that it can run.
  if (dlg.Preparar(RealDeControl(this, kIdPKInicial), pkUltimo_, conIntervalo ? v.intervalo : 0.0, v.desplazamiento,
                   RealDeControl(this, kIdEspesor), v.singulares, conTransversales,
                   ObtenerMensaje(1, dibujada_ ? 1 : 3, dibujada_ ? 95 : 54), rutaEje_, rutaRasante_))
    dlg.DoModal();
}
