#pragma once
// Controls of the test receiver driver GPS_PRUEBA (the Dravon driver with the
// link-side answers set by the test and the port calls recorded), exported
// under these names.
struct ControlGPSPrueba {
  int segundosSinDatos;
  int interno;
  int estadoBase, estadoMovil;
  int iniciado;
  int abrirResultado;
  char errorAlAbrir[64];
  char registro[512];  // "open COM1 9600 bt0;close 1;..."
  // What the receiver calls saw: the wait cursor during the two settings
  // calls, the system task bar during the device selection.
  int esperaMascara, esperaConstelaciones;
  int barrasEnSeleccion;
  // What the real driver cannot be made to report: a model (empty: the
  // driver's own), a configured link, and, put in by AplicarDatosPrueba,
  // solution, battery, precisions and age of corrections.
  char modelo[32];
  int configurado;  // 0 the driver's own answer, 1 configured, -1 not
  int tipoSolucion;
  double bateria;
  char textoBateria[16];
  double hp, vp, edadCorrecciones;
  int mascarasEnviadas;  // elevation masks and constellations sent
  char rutaAntenas[128];  // the antenna table; empty: the driver's own
  // Command codes sent ("27[GPGGALONG,1];..."); a code holding the text of
  // rechazar is refused.
  char codigos[1024];
  char rechazar[32];
  // Radio: the mode reported (with usarModo), no channel list (sinCanales);
  // channels and modes set are noted in codigos as "23[n]" and "24[m]".
  int usarModo, modoRadio, sinCanales;
  char canal[8];  // the current channel; empty: the driver's own
  // The driver's channel list, entries separated by ';' (empty: the
  // driver's own).
  char listaCanales[128];
  // Satellites: what the driver offers (0 its own answer, 1 yes, -1 no),
  // the states it reports, and what was switched, "G3=0;" and "R1=1;" in
  // order, "apply;" for the mask sent.
  int mascaraGPS, mascaraGLONASS, activarSatelites;
  int estadosGPS[32], estadosGLONASS[24];
  char satelites[1024];
  // Receiver files: 0 the driver's own list, 1 the names below, -1 the read
  // fails; each read counted, pumping messages msLecturaFicheros first.
  int ficheros;
  int numeroFicheros;
  char nombresFicheros[4][32];
  int lecturasFicheros;
  int msLecturaFicheros;
  char version[64];  // the driver's version text; empty: its own
  // The driver's own information box: 0 its own answer, 1 offered, -1 not;
  // each showing counted.
  int acercaDe;
  int acercaDeMostrado;
  // Set-ups, with usarConfiguracion: the results of the successive base
  // set-ups (past the last, the last again) and of the rover set-up; the
  // calls made and the station identifier and position each got.
  int usarConfiguracion;
  int resultadosBase[4], numeroResultadosBase, resultadoMovil;
  int ntripRechazado;  // with usarConfiguracion: the NTRIP set-up is refused
  int configuracionesBase, configuracionesMovil, ntripConfigurado;
  int estacionEnviada;
  double latitudEnviada, longitudEnviada, alturaEnviada;
  char nombreEnviado[16];
  // The link waits, with usarEsperas: bit 1 correction data, 2 RTK, 4 base
  // position; the budget in seconds; whether the base may be recorded.
  int usarEsperas, esperas, segundosEspera, permiteGrabarBase;
  // The reported base (with usarBase): its position and name, its antenna
  // height from the given call of the base position on (0.0 before).
  int usarBase, llamadasBase, alturaDesdeLlamada;
  double latitudBase, longitudBase, alturaElipsoideBase, alturaAntenaBase;
  char nombreBase[12];
  double valorEnlace;  // the radio level the driver reports (AplicarDatosPrueba)
  // The driver's own links to the receiver link library (its reader
  // threads start with Iniciar), and a model it takes (AplicarDatosPrueba).
  int enlacesReales;
  char modeloDriver[16];
};
using FnControlGPSPrueba = ControlGPSPrueba* (*)();
inline constexpr char kControlGPSPrueba[] = "ControlPrueba";
using FnAplicarDatosPrueba = void (*)();
inline constexpr char kAplicarDatosPrueba[] = "AplicarDatosPrueba";
