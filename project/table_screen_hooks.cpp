#include "project/table_screen_hooks.h"

namespace {

SeleccionPuntosTabla gSeleccion;
ObservacionesPuntoTabla gObservaciones;
SelectorSimboloTabla gSimbolo;
EditorElementosTabla gEditorEjes;
EditorElementosTabla gEditorRasante;

// Installed by the program at start-up.
template <class F>
bool Disponible(const F& f) {
  return static_cast<bool>(f);
}

}  // namespace

void FijarSeleccionPuntosTabla(SeleccionPuntosTabla f) { gSeleccion = std::move(f); }
void FijarObservacionesPuntoTabla(ObservacionesPuntoTabla f) { gObservaciones = std::move(f); }
void FijarSelectorSimboloTabla(SelectorSimboloTabla f) { gSimbolo = std::move(f); }
void FijarEditorEjesTabla(EditorElementosTabla f) { gEditorEjes = std::move(f); }
void FijarEditorRasanteTabla(EditorElementosTabla f) { gEditorRasante = std::move(f); }

bool SeleccionarPuntosTabla(CVectorBloques<RegistroPunto>& puntos, bool& aceptado) {
  aceptado = false;
  if (!Disponible(gSeleccion)) return false;
  aceptado = gSeleccion(puntos);
  return true;
}

bool VerObservacionesPunto(const char* nombre) {
  if (!Disponible(gObservaciones)) return false;
  gObservaciones(nombre ? nombre : "");
  return true;
}

bool ElegirSimboloTabla(std::string& simbolo, std::string& fuente) {
  if (!Disponible(gSimbolo)) return false;
  gSimbolo(simbolo, fuente);
  return true;
}

bool EditarEjesTabla(const char* ruta, int elemento, int modo) {
  if (!Disponible(gEditorEjes)) return false;
  gEditorEjes(ruta, elemento, modo);
  return true;
}

bool EditarRasanteTabla(const char* ruta, int elemento, int modo) {
  if (!Disponible(gEditorRasante)) return false;
  gEditorRasante(ruta, elemento, modo);
  return true;
}
