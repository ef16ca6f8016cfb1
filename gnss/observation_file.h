#pragma once
// The job's receiver observation file ("<job>.gps", path in gFicheroGPS):
// one tab-separated line per recorded point or base set-up.
#include <atomic>

#include "gnss/current_position.h"
#include "project/current_job.h"

// Depth side files are written beside the points file while set.
extern std::atomic<int> gFicherosProfundidad;

struct RegistroGPS {
  char tipo = 0;  // 'P' point, 'B' base
  char etiqueta[16] = {};
  char fecha[20] = {};
  char hora[20] = {};
  char nombreBase[64] = {};
  char nombre[64] = {};
  double latitud = 0.0;   // signed NMEA ddmm.mmmm
  double longitud = 0.0;  // signed NMEA dddmm.mmmm
  double altura = 0.0;
  double alturaAntena = 0.0;
  double pdop = 0.0;
  int satelites = 0;
  int solucion = 0;
  double hp = 0.0;
  double vp = 0.0;
  char codigo[256] = {};
  char ficheroPuntos[256] = {};
  char textoSolucion[64] = {};
};

class CFicheroGPS {
 public:
  // One line for a recorded point ('P') or base ('B'); with a dual-frequency
  // sounder a second line and a points-file record for the second depth.
  // 1, or 0 after (1,5,108), (1,5,109) or (1,5,110).
  int GrabarPunto(char tipo, const char* etiqueta, const char* punto, const char* codigo, const char* nombreBase,
                  const char* ficheroPuntos, double alturaAntena, const PosicionGPS& posicion);
  // 1 when gFicheroGPS holds a line that is neither empty nor begins with '#'.
  int TienePuntos();
  // The same for any observation file, leaving gFicheroGPS alone.
  int TienePuntos(const char* ruta);
  // 1 when all 18 fields were found.
  int LeerLinea(RegistroGPS& registro, char* linea);
  // Writes a base-change note ((1,5,114) and the offsets); nuevo 1 starts
  // the file anew when it holds no points (points are never dropped: the
  // note is then added after them). 1 ok, 0 after (1,5,109) or (1,5,110).
  int GrabarCambioBase(const char* crs, const char* transformacion, const char* crsVertical,
                       const char* transformacionVertical, const char* sistemaLocal, double dx, double dy, double dz,
                       int nuevo);
};
