#pragma once
// Rigid moves of chosen job points: a turn about a centre and a shift. The
// points to move are given by position in the job's points file; the file
// is re-read so every other field of every record (attributes above all)
// comes back as it was.
#include <vector>

#include "project/data_records.h"
#include "shell/geometry/punto3d.h"

// Clockwise by `gons` about the centre's plan position; a point on the
// centre stays, Z is kept.
void GirarPunto(RegistroPunto& p, const PuntoXYZ& centro, double gons);
void TrasladarPunto(RegistroPunto& p, const PuntoXYZ& desplazamiento);

// Positions of the records whose attribute reads as the integer 1 (the
// point selection's mark).
std::vector<int> PuntosMarcados(const RegistroPunto* puntos, int n);

// 1 when the file was rewritten with the points at `posiciones` moved; 0
// when it cannot be read, no longer holds those positions, or cannot be
// written (the old file kept).
int GirarPuntosFichero(const char* ruta, const std::vector<int>& posiciones, const PuntoXYZ& centro, double gons);
int TrasladarPuntosFichero(const char* ruta, const std::vector<int>& posiciones, const PuntoXYZ& desplazamiento);
