// The receivers' configuration: command-code lists handed to the receiver
// link library, which sends each command and waits for its acknowledgement.
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "drivers/dravon/listas_comandos.h"
#include "drivers/dravon/objeto_gps_dravon.h"
#include "platform/core/clock.h"
#include "platform/core/msgbox.h"
#include "platform/core/text.h"
#include "platform/ui/wnd.h"
#include "rovlink/rovlink.h"

using dravon::EsModelo;

namespace {

constexpr int kBase = 0, kMovil = 1;

void Aviso(const char* texto) { MessageBox(nullptr, texto, "", MB_OK); }
bool Pregunta(const char* texto) { return MessageBox(nullptr, texto, "", MB_YESNO) == IDYES; }

}  // namespace

int CObjetoGPSDravon::EnviarLista(int rol, const std::string& lista) {
  if (lista.empty()) return 1;
  std::vector<char> texto(lista.begin(), lista.end());
  texto.push_back('\0');
  return rol == kMovil ? RSetCommand(texto.data()) : BSetCommand(texto.data());
}

int CObjetoGPSDravon::EnviarComandoActual(const std::string& lista) {
  return EnviarLista(mRol.load() == kMovil ? kMovil : kBase, lista);
}

int CObjetoGPSDravon::ConfigurarBase(const ParametrosEstiloGPS* estilo, const PosicionBaseGPS* posicion) {
  std::optional<CWaitCursor> espera(std::in_place);
  char modelo[sizeof mModelo];
  {
    std::lock_guard<std::recursive_mutex> lock(mCerrojo);
    LimpiarPosicionBaseGPS(mPosicionReferencia);
    plat::CopyBounded(modelo, sizeof modelo, mModelo);
  }
  if (!estilo || !posicion) return -1;
  bool rechazada = false;
  std::string lista = dravon::ListaConfigurarBase(modelo, *estilo, *posicion, &rechazada);
  if (rechazada) {
    espera.reset();
    Aviso("Debe seleccionar RTK en el estilo de trabajo");
    return -1;
  }
  if (!EnviarLista(kBase, lista)) return -1;
  FijarConstelaciones(estilo);
  espera.reset();
  if (EsModelo(modelo, "TV340") && Pregunta("\xBF" "Desea grabar la configuraci\xF3n en el receptor GPS?") &&
      !EnviarLista(kBase, "17")) {
    Aviso("Error al enviar comando (17)");
    return -1;
  }
  return 1;
}

int CObjetoGPSDravon::ConfigurarMovil(const ParametrosEstiloGPS* estilo, const PosicionBaseGPS* posicion) {
  CWaitCursor espera;
  char modelo[sizeof mModelo];
  {
    std::lock_guard<std::recursive_mutex> lock(mCerrojo);
    LimpiarPosicionBaseGPS(mPosicionReferencia);
    plat::CopyBounded(modelo, sizeof modelo, mModelo);
  }
  if (!estilo || !posicion) return 0;
  std::string lista = dravon::ListaConfigurarMovil(modelo, *estilo, *posicion);
  if (!EnviarLista(kMovil, lista)) return 0;
  // The brand's own rover set-up (code 26) goes alone.
  if (EsModelo(modelo, "TV340") || EsModelo(modelo, "INTERNAL")) FijarConstelaciones(estilo);
  return 1;
}

int CObjetoGPSDravon::FijarConstelaciones(const ParametrosEstiloGPS* estilo) {
  if (!estilo) return 0;
  char modelo[sizeof mModelo];
  {
    std::lock_guard<std::recursive_mutex> lock(mCerrojo);
    plat::CopyBounded(modelo, sizeof modelo, mModelo);
  }
  if (EsModelo(modelo, "INTERNAL")) return 1;
  EnviarComandoActual(dravon::ListaConstelaciones(modelo, *estilo));
  if ((estilo->constelaciones & dravon::kConstelacionGLONASS) == 0) {
    std::lock_guard<std::recursive_mutex> lock(mCerrojo);
    for (int i = 33; i <= 88; ++i) {
      mSatelites[i].numero = mSatelites[i].usado = 0;
      mSatelitesConstruccion[i].numero = mSatelitesConstruccion[i].usado = 0;
    }
    mSatelitesVisiblesGLONASS = 0;
    mSatelitesUsadosSegundo = 0;
  }
  return 1;
}

int CObjetoGPSDravon::FijarMascaraElevacion(const ParametrosEstiloGPS* estilo) {
  if (!estilo) return 0;
  char lista[32];
  std::snprintf(lista, sizeof lista, "7[%d]", estilo->mascaraElevacion);
  EnviarComandoActual(lista);
  return 1;
}

int CObjetoGPSDravon::FijarCanalRadio(int, const char* canal) {
  char lista[kLongitudTexto];
  std::snprintf(lista, sizeof lista, "23[%s]", canal ? canal : "");
  if (!EnviarComandoActual(lista)) {
    Aviso("Error al enviar comando (23)");
    return 0;
  }
  return 1;
}

int CObjetoGPSDravon::FijarModoRadio(int modo) {
  char lista[32];
  std::snprintf(lista, sizeof lista, "24[%d]", modo);
  if (!EnviarComandoActual(lista)) {
    Aviso("Error al enviar comando (24)");
    return 0;
  }
  return 1;
}

int CObjetoGPSDravon::ApagarReceptor() {
  EnviarComandoActual("20");
  return 1;
}

int CObjetoGPSDravon::RestablecerFabrica() {
  EnviarComandoActual("21");
  return 1;
}

int CObjetoGPSDravon::RestaurarMemoria() { return EnviarComandoActual("22"); }

int CObjetoGPSDravon::EnviarComandoTerminal(const char* texto) {
  EnviarComandoActual(texto ? texto : "");
  return 1;
}

int CObjetoGPSDravon::EnviarCodigos(int, const char* codigos) {
  if (!codigos) return 0;
  return EnviarComandoActual(codigos);
}

int CObjetoGPSDravon::ComprobarBaseConfigurada() {
  std::optional<CWaitCursor> espera(std::in_place);
  if (!EnviarLista(kBase, "9")) {
    espera.reset();
    Aviso("Error al enviar comando (9)");
    return 1;
  }
  mPosicionVista = false;
  for (int i = 0; i < 30 && !mPosicionVista.load(); ++i) Sleep(100);
  espera.reset();
  if (!mPosicionVista.load()) return 1;
  if (!Pregunta("La base ya ha sido configurada.\n\xBF" "Desea configurarla de nuevo?")) return 0;
  if (!EnviarLista(kBase, "16")) Aviso("Error al enviar comando (16)");
  if (!EnviarLista(kBase, "17")) Aviso("Error al enviar comando (17)");
  return 1;
}

int CObjetoGPSDravon::ObtenerVersion(char* texto) {
  if (!texto) return 0;
  char version[16] = {};
  DllVersion(version);
  std::snprintf(texto, kLongitudTexto, "%s#%s", __DATE__, version);
  return 1;
}
