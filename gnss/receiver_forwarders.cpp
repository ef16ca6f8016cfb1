#include "gnss/receiver_forwarders.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "geodesy/crs_transformer.h"
#include "gnss/driver_binding.h"
#include "gnss/receiver_systems.h"
#include "gnss/sounder_binding.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/sysinfo.h"
#include "platform/core/text.h"
#include "platform/ui/wnd.h"
#include "shell/framework/dlg_base.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

int gEstadoEnlaceGPS = 3;
int gRolReceptor = 0;
int gReceptorInterno = 0;
int gComprobacionesPeriodicas = 1;
int gConfigurarMovilPendiente = 1;
char gEstiloActual[64] = "";
double gAlturaAntena = 0.0;
int gEsperandoEnlace = 0;
int gPuertoLibretaReceptor = -1;
int gReceptorPorBluetooth = -1;

namespace {

CObjetoGPS* Driver() { return gEnlaceDriverGPS.Objeto(); }

InstantaneaGPS Instantanea(CObjetoGPS* d) {
  InstantaneaGPS e;
  d->LeerInstantanea(&e);
  return e;
}

int Bajo(int valor) { return valor & 0xFF ? 1 : 0; }

// The driver's own dialogs are not screens of ours: they need the system
// bars, and the main screen's periodic checks stay off while they run.
template <typename F>
int DialogoDriver(HWND ventana, F llamada) {
  CDlgBase::MostrarBarrasSistema(ventana);
  gComprobacionesPeriodicas = 0;
  int r = llamada();
  gComprobacionesPeriodicas = 1;
  return r;
}

}  // namespace

int GPSCerrarPuerto(int modo) {
  CObjetoGPS* d = Driver();
  if (!d) return 0;
  char error[kLongitudTexto] = {};
  d->CerrarPuerto(modo, error);
  DesconectarSonda();
  gPuertoLibretaReceptor = -1;
  gReceptorPorBluetooth = -1;
  return 1;
}

void GPSReiniciarDatos() {
  if (CObjetoGPS* d = Driver()) d->ReiniciarDatos();
}

int GPSSegundosSinDatos() {
  CObjetoGPS* d = Driver();
  return d ? d->SegundosSinDatos() : 1000;
}

int GPSConectado(int pregunta) {
  CObjetoGPS* d = Driver();
  if (!d) return 0;
  if ((gEstadoEnlaceGPS == 2 || gEstadoEnlaceGPS == 4) && d->SegundosSinDatos() < 5) return 1;
  if (pregunta) MensajeInformacion(ObtenerMensaje(1, 5, 103));
  return 0;
}

void GPSAbrirLog(const char* ruta, const char* modo) {
  CObjetoGPS* d = Driver();
  if (d && !d->AbrirLog(ruta, modo)) MensajeError(ObtenerMensaje(1, 5, 104));
}

int GPSLogAbierto() {
  CObjetoGPS* d = Driver();
  return d ? d->LogAbierto() : 0;
}

void GPSCerrarLog() {
  if (CObjetoGPS* d = Driver()) d->CerrarLog();
}

void GPSApagarReceptor() {
  if (CObjetoGPS* d = Driver()) d->ApagarReceptor();
}

int GPSConfigurarBase(const ParametrosEstiloGPS* estilo, const PosicionBaseGPS* posicion) {
  CObjetoGPS* d = Driver();
  return d ? d->ConfigurarBase(estilo, posicion) : -1;
}

int GPSConfigurarMovil(const ParametrosEstiloGPS* estilo, const PosicionBaseGPS* posicion) {
  CObjetoGPS* d = Driver();
  return d ? d->ConfigurarMovil(estilo, posicion) : -1;
}

namespace {
double AGradosNMEA(double grados) {
  double a = std::fabs(grados);
  double g = std::floor(a);
  double nmea = g * 100.0 + (a - g) * 60.0;
  return grados < 0 ? -nmea : nmea;
}
}  // namespace

int GPSObtenerPosicionBase(PosicionBaseGPS* p) {
  CObjetoGPS* d = Driver();
  if (!d || !p || d->ObtenerPosicionBase(p) != 1) return 0;
  if (p->latitud != kGPSSinValor || p->x == kGPSSinValor) return 1;
  // Only the earth-centred position came: turn it into WGS84 latitude,
  // longitude and height.
  CTransformadorSRC t;
  if (!t.IniciarProjOrigen("+proj=geocent +a=6378137.0 +rf=298.257223563 +units=m +no_defs") ||
      !t.IniciarProjDestino("+proj=longlat +a=6378137.0 +rf=298.257223563 +no_defs"))
    return 0;
  double lon, lat, h;
  if (!t.Transformar(lon, lat, h, p->x, p->y, p->z)) return 0;
  p->latitud = AGradosNMEA(lat);
  p->longitud = AGradosNMEA(lon);
  p->altura = h;
  return 1;
}

int GPSPermiteActivarSatelites() {
  CObjetoGPS* d = Driver();
  return d ? Bajo(d->PermiteActivarSatelites()) : 0;
}

int GPSTipoSolucion(int* codigo) {
  CObjetoGPS* d = Driver();
  if (!d) return 0;
  return d->ObtenerTipoSolucion(codigo) ? 1 : 0;
}

int GPSPermiteNivelSenalRadio() {
  CObjetoGPS* d = Driver();
  return d ? d->PermiteNivelSenalRadio() : 0;
}

int GPSPermiteBateria() {
  CObjetoGPS* d = Driver();
  return d ? d->PermiteBateria() : 0;
}

void GPSEnviarComandoTerminal(const char* texto) {
  if (CObjetoGPS* d = Driver()) d->EnviarComandoTerminal(texto);
}

int GPSLeerRespuestasTerminal(CVectorBloques<TextoNombre>* respuestas) {
  CObjetoGPS* d = Driver();
  if (!d || !respuestas) return 0;
  if (!d->HayRespuestasTerminal()) {
    d->BorrarRespuestasTerminal();
    return 0;
  }
  int n = d->NumeroRespuestasTerminal();
  for (int i = 0; i < n; ++i) {
    char texto[kLongitudTextoLista] = {};
    if (d->ObtenerRespuestaTerminal(texto, i)) respuestas->Anadir(TextoNombre(texto));
  }
  d->BorrarRespuestasTerminal();
  return 1;
}

int GPSLeerAntenas(CVectorBloques<DefinicionAntena>* antenas, int tipo) {
  CObjetoGPS* d = Driver();
  if (!d || !antenas) return 0;
  char ruta[kLongitudTexto] = {};
  d->RutaFicheroAntenas(ruta);
  if (!ruta[0]) return 1;
  FILE* f = plat::FOpen(ruta, "r");
  if (!f) {
    MensajeError(ObtenerMensaje(1, 5, 115));
    return 0;
  }
  char linea[kLongitudTexto];
  while (std::fgets(linea, sizeof linea, f)) {
    linea[std::strcspn(linea, "\r\n")] = '\0';
    DefinicionAntena a{};
    if (!d->LeerLineaAntena(&a, linea)) continue;
    if ((tipo == 0) == (a.tipo == 0)) antenas->Anadir(a);
  }
  std::fclose(f);
  return 1;
}

double GPSAlturaVerticalAntena(const DefinicionAntena* antena, double alturaMedida, int tipoMedida) {
  CObjetoGPS* d = Driver();
  return d ? d->AlturaVerticalAntena(antena, alturaMedida, tipoMedida) : 0.0;
}

int GPSObtenerCanalRadio(char* canal, char* texto2, char* texto3) {
  CObjetoGPS* d = Driver();
  if (!d) return 0;
  if (d->ObtenerCanalRadio(canal, texto2, texto3)) return 1;
  MensajeError(ObtenerMensaje(1, 5, 116));
  return 0;
}

int GPSFijarCanalRadio(int valor, const char* canal) {
  CObjetoGPS* d = Driver();
  if (!d) return 0;
  if (d->FijarCanalRadio(valor, canal)) {
    MensajeInformacion(ObtenerMensaje(1, 5, 118));
    return 1;
  }
  MensajeError(ObtenerMensaje(1, 5, 117));
  return 0;
}

int GPSObtenerModoRadio(int* modo) {
  CObjetoGPS* d = Driver();
  return d ? d->ObtenerModoRadio(modo) : 0;
}

int GPSFijarModoRadio(int modo) {
  CObjetoGPS* d = Driver();
  return d ? d->FijarModoRadio(modo) : 0;
}

int GPSReiniciarRadio() {
  CObjetoGPS* d = Driver();
  return d ? d->ReiniciarRadio() : 0;
}

int GPSValorEnlace(double* valor, int enlace) {
  CObjetoGPS* d = Driver();
  if (!d || !valor || enlace < 0 || enlace > 4) return 0;
  *valor = Instantanea(d).valoresEnlace[enlace];
  return *valor != kGPSSinValor ? 1 : 0;
}

int GPSPermiteTolerancias() {
  CObjetoGPS* d = Driver();
  return d ? d->PermiteTolerancias() : 0;
}

void GPSVersionDriver(char* version) {
  if (!version) return;
  version[0] = '\0';
  if (CObjetoGPS* d = Driver()) d->ObtenerVersion(version);
}

void GPSRestablecerFabrica() {
  if (CObjetoGPS* d = Driver()) d->RestablecerFabrica();
}

void GPSRestaurarMemoria() {
  if (CObjetoGPS* d = Driver()) d->RestaurarMemoria();
}

int GPSEsperaPosicionBase() {
  CObjetoGPS* d = Driver();
  return d ? d->EsperaPosicionBase() : 0;
}

int GPSIniciarGrabacionBase(const ParametrosEstiloGPS* estilo, const PosicionBaseGPS* posicion, const char* nombre,
                            const char* nombreEstilo) {
  CObjetoGPS* d = Driver();
  return d ? Bajo(d->IniciarGrabacionBase(estilo, posicion, nombre, nombreEstilo)) : 0;
}

int GPSIniciarGrabacionBruta(const ParametrosEstiloGPS* estilo, const char* fichero) {
  CObjetoGPS* d = Driver();
  return d ? Bajo(d->IniciarGrabacionBruta(estilo, fichero)) : 0;
}

int GPSDetenerGrabacionBruta(const ParametrosEstiloGPS* estilo) {
  CObjetoGPS* d = Driver();
  return d ? Bajo(d->DetenerGrabacionBruta(estilo)) : 0;
}

int GPSIniciarOcupacion(const ParametrosEstiloGPS* estilo, const char* punto, const char* codigo) {
  CObjetoGPS* d = Driver();
  return d ? Bajo(d->IniciarOcupacion(estilo, punto, codigo)) : 0;
}

int GPSTerminarOcupacion(const ParametrosEstiloGPS* estilo) {
  CObjetoGPS* d = Driver();
  return d ? Bajo(d->TerminarOcupacion(estilo)) : 0;
}

int GPSLeerFicherosReceptor(CVectorBloques<TextoNombre>* lista) {
  CObjetoGPS* d = Driver();
  if (!d || !lista) return 0;
  if (!d->LeerFicherosReceptor()) {
    d->BorrarListaFicheros();
    return 0;
  }
  int n = d->NumeroFicherosReceptor();
  for (int i = 0; i < n; ++i) {
    FicheroReceptor f{};
    if (d->ObtenerFicheroReceptor(&f, i)) lista->Anadir(TextoNombre(f.nombre));
  }
  d->BorrarListaFicheros();
  return 1;
}

int GPSBorrarFicheroReceptor(const char* nombre) {
  CObjetoGPS* d = Driver();
  return d ? d->BorrarFicheroReceptor(nombre) : 0;
}

int GPSNombresRoles(char* base, char* movil) {
  CObjetoGPS* d = Driver();
  if (!d) return 0;
  char nombres[5 * kLongitudTextoLista] = {};
  d->NombresRoles(nombres);
  nombres[sizeof nombres - 1] = '\0';
  if (base) plat::CopyBounded(base, kLongitudTextoLista, nombres);
  if (movil) plat::CopyBounded(movil, kLongitudTextoLista, nombres + kLongitudTextoLista);
  return 1;
}

// Both talk to the receiver and can take seconds.
int GPSFijarMascaraElevacion(const ParametrosEstiloGPS* estilo) {
  CObjetoGPS* d = Driver();
  if (!d) return 0;
  CWaitCursor espera;
  return d->FijarMascaraElevacion(estilo);
}

int GPSFijarConstelaciones(const ParametrosEstiloGPS* estilo) {
  CObjetoGPS* d = Driver();
  if (!d) return 0;
  CWaitCursor espera;
  return d->FijarConstelaciones(estilo);
}

int GPSGrabacionBrutaActiva(char* fichero) {
  CObjetoGPS* d = Driver();
  if (!d) {
    if (fichero) fichero[0] = '\0';
    return 0;
  }
  return d->GrabacionBrutaActiva(fichero);
}

int GPSFormatosCorreccion(CVectorBloques<TextoNombre>* formatos) {
  CObjetoGPS* d = Driver();
  if (!d || !formatos) return 0;
  char lista[512] = {};
  d->FormatosCorreccion(lista);
  lista[sizeof lista - 1] = '\0';
  std::string_view resto(lista);
  while (!resto.empty()) {
    std::size_t punto = resto.find(';');
    std::string uno(resto.substr(0, punto));
    if (!uno.empty()) formatos->Anadir(TextoNombre(uno.c_str()));
    if (punto == std::string_view::npos) break;
    resto.remove_prefix(punto + 1);
  }
  return 1;
}

int GPSPermitePostproceso() {
  CObjetoGPS* d = Driver();
  return d ? Bajo(d->PermitePostproceso()) : 0;
}

int GPSPuertoComoLetra() {
  CObjetoGPS* d = Driver();
  return d ? Bajo(d->PuertoComoLetra()) : 0;
}

int GPSPermiteReiniciarRadio() {
  CObjetoGPS* d = Driver();
  return d ? Bajo(d->PermiteReiniciarRadio()) : 0;
}

int GPSLeerCanalesRadio(CVectorBloques<CanalRadioGPS>* canales) {
  CObjetoGPS* d = Driver();
  if (!d || !canales) return 0;
  if (!d->LeerCanalesRadio()) {
    d->BorrarCanalesRadio();
    return 0;
  }
  int n = d->NumeroCanalesRadio();
  for (int i = 0; i < n; ++i) {
    CanalRadioGPS c{};
    if (d->ObtenerCanalRadioLista(c.textos[0], c.textos[1], c.textos[2], i)) canales->Anadir(c);
  }
  d->BorrarCanalesRadio();
  return 1;
}

int GPSSegundosEsperaEnlace() {
  CObjetoGPS* d = Driver();
  return d ? d->SegundosEsperaEnlace() : 60;
}

void GPSModeloReceptor(char* modelo) {
  if (!modelo) return;
  modelo[0] = '\0';
  CObjetoGPS* d = Driver();
  if (!d) return;
  char texto[kLongitudTexto] = {};
  d->ObtenerModelo(texto);
  plat::CopyBounded(modelo, 32, gReceptorInterno ? "INTERNAL" : texto);
}

int GPSAbrirPuerto(int bluetooth) {
  CObjetoGPS* d = Driver();
  if (!d) return 0;
  const RegistroConfiguracion& c = gConfiguracion;
  int dispositivo = bluetooth ? c.GpsPuertoReceptorBT : c.GpsPuertoReceptorCable;
  int puerto = bluetooth ? c.GpsPuertoLibretaBT : c.GpsPuertoLibretaCable;
  const char* prefijo = bluetooth ? c.GpsPrefijoCommBT : c.GpsPrefijoCommCable;
  if (!prefijo[0]) prefijo = "COM";
  d->FijarDispositivo(dispositivo);
  char error[kLongitudTexto] = {};
  if (d->AbrirPuerto(prefijo, puerto, c.GpsCommBaudios, c.GpsCommBitsDatos, c.GpsCommHandShake, c.GpsCommParidad,
                     c.GpsCommBitsParo, static_cast<BYTE>(bluetooth ? 1 : 0), 1, error)) {
    gPuertoLibretaReceptor = puerto;
    gReceptorPorBluetooth = bluetooth;
    return 1;
  }
  error[sizeof error - 1] = '\0';
  if (error[0]) {
    char texto[kLongitudTexto + 16];
    std::snprintf(texto, sizeof texto, "Error: %s", error);
    MensajeError(texto);
  }
  return 0;
}

int GPSPermiteAcercaDe() {
  CObjetoGPS* d = Driver();
  return d ? d->PermiteAcercaDe() : 0;
}

void GPSMostrarAcercaDe() {
  if (CObjetoGPS* d = Driver()) d->MostrarAcercaDe();
}

int GPSEsperaSolucionRTK() {
  CObjetoGPS* d = Driver();
  return d ? d->EsperaSolucionRTK() : 0;
}

int GPSEsperaEnlaceDatos() {
  CObjetoGPS* d = Driver();
  return d ? d->EsperaEnlaceDatos() : 0;
}

int GPSSolucionRTK() {
  CObjetoGPS* d = Driver();
  return d ? d->SolucionRTK() : 0;
}

int GPSPermiteGrabarPosicionBase() {
  CObjetoGPS* d = Driver();
  return d ? d->PermiteGrabarPosicionBase() : 0;
}

void GPSContarSatelites(int* usadosGPS, int* vistosGPS, int* usadosGLONASS, int* vistosGLONASS) {
  int cuenta[4] = {0, 0, 0, 0};
  CObjetoGPS* d = Driver();
  if (d && d->PermiteContarSatelites()) {
    RecuentoSatelites r{};
    d->ContarSatelites(&r);
    for (int i = 0; i < 4; ++i) cuenta[i] = r.valores[i];
  } else if (d) {
    InstantaneaGPS e = Instantanea(d);
    for (const SateliteGPS& s : e.satelites) {
      if (s.numero <= 0) continue;
      bool glonass = s.glonass == 1;
      if (s.usado) ++cuenta[glonass ? 2 : 0];
      ++cuenta[glonass ? 3 : 1];
    }
  }
  if (usadosGPS) *usadosGPS = cuenta[0];
  if (vistosGPS) *vistosGPS = cuenta[1];
  if (usadosGLONASS) *usadosGLONASS = cuenta[2];
  if (vistosGLONASS) *vistosGLONASS = cuenta[3];
}

int GPSPermiteMascaraSatelites() {
  CObjetoGPS* d = Driver();
  return d ? d->PermiteMascaraSatelites() : 0;
}

int GPSPermiteMascaraGLONASS() {
  CObjetoGPS* d = Driver();
  return d ? d->PermiteMascaraGLONASS() : 0;
}

int GPSPermiteMascaraGPS() {
  CObjetoGPS* d = Driver();
  return d ? d->PermiteMascaraGPS() : 0;
}

void GPSActivarSateliteGLONASS(int numero, int tipo, int activo) {
  if (CObjetoGPS* d = Driver()) d->ActivarSateliteGLONASS(numero, tipo, activo);
}

void GPSActivarSateliteGPS(int numero, int tipo, int activo) {
  if (CObjetoGPS* d = Driver()) d->ActivarSateliteGPS(numero, tipo, activo);
}

int GPSObtenerMascaraGLONASS(int a[24], int b[24]) {
  CObjetoGPS* d = Driver();
  return d ? d->ObtenerMascaraGLONASS(a, b) : 0;
}

int GPSObtenerMascaraGPS(int a[32], int b[32]) {
  CObjetoGPS* d = Driver();
  return d ? d->ObtenerMascaraGPS(a, b) : 0;
}

void GPSAplicarMascaraSatelites() {
  if (CObjetoGPS* d = Driver()) d->AplicarMascaraSatelites();
}

int GPSEstaConfigurado() {
  CObjetoGPS* d = Driver();
  return d ? d->EstaConfigurado() : 0;
}

int GPSSeleccionarDispositivos(HWND ventana) {
  CObjetoGPS* d = Driver();
  if (!d) return 0;
  int r = DialogoDriver(ventana, [&] { return d->SeleccionarDispositivos(ventana); });
  if (GPSInternoDisponible()) CargarEstiloGPS(gConfiguracion.EstiloLevantamiento);
  GPSReiniciarDatos();
  return r;
}

int GPSMostrarPostproceso(HWND ventana) {
  CObjetoGPS* d = Driver();
  return d ? DialogoDriver(ventana, [&] { return d->MostrarPostproceso(ventana); }) : 0;
}

int GPSMostrarConfigRadio(HWND ventana) {
  CObjetoGPS* d = Driver();
  if (!d) return 0;
  int r = DialogoDriver(ventana, [&] { return d->MostrarConfigRadio(ventana); });
  if (r) gConfigurarMovilPendiente = 1;
  return r;
}

int GPSEnviarCodigos(int valor, const char* codigos) {
  CObjetoGPS* d = Driver();
  return d ? d->EnviarCodigos(valor, codigos) : 0;
}

int GPSEstadoEnlaceBase() {
  CObjetoGPS* d = Driver();
  return d ? d->EstadoEnlaceBase() : 3;
}

int GPSEstadoEnlaceMovil() {
  CObjetoGPS* d = Driver();
  return d ? d->EstadoEnlaceMovil() : 3;
}

void GPSSeleccionarRol(int rol) {
  CObjetoGPS* d = Driver();
  if (!d) return;
  d->SeleccionarRol(rol);
  plat::CopyBounded(gEstiloActual, sizeof gEstiloActual,
                    gRolReceptor == 1 ? gConfiguracion.EstiloLevantamiento : gConfiguracion.EstiloBase);
  gConfigurarMovilPendiente = 1;
}

int GPSComprobarBaseConfigurada() {
  CObjetoGPS* d = Driver();
  return d ? d->ComprobarBaseConfigurada() : 1;
}

int GPSConfigurarNtrip(HWND ventana) {
  CObjetoGPS* d = Driver();
  return d ? DialogoDriver(ventana, [&] { return d->ConfigurarNtrip(ventana); }) : 1;
}

int GPSMostrarConfiguracion(HWND ventana) {
  CObjetoGPS* d = Driver();
  return d ? DialogoDriver(ventana, [&] { return d->MostrarConfiguracion(ventana); }) : 1;
}

int GPSInternoDisponible() {
  CObjetoGPS* d = Driver();
  gReceptorInterno = d ? d->GPSInterno() : 0;
  return gReceptorInterno;
}

void GPSFijarVentanaSentencias(HWND ventana) {
  if (CObjetoGPS* d = Driver()) d->FijarVentanaSentencias(ventana);
}

void GPSQuitarVentanaSentencias() { GPSFijarVentanaSentencias(nullptr); }

void GPSFijarVentanaCalidad(HWND ventana) {
  if (CObjetoGPS* d = Driver()) d->FijarVentanaCalidad(ventana);
}

int GPSSegundosDesdePosicion() {
  CObjetoGPS* d = Driver();
  if (!d) return 1000;
  SYSTEMTIME ahora;
  GetSystemTime(&ahora);
  return static_cast<int>(SegundosEntre(Instantanea(d).horaUltimaPosicion, ahora));
}

double GPSObtenerPDOP() {
  CObjetoGPS* d = Driver();
  return d ? Instantanea(d).pdop : kGPSSinValor;
}

int GPSPrecisiones(double* hp, double* vp) {
  CObjetoGPS* d = Driver();
  if (!d) return 0;
  InstantaneaGPS e = Instantanea(d);
  if (hp) *hp = e.hp;
  if (vp) *vp = e.vp;
  return 1;
}

int GPSEdadCorrecciones(double* edad) {
  CObjetoGPS* d = Driver();
  if (!d || !edad) return 0;
  *edad = Instantanea(d).edadCorrecciones;
  return *edad != kGPSSinValor ? 1 : 0;
}

int GPSValorPorcentual(double* valor) {
  CObjetoGPS* d = Driver();
  if (!d || !valor) return 0;
  *valor = Instantanea(d).valorPorcentual;
  return *valor != kGPSSinValor ? 1 : 0;
}

void GPSHemisferios(char* latitud, char* longitud) {
  char ns = ' ', ew = ' ';
  if (CObjetoGPS* d = Driver()) {
    InstantaneaGPS e = Instantanea(d);
    ns = e.hemisferioLatitud;
    ew = e.hemisferioLongitud;
  }
  if (latitud) *latitud = ns;
  if (longitud) *longitud = ew;
}

SateliteGPS GPSSatelite(int i) {
  SateliteGPS s{};
  CObjetoGPS* d = Driver();
  if (d && i >= 0 && i < kGPSMaxSatelites) s = Instantanea(d).satelites[i];
  return s;
}

int GPSBateria(double* valor, char* texto) {
  if (texto) texto[0] = '\0';
  if (gReceptorInterno) {
    SYSTEM_POWER_STATUS_EX estado{};
    GetSystemPowerStatusEx(&estado, TRUE);
    if (estado.BatteryLifePercent > 100) return 0;
    double pct = estado.BatteryLifePercent;
    if (valor) *valor = pct;
    if (texto) std::snprintf(texto, kLongitudTexto, "%0.0lf %%", pct);
    return 1;
  }
  CObjetoGPS* d = Driver();
  if (!d) return 0;
  InstantaneaGPS e = Instantanea(d);
  if (valor) *valor = e.bateria;
  if (texto) plat::CopyBounded(texto, kLongitudTexto, e.textoBateria);
  return e.bateria != kGPSSinValor ? 1 : 0;
}

int GPSFechaUTC(char* fecha) {
  if (!fecha) return 0;
  fecha[0] = '\0';
  CObjetoGPS* d = Driver();
  if (!d) return 0;
  plat::CopyBounded(fecha, 20, Instantanea(d).fechaUTC);
  return fecha[0] ? 1 : 0;
}

int GPSHoraUTC(char* hora) {
  if (!hora) return 0;
  hora[0] = '\0';
  CObjetoGPS* d = Driver();
  if (!d) return 0;
  plat::CopyBounded(hora, 20, Instantanea(d).horaUTC);
  return hora[0] ? 1 : 0;
}
