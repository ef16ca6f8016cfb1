#pragma once
// Five-point sections of a simple road at every station of a range: the
// axis, the two platform edges and the two slope ends, from an axis
// elevation or a grade line, with fixed superelevation or the job's.
#include <vector>

#include "project/data_records.h"
#include "road/elemento_rasante.h"
#include "road/transversales.h"

struct DatosSeccionSencilla {
  double pkInicial = 0.0, pkFinal = 0.0, intervalo = 1.0;
  double cotaEje = 0.0, incremento = 0.0;
  double peralteIzquierdo = 0.0, peralteDerecho = 0.0;  // percent
  double anchoIzquierdo = 4.0, anchoDerecho = 4.0;      // platform widths, m
  double taludIzquierdo = 1.0, taludDerecho = 1.0;      // horizontal over vertical, signed
  // The axis elevation from this grade line (stations off it get no
  // section); null: the fixed axis elevation.
  const std::vector<ElementoRasante>* rasante = nullptr;
  // The superelevation from these records (none found: 0 and 0); null: the
  // fixed values.
  const std::vector<RegistroPeralte>* peraltes = nullptr;
};

// The stations first + k x interval up to the last (within 0.0001), so no
// sum of steps drops the last one. Appends the points in station, then
// offset order; the number of sections made.
long long GenerarSeccionesSencillas(const DatosSeccionSencilla& d, CTransversales& salida);

// A slope typed in the display unit as x/y, its sign kept when it is too
// small to divide by (a small fill stays a fill).
double TaludDesdeUnidad(int unidad, double valor);
