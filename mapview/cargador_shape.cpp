#include "mapview/cargador_shape.h"

#include <shapefil.h>

#include <cmath>
#include <cstring>
#include <string>

#include "mapview/entidades_lineales.h"
#include "mapview/entidades_punto.h"
#include "mapview/vista_mapa.h"
#include "platform/core/shapelib_hooks.h"

namespace {

// The file name without its folder and its last extension.
std::string NombreCapa(const char* ruta) {
  std::string nombre = ruta;
  const std::size_t barra = nombre.find_last_of('\\');
  if (barra != std::string::npos) nombre.erase(0, barra + 1);
  const std::size_t punto = nombre.find_last_of('.');
  if (punto != std::string::npos) nombre.erase(punto);
  return nombre;
}

bool EsPunto(int tipo) { return tipo == SHPT_POINT || tipo == SHPT_POINTZ; }
bool EsLinea(int tipo) {
  return tipo == SHPT_ARC || tipo == SHPT_POLYGON || tipo == SHPT_ARCZ || tipo == SHPT_POLYGONZ;
}

void CargarObjeto(const SHPObject& o, int tipo, const std::string& capa, CVistaMapa& vista) {
  CEntidadPolilinea* linea = EsLinea(tipo) ? new CEntidadPolilinea : nullptr;
  int parte = 1;
  for (int k = 0; k < o.nVertices; ++k) {
    if (linea && parte < o.nParts && o.panPartStart && k == o.panPartStart[parte]) {
      if (linea->NumeroVertices() > 0) vista.AnadirEntidad(capa.c_str(), linea);
      else delete linea;
      linea = new CEntidadPolilinea;
      // Parts that start at the same vertex are empty.
      while (parte < o.nParts && o.panPartStart[parte] <= k) ++parte;
    }
    const CPunto3D p{o.padfX[k], o.padfY[k], tipo == SHPT_POINTZ && o.padfZ ? o.padfZ[k] : 0.0};
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) continue;
    if (linea) {
      linea->AnadirVertice(p, vista);
    } else if (EsPunto(tipo)) {
      auto* punto = new CEntidadPunto(p);
      punto->FijarSimbolo(2);
      vista.AnadirEntidad(capa.c_str(), punto);
    }
  }
  if (linea && linea->NumeroVertices() > 0) vista.AnadirEntidad(capa.c_str(), linea);
  else delete linea;
}

}  // namespace

int CCargadorShape::Cargar(const char* ruta, CVistaMapa& vista) {
  if (!ruta) return 0;
  SHPHandle shp = SHPOpenLL(ruta, "rb", plat::GanchosPrograma());
  if (!shp) return 0;
  int registros = 0, tipo = 0;
  SHPGetInfo(shp, &registros, &tipo, nullptr, nullptr);
  const std::string capa = NombreCapa(ruta);
  vista.CrearCapa(capa.c_str());
  if (EsPunto(tipo) || EsLinea(tipo)) {
    for (int i = 0; i < registros; ++i) {
      SHPObject* o = SHPReadObject(shp, i);
      if (!o) continue;
      CargarObjeto(*o, tipo, capa, vista);
      SHPDestroyObject(o);
    }
  }
  SHPClose(shp);
  return 1;
}
