// The receivers' own screens, shown by the receiver link library for the
// role the driver works with.
#include "drivers/dravon/objeto_gps_dravon.h"
#include "platform/core/text.h"
#include "rovlink/rovlink.h"

int CObjetoGPSDravon::SeleccionarDispositivos(HWND ventana) {
  if (selectDevices(ventana) == 0) return 0;
  ReiniciarDatos();
  if (checkInternalGPS()) {
    std::lock_guard<std::recursive_mutex> lock(mCerrojo);
    plat::CopyBounded(mModelo, sizeof mModelo, "INTERNAL");
  }
  return 1;
}

// The link library's screens act on the link it was last told about.
int CObjetoGPSDravon::RolDialogos() {
  int rol = mRol.load();
  if (rol != -1) selectDevice(rol);
  return rol;
}

int CObjetoGPSDravon::MostrarPostproceso(HWND ventana) {
  RolDialogos();
  return showPostprocess(ventana);
}

int CObjetoGPSDravon::MostrarConfigRadio(HWND ventana) {
  RolDialogos();
  return showRadioConfig(ventana);
}

int CObjetoGPSDravon::ConfigurarNtrip(HWND ventana) { return configureNtrip(ventana, RolDialogos()); }

int CObjetoGPSDravon::MostrarConfiguracion(HWND ventana) { return showConfig(ventana, RolDialogos()); }
