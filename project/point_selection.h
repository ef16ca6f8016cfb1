#pragma once
// Choosing several points by number range and feature code.
#include "project/data_records.h"
#include "shell/block_vector.h"

class CWnd;

// Runs the point selection screen over `puntos`. When `puntos` is empty the
// job's points file is read into it first (no points file: message (0,4,25),
// false). The screen marks a copy; on OK every point comes back with its
// attribute "1" (chosen) or "0" (not chosen) and the result is true; on
// Cancel, or when the file cannot be read, `puntos` is left as it was and
// the result is false.
bool SeleccionarPuntos(CWnd* padre, CVectorBloques<RegistroPunto>& puntos);
