#include "gnss/rangefinder_dialog.h"

#include <cstdio>
#include <memory>
#include <string>

#include "gnss/driver_binding.h"
#include "gnss/serial_line_lists.h"
#include "gnss/sounder_binding.h"
#include "platform/core/text.h"
#include "shell/control_text.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

namespace {

constexpr int kIdSinUso = 1024;

}  // namespace

CDlgDistanciometro::CDlgDistanciometro(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgDistanciometro::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 5, 91));
  CDlgBase::OnInitDialog();
  const RegistroConfiguracion& c = gConfiguracion;
  drivers_.SubclassDlgItem(kIdDriver, this);
  if (!ListarDrivers(drivers_, "LD_", c.DistanciometroMarca)) {
    MensajeError(ObtenerMensaje(1, 6, 56));
    EndDialog(IDCANCEL);
    return TRUE;
  }
  AjustesLinea linea{};
  plat::CopyBounded(linea.prefijo, sizeof linea.prefijo, c.DistanciometroPrefijoComm);
  linea.puerto = c.DistanciometroPuerto;
  linea.baudios = c.DistanciometroBaudios;
  linea.bitsDatos = c.DistanciometroBitsDatos;
  linea.paridad = c.DistanciometroParidad;
  linea.bitsParo = c.DistanciometroBitsParo;
  linea.handshake = c.DistanciometroHandShake;
  LlenarListasLinea(this, linea);
  if (CWnd* b = GetDlgItem(kIdSinUso)) b->ShowWindow(SW_HIDE);
  const struct {
    int id, g, i;
  } textos[] = {{1440, 5, 91},  {1773, 2, 10}, {1776, 6, 34},     {1777, 2, 12},    {1778, 2, 13},
                {2102, 2, 14}, {2133, 2, 15}, {kIdMedir, 6, 55}, {kIdSinUso, 1, 53}};
  for (const auto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(1, t.g, t.i));
  return TRUE;
}

BOOL CDlgDistanciometro::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kIdMedir && HIWORD(wParam) == BN_CLICKED) return Medir(), TRUE;
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgDistanciometro::OnOK() {
  RegistroConfiguracion& c = gConfiguracion;
  const int sel = drivers_.GetCurSel();
  if (sel >= 0) plat::CopyBounded(c.DistanciometroMarca, sizeof c.DistanciometroMarca, drivers_.GetLBText(sel));
  LeerPuertoLista(this, c.DistanciometroPrefijoComm, c.DistanciometroPuerto);
  AjustesLinea linea{};
  LeerListasLinea(this, linea);
  c.DistanciometroBaudios = linea.baudios;
  c.DistanciometroBitsDatos = linea.bitsDatos;
  c.DistanciometroParidad = linea.paridad;
  c.DistanciometroBitsParo = linea.bitsParo;
  c.DistanciometroHandShake = linea.handshake;
  if (!GrabarConfiguracion(c)) return MensajeError(ObtenerMensaje(1, 5, 90));
  CDlgBase::OnOK();
}

// The values on screen, nothing stored. The port is the one on screen even
// when the receiver or the sounder holds it: this test hands nothing over.
void CDlgDistanciometro::Medir() {
  const int sel = drivers_.GetCurSel();
  const std::string nombre = sel >= 0 ? drivers_.GetLBText(sel) : std::string();
  if (nombre.empty()) return MensajeAviso(ObtenerMensaje(1, 6, 57));
  char ruta[kLongitudRutaDriver];
  auto driver = std::make_unique<CDriverDistanciometro>();
  if (!RutaDriverDistanciometro(ruta, nombre.c_str()) || !driver->Cargar(ruta))
    return MensajeError(ObtenerMensaje(1, 6, 58));
  char prefijo[4] = "COM";
  int puerto = 1;
  LeerPuertoLista(this, prefijo, puerto);
  AjustesLinea linea{};
  LeerListasLinea(this, linea);
  if (!driver->AbrirPuerto(prefijo, puerto, linea.baudios, linea.bitsDatos, linea.handshake, linea.paridad,
                           linea.bitsParo)) {
    MensajeError(ObtenerMensaje(1, 6, 59));
  } else {
    double distancia = 0.0;
    int medido;
    {
      CWaitCursor espera;
      medido = driver->Medir(&distancia);
    }
    if (medido) {
      char texto[256];
      std::snprintf(texto, sizeof texto, ObtenerMensaje(1, 6, 61), distancia);
      MensajeInformacion(texto);
    } else {
      MensajeError(ObtenerMensaje(1, 6, 62));
    }
    driver->CerrarPuerto();
  }
  if (driver->Cargado() && !driver->Descargar()) MensajeError(ObtenerMensaje(1, 6, 60));
}
