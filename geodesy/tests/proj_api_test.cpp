// The classic calls against published worked examples (IOGP guidance note
// 7-2) and against PROJ's own cs2cs on the same definitions.
#include "geodesy/proj_api.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/testing/temp_root.h"

namespace {

constexpr double kRad = M_PI / 180.0;

double Dms(double g, double m, double s) { return g < 0 ? g - m / 60 - s / 3600 : g + m / 60 + s / 3600; }

struct Punto {
  double x, y, z;
};

// Transforms one point; geographic ends in degrees.
bool Convertir(const std::string& desde, const std::string& hacia, Punto& p) {
  projPJ a = pj_init_plus(desde.c_str());
  projPJ b = pj_init_plus(hacia.c_str());
  bool ok = a && b;
  if (ok) {
    if (pj_is_latlong(a)) p.x *= kRad, p.y *= kRad;
    ok = pj_transform(a, b, 1, 1, &p.x, &p.y, &p.z) == 0;
    if (ok && pj_is_latlong(b)) p.x /= kRad, p.y /= kRad;
  }
  pj_free(a);
  pj_free(b);
  return ok;
}

// PROJ's command-line tool on the same definitions (x and y only: it keeps
// heights of 2D systems as they are).
bool Cs2cs(const std::string& desde, const std::string& hacia, Punto& p) {
  std::ostringstream orden;
  orden.precision(12);
  orden << "echo " << std::fixed << p.x << " " << p.y << " " << p.z << " | cs2cs -f %.10f " << desde << " +to "
        << hacia << " 2>/dev/null";
  FILE* f = popen(orden.str().c_str(), "r");
  if (!f) return false;
  char linea[256] = {};
  bool ok = std::fgets(linea, sizeof linea, f) != nullptr;
  pclose(f);
  return ok && std::sscanf(linea, "%lf %lf %lf", &p.x, &p.y, &p.z) == 3;
}

const std::string kAiry = "+a=6377563.396 +b=6356256.90923729";
const std::string kClarke66 = "+a=6378206.4 +b=6356583.8";
const std::string kBessel = "+a=6377397.155 +b=6356078.96281819";
const std::string kClarke58 = "+a=6378293.64520876 +b=6356617.98767984";  // 31706587.88 links

struct Ejemplo {
  const char* nombre;
  std::string geografico, proyectado;
  double lat, lon, este, norte, tolerancia;
  std::string paraCs2cs = "";  // when cs2cs needs the definition said otherwise
};

TEST(ProjClasico, ProjectionsAgreeWithTheGuidanceNoteExamples) {
  const double link = 0.201166195164, usft = 1200.0 / 3937.0;
  const Ejemplo ejemplos[] = {
      {"transverse Mercator, British National Grid", "+proj=latlong " + kAiry,
       "+proj=tmerc +lat_0=49 +lon_0=-2 +k_0=0.9996012717 +x_0=400000 +y_0=-100000 " + kAiry, 50.5, 0.5,
       577274.99, 69740.50, 0.02},
      {"Lambert one parallel, Jamaica grid", "+proj=latlong " + kClarke66,
       "+proj=lcc +lat_1=18 +lon_0=-77 +k_0=1 +x_0=250000 +y_0=150000 " + kClarke66, Dms(17, 55, 55.80),
       Dms(-76, 56, 37.26), 255966.58, 142493.51, 0.02,
       // The classic library (and PROJ's own lcc step) take lat_0 = lat_1 when
       // lat_0 is absent; PROJ's CRS path does not, so cs2cs is told it.
       "+proj=lcc +lat_1=18 +lat_0=18 +lon_0=-77 +k_0=1 +x_0=250000 +y_0=150000 " + kClarke66},
      {"Lambert two parallels, Texas South Central (US feet)", "+proj=latlong " + kClarke66,
       "+proj=lcc +lat_1=28.3833333333333 +lat_2=30.2833333333333 +lat_0=27.8333333333333 +lon_0=-99 "
       "+x_0=609601.219202438 +y_0=0 " + kClarke66,
       28.5, -96, 2963503.91 * usft, 254759.80 * usft, 0.02},
      {"oblique stereographic, RD New", "+proj=latlong " + kBessel,
       "+proj=sterea +lat_0=52.1561605555556 +lon_0=5.38763888888889 +k_0=0.9999079 +x_0=155000 +y_0=463000 " +
           kBessel,
       53, 6, 196105.283, 557057.739, 0.002},
      {"Cassini-Soldner, Trinidad grid (links)", "+proj=latlong " + kClarke58,
       "+proj=cass +lat_0=10.4416666666667 +lon_0=-61.3333333333333 +x_0=" + std::to_string(430000 * link) +
           " +y_0=" + std::to_string(325000 * link) + " " + kClarke58,
       10, -62, 66644.94 * link, 82536.22 * link, 0.01},
  };
  for (const Ejemplo& e : ejemplos) {
    Punto p{e.lon, e.lat, 0};
    ASSERT_TRUE(Convertir(e.geografico, e.proyectado, p)) << e.nombre;
    EXPECT_NEAR(p.x, e.este, e.tolerancia) << e.nombre;
    EXPECT_NEAR(p.y, e.norte, e.tolerancia) << e.nombre;
    Punto q{p.x, p.y, 0};
    ASSERT_TRUE(Convertir(e.proyectado, e.geografico, q)) << e.nombre;
    EXPECT_NEAR(q.x, e.lon, 1e-9) << e.nombre;
    EXPECT_NEAR(q.y, e.lat, 1e-9) << e.nombre;
    Punto r{e.lon, e.lat, 0};
    ASSERT_TRUE(Cs2cs(e.geografico, e.paraCs2cs.empty() ? e.proyectado : e.paraCs2cs, r)) << e.nombre;
    EXPECT_NEAR(p.x, r.x, 1e-4) << e.nombre;
    EXPECT_NEAR(p.y, r.y, 1e-4) << e.nombre;
  }
}

TEST(ProjClasico, DatumStepsThroughWgs84) {
  const std::string wgs72 = "+a=6378135 +rf=298.26";
  // Geocentric translations are an exact shift of the geocentric coordinates.
  {
    Punto p{3771793.97, 140253.34, 5124304.35};
    ASSERT_TRUE(Convertir("+proj=geocent +ellps=intl +towgs84=-84.87,-96.49,-116.95",
                          "+proj=geocent +ellps=WGS84 +towgs84=0,0,0", p));
    EXPECT_NEAR(p.x, 3771709.10, 1e-6);
    EXPECT_NEAR(p.y, 140156.85, 1e-6);
    EXPECT_NEAR(p.z, 5124187.40, 1e-6);
  }
  // The position-vector example, WGS 72 to WGS 84, geocentric.
  const std::string pv = "+towgs84=0,0,4.5,0,0,0.554,0.219";
  {
    Punto p{3657660.66, 255768.55, 5201382.11};
    ASSERT_TRUE(Convertir("+proj=geocent " + wgs72 + " " + pv, "+proj=geocent +datum=WGS84", p));
    EXPECT_NEAR(p.x, 3657660.78, 0.006);
    EXPECT_NEAR(p.y, 255778.43, 0.006);
    EXPECT_NEAR(p.z, 5201387.75, 0.006);
  }
  // The same from geographic 55N 4E h = 0: the Helmert step changes the height
  // (3.22 m, the ellipsoidal height of the example's WGS 84 result).
  {
    Punto p{4, 55, 0};
    ASSERT_TRUE(Convertir("+proj=latlong " + wgs72 + " " + pv, "+proj=latlong +datum=WGS84", p));
    EXPECT_NEAR(p.z, 3.22, 0.01);
    Punto r{4, 55, 0};
    ASSERT_TRUE(Cs2cs("+proj=latlong " + wgs72 + " " + pv, "+proj=latlong +datum=WGS84", r));
    EXPECT_NEAR(p.x, r.x, 1e-9);
    EXPECT_NEAR(p.y, r.y, 1e-9);
  }
  // Seven values with no rotation or scale are three; and the prime meridian
  // (Paris) is taken into account on both ends.
  const std::string ntf = "+a=6378249.2 +b=6356515 +towgs84=-168,-60,320,0,0,0,0 +pm=paris";
  const std::string lambert2 =
      "+proj=lcc +lat_1=46.8 +lat_0=46.8 +lon_0=0 +k_0=0.99987742 +x_0=600000 +y_0=2200000 " + ntf;
  Punto p{2.35, 48.85, 100}, r = p;
  ASSERT_TRUE(Convertir("+proj=latlong +datum=WGS84", lambert2, p));
  ASSERT_TRUE(Cs2cs("+proj=latlong +datum=WGS84", lambert2, r));
  EXPECT_NEAR(p.x, r.x, 1e-4);
  EXPECT_NEAR(p.y, r.y, 1e-4);
}

class ProjRejilla : public ::testing::Test {
 protected:
  plat::testing::TempRoot raiz;
  void SetUp() override {
    std::ifstream f("/usr/share/proj/BETA2007.gsb", std::ios::binary);
    ASSERT_TRUE(f) << "proj-data's BETA2007.gsb is needed";
    std::string datos((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    raiz.Write("\\Geo con blancos\\BETA2007.gsb", datos);
  }
};

TEST_F(ProjRejilla, Ntv2ShiftFromAFolderWithBlanks) {
  const std::string dhdn = "+proj=latlong +ellps=bessel +nadgrids=\\Geo|con|blancos\\BETA2007.gsb";
  Punto p{9.5, 50.5, 200}, r = p;
  ASSERT_TRUE(Convertir(dhdn, "+proj=latlong +ellps=GRS80 +towgs84=0,0,0", p));
  ASSERT_TRUE(Cs2cs("+proj=latlong +ellps=bessel +nadgrids=/usr/share/proj/BETA2007.gsb",
                    "+proj=latlong +ellps=GRS80 +towgs84=0,0,0", r));
  EXPECT_NEAR(p.x, r.x, 1e-8);
  EXPECT_NEAR(p.y, r.y, 1e-8);
  EXPECT_GT(std::fabs(p.x - 9.5), 1e-4);  // the shift did something
  // Back again lands on the start.
  Punto q = p;
  ASSERT_TRUE(Convertir("+proj=latlong +ellps=GRS80 +towgs84=0,0,0", dhdn, q));
  EXPECT_NEAR(q.x, 9.5, 1e-9);
  EXPECT_NEAR(q.y, 50.5, 1e-9);
}

TEST_F(ProjRejilla, MissingGridOrPointOutsideFails) {
  EXPECT_EQ(pj_init_plus("+proj=latlong +ellps=bessel +nadgrids=\\Geo\\missing.gsb"), nullptr);
  EXPECT_EQ(*pj_get_errno_ref(), kProjErrRejilla);
  Punto fuera{-3.7, 40.4, 0};  // Madrid: far outside a grid of Germany
  EXPECT_FALSE(Convertir("+proj=latlong +ellps=bessel +nadgrids=\\Geo|con|blancos\\BETA2007.gsb",
                         "+proj=latlong +datum=WGS84", fuera));
  EXPECT_EQ(*pj_get_errno_ref(), kProjErrRejilla);
}

TEST(ProjClasico, RefusedDefinitionsAndKinds) {
  const char* malas[] = {"", "+proj=nonesuch +ellps=WGS84", "+proj=latlong +towgs84=1,2",
                         "+proj=latlong +ellps=nonesuch", "+proj=latlong +pm=atlantis", "+proj=utm +zone=30 +a=0"};
  for (const char* d : malas) EXPECT_EQ(pj_init_plus(d), nullptr) << d;
  projPJ g = pj_init_plus("+proj=latlong +datum=WGS84");
  projPJ c = pj_init_plus("+proj=geocent +datum=WGS84");
  projPJ u = pj_init_plus("+proj=utm +zone=30 +datum=WGS84");
  ASSERT_TRUE(g && c && u);
  EXPECT_EQ(pj_is_latlong(g), 1);
  EXPECT_EQ(pj_is_geocent(g), 0);
  EXPECT_EQ(pj_is_geocent(c), 1);
  EXPECT_EQ(pj_is_latlong(u), 0);
  // Several points with an offset, z absent.
  double xy[4] = {-3 * kRad, 0, 40 * kRad, 0};
  double lat[4] = {40 * kRad, 0, 41 * kRad, 0};
  EXPECT_EQ(pj_transform(g, u, 2, 2, xy, lat, nullptr), 0);
  EXPECT_NEAR(xy[0], 500000.0, 1e-6);
  EXPECT_GT(xy[2], 1e6);
  pj_free(g);
  pj_free(c);
  pj_free(u);
}

}  // namespace
