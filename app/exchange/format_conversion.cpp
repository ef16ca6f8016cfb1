#include "app/exchange/format_conversion.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/exchange/format_plugins.h"
#include "platform/core/files.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"

namespace {

constexpr int kTipoEje = 1, kTipoRasante = 2, kTipoPuntos = 4, kTipoTransversales = 5;

using Stub = int (*)(CModuloDLL&, const char*, const char*);
using Cargador = int (*)(CModuloDLL&);

// The library and entry of a format for a kind and mode; no entry when the
// kind has none in that library.
struct Enlace {
  Cargador cargar = nullptr;
  Stub entrada = nullptr;
};

Enlace EnlaceDe(int formato, int tipo, int modo) {
  switch (formato) {
    case kFormatoShapefile:
      if (tipo != kTipoPuntos) return {CargarPluginShapex, nullptr};
      return {CargarPluginShapex, modo == 0 ? ImportarPuntosDeShapex : ExportarPuntosToShapex};
    case kFormatoClip:
    case kFormatoClipTRV:
    case kFormatoClipPRNPlataforma:
    case kFormatoClipPRNSubrasante:
      if (tipo == kTipoEje) return {CargarPluginClip, ImportarEjeDeClipPLT};
      if (tipo == kTipoRasante) return {CargarPluginClip, ImportarRasDeClipALZ};
      if (tipo == kTipoTransversales) {
        if (formato == kFormatoClipTRV) return {CargarPluginClip, ImportarTraDeClipTRV};
        if (formato == kFormatoClipPRNPlataforma) return {CargarPluginClip, ImportarTraDeClipPRNPlataforma};
        if (formato == kFormatoClipPRNSubrasante) return {CargarPluginClip, ImportarTraDeClipPRNSubrasante};
      }
      return {CargarPluginClip, nullptr};
    case kFormatoInroads:
      if (tipo == kTipoEje) return {CargarPluginInroads, ImportarEjeDeInroads};
      if (tipo == kTipoRasante) return {CargarPluginInroads, ImportarRasDeInroads};
      if (tipo == kTipoTransversales) return {CargarPluginInroads, ImportarTraDeInroads};
      return {CargarPluginInroads, nullptr};
    case kFormatoIvial:
      if (tipo == kTipoEje) return {CargarPluginIvial, ImportarEjeDeIvialAli};
      if (tipo == kTipoRasante) return {CargarPluginIvial, ImportarRasDeIvialLsr};
      return {CargarPluginIvial, nullptr};
    case kFormatoLandXML:
      if (tipo == kTipoEje) return {CargarPluginLandXML, ImportarEjeDeLandXML};
      if (tipo == kTipoRasante) return {CargarPluginLandXML, ImportarRasDeLandXML};
      if (tipo == kTipoTransversales) return {CargarPluginLandXML, ImportarTraDeLandXML};
      return {CargarPluginLandXML, nullptr};
    case kFormatoTextoComas: return {CargarPluginTextpts, ExportaPuntosConComas};
    case kFormatoTextoTabuladores: return {CargarPluginTextpts, ExportaPuntosConTabulador};
    case kFormatoTextoEspacios: return {CargarPluginTextpts, ExportaPuntosConEspacios};
    case kFormatoTextoPuntos: return {CargarPluginTextpts, ImportarPuntos};
    default: return {};
  }
}

// "a.pun" -> "a" and ".pun"; no extension gives an empty one.
void Partir(const std::string& ruta, std::string& base, std::string& extension) {
  const std::size_t barra = ruta.find_last_of('\\');
  const std::size_t punto = ruta.find_last_of('.');
  if (punto != std::string::npos && (barra == std::string::npos || punto > barra)) {
    base = ruta.substr(0, punto);
    extension = ruta.substr(punto);
  } else {
    base = ruta;
    extension.clear();
  }
}

// The files one destination name stands for: a shapefile is three.
std::vector<std::string> Extensiones(const std::string& extension) {
  if (plat::EqualsNoCase(extension, ".shp")) return {".shp", ".shx", ".dbf"};
  return {extension};
}

// Puts the temporary's files over the destination's; false leaves the
// destination as it was as far as no file was renamed yet.
bool Colocar(const std::string& temporal, const std::string& destino, const std::vector<std::string>& extensiones) {
  for (const std::string& e : extensiones) {
    std::string desde, hacia;
    if (!plat::ResolvePath(temporal + e, desde)) {
      if (&e == &extensiones.front()) return false;
      continue;  // a side file the entry did not write
    }
    if (!plat::ResolvePath(destino + e, hacia, plat::Resolve::Create)) return false;
    if (std::rename(desde.c_str(), hacia.c_str()) != 0) return false;
  }
  return true;
}

void Borrar(const std::string& base, const std::vector<std::string>& extensiones) {
  for (const std::string& e : extensiones) DeleteFile((base + e).c_str());
}

}  // namespace

int FormatosDeTipo(int tipo, int modo, int* formatos, int maximo) {
  std::vector<int> lista;
  if (tipo == kTipoPuntos && modo == 0) lista = {kFormatoShapefile, kFormatoTextoPuntos};
  else if (tipo == kTipoPuntos) lista = {kFormatoShapefile, kFormatoTextoComas, kFormatoTextoTabuladores, kFormatoTextoEspacios};
  else if (tipo == kTipoEje || tipo == kTipoRasante) lista = {kFormatoInroads, kFormatoClip, kFormatoIvial};
  else if (tipo == kTipoTransversales)
    lista = {kFormatoInroads, kFormatoClipTRV, kFormatoClipPRNPlataforma, kFormatoClipPRNSubrasante};
  int n = 0;
  for (int f : lista)
    if (n < maximo) formatos[n++] = f;
  return n;
}

EleccionFichero EleccionOrigen(int tipo, int modo, int formato) {
  if (tipo == kTipoPuntos) {
    if (modo != 0) return {"Puntos", "pun", 6};
    return formato == kFormatoShapefile ? EleccionFichero{"Puntos", "shp", 0} : EleccionFichero{"Puntos", "*", 0};
  }
  const bool eje = tipo == kTipoEje;
  if (eje || tipo == kTipoRasante) {
    const char* carpeta = eje ? "Ejes" : "Rasantes";
    if (formato == kFormatoInroads) return {carpeta, "asc", 9};
    if (formato == kFormatoClip) return {carpeta, eje ? "plt" : "alz", 0};
    return {carpeta, eje ? "ali" : "lsr", 0};
  }
  if (tipo == kTipoTransversales) {
    if (formato == kFormatoInroads) return {"Modificados", "soe", 0};
    if (formato == kFormatoClipTRV) return {"Modificados", "trv", 0};
    return {"Modificados", "txt", 0};
  }
  return {"", "*", 0};
}

EleccionFichero EleccionDestino(int tipo, int modo, int formato) {
  if (tipo == kTipoPuntos) {
    if (modo == 0) return {"Puntos", "pun", 0};
    return formato == kFormatoShapefile ? EleccionFichero{"Puntos", "shp", 0} : EleccionFichero{"Puntos", "*", 0};
  }
  // The road-design formats other than the first choose the destination as
  // they chose the source.
  if (tipo == kTipoEje) return formato == kFormatoInroads ? EleccionFichero{"Ejes", "eje", 0} : EleccionOrigen(tipo, modo, formato);
  if (tipo == kTipoRasante)
    return formato == kFormatoInroads ? EleccionFichero{"Rasantes", "ras", 0} : EleccionOrigen(tipo, modo, formato);
  if (tipo == kTipoTransversales)
    return formato == kFormatoInroads ? EleccionFichero{"Modificados", "tra", 0} : EleccionOrigen(tipo, modo, formato);
  return {"", "*", 0};
}

int ConvertirFormato(int formato, int tipo, int modo, const char* origen, const char* destino) {
  if (!origen || !destino || !*origen || !*destino) return 0;
  // The plug-ins open the destination for writing while they read the
  // source: one file as both would be destroyed.
  if (plat::EqualsNoCase(origen, destino)) return 0;
  Enlace enlace = EnlaceDe(formato, tipo, modo);
  if (!enlace.cargar) return 0;
  CModuloDLL modulo;
  if (!enlace.cargar(modulo)) return 0;
  int resultado = 0;
  if (enlace.entrada) {
    std::string base, extension;
    Partir(destino, base, extension);
    const std::vector<std::string> extensiones = Extensiones(extension);
    const std::string temporal = base + ".~cnv";
    Borrar(temporal, extensiones);
    resultado = enlace.entrada(modulo, origen, (temporal + extension).c_str()) ? 1 : 0;
    if (resultado && !Colocar(temporal, base, extensiones)) resultado = 0;
    Borrar(temporal, extensiones);
  }
  modulo.Descargar();
  return resultado;
}
