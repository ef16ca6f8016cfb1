// Line work of a job of 100 000 coded points (the map loader's pass).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include <filesystem>

#include "platform/core/paths.h"
#include "project/line_work.h"
#include "shell/program_folders.h"

namespace {

// A program root holding the delivered Spanish catalogues.
void PrepararCatalogos() {
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
  auto raiz = std::filesystem::temp_directory_path() / "fieldora-bench-linework";
  std::filesystem::create_directories(raiz / "Msg" / "es");
  for (const auto& f : std::filesystem::directory_iterator(std::string(FIELDORA_SOURCE_DIR) + "/resources/Msg/es"))
    std::filesystem::copy_file(f.path(), raiz / "Msg" / "es" / f.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  plat::SetRootFolder(raiz.string());
  FijarCarpetasAplicacion("\\", "es");
}

void BM_LineasPorCodigo(benchmark::State& state) {
  PrepararCatalogos();
  ListaCodigos codigos;
  for (int c = 0; c < 40; ++c) {
    RegistroCodigo r;
    std::snprintf(r.Nombre, sizeof r.Nombre, "C%02d", c);
    r.Tipo = c % 2;
    std::snprintf(r.Descripcion, sizeof r.Descripcion, "d");
    codigos.Anadir(r);
  }
  ListaPuntos puntos(100000);
  for (int i = 0; i < 100000; ++i) {
    RegistroPunto p;
    p.X = i;
    p.Y = i % 7;
    std::snprintf(p.Codigo, sizeof p.Codigo, "C%02d%s,C%02d", i % 40, i % 50 == 0 ? " I" : "", (i + 1) % 40);
    puntos.Anadir(p);
  }
  for (auto _ : state) {
    ListaLineas lineas;
    CrearLineasPorCodigo(codigos, puntos, lineas, false);
    benchmark::DoNotOptimize(lineas.Numero());
  }
}
BENCHMARK(BM_LineasPorCodigo)->Unit(benchmark::kMillisecond);

}  // namespace
