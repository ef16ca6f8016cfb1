#include "gnss/tests/fakes/objeto_gps_prueba.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "drivers/dravon/objeto_gps_dravon.h"
#include "platform/core/text.h"
#include "platform/ui/shell.h"
#include "platform/ui/window.h"

#define EXPORTAR extern "C" __attribute__((visibility("default")))

namespace {
ControlGPSPrueba gControl = [] {
  ControlGPSPrueba c{};
  c.abrirResultado = 1;
  return c;
}();

void Anotar(const char* texto) {
  std::size_t n = std::strlen(gControl.registro);
  std::snprintf(gControl.registro + n, sizeof gControl.registro - n, "%s", texto);
}

class CObjetoGPSPrueba : public CObjetoGPSDravon {
 public:
  int AbrirPuerto(const char* prefijo, int puerto, int baudios, int, int, int, int, BYTE rol, int,
                  char* error) override {
    char texto[96];
    std::snprintf(texto, sizeof texto, "open %s%d %d bt%d;", prefijo, puerto, baudios, rol);
    Anotar(texto);
    if (!gControl.abrirResultado && error) plat::CopyBounded(error, kLongitudTexto, gControl.errorAlAbrir);
    return gControl.abrirResultado;
  }
  int CerrarPuerto(int modo, char*) override {
    Anotar(("close " + std::to_string(modo) + ";").c_str());
    return 1;
  }
  int FijarMascaraElevacion(const ParametrosEstiloGPS*) override {
    gControl.esperaMascara = plat::ui::WaitCursorShown() ? 1 : 0;
    ++gControl.mascarasEnviadas;
    return 1;
  }
  int FijarConstelaciones(const ParametrosEstiloGPS*) override {
    gControl.esperaConstelaciones = plat::ui::WaitCursorShown() ? 1 : 0;
    return 1;
  }
  // The device screen is the link library's; this double only says it was
  // accepted and notes what it saw.
  int SeleccionarDispositivos(HWND) override {
    HWND barra = FindWindow("HHTaskBar", nullptr);
    gControl.barrasEnSeleccion = barra && IsWindowVisible(barra) ? 1 : 0;
    return 1;
  }
  int SegundosSinDatos() override { return gControl.segundosSinDatos; }
  int GPSInterno() override { return gControl.interno; }
  int EstadoEnlaceBase() override { return gControl.estadoBase; }
  int EstadoEnlaceMovil() override { return gControl.estadoMovil; }
  int ObtenerModelo(char* modelo) override {
    if (!gControl.modelo[0]) return CObjetoGPSDravon::ObtenerModelo(modelo);
    plat::CopyBounded(modelo, kLongitudTexto, gControl.modelo);
    return 1;
  }
  int RutaFicheroAntenas(char* ruta) override {
    if (!gControl.rutaAntenas[0]) return CObjetoGPSDravon::RutaFicheroAntenas(ruta);
    plat::CopyBounded(ruta, kLongitudTexto, gControl.rutaAntenas);
    return 1;
  }
  int ObtenerCanalRadio(char* canal, char* texto2, char* texto3) override {
    if (!gControl.canal[0]) return CObjetoGPSDravon::ObtenerCanalRadio(canal, texto2, texto3);
    plat::CopyBounded(canal, kLongitudTextoLista, gControl.canal);
    if (texto2) texto2[0] = '\0';
    if (texto3) texto3[0] = '\0';
    return 1;
  }
  int ObtenerModoRadio(int* modo) override {
    if (!gControl.usarModo) return CObjetoGPSDravon::ObtenerModoRadio(modo);
    if (modo) *modo = gControl.modoRadio;
    return 1;
  }
  int LeerCanalesRadio() override { return gControl.sinCanales ? 0 : CObjetoGPSDravon::LeerCanalesRadio(); }
  int FijarCanalRadio(int, const char* canal) override {
    Codigo(("23[" + std::string(canal ? canal : "") + "]").c_str());
    return 1;
  }
  int FijarModoRadio(int modo) override {
    Codigo(("24[" + std::to_string(modo) + "]").c_str());
    return 1;
  }
  static void Codigo(const char* codigo) {
    std::size_t n = std::strlen(gControl.codigos);
    std::snprintf(gControl.codigos + n, sizeof gControl.codigos - n, "%s;", codigo);
  }
  int EnviarCodigos(int, const char* codigos) override {
    std::size_t n = std::strlen(gControl.codigos);
    std::snprintf(gControl.codigos + n, sizeof gControl.codigos - n, "%s;", codigos ? codigos : "");
    return !(gControl.rechazar[0] && codigos && std::strstr(codigos, gControl.rechazar));
  }
  int EstaConfigurado() override {
    return gControl.configurado ? (gControl.configurado > 0 ? 1 : 0) : CObjetoGPSDravon::EstaConfigurado();
  }
  int ConfigurarBase(const ParametrosEstiloGPS* estilo, const PosicionBaseGPS* posicion) override {
    if (!gControl.usarConfiguracion) return CObjetoGPSDravon::ConfigurarBase(estilo, posicion);
    Enviada(posicion);
    const int n = gControl.numeroResultadosBase, i = gControl.configuracionesBase++;
    return n > 0 ? gControl.resultadosBase[i < n ? i : n - 1] : 1;
  }
  int ConfigurarMovil(const ParametrosEstiloGPS* estilo, const PosicionBaseGPS* posicion) override {
    if (!gControl.usarConfiguracion) return CObjetoGPSDravon::ConfigurarMovil(estilo, posicion);
    Enviada(posicion);
    ++gControl.configuracionesMovil;
    return gControl.resultadoMovil;
  }
  static void Enviada(const PosicionBaseGPS* p) {
    if (!p) return;
    gControl.estacionEnviada = p->numero;
    gControl.latitudEnviada = p->latitud, gControl.longitudEnviada = p->longitud, gControl.alturaEnviada = p->altura;
    plat::CopyBounded(gControl.nombreEnviado, sizeof gControl.nombreEnviado, p->nombre);
  }
  int ConfigurarNtrip(HWND ventana) override {
    ++gControl.ntripConfigurado;
    return gControl.usarConfiguracion ? 1 : CObjetoGPSDravon::ConfigurarNtrip(ventana);
  }
  int EsperaEnlaceDatos() override { return gControl.usarEsperas ? (gControl.esperas & 1) != 0 : CObjetoGPSDravon::EsperaEnlaceDatos(); }
  int EsperaSolucionRTK() override { return gControl.usarEsperas ? (gControl.esperas & 2) != 0 : CObjetoGPSDravon::EsperaSolucionRTK(); }
  int EsperaPosicionBase() override {
    return gControl.usarEsperas ? (gControl.esperas & 4) != 0 : CObjetoGPSDravon::EsperaPosicionBase();
  }
  int SegundosEsperaEnlace() override {
    return gControl.usarEsperas && gControl.segundosEspera ? gControl.segundosEspera
                                                           : CObjetoGPSDravon::SegundosEsperaEnlace();
  }
  int PermiteGrabarPosicionBase() override {
    return gControl.usarEsperas ? gControl.permiteGrabarBase : CObjetoGPSDravon::PermiteGrabarPosicionBase();
  }
  int ObtenerPosicionBase(PosicionBaseGPS* p) override {
    if (!gControl.usarBase) return CObjetoGPSDravon::ObtenerPosicionBase(p);
    const int llamada = ++gControl.llamadasBase;
    if (!p) return 0;
    LimpiarPosicionBaseGPS(*p);
    p->latitud = gControl.latitudBase, p->longitud = gControl.longitudBase, p->altura = gControl.alturaElipsoideBase;
    p->x = 1.0;  // set: the base is known
    p->otro = gControl.alturaDesdeLlamada && llamada < gControl.alturaDesdeLlamada ? 0.0 : gControl.alturaAntenaBase;
    plat::CopyBounded(p->nombre, sizeof p->nombre, gControl.nombreBase);
    return 1;
  }
  void AplicarDatos() {
    std::lock_guard<std::recursive_mutex> lock(mCerrojo);
    mTipoSolucion = gControl.tipoSolucion;
    mBateria = gControl.bateria;
    plat::CopyBounded(mTextoBateria, kLongitudTexto, gControl.textoBateria);
    mHp = gControl.hp;
    mVp = gControl.vp;
    mEdadCorrecciones = gControl.edadCorrecciones;
    if (gControl.valorEnlace != 0.0) mValoresEnlace[2] = gControl.valorEnlace;
    if (gControl.modeloDriver[0]) FijarModelo(gControl.modeloDriver);
  }
  CObjetoGPS* Iniciar() override {
    ++gControl.iniciado;
    if (gControl.enlacesReales) return CObjetoGPSDravon::Iniciar();
    return this;
  }
};
}  // namespace

EXPORTAR ControlGPSPrueba* ControlPrueba() { return &gControl; }
EXPORTAR CObjetoGPSPrueba gObjetoGPS;
CObjetoGPSPrueba gObjetoGPS;
EXPORTAR int numComandosEspeciales() { return 0; }
EXPORTAR void AplicarDatosPrueba() { gObjetoGPS.AplicarDatos(); }
