#pragma once
// Reads one shapefile's geometry into a layer of the map view named after
// the file: points as crosses, each part of a line or polygon as a
// polyline; other shape types give an empty layer.
class CVistaMapa;

class CCargadorShape {
 public:
  // 1 when the file was opened (whatever it held), 0 with nothing changed.
  int Cargar(const char* ruta, CVistaMapa& vista);
};
