#pragma once
// What the file browser lists and where it opens: the allowed extensions of
// a filter, the line that names them, and the folders to expand on the way
// down to the start folder.
#include <string>

#include "shell/block_vector.h"
#include "shell/fixed_text.h"

// The extension list a filter kind stands for; any other kind keeps the
// caller's list (extensions without points, separated by ";").
const char* ExtensionesDeFiltro(int tipoFiltro, const char* extension);

struct FiltroFicheros {
  CVectorBloques<TextoNombre> extensiones;  // without points
  bool todos = false;                       // every file is shown
};
// Splits the list at ";"; no extension at all, or "*" among them, shows
// every file.
void PrepararFiltro(const char* lista, FiltroFicheros& filtro);
// "*.pun,*.prn,*.csv", or "*.*" when every file is shown.
std::string TextoTiposFiltro(const FiltroFicheros& filtro);
// The file's extension (after its last point) is one of the allowed ones,
// whatever the case of its letters.
bool FicheroPermitido(const FiltroFicheros& filtro, const char* nombre);

// The start folder and each of its ancestors down to the root "\", each
// ending in a backslash.
void CarpetasHastaInicio(const char* inicio, CVectorBloques<TextoNombre>& carpetas);
bool EsCarpetaAAbrir(const CVectorBloques<TextoNombre>& carpetas, const std::string& carpeta);
