#pragma once
// The port entries both test device drivers share (puerto_prueba.cpp) work
// on the state each driver defines with its own starting values.
#include "gnss/tests/fakes/dispositivos_prueba.h"

#define EXPORTAR extern "C" __attribute__((visibility("default")))

// Hidden, so that two of these drivers loaded at once never share it.
extern EstadoDispositivoPrueba gEstadoPrueba __attribute__((visibility("hidden")));
