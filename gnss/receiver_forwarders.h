#pragma once
// Every receiver operation of the program, forwarded to the bound driver
// object. With no driver each answers a fixed fallback, so every screen works
// (showing nothing) without a receiver. Fix fields are read as one snapshot.
#include "drivers/gps/objeto_gps.h"
#include "gnss/receiver_services.h"
#include "platform/core/types.h"
#include "shell/block_vector.h"
#include "shell/fixed_text.h"

// Working state of the receiver side.
extern int gEstadoEnlaceGPS;           // last link state seen; 2 or 4 connected; 3 at load
extern int gRolReceptor;               // 1 rover, 0 base
extern int gReceptorInterno;           // the handheld's own receiver is in use
extern int gComprobacionesPeriodicas;  // cleared while a driver dialog is open
extern int gConfigurarMovilPendiente;  // the rover set-up must run before measuring
extern char gEstiloActual[64];         // current receiver style; empty when none
extern int gPuertoLibretaReceptor;     // handheld port the receiver holds, -1 none
extern int gReceptorPorBluetooth;      // how it was opened, -1 none

// One radio channel entry of a driver list.
struct CanalRadioGPS {
  char textos[3][kLongitudTextoLista];
};

int GPSCerrarPuerto(int modo);
void GPSReiniciarDatos();
int GPSSegundosSinDatos();
int GPSConectado(int pregunta);
void GPSAbrirLog(const char* ruta, const char* modo);
int GPSLogAbierto();
void GPSCerrarLog();
void GPSApagarReceptor();
int GPSConfigurarBase(const ParametrosEstiloGPS* estilo, const PosicionBaseGPS* posicion);
int GPSConfigurarMovil(const ParametrosEstiloGPS* estilo, const PosicionBaseGPS* posicion);
int GPSObtenerPosicionBase(PosicionBaseGPS* posicion);
int GPSPermiteActivarSatelites();
int GPSTipoSolucion(int* codigo);
int GPSPermiteNivelSenalRadio();
int GPSPermiteBateria();
void GPSEnviarComandoTerminal(const char* texto);
int GPSLeerRespuestasTerminal(CVectorBloques<TextoNombre>* respuestas);
int GPSLeerAntenas(CVectorBloques<DefinicionAntena>* antenas, int tipo);
double GPSAlturaVerticalAntena(const DefinicionAntena* antena, double alturaMedida, int tipoMedida);
int GPSObtenerCanalRadio(char* canal, char* texto2, char* texto3);
int GPSFijarCanalRadio(int valor, const char* canal);
int GPSObtenerModoRadio(int* modo);
int GPSFijarModoRadio(int modo);
int GPSReiniciarRadio();
int GPSValorEnlace(double* valor, int enlace);
int GPSPermiteTolerancias();
void GPSVersionDriver(char* version);
void GPSRestablecerFabrica();
void GPSRestaurarMemoria();
int GPSEsperaPosicionBase();
int GPSIniciarGrabacionBase(const ParametrosEstiloGPS* estilo, const PosicionBaseGPS* posicion, const char* nombre,
                            const char* nombreEstilo);
int GPSIniciarGrabacionBruta(const ParametrosEstiloGPS* estilo, const char* fichero);
int GPSDetenerGrabacionBruta(const ParametrosEstiloGPS* estilo);
int GPSIniciarOcupacion(const ParametrosEstiloGPS* estilo, const char* punto, const char* codigo);
int GPSTerminarOcupacion(const ParametrosEstiloGPS* estilo);
int GPSLeerFicherosReceptor(CVectorBloques<TextoNombre>* lista);
int GPSBorrarFicheroReceptor(const char* nombre);
// The base and rover role names (texts of 257).
int GPSNombresRoles(char* base, char* movil);
int GPSFijarMascaraElevacion(const ParametrosEstiloGPS* estilo);
int GPSFijarConstelaciones(const ParametrosEstiloGPS* estilo);
int GPSGrabacionBrutaActiva(char* fichero);
int GPSFormatosCorreccion(CVectorBloques<TextoNombre>* formatos);
int GPSPermitePostproceso();
int GPSPuertoComoLetra();
int GPSPermiteReiniciarRadio();
int GPSLeerCanalesRadio(CVectorBloques<CanalRadioGPS>* canales);
int GPSSegundosEsperaEnlace();
void GPSModeloReceptor(char* modelo);  // up to 31 characters
int GPSAbrirPuerto(int bluetooth);
int GPSPermiteAcercaDe();
void GPSMostrarAcercaDe();
int GPSEsperaSolucionRTK();
int GPSEsperaEnlaceDatos();
int GPSSolucionRTK();
int GPSPermiteGrabarPosicionBase();
void GPSContarSatelites(int* usadosGPS, int* vistosGPS, int* usadosGLONASS, int* vistosGLONASS);
int GPSPermiteMascaraSatelites();
int GPSPermiteMascaraGLONASS();
int GPSPermiteMascaraGPS();
void GPSActivarSateliteGLONASS(int numero, int tipo, int activo);
void GPSActivarSateliteGPS(int numero, int tipo, int activo);
int GPSObtenerMascaraGLONASS(int a[24], int b[24]);
int GPSObtenerMascaraGPS(int a[32], int b[32]);
void GPSAplicarMascaraSatelites();
int GPSEstaConfigurado();
int GPSSeleccionarDispositivos(HWND ventana);
int GPSMostrarPostproceso(HWND ventana);
int GPSMostrarConfigRadio(HWND ventana);
int GPSEnviarCodigos(int valor, const char* codigos);
int GPSEstadoEnlaceBase();
int GPSEstadoEnlaceMovil();
void GPSSeleccionarRol(int rol);
int GPSComprobarBaseConfigurada();
int GPSConfigurarNtrip(HWND ventana);
int GPSMostrarConfiguracion(HWND ventana);
int GPSInternoDisponible();
void GPSFijarVentanaSentencias(HWND ventana);
void GPSQuitarVentanaSentencias();
void GPSFijarVentanaCalidad(HWND ventana);
int GPSSegundosDesdePosicion();
double GPSObtenerPDOP();
int GPSPrecisiones(double* hp, double* vp);
int GPSEdadCorrecciones(double* edad);
int GPSValorPorcentual(double* valor);
void GPSHemisferios(char* latitud, char* longitud);
SateliteGPS GPSSatelite(int i);
int GPSBateria(double* valor, char* texto);
int GPSFechaUTC(char* fecha);
int GPSHoraUTC(char* hora);
