#include "app/screens/about_box.h"

#include <cctype>
#include <cstdio>

#include "app/screens/splash_screen.h"
#include "gnss/receiver_forwarders.h"
#include "platform/core/sysinfo.h"
#include "platform/core/text.h"
#include "shell/control_text.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

namespace {

bool Digito(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool FormaFechaCompilador(const std::string& f) {
  if (f.size() != 11 || f[3] != ' ' || f[6] != ' ') return false;
  for (int i = 0; i < 3; ++i)
    if (!std::isalpha(static_cast<unsigned char>(f[i]))) return false;
  if (!(f[4] == ' ' || Digito(f[4])) || !Digito(f[5])) return false;
  for (int i = 7; i < 11; ++i)
    if (!Digito(f[i])) return false;
  return true;
}

int NumeroMes(const std::string& nombre) {
  static const char* const kMeses[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int m = 0; m < 12; ++m)
    if (plat::EqualsNoCase(nombre, kMeses[m])) return m + 1;
  return 0;
}

}  // namespace

std::string FechaCompilacionATexto(const std::string& fecha) {
  if (!FormaFechaCompilador(fecha)) return fecha;
  char texto[32];
  std::snprintf(texto, sizeof texto, "%c%c/%d/%c%c%c%c", fecha[4], fecha[5], NumeroMes(fecha.substr(0, 3)), fecha[7],
                fecha[8], fecha[9], fecha[10]);
  return texto;
}

const char* FechaCompilacionPrograma() { return __DATE__; }

std::string VersionDriverATexto(const std::string& version) {
  const std::size_t almohadilla = version.find('#');
  std::string texto = FechaCompilacionATexto(version.substr(0, almohadilla));
  if (almohadilla != std::string::npos && almohadilla + 1 < version.size())
    texto += " v." + version.substr(almohadilla + 1);
  return texto;
}

CDlgAcercaDe::CDlgAcercaDe(CWnd* padre)
    : CDlgBase(kPlantilla, padre), sinBotonReceptor_(!GPSPermiteAcercaDe() || !GPSConectado(0)) {}

BOOL CDlgAcercaDe::OnInitDialog() {
  FijarTitulo(TituloAplicacion());
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  CWaitCursor espera;
  char texto[256];
  std::snprintf(texto, sizeof texto, "%s v.%s", TituloAplicacion(), kVersionPrograma);
  FijarTextoControl(this, kIdPrograma, texto);
  FijarTextoControl(this, kIdFecha, FechaCompilacionATexto(FechaCompilacionPrograma()).c_str());
  char version[256] = "";
  GPSVersionDriver(version);
  FijarTextoControl(this, kIdDriver, VersionDriverATexto(version).c_str());
  FijarTextoControl(this, kIdSistema, plat::OsVersionText().c_str());
  FijarTextoControl(this, 1751, ObtenerMensaje(1, 1, 51));
  FijarTextoControl(this, 1752, ObtenerMensaje(1, 1, 52));
  FijarTextoControl(this, 1753, ObtenerMensaje(1, 4, 98));
  FijarTextoControl(this, 1754, ObtenerMensaje(1, 1, 54));
  char modelo[32] = "";
  GPSModeloReceptor(modelo);
  std::snprintf(texto, sizeof texto, "%s %s %s", ObtenerMensaje(1, 1, 49), gConfiguracion.GpsMarca, modelo);
  FijarTextoControl(this, kIdReceptor, texto);
  if (sinBotonReceptor_ || !modelo[0])
    if (CWnd* boton = GetDlgItem(kIdReceptor)) boton->ShowWindow(SW_HIDE);
  return TRUE;
}

BOOL CDlgAcercaDe::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kIdReceptor && HIWORD(wParam) == BN_CLICKED) {
    GPSMostrarAcercaDe();
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}
