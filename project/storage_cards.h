#pragma once
// Storage cards: folders directly below the root with the directory and
// temporary attributes. A card counts as writable when a probe folder can be
// made inside it (and is removed again at once).
#include "shell/block_vector.h"
#include "shell/fixed_text.h"

// 1 when the first folder of the path is a writable card.
int ComprobarTarjetaAlmacenamiento(const char* ruta);
// Appends the name of every writable card in listing order; always 1.
int ListarTarjetasAlmacenamiento(CVectorBloques<TextoNombre>& nombres);
