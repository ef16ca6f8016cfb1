#pragma once
// Design elevations along a grade line with parabolic or circular vertical
// curves, and the curve of a vertex from any one of its three values.
#include <vector>

#include "road/elemento_rasante.h"

inline constexpr double kCotaFueraDeRasante = -9999.0;

// Curve forms: 1 (any non-zero) parabolic, 0 circular; the setting
// "TipoAcuerdo" of the settings record.
int TipoAcuerdoActual();

double PendienteEntreVertices(const ElementoRasante& a, const ElementoRasante& b);
double CambioPendiente(const ElementoRasante* v, int i);
int SignoCurvaVertical(const ElementoRasante* v, int i);  // 1 sag, -1 crest

// Recompute the other two values of vertex i from the one named. 1 done; 0
// for i outside 1 .. n - 2, no grade change, or (Kv form) unreadable
// settings; -2 when the curve would overlap its neighbours' curves or pass
// the neighbouring vertices (the vertex is then left as it was).
int CurvaVerticalDesdeKv(ElementoRasante* v, int n, int i);
int CurvaVerticalDesdeTangente(ElementoRasante* v, int n, int i);
int CurvaVerticalDesdeFlecha(ElementoRasante* v, int n, int i);
int CurvaVerticalDesdeKv(ElementoRasante* v, int n, int i, int tipoAcuerdo);
int CurvaVerticalDesdeTangente(ElementoRasante* v, int n, int i, int tipoAcuerdo);
int CurvaVerticalDesdeFlecha(ElementoRasante* v, int n, int i, int tipoAcuerdo);

// 1 with the design elevation, or 0 with -9999 off the grade line.
int CotaRasanteEnPK(int n, const ElementoRasante* v, double pk, double& cota);
int CotaRasanteEnPK(int n, const ElementoRasante* v, double pk, double& cota, int tipoAcuerdo);
int CotaEnRasanteRecta(int n, const ElementoRasante* v, double pk, double& cota);

// Superelevation at a station: interpolated between the records around it;
// before the first or beyond the last the nearest record's values. 0 only
// without records.
int PeraltesEnPKValores(double pk, double& izquierdo, double& derecho, const PeraltePK* r, int n);
// Elevation at a station and offset with the superelevation applied.
int CotaRasanteEnPKDesplazamiento(double& cota, double pk, double desplazamiento, int nv, const ElementoRasante* v,
                                  int np, const PeraltePK* peraltes);

// Grade-line file ("ras"): lines of five numbers. 1 when the file opened;
// lines that do not hold five numbers are left out.
int LeerRasanteDeFichero(std::vector<ElementoRasante>& vertices, const char* ruta);
// The elevation from a grade-line file; on failure, when asked, the error
// box (0,5,61).
int CotaRasanteDeFichero(const char* ruta, double pk, double& cota, bool mostrarMensaje);

// Vertex whose vertical curve holds the station (ends included), 1 .. n - 2.
int AcuerdoEnPK(double pk, const ElementoRasante* v, int n, int tipoAcuerdo, int& indice);
// The circle of a circular curve in the station-elevation plane.
bool CirculoAcuerdo(const ElementoRasante* v, int i, double& cx, double& cy, double& radio);

#include <cstdlib>
#include <vector>

// The same with the job's superelevation records (station and two texts):
// a text that is no number is the crown word of a normally crowned station,
// -2 % on both sides.
template <class RegistroTexto>
int CotaRasanteEnPKDesplazamiento(double& cota, double pk, double desplazamiento, int nv, const ElementoRasante* v,
                                  int np, const RegistroTexto* peraltes) {
  std::vector<PeraltePK> numericos;
  auto valor = [](const char* t) {
    char* fin = nullptr;
    const double x = std::strtod(t, &fin);
    return fin == t ? -2.0 : x;
  };
  for (int i = 0; i < np && peraltes != nullptr; ++i)
    numericos.push_back(PeraltePK{peraltes[i].PK, valor(peraltes[i].Izquierdo), valor(peraltes[i].Derecho)});
  return CotaRasanteEnPKDesplazamiento(cota, pk, desplazamiento, nv, v, static_cast<int>(numericos.size()),
                                       numericos.data());
}
