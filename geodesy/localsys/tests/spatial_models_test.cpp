#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "geodesy/localsys/spatial_models.h"

namespace {

constexpr double kSegundo = 3.14159265358979323846 / (180.0 * 3600.0);

struct Siete {
  double tx, ty, tz, rx, ry, rz, s;
};

// Targets from the source by the given model.
void Llenar(CListaPuntosControl& lista, const std::vector<std::array<double, 3>>& fuente, CHelmert3D& modelo) {
  int i = 0;
  for (const auto& f : fuente) {
    CPuntoControl c;
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "C%d", ++i);
    c.FijarNombre(nombre);
    c.FijarOrigen(f[0], f[1], f[2]);
    double X, Y, Z;
    modelo.Transformar(&X, &Y, &Z, f[0], f[1], f[2]);
    c.FijarDestino(X, Y, Z);
    lista.Anadir(c);
  }
}

const std::vector<std::array<double, 3>> kSitio = {{450000.0, 4400000.0, 100.0}, {451200.0, 4400100.0, 160.0},
                                                   {450900.0, 4401300.0, 95.0},  {449700.0, 4401000.0, 230.0},
                                                   {450500.0, 4400600.0, 180.0}, {451000.0, 4400900.0, 120.0}};

}  // namespace

TEST(Spatial, PublishedPositionVectorExample) {
  // A published datum shift example: tz = 4.5 m, rz = 0.554", scale 0.219 ppm.
  const double fuente[3] = {3657660.66, 255768.55, 5201382.11};
  const double destino[3] = {3657660.78, 255778.43, 5201387.75};
  CBursaWolf3D lineal(0, 0, 4.5, 0, 0, 0.554 * kSegundo, 1 + 0.219e-6);
  CHelmert3D completo(0, 0, 4.5, 0, 0, 0.554 * kSegundo, 1 + 0.219e-6);
  for (CHelmert3D* m : {static_cast<CHelmert3D*>(&lineal), &completo}) {
    double X, Y, Z;
    ASSERT_TRUE(m->Transformar(&X, &Y, &Z, fuente[0], fuente[1], fuente[2]));
    EXPECT_NEAR(X, destino[0], 0.01);
    EXPECT_NEAR(Y, destino[1], 0.01);
    EXPECT_NEAR(Z, destino[2], 0.01);
  }
  CHelmert3D vacio;
  double X, Y, Z;
  EXPECT_FALSE(vacio.Transformar(&X, &Y, &Z, 1, 2, 3));
}

TEST(Spatial, SevenParametersRecoveredAtProjectedMagnitudes) {
  struct Case {
    const char* what;
    Siete verdad;
    bool lineal;
    int metodo;
  } cases[] = {
      {"helmert, distances", {-152.31, 87.456, 12.3, 3.2 * kSegundo, -1.7 * kSegundo, 12.5 * kSegundo, 1 + 14.2e-6},
       false, 1},
      {"helmert, closed form", {-152.31, 87.456, 12.3, 3.2 * kSegundo, -1.7 * kSegundo, 12.5 * kSegundo, 1 + 14.2e-6},
       false, 2},
      {"helmert, large rotation", {-2.5e6, 3.9e6, 40.0, 0.001, 0.002, 0.6, 0.9996}, false, 1},
      {"bursa-wolf, distances", {-152.31, 87.456, 12.3, 3.2 * kSegundo, -1.7 * kSegundo, 12.5 * kSegundo, 1 - 8e-6},
       true, 1},
      {"bursa-wolf, closed form", {10.0, -20.0, 3.0, 0, 0, 0, 1.00001}, true, 2},
      {"helmert, closed form, quarter turn", {10.0, 20.0, 30.0, 0, 0, 3.14159265358979323846 / 2, 2.0}, false, 2},
  };
  for (const auto& c : cases) {
    const Siete& v = c.verdad;
    CHelmert3D helmert(v.tx, v.ty, v.tz, v.rx, v.ry, v.rz, v.s);
    CBursaWolf3D bursa(v.tx, v.ty, v.tz, v.rx, v.ry, v.rz, v.s);
    CListaPuntosControl lista;
    Llenar(lista, kSitio, c.lineal ? static_cast<CHelmert3D&>(bursa) : helmert);
    CHelmert3D* m = c.lineal ? new CBursaWolf3D(&lista) : new CHelmert3D(&lista);
    m->FijarMetodoInicial(c.metodo);
    ASSERT_TRUE(m->Ajustar()) << c.what << " status " << m->EstadoAjuste();
    double p[7];
    ASSERT_TRUE(m->ObtenerVector(p));
    const double esperado[7] = {v.tx, v.ty, v.tz, v.rx, v.ry, v.rz, v.s};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], esperado[i], 1e-4) << c.what << " t" << i;
    for (int i = 3; i < 6; ++i) EXPECT_NEAR(p[i], esperado[i], 1e-10) << c.what << " r" << i;
    EXPECT_NEAR(p[6], esperado[6], 1e-10) << c.what;
    for (int i = 0; i < lista.NumeroElementos(); ++i) {
      EXPECT_NEAR(lista.Elemento(i).ResiduoX(), 0.0, 1e-4) << c.what;
      EXPECT_NEAR(lista.Elemento(i).ResiduoZ(), 0.0, 1e-4) << c.what;
    }
    EXPECT_LT(m->DesviacionTipica(), 1e-4);
    // The inverse fit takes the targets back onto the sources.
    double inv[7];
    ASSERT_TRUE(m->ObtenerVectorInverso(inv));
    CHelmert3D* atras = c.lineal ? static_cast<CHelmert3D*>(new CBursaWolf3D(inv[0], inv[1], inv[2], inv[3], inv[4],
                                                                               inv[5], inv[6]))
                                 : new CHelmert3D(inv[0], inv[1], inv[2], inv[3], inv[4], inv[5], inv[6]);
    double x, y, z;
    const CPuntoControl& q = lista.Elemento(2);
    ASSERT_TRUE(atras->Transformar(&x, &y, &z, q.XDestino(), q.YDestino(), q.ZDestino()));
    EXPECT_NEAR(x, q.XOrigen(), c.lineal ? 1e-2 : 1e-4) << c.what;
    EXPECT_NEAR(z, q.ZOrigen(), c.lineal ? 1e-2 : 1e-4) << c.what;
    delete atras;
    delete m;
  }
}

TEST(Spatial, BursaWolfEqualsHelmertWithoutRotation) {
  CHelmert3D verdad(100.0, -50.0, 7.0, 0, 0, 0, 1.00002);
  CListaPuntosControl a, b;
  Llenar(a, kSitio, verdad);
  Llenar(b, kSitio, verdad);
  // Some noise so the residuals and deviations are not zero.
  const double ruido[6] = {0.004, -0.003, 0.002, -0.001, 0.0, -0.002};
  for (int i = 0; i < 6; ++i) {
    a.Elemento(i).FijarXDestino(a.Elemento(i).XDestino() + ruido[i]);
    b.Elemento(i).FijarXDestino(b.Elemento(i).XDestino() + ruido[i]);
    a.Elemento(i).FijarZDestino(a.Elemento(i).ZDestino() - ruido[5 - i]);
    b.Elemento(i).FijarZDestino(b.Elemento(i).ZDestino() - ruido[5 - i]);
  }
  CHelmert3D h(&a);
  CBursaWolf3D w(&b);
  ASSERT_TRUE(h.Ajustar());
  ASSERT_TRUE(w.Ajustar());
  double ph[7], pw[7];
  ASSERT_TRUE(h.ObtenerVector(ph));
  ASSERT_TRUE(w.ObtenerVector(pw));
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(ph[i], pw[i], i < 3 ? 2e-3 : 1e-9) << i;
  EXPECT_NEAR(h.DesviacionTipica(), w.DesviacionTipica(), 1e-6);
  EXPECT_GT(h.DesviacionTipica(), 0.0);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(a.Elemento(i).ResiduoX(), b.Elemento(i).ResiduoX(), 1e-5);
}

TEST(Spatial, PartlyControlledPointsAndRefusals) {
  CHelmert3D verdad(-120.0, 55.0, 3.0, 0, 0, 5e-5, 1.00001);
  {
    // Three full points and two vertical-only: 15 observations, 11 unknowns.
    CListaPuntosControl lista;
    Llenar(lista, kSitio, verdad);
    lista.Eliminar(5);
    lista.Elemento(3).FijarControlHorizontal(false);
    lista.Elemento(4).FijarControlHorizontal(false);
    // Their target X, Y are estimated, not used: spoil them.
    lista.Elemento(3).FijarXDestino(0.0);
    lista.Elemento(4).FijarYDestino(1e6);
    CHelmert3D m(&lista);
    ASSERT_TRUE(m.Ajustar()) << m.EstadoAjuste();
    double p[7];
    ASSERT_TRUE(m.ObtenerVector(p));
    EXPECT_NEAR(p[0], -120.0, 1e-4);
    EXPECT_NEAR(p[5], 5e-5, 1e-10);
    EXPECT_EQ(lista.Elemento(3).ResiduoX(), 0.0);
    EXPECT_EQ(lista.Elemento(4).ResiduoY(), 0.0);
  }
  {
    // A horizontal-only point: its target Z is estimated and its Z residual 0.
    CListaPuntosControl lista;
    Llenar(lista, kSitio, verdad);
    lista.Elemento(1).FijarControlVertical(false);
    lista.Elemento(1).FijarZDestino(-5000.0);
    CHelmert3D m(&lista);
    ASSERT_TRUE(m.Ajustar());
    EXPECT_EQ(lista.Elemento(1).ResiduoZ(), 0.0);
    double p[7];
    ASSERT_TRUE(m.ObtenerVector(p));
    EXPECT_NEAR(p[2], 3.0, 1e-4);
  }
  struct Case {
    const char* what;
    int puntos;
    int soloVertical;
  } cases[] = {
      {"two points", 2, 0},
      {"one full point and two vertical-only", 3, 2},
  };
  for (const auto& c : cases) {
    CListaPuntosControl lista;
    Llenar(lista, std::vector<std::array<double, 3>>(kSitio.begin(), kSitio.begin() + c.puntos), verdad);
    for (int i = 0; i < c.soloVertical; ++i) lista.Elemento(c.puntos - 1 - i).FijarControlHorizontal(false);
    CHelmert3D m(&lista);
    EXPECT_FALSE(m.Ajustar()) << c.what;
    EXPECT_EQ(m.EstadoAjuste(), kEstadoPocosPuntosEspacial) << c.what;
    double p[7];
    EXPECT_FALSE(m.ObtenerVector(p));
  }
  // Three points on one line cannot fix the rotation about that line.
  CListaPuntosControl linea;
  Llenar(linea, {{450000, 4400000, 100}, {450100, 4400200, 110}, {450300, 4400600, 130}}, verdad);
  CHelmert3D m(&linea);
  EXPECT_FALSE(m.Ajustar());
}

TEST(Spatial, ParameterTextsAndRotationRows) {
  CHelmert3D m(1.5, -2.25, 0.125, 0, 0, 3.14159265358979323846 / 2, 1.000001);
  char t[7][64];
  ASSERT_TRUE(m.TextosParametros(t[0], t[1], t[2], t[3], t[4], t[5], t[6]));
  EXPECT_STREQ(t[0], "1.50000");
  EXPECT_STREQ(t[5], "090\xB0" "00'0.00000''");
  EXPECT_STREQ(t[6], "1.00000100");
  double R[9];
  m.MatrizRotacion(0, 0, 3.14159265358979323846 / 2, R);
  EXPECT_NEAR(R[1], -1.0, 1e-15);
  EXPECT_NEAR(R[3], 1.0, 1e-15);
  CHelmert3D vacio;
  ASSERT_TRUE(vacio.TextosParametros(t[0], t[1], t[2], t[3], t[4], t[5], t[6]));
  EXPECT_STREQ(t[3], "?");
}
