#pragma once
// What the map views of the screens that measure along an alignment share:
// the title-bar menu (recording precision, map properties, layers) and the
// strip of buttons, with the host's store and undo.
#include "mapview/barra_botones.h"
#include "mapview/vista_mapa.h"

class CDlgGraficoMedicion;

// The title-bar menu, shown now; its entries act on this view.
void MenuVistaMedicion(CDlgGraficoMedicion* dialogo);

// The strips: the alignment recording's, and the profile survey's with the
// previous view after the zooms and without the measuring tool.
enum class TiraMedicion { Grabacion, Perfil };

// The view's set-up after its load: position marker, north arrow, the
// bottom band, the strip (the screen's store and undo as its commands, the
// screen a CDlgMedicion), drawn and following the position.
void MontarVistaMedicion(CVistaMapa* vista, void* pantalla, ComandoBotonMapa grabar, ComandoBotonMapa deshacer,
                         TiraMedicion tira = TiraMedicion::Grabacion);
