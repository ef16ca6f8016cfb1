/*
 * Fits the translation, height-slope and composite models to small point sets whose answers can be
 * worked out by hand. Llenar turns rows of numbers into control points, and Lineas captures what a
 * model would write to a file, so parameters and their text are checked together. The failing
 * cases check the status as well as the result, because the status tells the caller why a fit
 * stopped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "geodesy/localsys/translation_models.h"

namespace {

// Source x, y, z, target X, Y, Z, then whether the point counts for the horizontal and for the
// vertical fit.
struct Punto {
  double x, y, z, X, Y, Z;
  bool h, v;
};

// Names run T1, T2 and so on. The used flag is not set here, so the fits depend on a new point
// being in use.
void Llenar(CListaPuntosControl& lista, const std::vector<Punto>& puntos) {
  int i = 0;
  for (const auto& p : puntos) {
    CPuntoControl c;
    c.FijarNombre(("T" + std::to_string(++i)).c_str());
    c.FijarOrigen(p.x, p.y, p.z);
    c.FijarDestino(p.X, p.Y, p.Z);
    c.FijarControlHorizontal(p.h);
    c.FijarControlVertical(p.v);
    lista.Anadir(c);
  }
}

// open_memstream fills in the pointer and the length when the stream is closed, so the text is
// copied after fclose. The buffer belongs to the caller and is released with free.
std::string Lineas(CTransformacionLocal& m, bool inversos) {
  char* texto = nullptr;
  std::size_t n = 0;
  FILE* f = open_memstream(&texto, &n);
  if (inversos)
    m.EscribirParametrosInversos(f);
  else
    m.EscribirParametros(f);
  std::fclose(f);
  std::string r(texto, n);
  free(texto);
  return r;
}

}  // namespace

TEST(Translations, SpatialModeSplitsHorizontalAndVertical) {
  // Two horizontal-only and two vertical-only points: dx, dy from the first
  // pair, dz from the second; all four get three residuals.
  CListaPuntosControl lista;
  Llenar(lista, {{0, 0, 0, 10.0, 20.0, 999, true, false},
                 {5, 5, 5, 15.2, 24.8, -999, true, false},
                 {1, 1, 1, 500, 500, 4.0, false, true},
                 {2, 2, 2, -500, -500, 5.0, false, true}});
  CTraslaciones m(&lista, kTraslacionEspacial);
  ASSERT_TRUE(m.Ajustar());
  double dx, dy, dz;
  ASSERT_TRUE(m.ObtenerParametros(&dx, &dy, &dz));
  // The differences are 10 and 10.2 in x, 20 and 19.8 in y, and 3 twice in z. Targets such as 999
  // and 500 would show at once if a point were counted in a direction it has no control for.
  EXPECT_NEAR(dx, 10.1, 1e-12);
  EXPECT_NEAR(dy, 19.9, 1e-12);
  EXPECT_NEAR(dz, 3.0, 1e-12);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NE(lista.Elemento(i).ResiduoX(), kNoDefinido);
    EXPECT_NE(lista.Elemento(i).ResiduoZ(), kNoDefinido);
  }
  EXPECT_NEAR(lista.Elemento(0).ResiduoX(), -0.1, 1e-12);  // observed - computed
  EXPECT_NEAR(lista.Elemento(2).ResiduoZ(), 0.0, 1e-12);
  char t[3][64];
  m.TextosParametros(t[0], t[1], t[2]);
  char esperado[64];
  // The deviations from the mean are -0.1 and 0.1, so the spread is sqrt(0.02 / (2 - 1)). Byte B1
  // is the plus-minus sign in Latin-1.
  std::snprintf(esperado, sizeof esperado, "10.10000 \xB1 %0.5lf", std::sqrt(0.02));
  EXPECT_STREQ(t[0], esperado);
  EXPECT_EQ(Lineas(m, false), "10.10000\n19.90000\n3.00000\n");
  EXPECT_EQ(m.DesviacionTipica(), kNoDefinido);  // only the vertical mode sets it

  double x, y, z;
  ASSERT_TRUE(m.Transformar(&x, &y, &z, 1, 2, 3));
  EXPECT_NEAR(z, 6.0, 1e-12);
}

TEST(Translations, ModesSinglePointAndFailures) {
  CListaPuntosControl uno;
  Llenar(uno, {{100, 200, 10, 101.5, 198.0, 12.25, true, true}});
  CTraslaciones plano(&uno, kTraslacionPlana);
  ASSERT_TRUE(plano.Ajustar());
  // 77 is a marker: the plane mode must leave dz as it finds it.
  double dx = 0, dy = 0, dz = 77;
  ASSERT_TRUE(plano.ObtenerParametros(&dx, &dy, &dz));
  EXPECT_NEAR(dx, 1.5, 1e-12);
  EXPECT_NEAR(dy, -2.0, 1e-12);
  EXPECT_EQ(dz, 77);  // not its mode: untouched
  double e3, eh, ev;
  plano.ObtenerErrorMedio(&e3, &eh, &ev);
  EXPECT_EQ(eh, kNoDefinido);  // one point: not computed
  EXPECT_EQ(uno.Elemento(0).ResiduoZ(), kNoDefinido);
  double x, y, z;
  ASSERT_TRUE(plano.Transformar(&x, &y, &z, 0, 0, 5));
  EXPECT_EQ(z, 5);
  EXPECT_EQ(Lineas(plano, true), "-1.50000\n2.00000\n");

  CTraslaciones vertical(&uno, kTraslacionVertical);
  uno.Elemento(0).FijarControlVertical(false);
  EXPECT_FALSE(vertical.Ajustar());
  EXPECT_EQ(vertical.EstadoAjuste(), kEstadoSinPuntosTraslacion);
  CListaPuntosControl soloH;
  Llenar(soloH, {{0, 0, 0, 1, 1, 1, true, false}});
  // The point is selected, because spatial mode accepts either kind of control, but no point is
  // left to give dz, so the fit still fails.
  CTraslaciones espacial(&soloH, kTraslacionEspacial);
  EXPECT_FALSE(espacial.Ajustar());
  EXPECT_EQ(espacial.EstadoAjuste(), kEstadoSinPuntosTraslacion);

  // The two zeros are ignored in vertical mode; x and y pass through unchanged.
  CTraslaciones dado(kTraslacionVertical, 0, 0, 2.5);
  ASSERT_TRUE(dado.Transformar(&x, &y, &z, 1, 2, 3));
  EXPECT_EQ(x, 1);
  EXPECT_EQ(z, 5.5);
  EXPECT_EQ(Lineas(dado, false), "2.50000\n");
  EXPECT_EQ(Lineas(dado, true), "?\n");
}

TEST(HeightSlopes, ExactPlaneAndCollinearPoints) {
  // dz = 0.5 + 0.01 (x - 1000) - 0.02 (y - 2000): three points fit exactly.
  auto Z = [](double x, double y) { return 100.0 + 0.5 + 0.01 * (x - 1000) - 0.02 * (y - 2000); };
  CListaPuntosControl lista;
  Llenar(lista, {{1000, 2000, 100, 1000, 2000, Z(1000, 2000), true, true},
                 {1100, 2000, 100, 1100, 2000, Z(1100, 2000), true, true},
                 {1000, 2100, 100, 1000, 2100, Z(1000, 2100), true, true}});
  CDesnivelPendientes m(&lista);
  ASSERT_TRUE(m.Ajustar());
  double ox, oy, dz, px, py;
  ASSERT_TRUE(m.ObtenerParametros(&ox, &oy, &dz, &px, &py));
  // The first selected point serves as the origin of the slopes, so dz is the height difference at
  // that point.
  EXPECT_EQ(ox, 1000);
  EXPECT_EQ(oy, 2000);
  EXPECT_NEAR(dz, 0.5, 1e-12);
  EXPECT_NEAR(px, 0.01, 1e-14);
  EXPECT_NEAR(py, -0.02, 1e-14);
  // Three points for three unknowns leave nothing over to estimate a spread from.
  EXPECT_EQ(m.DesviacionTipica(), 0.0);
  EXPECT_NEAR(lista.Elemento(1).ResiduoZ(), 0.0, 1e-12);
  double x, y, z;
  ASSERT_TRUE(m.Transformar(&x, &y, &z, 1050, 1990, 100));
  EXPECT_NEAR(z, Z(1050, 1990), 1e-12);
  EXPECT_EQ(Lineas(m, false), "1000.00000\n2000.00000\n0.50000\n0.010000000000000\n-0.020000000000000\n");

  CListaPuntosControl linea, dos;
  // On this line x equals y at each point, so the two slopes cannot be told apart and the
  // equations have no single solution.
  Llenar(linea,
         {{0, 0, 0, 0, 0, 1, true, true}, {10, 10, 0, 10, 10, 2, true, true}, {20, 20, 0, 20, 20, 3, true, true}});
  Llenar(dos, {{0, 0, 0, 0, 0, 1, true, true}, {10, 0, 0, 10, 0, 2, true, true}});
  CDesnivelPendientes enLinea(&linea), pocos(&dos);
  EXPECT_FALSE(enLinea.Ajustar());
  EXPECT_EQ(enLinea.EstadoAjuste(), kEstadoSolucionFallida);
  EXPECT_FALSE(pocos.Ajustar());
  EXPECT_EQ(pocos.EstadoAjuste(), kEstadoPocosPuntosPendientes);
}

TEST(Composite, HelmertWithHeightModels) {
  // Plane: 2D Helmert (rotation 0.01 rad, scale 1.0001, shift); heights:
  // offset 2 m plus slopes for type 8.
  const double th = 0.01, s = 1.0001, tx = -449000.0, ty = -4398000.0;
  std::vector<Punto> puntos;
  // The first point is the origin that the height fit will pick, which is why v[6] has to be 2.0
  // exactly as built.
  const double xy[5][2] = {{450000, 4400000}, {450500, 4400100}, {450200, 4400700}, {449800, 4400400}, {450300, 4400300}};
  for (auto& p : xy) {
    const double X = s * std::cos(th) * p[0] + s * std::sin(th) * p[1] + tx;
    const double Y = s * std::cos(th) * p[1] - s * std::sin(th) * p[0] + ty;
    const double z = 100.0 + (p[0] - 450000) * 0.001;
    puntos.push_back({p[0], p[1], z, X, Y, z + 2.0 + 0.0005 * (p[0] - 450000) - 0.0002 * (p[1] - 4400000), true, true});
  }
  CListaPuntosControl lista;
  Llenar(lista, puntos);
  CHelmert2D1DPendientes m8(&lista);
  ASSERT_TRUE(m8.Ajustar()) << m8.EstadoAjuste();
  double v[9];
  ASSERT_TRUE(m8.ObtenerParametros(v));
  EXPECT_NEAR(v[2], th, 1e-12);
  EXPECT_NEAR(v[3], s, 1e-12);
  EXPECT_NEAR(v[6], 2.0, 1e-9);
  EXPECT_NEAR(v[7], 0.0005, 1e-12);
  double x, y, z;
  // The point lies 100 east and 200 north of the origin: 0.0005 * 100 = 0.05 and -0.0002 * 200 =
  // -0.04, giving 102.11.
  ASSERT_TRUE(m8.Transformar(&x, &y, &z, 450100, 4400200, 100.1));
  EXPECT_NEAR(z, 100.1 + 2.0 + 0.05 - 0.04, 1e-9);
  // Type 8 writes nine lines, type 7 five.
  std::string l8 = Lineas(m8, false);
  EXPECT_EQ(std::count(l8.begin(), l8.end(), '\n'), 9);

  CHelmert2D1D m7(&lista);
  ASSERT_TRUE(m7.Ajustar());
  std::string l7 = Lineas(m7, false);
  EXPECT_EQ(std::count(l7.begin(), l7.end(), '\n'), 5);
  double h, vv;
  m7.DesviacionesTipicas(&h, &vv);
  EXPECT_NEAR(h, 0.0, 1e-6);
  EXPECT_GT(vv, 0.0);  // a plain offset cannot follow the slopes
  double maxX, maxY, maxZ;
  char nx[33], ny[33], nz[33];
  EXPECT_EQ(m7.ResiduosMaximos(&maxX, nx, &maxY, ny, &maxZ, nz), 5);
  EXPECT_GT(maxZ, 0.0);

  // The composite fails with its inner model's status.
  CListaPuntosControl dos;
  // Two points are enough for the four plane unknowns but not for the three height unknowns, so
  // the failure comes from the second model.
  Llenar(dos, {puntos[0], puntos[1]});
  CHelmert2D1DPendientes corto(&dos);
  EXPECT_FALSE(corto.Ajustar());
  EXPECT_EQ(corto.EstadoAjuste(), kEstadoPocosPuntosPendientes);

  CHelmert2D1D dado(0, 0, 0, 1, 1.25);
  ASSERT_TRUE(dado.Transformar(&x, &y, &z, 3, 4, 5));
  EXPECT_EQ(x, 3);
  EXPECT_EQ(z, 6.25);
  // One "?" comes from each inner model.
  EXPECT_EQ(Lineas(dado, true), "?\n?\n");
}
