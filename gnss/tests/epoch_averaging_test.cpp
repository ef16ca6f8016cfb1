/*
 * Tests the averaging of position epochs at two levels. The first tests hand PromediarEpocas a
 * block of built epochs and check the mean it returns, the deviations it writes through the
 * pointers and the residuals it leaves in the block. The others run CTomaEpocas, whose worker
 * collects the epochs, against a virtual clock: the test feeds a fix, moves the clock 100 ms and
 * repeats. Since the test sets the pace, it can assert the exact turn at which a run ends.
 */
#include <cmath>
#include <cstdio>
#include <memory>

#include "gnss/epoch_averaging.h"
#include "gnss/tests/position_fixture.h"
#include "project/job_crs_block.h"

namespace {

// incluida is not set here, yet the tests count a new epoch in the mean until they clear it.
EpocaGPS Epoca(double x, double y, double z, double lat, double lon, int sat, double pdop = 1.0) {
  EpocaGPS e;
  e.x = x, e.y = y, e.z = z;
  e.latitud = lat, e.longitud = lon, e.altura = 100.0;
  e.satelites = sat;
  e.pdop = pdop, e.hp = 0.01, e.vp = 0.02;
  return e;
}

TEST(EpochAveraging, MeansDeviationsAndResiduals) {
  CVectorBloques<EpocaGPS> v(128);
  v.Anadir(Epoca(10, 20, 30, 4024.0, -342.0, 3));
  v.Anadir(Epoca(12, 24, 30, 4024.0, -342.0, 4));
  double sx = 1, sy = 1, sz = 1, d = 1;
  EpocaGPS m = PromediarEpocas(v, &sx, &sy, &sz, &d);
  EXPECT_DOUBLE_EQ(m.x, 11);
  EXPECT_DOUBLE_EQ(m.y, 22);
  EXPECT_EQ(m.satelites, 3) << "truncated";
  EXPECT_DOUBLE_EQ(v.Elemento(0).vx, -1);
  EXPECT_DOUBLE_EQ(v.Elemento(1).vy, 2);
  // The deviations divide by n - 1 and the overall figure by n. In x the residuals are -1 and 1,
  // so sx is sqrt(2 / 1); in y they are -2 and 2, so sy is sqrt(8 / 1); d is sqrt((2 + 8 + 0) /
  // 2).
  EXPECT_DOUBLE_EQ(sx, std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(sy, std::sqrt(8.0));
  EXPECT_DOUBLE_EQ(sz, 0.0);
  EXPECT_DOUBLE_EQ(d, std::sqrt(10.0 / 2));

  // One included epoch: deviations unset, overall 0; excluded residuals stay.
  v.Elemento(1).incluida = 0;
  m = PromediarEpocas(v, &sx, &sy, &sz, &d);
  EXPECT_DOUBLE_EQ(m.x, 10);
  EXPECT_EQ(sx, kGPSSinValor);
  EXPECT_EQ(sz, kGPSSinValor);
  EXPECT_DOUBLE_EQ(d, 0.0);
  EXPECT_DOUBLE_EQ(v.Elemento(1).vy, 2);

  // None included: the outputs keep their values.
  v.Elemento(0).incluida = 0;
  sx = 7, d = 7;
  m = PromediarEpocas(v, &sx, &sy, &sz, &d);
  EXPECT_EQ(sx, 7);
  EXPECT_EQ(d, 7);
  EXPECT_EQ(m.latitud, kGPSSinValor);
}

// Coordinates are degrees times 100 plus minutes. 4059.9999 is 40 degrees 59.9999 minutes and
// 4100.0001 is 41 degrees 0.0001 minutes, so their mean is 4100.0. Averaging the raw numbers would
// give 4080.0, which is 80 minutes past 40 degrees.
TEST(EpochAveraging, GeographicMeansAreTakenInDegreesOverTheValuesThatAreSet) {
  struct Caso {
    double a, b, media;
  } casos[] = {
      {4059.9999, 4100.0001, 4100.0000},     // across a whole degree north
      {-4059.9999, -4100.0001, -4100.0000},  // and south
      {-0000.0001, 0000.0001, 0.0},          // across the equator
      {4024.5, 4024.7, 4024.6},
  };
  for (const Caso& c : casos) {
    CVectorBloques<EpocaGPS> v(128);
    v.Anadir(Epoca(0, 0, 0, c.a, c.a, 5));
    v.Anadir(Epoca(0, 0, 0, c.b, c.b, 5));
    EpocaGPS m = PromediarEpocas(v, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NEAR(m.latitud, c.media, 1e-7) << c.a;
    EXPECT_NEAR(m.longitud, c.media, 1e-7) << c.a;
  }
  // An unset PDOP or height does not pull the mean to the sentinel.
  CVectorBloques<EpocaGPS> v(128);
  v.Anadir(Epoca(0, 0, 0, 4024.0, -342.0, 5, 2.0));
  v.Anadir(Epoca(0, 0, 0, 4024.0, -342.0, 5, kGPSSinValor));
  v.Elemento(1).altura = kGPSSinValor;
  EpocaGPS m = PromediarEpocas(v, nullptr, nullptr, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(m.pdop, 2.0);
  EXPECT_DOUBLE_EQ(m.altura, 100.0);
  v.Elemento(0).pdop = kGPSSinValor;
  EXPECT_EQ(PromediarEpocas(v, nullptr, nullptr, nullptr, nullptr).pdop, kGPSSinValor);
}

class EpochWorker : public PositionTest {
 protected:
  void SetUp() override {
    PositionTest::SetUp();
    ASSERT_EQ(PrepararJob(), 1);
    gSolucionesAceptadas = 15;
  }
  // Advances the clock in 100 ms steps, feeding a fresh, moving fix at each.
  void Correr(CTomaEpocas& t, int hasta, int malaDesde = -1, int malaHasta = -1) {
    // hasta counts from the start of the test, not of the call, as ahora_ carries over. The fix
    // goes in before the clock moves, so a bad window from 1400 to 1500 spoils the one fix that
    // the turn at 1.5 s reads. The default window, -1 to -1, is never entered.
    while (ahora_ < hasta && !t.Terminado()) {
      ++paso_;
      char lat[16];
      std::snprintf(lat, sizeof lat, "4024.%04d", paso_ % 10000);
      bool mala = ahora_ >= malaDesde && ahora_ < malaHasta;
      Fijo(lat, "N", "00342.2280", "W", 650.0, 4, mala ? 0.5 : 0.012);
      plat::AdvanceClock(100);
      ahora_ += 100;
    }
  }
  int ahora_ = 0, paso_ = 0;
};

TEST_F(EpochWorker, FiveEpochsTakeAboutFiveAndAHalfSeconds) {
  gNumeroEpocas = 5;
  CTomaEpocas t;
  ASSERT_TRUE(t.Iniciar());
  Correr(t, 400);
  EXPECT_EQ(t.Contador(), -1) << "nothing before 500 ms";
  // Epochs are taken at 0.5, 1.5, 2.5, 3.5 and 4.5 s and a one-second pause follows the last as
  // well, so at 5.4 s the count is full but the run is not over.
  Correr(t, 5400);
  EXPECT_EQ(t.Contador(), 5);
  EXPECT_EQ(t.Terminado(), 0);
  Correr(t, 5500);
  EXPECT_EQ(t.Terminado(), 1);
  EXPECT_EQ(t.Estado(), 1);
  ASSERT_EQ(t.Epocas().Numero(), 5);
  PosicionGPS r;
  double sx, sy, sz;
  t.ObtenerResultado(r, &sx, &sy, &sz);
  double mediaY = 0;
  for (int i = 0; i < 5; ++i) mediaY += t.Epocas().Elemento(i).y / 5;
  EXPECT_NEAR(r.y, mediaY, 1e-6);
  EXPECT_GT(sy, 0.0);
  EXPECT_NEAR(r.altura, 650.0, 1e-9);
}

TEST_F(EpochWorker, AnEpochOutsideTheTolerancesAddsASecond) {
  gNumeroEpocas = 3;
  CTomaEpocas t;
  ASSERT_TRUE(t.Iniciar());
  Correr(t, 3500, 1400, 1500);  // the turn at 1.5 s sees Hp 0.5
  EXPECT_EQ(t.Terminado(), 0) << "three good epochs alone end at 3.5 s";
  EXPECT_EQ(t.Contador(), 3);
  // The good epochs fall at 0.5, 2.5 and 3.5 s, so the final pause ends at 4.5 s.
  Correr(t, 4500);
  EXPECT_EQ(t.Terminado(), 1);
  EXPECT_EQ(t.Epocas().Numero(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(t.Epocas().Elemento(i).hp, 0.012);
}

TEST_F(EpochWorker, WithTheListNoToleranceIsTestedAndAllExcludedIsRefused) {
  gNumeroEpocas = 2;
  CTomaEpocas t;
  t.lista = 1;
  ASSERT_TRUE(t.Iniciar());
  Correr(t, 3000, 0, 3000);
  ASSERT_EQ(t.Terminado(), 1);
  ASSERT_EQ(t.Epocas().Numero(), 2);
  t.Epocas().Elemento(0).incluida = 0;
  t.Epocas().Elemento(1).incluida = 0;
  EXPECT_EQ(t.AceptarLista(), 0);
  t.Epocas().Elemento(1).incluida = 1;
  EXPECT_EQ(t.AceptarLista(), 1);
  PosicionGPS r;
  t.ObtenerResultado(r, nullptr, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(r.y, t.Epocas().Elemento(1).y);
  t.RechazarLista();
  EXPECT_EQ(t.Estado(), 0);
}

// 2.2 s lies between the turns at 1.5 and 2.5 s. The clock stands still during reset, so a worker
// that only the clock could wake would block the destructor.
TEST_F(EpochWorker, DestroyedMidRunItStopsWithoutTheClockMoving) {
  gNumeroEpocas = 10;
  auto t = std::make_unique<CTomaEpocas>();
  ASSERT_TRUE(t->Iniciar());
  Correr(*t, 2200);
  EXPECT_EQ(t->Terminado(), 0);
  t.reset();  // the worker is in its one-second pause
}

TEST_F(EpochWorker, CancelEndsTheRunWithoutAResult) {
  gNumeroEpocas = 10;
  CTomaEpocas t;
  ASSERT_TRUE(t.Iniciar());
  Correr(t, 2000);
  t.Cancelar();
  Correr(t, 3100);
  EXPECT_EQ(t.Terminado(), 1);
  EXPECT_EQ(t.Estado(), 0);
}

}  // namespace

// The locate screen averages positions without the job's offsets, as its
// one-epoch reading does: an average and one position of the same fix agree.
TEST_F(EpochWorker, OffsetsAreAddedOnlyWhenAsked) {
  const double antes[3] = {gDesplazamientosProyecto[0], gDesplazamientosProyecto[1], gDesplazamientosProyecto[2]};
  gDesplazamientosProyecto[0] = 10.0, gDesplazamientosProyecto[1] = -20.0, gDesplazamientosProyecto[2] = 3.0;
  double x[2] = {};
  for (int desplazamientos : {1, 0}) {
    SCOPED_TRACE(desplazamientos);
    gNumeroEpocas = 2;
    CTomaEpocas t;
    t.desplazamientos = desplazamientos;
    ASSERT_TRUE(t.Iniciar());
    // The fix stands still here, unlike in Correr, so the mean of two epochs and the single
    // reading taken afterwards must match. The 20 s limit ends the loop if the run never does.
    while (ahora_ < 20000 && !t.Terminado()) {
      Fijo("4024.0000", "N", "00342.2280", "W", 650.0, 4, 0.012);
      plat::AdvanceClock(100);
      ahora_ += 100;
    }
    ASSERT_EQ(t.Estado(), 1);
    PosicionGPS media, una;
    t.ObtenerResultado(media, nullptr, nullptr, nullptr);
    una.aplicarDesplazamientos = desplazamientos;
    ASSERT_EQ(ObtenerPosicionGPS(una), 1);
    EXPECT_NEAR(media.x, una.x, 1e-6);
    EXPECT_NEAR(media.z, una.z, 1e-6);
    x[desplazamientos] = media.x;
    // Gives the second run the whole 20 s again.
    ahora_ = 0;
  }
  EXPECT_NEAR(x[1] - x[0], 10.0, 1e-6);
  // The offsets are globals that outlast this test, and later tests would inherit them.
  for (int i = 0; i < 3; ++i) gDesplazamientosProyecto[i] = antes[i];
}
