/*
 * Shows the stake-out settings from gConfiguracion and writes them back on OK. OnInitDialog fills
 * the fields, OnCommand opens the work mode dialog for the kind in tipo, and OnOK checks the
 * numbers, updates the record and saves it. The caller must set tipo before the dialog opens,
 * since OnInitDialog uses it to decide whether the mode button shows.
 */
#include "gnss/stakeout_options_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gnss/work_mode_dialog.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

namespace {

// formato must take exactly one double; a text beyond 63 characters is cut.
void Numero(CWnd* dlg, int id, const char* formato, double valor) {
  char texto[64];
  std::snprintf(texto, sizeof texto, formato, valor);
  dlg->SetDlgItemText(id, texto);
}

}  // namespace

CDlgOpcionesReplanteo::CDlgOpcionesReplanteo(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgOpcionesReplanteo::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 2, 27));
  CDlgBase::OnInitDialog();
  const RegistroConfiguracion& c = gConfiguracion;
  Numero(this, kIdLongitudinal, "%0.3lf", c.TolLongitudinal);
  Numero(this, kIdTransversal, "%0.3lf", c.TolTransversal);
  Numero(this, kIdVertical, "%0.3lf", c.TolVertical);
  Numero(this, kIdDistancia, "%0.1lf", c.RepDistMin);
  CheckDlgButton(kIdPedirCodigo, c.RepPedirCodigo ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kIdVoz, c.VozReplanteo ? BST_CHECKED : BST_UNCHECKED);
  const struct {
    int id, f, g, i;
  } textos[] = {{6054, 1, 2, 32}, {6056, 1, 2, 33}, {6052, 1, 2, 30},     {1789, 1, 2, 31},  {kIdPedirCodigo, 1, 3, 43},
                {kIdVoz, 1, 4, 88}, {1785, 1, 2, 34}, {6058, 1, 1, 91}, {kIdModo, 0, 9, 6}};
  for (const auto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(t.f, t.g, t.i));
  // Points are not stored by themselves here.
  if (CWnd* g = GetDlgItem(kIdGrabarAuto)) g->ShowWindow(SW_HIDE);
  // Without a stake-out kind there is no work mode to edit, so the button is hidden; OnCommand
  // tests tipo again before opening the dialog.
  if (tipo == -1)
    if (CWnd* m = GetDlgItem(kIdModo)) m->ShowWindow(SW_HIDE);
  return TRUE;
}

BOOL CDlgOpcionesReplanteo::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kIdModo && HIWORD(wParam) == BN_CLICKED) {
    if (tipo != -1) {
      CDlgModoTrabajo modo(this);
      modo.tipo = tipo;
      modo.DoModal();
    }
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgOpcionesReplanteo::OnOK() {
  const int ids[] = {kIdLongitudinal, kIdTransversal, kIdVertical, kIdDistancia};
  double valores[4];
  LimiteCampo minimo, maximo;
  // Zero is the lower limit for all four numbers; maximo keeps its default state.
  minimo.real = 0.0;
  // All four fields are checked before the record is touched: if the third is refused, the first
  // two are not stored either, and the focus goes to the third.
  for (int n = 0; n < 4; ++n) {
    const std::string texto = GetDlgItemText(ids[n]);
    if (!ValidarCampo(texto.c_str(), kCampoReal, minimo, maximo)) {
      ::SetFocus(::GetDlgItem(m_hWnd, ids[n]));
      return;
    }
    valores[n] = std::strtod(texto.c_str(), nullptr);
  }
  RegistroConfiguracion& c = gConfiguracion;
  c.TolLongitudinal = valores[0];
  c.TolTransversal = valores[1];
  c.TolVertical = valores[2];
  c.RepDistMin = valores[3];
  c.RepPedirCodigo = IsDlgButtonChecked(kIdPedirCodigo) == BST_CHECKED ? 1 : 0;
  c.VozReplanteo = IsDlgButtonChecked(kIdVoz) == BST_CHECKED ? 1 : 0;
  // A failed save shows its message and leaves the dialog open.
  if (!GrabarConfiguracion(c)) return MensajeError(ObtenerMensaje(1, 5, 93));
  CDlgBase::OnOK();
}
