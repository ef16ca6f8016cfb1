// A receiver on a serial port: opening and setting it up, commands written
// to the port with their answers awaited, closing, and the raw capture.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "drivers/dravon/objeto_gps_dravon.h"
#include "platform/core/clock.h"
#include "platform/core/msgbox.h"
#include "platform/core/text.h"
#include "platform/ui/wnd.h"

namespace {

void EscribirCodigo(char* error, long codigo) {
  if (error) std::snprintf(error, kLongitudTexto, "%ld", codigo);
}

// The receiver's answers are awaited in 100 ms steps.
constexpr DWORD kPaso = 100;

}  // namespace

int CObjetoGPSDravon::AbrirPuerto(const char* prefijo, int puerto, int baudios, int bitsDatos, int handshake,
                                  int paridad, int bitsParo, BYTE rol, int inicializar, char* error) {
  mRolPuerto = rol;
  if (baudios == -1) baudios = 9600;
  long codigo = 0;
  bool abierto = false;
  for (int intento = 0; intento < 2 && !abierto; ++intento) {
    Sleep(3000);
    codigo = mReceptorSerie.Abrir(NombrePuertoSerie(prefijo, puerto, intento));
    abierto = codigo == 0;
    if (!abierto) EscribirCodigo(error, codigo);
  }
  if (!abierto) return 0;
  if ((codigo = mReceptorSerie.Configurar(baudios, bitsDatos, paridad, bitsParo)) != 0 ||
      (codigo = mReceptorSerie.Handshaking(handshake)) != 0 || (codigo = mReceptorSerie.LecturaSinEspera()) != 0) {
    EscribirCodigo(error, codigo);
    return 0;
  }
  mPuerto = puerto;
  mBaudios = baudios;
  mBitsDatos = bitsDatos;
  mHandshake = handshake;
  mParidad = paridad;
  mBitsParo = bitsParo;
  if ((codigo = mReceptorSerie.Escuchar()) != 0) {
    EscribirCodigo(error, codigo);
    return 0;
  }
  Sleep(1000);
  if (inicializar && !InicializarReceptorSerie()) return 0;
  return 1;
}

int CObjetoGPSDravon::InicializarReceptorSerie() {
  std::optional<CWaitCursor> espera(std::in_place);
  // The receiver's status output would mix with the answers: off first.
  mReceptorSerie.Escribir("$STATUS,OFF\r\n");
  Sleep(1000);
  static const char* const kOrdenes[] = {"UNDULATION USER 0.0", "LOG GPGGALONG ONTIME 1", "LOG GPGSA ONTIME 1",
                                         "LOG GPGST ONTIME 1", "LOG GPGSV ONTIME 1"};
  for (const char* orden : kOrdenes) {
    if (EnviarYEsperar(orden, 3.0, 3, "<OK", nullptr) != 1) {
      espera.reset();
      char texto[kLongitudTexto];
      std::snprintf(texto, sizeof texto, "Error al enviar comando.\n%s", orden);
      MessageBox(nullptr, texto, "", MB_OK);
      char error[kLongitudTexto];
      CerrarPuerto(1, error);
      return 0;
    }
  }
  mReceptorSerie.Escribir("$STATUS,ON,10\r\n");
  Sleep(1000);
  std::lock_guard<std::recursive_mutex> lock(mCerrojo);
  mMsUltimoResetGGA = plat::NowMs();
  return 1;
}

const char* CObjetoGPSDravon::VigilarRespuesta(void* usuario, const char* texto, std::size_t longitud) {
  auto* d = static_cast<CObjetoGPSDravon*>(usuario);
  std::string_view t(texto, longitud);
  std::lock_guard<std::mutex> lock(d->mCerrojoRespuesta);
  // The answer's chunk is the command's: all of it is taken.
  if (!d->mEsperada.empty() && t.find(d->mEsperada) != std::string_view::npos) {
    d->mVistaEsperada = true;
    return texto + longitud;
  }
  if (!d->mAlternativa.empty() && t.find(d->mAlternativa) != std::string_view::npos) {
    d->mVistaAlternativa = true;
    return texto + longitud;
  }
  return texto;
}

int CObjetoGPSDravon::EnviarYEsperar(const char* texto, double segundos, int intentos, const char* esperada,
                                     const char* alternativa) {
  if (!texto || !*texto) return 1;
  {
    std::lock_guard<std::mutex> lock(mCerrojoRespuesta);
    mEsperada = esperada ? esperada : "";
    mAlternativa = alternativa ? alternativa : "";
  }
  auto terminar = [this](int resultado) {
    mReceptorSerie.QuitarFiltro();
    {
      std::lock_guard<std::mutex> lock(mCerrojoRespuesta);
      mEsperada.clear();
      mAlternativa.clear();
    }
    mVistaEsperada = mVistaAlternativa = false;
    Sleep(kPaso);
    return resultado;
  };
  const int sondeos = static_cast<int>(segundos * 10.0);
  const std::string linea = std::string(texto) + "\r\n";
  for (int intento = 0; intento < intentos; ++intento) {
    mVistaEsperada = mVistaAlternativa = false;
    // Watch before writing: a quick receiver answers before a filter set
    // afterwards would see it, and the answer would be lost to the parser.
    mReceptorSerie.FijarFiltro(&CObjetoGPSDravon::VigilarRespuesta, this);
    mReceptorSerie.Escribir(linea);
    for (int i = 0; i < sondeos; ++i) {
      if (mVistaEsperada.load()) return terminar(1);
      if (mVistaAlternativa.load()) return terminar(2);
      Sleep(kPaso);
    }
  }
  return terminar(0);
}

int CObjetoGPSDravon::CerrarPuerto(int, char* error) {
  {
    std::lock_guard<std::recursive_mutex> lock(mCerrojo);
    mModelo[0] = '\0';
  }
  CerrarLog();
  if (error) error[0] = '\0';
  if (!mReceptorSerie.Abierto()) return 1;
  EnviarYEsperar("CLOSE_BLUE", 1.5, 2, "<OK", nullptr);
  mReceptorSerie.VaciarBuffers();
  long codigo = mReceptorSerie.Cerrar();
  if (codigo != 0) {
    EscribirCodigo(error, codigo);
    return 0;
  }
  return 1;
}

int CObjetoGPSDravon::AbrirCaptura(const char* ruta) {
  bool abierta = mReceptorSerie.AbrirCaptura(ruta);
  std::lock_guard<std::recursive_mutex> lock(mCerrojo);
  plat::CopyBounded(mRutaCaptura, sizeof mRutaCaptura, abierta ? ruta : "");
  return abierta ? 1 : 0;
}

const char* CObjetoGPSDravon::PuertoAbierto() { return mRutaCaptura; }
