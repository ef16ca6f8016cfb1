#pragma once
// The screens the tables open that live in other parts of the program: the
// program installs each one at start-up (app/screens/program_screens.cpp);
// without it, asking for it opens nothing and nothing changes.
#include <functional>
#include <string>

#include "project/data_records.h"
#include "shell/block_vector.h"

// Point selection: marks the points to delete with the attribute text "1"
// in the list it is given, keeping its order; true when it ended with OK.
using SeleccionPuntosTabla = std::function<bool(CVectorBloques<RegistroPunto>& puntos)>;
// The receiver observations of the point of that name.
using ObservacionesPuntoTabla = std::function<void(const char* nombre)>;
// Symbol chooser preset with the code's symbol and font; the chosen ones
// come back in the same texts (an empty symbol: none).
using SelectorSimboloTabla = std::function<void(std::string& simbolo, std::string& fuente)>;
// Element editor on a file, with its current element and mode.
using EditorElementosTabla = std::function<void(const char* ruta, int elemento, int modo)>;

void FijarSeleccionPuntosTabla(SeleccionPuntosTabla f);
void FijarObservacionesPuntoTabla(ObservacionesPuntoTabla f);
void FijarSelectorSimboloTabla(SelectorSimboloTabla f);
void FijarEditorEjesTabla(EditorElementosTabla f);
void FijarEditorRasanteTabla(EditorElementosTabla f);

// Run the installed screen; false, showing nothing, when there is none.
bool SeleccionarPuntosTabla(CVectorBloques<RegistroPunto>& puntos, bool& aceptado);
bool VerObservacionesPunto(const char* nombre);
bool ElegirSimboloTabla(std::string& simbolo, std::string& fuente);
bool EditarEjesTabla(const char* ruta, int elemento, int modo);
bool EditarRasanteTabla(const char* ruta, int elemento, int modo);
