#pragma once
// The current job's coordinate-system block, read and stored through its job file.
#include "project/job_crs_block.h"

// Fills the block from the current job; legacy names of versions 3 to 6 are
// mapped to codes. 0 on failure (versions 1 and 2 have no block: (1,3,100);
// a local system in versions 3 to 6: (1,2,97)).
int LeerSistemaCoordenadasProyecto(SistemaCoordenadasProyecto& sistema);
// Replaces the current job's block; the job file is upgraded to version 8.
int GrabarSistemaCoordenadasProyecto(const SistemaCoordenadasProyecto& sistema);
