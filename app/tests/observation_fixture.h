#pragma once
// A job whose receiver observation file is written as the survey screens
// write it, for the observation viewer and its exports.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/tests/screen_fixture.h"
#include "geodesy/receiver_job_crs.h"
#include "gnss/observation_file.h"
#include "project/current_job.h"

// A command's output and exit status (Debian's own tools).
inline int Ejecutar(const std::string& orden, std::string& salida) {
  salida.clear();
  FILE* p = ::popen((orden + " 2>&1").c_str(), "r");
  if (!p) return -1;
  char b[4096];
  std::size_t n;
  while ((n = std::fread(b, 1, sizeof b, p)) > 0) salida.append(b, n);
  return ::pclose(p);
}

class ObservacionesTest : public PantallaTest {
 protected:
  void SetUp() override {
    PantallaTest::SetUp();
    Trabajo("Obra");
    std::snprintf(gFicheroGPS, sizeof gFicheroGPS, "\\Msl\\Obra\\Obra.gps");
  }
  void TearDown() override {
    gFicheroGPS[0] = '\0';
    // The job's systems that a test prepared go with it.
    gSRCGPSValido = gSRCProyectoValido = gTransformacionGPSPreparada = 0;
    PantallaTest::TearDown();
  }
  // One recorded point ('P') or base ('B').
  static void Grabar(const char* nombre, double latitud, double longitud, double altura, const char* codigo = "",
                     const char* ficheroPuntos = "\\Msl\\Obra\\Obra.pun", char tipo = 'P') {
    PosicionGPS p;
    p.latitud = latitud;
    p.longitud = longitud;
    p.altura = altura;
    p.pdop = 1.4;
    p.satelites = 11;
    p.tipoSolucion = 4;
    p.hp = 0.012;
    p.vp = 0.021;
    std::snprintf(p.textoSolucion, sizeof p.textoSolucion, "RTK");
    std::snprintf(p.fecha, sizeof p.fecha, "31/12/2026");
    std::snprintf(p.hora, sizeof p.hora, "10:20:30");
    CFicheroGPS f;
    ASSERT_EQ(f.GrabarPunto(tipo, "_001_", nombre, codigo, "BASE1", ficheroPuntos, 2.0, p), 1);
  }
  static void AnadirLinea(const std::string& linea) { ASSERT_TRUE(plat::AppendRecord(gFicheroGPS, linea)); }
  std::string Leer(const std::string& ruta) const { return root_.Read(ruta); }
};
