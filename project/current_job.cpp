#include "project/current_job.h"

char gFicheroProyecto[kLongitudRutaProyecto] = "";
char gCarpetaProyecto[kLongitudRutaProyecto] = "";
char gFicheroGPS[kLongitudRutaProyecto] = "";
char gFicheroResultados[kLongitudRutaProyecto] = "";
char gFicheroTransversalesActual[kLongitudRutaProyecto] = "";
