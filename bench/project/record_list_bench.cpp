// The search list of a points file: its lines read in one pass on 100 000
// and 10 000 points, beside the same 10 000 lines read record by record
// (every record reopening and scanning the file).
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/paths.h"
#include "project/record_list_lines.h"
#include "project/typed_access.h"

namespace {

struct Raiz {
  Raiz() {
    std::setlocale(LC_ALL, "C");
    dir = (std::filesystem::temp_directory_path() / "fieldora-bench-record-list").string();
    std::filesystem::create_directories(dir + "/Msl");
    plat::SetRootFolder(dir);
    for (int n : {10000, 100000}) {
      std::string contenido;
      char linea[128];
      for (int i = 0; i < n; ++i) {
        std::snprintf(linea, sizeof linea, "%d %0.3lf %0.3lf %0.3lf COD \n", i, 400000.0 + i, 4500000.0 + i, 100.0);
        contenido += linea;
      }
      FILE* f = std::fopen((dir + "/Msl/p" + std::to_string(n) + ".pun").c_str(), "wb");
      std::fwrite(contenido.data(), 1, contenido.size(), f);
      std::fclose(f);
    }
  }
  ~Raiz() { std::filesystem::remove_all(dir); }
  std::string dir;
};

std::string Ruta(int n) {
  static Raiz raiz;
  return "\\Msl\\p" + std::to_string(n) + ".pun";
}

void BM_ListaUnaPasada(benchmark::State& state) {
  const std::string ruta = Ruta(static_cast<int>(state.range(0)));
  std::vector<std::string> lineas;
  for (auto _ : state) benchmark::DoNotOptimize(LineasListaRegistros(kDatosPunto, ruta.c_str(), lineas));
}
BENCHMARK(BM_ListaUnaPasada)->Arg(100000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The reference: each line read by its own scan of the file.
void BM_ListaRegistroARegistro(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string ruta = Ruta(n);
  char cadenas[6][kLongitudCadena];
  for (auto _ : state) {
    std::vector<std::string> lineas;
    for (int i = 0; i < n; ++i) lineas.push_back(PuntoACadenas(cadenas, ruta.c_str(), i) ? cadenas[0] : "");
    benchmark::DoNotOptimize(lineas);
  }
}
BENCHMARK(BM_ListaRegistroARegistro)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
