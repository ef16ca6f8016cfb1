#pragma once
// The skin file "dlg.ini" of the data folder: colours and fonts of the
// screen framework. Read once when the main screen is built; written with
// the defaults when missing.
#include "platform/ui/types.h"

// A colour keeps red in its low byte (RGB()).
struct EstiloDialogos {
  COLORREF colorFondoEmergente = RGB(236, 237, 238);  // handed to popup menus only
  char fuenteEmergente[68] = "Arial";                 // kept only
  int tamanoFuenteEmergente = 16;                     // kept only
  COLORREF colorFuenteEmergente = RGB(0, 0, 0);       // handed to popup menus only
  COLORREF colorBarraTitulo = RGB(174, 174, 174);     // title-bar background
  COLORREF colorFuenteTitulo = RGB(0, 0, 0);          // title text
  char fuenteTitulo[68] = "Arial";                    // kept only
  int tamanoFuenteTitulo = 16;                        // kept only
  COLORREF colorFondoVentana = RGB(236, 237, 238);    // menu area, bottom bar, text buttons
};

// The skin in force.
extern EstiloDialogos gEstiloDialogos;

// Reads folder + "dlg.ini" (a program path with its trailing backslash).
// A missing file is created with the values in force; a short or damaged
// file changes only the values it holds before the damage.
void LeerEstiloDialogos(const char* carpeta);
// Writes the values in force to path; 0 (after an error box) when it cannot.
int GrabarEstiloDialogosDefecto(const char* ruta);
