// Conversion of a DXF drawing into its cache beside it. The cache is
// rewritten atomically: a failed write or import keeps the old one.
#include <cstdio>
#include <cstring>
#include <string>

#include "mapview/cache_dxf.h"
#include "mapview/lector_dxf.h"
#include "mapview/servicios_mapa.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "shell/message_catalogue.h"

namespace {

constexpr std::size_t kLongitudError = 180;

int Fallo(char* error, const char* texto) {
  if (error) std::snprintf(error, kLongitudError, "%s", texto);
  return 0;
}

// The cache's name: the last three characters become "bin". A drawing
// whose name already ends so would be replaced by its own cache.
bool RutaCache(const char* rutaDxf, std::string& cache) {
  const std::size_t n = std::strlen(rutaDxf);
  if (n < 3 || plat::EqualsNoCase(std::string_view(rutaDxf + n - 3, 3), "bin")) return false;
  cache.assign(rutaDxf, n - 3);
  cache += "bin";
  return true;
}

// Section by section in their order, one record at a time through the
// file's buffer: a 100 MB cache is never held whole in memory.
bool EscribirCache(DibujoDxf& d, FILE* f) {
  int cuentas[8] = {};
  for (const EntradaIndiceDxf& e : d.indice)
    for (int s = 0; s < 8; ++s)
      if (kSeccionesCache[s] == e.tipo) ++cuentas[s];
  std::string registro;
  for (int s = 0; s < 8; ++s) {
    registro.clear();
    PonerEntero(registro, cuentas[s]);
    for (std::size_t i = 0; i < d.indice.size(); ++i) {
      if (d.indice[i].tipo != kSeccionesCache[s]) continue;
      ConvertirEntradaDxf(d, i, registro);
      if (registro.size() >= (1u << 16)) {
        if (std::fwrite(registro.data(), 1, registro.size(), f) != registro.size()) return false;
        registro.clear();
      }
    }
    if (std::fwrite(registro.data(), 1, registro.size(), f) != registro.size()) return false;
  }
  return true;
}

}  // namespace

int CImportadorDxf::Importar(const char* rutaDxf, char* error) {
  std::string datos;
  if (!rutaDxf || !LeerFicheroEntero(rutaDxf, datos)) return Fallo(error, ObtenerMensaje(0, 4, 112));
  DibujoDxf dibujo;
  dibujo.lector.Asignar(std::move(datos));
  const int resultado = IndexarDxf(dibujo);
  if (resultado != 0) {
    char texto[kLongitudError];
    std::snprintf(texto, sizeof texto, "%s (%d)", ObtenerMensaje(0, 4, 110), resultado);
    return Fallo(error, texto);
  }
  std::string cache;
  if (!RutaCache(rutaDxf, cache)) return Fallo(error, ObtenerMensaje(0, 4, 111));
  plat::AtomicFile fichero;
  if (!fichero.Open(cache, true)) return Fallo(error, ObtenerMensaje(0, 4, 111));
  if (!EscribirCache(dibujo, fichero.file()) || !fichero.Commit()) {
    fichero.Abort();
    return Fallo(error, ObtenerMensaje(0, 4, 111));
  }
  return 1;
}
