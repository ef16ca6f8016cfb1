#pragma once
// A bound test receiver, the geodesy folder as shipped and a job folder with
// its job file and observation file.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "gnss/current_position.h"
#include "gnss/receiver_systems.h"
#include "gnss/tests/gnss_fixture.h"
#include "gnss/working_values.h"
#include "shell/program_folders.h"
#include "project/current_job.h"
#include "project/job_crs.h"
#include "project/job_file.h"

class PositionTest : public GnssTest {
 protected:
  void SetUp() override {
    GnssTest::SetUp();
    driver_ = Prueba();
    ASSERT_NE(driver_, nullptr);
    std::string origen = std::string(FIELDORA_BIN_DIR) + "/resources/Geo/";
    for (const char* f : {"EPSG.db", "UserEllipsoids.dat", "UserGeodeticDatums.dat", "UserVerticalDatums.dat",
                          "UserGeographicCRSs.dat", "UserProjectedCRSs.dat", "UserGeocentricCRSs.dat",
                          "UserVerticalCRSs.dat", "UserGeodeticDatumShifts.dat", "UserVerticalDatumShifts.dat"}) {
      std::ifstream in(origen + f, std::ios::binary);
      root_.Write(std::string("\\Geo\\") + f, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    root_.Write("\\Msl\\obra\\.keep", "");
    plat::CopyBounded(gCarpetaProyecto, sizeof gCarpetaProyecto, "\\Msl\\obra\\");
    plat::CopyBounded(gFicheroProyecto, sizeof gFicheroProyecto, "\\Msl\\obra\\obra.prj");
    plat::CopyBounded(gFicheroGPS, sizeof gFicheroGPS, "\\Msl\\obra\\obra.gps");
    ASSERT_EQ(CrearFicheroProyecto(gFicheroProyecto, kProyectoGPS), 1);
    SistemaCoordenadasProyecto s;
    IniciarSistemaCoordenadasProyecto(s);
    plat::CopyBounded(s.CodigoSRC, sizeof s.CodigoSRC, "25830");
    plat::CopyBounded(s.CodigoTransformacion, sizeof s.CodigoTransformacion, "1149");
    ASSERT_EQ(GrabarSistemaCoordenadasProyecto(s), 1);
    for (double& d : gDesplazamientosProyecto) d = 0.0;
    IniciarValoresTrabajoGPS();
    ReiniciarEstadoPosicion();
    gSistemaLocalNoDisponible = 0;
  }
  void TearDown() override {
    gFicheroGPS[0] = gFicheroProyecto[0] = gCarpetaProyecto[0] = '\0';
    GnssTest::TearDown();
  }
  static std::string Frase(const std::string& cuerpo) {
    unsigned suma = 0;
    for (char ch : cuerpo) suma ^= static_cast<unsigned char>(ch);
    char cola[8];
    std::snprintf(cola, sizeof cola, "*%02X\r", suma);
    return "$" + cuerpo + cola;
  }
  // A fix of quality q (4 fixed RTK) with 8 satellites, PDOP 1.8, Hp 0.012.
  void Fijo(const char* latitud, const char* ns, const char* longitud, const char* ew, double altura, int q = 4,
            double hp = 0.012) {
    char gga[160];
    std::snprintf(gga, sizeof gga, "GPGGA,101500.00,%s,%s,%s,%s,%d,08,0.9,%0.3f,M,0.0,M,1.0,0001", latitud, ns,
                  longitud, ew, q, altura);
    Objeto()->ProcesarLinea(Frase("GPGSV,2,1,08,05,40,100,40,07,40,110,41,09,40,120,42,11,40,130,43").c_str());
    Objeto()->ProcesarLinea(Frase("GPGSV,2,2,08,13,40,140,40,15,40,150,41,17,40,160,42,19,40,170,43").c_str());
    Objeto()->ProcesarLinea(Frase("GNGSA,A,3,05,07,09,11,13,15,17,19,,,,,1.8,1.0,1.5").c_str());
    Objeto()->ProcesarLinea(Frase(gga).c_str());
    char gst[96];
    std::snprintf(gst, sizeof gst, "GPGST,101500.00,0.5,0.1,0.1,0.0,%0.3f,0.010,0.020", hp);
    Objeto()->ProcesarLinea(Frase(gst).c_str());
  }
  void Madrid(double altura = 650.0) { Fijo("4024.0080", "N", "00342.2280", "W", altura); }
  int PrepararJob() { return PrepararSistemasGPS("25830", "1149", "", ""); }

  ControlGPSPrueba* driver_ = nullptr;
};
