// The point table on a job of 100 000 points, shown by the real grid
// library: read and shown to its first painted page beside reading the file
// alone, its last page, OK to the file saved; and 10 000 points deleted as
// one selection beside the same deletions one by one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/automation/automation.h"
#include "platform/automation/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "platform/core/paths.h"
#include "project/point_table.h"
#include "project/table_screen_hooks.h"
#include "project/typed_access.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"
#include "shell/testing/shipped_catalogue.h"

namespace {

namespace au = plat::automation;
using Reloj = std::chrono::steady_clock;

constexpr int kPuntos = 100000;
const char* kRuta = "\\Msl\\bench.pun";

struct Obra {
  Obra() {
    dir = (std::filesystem::temp_directory_path() / "fieldora-bench-point-table").string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/Msl");
    std::filesystem::create_directories(dir + "/Msg/es");
    plat::SetRootFolder(dir);
    for (int n = 0; n < kFicherosMensajes; ++n)
      std::filesystem::copy_file(shell_testing::ShippedMessageFolder("es") + "/" + NombreFicheroMensajes(n),
                                 dir + "/Msg/es/" + NombreFicheroMensajes(n));
    FijarCarpetasAplicacion("\\", "es");
    std::string contenido;
    char linea[128];
    for (int i = 0; i < kPuntos; ++i) {
      std::snprintf(linea, sizeof linea, "P%d %0.3lf %0.3lf %0.3lf COD \n", i, 400000.0 + i, 4500000.0 + i, 100.0);
      contenido += linea;
    }
    std::ofstream(dir + "/Msl/bench.pun", std::ios::binary) << contenido;
  }
  ~Obra() { std::filesystem::remove_all(dir); }
  std::string dir;
};

Obra& LaObra() {
  static Obra obra;
  return obra;
}

double Segundos(Reloj::time_point a, Reloj::time_point b) { return std::chrono::duration<double>(b - a).count(); }

void TitleBar(bool aceptar) {
  RECT r;
  GetWindowRect(au::ActiveDialog(), &r);
  au::ClickAt(aceptar ? r.right - 10 : r.left + 10, r.top + 10);
}

// The reference: the file read into the table's vector.
void LeerFicheroPuntosSolo(benchmark::State& state) {
  LaObra();
  for (auto _ : state) {
    CVectorBloques<RegistroPunto> v(128);
    benchmark::DoNotOptimize(LeerFicheroPuntos(v, kRuta));
  }
}
BENCHMARK(LeerFicheroPuntosSolo)->Unit(benchmark::kMillisecond);

// Goal: under 200 ms, at most 3 times the reference. Each run also reads
// the file alone, and the ratio is printed beside the times.
void TablaPuntosPrimeraPagina(benchmark::State& state) {
  LaObra();
  plat::SetLibraryFolder(FIELDORA_BIN_DIR);
  double pagina = 0, lectura = 0;
  for (auto _ : state) {
    {
      auto a = Reloj::now();
      CVectorBloques<RegistroPunto> v(128);
      benchmark::DoNotOptimize(LeerFicheroPuntos(v, kRuta));
      lectura += Segundos(a, Reloj::now());
    }
    au::Session sesion;
    Reloj::time_point fin;
    au::Script s;
    s.Do([&] {
      au::Settle();
      fin = Reloj::now();
      TitleBar(false);
    });
    au::Run(std::move(s));
    auto inicio = Reloj::now();
    CTablaPuntos t(kRuta);
    t.Mostrar(0);
    state.SetIterationTime(Segundos(inicio, fin));
    pagina += Segundos(inicio, fin);
  }
  state.counters["lectura_ms"] = 1000 * lectura / static_cast<double>(state.iterations());
  state.counters["veces_lectura"] = lectura > 0 ? pagina / lectura : 0;
}
BENCHMARK(TablaPuntosPrimeraPagina)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The program's share of the first page: read and every cell handed to a
// grid library that keeps nothing.
void TablaPuntosSinRejilla(benchmark::State& state) {
  LaObra();
  plat::SetLibraryFolder(std::string(FIELDORA_BIN_DIR) + "/grid_recording");
  for (auto _ : state) {
    CTablaPuntos t(kRuta);
    t.Mostrar(0);
  }
}
BENCHMARK(TablaPuntosSinRejilla)->Unit(benchmark::kMillisecond);

// Goal: the last page painted in under 16 ms.
void TablaPuntosUltimaPagina(benchmark::State& state) {
  LaObra();
  plat::SetLibraryFolder(FIELDORA_BIN_DIR);
  for (auto _ : state) {
    au::Session sesion;
    double tiempo = 0;
    au::Script s;
    s.Do([&] {
      au::TapGridCell(1001, 1, 0);
      au::Settle();
      auto inicio = Reloj::now();
      au::PressKey(VK_END);
      au::Settle();
      tiempo = Segundos(inicio, Reloj::now());
      TitleBar(false);
    });
    au::Run(std::move(s));
    CTablaPuntos t(kRuta);
    t.Mostrar(0);
    state.SetIterationTime(tiempo);
  }
}
BENCHMARK(TablaPuntosUltimaPagina)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Goal: from OK to the file saved in under 200 ms.
void TablaPuntosAceptarYGrabar(benchmark::State& state) {
  LaObra();
  plat::SetLibraryFolder(FIELDORA_BIN_DIR);
  for (auto _ : state) {
    au::Session sesion;
    Reloj::time_point inicio;
    au::Script s;
    s.Do([&] {
      au::Settle();
      inicio = Reloj::now();
      TitleBar(true);
    });
    au::Run(std::move(s));
    CTablaPuntos t(kRuta);
    t.Mostrar(0);
    t.Grabar();
    state.SetIterationTime(Segundos(inicio, Reloj::now()));
  }
}
BENCHMARK(TablaPuntosAceptarYGrabar)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Goal: 10 000 of the points deleted as one selection in under 500 ms, 20
// times faster than the reference below. The recording library stands in
// for the grid: it calls the table back once a row, as the grid does.
void TablaPuntosBorrarSeleccion(benchmark::State& state) {
  LaObra();
  plat::SetLibraryFolder(std::string(FIELDORA_BIN_DIR) + "/grid_recording");
  std::string guion = LaObra().dir + "/menu.script";
  std::FILE* f = std::fopen(guion.c_str(), "wb");
  std::fputs("menu\n", f);
  std::fclose(f);
  ::setenv("FIELDORA_GRID_SCRIPT", guion.c_str(), 1);
  FijarSeleccionPuntosTabla([](CVectorBloques<RegistroPunto>& p) {
    for (int i = 0; i < p.Numero(); i += 10) p[i].Atributo[0] = '1';
    return true;
  });
  for (auto _ : state) {
    state.PauseTiming();
    CTablaPuntos t(kRuta);
    state.ResumeTiming();
    t.Mostrar(0);
    benchmark::DoNotOptimize(t.Registros().Numero());
  }
  FijarSeleccionPuntosTabla({});
  ::unsetenv("FIELDORA_GRID_SCRIPT");
}
BENCHMARK(TablaPuntosBorrarSeleccion)->Unit(benchmark::kMillisecond)->Iterations(3);

// The reference: the same rows taken out of the vector one at a time.
void BorrarUnoAUno(benchmark::State& state) {
  LaObra();
  for (auto _ : state) {
    state.PauseTiming();
    CVectorBloques<RegistroPunto> v(128);
    LeerFicheroPuntos(v, kRuta);
    state.ResumeTiming();
    for (int k = 0; k < kPuntos / 10; ++k) v.Eliminar(k * 9, 1);
    benchmark::DoNotOptimize(v.Numero());
  }
}
BENCHMARK(BorrarUnoAUno)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
