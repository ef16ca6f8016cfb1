#pragma once
// A point just stored, drawn on the map view: its symbol and the newest
// segments of the code lines it continues, without redrawing the rest.
#include "project/code_library.h"
#include "project/data_records.h"
#include "project/line_work.h"

class CVistaMapa;

// rutaCodigos: the code library read into codigos (empty when none). The
// record takes its symbol; the builders take the point.
void DibujarPuntoGrabado(CVistaMapa& vista, RegistroPunto& registro, const char* rutaCodigos,
                         const ListaCodigos& codigos, ListaLineas& lineas);
