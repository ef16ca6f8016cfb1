// Points to and from plain text: the three exports write one line per point
// of a program point file; the import hands a text point file over as is.
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/files.h"
#include "plugins/common/output_text.h"
#include "plugins/common/plugin_export.h"
#include "plugins/plugin_entries.h"
#include "plugins/common/point_lines.h"

namespace {

enum class Separador { Comas, Tabulador, Espacios };

int Exportar(const char* origen, const char* destino, Separador sep) {
  std::vector<plugin::PuntoTexto> puntos;
  // A missing source is a failure, not an empty export.
  if (!plugin::LeerPuntos(origen, puntos)) return 0;
  plugin::SalidaTexto salida;
  for (const plugin::PuntoTexto& p : puntos) {
    const char* n = p.nombre.c_str();
    const char* c = p.codigo.c_str();
    const char* a = p.atributo.c_str();
    switch (sep) {
      case Separador::Comas:
        if (p.atributo.empty())
          salida.Formato("%s,%0.3lf,%0.3lf,%0.3lf,%s\n", n, p.x, p.y, p.z, c);
        else
          salida.Formato("%s,%0.3lf,%0.3lf,%0.3lf,%s,%s\n", n, p.x, p.y, p.z, c, a);
        break;
      case Separador::Tabulador:
        salida.Formato("%s\t%0.3lf\t%0.3lf\t%0.3lf\t%s\t%s\n", n, p.x, p.y, p.z, c, a);
        break;
      case Separador::Espacios:
        salida.Formato("%s %0.3lf %0.3lf %0.3lf %s %s\n", n, p.x, p.y, p.z, c, a);
        break;
    }
  }
  return salida.Grabar(destino) ? 1 : 0;
}

}  // namespace

FIELDORA_PLUGIN_ENTRY int ExportaPuntosConComas(const char* origen, const char* destino) {
  return Exportar(origen, destino, Separador::Comas);
}

FIELDORA_PLUGIN_ENTRY int ExportaPuntosConTabulador(const char* origen, const char* destino) {
  return Exportar(origen, destino, Separador::Tabulador);
}

FIELDORA_PLUGIN_ENTRY int ExportaPuntosConEspacios(const char* origen, const char* destino) {
  return Exportar(origen, destino, Separador::Espacios);
}

// The user's file stays where it was: the job gets a copy.
FIELDORA_PLUGIN_ENTRY int ImportarPuntos(const char* origen, const char* destino) {
  if (origen == nullptr || destino == nullptr || *origen == '\0' || *destino == '\0') return 0;
  return CopyFile(origen, destino, FALSE) ? 1 : 0;
}

// The program calls these through its entry type.
static_assert(std::is_same_v<decltype(&ExportaPuntosConComas), EntradaPlugin>);
static_assert(std::is_same_v<decltype(&ExportaPuntosConTabulador), EntradaPlugin>);
static_assert(std::is_same_v<decltype(&ExportaPuntosConEspacios), EntradaPlugin>);
static_assert(std::is_same_v<decltype(&ImportarPuntos), EntradaPlugin>);
