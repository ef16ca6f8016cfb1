#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geodesy/localsys/plane_models.h"

namespace {

struct Par {
  const char* nombre;
  double x, y, X, Y;
};

void Llenar(CListaPuntosControl& lista, const std::vector<Par>& pares) {
  for (const auto& p : pares) {
    CPuntoControl c;
    c.FijarNombre(p.nombre);
    c.FijarOrigen(p.x, p.y, 100.0);
    c.FijarDestino(p.X, p.Y, 50.0);
    lista.Anadir(c);
  }
}

// Redundant examples whose solution follows by hand from the centroid
// formulas (the design of both is orthogonal after centring).
const std::vector<Par> kTresPuntos = {
    {"P1", 0, 0, 100.0, 200.0}, {"P2", 10, 0, 110.0, 201.0}, {"P3", 0, 10, 99.3, 210.0}};
const std::vector<Par> kCuatroPuntos = {{"P1", 0, 0, 100.0, 200.0},
                                        {"P2", 10, 0, 110.0, 201.0},
                                        {"P3", 0, 10, 99.3, 210.0},
                                        {"P4", 10, 10, 109.6, 211.2}};

}  // namespace

TEST(Helmert2D, RedundantFitMatchesHandSolution) {
  // a = 1191/1200, b = -102/1200, tx = ty = 100.075/200.075; residuals
  // +-0.075; sigma0 = sqrt(0.0225 / 2); Q(a) = 1/133.3, Q(tx) = 0.5.
  CListaPuntosControl lista;
  Llenar(lista, kTresPuntos);
  CHelmert2D m(&lista);
  ASSERT_TRUE(m.Ajustar());
  double tx, ty, giro, escala;
  ASSERT_TRUE(m.ObtenerParametros(&tx, &ty, &giro, &escala));
  const double a = 0.9925, b = -0.085;
  EXPECT_NEAR(tx, 100.075, 1e-10);
  EXPECT_NEAR(ty, 200.075, 1e-10);
  EXPECT_NEAR(giro, std::atan2(b, a), 1e-12);
  EXPECT_NEAR(escala, std::hypot(a, b), 1e-12);
  const double residuos[3][2] = {{0.075, 0.075}, {0.0, -0.075}, {-0.075, 0.0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(lista.Elemento(i).ResiduoX(), residuos[i][0], 1e-10) << i;
    EXPECT_NEAR(lista.Elemento(i).ResiduoY(), residuos[i][1], 1e-10) << i;
    EXPECT_EQ(lista.Elemento(i).ResiduoZ(), kNoDefinido);
  }
  const double s0 = std::sqrt(0.0225 / 2);
  EXPECT_NEAR(m.DesviacionTipica(), s0, 1e-12);
  double e3, eh, ev;
  m.ObtenerErrorMedio(&e3, &eh, &ev);
  EXPECT_NEAR(eh, std::sqrt(0.0225 / 3), 1e-12);
  EXPECT_EQ(e3, 0.0);  // no Z residuals: 0, not unset
  EXPECT_EQ(ev, 0.0);
  char t[4][kLongitudTextoParametro];
  m.TextosParametros(t[0], t[1], t[2], t[3]);
  EXPECT_STREQ(t[0], "100.07500 \xB1 0.07500");  // sd(tx) = sqrt(0.5) sigma0
  double maxX, maxY, maxZ;
  char nx[33], ny[33], nz[33];
  EXPECT_EQ(m.ResiduosMaximos(&maxX, nx, &maxY, ny, &maxZ, nz), 3);
  EXPECT_STREQ(nx, "P1");  // P1 and P3 tie: the first wins
  EXPECT_STREQ(ny, "P1");
  EXPECT_EQ(maxZ, kNoDefinido);

  // The inverse is its own fit from target to source.
  CListaPuntosControl invertida;
  for (const auto& p : kTresPuntos) {
    CPuntoControl c;
    c.FijarNombre(p.nombre);
    c.FijarOrigen(p.X, p.Y, 0);
    c.FijarDestino(p.x, p.y, 0);
    invertida.Anadir(c);
  }
  CHelmert2D inversa(&invertida);
  ASSERT_TRUE(inversa.Ajustar());
  double vi[4], vd[4];
  ASSERT_TRUE(inversa.ObtenerVector(vd));
  ASSERT_TRUE(m.ObtenerVectorInverso(vi));
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(vi[i], vd[i], 1e-9);
  double x2, y2, z2;
  ASSERT_TRUE(m.Transformar(&x2, &y2, &z2, 10, 0, 55.5));
  EXPECT_NEAR(x2, 110.0, 1e-10);
  EXPECT_NEAR(y2, 200.925, 1e-10);
  EXPECT_EQ(z2, 55.5);
}

TEST(Helmert2D, ExactCasesAndFailures) {
  {
    CListaPuntosControl lista;
    Llenar(lista, {{"A", 450000, 4400000, 1000, 2000}, {"B", 450300, 4400400, 1300.3, 2400.1}});
    CHelmert2D m(&lista);
    ASSERT_TRUE(m.Ajustar());
    EXPECT_EQ(m.DesviacionTipica(), 0.0);
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(lista.Elemento(i).ResiduoX(), 0.0, 1e-7);
    double x, y, z;
    ASSERT_TRUE(m.Transformar(&x, &y, &z, 450300, 4400400, 0));
    EXPECT_NEAR(x, 1300.3, 1e-6);
    EXPECT_NEAR(y, 2400.1, 1e-6);
  }
  {
    CListaPuntosControl lista;
    Llenar(lista, {{"A", 5, 5, 5, 5}, {"B", 9, 1, 9, 1}, {"C", -3, 2, -3, 2}});
    CHelmert2D m(&lista);
    ASSERT_TRUE(m.Ajustar());
    double v[4], vi[4];
    ASSERT_TRUE(m.ObtenerVector(v));
    ASSERT_TRUE(m.ObtenerVectorInverso(vi));
    const double identidad[4] = {0, 0, 0, 1};
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(v[i], identidad[i], 1e-12);
      EXPECT_NEAR(vi[i], identidad[i], 1e-12);
    }
  }
  struct Case {
    const char* what;
    std::vector<Par> pares;
    int estado;
    bool soloDirecto;  // the inverse fit would fail first
  } cases[] = {
      {"one point", {{"A", 0, 0, 1, 1}}, kEstadoPocosPuntosHelmert, false},
      {"coincident sources", {{"A", 450000, 4400000, 1, 1}, {"B", 450000, 4400000, 5, 5}}, kEstadoSolucionFallida,
       false},
      {"coincident targets", {{"A", 0, 0, 3, 3}, {"B", 10, 0, 3, 3}}, kEstadoSolucionFallida, false},
      {"all targets on one spot", {{"A", 0, 0, 3, 3}, {"B", 10, 0, 3, 3}}, kEstadoEscalaNula, true},
  };
  for (const auto& c : cases) {
    CListaPuntosControl lista;
    Llenar(lista, c.pares);
    CHelmert2D m(&lista);
    EXPECT_FALSE(c.soloDirecto ? m.AjustarDirecto() : m.Ajustar()) << c.what;
    EXPECT_EQ(m.EstadoAjuste(), c.estado) << c.what;
    double v[4];
    EXPECT_FALSE(m.ObtenerVector(v));
  }
  // Points left out: not used, no horizontal control, or a missing target.
  CListaPuntosControl lista;
  Llenar(lista, kTresPuntos);
  Llenar(lista, {{"X", 1, 1, 1, 1}, {"Y", 2, 2, 2, 2}, {"Z", 3, 3, 3, 3}});
  lista.Elemento(3).FijarUsado(false);
  lista.Elemento(4).FijarControlHorizontal(false);
  lista.Elemento(5).FijarYDestino(kNoDefinido);
  CHelmert2D m(&lista);
  EXPECT_EQ(m.SeleccionarPuntos(), 3);
  ASSERT_TRUE(m.Ajustar());
  EXPECT_NEAR(m.DesviacionTipica(), std::sqrt(0.0225 / 2), 1e-12);
  EXPECT_EQ(lista.Elemento(3).ResiduoX(), kNoDefinido);
}

TEST(Affine2D, RedundantFitMatchesHandSolution) {
  // Per axis a plane on a 2 x 2 grid: coefficients from the contrasts, the
  // residuals are the interaction (+-0.075 in X, +-0.05 in Y).
  CListaPuntosControl lista;
  Llenar(lista, kCuatroPuntos);
  CAfin2D m(&lista);
  ASSERT_TRUE(m.Ajustar());
  double a1, a2, c1, b1, b2, c2;
  m.Coeficientes(&a1, &a2, &c1, &b1, &b2, &c2);
  EXPECT_NEAR(a1, 1.015, 1e-12);
  EXPECT_NEAR(a2, -0.055, 1e-12);
  EXPECT_NEAR(c1, 99.925, 1e-10);
  EXPECT_NEAR(b1, 0.11, 1e-12);
  EXPECT_NEAR(b2, 1.01, 1e-12);
  EXPECT_NEAR(c2, 199.95, 1e-10);
  double tx, ty, giro, deformacion, sx, sy;
  ASSERT_TRUE(m.ObtenerParametros(&tx, &ty, &giro, &deformacion, &sx, &sy));
  EXPECT_NEAR(giro, -std::atan2(0.11, 1.015), 1e-12);
  EXPECT_NEAR(deformacion, std::atan2(-0.055, 1.01) + std::atan2(0.11, 1.015), 1e-12);
  EXPECT_NEAR(sx, std::hypot(1.015, 0.11), 1e-12);
  EXPECT_NEAR(sy, std::hypot(-0.055, 1.01), 1e-12);
  const double rx[4] = {-0.075, 0.075, 0.075, -0.075}, ry[4] = {-0.05, 0.05, 0.05, -0.05};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(lista.Elemento(i).ResiduoX(), rx[i], 1e-10);
    EXPECT_NEAR(lista.Elemento(i).ResiduoY(), ry[i], 1e-10);
  }
  const double s0 = std::sqrt(0.0325 / 2);
  EXPECT_NEAR(m.DesviacionTipica(), s0, 1e-12);
  char t[6][kLongitudTextoParametro];
  m.TextosParametros(t[0], t[1], t[2], t[3], t[4], t[5]);
  char esperado[kLongitudTextoParametro];
  std::snprintf(esperado, sizeof esperado, "99.92500 \xB1 %0.5lf", std::sqrt(0.75) * s0);  // Q(c1) = 3/4
  EXPECT_STREQ(t[0], esperado);
  double x, y, z;
  ASSERT_TRUE(m.Transformar(&x, &y, &z, 10, 10, 7));
  EXPECT_NEAR(x, 109.6 - 0.075, 1e-10);
  EXPECT_EQ(z, 7);

  CListaPuntosControl dos, alineados;
  Llenar(dos, {{"A", 0, 0, 0, 0}, {"B", 1, 0, 1, 0}});
  Llenar(alineados, {{"A", 450000, 4400000, 0, 0}, {"B", 450010, 4400020, 10, 0}, {"C", 450025, 4400050, 25, 0}});
  CAfin2D pocos(&dos), linea(&alineados);
  EXPECT_FALSE(pocos.Ajustar());
  EXPECT_EQ(pocos.EstadoAjuste(), kEstadoPocosPuntosAfin);
  EXPECT_FALSE(linea.Ajustar());
  EXPECT_EQ(linea.EstadoAjuste(), kEstadoSolucionFallida);
}

namespace {

void Proyectar(const double* p, double x, double y, double* X, double* Y) {
  const double D = p[6] * x + p[7] * y + 1.0;
  *X = (p[0] * x + p[1] * y + p[2]) / D;
  *Y = (p[3] * x + p[4] * y + p[5]) / D;
}

}  // namespace

TEST(Projective2D, FourPointsFitExactly) {
  struct Case {
    const char* what;
    double p[8];
    double x0, y0;  // where the control points lie
  } cases[] = {
      {"site coordinates", {1.02, 0.03, 500.0, -0.02, 0.98, 800.0, 2e-4, -1e-4}, 0, 0},
      {"projected coordinates",
       {0.9999, 1e-4, -448000.0, -1e-4, 1.0001, -4398000.0, 2e-11, -1e-12},
       450000, 4400000},
  };
  const double fuente[][2] = {{0, 0}, {100, 0}, {100, 120}, {-10, 90}, {50, 50}};
  for (const auto& c : cases) {
    for (int n : {4, 5}) {
      CListaPuntosControl lista;
      for (int i = 0; i < n; ++i) {
        const double x = c.x0 + fuente[i][0], y = c.y0 + fuente[i][1];
        double X, Y;
        Proyectar(c.p, x, y, &X, &Y);
        Llenar(lista, {{"P", x, y, X, Y}});
      }
      CProyectiva2D m(&lista);
      ASSERT_TRUE(m.Ajustar()) << c.what << n << " status " << m.EstadoAjuste();
      EXPECT_NEAR(m.DesviacionTipica(), 0.0, 1e-6) << c.what;
      for (int i = 0; i < n; ++i) EXPECT_NEAR(lista.Elemento(i).ResiduoX(), 0.0, 1e-6) << c.what;
      // Inside the site the fitted map agrees with the true one.
      for (double u : {10.0, 60.0}) {
        double X, Y, Z, eX, eY;
        ASSERT_TRUE(m.Transformar(&X, &Y, &Z, c.x0 + u, c.y0 + 2 * u - 30, 1.5));
        Proyectar(c.p, c.x0 + u, c.y0 + 2 * u - 30, &eX, &eY);
        EXPECT_NEAR(X, eX, 1e-4) << c.what;
        EXPECT_NEAR(Y, eY, 1e-4) << c.what;
        EXPECT_EQ(Z, 1.5);
      }
      if (c.x0 == 0) {
        double q[8];
        ASSERT_TRUE(m.ObtenerParametros(q));
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(q[i], c.p[i], 1e-7 * std::fmax(1.0, std::fabs(c.p[i]))) << i;
      }
    }
  }
  CListaPuntosControl tres;
  Llenar(tres, {{"A", 0, 0, 0, 0}, {"B", 1, 0, 1, 0}, {"C", 0, 1, 0, 1}});
  CProyectiva2D pocos(&tres);
  EXPECT_FALSE(pocos.Ajustar());
  EXPECT_EQ(pocos.EstadoAjuste(), kEstadoPocosPuntosProyectiva);

  // Targets that pull a control point onto the vanishing line (D -> 0)
  // fail the fit with a status instead of reusing stale rows.
  CListaPuntosControl fuga;
  Llenar(fuga, {{"A", 0, 0, 0, 0},
                {"B", 100, 0, 1e9, 0},
                {"C", 0, 100, 0, 100},
                {"D", 100, 100, -1e9, 3},
                {"E", 50, 50, 7, -1e9}});
  CProyectiva2D m(&fuga);
  EXPECT_FALSE(m.AjustarDirecto());
  EXPECT_NE(m.EstadoAjuste(), kEstadoSinFallos);

  const double singular[8] = {1, 0, 0, 0, 1, 0, 0.01, 0};
  CProyectiva2D dado(singular);
  double X, Y, Z;
  EXPECT_FALSE(dado.Transformar(&X, &Y, &Z, -100, 5, 0));  // D exactly 0
  EXPECT_TRUE(dado.Transformar(&X, &Y, &Z, 100, 5, 0));
}
