/*
 * Stands in for a receiver driver: a subclass of the Dravon driver whose answers a test can set
 * and whose calls it can read back. Both sides share gControl, which a test reaches through the
 * exported ControlPrueba. Many overrides look first at a field there: while it is zero or empty
 * the call goes on to the Dravon driver, otherwise the field decides. Others append to text logs
 * in call order or raise a counter. Values that the driver keeps in its own members are copied
 * into them when the test calls AplicarDatosPrueba, so gControl has to be filled in first.
 */
#include "gnss/tests/fakes/objeto_gps_prueba.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <sstream>
#include <string>

#include "drivers/dravon/objeto_gps_dravon.h"
#include "platform/core/sync.h"
#include "platform/core/text.h"
#include "platform/ui/shell.h"
#include "platform/ui/window.h"

// C linkage keeps the names unmangled, so they can be looked up by name in the loaded library;
// default visibility exports them even from a build that hides its symbols.
#define EXPORTAR extern "C" __attribute__((visibility("default")))

namespace {
// Zero mostly means the driver's own answer or an empty log, but an open result of 0 is a failure,
// so that field starts at 1.
ControlGPSPrueba gControl = [] {
  ControlGPSPrueba c{};
  c.abrirResultado = 1;
  return c;
}();

void Anotar(const char* texto) {
  // Text is added at the end of the log. The size passed is the room that remains, at least 1 for
  // the terminator, so a full log cuts the new text short.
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
    // The mode has a switch of its own because 0 may be the very mode a test wants reported.
    if (!gControl.usarModo) return CObjetoGPSDravon::ObtenerModoRadio(modo);
    if (modo) *modo = gControl.modoRadio;
    return 1;
  }
  int LeerCanalesRadio() override {
    if (gControl.sinCanales) return 0;
    if (!gControl.listaCanales[0]) return CObjetoGPSDravon::LeerCanalesRadio();
    // The list is the driver's, so it is rebuilt under the driver's lock. "1;2;" gives two
    // channels, as the closing separator adds none, whereas "1;;2" gives an empty one in the
    // middle.
    std::lock_guard<std::recursive_mutex> lock(mCerrojo);
    mCanalesRadio.clear();
    std::istringstream entradas(gControl.listaCanales);
    std::string entrada;
    while (std::getline(entradas, entrada, ';')) {
      CObjetoGPS::CanalRadio c{};
      plat::CopyBounded(c.textos[0], sizeof c.textos[0], entrada);
      mCanalesRadio.push_back(c);
    }
    return 1;
  }
  int FijarCanalRadio(int, const char* canal) override {
    Codigo(("23[" + std::string(canal ? canal : "") + "]").c_str());
    return 1;
  }
  int FijarModoRadio(int modo) override {
    Codigo(("24[" + std::to_string(modo) + "]").c_str());
    return 1;
  }
  // The receiver's own commands, noted by their codes before the driver
  // sends them.
  int ApagarReceptor() override {
    Codigo("20");
    return CObjetoGPSDravon::ApagarReceptor();
  }
  int RestablecerFabrica() override {
    Codigo("21");
    return CObjetoGPSDravon::RestablecerFabrica();
  }
  int RestaurarMemoria() override {
    Codigo("22");
    return CObjetoGPSDravon::RestaurarMemoria();
  }
  static void Codigo(const char* codigo) {
    std::size_t n = std::strlen(gControl.codigos);
    std::snprintf(gControl.codigos + n, sizeof gControl.codigos - n, "%s;", codigo);
  }
  int EnviarCodigos(int, const char* codigos) override {
    std::size_t n = std::strlen(gControl.codigos);
    std::snprintf(gControl.codigos + n, sizeof gControl.codigos - n, "%s;", codigos ? codigos : "");
    // rechazar is checked for being empty first because strstr finds an empty text in any string,
    // which would refuse every command. A refused code has already been logged above.
    return !(gControl.rechazar[0] && codigos && std::strstr(codigos, gControl.rechazar));
  }
  int EstaConfigurado() override {
    return gControl.configurado ? (gControl.configurado > 0 ? 1 : 0) : CObjetoGPSDravon::EstaConfigurado();
  }
  int ConfigurarBase(const ParametrosEstiloGPS* estilo, const PosicionBaseGPS* posicion) override {
    if (!gControl.usarConfiguracion) return CObjetoGPSDravon::ConfigurarBase(estilo, posicion);
    Enviada(posicion);
    // With results 0 and 1 and n = 2, successive calls give 0, 1, 1 and so on; with n = 0 each
    // gives 1. n may be at most 4, the size of resultadosBase, since the index is limited by n
    // alone.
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
    // Without a position, the values noted from an earlier set-up stay.
    if (!p) return;
    gControl.estacionEnviada = p->numero;
    gControl.latitudEnviada = p->latitud, gControl.longitudEnviada = p->longitud, gControl.alturaEnviada = p->altura;
    plat::CopyBounded(gControl.nombreEnviado, sizeof gControl.nombreEnviado, p->nombre);
  }
  int ConfigurarNtrip(HWND ventana) override {
    ++gControl.ntripConfigurado;
    return gControl.usarConfiguracion ? (gControl.ntripRechazado ? 0 : 1) : CObjetoGPSDravon::ConfigurarNtrip(ventana);
  }
  // esperas is a set of bits: 5 asks for the data link (1) and the base position (4) but not for
  // RTK (2).
  int EsperaEnlaceDatos() override { return gControl.usarEsperas ? (gControl.esperas & 1) != 0 : CObjetoGPSDravon::EsperaEnlaceDatos(); }
  int EsperaSolucionRTK() override { return gControl.usarEsperas ? (gControl.esperas & 2) != 0 : CObjetoGPSDravon::EsperaSolucionRTK(); }
  int EsperaPosicionBase() override {
    return gControl.usarEsperas ? (gControl.esperas & 4) != 0 : CObjetoGPSDravon::EsperaPosicionBase();
  }
  int SegundosEsperaEnlace() override {
    // A budget of 0 leaves the driver's own, even with usarEsperas.
    return gControl.usarEsperas && gControl.segundosEspera ? gControl.segundosEspera
                                                           : CObjetoGPSDravon::SegundosEsperaEnlace();
  }
  int PermiteGrabarPosicionBase() override {
    return gControl.usarEsperas ? gControl.permiteGrabarBase : CObjetoGPSDravon::PermiteGrabarPosicionBase();
  }
  int ObtenerPosicionBase(PosicionBaseGPS* p) override {
    if (!gControl.usarBase) return CObjetoGPSDravon::ObtenerPosicionBase(p);
    // Counted before the null check, so a call without p also brings the height nearer. With
    // alturaDesdeLlamada at 3, calls 1 and 2 report 0.0 and the third the set height; with 0 the
    // height is there from the first call.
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
    // The lock makes the set of values change as one for whoever else takes it. Solution, battery,
    // precisions and age are overwritten even by zeros, while the link level and the model are
    // left alone when unset.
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
  // A control of 0 gives propia, one above 0 gives 1 and one below 0 gives 0. The callers pass the
  // driver's answer as an argument, so the driver is asked even when the control overrides it.
  static int Respuesta(int control, int propia) { return control ? (control > 0 ? 1 : 0) : propia; }
  int PermiteMascaraGPS() override { return Respuesta(gControl.mascaraGPS, CObjetoGPSDravon::PermiteMascaraGPS()); }
  int PermiteMascaraGLONASS() override {
    return Respuesta(gControl.mascaraGLONASS, CObjetoGPSDravon::PermiteMascaraGLONASS());
  }
  int PermiteActivarSatelites() override {
    return Respuesta(gControl.activarSatelites, CObjetoGPSDravon::PermiteActivarSatelites());
  }
  int ObtenerMascaraGPS(int* a, int* b) override {
    if (!gControl.mascaraGPS) return CObjetoGPSDravon::ObtenerMascaraGPS(a, b);
    // Both arrays get the same 32 states, also when a control of -1 makes the call return 0.
    for (int i = 0; i < 32; ++i) a[i] = b[i] = gControl.estadosGPS[i];
    return gControl.mascaraGPS > 0;
  }
  int ObtenerMascaraGLONASS(int* a, int* b) override {
    if (!gControl.mascaraGLONASS) return CObjetoGPSDravon::ObtenerMascaraGLONASS(a, b);
    for (int i = 0; i < 24; ++i) a[i] = b[i] = gControl.estadosGLONASS[i];
    return gControl.mascaraGLONASS > 0;
  }
  static void Satelite(char sistema, int numero, int activo) {
    std::size_t n = std::strlen(gControl.satelites);
    std::snprintf(gControl.satelites + n, sizeof gControl.satelites - n, "%c%d=%d;", sistema, numero, activo);
  }
  int ActivarSateliteGPS(int numero, int, int activo) override {
    Satelite('G', numero, activo);
    return 1;
  }
  int ActivarSateliteGLONASS(int numero, int, int activo) override {
    Satelite('R', numero, activo);
    return 1;
  }
  void AplicarMascaraSatelites() override {
    std::size_t n = std::strlen(gControl.satelites);
    // This goes into the same log as the switches, so a test can check that the mask was sent
    // after them.
    std::snprintf(gControl.satelites + n, sizeof gControl.satelites - n, "apply;");
  }
  int LeerFicherosReceptor() override {
    ++gControl.lecturasFicheros;
    if (gControl.msLecturaFicheros > 0) {
      // A slow receiver: the screen's messages keep being handled meanwhile.
      HANDLE nunca = CreateEvent(nullptr, TRUE, FALSE, nullptr);
      // Nobody signals the event, so the wait lasts the whole time set. It comes before the choice
      // of list, which delays the driver's own list as well.
      plat::ui::WaitPumping(nunca, static_cast<DWORD>(gControl.msLecturaFicheros));
      CloseHandle(nunca);
    }
    if (!gControl.ficheros) return CObjetoGPSDravon::LeerFicherosReceptor();
    return gControl.ficheros > 0;
  }
  int NumeroFicherosReceptor() override {
    return gControl.ficheros ? gControl.numeroFicheros : CObjetoGPSDravon::NumeroFicherosReceptor();
  }
  int ObtenerFicheroReceptor(FicheroReceptor* f, int i) override {
    if (!gControl.ficheros) return CObjetoGPSDravon::ObtenerFicheroReceptor(f, i);
    // nombresFicheros holds 4 names, so with numeroFicheros at 6 the indices 4 and 5 still give 0.
    if (!f || i < 0 || i >= gControl.numeroFicheros || i >= 4) return 0;
    plat::CopyBounded(f->nombre, sizeof f->nombre, gControl.nombresFicheros[i]);
    f->tamano = 0;
    return 1;
  }
  int ObtenerVersion(char* texto) override {
    if (!gControl.version[0]) return CObjetoGPSDravon::ObtenerVersion(texto);
    plat::CopyBounded(texto, kLongitudTexto, gControl.version);
    return 1;
  }
  int PermiteAcercaDe() override { return Respuesta(gControl.acercaDe, CObjetoGPSDravon::PermiteAcercaDe()); }
  void MostrarAcercaDe() override {
    if (!gControl.acercaDe) return CObjetoGPSDravon::MostrarAcercaDe();
    ++gControl.acercaDeMostrado;
  }
  CObjetoGPS* Iniciar() override {
    ++gControl.iniciado;
    // Unless enlacesReales is set, the driver's own start is left out, and its reader threads with
    // it.
    if (gControl.enlacesReales) return CObjetoGPSDravon::Iniciar();
    return this;
  }
};
}  // namespace

// Hands out the live structure and not a copy, so a change applies from the next driver call.
EXPORTAR ControlGPSPrueba* ControlPrueba() { return &gControl; }
// Without braces, extern "C" only declares the object, so the definition has to follow.
EXPORTAR CObjetoGPSPrueba gObjetoGPS;
CObjetoGPSPrueba gObjetoGPS;
EXPORTAR int numComandosEspeciales() { return 0; }
EXPORTAR void AplicarDatosPrueba() { gObjetoGPS.AplicarDatos(); }
