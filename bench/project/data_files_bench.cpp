// Data-file operations on a job of 100 000 points: counting, reading the
// last record and inserting one (a whole-file rewrite).
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/core/paths.h"
#include "project/data_files.h"

namespace {

constexpr int kPuntos = 100000;
const char* kRuta = "\\Msl\\bench.pun";

struct Raiz {
  Raiz() {
    std::setlocale(LC_ALL, "C");
    dir = (std::filesystem::temp_directory_path() / "fieldora-bench-project").string();
    std::filesystem::create_directories(dir + "/Msl");
    plat::SetRootFolder(dir);
  }
  ~Raiz() { std::filesystem::remove_all(dir); }
  std::string dir;
};

void Preparar() {
  static Raiz raiz;
  std::string contenido;
  char linea[128];
  for (int i = 0; i < kPuntos; ++i) {
    std::snprintf(linea, sizeof linea, "P%d %0.3lf %0.3lf %0.3lf COD \n", i, 400000.0 + i, 4500000.0 + i, 100.0);
    contenido += linea;
  }
  FILE* f = std::fopen((raiz.dir + "/Msl/bench.pun").c_str(), "wb");
  std::fwrite(contenido.data(), 1, contenido.size(), f);
  std::fclose(f);
}

void BM_Contar(benchmark::State& state) {
  Preparar();
  for (auto _ : state) benchmark::DoNotOptimize(ContarRegistrosFichero(kRuta));
}
BENCHMARK(BM_Contar)->Unit(benchmark::kMillisecond);

void BM_LeerUltimo(benchmark::State& state) {
  Preparar();
  RegistroPunto p;
  for (auto _ : state) benchmark::DoNotOptimize(LeerRegistroFichero(kRuta, kDatosPunto, &p, kPuntos - 1));
}
BENCHMARK(BM_LeerUltimo)->Unit(benchmark::kMillisecond);

void BM_Insertar(benchmark::State& state) {
  Preparar();
  RegistroPunto p;
  std::strcpy(p.Nombre, "NUEVO");
  for (auto _ : state) {
    state.PauseTiming();
    Preparar();
    state.ResumeTiming();
    benchmark::DoNotOptimize(InsertarRegistroOrdenado(kRuta, kDatosPunto, sizeof p, &p, nullptr));
  }
}
BENCHMARK(BM_Insertar)->Unit(benchmark::kMillisecond);

}  // namespace
