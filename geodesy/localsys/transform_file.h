#pragma once
// Transformation type names and the reader of localisation files: the
// sectioned ".ntr" files and the older one-value-a-line ".TRF" files.
#include "geodesy/localsys/control_point.h"
#include "shell/block_vector.h"

// Long name (what ".ntr" files hold) of a type, or null.
const char* NombreTipoTransformacion(int tipo);
// Type for a long or a legacy short name, ignoring case; -1 when none.
void TipoTransformacionDesdeNombre(int* tipo, const char* texto);
// 0 when the two texts are equal ignoring case.
int CompararSinMayusculas(const char* a, const char* b);

// Reads a ".ntr" file, or a legacy file when the path ends in ".TRF" (any
// case). A legacy file gives forward values only and the given-by-parameters
// flag; a ".ntr" file gives both vectors and, when it holds control points,
// the list. False when the file cannot be read or is malformed.
bool LeerFicheroTransformacion(int* tipo, bool* porParametros, CListaPuntosControl* puntos,
                               CVectorBloques<double>* directos, CVectorBloques<double>* inversos, const char* ruta);
