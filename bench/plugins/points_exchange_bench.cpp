// 100 000 points through the text and shapefile plug-ins, loaded as the
// program loads them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/files.h"
#include "platform/core/library.h"
#include "platform/core/paths.h"

namespace {

constexpr int kPuntos = 100000;

using Entrada = int (*)(const char*, const char*);

struct Raiz {
  Raiz() {
    char plantilla[] = "/tmp/fieldora-bench-XXXXXX";
    const char* d = ::mkdtemp(plantilla);
    carpeta = d ? d : "";
    plat::SetRootFolder(d ? d : "/tmp");
    std::string texto;
    texto.reserve(kPuntos * 48);
    char linea[128];
    for (int i = 0; i < kPuntos; ++i) {
      std::snprintf(linea, sizeof linea, "%d %0.3lf %0.3lf %0.3lf BORDE \n", i + 1, 450000.0 + i * 0.731,
                    4480000.0 + (i % 977) * 1.37, 600.0 + (i % 311) * 0.05);
      texto += linea;
    }
    plat::WriteFileAtomically("\\puntos.pun", texto);
  }
  ~Raiz() {
    std::error_code e;
    if (!carpeta.empty()) std::filesystem::remove_all(carpeta, e);
  }
  std::string carpeta;
};

void Preparar() { static Raiz raiz; }

Entrada Buscar(const char* libreria, const char* entrada, HMODULE& m) {
  m = LoadLibrary((std::string("\\Fmt\\") + libreria + ".dll").c_str());
  return m ? reinterpret_cast<Entrada>(GetProcAddress(m, entrada)) : nullptr;
}

void Conversion(benchmark::State& state, const char* libreria, const char* entrada, const char* origen,
                const char* destino) {
  Preparar();
  HMODULE m = nullptr;
  Entrada f = Buscar(libreria, entrada, m);
  if (!f) {
    state.SkipWithError("plug-in not found");
    return;
  }
  for (auto _ : state) {
    if (f(origen, destino) != 1) state.SkipWithError("conversion failed");
  }
  state.SetItemsProcessed(state.iterations() * kPuntos);
  FreeLibrary(m);
}

void TextoExportar(benchmark::State& s) {
  Conversion(s, "Textpts", "ExportaPuntosConComas", "\\puntos.pun", "\\puntos.csv");
}
void TextoImportar(benchmark::State& s) {
  Conversion(s, "Textpts", "ImportarPuntos", "\\puntos.pun", "\\copia.pun");
}
void ShapeExportar(benchmark::State& s) {
  Conversion(s, "Shapex", "ExportarPuntosToShapex", "\\puntos.pun", "\\puntos.shp");
}
void ShapeImportar(benchmark::State& s) {
  Preparar();
  static bool hecho = false;
  if (!hecho) {
    HMODULE m = nullptr;
    if (Entrada f = Buscar("Shapex", "ExportarPuntosToShapex", m)) f("\\puntos.pun", "\\origen.shp");
    FreeLibrary(m);
    hecho = true;
  }
  Conversion(s, "Shapex", "ImportarPuntosDeShapex", "\\origen.shp", "\\vuelta.pun");
}

}  // namespace

BENCHMARK(TextoExportar)->Unit(benchmark::kMillisecond);
BENCHMARK(TextoImportar)->Unit(benchmark::kMillisecond);
BENCHMARK(ShapeExportar)->Unit(benchmark::kMillisecond);
BENCHMARK(ShapeImportar)->Unit(benchmark::kMillisecond);
