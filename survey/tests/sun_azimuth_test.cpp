// The sun azimuth against Meeus's worked examples (Astronomical Algorithms,
// 2nd ed.), against PyEphem over 1990-2040 and on a real receiver's first
// fix read through the test driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gnss/tests/position_fixture.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/testing/test_data.h"
#include "survey/stakeout/sun_azimuth.h"

namespace {

constexpr double kGrado = 0.017453292519943295;
// Degrees of arc on the sky; the PyEphem table keeps to this.
constexpr double kToleranciaArco = 0.02;

double Reducir(double grados) {
  double r = std::fmod(grados, 360.0);
  return r < 0.0 ? r + 360.0 : r;
}
// Signed difference of two azimuths in degrees, (-180, 180].
double DiferenciaAcimut(double a, double b) {
  double d = Reducir(a - b);
  return d > 180.0 ? d - 360.0 : d;
}
double Sexagesimal(double g, double m, double s) { return g + m / 60.0 + s / 3600.0; }

VistaReplanteo Vista(double latitud, double longitud, const char* fecha, const char* hora) {
  VistaReplanteo v{latitud, longitud, "", ""};
  plat::CopyBounded(v.fecha, sizeof v.fecha, fecha);
  plat::CopyBounded(v.hora, sizeof v.hora, hora);
  return v;
}

TEST(AzimutSolar, JulianDatesOfMeeusChapter7) {
  struct Caso {
    int dia, mes, anio;
    double hora, fechaJuliana;
  } casos[] = {
      {4, 10, 1957, 0.81 * 24.0, 2436116.31},  // Example 7.a
      {1, 1, 2000, 12.0, 2451545.0},           // J2000, a January date
      {1, 1, 1999, 0.0, 2451179.5},
      {27, 1, 1987, 0.0, 2446822.5},
      {19, 6, 1987, 12.0, 2446966.0},
      {27, 1, 1988, 0.0, 2447187.5},
      {19, 6, 1988, 12.0, 2447332.0},
      // Leap day and the next: February counted in the year before.
      {29, 2, 2000, 0.0, 2451603.5},
      {1, 3, 2000, 0.0, 2451604.5},
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(FechaJuliana(c.dia, c.mes, c.anio, c.hora), c.fechaJuliana, 1e-6)
        << c.dia << "/" << c.mes << "/" << c.anio;
}

TEST(AzimutSolar, SiderealTimeOfExamples12) {
  // 12.a: 1987 April 10, 0h UT: 13h10m46.3668s.
  EXPECT_NEAR(Reducir(TiempoSidereo(2446895.5)), 15.0 * Sexagesimal(13, 10, 46.3668), 0.001);
  // 12.b: the same day at 19h21m00s UT: 8h34m57.0896s.
  EXPECT_NEAR(Reducir(TiempoSidereo(FechaJuliana(10, 4, 1987, Sexagesimal(19, 21, 0)))),
              15.0 * Sexagesimal(8, 34, 57.0896), 0.001);
}

TEST(AzimutSolar, SunOfExample25a) {
  // 1992 October 13.0: true longitude 199.90988; from the apparent longitude
  // 199.90895, alpha 198.38083 (13h13m31.4s) and delta -7.78507.
  double lambda = 0.0;
  LongitudEclipticaSol(&lambda, (2448908.5 - 2451545.0) / 36525.0);
  EXPECT_NEAR(lambda, 199.90988, 0.001);
  double alfa = 0.0, delta = 0.0;
  AscensionRectaDeclinacion(&alfa, &delta, 199.90895);
  EXPECT_GT(alfa, -12.0);
  EXPECT_LT(alfa, 12.0);
  EXPECT_NEAR(Reducir(15.0 * alfa), 198.38083, 0.001);
  EXPECT_NEAR(delta, -7.78507, 0.001);
}

TEST(AzimutSolar, LocalHorizonOfExample13b) {
  // Venus from Washington: H 64.352133, delta -6 43 11.61, phi 38 55 17 give
  // 68.0337 from the south, 248.0337 from the north.
  double a = 0.0;
  AzimutAltura(&a, 64.352133, -Sexagesimal(6, 43, 11.61), Sexagesimal(38, 55, 17));
  EXPECT_NEAR(a, 248.0337, 0.001);
}

TEST(AzimutSolar, SouthAtNoonWestAtSixHours) {
  double a = -1.0;
  AzimutAltura(&a, 0.0, 10.0, 40.0);
  EXPECT_EQ(a * 400.0 / 360.0, 200.0);
  AzimutAltura(&a, 90.0, 0.0, 40.0);
  EXPECT_NEAR(a * 400.0 / 360.0, 300.0, 1e-9);
  // Below the equator with the sun north of the rover it culminates north.
  AzimutAltura(&a, 0.0, 10.0, -30.0);
  EXPECT_GE(a, 0.0);
  EXPECT_LT(a, 360.0);
  EXPECT_NEAR(DiferenciaAcimut(a, 0.0), 0.0, 1e-9);
}

struct FilaEfemerides {
  std::string tipo, fecha, hora;
  double latitud, longitud, acimut, altura;
};

std::vector<FilaEfemerides> TablaEfemerides() {
  std::vector<FilaEfemerides> r;
  std::ifstream in(plat::testing::SourcePath("survey/tests/data/sun_azimuth_cases.txt"));
  std::string linea;
  while (std::getline(in, linea)) {
    if (linea.empty() || linea[0] == '#') continue;
    std::vector<std::string> c;
    std::stringstream s(linea);
    for (std::string campo; std::getline(s, campo, '|');) c.push_back(campo);
    if (c.size() != 7) continue;
    r.push_back({c[0], c[1], c[2], std::stod(c[3]), std::stod(c[4]), std::stod(c[5]), std::stod(c[6])});
  }
  return r;
}

TEST(AzimutSolar, AgreesWithPyEphemFrom1990To2040) {
  const std::vector<FilaEfemerides> tabla = TablaEfemerides();
  ASSERT_FALSE(tabla.empty());
  double peor = 0.0;
  for (const FilaEfemerides& f : tabla) {
    if (f.tipo != "S") continue;
    double gons = -1.0;
    ASSERT_EQ(LeerFechaHoraReceptor(&gons, Vista(f.latitud, f.longitud, f.fecha.c_str(), f.hora.c_str())), 1);
    ASSERT_GE(gons, 0.0);
    ASSERT_LT(gons, 400.0);
    const double arco = std::fabs(DiferenciaAcimut(gons * 360.0 / 400.0, f.acimut)) * std::cos(f.altura * kGrado);
    EXPECT_LT(arco, kToleranciaArco) << f.fecha << " " << f.hora << " " << f.latitud << " " << f.longitud;
    peor = std::max(peor, arco);
  }
  RecordProperty("worst_arc_degrees", std::to_string(peor));
}

TEST(AzimutSolar, NoComputationWithoutBothTextsOrWithUnreadableOnes) {
  struct Caso {
    const char *fecha, *hora;
  } casos[] = {
      {"", "10:15:00.00(u)"}, {"11/04/2025(u)", ""},          {"", ""},
      {"ab/04/2025", "10:15:00.00"}, {"11/04/2025", "10h15"}, {"11/13/2025", "10:15:00.00"},
      {"11/04/2025", "25:15:00.00"},
  };
  for (const Caso& c : casos) {
    double azimut = 123.0;
    EXPECT_EQ(LeerFechaHoraReceptor(&azimut, Vista(4024.008, -342.228, c.fecha, c.hora)), 0)
        << c.fecha << " " << c.hora;
    EXPECT_EQ(azimut, 123.0) << c.fecha << " " << c.hora;
  }
}

TEST(AzimutSolar, ConvertsTheReceiversMinutesAndSeconds) {
  // 40 24.008 N, 3 42.228 W at 10:15:30.50 UTC: decimal degrees and hours.
  double leido = -1.0, esperado = -2.0;
  ASSERT_EQ(LeerFechaHoraReceptor(&leido, Vista(4024.008, -342.228, "11/04/2025(u)", "10:15:30.50(u)")), 1);
  AzimutSolar(&esperado, 40.0 + 24.008 / 60.0, -(3.0 + 42.228 / 60.0), 11, 4, 2025,
              10.0 + 15.0 / 60.0 + 30.5 / 3600.0);
  EXPECT_NEAR(leido, esperado, 1e-9);
  // A two-digit year is of this century.
  double corto = -1.0;
  ASSERT_EQ(LeerFechaHoraReceptor(&corto, Vista(4024.008, -342.228, "11/04/25", "10:15:30.50")), 1);
  EXPECT_NEAR(corto, esperado, 1e-9);
}

// The handheld's clock five hours east of Greenwich while a test runs.
class ZonaHoraria {
 public:
  explicit ZonaHoraria(const char* tz) {
    if (const char* antes = std::getenv("TZ")) {
      habia_ = true;
      antes_ = antes;
    }
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ZonaHoraria() {
    if (habia_)
      setenv("TZ", antes_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  bool habia_ = false;
  std::string antes_;
};

TEST(AzimutSolar, HandheldLocalTimesAreTakenFromTheSystemsUtcClock) {
  plat::EnableVirtualClock(true);
  {
    ZonaHoraria zona("<+05>-5");
    // No receiver: the position's texts are the handheld's local date and
    // time, with a two-digit year.
    char fecha[20], hora[22];
    FechaHoraPosicion(fecha, hora);
    ASSERT_NE(std::string(hora).find("(l)"), std::string::npos);
    ASSERT_NE(std::string(fecha).find("(l)"), std::string::npos);
    double leido = -1.0;
    ASSERT_EQ(LeerFechaHoraReceptor(&leido, Vista(4024.008, -342.228, fecha, hora)), 1);

    SYSTEMTIME utc;
    GetSystemTime(&utc);
    double esperado = -2.0;
    AzimutSolar(&esperado, 40.0 + 24.008 / 60.0, -(3.0 + 42.228 / 60.0), utc.wDay, utc.wMonth, utc.wYear,
                utc.wHour + utc.wMinute / 60.0 + (utc.wSecond + utc.wMilliseconds / 1000.0) / 3600.0);
    EXPECT_NEAR(leido, esperado, 1e-6);

    // Read as written, the local time would turn the sun by the zone.
    SYSTEMTIME local;
    GetLocalTime(&local);
    double comoUtc = -3.0;
    AzimutSolar(&comoUtc, 40.0 + 24.008 / 60.0, -(3.0 + 42.228 / 60.0), local.wDay, local.wMonth, local.wYear,
                local.wHour + local.wMinute / 60.0 + local.wSecond / 3600.0);
    EXPECT_GT(std::fabs(DiferenciaAcimut(comoUtc * 0.9, leido * 0.9)), 5.0);
  }
  plat::EnableVirtualClock(false);
}

// A job in ETRS89 / UTM 32N, where the log was recorded.
class AzimutSolarReceptor : public PositionTest {
 protected:
  void SetUp() override {
    PositionTest::SetUp();
    SistemaCoordenadasProyecto s;
    IniciarSistemaCoordenadasProyecto(s);
    plat::CopyBounded(s.CodigoSRC, sizeof s.CodigoSRC, "25832");
    plat::CopyBounded(s.CodigoTransformacion, sizeof s.CodigoTransformacion, "1149");
    ASSERT_EQ(GrabarSistemaCoordenadasProyecto(s), 1);
    ASSERT_EQ(PrepararSistemasGPS("25832", "1149", "", ""), 1);
    vistaAntes_ = gVistaReplanteo;
  }
  void TearDown() override {
    gVistaReplanteo = vistaAntes_;
    PositionTest::TearDown();
  }
  VistaReplanteo vistaAntes_{};
};

TEST_F(AzimutSolarReceptor, FirstFixOfARealLogMatchesPyEphem) {
  // The receiver's first cycle, up to its first ZDA, as the driver gets it.
  std::ifstream log(plat::testing::TestDataPath("nmea/ublox-zed-f9r.log"), std::ios::binary);
  ASSERT_TRUE(log.good());
  std::string linea;
  bool zda = false;
  while (!zda && std::getline(log, linea)) {
    if (linea.rfind("$G", 0) != 0) continue;
    zda = linea.find("ZDA,") != std::string::npos;
    if (!linea.empty() && linea.back() != '\r') linea += '\r';
    Objeto()->ProcesarLinea(linea.c_str());
  }
  ASSERT_TRUE(zda);
  PosicionGPS p;
  ASSERT_EQ(ObtenerPosicionGPS(p), 1);

  FilaEfemerides fila{};
  for (const FilaEfemerides& f : TablaEfemerides())
    if (f.tipo == "L") fila = f;
  ASSERT_EQ(fila.tipo, "L");
  EXPECT_EQ(std::string(p.fecha), fila.fecha + "(u)");
  EXPECT_EQ(std::string(p.hora), fila.hora + "(u)");

  // What the stake-out screen copies of the live position.
  gVistaReplanteo.latitud = p.latitud;
  gVistaReplanteo.longitud = p.longitud;
  plat::CopyBounded(gVistaReplanteo.fecha, sizeof gVistaReplanteo.fecha, p.fecha);
  plat::CopyBounded(gVistaReplanteo.hora, sizeof gVistaReplanteo.hora, p.hora);
  double gons = 0.0;
  ASSERT_EQ(LeerFechaHoraReceptor(&gons, gVistaReplanteo), 1);
  const double coseno = std::cos(fila.altura * kGrado);
  EXPECT_LT(std::fabs(DiferenciaAcimut(gons * 0.9, fila.acimut)) * coseno, kToleranciaArco);

  // ddmm.mmmm and hh.mmss read as degrees and hours would miss by degrees.
  double literal = 0.0;
  AzimutSolar(&literal, p.latitud * 0.01, p.longitud * 0.01, 11, 4, 2025, 231408.00 * 0.0001);
  EXPECT_GT(std::fabs(DiferenciaAcimut(literal * 0.9, fila.acimut)) * coseno, 1.0);
}

}  // namespace
