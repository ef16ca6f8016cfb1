// Catch lines of the slope stake-out on a road job's sections, against
// catch offsets worked by hand (the sections are in slope_sections_fixture.h).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "road/tests/slope_sections_fixture.h"
#include "road/transversales.h"
#include "shell/geometry/rectas.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/testing/shipped_catalogue.h"

namespace {

constexpr double kSinCota = -99999999.0;
constexpr double kTol = 1e-9;

class LineaTalud : public testing::Test {
 protected:
  void SetUp() override {
    shell_testing::InstallShippedCatalogues(raiz_);
    ASSERT_TRUE(slope_fixture::Cargar(raiz_, secciones_));
  }
  static std::string M(int f, int g, int i) { return ObtenerMensaje(f, g, i); }
  static std::vector<std::string> Textos(const TextosTransversal& t) { return {t.linea1, t.linea2}; }

  plat::testing::TempRoot raiz_;
  shell_testing::CatalogueGuard guarda_;
  CTransversales secciones_;
};

PuntoTransversal P(double pk, double o, double z, const char* c = "") {
  PuntoTransversal p;
  p.PK = pk;
  p.Desplazamiento = o;
  p.Cota = z;
  std::snprintf(p.Codigo, sizeof p.Codigo, "%s", c);
  return p;
}

CTransversales Conjunto(std::initializer_list<PuntoTransversal> puntos) {
  CTransversales t;
  for (const PuntoTransversal& p : puntos) t.Puntos().Anadir(p);
  return t;
}

// Where the rover at height h meets the catch line, as the screen finds it:
// the line A-B as a segment against the level line through h.
bool Corte(const PuntoXYZ& a, const PuntoXYZ& b, double h, double& o) {
  PuntoXYZ c;
  if (!InterseccionRectas(a, b, PuntoXYZ(-100.0, h, 0.0), PuntoXYZ(100.0, h, 0.0), true, false, c)) return false;
  o = c.x;
  return true;
}

TEST_F(LineaTalud, SideRanges) {
  struct Caso {
    double pk;
    int lado, ok, menor, mayor;
  } casos[] = {
      {0.0, 1, 1, 3, 6},    {0.0, 0, 1, 0, 3},    {20.0, 1, 1, 10, 14},
      {60.0, 1, 1, 24, 28}, {60.0, 0, 0, -1, -1},  // one-sided section
      {30.0, 1, 0, -1, -1},                        // no section there
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.pk) + " side " + std::to_string(c.lado));
    int menor = -1, mayor = -1;
    ASSERT_EQ(secciones_.RangoLado(c.pk, c.lado, menor, mayor), c.ok);
    EXPECT_EQ(menor, c.menor);
    EXPECT_EQ(mayor, c.mayor);
  }
  // A second point at offset 0 is a right point; a single point on a side
  // without an axis point is no range.
  const CTransversales dosCeros = Conjunto({P(0, -3, 1), P(0, 0, 2), P(0, 0, 3), P(0, 4, 4)});
  int menor, mayor;
  ASSERT_EQ(dosCeros.RangoLado(0.0, 1, menor, mayor), 1);
  EXPECT_EQ(menor, 1);
  EXPECT_EQ(mayor, 3);
  ASSERT_EQ(dosCeros.RangoLado(0.0, 0, menor, mayor), 1);
  EXPECT_EQ(menor, 0);
  EXPECT_EQ(mayor, 1);
  const CTransversales sinEje = Conjunto({P(0, -5, 100), P(0, 4, 99)});
  EXPECT_EQ(sinEje.RangoLado(0.0, 0, menor, mayor), 0);
  EXPECT_EQ(sinEje.RangoLado(0.0, 1, menor, mayor), 0);
}

// Heights on each segment, beyond the outermost point, out of reach, and
// reached by several segments (the outermost wins).
TEST_F(LineaTalud, CatchLinesAtASection) {
  struct Caso {
    const char* que;
    double pk;
    int lado;
    double h;
    int interior, exterior;  // -1: no catch line
    double oA, zA;
    bool corta;
    double corte;
  } casos[] = {
      {"fill slope", 0, 1, 98.40, 5, 6, 5.0, 99.90, true, 7.25},
      {"shoulder", 0, 1, 99.92, 4, 5, 3.5, 99.93, true, 4.0},
      {"lane", 0, 1, 99.96, 3, 4, 0.0, 100.00, true, 2.0},
      {"below the toe: the slope continued", 0, 1, 90.0, 5, 6, 5.0, 99.90, true, 19.85},
      {"fill slope, left", 0, 0, 98.40, 1, 0, -5.0, 99.90, true, -7.25},
      {"cut slope over the ditch", 40, 0, 100.60, 16, 15, -6.0, 100.40, true, -6.3},
      {"cut slope over the kerb", 40, 1, 102.08, 22, 23, 5.0, 101.08, true, 6.5},
      // The kerb's face has no run: its line is level and meets no height.
      {"kerb face", 40, 1, 101.00, 20, 21, 3.5, 100.93, false, 0},
      {"cut slope over a repeated code", 60, 1, 101.00, 27, 28, 6.0, 100.90, true, 6.15},
      {"above the platform", 0, 1, 100.20, -1, -1, 0, 0, false, 0},
      {"beyond the continuation", 0, 1, 30.0, -1, -1, 0, 0, false, 0},
      {"under the ditch", 40, 0, 100.20, -1, -1, 0, 0, false, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    int interior = -1, exterior = -1;
    TextosTransversal t;
    PuntoXYZ a(7, 7, 7), b(7, 7, 7);
    const int ok = secciones_.BuscarTramoCorte(c.pk, c.h, c.lado, interior, exterior, &t);
    ASSERT_EQ(ok, c.interior >= 0 ? 1 : 0);
    TextosTransversal u;
    ASSERT_EQ(secciones_.LineaTaludEnPK(c.pk, c.h, c.lado, a, b, &u), ok);
    if (!ok) {
      EXPECT_EQ(Textos(t), (std::vector<std::string>{M(2, 9, 156), M(2, 9, 255)}));
      EXPECT_EQ(Textos(u), (std::vector<std::string>{M(2, 9, 156), M(2, 9, 254)}));
      EXPECT_EQ(a.x, 7.0);  // nothing partial
      continue;
    }
    EXPECT_EQ(interior, c.interior);
    EXPECT_EQ(exterior, c.exterior);
    EXPECT_NEAR(a.x, c.oA, kTol);
    EXPECT_NEAR(a.y, c.zA, kTol);
    EXPECT_EQ(a.z, 0.0);
    EXPECT_NEAR(b.x, c.oA + (c.lado == 1 ? 100.0 : -100.0), kTol);
    double o = 0;
    ASSERT_EQ(Corte(a, b, c.h, o), c.corta);
    if (c.corta) {
      EXPECT_NEAR(o, c.corte, 1e-6);
    }
  }
}

// A side without a range: the range's texts, then the catch line's.
TEST_F(LineaTalud, NoCatchLineOnAMissingSide) {
  int i, e;
  TextosTransversal t;
  EXPECT_EQ(secciones_.BuscarTramoCorte(60.0, 101.0, 0, i, e, &t), 0);
  EXPECT_EQ(Textos(t), (std::vector<std::string>{M(2, 9, 234), M(2, 9, 235)}));
  PuntoXYZ a, b;
  EXPECT_EQ(secciones_.LineaTaludEnPK(60.0, 101.0, 0, a, b, &t), 0);
  EXPECT_EQ(Textos(t), (std::vector<std::string>{M(2, 9, 156), M(2, 9, 254)}));
  const CTransversales sinEje = Conjunto({P(0, -5, 100), P(0, 4, 99)});
  EXPECT_EQ(sinEje.LineaTaludEnPK(0.0, 99.5, 1, a, b, &t), 0);
  EXPECT_EQ(sinEje.LineaTaludEnPK(0.0, 99.5, 0, a, b, &t), 0);
}

TEST_F(LineaTalud, CatchLinesByCodesAtASection) {
  struct Caso {
    const char* que;
    const CTransversales* t;
    double pk;
    int lado;
    const char *inicial, *final;
    int iInicial, iFinal;
    double oA, zA, pendiente;
  } casos[] = {
      {"cut slope", &secciones_, 60, 1, "C", "T", 26, 28, 5.0, 101.40, 0.5},
      {"codes without case", &secciones_, 60, 1, "c", "t", 26, 28, 5.0, 101.40, 0.5},
      {"repeated final code: the innermost on the right", &secciones_, 60, 1, "1", "C", 25, 26, 3.5, 101.43, -0.02},
      {"fill slope", &secciones_, 0, 1, "2", "3", 5, 6, 5.0, 99.90, -3.0 / 4.5},
      {"the axis code", &secciones_, 0, 0, "0", "2", 3, 1, 0.0, 100.0, -0.1 / 5.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    PuntoXYZ a, b;
    double s = 0;
    int ii = -1, ifin = -1;
    ASSERT_EQ(c.t->LineaCodigosEnPK(c.pk, c.inicial, c.final, c.lado, a, b, s, ii, ifin, nullptr), 1);
    EXPECT_EQ(ii, c.iInicial);
    EXPECT_EQ(ifin, c.iFinal);
    EXPECT_NEAR(a.x, c.oA, kTol);
    EXPECT_NEAR(a.y, c.zA, kTol);
    EXPECT_NEAR(s, c.pendiente, kTol);
    EXPECT_NEAR(b.x, c.oA + (c.lado == 1 ? 100.0 : -100.0), kTol);
    EXPECT_NEAR(b.y, c.zA + 100.0 * c.pendiente, 1e-7);
  }
  // On the left the first of a repeated code is the outermost.
  const CTransversales izquierda =
      Conjunto({P(0, -8, 97, "B"), P(0, -6, 98, "B"), P(0, -4, 99.5, "E"), P(0, 0, 100, "0")});
  PuntoXYZ a, b;
  double s;
  int ii, ifin;
  ASSERT_EQ(izquierda.LineaCodigosEnPK(0, "B", "E", 0, a, b, s, ii, ifin, nullptr), 1);
  EXPECT_EQ(ii, 0);
  EXPECT_NEAR(s, 0.625, kTol);
  EXPECT_NEAR(b.x, -108.0, kTol);
  EXPECT_NEAR(b.y, 159.5, kTol);
}

TEST_F(LineaTalud, MissingCodesAreNamed) {
  auto Falta = [](const char* codigo) {
    char t[256];
    FormatearMensaje(t, sizeof t, ObtenerMensaje(1, 9, 146), {codigo});
    return std::vector<std::string>{t, t};
  };
  struct Caso {
    const char *inicial, *final, *falta;
  } casos[] = {{"X", "T", "X"}, {"C", "Y", "Y"}, {"X", "Y", "X"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.inicial) + " " + c.final);
    PuntoXYZ a, b;
    double s;
    int ii, ifin;
    TextosTransversal t;
    ASSERT_EQ(secciones_.LineaCodigosEnPK(60, c.inicial, c.final, 1, a, b, s, ii, ifin, &t), 0);
    EXPECT_EQ(Textos(t), Falta(c.falta));
  }
  PuntoXYZ a, b;
  double s;
  int ii, ifin;
  TextosTransversal t;
  ASSERT_EQ(secciones_.LineaCodigosEnPK(60, "C", "T", 0, a, b, s, ii, ifin, &t), 0);
  EXPECT_EQ(Textos(t), (std::vector<std::string>{M(2, 9, 234), M(2, 9, 235)}));
}

// Halfway between the fill sections at 0 and 20: the heights above the
// axis -0.10 and +0.08 average -0.01, the shoulder offsets 5.0; the axis
// interpolates to 100.20, or follows a grade line 101.00 at 10, 100.50 at 0
// and 101.20 at 20 (0.50 and 0.80 above the sections' axes).
TEST_F(LineaTalud, CatchLinesBetweenSections) {
  struct Caso {
    const char* que;
    int lado;
    double h, zS, z0, z1;
    double oA, zA, pendiente, corte;
  } casos[] = {
      {"right, axis interpolated", 1, 99.0, kSinCota, kSinCota, kSinCota, 5.0, 100.19, -2.0 / 3.0, 6.785},
      {"right, on the grade line", 1, 99.0, 101.0, 100.5, 101.2, 5.0, 100.34, -2.0 / 3.0, 7.01},
      {"left, axis interpolated", 0, 99.0, kSinCota, kSinCota, kSinCota, -5.0, 100.10, -2.0 / 3.0, -6.65},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    PuntoXYZ a, b;
    ASSERT_EQ(secciones_.LineaTaludEntrePKs(10, 0, 20, c.zS, c.z0, c.z1, c.h, c.lado, a, b, nullptr), 1);
    EXPECT_NEAR(a.x, c.oA, kTol);
    EXPECT_NEAR(a.y, c.zA, kTol);
    EXPECT_NEAR(b.x, c.oA + (c.lado == 1 ? 100.0 : -100.0), kTol);
    EXPECT_NEAR(b.y, c.zA + 100.0 * c.pendiente, 1e-7);
    double o;
    ASSERT_TRUE(Corte(a, b, c.h, o));
    EXPECT_NEAR(o, c.corte, 1e-6);
  }
  // Towards the one-sided section there is none on its empty side.
  PuntoXYZ a, b;
  TextosTransversal t;
  EXPECT_EQ(secciones_.LineaTaludEntrePKs(50, 40, 60, kSinCota, kSinCota, kSinCota, 101.0, 0, a, b, &t), 0);
  EXPECT_EQ(Textos(t), (std::vector<std::string>{M(2, 9, 234), M(2, 9, 235)}));
}

// A slope that starts at the axis point keeps its fall between sections
// (the cross-fall query gives none at the axis itself).
TEST_F(LineaTalud, SlopeFromTheAxisBetweenSections) {
  const CTransversales t =
      Conjunto({P(0, -10, 95), P(0, 0, 100), P(0, 10, 95), P(20, -10, 96), P(20, 0, 101), P(20, 10, 96)});
  PuntoXYZ a, b;
  ASSERT_EQ(t.LineaTaludEntrePKs(10, 0, 20, kSinCota, kSinCota, kSinCota, 98.0, 1, a, b, nullptr), 1);
  EXPECT_NEAR(a.x, 0.0, kTol);
  EXPECT_NEAR(a.y, 100.5, kTol);
  EXPECT_NEAR(b.y, 50.5, kTol);
  double o;
  ASSERT_TRUE(Corte(a, b, 98.0, o));
  EXPECT_NEAR(o, 5.0, 1e-6);
}

// By codes "2" to "3" on the right: at 0 the shoulder (5.0, -0.10 above
// the axis) down the fill slope, at 20 the kerb top (3.5, +0.08) level to
// the sidewalk edge.
TEST_F(LineaTalud, CatchLinesByCodesBetweenSections) {
  struct Caso {
    double zS, z0, z1, zA;
  } casos[] = {{kSinCota, kSinCota, kSinCota, 100.19}, {101.0, 100.5, 101.2, 100.34}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.zS);
    PuntoXYZ a, b;
    ASSERT_EQ(secciones_.LineaCodigosEntrePKs(10, 0, 20, c.zS, c.z0, c.z1, "2", "3", 1, a, b, nullptr), 1);
    EXPECT_NEAR(a.x, 4.25, kTol);
    EXPECT_NEAR(a.y, c.zA, kTol);
    EXPECT_NEAR(b.x, 104.25, kTol);
    EXPECT_NEAR(b.y, c.zA - 100.0 / 3.0, 1e-7);
  }
  PuntoXYZ a, b;
  TextosTransversal t;
  ASSERT_EQ(secciones_.LineaCodigosEntrePKs(50, 40, 60, kSinCota, kSinCota, kSinCota, "1", "4", 1, a, b, &t), 0);
  char falta[256];
  FormatearMensaje(falta, sizeof falta, ObtenerMensaje(1, 9, 146), {"4"});
  EXPECT_STREQ(t.linea1, falta);
}

}  // namespace
