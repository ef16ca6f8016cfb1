#include "app/exchange/format_plugins.h"

#include <cstdio>
#include <string>

#include "platform/core/text.h"
#include "plugins/plugin_entries.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"

namespace {

// The libraries this system delivers. A name outside the list is never
// handed to the loader, so no library of another name can be bound here.
constexpr const char* kEntregados[] = {kPluginShapex, kPluginClip, kPluginInroads, kPluginIvial, kPluginTextpts};

bool Entregado(const char* nombre) {
  for (const char* e : kEntregados)
    if (plat::EqualsNoCase(e, nombre)) return true;
  return false;
}

int Cargar(CModuloDLL& modulo, const char* formato, const char* nombre) {
  char ruta[512];
  RutaPlugin(ruta, sizeof ruta, formato);
  if (!Entregado(nombre)) {
    modulo.Descargar();
    MensajeError(ObtenerMensaje(0, 8, 94));
    return 0;
  }
  // The module says (0,8,94) itself when the library cannot be loaded.
  return modulo.Cargar(ruta);
}

int Llamar(CModuloDLL& modulo, const char* entrada, const char* origen, const char* destino) {
  auto f = reinterpret_cast<EntradaPlugin>(modulo.ObtenerFuncion(entrada));
  return f ? f(origen ? origen : "", destino ? destino : "") : 0;
}

}  // namespace

void RutaPlugin(char* ruta, std::size_t tamano, const char* formato) {
  std::snprintf(ruta, tamano, formato, gCarpetaFormatos);
}

int CargarPluginShapex(CModuloDLL& m) { return Cargar(m, "%sShapex.dll", kPluginShapex); }
int CargarPluginClip(CModuloDLL& m) { return Cargar(m, "%sClip.dll", kPluginClip); }
int CargarPluginInroads(CModuloDLL& m) { return Cargar(m, "%sInroads.dll", kPluginInroads); }
int CargarPluginIvial(CModuloDLL& m) { return Cargar(m, "%sIvial.dll", kPluginIvial); }
int CargarPluginLandXML(CModuloDLL& m) { return Cargar(m, "%sLandXML.dll", "LandXML"); }
int CargarPluginTextpts(CModuloDLL& m) { return Cargar(m, "%sTextpts.dll", kPluginTextpts); }

void DescargarPluginShapex(CModuloDLL& m) { m.Descargar(); }
void DescargarPluginClip(CModuloDLL& m) { m.Descargar(); }
void DescargarPluginInroads(CModuloDLL& m) { m.Descargar(); }
void DescargarPluginIvial(CModuloDLL& m) { m.Descargar(); }
void DescargarPluginLandXML(CModuloDLL& m) { m.Descargar(); }
void DescargarPluginTextpts(CModuloDLL& m) { m.Descargar(); }

#define FIELDORA_DEFINIR_ENTRADA(nombre) \
  int nombre(CModuloDLL& m, const char* origen, const char* destino) { return Llamar(m, #nombre, origen, destino); }
FIELDORA_ENTRADAS_PLUGIN(FIELDORA_DEFINIR_ENTRADA)
#undef FIELDORA_DEFINIR_ENTRADA
