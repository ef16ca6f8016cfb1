#pragma once
// A job's drawing entry may list several files: the first is the drawing
// when it is one ("dxf", "flx", "dwg"); every other entry is an other file.
#include "shell/block_vector.h"
#include "shell/fixed_text.h"

// dibujo: a buffer of TextoNombre's size.
void SepararCartografia(const char* lista, char* dibujo, int& encontrado, CVectorBloques<TextoNombre>& otros);
