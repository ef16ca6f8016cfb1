#pragma once
// The kinds of data a job holds: each has its key in the job file, a file
// extension and a folder name (replaced by catalogue texts at start-up).
#include <cstddef>

enum TipoComponenteProyecto : int {
  kComponenteShapes = -1,  // list, no folder
  kComponenteBases = 0,
  kComponenteEje = 1,
  kComponenteRasante = 2,
  kComponentePeraltes = 3,
  kComponentePuntos = 4,
  kComponenteModificados = 5,  // list of cross-section files
  kComponenteCodigos = 6,
  kComponenteLevantamientos = 7,  // kept, never read or written
  kComponenteLongitudinal = 8,
  kComponenteResultados = 9,
  kComponenteCartografia = 10,
  kComponenteImagenes = 11,  // list
  kComponenteTransversales = 12,  // outside the job file
  kComponenteSuperficie = 13,
  kComponenteTunel = 14,
};

inline constexpr int kNombresComponentes = 17;
inline constexpr std::size_t kLongitudNombreComponente = 20;
// Folder names by kind, then two further names; Spanish until start-up sets them.
extern char gNombresComponentes[kNombresComponentes][kLongitudNombreComponente];

// Key of a kind in the job file ("BSE" ...); null for kind 12 and unknown kinds.
const char* ClaveComponente(int tipo);
// Extension of a kind's files ("flx" for the drawing); null when none.
const char* ExtensionComponente(int tipo);
// TRA, IMG and SHP are lists of up to ten numbered keys.
bool EsComponenteLista(int tipo);
inline constexpr int kEntradasLista = 10;
