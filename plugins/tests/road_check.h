#pragma once
// Checks on the alignment files the road-design plug-ins write: the file is
// read back with the program's own record reader, and each element is
// followed from its start by integrating its curvature (straight 0, arc 1/R,
// clothoid linear between the neighbouring radii) to see that it reaches the
// source's next point.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "road/alignment_record_io.h"

namespace plugtest {

inline std::vector<RegistroEje> LeerEje(const std::string& texto) {
  std::vector<RegistroEje> r;
  std::istringstream in(texto);
  std::string linea;
  while (std::getline(in, linea)) {
    EXPECT_LT(linea.size() + 1, 256u);
    std::vector<char> buf(linea.begin(), linea.end());
    buf.push_back('\0');
    RegistroEje e;
    EXPECT_EQ(LeerRegistroEje(e, buf.data()), 1) << linea;
    r.push_back(e);
  }
  return r;
}

struct PuntoFuente {
  double pk, x, y, acimut;  // acimut in gons
};

inline double Curvatura(double radio) { return radio == 0.0 ? 0.0 : 1.0 / radio; }

// Point and azimuth (gons) at distance t along element i.
inline void Seguir(const std::vector<RegistroEje>& r, std::size_t i, double t, double& x, double& y, double& az) {
  const RegistroEje& e = r[i];
  double L = r[i + 1].PK - e.PK;
  double k1 = 0, k2 = 0;
  if (e.Tipo == kEjeArco) {
    k1 = k2 = Curvatura(e.Radio);
  } else if (e.Tipo == kEjeClotoide) {
    k1 = i > 0 ? Curvatura(r[i - 1].Radio) : 0.0;
    k2 = Curvatura(e.Radio);
  }
  const double a0 = e.Acimut * M_PI / 200.0;
  auto theta = [&](double s) { return a0 + k1 * s + (L > 0 ? (k2 - k1) * s * s / (2 * L) : 0.0); };
  const int n = 2000;
  double h = t / n, sx = 0, sy = 0;
  for (int k = 0; k <= n; ++k) {
    double w = (k == 0 || k == n) ? 1 : (k % 2 ? 4 : 2);
    sx += w * std::sin(theta(k * h));
    sy += w * std::cos(theta(k * h));
  }
  x = e.X + sx * h / 3;
  y = e.Y + sy * h / 3;
  az = theta(t) * 200.0 / M_PI;
}

// Records at the source's stations and points, and every element reaching
// the next point within 1 mm with the next azimuth.
inline void ComprobarGeometria(const std::vector<RegistroEje>& r, const std::vector<PuntoFuente>& fuente) {
  ASSERT_EQ(r.size(), fuente.size());
  for (std::size_t i = 0; i < r.size(); ++i) {
    EXPECT_NEAR(r[i].PK, fuente[i].pk, 0.0005) << "record " << i;
    EXPECT_NEAR(r[i].X, fuente[i].x, 0.0006) << "record " << i;
    EXPECT_NEAR(r[i].Y, fuente[i].y, 0.0006) << "record " << i;
    EXPECT_NEAR(r[i].Acimut, fuente[i].acimut, 0.0001) << "record " << i;
    if (i + 1 == r.size()) break;
    if (r[i].Tipo == kEjeClotoide) {
      // The parameter agrees with the length and the change of curvature.
      double dk = std::fabs(Curvatura(r[i].Radio) - (i > 0 ? Curvatura(r[i - 1].Radio) : 0.0));
      double L = r[i + 1].PK - r[i].PK;
      EXPECT_NEAR(r[i].Parametro * r[i].Parametro * dk, L, 0.01) << "record " << i;
    }
    double x, y, az;
    Seguir(r, i, r[i + 1].PK - r[i].PK, x, y, az);
    EXPECT_NEAR(std::hypot(x - fuente[i + 1].x, y - fuente[i + 1].y), 0.0, 0.001) << "element " << i;
    EXPECT_NEAR(az, fuente[i + 1].acimut, 0.001) << "element " << i;
  }
}

// The alignment used by the fixtures: from (1000, 2000) eastwards, a 100 m
// straight, a clothoid A 100 into a right-hand arc R 200 of 80 m, a clothoid
// A 100 out of it and a 70 m straight. Points computed independently by
// numerical integration.
inline std::vector<PuntoFuente> EjeDePrueba(double pk0 = 0.0) {
  return {{pk0 + 0, 1000.0000, 2000.0000, 100.0},        {pk0 + 100, 1100.0000, 2000.0000, 100.0},
          {pk0 + 150, 1149.9219, 1997.9190, 107.95775},  {pk0 + 230, 1225.2296, 1972.5442, 133.42254},
          {pk0 + 280, 1266.2310, 1943.9888, 141.38029},  {pk0 + 350, 1321.9569, 1901.6258, 141.38029}};
}

}  // namespace plugtest
