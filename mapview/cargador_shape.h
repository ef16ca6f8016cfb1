#pragma once
// Reads one shapefile into a layer of the map view. Reading comes with the
// shapefile support of the map; until then no file opens and the view is
// left as it was.
class CVistaMapa;

class CCargadorShape {
 public:
  // 1 when the file was opened, 0 with nothing changed.
  int Cargar(const char* ruta, CVistaMapa& vista) {
    (void)ruta, (void)vista;
    return 0;
  }
};
