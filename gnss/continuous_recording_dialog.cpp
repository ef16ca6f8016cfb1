#include "gnss/continuous_recording_dialog.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "gnss/rover_setup.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

namespace {

std::atomic<FnLevantamientoContinuo> gPantallaContinua{nullptr};

struct Disparador {
  int idCheck, idTexto;
  double minimo;
};
// In the order they are checked.
constexpr Disparador kDisparadores[] = {
    {CDlgGrabacionContinua::kIdConTiempo, CDlgGrabacionContinua::kIdTiempo, 0.1},
    {CDlgGrabacionContinua::kIdConDistancia, CDlgGrabacionContinua::kIdDistancia, 0.01},
    {CDlgGrabacionContinua::kIdConDesnivel, CDlgGrabacionContinua::kIdDesnivel, 0.01},
};

void Mostrar(CWnd* dlg, int id, const char* formato, double valor) {
  char t[64];
  std::snprintf(t, sizeof t, formato, valor);
  FijarTextoControl(dlg, id, t);
}

}  // namespace

void FijarLevantamientoContinuo(FnLevantamientoContinuo pantalla) { gPantallaContinua = pantalla; }

CDlgGrabacionContinua::CDlgGrabacionContinua(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgGrabacionContinua::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 4, 17));
  CDlgBase::OnInitDialog();
  FijarTextoControl(this, 6134, ObtenerMensaje(1, 4, 38));
  FijarTextoControl(this, 6136, ObtenerMensaje(1, 4, 19));
  FijarTextoControl(this, 6138, ObtenerMensaje(1, 4, 20));
  FijarTextoControl(this, kIdTipoPosicion, ObtenerMensaje(1, 8, 74));
  const RegistroConfiguracion& c = gConfiguracion;
  Mostrar(this, kIdDistancia, "%0.2lf", c.TomarLevDistancias);
  Mostrar(this, kIdTiempo, "%0.1lf", c.TomarLevTiempo);
  Mostrar(this, kIdDesnivel, "%0.2lf", c.TomarLevDesnivel);
  CheckDlgButton(kIdConDistancia, c.CheckLevDistancia ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kIdConTiempo, c.CheckLevTiempo ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kIdConDesnivel, c.CheckLevDesnivel ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kIdTipoPosicion, BST_UNCHECKED);
  Habilitar();
  return TRUE;
}

void CDlgGrabacionContinua::Habilitar() {
  for (const Disparador& d : kDisparadores)
    if (CWnd* t = GetDlgItem(d.idTexto)) t->EnableWindow(IsDlgButtonChecked(d.idCheck) == BST_CHECKED);
}

BOOL CDlgGrabacionContinua::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == kIdConDistancia || id == kIdConTiempo || id == kIdConDesnivel) {
    BOOL r = CDlgBase::OnCommand(wParam, lParam);
    Habilitar();
    return r;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgGrabacionContinua::OnOK() {
  double valores[3] = {0.0, 0.0, 0.0};
  int activos[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const Disparador& d = kDisparadores[i];
    activos[i] = IsDlgButtonChecked(d.idCheck) == BST_CHECKED;
    if (!activos[i]) continue;
    char texto[64];
    GetDlgItemText(d.idTexto, texto, sizeof texto);
    LimiteCampo minimo, maximo;
    minimo.real = d.minimo;
    if (!ValidarCampo(texto, kCampoReal, minimo, maximo)) {
      if (CWnd* t = GetDlgItem(d.idTexto)) t->SetFocus();
      return;
    }
    valores[i] = std::atof(texto);
  }
  if (!activos[0] && !activos[1] && !activos[2]) {
    MensajeAviso(ObtenerMensaje(1, 8, 75));
    return;
  }
  LevantamientoContinuo l;
  l.tiempo = valores[0], l.distancia = valores[1], l.desnivel = valores[2];
  l.conTiempo = activos[0], l.conDistancia = activos[1], l.conDesnivel = activos[2];
  l.anadirTipoPosicion = IsDlgButtonChecked(kIdTipoPosicion) == BST_CHECKED;
  RegistroConfiguracion& c = gConfiguracion;
  c.TomarLevDistancias = l.distancia, c.TomarLevTiempo = l.tiempo, c.TomarLevDesnivel = l.desnivel;
  c.CheckLevDistancia = l.conDistancia, c.CheckLevTiempo = l.conTiempo, c.CheckLevDesnivel = l.conDesnivel;
  if (!GrabarConfiguracion(c)) {
    MensajeError(ObtenerMensaje(1, 5, 93));
    return;
  }
  // Installed by the program at start-up; without it the triggers are only
  // stored.
  if (FnLevantamientoContinuo pantalla = gPantallaContinua.load()) pantalla(this, l);
}

void AbrirGrabacionContinua(CWnd* padre) {
  if (PrepararMovil(padre, 0, 1) != 1) return;
  CDlgGrabacionContinua dlg(padre);
  dlg.DoModal();
}
