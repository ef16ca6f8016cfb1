#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "gnss/receiver_style.h"
#include "gnss/receiver_systems.h"
#include "gnss/tests/gnss_fixture.h"
#include "gnss/working_values.h"
#include "platform/automation/automation.h"
#include "platform/ui/shell.h"
#include "platform/ui/window.h"

namespace {

std::string Frase(const std::string& cuerpo) {
  unsigned suma = 0;
  for (char ch : cuerpo) suma ^= static_cast<unsigned char>(ch);
  char cola[8];
  std::snprintf(cola, sizeof cola, "*%02X\r", suma);
  return "$" + cuerpo + cola;
}

using Forwarders = GnssTest;

TEST_F(Forwarders, WithoutADriverEveryOneAnswersItsFallback) {
  ASSERT_EQ(gEnlaceDriverGPS.Objeto(), nullptr);
  struct Case {
    const char* name;
    std::function<double()> call;
    double fallback;
  } cases[] = {
      {"GPSSegundosSinDatos", [] { return GPSSegundosSinDatos(); }, 1000},
      {"GPSSegundosDesdePosicion", [] { return GPSSegundosDesdePosicion(); }, 1000},
      {"GPSEstadoEnlaceBase", [] { return GPSEstadoEnlaceBase(); }, 3},
      {"GPSEstadoEnlaceMovil", [] { return GPSEstadoEnlaceMovil(); }, 3},
      {"GPSSegundosEsperaEnlace", [] { return GPSSegundosEsperaEnlace(); }, 60},
      {"GPSObtenerPDOP", [] { return GPSObtenerPDOP(); }, kGPSSinValor},
      {"GPSComprobarBaseConfigurada", [] { return GPSComprobarBaseConfigurada(); }, 1},
      {"GPSConfigurarNtrip", [] { return GPSConfigurarNtrip(nullptr); }, 1},
      {"GPSMostrarConfiguracion", [] { return GPSMostrarConfiguracion(nullptr); }, 1},
      {"GPSConfigurarBase", [] { return GPSConfigurarBase(nullptr, nullptr); }, -1},
      {"GPSConfigurarMovil", [] { return GPSConfigurarMovil(nullptr, nullptr); }, -1},
      {"GPSConectado", [] { return GPSConectado(1); }, 0},
      {"GPSCerrarPuerto", [] { return GPSCerrarPuerto(0); }, 0},
      {"GPSAbrirPuerto", [] { return GPSAbrirPuerto(1); }, 0},
      {"GPSTipoSolucion", [] { int c; return GPSTipoSolucion(&c); }, 0},
      {"GPSEstaConfigurado", [] { return GPSEstaConfigurado(); }, 0},
      {"GPSLogAbierto", [] { return GPSLogAbierto(); }, 0},
      {"GPSPermiteBateria", [] { return GPSPermiteBateria(); }, 0},
      {"GPSPermiteTolerancias", [] { return GPSPermiteTolerancias(); }, 0},
      {"GPSPermiteActivarSatelites", [] { return GPSPermiteActivarSatelites(); }, 0},
      {"GPSSolucionRTK", [] { return GPSSolucionRTK(); }, 0},
      {"GPSInternoDisponible", [] { return GPSInternoDisponible(); }, 0},
      {"GPSSeleccionarDispositivos", [] { return GPSSeleccionarDispositivos(nullptr); }, 0},
      {"GPSAlturaVerticalAntena", [] { return GPSAlturaVerticalAntena(nullptr, 2.0, 0); }, 0.0},
      {"GPSPrecisiones", [] { double h, v; return GPSPrecisiones(&h, &v); }, 0},
      {"GPSEdadCorrecciones", [] { double e; return GPSEdadCorrecciones(&e); }, 0},
      {"GPSValorEnlace", [] { double v; return GPSValorEnlace(&v, 0); }, 0},
      {"GPSBateria", [] { double v; char t[256]; return GPSBateria(&v, t); }, 0},
      {"GPSObtenerPosicionBase", [] { PosicionBaseGPS p; return GPSObtenerPosicionBase(&p); }, 0},
      {"GPSNombresRoles", [] { char a[257], b[257]; return GPSNombresRoles(a, b); }, 0},
      {"GPSSatelite", [] { return static_cast<double>(GPSSatelite(5).numero); }, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.call(), c.fallback) << c.name;
  char texto[256] = "x";
  EXPECT_EQ(GPSHoraUTC(texto), 0);
  EXPECT_STREQ(texto, "");
  GPSVersionDriver(texto);
  EXPECT_STREQ(texto, "");
  GPSModeloReceptor(texto);
  EXPECT_STREQ(texto, "");
  char ns = 'x', ew = 'x';
  GPSHemisferios(&ns, &ew);
  EXPECT_EQ(ns, ' ');
  EXPECT_EQ(ew, ' ');
  EXPECT_TRUE(Cajas().empty()) << "no driver: no messages";
}

TEST_F(Forwarders, ConnectedNeedsALiveLinkAndRecentData) {
  ControlGPSPrueba* d = Prueba();
  ASSERT_NE(d, nullptr);
  struct Case {
    int estado, segundos, esperado;
  } cases[] = {{4, 4, 1}, {2, 0, 1}, {4, 5, 0}, {3, 0, 0}, {5, 1, 0}};
  for (const auto& c : cases) {
    gEstadoEnlaceGPS = c.estado;
    d->segundosSinDatos = c.segundos;
    EXPECT_EQ(GPSConectado(0), c.esperado);
    EXPECT_TRUE(Cajas().empty());
    EXPECT_EQ(GPSConectado(1), c.esperado);
    EXPECT_EQ(Cajas().size(), c.esperado ? 0u : 1u) << "the message only when asked";
  }
}

TEST_F(Forwarders, FixFieldsCountsAndBattery) {
  ControlGPSPrueba* d = Prueba();
  ASSERT_NE(d, nullptr);
  const char* sentencias[] = {
      "GPGSV,1,1,03,05,10,100,30,07,20,110,31,09,30,120,32",
      "GLGSV,1,1,02,70,11,200,40,71,12,210,41",
      "GNGSA,A,3,05,07,70,,,,,,,,,,1.8,1.0,1.5",
      "GPGGA,123519.00,4807.0380,S,01131.0000,W,4,08,0.9,545.4,M,46.9,M,1.0,0001",
      "GPGST,123519.00,0.5,0.1,0.1,0.0,0.02,0.03,0.05",
  };
  for (const char* s : sentencias) ASSERT_EQ(Objeto()->ProcesarLinea(Frase(s).c_str()), 0) << s;
  Objeto()->ProcesarLinea("STATUS,7.4,3.9,0,0,0,64,1,1,2,0,0,3");
  int usadosGPS = -1, vistosGPS = -1, usadosGLO = -1, vistosGLO = -1;
  GPSContarSatelites(&usadosGPS, &vistosGPS, &usadosGLO, &vistosGLO);
  EXPECT_EQ(usadosGPS, 2);
  EXPECT_EQ(vistosGPS, 3);
  EXPECT_EQ(usadosGLO, 1);
  EXPECT_EQ(vistosGLO, 2);
  char ns, ew;
  GPSHemisferios(&ns, &ew);
  EXPECT_EQ(ns, 'S');
  EXPECT_EQ(ew, 'W');
  char hora[20];
  EXPECT_EQ(GPSHoraUTC(hora), 1);
  EXPECT_STREQ(hora, "123519.00");
  double hp = 0, vp = 0, edad = 0;
  EXPECT_EQ(GPSPrecisiones(&hp, &vp), 1);
  EXPECT_DOUBLE_EQ(hp, 0.03);
  EXPECT_DOUBLE_EQ(vp, 0.05);
  EXPECT_EQ(GPSEdadCorrecciones(&edad), 1);
  EXPECT_DOUBLE_EQ(GPSObtenerPDOP(), 1.8);
  double v;
  char texto[256];
  EXPECT_EQ(GPSBateria(&v, texto), 1);
  EXPECT_STREQ(texto, "E7.4v");
  EXPECT_EQ(GPSEstaConfigurado(), 1);
  EXPECT_EQ(GPSSatelite(70).glonass, 1);
  EXPECT_EQ(GPSSatelite(100).numero, 0);
  EXPECT_EQ(GPSValorEnlace(&v, 0), 0) << "this driver never sets link values";
  EXPECT_EQ(GPSValorEnlace(&v, 5), 0);
}

TEST_F(Forwarders, PortRoleAndDialogs) {
  ControlGPSPrueba* d = Prueba();
  ASSERT_NE(d, nullptr);
  gConfiguracion.GpsPuertoLibretaBT = 8;
  gConfiguracion.GpsPuertoLibretaCable = 1;
  gConfiguracion.GpsCommBaudios = 38400;
  EXPECT_EQ(GPSAbrirPuerto(1), 1);
  EXPECT_EQ(gPuertoLibretaReceptor, 8);
  EXPECT_EQ(gReceptorPorBluetooth, 1);
  d->abrirResultado = 0;
  plat::CopyBounded(d->errorAlAbrir, sizeof d->errorAlAbrir, "port busy");
  EXPECT_EQ(GPSAbrirPuerto(0), 0);
  EXPECT_EQ(Cajas(), std::vector<std::string>{"Error: port busy"});
  EXPECT_EQ(GPSCerrarPuerto(1), 1);
  EXPECT_EQ(gPuertoLibretaReceptor, -1);
  EXPECT_STREQ(d->registro, "open COM8 38400 bt1;open COM1 38400 bt0;close 1;");

  gRolReceptor = 1;
  GPSSeleccionarRol(1);
  EXPECT_STREQ(gEstiloActual, gConfiguracion.EstiloLevantamiento);
  gRolReceptor = 0;
  GPSSeleccionarRol(0);
  EXPECT_STREQ(gEstiloActual, gConfiguracion.EstiloBase);

  d->interno = 1;
  GPSSeleccionarDispositivos(nullptr);
  EXPECT_EQ(gReceptorInterno, 1);
  char modelo[32];
  GPSModeloReceptor(modelo);
  EXPECT_STREQ(modelo, "INTERNAL");
  EXPECT_EQ(gComprobacionesPeriodicas, 1) << "checks resume after a driver dialog";
}

TEST_F(Forwarders, AntennaFileThroughTheDriver) {
  ControlGPSPrueba* d = Prueba();
  ASSERT_NE(d, nullptr);
  CVectorBloques<DefinicionAntena> lista;
  EXPECT_EQ(GPSLeerAntenas(&lista, 0), 0) << "file missing";
  EXPECT_EQ(Cajas().size(), 1u);
  char ruta[256];
  ASSERT_EQ(Objeto()->RutaFicheroAntenas(ruta), 1);
  root_.Write(ruta,
              "# name,kind,radius,A,skip,B\n"
              "ZEPHYR,0,0.1,0.05,x,0.20\n"
              "POLE,1,0.0,0.0,x,0.0\n"
              "SHORT,0,0.1\n");
  ASSERT_EQ(GPSLeerAntenas(&lista, 0), 1);
  ASSERT_EQ(lista.Numero(), 1);
  EXPECT_STREQ(lista[0].nombre, "ZEPHYR");
  // Slant height to the antenna edge, measured 1.5 m with radius 0.1.
  double esperado = (0.20 - 0.05) - (1.5 - std::sqrt(1.5 * 1.5 - 0.01));
  EXPECT_NEAR(GPSAlturaVerticalAntena(&lista[0], 1.5, 0), esperado, 1e-12);
  EXPECT_EQ(GPSAlturaVerticalAntena(&lista[0], 0.05, 0), 0.0) << "radius above the height";
  CVectorBloques<DefinicionAntena> otras;
  ASSERT_EQ(GPSLeerAntenas(&otras, 1), 1);
  ASSERT_EQ(otras.Numero(), 1);
  EXPECT_STREQ(otras[0].nombre, "POLE");
}

TEST_F(Forwarders, BasePositionFromEarthCentredCoordinates) {
  ControlGPSPrueba* d = Prueba();
  ASSERT_NE(d, nullptr);
  // A point at 45 N, 7.5 E, 300 m on WGS84.
  const double a = 6378137.0, f = 1 / 298.257223563, e2 = f * (2 - f);
  const double lat = 45.0 * M_PI / 180, lon = 7.5 * M_PI / 180, h = 300.0;
  const double n = a / std::sqrt(1 - e2 * std::sin(lat) * std::sin(lat));
  char linea[256];
  std::snprintf(linea, sizeof linea, "#REFSTATIONA,COM1;0,%.4f,%.4f,%.4f,0,RTCM,\"41\"*00",
                (n + h) * std::cos(lat) * std::cos(lon), (n + h) * std::cos(lat) * std::sin(lon),
                (n * (1 - e2) + h) * std::sin(lat));
  Objeto()->ProcesarLinea(linea);
  PosicionBaseGPS p;
  ASSERT_EQ(GPSObtenerPosicionBase(&p), 1);
  EXPECT_NEAR(p.latitud, 4500.0, 1e-6);
  EXPECT_NEAR(p.longitud, 730.0, 1e-6);
  EXPECT_NEAR(p.altura, 300.0, 1e-3);
}

}  // namespace

TEST_F(Forwarders, ReceiverSettingsShowTheWaitCursorWhileTheDriverWorks) {
  ControlGPSPrueba* d = Prueba();
  ASSERT_NE(d, nullptr);
  ParametrosEstiloGPS estilo{};
  EXPECT_EQ(GPSFijarMascaraElevacion(&estilo), 1);
  EXPECT_EQ(GPSFijarConstelaciones(&estilo), 1);
  EXPECT_EQ(d->esperaMascara, 1);
  EXPECT_EQ(d->esperaConstelaciones, 1);
  EXPECT_FALSE(plat::ui::WaitCursorShown()) << "restored after the calls";
}

TEST_F(Forwarders, SelectingTheInternalReceiverLoadsTheSurveyStyle) {
  ControlGPSPrueba* d = Prueba();
  ASSERT_NE(d, nullptr);
  plat::CopyBounded(gConfiguracion.GpsMarca, sizeof gConfiguracion.GpsMarca, "PRUEBA");
  plat::CopyBounded(gConfiguracion.EstiloLevantamiento, sizeof gConfiguracion.EstiloLevantamiento, "Rover");
  plat::CopyBounded(gConfiguracion.GpsModelo, sizeof gConfiguracion.GpsModelo, "INTERNAL");
  gNumeroEpocas = 1;

  // The style file of the internal receiver (its model is "INTERNAL").
  d->interno = 1;
  GPSInternoDisponible();
  char ruta[kLongitudRutaEstilo];
  RutaFicheroEstilo(ruta, "Rover");
  ASSERT_NE(std::strstr(ruta, "_INTERNAL_Rover.est"), nullptr) << ruta;
  EstiloGPS estilo;
  FijarRutaEstiloGPS(estilo, ruta);
  estilo.numeroEpocas = 7;
  ASSERT_EQ(GrabarEstiloGPS(estilo), 1);

  // An external receiver keeps the working values. The driver's dialog sees
  // the system task bar that the program's screens hide.
  plat::automation::Session sesion;
  WNDCLASS clase{};
  clase.lpfnWndProc = DefWindowProc;
  clase.lpszClassName = "HHTaskBar";
  RegisterClass(&clase);
  HWND barra = CreateWindow("HHTaskBar", "", WS_POPUP, 0, 294, 240, 26, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(barra, nullptr);
  d->interno = 0;
  gReceptorInterno = 0;
  GPSSeleccionarDispositivos(nullptr);
  EXPECT_EQ(gNumeroEpocas, 1);
  EXPECT_EQ(d->barrasEnSeleccion, 1);
  DestroyWindow(barra);

  d->interno = 1;
  GPSSeleccionarDispositivos(nullptr);
  EXPECT_EQ(gNumeroEpocas, 7);
  EXPECT_STREQ(gEstiloActual, "Rover");
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}
