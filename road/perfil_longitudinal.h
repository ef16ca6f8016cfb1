#pragma once
// The grade line as the profile views draw it: its vertices, their extreme
// elevations, and the line traced with its vertical curves sampled every
// metre as two parallel lists of stations and elevations.
#include "road/elemento_rasante.h"
#include "shell/block_vector.h"

class CPerfilLongitudinal {
 public:
  CPerfilLongitudinal();
  ~CPerfilLongitudinal();
  CPerfilLongitudinal(const CPerfilLongitudinal&) = delete;
  CPerfilLongitudinal& operator=(const CPerfilLongitudinal&) = delete;

  // Reads the file named in the path field; always 1 (a file that cannot be
  // read leaves the object empty).
  int CargarRasante();
  // The same with the curve form given instead of the setting.
  int CargarRasante(int tipoAcuerdo);

  double cotaMaxima = 0.0;
  double cotaMinima = 0.0;
  char fichero[260] = {};
  CVectorBloques<double> estaciones{128};
  CVectorBloques<double> cotas{128};
  ElementoRasante* vertices = nullptr;
  int numVertices = 0;
  int reservado = 5;

 private:
  void CotasExtremasRasante();
  void ConstruirPerfil(int tipoAcuerdo);
  void MuestrearAcuerdo(int i, int tipoAcuerdo);
  void Anadir(double pk, double cota);
};
