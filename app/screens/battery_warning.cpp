#include "app/screens/battery_warning.h"

#include <cstdint>

#include "app/screens/system_readings.h"
#include "platform/core/sound.h"
#include "shell/control_text.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"

int gMostrarAvisoBateria = 1;

namespace {

bool gAvisoBateriaAbierto = false;

constexpr std::uint64_t kMinimoKB = 1024;
constexpr int kMinimoBateria = 20;

}  // namespace

CDlgAvisoBateria::CDlgAvisoBateria(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  FijarTitulo("");
  AnadirBotonCancelar();
}

BOOL CDlgAvisoBateria::OnInitDialog() {
  CDlgBase::OnInitDialog();
  MessageBeep(MB_ICONWARNING);
  FijarTextoControl(this, kIdAtencion, ObtenerMensaje(0, 7, 72));
  FijarTextoControl(this, kIdNoMostrar, ObtenerMensaje(0, 7, 75));
  FijarTextoControl(this, kIdBateria, lineaBateria.c_str());
  FijarTextoControl(this, kIdAlmacen, lineaAlmacen.c_str());
  CheckDlgButton(kIdNoMostrar, gMostrarAvisoBateria == 0 ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

void CDlgAvisoBateria::LeerEleccion() {
  gMostrarAvisoBateria = IsDlgButtonChecked(kIdNoMostrar) == BST_CHECKED ? 0 : 1;
}

void CDlgAvisoBateria::OnOK() {
  LeerEleccion();
  CDlgBase::OnOK();
}

void CDlgAvisoBateria::OnCancel() {
  LeerEleccion();
  CDlgBase::OnCancel();
}

void CDlgAvisoBateria::Mostrar() {
  if (gMostrarAvisoBateria != 1 || gAvisoBateriaAbierto) return;
  gAvisoBateriaAbierto = true;
  DoModal();
  gAvisoBateriaAbierto = false;
}

void ComprobarBateriaDisco() {
  CDlgAvisoBateria aviso;
  char linea[256];
  std::uint64_t libre = 0;
  // A storage that cannot be read says nothing here: the information screen
  // reports it, and a removed card must not block the screen every minute.
  if (LeerEspacioLibre(libre) && libre / 1024 < kMinimoKB) {
    FormatearMensaje(linea, sizeof linea, ObtenerMensaje(1, 6, 110), {static_cast<unsigned long long>(libre / 1024)});
    aviso.lineaAlmacen = linea;
  }
  const LecturaBaterias baterias = LeerBaterias();
  if (baterias.principal >= 0 && baterias.principal < kMinimoBateria) {
    FormatearMensaje(linea, sizeof linea, ObtenerMensaje(1, 6, 111), {baterias.principal});
    aviso.lineaBateria = linea;
  }
  if (!aviso.lineaBateria.empty() || !aviso.lineaAlmacen.empty()) aviso.Mostrar();
}
