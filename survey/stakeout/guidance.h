#pragma once
// Guidance towards a stake-out target: how far forward or back, left or
// right and how much cut or fill, referred to north, a reference point, the
// sun, the last staked point or the heading. Pure: the screen plays the
// sounds and starts the voice from what these return.
#include <string>

#include "shell/geometry/punto3d.h"

inline constexpr double kSinValorReplanteo = -99999999.0;
// Targets farther than this are neither guided to nor framed.
inline constexpr double kDistanciaMaximaObjetivo = 10000.0;

// How guidance distances are referred (the numeric modes).
enum ModoNumericoReplanteo : int {
  kModoNorte = 8,
  kModoReferencia = 16,
  kModoSol = 32,
  kModoUltimoPunto = 64,
  kModoRumbo = 128,
  kModoPKDesplazamiento = 256,
  kModoLinea = 8192,
};

// Along 3: ahead of the target (come back), 2: behind it (go forward).
// Across 0: right of it (go left), 1: left of it (go right).
struct SentidosGuiado {
  int longitudinal = 0;
  int transversal = 0;
  double distanciaLongitudinal = 0.0;
  double distanciaTransversal = 0.0;
};

// What the guidance may be referred to: the display record's numeric mode,
// its reference point and last staked point (x unset while there is none),
// the sun azimuth and the heading (gons).
struct ReferenciasGuiado {
  int modoNumerico = kModoNorte;
  CPunto3D referencia{kSinValorReplanteo, kSinValorReplanteo, kSinValorReplanteo};
  CPunto3D ultimoReplanteado{kSinValorReplanteo, kSinValorReplanteo, kSinValorReplanteo};
  double acimutSol = 0.0;
  double rumbo = 0.0;
};

// The display record's values with this sun azimuth and heading.
ReferenciasGuiado ReferenciasActuales(double acimutSol, double rumbo);

// A reference point or last staked point that is not set yet (they do not
// outlive the program while their modes do) falls back to north.
int ModoNumericoEfectivo(int modo, const ReferenciasGuiado& r);

// Components of the plan distance from the target along and across the
// reference direction.
void CalcularGuiado(int& sentidoLongitudinal, double& longitudinal, int& sentidoTransversal, double& transversal,
                    double referencia, double acimut, double distancia);

// The guidance line for a point target: across, along and height parts with
// their closeness flags; the senses as shown (mode 64 reverses both).
void FormatearGuiado(std::string& texto, const CPunto3D& posicion, const CPunto3D& objetivo, double tolLongitudinal,
                     double tolTransversal, double tolVertical, const ReferenciasGuiado& referencias, int& okLongitudinal,
                     int& okTransversal, int& okCota, SentidosGuiado* sentidos = nullptr);

// Guidance by station and offset.
void FormatearGuiadoPK(std::string& texto, double pkMovil, double pkObjetivo, double desplazamientoMovil,
                       double desplazamientoObjetivo, double tolLongitudinal, double tolTransversal,
                       int& okLongitudinal, int& okTransversal);
// The offset part alone.
void FormatearGuiadoDesplazamiento(std::string& texto, double desplazamientoMovil, double desplazamientoObjetivo,
                                   double tolTransversal, int& okTransversal);
// The height part of the station modes, after a label.
void FormatearDiferenciaCota(std::string& texto, double cotaMovil, double cotaProyecto, const char* etiqueta,
                             double tolVertical);

// The direction to the target referred to the screen's numeric mode (gons);
// 0 with the status text set when the target is beyond reach, the direction
// then left as it was.
int CalcularDireccion(double& direccion, std::string& estado, int modoPantalla, const CPunto3D& posicion,
                      const CPunto3D& objetivo, const ReferenciasGuiado& referencias);
