/*
 * Keeps one pointer to the function that draws the profile graph; installing another replaces it,
 * and null makes opening do nothing.
 */
#include "survey/continuous/profile_graph_hook.h"

namespace {
FnVistaPerfilLongitudinal gVistaPerfilLongitudinal = nullptr;
}  // namespace

void FijarVistaPerfilLongitudinal(FnVistaPerfilLongitudinal vista) { gVistaPerfilLongitudinal = vista; }

void AbrirVistaPerfilLongitudinal(CWnd* padre, const char* titulo) {
  // Installed by the program at start-up.
  if (gVistaPerfilLongitudinal) gVistaPerfilLongitudinal(padre, titulo);
}
