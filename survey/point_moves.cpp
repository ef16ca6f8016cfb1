/*
 * Turns or shifts chosen records of a points file. Both file functions hand their single-point
 * move to MoverPuntosFichero, which loads, checks, moves and rewrites.
 */
#include "survey/point_moves.h"

#include <cmath>
#include <cstdlib>

#include "project/typed_access.h"
#include "shell/block_vector.h"
#include "shell/geometry/angulos.h"

namespace {

// Every position is checked before the first move, so a bad one returns 0 with the file untouched.
// A position listed twice is moved twice.
template <class Mover>
int MoverPuntosFichero(const char* ruta, const std::vector<int>& posiciones, Mover mover) {
  CVectorBloques<RegistroPunto> puntos;
  if (!LeerFicheroPuntos(puntos, ruta)) return 0;
  for (int i : posiciones)
    if (i < 0 || i >= puntos.Numero()) return 0;
  for (int i : posiciones) mover(puntos[i]);
  return GrabarFicheroPuntos(ruta, puntos);
}

}  // namespace

// Azimuths run clockwise from north, hence sine for X and cosine for Y: (0, 10) turned 100 gons
// about (0, 0) lands on (10, 0).
void GirarPunto(RegistroPunto& p, const PuntoXYZ& centro, double gons) {
  const double d = std::hypot(p.X - centro.x, p.Y - centro.y);
  if (d == 0.0) return;
  const double b = NormalizarAngulo(AcimutEntrePuntos(centro, PuntoXYZ(p.X, p.Y, p.Z)) + gons) * kGonARad;
  p.X = centro.x + d * std::sin(b);
  p.Y = centro.y + d * std::cos(b);
}

void TrasladarPunto(RegistroPunto& p, const PuntoXYZ& s) {
  p.X += s.x;
  p.Y += s.y;
  p.Z += s.z;
}

// An empty attribute is not marked; "1.5" is, because parsing stops at the point.
std::vector<int> PuntosMarcados(const RegistroPunto* puntos, int n) {
  std::vector<int> marcados;
  for (int i = 0; i < n; ++i) {
    char* fin = nullptr;
    const long v = std::strtol(puntos[i].Atributo, &fin, 10);
    if (fin != puntos[i].Atributo && v == 1) marcados.push_back(i);
  }
  return marcados;
}

int GirarPuntosFichero(const char* ruta, const std::vector<int>& posiciones, const PuntoXYZ& centro, double gons) {
  return MoverPuntosFichero(ruta, posiciones, [&](RegistroPunto& p) { GirarPunto(p, centro, gons); });
}

int TrasladarPuntosFichero(const char* ruta, const std::vector<int>& posiciones, const PuntoXYZ& s) {
  return MoverPuntosFichero(ruta, posiciones, [&](RegistroPunto& p) { TrasladarPunto(p, s); });
}
