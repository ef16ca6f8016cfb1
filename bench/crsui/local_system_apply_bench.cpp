// A local system applied to a 100 000-point file through the progress
// screen, which takes one update per percent, beside the same run with one
// cross-thread message to the screen per line. Goal: under 1 s, and at
// least 10 times faster than the reference.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>

#include "crsui/local_system_apply.h"
#include "crsui/local_system_apply_dialog.h"
#include "geodesy/localsys/active_local_system.h"
#include "platform/automation/automation.h"
#include "platform/core/sync.h"
#include "platform/testing/temp_root.h"
#include "shell/framework/dlg_base.h"
#include "shell/testing/shipped_catalogue.h"

namespace {

namespace ui = plat::automation;
using P = CDlgProgresoSistemaLocal;

struct Entorno {
  plat::testing::TempRoot raiz;
  Entorno() {
    raiz.Write("\\Msl\\obra\\.keep", "");
    shell_testing::InstallShippedCatalogues(raiz, "es");
    CDlgBase::FijarTecladoPantalla(false);
    std::string puntos;
    puntos.reserve(100000 * 40);
    char l[96];
    for (int i = 0; i < 100000; ++i) {
      std::snprintf(l, sizeof l, "P%d %0.3f %0.3f %0.3f COD\r\n", i, 440000.0 + i * 0.5, 4474000.0 + (i % 977), 650.0);
      puntos += l;
    }
    raiz.Write("\\Msl\\obra\\grande.pun", puntos);
    raiz.Write("\\Msl\\obra\\uno.pun", "P1 1 2 3\n");
    raiz.Write("\\Msl\\obra\\plano.ntr",
               "[Type]\n2D Helmert (4-parameter similarity transformation)\n[Parameters]\n10\n20\n0.001\n1.0001\n"
               "[Inverse Parameters]\n?\n[Control Points]\n0\n[h]\n?");
    CargarLocalizacionActiva("\\Msl\\obra\\plano.ntr");
  }
};

// Runs the screen until its worker ends; the seconds it took.
double CorrerPantalla(const char* origen) {
  P dlg(origen, "\\Msl\\obra\\salida.pun");
  double segundos = 0;
  const auto t0 = std::chrono::steady_clock::now();
  ui::Script s;
  s.Do([&] {
    while (ui::IsEnabled(P::kIdCancelar)) ui::Settle();
    segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  });
  s.ClickAt(228, 10);
  ui::Run(std::move(s));
  dlg.DoModal();
  return segundos;
}

void ApplyPerPercent(benchmark::State& state) {
  Entorno e;
  ui::Session sesion;
  for (auto _ : state) state.SetIterationTime(CorrerPantalla("\\Msl\\obra\\grande.pun"));
}
BENCHMARK(ApplyPerPercent)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same file with a message posted from the worker for every line, while
// the screen (on a one-line file) stays open to take them.
void ReferencePerLine(benchmark::State& state) {
  Entorno e;
  ui::Session sesion;
  for (auto _ : state) {
    P dlg("\\Msl\\obra\\uno.pun", "\\Msl\\obra\\salida1.pun");
    double segundos = 0;
    ui::Script s;
    s.Do([&] {
      while (ui::IsEnabled(P::kIdCancelar)) ui::Settle();
      HWND ventana = ui::ActiveDialog();
      std::atomic<bool> fin{false};
      const auto t0 = std::chrono::steady_clock::now();
      plat::Worker t;
      t.Start([&](plat::Worker&) {
        int n = 0;
        ProgresoAplicacion p;
        p.cancelado = [&] {
          char texto[64];
          std::snprintf(texto, sizeof texto, "%d", ++n);
          ::SetDlgItemText(ventana, P::kIdLeidos, texto);
          return false;
        };
        AplicarSistemaLocalFichero("\\Msl\\obra\\grande.pun", "\\Msl\\obra\\salida.pun", p, nullptr);
        fin = true;
      });
      while (!fin) ui::Settle();
      t.Join();
      segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    });
    s.ClickAt(228, 10);
    ui::Run(std::move(s));
    dlg.DoModal();
    state.SetIterationTime(segundos);
  }
}
BENCHMARK(ReferencePerLine)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
