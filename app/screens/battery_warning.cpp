#include "app/screens/battery_warning.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/core/paths.h"
#include "platform/core/sound.h"
#include "platform/core/sysinfo.h"
#include "project/current_job.h"
#include "shell/control_text.h"
#include "shell/message_catalogue.h"

int gMostrarAvisoBateria = 1;

namespace {

bool gAvisoBateriaAbierto = false;

constexpr unsigned long long kMinimoKB = 1024;
constexpr int kMinimoBateria = 20;

// Free bytes the program may use where the job lies.
bool EspacioLibre(unsigned long long& bytes) {
  std::string carpeta;
  if (!gCarpetaProyecto[0] || !plat::ResolvePath(gCarpetaProyecto, carpeta)) return false;
  std::error_code ec;
  std::filesystem::space_info s = std::filesystem::space(carpeta, ec);
  if (ec) return false;
  bytes = s.available;
  return true;
}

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
  unsigned long long libre = 0;
  if (EspacioLibre(libre) && libre / 1024 < kMinimoKB) {
    std::snprintf(linea, sizeof linea, ObtenerMensaje(1, 6, 110), static_cast<long>(libre / 1024));
    aviso.lineaAlmacen = linea;
  }
  SYSTEM_POWER_STATUS_EX estado{};
  if (GetSystemPowerStatusEx(&estado, TRUE) && estado.BatteryLifePercent <= 100 &&
      estado.BatteryLifePercent < kMinimoBateria) {
    std::snprintf(linea, sizeof linea, ObtenerMensaje(1, 6, 111), static_cast<int>(estado.BatteryLifePercent));
    aviso.lineaBateria = linea;
  }
  if (!aviso.lineaBateria.empty() || !aviso.lineaAlmacen.empty()) aviso.Mostrar();
}
