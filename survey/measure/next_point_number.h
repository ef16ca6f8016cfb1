#pragma once
// The number the next point of a points file takes.
#include "project/data_records.h"
#include "shell/block_vector.h"

// One more than the largest name read as a number (a name that does not
// start with a digit counts as 0); 1 without points.
long SiguienteNumeroDePuntos(const CVectorBloques<RegistroPunto>& puntos);
// The same over a file; 0 after (1,7,4) when it cannot be read.
long SiguienteNumeroFichero(const char* ruta);
