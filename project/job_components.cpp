#include "project/job_components.h"

char gNombresComponentes[kNombresComponentes][kLongitudNombreComponente] = {
    "Bases",         "Ejes",        "Rasantes",  "Peraltes",      "Puntos",         "Modificados",
    "C\xF3" "digos", "Levantamientos", "Longitudinales", "Resultados", "Cartograf\xED" "as", "Imagenes",
    "Transversales", "Superficies", "Secci\xF3n t\xFAnel", "", ""};

namespace {
struct Componente {
  const char* clave;
  const char* extension;
};
const Componente kComponentes[15] = {
    {"BSE", "bse"}, {"EJE", "eje"}, {"RAS", "ras"}, {"PER", "per"}, {"PUN", "pun"},
    {"TRA", "tra"}, {"BDC", "bdc"}, {"LEA", "lea"}, {"LON", "lon"}, {"RES", "res"},
    {"DXF", "flx"}, {"IMG", "jpg"}, {nullptr, "tra"}, {"SUP", "sup"}, {"TNL", "tnl"},
};
}  // namespace

const char* ClaveComponente(int tipo) {
  if (tipo == kComponenteShapes) return "SHP";
  return tipo >= 0 && tipo < 15 ? kComponentes[tipo].clave : nullptr;
}

const char* ExtensionComponente(int tipo) { return tipo >= 0 && tipo < 15 ? kComponentes[tipo].extension : nullptr; }

bool EsComponenteLista(int tipo) {
  return tipo == kComponenteModificados || tipo == kComponenteImagenes || tipo == kComponenteShapes;
}
