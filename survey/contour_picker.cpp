#include "survey/contour_picker.h"

namespace {
FnElegirContorno gElegir = nullptr;
}

void FijarElegirContorno(FnElegirContorno elegir) { gElegir = elegir; }

int ElegirContorno(CWnd* padre, CVectorBloques<int>& indices) {
  // Installed by the program at start-up.
  if (!gElegir) return 0;
  return gElegir(padre, indices);
}
