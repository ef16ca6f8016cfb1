/*
 * Collects the settings for staking out a section code and starts that screen. Opening the dialog
 * reads the axis's first and last stations and the list of section files, and closes it again if
 * either is lacking. Code and side are filled by picking a section point, while OnOK checks the
 * fields, saves them in gValoresPKCodigo and runs the stake-out as a nested modal dialog. The
 * section file is a program-wide choice that takes effect as soon as the combo changes, before any
 * OK.
 */
#include "survey/stakeout/station_code_setup.h"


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
#include "survey/stakeout/station_code_mode.h"

ValoresPKCodigo gValoresPKCodigo;

namespace {

using D = CDlgPKCodigo;
// Passed to ValidarControl as a bound that is not wanted: thickness and setback give it for both
// bounds, the interval only for the upper one.
constexpr double kSinLimite = -99999999.0;
constexpr int kEtiquetaSecciones = 1788, kEtiquetaPK = 6188, kEtiquetaCodigo = 6196, kGrupoLado = 1858;
constexpr int kEtiquetaRetranqueo = 6192, kEtiquetaEspesor = 6190;

// Landscape: station, code, side and sections on the left, the numbers on the right.
constexpr LugarControl kApaisado[] = {
    {kEtiquetaPK, 4, 18, 44, 9},
    {D::kIdPKInicial, 50, 16, 52, 12},
    {D::kIdElegir, 104, 16, 14, 12},
    {kEtiquetaCodigo, 4, 34, 44, 9},
    {D::kIdCodigo, 50, 32, 68, 12},
    {kGrupoLado, 2, 46, 116, 24},
    {D::kIdIzquierda, 8, 57, 50, 10},
    {D::kIdDerecha, 62, 57, 50, 10},
    {D::kIdSingulares, 4, 76, 110, 10},
    {kEtiquetaSecciones, 4, 92, 58, 9},
    {D::kIdSecciones, 64, 90, 54, 60},
    {kEtiquetaRetranqueo, 124, 18, 62, 9},
    {D::kIdRetranqueo, 124, 28, 56, 12},
    {kEtiquetaEspesor, 124, 44, 62, 9},
    {D::kIdEspesor, 124, 54, 56, 12},
    {D::kIdConIntervalo, 124, 70, 62, 10},
    {D::kIdIntervalo, 124, 82, 56, 12},
};

}  // namespace

CDlgPKCodigo::CDlgPKCodigo(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgPKCodigo::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 3, 48));
  CDlgBase::OnInitDialog();
  // Applied only when the screen is wider than it is high; otherwise the controls stay where the
  // dialog template puts them.
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  combo_.SubclassDlgItem(kIdSecciones, this);

  // These two stations are kept because OnOK uses them as the range for the first station, and the
  // last one also ends the station list.
  if (!LeerPKExtremosEje(nullptr, pkPrimero_, pkUltimo_)) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  ficheros_.Vaciar();
  ObtenerListaTransversales(ficheros_);
  if (ficheros_.Numero() == 0) {
    MensajeAviso(ObtenerMensaje(1, 7, 164));
    EndDialog(IDCANCEL);
    return TRUE;
  }
  // OnCommand uses the combo's selection as an index into ficheros_, so the entries must stay in
  // the same order as the list.
  LlenarComboTransversales(combo_, ficheros_, 0);

  const ValoresPKCodigo& v = gValoresPKCodigo;
  // The first station restarts at the beginning of the axis and the thickness at zero each time
  // the dialog opens; the code, setback, interval, ticks and side come back from the last OK.
  FijarRealControl(this, kIdPKInicial, "%0.8lf", pkPrimero_);
  FijarTextoControl(this, kIdCodigo, v.codigo);
  FijarRealControl(this, kIdRetranqueo, "%0.3lf", v.retranqueo);
  FijarRealControl(this, kIdIntervalo, "%0.3lf", v.intervalo);
  FijarTextoControl(this, kIdEspesor, "0.000");
  CheckDlgButton(kIdConIntervalo, v.conIntervalo ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kIdSingulares, v.singulares ? BST_CHECKED : BST_UNCHECKED);
  MarcarLado(v.lado);
  struct Rotulo {
    int id, g, i;
  } rotulos[] = {{kEtiquetaPK, 3, 49},       {kEtiquetaCodigo, 2, 61},  {kGrupoLado, 3, 50},
                 {kIdIzquierda, 3, 51},      {kIdDerecha, 3, 52},       {kIdConIntervalo, 3, 53},
                 {kIdSingulares, 3, 47},     {kEtiquetaRetranqueo, 7, 162}, {kEtiquetaEspesor, 3, 55},
                 {kEtiquetaSecciones, 1, 23}};
  for (const Rotulo& r : rotulos) FijarTextoControl(this, r.id, ObtenerMensaje(1, r.g, r.i));
  // Code and side come from a cross section only.
  for (int id : {kIdCodigo, kIdIzquierda, kIdDerecha}) GetDlgItem(id)->EnableWindow(FALSE);
  return TRUE;
}

// A value other than 0, 1 or 2, such as the initial -1, leaves all three buttons unchecked. Lado
// then reads that state as 2, so -1 does not outlast the first OK.
void CDlgPKCodigo::MarcarLado(int lado) {
  CheckDlgButton(kIdIzquierda, lado == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kIdDerecha, lado == 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kIdEje, lado == 2 ? BST_CHECKED : BST_UNCHECKED);
}

int CDlgPKCodigo::Lado() const {
  if (IsDlgButtonChecked(kIdIzquierda) == BST_CHECKED) return 0;
  if (IsDlgButtonChecked(kIdDerecha) == BST_CHECKED) return 1;
  return 2;
}

// Code and side are taken from the same picked point so that they agree. This is how the user
// changes them, since OnInitDialog disables their controls. If the pick returns 0 both stay as
// they were.
void CDlgPKCodigo::Elegir() {
  PuntoTransversalElegido punto;
  if (!ElegirPuntoDesdePK(this, kIdPKInicial, punto)) return;
  FijarTextoControl(this, kIdCodigo, punto.codigo);
  double o = punto.desplazamiento;
  MarcarLado(LadoDeDesplazamiento(o, 0.0));
}

BOOL CDlgPKCodigo::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == kIdSecciones && HIWORD(wParam) == CBN_SELCHANGE) {
    const int k = combo_.GetCurSel();
    // GetCurSel gives a negative index when nothing is selected, so the range is checked before
    // the list is read.
    if (k >= 0 && k < ficheros_.Numero())
      plat::CopyBounded(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual, ficheros_[k].t);
    return TRUE;
  }
  if (id == kIdElegir && HIWORD(wParam) == BN_CLICKED) {
    Elegir();
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

// The checks run in order and stop at the first field that fails, before anything is saved or
// started. The base OnOK is not called, which is what keeps this dialog open after the stake-out
// returns.
void CDlgPKCodigo::OnOK() {
  const bool conIntervalo = IsDlgButtonChecked(kIdConIntervalo) == BST_CHECKED;
  // The extra 0.001 admits a station typed a hair past the end of the axis: with the end at 250.0,
  // 250.001 is still in range.
  if (!ValidarControl(this, kIdPKInicial, kCampoReal, pkPrimero_, pkUltimo_ + 0.001) ||
      !ValidarControl(this, kIdCodigo, kCampoNombre, 1, 256) ||
      !ValidarControl(this, kIdEspesor, kCampoReal, kSinLimite, kSinLimite) ||
      !ValidarControl(this, kIdRetranqueo, kCampoReal, kSinLimite, kSinLimite) ||
      (conIntervalo && !ValidarControl(this, kIdIntervalo, kCampoReal, 0.0, kSinLimite)))
    return;
  ValoresPKCodigo& v = gValoresPKCodigo;
  // The interval is checked and saved only when its box is ticked, so an unticked run keeps the
  // earlier value for next time. Iniciar then receives 0.0 in its place.
  if (conIntervalo) v.intervalo = RealDeControl(this, kIdIntervalo);
  v.conIntervalo = conIntervalo ? 1 : 0;
  v.singulares = IsDlgButtonChecked(kIdSingulares) == BST_CHECKED ? 1 : 0;
  GetDlgItemText(kIdCodigo, v.codigo, static_cast<int>(sizeof v.codigo));
  v.retranqueo = RealDeControl(this, kIdRetranqueo);
  const int lado = Lado();
  v.lado = lado;
  CDlgReplanteoModoPKCodigo dlg(this);
  // Iniciar has to succeed before DoModal, because it loads the road data and sets the first
  // target that the screen shows. When it returns 0 the screen never opens.
  if (dlg.Iniciar(RealDeControl(this, kIdPKInicial), pkUltimo_, conIntervalo ? v.intervalo : 0.0, v.codigo, lado,
                  RealDeControl(this, kIdEspesor), v.singulares, v.retranqueo))
    dlg.DoModal();
}
