#include "gnss/coordinate_entry.h"

#include "platform/core/msgbox.h"

namespace {
FnEntradaCoordenadas gEntrada = nullptr;
}  // namespace

void FijarEntradaCoordenadas(FnEntradaCoordenadas entrada) { gEntrada = entrada; }

int PedirCoordenadas(EntradaCoordenadas& punto) {
  // Installed by the program at start-up.
  if (!gEntrada) return IDCANCEL;
  return gEntrada(punto);
}
