/*
 * Loads a whole point file into memory and appends a record for each line its reader accepts,
 * skipping the others, while it reports progress and asks whether to stop. An empty file counts as
 * a complete read.
 */
#include "project/points_import.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/files.h"
#include "shell/message_catalogue.h"

namespace {
constexpr std::size_t kLongitudLinea = 1023;
}

int ImportarPuntosFichero(const char* ruta, CVectorBloques<RegistroPunto>& puntos, const ProgresoImportacion& progreso) {
  std::string contenido;
  if (!ruta || !*ruta || !plat::ReadWholeFile(ruta, contenido)) return 0;
  const std::size_t tamano = contenido.size();
  const bool prn = EsFicheroPuntosPRN(ruta);
  const std::string rotulo = ObtenerMensaje(0, 6, 78);
  std::size_t leidos = 0, pasos = 0;
  int porcentaje = 0;
  char linea[kLongitudLinea + 2];
  std::size_t pos = 0;
  while (pos < tamano) {
    std::size_t fin = contenido.find('\n', pos);
    std::size_t siguiente = fin == std::string::npos ? tamano : fin + 1;
    std::size_t largo = siguiente - pos;
    // Only the first 1023 bytes of a longer line are parsed; pos still moves past the whole line.
    std::size_t n = largo < kLongitudLinea ? largo : kLongitudLinea;
    std::memcpy(linea, contenido.data() + pos, n);
    linea[n] = '\0';
    pos = siguiente;
    RegistroPunto p;
    if (prn ? LeerLineaPuntoPRN(p, linea) : LeerLineaPunto(p, linea)) puntos.Anadir(p);
    leidos += largo;
    // One line may cover several hundredths: the first of four equal lines gives 25 steps.
    while (pasos < 100 && leidos * 100 >= (pasos + 1) * tamano) {
      ++pasos;
      if (progreso.paso) progreso.paso();
    }
    int ahora = static_cast<int>(leidos * 100 / tamano);
    if (ahora > porcentaje) {
      porcentaje = ahora;
      char texto[320];
      std::snprintf(texto, sizeof texto, "%s %d %%", rotulo.c_str(), porcentaje);
      if (progreso.texto) progreso.texto(texto);
    }
    // Points already appended stay in the vector; removing them is left to the caller.
    if (progreso.parar && progreso.parar()) return 0;
  }
  return 1;
}
