#pragma once
// Closing a longitudinal profile: its points near the alignment become the
// profile file (station, elevation, code; sorted by station, then
// elevation), the others lose their profile marks, the first point that
// keeps its mark opens the profile and the last one closes it. The points
// are found by their record positions in the points file, so a point of
// another profile or none in the same place keeps its code.
#include "project/line_work.h"
#include "shell/geometry/registro_eje.h"
#include "survey/continuous/profile_codes.h"

class CWnd;

struct EjePerfil {
  int n = 0;
  RegistroEje* registros = nullptr;  // n records; none: no station for any point
};

// The closing on the points in memory: 1 when the profile file was written,
// then the codes of the profile's points are changed (cambiados tells
// whether any changed); 0 when no point was near enough or the file could
// not be written, and no code changes.
int CerrarPerfilEnPuntos(ListaPuntos& puntos, const char* rutaPerfil, const EjePerfil& eje, double tolerancia,
                         bool& cambiados);

// The marks after the profile file was written: perfil holds the profile's
// points as the closing left them, posiciones their record positions in
// puntos. The first that kept its mark opens the profile, the last one
// closes it, an unmarked one gives its code to its point. True when a code
// of puntos changed.
bool MarcarPuntosPerfil(ListaPuntos& puntos, const ListaPuntos& perfil, const CVectorBloques<int>& posiciones,
                        const TextosPerfil& textos);

// The closing that the profile screen runs when it leaves a profile: when
// the last stored point (record position `ultimo`, -1 none) has a code that
// neither opens nor closes the profile, asks (0,10,64), then the offset
// tolerance (a real from 0; a bad one keeps the prompt open), closes, says
// how it went, and rewrites the points file only when a code changed.
void CerrarPerfilLongitudinal(CWnd* padre, const char* rutaPuntos, const char* rutaPerfil, const EjePerfil& eje,
                              int ultimo);

// Undo of the last point stored from the profile graph: the points file's
// last point must be a profile point (else (0,10,39)); it is removed, and so
// is the profile file's record of its station and elevation (to 0.001 m)
// when there is one. 1 when removed.
int DeshacerUltimoPuntoPerfil(const char* rutaPuntos, const char* rutaPerfil, const EjePerfil& eje);
