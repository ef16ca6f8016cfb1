// The local-systems screen's refresh with 500 pairs of a 3D similarity (the
// fit with the rebuild of the pairs and errors lists), beside the fit alone.
// Goal: the refresh under 100 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>

#include "crsui/local_system_fit.h"
#include "crsui/local_systems_screen.h"
#include "geodesy/localsys/spatial_models.h"
#include "platform/automation/automation.h"
#include "platform/testing/temp_root.h"
#include "shell/framework/dlg_base.h"
#include "shell/testing/shipped_catalogue.h"

namespace {

namespace ui = plat::automation;
using S = CDlgSistemasLocales;

CListaPuntosControl Pares() {
  CListaPuntosControl l;
  for (int i = 0; i < kMaximoPares; ++i) {
    CPuntoControl p;
    p.FijarNombre(std::to_string(i + 1).c_str());
    const double x = 440000.0 + 3.0 * i, y = 4474000.0 + 7.0 * (i % 50), z = 650.0 + (i % 13);
    p.FijarOrigen(x, y, z);
    const double e = 0.001 * ((i * 7) % 5 - 2);
    p.FijarDestino(x - 439000.0 + e, y - 4473000.0 - e, z + 12.0 + e);
    l.Anadir(p);
  }
  return l;
}

struct Entorno {
  plat::testing::TempRoot raiz;
  Entorno() {
    raiz.Write("\\Msl\\obra\\.keep", "");
    shell_testing::InstallShippedCatalogues(raiz, "es");
    CDlgBase::FijarTecladoPantalla(false);
    CListaPuntosControl l = Pares();
    CHelmert3D m(&l);
    m.Ajustar();
    m.GrabarFichero("\\Msl\\obra\\pares.ntr");
  }
};

void FitAlone(benchmark::State& state) {
  Entorno e;
  CListaPuntosControl l = Pares();
  for (auto _ : state) benchmark::DoNotOptimize(AjustarSistemaLocal(5, l).correcto);
}
BENCHMARK(FitAlone)->Unit(benchmark::kMillisecond);

// A double tap on a pair changes its Used flag: the screen fits and lists
// everything again.
void RefreshOf500Pairs(benchmark::State& state) {
  Entorno e;
  ui::Session sesion;
  for (auto _ : state) {
    S dlg(nullptr, 5, 0, "\\Msl\\obra\\pares.ntr");
    double segundos = 0;
    ui::Script s;
    s.Do([&] {
      auto t0 = std::chrono::steady_clock::now();
      ui::ClickListRow(S::kIdPares, 0, true);
      segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    });
    s.ClickAt(10, 10).AnswerBox(IDYES);
    ui::Run(std::move(s));
    dlg.DoModal();
    state.SetIterationTime(segundos);
  }
}
BENCHMARK(RefreshOf500Pairs)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
