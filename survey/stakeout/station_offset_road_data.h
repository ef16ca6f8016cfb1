#pragma once
// What the station-based stake-outs share: the alignment and grade line
// read from given files (the job's when none are given), the station list,
// and the one-field prompt for a station or an offset.
#include "survey/stakeout/design_elevation.h"
#include "survey/stakeout/stakeout_screen.h"

// Reads the alignment (into `rutaEjeUsada`, a project-path buffer) and the
// grade line; 0 after the loaders' messages.
int LeerEjeRasanteReplanteo(CDlgReplanteo& pantalla, const char* rutaEje, const char* rutaRasante,
                            char* rutaEjeUsada);

// The screen's station list from a to b; the grade line's vertices join the
// singular stations when `conVertices` is set. 0 after the list's message.
int GenerarListaPKReplanteo(CDlgReplanteo& pantalla, const char* rutaEje, double a, double b, double intervalo,
                            int singulares, int conVertices);

// The road data the screen loaded, for the design elevation.
DatosProyectoReplanteo DatosProyecto(const CDlgReplanteo& pantalla);

// The one-field prompt for a real number (the prompt stays open on a text
// that is not one). 1 with the number after OK on a non-empty field.
int PedirRealReplanteo(CWnd* padre, const char* titulo, const char* etiqueta, double& valor);
