#pragma once
// The current job, held program-wide: the job definition file, its folder
// (with a trailing backslash), its receiver observation file and the results
// file that stake-out appends to (empty when none). Set together when a job
// is opened or created.
#include <cstddef>

inline constexpr std::size_t kLongitudRutaProyecto = 256;

extern char gFicheroProyecto[kLongitudRutaProyecto];
extern char gCarpetaProyecto[kLongitudRutaProyecto];
extern char gFicheroGPS[kLongitudRutaProyecto];
extern char gFicheroResultados[kLongitudRutaProyecto];

// The cross-section file the section commands last chose (new, imported,
// generated); empty when none. Cleared when the job changes.
extern char gFicheroTransversalesActual[kLongitudRutaProyecto];
