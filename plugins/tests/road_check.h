#pragma once
// Checks on the alignment files the road-design plug-ins write: the file is
// loaded with the program's own alignment reader, and each element is
// evaluated by the road model from its record to its end, which must be the
// source's next point.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/files.h"
#include "road/evaluacion_eje.h"
#include "road/fichero_eje.h"
#include "road/rasante.h"

namespace plugtest {

// Loads an alignment file's text as the program does (needs a program root).
inline std::vector<RegistroEje> LeerEje(const std::string& texto) {
  std::istringstream in(texto);
  std::string linea;
  int lineas = 0;
  while (std::getline(in, linea)) {
    EXPECT_LT(linea.size() + 1, 256u) << linea;
    ++lineas;
  }
  std::vector<RegistroEje> r;
  EXPECT_TRUE(plat::WriteFileAtomically("\\leido.eje", texto));
  EXPECT_EQ(CargarEjeDeFichero(r, "\\leido.eje"), 1);
  EXPECT_EQ(static_cast<int>(r.size()), lineas);
  return r;
}

struct PuntoFuente {
  double pk, x, y, acimut;  // acimut in gons
};

inline double Curvatura(double radio) { return radio == 0.0 ? 0.0 : 1.0 / radio; }

// Records at the source's stations and points, and every element, evaluated
// by the road model, reaching the next point within 1 mm with its azimuth.
inline void ComprobarGeometria(std::vector<RegistroEje> r, const std::vector<PuntoFuente>& fuente) {
  ASSERT_EQ(r.size(), fuente.size());
  const int n = static_cast<int>(r.size());
  CompletarLongitudesEje(r.data(), n);
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(r[i].PK, fuente[i].pk, 0.0005) << "record " << i;
    EXPECT_NEAR(r[i].X, fuente[i].x, 0.0006) << "record " << i;
    EXPECT_NEAR(r[i].Y, fuente[i].y, 0.0006) << "record " << i;
    EXPECT_NEAR(r[i].Acimut, fuente[i].acimut, 0.0001) << "record " << i;
    if (i + 1 == n) break;
    double fin = r[i + 1].PK;
    CPunto3D p;
    double az = 0, radio = 0;
    switch (r[i].Tipo) {
      case kEjeRecta: PuntoEnRecta(r.data(), i, fin, p, az, radio); break;
      case kEjeArco: PuntoEnArco(r.data(), i, fin, p, az, radio); break;
      default: {
        // The parameter agrees with the length and the change of curvature.
        double dk = std::fabs(Curvatura(r[i].Radio) - (i > 0 ? Curvatura(r[i - 1].Radio) : 0.0));
        EXPECT_NEAR(r[i].Parametro * r[i].Parametro * dk, fin - r[i].PK, 0.01) << "record " << i;
        PuntoEnClotoide(r.data(), i, fin, 0.0, p, az, radio);
      }
    }
    EXPECT_NEAR(std::hypot(p.X() - fuente[i + 1].x, p.Y() - fuente[i + 1].y), 0.0, 0.001) << "element " << i;
    EXPECT_NEAR(std::remainder(az - fuente[i + 1].acimut, 400.0), 0.0, 0.001) << "element " << i;
  }
  // Between the records the model follows the elements: halfway along each
  // the point lies within the chord's reach of both ends.
  for (int i = 0; i + 1 < n; ++i) {
    CPunto3D p;
    double az, radio;
    double medio = (r[i].PK + r[i + 1].PK) / 2;
    ASSERT_EQ(PuntoEnEje(n, r.data(), medio, 0.0, p, az, radio), 1) << medio;
    double mitad = (r[i + 1].PK - r[i].PK) / 2;
    EXPECT_LE(std::hypot(p.X() - fuente[i].x, p.Y() - fuente[i].y), mitad + 0.001) << "element " << i;
    EXPECT_LE(std::hypot(p.X() - fuente[i + 1].x, p.Y() - fuente[i + 1].y), mitad + 0.001) << "element " << i;
  }
}

// A grade-line file's text loaded by the program's reader and evaluated with
// parabolic curves at the source's stations.
struct CotaFuente {
  double pk, cota;
};
inline void ComprobarRasante(const std::string& texto, const std::vector<CotaFuente>& fuente) {
  ASSERT_TRUE(plat::WriteFileAtomically("\\leido.ras", texto));
  std::vector<ElementoRasante> v;
  ASSERT_EQ(LeerRasanteDeFichero(v, "\\leido.ras"), 1);
  for (const CotaFuente& f : fuente) {
    double cota = 0;
    ASSERT_EQ(CotaRasanteEnPK(static_cast<int>(v.size()), v.data(), f.pk, cota, 1), 1) << f.pk;
    EXPECT_NEAR(cota, f.cota, 0.001) << f.pk;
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
