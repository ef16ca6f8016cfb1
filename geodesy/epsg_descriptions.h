#pragma once
// Texts about catalogue entries: areas of use as short lines, revision date
// and remarks, and the prime meridians by EPSG code.
#include "shell/block_vector.h"
#include "shell/fixed_text.h"

// Area of use split at ',', ';', '.' and line ends; 1, or 0 when the database
// fails or the area is NULL. A code that matches nothing gives 1 and leaves
// the lines untouched.
int AreaUsoDatumEPSG(const char* carpeta, CVectorBloques<TextoNombre>& lineas, const char* codigo);
int AreaUsoSRCEPSG(const char* carpeta, CVectorBloques<TextoNombre>& lineas, const char* codigo);
int AreaUsoTransformacionDatumEPSG(const char* carpeta, CVectorBloques<TextoNombre>& lineas, const char* codigo);

// Element 0 the revision date, element 1 the remarks when there are any.
int ObservacionesDatumEPSG(const char* carpeta, CVectorBloques<TextoLargo>& textos, const char* codigo);
int ObservacionesSRCEPSG(const char* carpeta, CVectorBloques<TextoLargo>& textos, const char* codigo);
int ObservacionesTransformacionDatumEPSG(const char* carpeta, CVectorBloques<TextoLargo>& textos, const char* codigo);

void ListarMeridianosOrigen(CVectorBloques<TextoNombre>& lista);
void NombreMeridianoOrigen(char* nombre, const char* codigo);
// At least 32 characters.
void NombreMeridianoProj(char* nombre, const char* codigo);
