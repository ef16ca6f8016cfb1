/*
 * Passes a text file of points through the active localisation, line by line, into a second file.
 * Progress follows the bytes read from the source, and the caller can cancel between lines.
 * Opening the destination empties it, so the two paths must name different files; MismoFichero can
 * tell. What was written before a failure or a cancel is not removed.
 */
#include "crsui/local_system_apply.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "crsui/bounded_lines.h"
#include "geodesy/localsys/active_local_system.h"
#include "geodesy/localsys/angles.h"
#include "geodesy/localsys/control_point.h"
#include "platform/core/files.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "project/data_records.h"

namespace {

// Kinds 0 to 3 have no Z of their own: the height passes untouched.
bool TipoPlano(int tipo) { return tipo >= 0 && tipo <= 3; }

}  // namespace

bool MismoFichero(const char* ruta1, const char* ruta2) {
  if (!ruta1 || !ruta2) return false;
  std::string a, b;
  const bool ra = plat::ResolvePath(ruta1, a, plat::Resolve::Create);
  const bool rb = plat::ResolvePath(ruta2, b, plat::Resolve::Create);
  if (!ra || !rb) return plat::EqualsNoCase(ruta1, ruta2);
  std::error_code e;
  if (std::filesystem::equivalent(a, b, e)) return true;
  // A file not written yet: the program's paths ignore letter case.
  return plat::EqualsNoCase(a, b);
}

ResultadoAplicacion AplicarSistemaLocalFichero(const char* origen, const char* destino,
                                               const ProgresoAplicacion& progreso, CuentaAplicacion* cuenta) {
  CuentaAplicacion local;
  CuentaAplicacion& c = cuenta ? *cuenta : local;
  c = {};
  const std::int64_t tamano = plat::FileSize(origen ? origen : "");
  if (tamano < 0) return ResultadoAplicacion::kOrigenIlegible;
  if (tamano == 0) return ResultadoAplicacion::kOrigenVacio;
  // The source is opened first, so one that cannot be read leaves an existing destination as it
  // was.
  std::FILE* in = plat::FOpen(origen, "rb");
  if (!in) return ResultadoAplicacion::kOrigenIlegible;
  std::FILE* out = plat::FOpen(destino ? destino : "", "wb");
  if (!out) {
    std::fclose(in);
    return ResultadoAplicacion::kErrorDestino;
  }
  const bool plano = TipoPlano(gTipoLocalizacionActiva);
  char linea[kLongitudLineaAplicar + 2];
  std::int64_t hechos = 0;
  int pasos = 0;
  bool escrituraFallida = false, cancelado = false;
  std::size_t bytes;
  bool larga;
  auto avisar = [&](int porcentaje) {
    if (progreso.avance) progreso.avance(porcentaje, c.leidos, c.escritos);
  };
  while (!escrituraFallida) {
    if (progreso.cancelado && progreso.cancelado()) {
      cancelado = true;
      break;
    }
    if (!LeerLineaAcotada(in, linea, sizeof linea, &bytes, &larga)) break;
    hechos += static_cast<std::int64_t>(bytes);
    if (!larga) {
      char nombre[256], resto[8];
      double x, y, z;
      if (LeerLineaPuntoTexto(nombre, sizeof nombre, &x, &y, &z, resto, sizeof resto, linea)) {
        // Counts points parsed, while escritos counts those stored; the gap is the points left out
        // for want of a height or because the transformation failed.
        ++c.leidos;
        const bool conZ = Definido(z);
        double x2, y2, z2;
        // A spatial model needs the height: without it the point is left out.
        if ((conZ || plano) && AplicarLocalizacionDirecta(&x2, &y2, &z2, x, y, conZ ? z : 0.0)) {
          // The 0.0 passed for a missing height was a filler, so its result is replaced by the
          // undefined value.
          if (!conZ) z2 = kValorNoDefinido;
          if (std::fprintf(out, "%s %0.3lf %0.3lf %0.3lf\n", nombre, x2, y2, z2) < 0) {
            escrituraFallida = true;
          } else {
            ++c.escritos;
          }
        }
      }
    }
    bool paso = false;
    // Several steps reached by one line make one notice: with 1000 bytes in all and 55 read, pasos
    // goes from 0 to 5 and avisar gets 5 once. An empty source was turned away above; with a size
    // of 0 this would run straight to 100.
    while (pasos < 100 && hechos * 100 >= static_cast<std::int64_t>(pasos + 1) * tamano) {
      ++pasos;
      paso = true;
    }
    if (paso) avisar(pasos);
  }
  const bool errorLectura = std::ferror(in) != 0;
  std::fclose(in);
  // Output is buffered, so a full disk may show only when fclose flushes; both results are needed.
  if (std::ferror(out)) escrituraFallida = true;
  if (std::fclose(out) != 0) escrituraFallida = true;
  // A write failure outranks a cancel, and a cancel outranks a read error.
  if (escrituraFallida) return ResultadoAplicacion::kErrorDestino;
  if (cancelado) return ResultadoAplicacion::kCancelado;
  if (errorLectura) return ResultadoAplicacion::kOrigenIlegible;
  if (pasos < 100) avisar(100);
  return ResultadoAplicacion::kHecho;
}
