/*
 * Asks for a dimension, one of its two models and the way of working, and leaves the answer in
 * tipo and modo when accepted. The combo positions index kNombres for the texts and kTipos for the
 * kind, so the dimension list and both tables must keep one order.
 */
#include "crsui/new_local_system_dialog.h"

#include "crsui/epsg_browser.h"
#include "platform/ui/dialog.h"
#include "shell/framework/control_places.h"
#include "shell/message_catalogue.h"

namespace {

// Landscape: the mode stands beside the models.
const LugarControl kApaisado[] = {
    {CDlgNuevoSistemaLocal::kIdEtiquetaDimension, 3, 16, 95, 9},
    {CDlgNuevoSistemaLocal::kIdDimension, 3, 25, 95, 60},
    {CDlgNuevoSistemaLocal::kIdModelo, 3, 42, 95, 60},
    {CDlgNuevoSistemaLocal::kIdGrupoModo, 102, 14, 81, 38},
    {CDlgNuevoSistemaLocal::kIdPorPuntos, 107, 26, 73, 10},
    {CDlgNuevoSistemaLocal::kIdPorParametros, 107, 38, 73, 10},
};

// Catalogue indexes of the two models of each dimension, and their kinds.
const int kNombres[3][2] = {{155, 156}, {155, 157}, {158, 159}};
// Same rows and columns as kNombres. "3D" with its second model is kTipos[1][1], kind 5; kinds 2,
// 3 and 6 are not offered here.
const int kTipos[3][2] = {{0, 1}, {4, 5}, {7, 8}};

}  // namespace

int CDlgNuevoSistemaLocal::TipoModelo(int dimension, int entrada) {
  // The -1 that a combo gives without a selection fails this test too and does not reach the
  // table.
  if (dimension < 0 || dimension > 2 || entrada < 0 || entrada > 1) return -1;
  return kTipos[dimension][entrada];
}

void CDlgNuevoSistemaLocal::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdDimension, dimension_);
  DDX_Control(dx, kIdModelo, modelos_);
}

BOOL CDlgNuevoSistemaLocal::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 9, 220));
  AnadirBotonAceptar();
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  SetDlgItemText(kIdEtiquetaDimension, ObtenerMensaje(1, 5, 3));
  SetDlgItemText(kIdGrupoModo, ObtenerMensaje(1, 1, 74));
  SetDlgItemText(kIdPorPuntos, ObtenerMensaje(1, 1, 161));
  SetDlgItemText(kIdPorParametros, ObtenerMensaje(1, 1, 160));
  dimension_.ResetContent();
  for (const char* d : {"2D", "3D", "2D + 1D"}) dimension_.AddString(d);
  dimension_.SetCurSel(0);
  // SetCurSel sends no CBN_SELCHANGE, so the first filling has to be called directly.
  LlenarModelos();
  CheckDlgButton(kIdPorPuntos, BST_CHECKED);
  CheckDlgButton(kIdPorParametros, BST_UNCHECKED);
  return TRUE;
}

void CDlgNuevoSistemaLocal::LlenarModelos() {
  modelos_.ResetContent();
  const int d = dimension_.GetCurSel() < 0 ? 0 : dimension_.GetCurSel();
  for (int i : kNombres[d]) modelos_.AddString(ObtenerMensaje(1, 1, i));
  // No model is preselected, so OnOK insists on a choice; after a change of dimension the old
  // position would mean another kind.
  modelos_.SetCurSel(-1);
}

BOOL CDlgNuevoSistemaLocal::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (lParam && LOWORD(wParam) == kIdDimension && HIWORD(wParam) == CBN_SELCHANGE) {
    LlenarModelos();
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgNuevoSistemaLocal::OnOK() {
  const int entrada = modelos_.GetCurSel();
  // Without a model the dialog stays open, and tipo and modo keep their values.
  if (entrada < 0) return MensajeSimple(ObtenerMensaje(1, 9, 252));
  modo = IsDlgButtonChecked(kIdPorParametros) ? 1 : 0;
  tipo = TipoModelo(dimension_.GetCurSel(), entrada);
  CDlgBase::OnOK();
}
