/*
 * Pairs each requested navigator control with its row of picture numbers, then subclasses it and
 * loads the pictures.
 */
#include "survey/road_editors/record_navigator_buttons.h"

namespace {

using namespace navegador;

struct Boton {
  int id, normal, pulsado, resaltado, apagado;
};
// Normal, pressed, focused and greyed pictures; 0, no greyed picture.
constexpr Boton kBotones[] = {
    {kIdPrimero, 2447, 2445, 2446, 0},
    {kIdAnterior, 2435, 2433, 2434, 2427},
    {kIdSiguiente, 2450, 2448, 2449, 2428},
    {kIdUltimo, 2453, 2451, 2452, 0},
    {kIdBorrar, 2441, 2439, 2440, 0},
    {kIdNuevo, 2444, 2442, 2443, 0},
    {kIdBuscar, 2438, 2436, 2437, 0},
};

}  // namespace

void CargarBotonesNavegador(CWnd* dlg, CBotonBitmap* botones, std::span<const int> ids) {
  // Place k of ids fills place k of botones, so that array needs at least ids.size() elements; an
  // id without a table row leaves its button unattached.
  for (std::size_t k = 0; k < ids.size(); ++k)
    for (const Boton& b : kBotones)
      if (b.id == ids[k]) {
        botones[k].SubclassDlgItem(b.id, dlg);
        botones[k].LoadBitmaps(b.normal, b.pulsado, b.resaltado, b.apagado);
      }
}
