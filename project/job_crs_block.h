#pragma once
// The job's coordinate-system block at the end of its job file: the codes of
// its reference systems, its local system, the offsets applied to positions
// and the antenna height last in use.
#include <cstddef>
#include <string>

inline constexpr std::size_t kLongitudTextoSRC = 256;

struct SistemaCoordenadasProyecto {
  char FicheroLegado[kLongitudTextoSRC] = {};  // never written; emptied by every parse
  char CodigoSRC[kLongitudTextoSRC] = {};
  char CodigoSRCVertical[kLongitudTextoSRC] = {};
  char SistemaLocal[kLongitudTextoSRC] = {};  // ".ntr" name in the job folder, without extension
  double AlturaAntena = 0.0;
  double dX = 0.0;
  double dY = 0.0;
  double dZ = 0.0;
  char CodigoTransformacion[kLongitudTextoSRC] = {};
  char CodigoTransformacionVertical[kLongitudTextoSRC] = {};
  char TextoReserva[32] = {};
  double ValoresReserva[3] = {};
};

// The four codes as the dialogs pass them: CRS, geodetic transformation,
// vertical CRS, vertical transformation, 17 characters each.
inline constexpr std::size_t kLongitudCodigoSRC = 17;
struct CodigosSRC {
  char SRC[kLongitudCodigoSRC] = {};
  char Transformacion[kLongitudCodigoSRC] = {};
  char SRCVertical[kLongitudCodigoSRC] = {};
  char TransformacionVertical[kLongitudCodigoSRC] = {};
};

// Offsets dX, dY, dZ the position chain applies; set by every parse of a block.
extern double gDesplazamientosProyecto[3];

void IniciarSistemaCoordenadasProyecto(SistemaCoordenadasProyecto& sistema);
void LiberarSistemaCoordenadasProyecto(SistemaCoordenadasProyecto& sistema);

// Parses block line 1; 1, or 0 after (0,5,28) (fields parsed so far stay set).
int LeerLineaSRCProyecto(SistemaCoordenadasProyecto& sistema, const char* linea);
// Appends the three block lines; always 1.
int GrabarLineaSRCProyecto(const SistemaCoordenadasProyecto& sistema, std::string& salida);

// A text may go into the block line only without a comma or line end: such a
// name would make the job file unreadable. Screens check names with it.
bool TextoValidoBloqueSRC(const char* texto);
bool BloqueSRCValido(const SistemaCoordenadasProyecto& sistema);
