#pragma once
// The record navigator the road editors share: first, previous, next, last,
// delete, new and search, the same control ids and pictures in each editor.
#include <span>

#include "shell/framework/bitmap_button.h"

namespace navegador {
constexpr int kIdPrimero = 1044, kIdAnterior = 1041, kIdSiguiente = 1042, kIdUltimo = 1043, kIdBorrar = 1019,
              kIdNuevo = 1016, kIdBuscar = 1020;
}  // namespace navegador

// Subclasses each control of `ids` into the button of the same place in
// `botones` and loads its normal, pressed, focused and greyed pictures.
void CargarBotonesNavegador(CWnd* dlg, CBotonBitmap* botones, std::span<const int> ids);
