// Storing a surveyed point in a job of 100 000 points: the append to the
// points file, the observation line, the symbol and the newest code-line
// segment on a view of 100 000 entities. The reference store rereads the
// points file and rebuilds the code lines from it, in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/survey/survey_bench_setup.h"
#include "gnss/current_position.h"
#include "gnss/observation_file.h"
#include "mapview/entidades_lineales.h"
#include "mapview/entidades_punto.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "project/code_library.h"
#include "project/current_job.h"
#include "project/data_files.h"
#include "project/line_work.h"
#include "project/typed_access.h"
#include "shell/message_catalogue.h"
#include "survey/measure/stored_point_drawing.h"

namespace {

constexpr int kPuntos = 100000;
constexpr const char* kFicheroPuntos = "\\obra\\obra.pun";
constexpr const char* kCodigos = "\\obra\\qov.bdc";

struct Obra {
  CVistaMapa vista;
  ListaCodigos codigos{128};
  ListaLineas lineas{128};
  PosicionGPS posicion;
  int siguiente = kPuntos + 1;
};

RegistroPunto Punto(int i) {
  RegistroPunto r;
  std::snprintf(r.Nombre, sizeof r.Nombre, "%d", i);
  r.X = 440000.0 + (i % 400) * 2.0;
  r.Y = 4474000.0 + (i / 400) * 2.0;
  r.Z = 650.0;
  plat::CopyBounded(r.Codigo, sizeof r.Codigo, i % 2 ? "BORD" : "POZO");
  return r;
}

Obra& Preparar() {
  static Obra* o = [] {
    bench_mapa::PrepararRaiz();
    const std::string raiz = plat::RootFolder();
    std::filesystem::create_directories(raiz + "/obra");
    for (const char* f : {"qov.bdc", "qov.smb"})
      std::filesystem::copy_file(std::string(FIELDORA_SOURCE_DIR) + "/resources/Msl/es/" + f, raiz + "/obra/" + f,
                                 std::filesystem::copy_options::overwrite_existing);
    plat::CopyBounded(gFicheroGPS, sizeof gFicheroGPS, "\\obra\\obra.gps");
    ListaPuntos puntos{128};
    for (int i = 1; i <= kPuntos; ++i) puntos.Anadir(Punto(i));
    GrabarFicheroPuntos(kFicheroPuntos, puntos);
    auto* obra = new Obra;
    int n = 0;
    LeerFicheroCodigos(n, obra->codigos, kCodigos);
    bench_topografia::IniciarVista(obra->vista, 240, 320);
    for (int i = 0; i < kPuntos; ++i) {
      const RegistroPunto r = Punto(i + 1);
      obra->vista.AnadirEntidad(ObtenerMensaje(0, 4, 134),
                                new CEntidadPuntoTopografico(CPunto3D(r.X, r.Y, r.Z), r.Nombre, r.Codigo));
    }
    CrearLineasPorCodigo(obra->codigos, puntos, obra->lineas, false);
    obra->posicion.x = 441000.0, obra->posicion.y = 4474500.0, obra->posicion.z = 650.0;
    return obra;
  }();
  return *o;
}

// What a store writes and draws, as the measuring screens do it.
void Grabar(Obra& o) {
  RegistroPunto r = Punto(o.siguiente++);
  r.X = o.posicion.x + o.siguiente * 0.01;
  AnadirRegistroFichero(kFicheroPuntos, kDatosPunto, &r);
  CFicheroGPS().GrabarPunto('P', "_005_", r.Nombre, r.Codigo, "-", kFicheroPuntos, 1.8, o.posicion);
  DibujarPuntoGrabado(o.vista, r, kCodigos, o.codigos, o.lineas);
}

void Grabacion(benchmark::State& state) {
  Obra& o = Preparar();
  for (auto _ : state) Grabar(o);
  state.counters["entidades"] = o.vista.NumeroEntidades();
}
BENCHMARK(Grabacion)->Unit(benchmark::kMillisecond)->Iterations(200);

// The reference: the same store, then the points file read back and the
// code lines built again from all of it.
void ReferenciaReleyendo(benchmark::State& state) {
  Obra& o = Preparar();
  for (auto _ : state) {
    Grabar(o);
    ListaPuntos puntos{128};
    LeerFicheroPuntos(puntos, kFicheroPuntos);
    ListaLineas lineas{128};
    CrearLineasPorCodigo(o.codigos, puntos, lineas, false);
    benchmark::DoNotOptimize(lineas.Numero());
  }
}
BENCHMARK(ReferenciaReleyendo)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
