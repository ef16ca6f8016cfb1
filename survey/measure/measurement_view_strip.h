#pragma once
// The part of a measuring screen's map-view strip every such view shows,
// and the view's start once its strip is complete.
#include "mapview/barra_botones.h"

class CVistaMapa;

// Position marker, north arrow and bottom band, then the buttons: saved
// scale, pan, zoom in and out, the previous view when asked, following the
// position, antenna, store (grabar, on the screen) and codes. pantalla is
// the screen, a CDlgMedicion, as the buttons' context.
void EmpezarTiraMedicion(CVistaMapa* vista, void* pantalla, ComandoBotonMapa grabar, bool conVistaAnterior = false);

// The strip made, the view regenerated and drawn, following the position.
void TerminarTiraMedicion(CVistaMapa* vista);
