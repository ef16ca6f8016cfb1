// The job image list's test of a JPEG 2000 (or ECW) image before it is added.
#include <cstdio>
#include <cstring>

#include "mapview/entidad_ecw.h"
#include "mapview/servicios_mapa.h"
#include "platform/core/text.h"
#include "platform/devices/raster_sdk.h"

// Opens the raster at ruta and answers 1 only when it has a non-zero cell increment on both axes
// and its cell size is in metres. Any other outcome answers 0, with the reason going to error; on
// success that text is left empty.
int ComprobarImagenEcw(char* error, const char* ruta) {
  if (error) error[0] = '\0';
  CNCSRenderer r;
  const NCSError e = r.Open(ruta, false, false);
  if (e != NCS_SUCCESS) {
    TextoErrorRaster(error, e, ruta);
    return 0;
  }
  const NCSFileViewFileInfo& info = *r.GetFileInfo();
  if (info.fCellIncrementX == 0.0 || info.fCellIncrementY == 0.0) {
    TextoErrorRaster(error, NCS_NO_GEOREFERENCE, ruta);
    r.Close(true);
    return 0;
  }
  if (info.eCellSizeUnits == ECW_CELL_UNITS_METERS) {
    r.Close(true);
    return 1;
  }
  const char* unidades = info.eCellSizeUnits == ECW_CELL_UNITS_FEET      ? "Pies"
                         : info.eCellSizeUnits == ECW_CELL_UNITS_DEGREES ? "Grados"
                                                                          : "";
  if (error)
    std::snprintf(error, kTamanoErrorImagen, "Imagen inv\xE1lida.Unidades: %s,Datum: %s , Proyecci\xF3n: %s.",
                  unidades, info.szDatum.c_str(), info.szProjection.c_str());
  // info refers to the renderer's own data, so the message must be complete before the renderer is
  // closed.
  r.Close(true);
  return 0;
}
