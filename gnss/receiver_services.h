#pragma once
// What the rest of the program asks of the receiver side: start-up, link
// state, receiver commands, the driver's log and satellite masks. Every call
// forwards to the loaded receiver driver and answers a fixed fallback when
// none is loaded.
#include "platform/core/types.h"
#include "shell/block_vector.h"
#include "shell/fixed_text.h"

// Loads the configured receiver driver and opens the last job or the job
// start screen; 0 when the driver cannot be loaded (after (1,5,134)) or the
// start screen is left without a job.
int IniciarReceptorGPS();

// The window that receives the fix-quality notices (wParam 1 rose, 2 fell).
void GPSFijarVentanaCalidad(HWND ventana);

extern int gEstadoEnlaceGPS;           // 2 or 4 connected; 3 at load
extern int gRolReceptor;               // 1 rover, 0 base
extern int gReceptorInterno;           // the handheld's own receiver is connected
extern int gComprobacionesPeriodicas;  // cleared while a driver dialog is open
extern double gAlturaAntena;           // metres
extern int gEsperandoEnlace;
extern int gConfigurarMovilPendiente;
extern char gEstiloActual[64];         // empty when none

// 1 when linked and data arrived in the last 5 s; with pregunta 1 a failure
// shows (1,5,103) first.
int GPSConectado(int pregunta);
int GPSEstaConfigurado();
void GPSModeloReceptor(char* modelo);  // up to 31 characters; "INTERNAL" for the handheld's own
void GPSApagarReceptor();
void GPSRestablecerFabrica();
void GPSRestaurarMemoria();

int GPSLogAbierto();
void GPSAbrirLog(const char* ruta, const char* modo);  // "w" new, "a" append
void GPSCerrarLog();

int GPSHoraUTC(char* hora);
int GPSConfigurarNtrip(HWND ventana);
int GPSComprobarBaseConfigurada();
void GPSVersionDriver(char* version);
int GPSPermiteAcercaDe();
void GPSMostrarAcercaDe();
int GPSLeerFicherosReceptor(CVectorBloques<TextoNombre>* lista);

int GPSPermiteActivarSatelites();
int GPSPermiteMascaraGPS();
int GPSPermiteMascaraGLONASS();
// 1 when the driver read the mask, 0 when not.
int GPSObtenerMascaraGPS(int a[32], int b[32]);
int GPSObtenerMascaraGLONASS(int a[24], int b[24]);
void GPSActivarSateliteGPS(int numero, int tipo, int activo);
void GPSActivarSateliteGLONASS(int numero, int tipo, int activo);
void GPSAplicarMascaraSatelites();
