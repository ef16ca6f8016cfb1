#include "geodesy/crs_assembly.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "geodesy/epsg_descriptions.h"
#include "geodesy/epsg_records.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

int ExisteFicheroGeodesia(const char* ruta) {
  if (!ruta || !*ruta) return 0;
  std::FILE* f = plat::FOpen(ruta, "rb");
  if (!f) return 0;
  std::fclose(f);
  return 1;
}

bool NombreFicheroGeodesiaValido(const char* nombre) {
  if (!nombre || !*nombre || nombre[0] == '\\' || std::strchr(nombre, '/') || std::strchr(nombre, ':')) return false;
  std::string n = nombre;
  std::size_t inicio = 0;
  while (inicio <= n.size()) {
    std::size_t fin = n.find('\\', inicio);
    std::string parte = n.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
    if (parte.empty() || parte == "..") return false;
    if (fin == std::string::npos) break;
    inicio = fin + 1;
  }
  return true;
}

namespace {

// The full path of a file named by a data file, or empty when the name would
// leave the geodesy folder or does not fit.
std::string RutaGeodesia(const char* carpeta, const char* nombre, std::size_t capacidad) {
  if (!NombreFicheroGeodesiaValido(nombre)) return "";
  std::string ruta = std::string(carpeta) + nombre;
  if (ruta.size() >= capacidad) return "";
  return ruta;
}

}  // namespace

int EstructuraSRCDesdeEPSG(DefinicionSRC& def, const char* carpeta, int tipo, const char* codigoSRC,
                           const char* codigoTransformacion, const char* codigoSRCVertical,
                           const char* codigoTransformacionVertical) {
  char error[kLongitudErrorEPSG] = {};
  if (!carpeta) carpeta = "";
  if (!codigoSRC || !*codigoSRC) return -1;
  if (!codigoTransformacion || !*codigoTransformacion) return -2;
  bool vertical = tipo != 0 && codigoSRCVertical && *codigoSRCVertical;
  if (vertical && (!codigoTransformacionVertical || !*codigoTransformacionVertical)) return -4;

  CVectorSRCEPSG srcs;
  if (!srcs.CargarConParametros(carpeta, codigoSRC, tipo, error)) return -1;
  SRCEPSG src = srcs.Elemento(0);

  CVectorTransformacionesDatumEPSG transformaciones;
  if (!transformaciones.CargarConParametros(carpeta, codigoTransformacion, 1, error)) return -2;
  TransformacionDatumEPSG tr = transformaciones.Elemento(0);
  if (!plat::EqualsNoCase(tr.datumOrigen, src.codigoDatum)) return -2;

  CVectorDatumsEPSG datums;
  if (!datums.BuscarCodigo(carpeta, tr.datumOrigen, 1, error)) return -5;
  DatumEPSG datumOrigen = datums.Elemento(0);
  if (!datums.BuscarCodigo(carpeta, tr.datumDestino, 1, error)) return -6;
  DatumEPSG datumDestino = datums.Elemento(0);

  CVectorElipsoidesEPSG elipsoides;
  if (!elipsoides.BuscarCodigo(carpeta, datumOrigen.codigoElipsoide, error)) return -7;
  ElipsoideEPSG elipsoide = elipsoides.Elemento(0);
  // A user ellipsoid without flattening would give an infinite polar axis.
  if (!(elipsoide.semiejeMayor > 0) || !(elipsoide.inversaAplanamiento > 1)) return -7;
  if (!elipsoides.BuscarCodigo(carpeta, datumDestino.codigoElipsoide, error)) return -8;

  std::string geoide;
  if (vertical) {
    CVectorSRCEPSG verticales;
    if (!verticales.CargarConParametros(carpeta, codigoSRCVertical, 3, error)) return -3;
    CVectorTransformacionesDatumEPSG tv;
    if (!tv.CargarConParametros(carpeta, codigoTransformacionVertical, 0, error)) return -4;
    if (!plat::EqualsNoCase(tv.Elemento(0).datumDestino, verticales.Elemento(0).codigoDatum)) return -4;
    geoide = RutaGeodesia(carpeta, tv.Elemento(0).fichero, sizeof def.ficheroGeoide);
    if (!ExisteFicheroGeodesia(geoide.c_str())) return -9;
  }

  plat::CopyBounded(def.ficheroGeoide, sizeof def.ficheroGeoide, geoide);
  def.semiejeMayor = elipsoide.semiejeMayor;
  def.inversaAplanamiento = elipsoide.inversaAplanamiento;
  NombreMeridianoProj(def.meridianoOrigen, datumOrigen.codigoMeridiano);

  if (tr.metodo == 2) {
    std::string rejilla = RutaGeodesia(carpeta, tr.fichero, sizeof def.rejillaDatum);
    if (!ExisteFicheroGeodesia(rejilla.c_str())) return -10;
    plat::CopyBounded(def.rejillaDatum, sizeof def.rejillaDatum, rejilla);
    def.dX = def.dY = def.dZ = def.rX = def.rY = def.rZ = def.escala = 0;
  } else {
    def.rejillaDatum[0] = '\0';
    def.dX = tr.dX, def.dY = tr.dY, def.dZ = tr.dZ;
    if (tr.metodo == 0) {
      def.rX = def.rY = def.rZ = def.escala = 0;
    } else {
      def.rX = tr.rX, def.rY = tr.rY, def.rZ = tr.rZ, def.escala = tr.escala;
    }
  }

  def.tipo = tipo;
  def.metodo = tipo == 2 ? src.metodo : 0;
  if (tipo == 2) {
    switch (src.metodo) {
      case 0:
        def.husoUTM = src.husoUTM;
        def.hemisferio = src.hemisferio;
        break;
      case 1:
      case 4:
        def.lat_0 = src.lat_0, def.lon_0 = src.lon_0, def.k_0 = src.k_0, def.x_0 = src.x_0, def.y_0 = src.y_0;
        break;
      case 2:
        def.lat_1 = src.lat_1, def.lat_2 = src.lat_2, def.lat_0 = src.lat_0, def.lon_0 = src.lon_0;
        def.x_0 = src.x_0, def.y_0 = src.y_0;
        break;
      case 3:
        def.lat_1 = src.lat_1, def.lon_0 = src.lon_0, def.k_0 = src.k_0, def.x_0 = src.x_0, def.y_0 = src.y_0;
        break;
      case 5:
        def.lat_0 = src.lat_0, def.lon_0 = src.lon_0, def.x_0 = src.x_0, def.y_0 = src.y_0;
        break;
      default:
        break;
    }
  }
  return 1;
}
