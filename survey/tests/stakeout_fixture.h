#pragma once
// A stake-out over the test receiver: a rover that walks, on the virtual
// clock, from a start point to an end point 3.7 m north of it and then
// stands there; the results file, the event sounds and the spoken words.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "gnss/working_values.h"
#include "platform/core/clock.h"
#include "platform/core/sound.h"
#include "project/code_library.h"
#include "project/current_job.h"
#include "shell/program_folders.h"
#include "survey/stakeout/guidance_notices.h"
#include "survey/stakeout/stakeout_view_state.h"
#include "survey/tests/survey_fixture.h"

class StakeoutTest : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    gSolucionesAceptadas = 15;
    plat::CopyBounded(gFicheroResultados, sizeof gFicheroResultados, kResultados);
    for (const char* f : {"stakeout.wav", "warning.wav"}) root_.Write(std::string(gCarpetaSonidos) + f, "RIFF");
    ListaCodigos codigos;
    ASSERT_EQ(GrabarFicheroCodigos(1, codigos, "\\Msl\\obra\\obra.bdc"), 1);
    ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\obra.bdc", kComponenteCodigos), 1);
    ReiniciarAvisosGuiado();
    inicio_ = Rejilla(kLatitudInicio);
    fin_ = Rejilla(kLatitudFin);
    ReiniciarEstadoPosicion();
    plat::ClearRecordedSounds();
  }
  void TearDown() override {
    Parar();
    ReiniciarAvisosGuiado();
    RestablecerValoresReplanteo();
    SurveyTest::TearDown();
  }
  static void RestablecerValoresReplanteo() {
    gModoTrabajoReplanteo = {8, 4096, 4096};
    gPuntoReferenciaReplanteo = {"", -99999999.0, -99999999.0, -99999999.0};
    gUltimoPuntoReplanteado = {-99999999.0, -99999999.0, -99999999.0};
    gFicheroResultados[0] = '\0';
    gVistaReplanteo = {0.0, 0.0, "", ""};
  }
  // The grid point of a latitude on the start meridian (feeds one fix).
  CPunto3D Rejilla(double latitudMinutos) {
    Posicion(latitudMinutos, 0);
    PosicionGPS p;
    EXPECT_EQ(ObtenerPosicionGPS(p), 1);
    return CPunto3D(p.x, p.y, p.z);
  }
  void Posicion(double latitudMinutos, int paso) {
    char lat[24], lon[24];
    std::snprintf(lat, sizeof lat, "40%09.6f", latitudMinutos);
    // A thousandth of a millimetre of wobble keeps the fix from looking frozen.
    std::snprintf(lon, sizeof lon, "003%09.6f", 42.228 + (paso % 2) * 0.000001);
    Fijo(lat, "N", lon, "W", 650.0);
  }
  // From now on the rover walks for the given time, then stands; fixes
  // every 200 ms.
  void Caminar(std::uint64_t ms) {
    inicioPaseo_ = plat::NowMs();
    duracion_ = ms;
    Paso();
  }
  void Parar() {
    if (temporizador_) plat::CancelClockTimer(temporizador_);
    temporizador_ = 0;
  }
  void Paso() {
    ++paso_;
    const double f = std::fmin(1.0, static_cast<double>(plat::NowMs() - inicioPaseo_) / static_cast<double>(duracion_));
    Posicion(kLatitudInicio + f * (kLatitudFin - kLatitudInicio), paso_);
    temporizador_ = plat::AddClockTimer(plat::NowMs() + 200, [this] { Paso(); });
  }
  std::string Leer(const char* ruta) {
    std::ifstream in(root_.Real(ruta), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  int Oidos(const std::string& nombre) const {
    int n = 0;
    for (const plat::SoundEvent& e : plat::RecordedSounds())
      if (e.path.size() >= nombre.size() && e.path.compare(e.path.size() - nombre.size(), nombre.size(), nombre) == 0)
        ++n;
    return n;
  }

  static constexpr double kLatitudInicio = 24.008;
  static constexpr double kLatitudFin = 24.010;
  static constexpr const char* kResultados = "\\Msl\\obra\\obra.res";
  CPunto3D inicio_, fin_;
  std::uint64_t temporizador_ = 0, inicioPaseo_ = 0, duracion_ = 1;
  int paso_ = 0;
};
