// The grid control under a table of 100 000 rows of 5 cells: filled and
// shown to its first page beside the same rows deferred to their filler, a
// page at the last rows beside the same page of a 100-row table, 10 000
// rows deleted at once, and the repeated coordinates found by the table
// screen's grouping beside a scan of every pair of rows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/ui/grid_ctrl.h"
#include "tablix/repeated_rows.h"

namespace {

struct Mesa {
  plat::automation::Session session;
  CWnd host;
  CGridCtrl grid;
  explicit Mesa(int filas) {
    host.Create("STATIC", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 240, 320), nullptr, 0);
    grid.Create(CRect(0, 0, 240, 240), &host, 1001);
    grid.SetColumnCount(5);
    grid.SetRowCount(filas + 1);
    grid.SetFixedRowCount(1);
    for (int c = 0; c < 5; ++c) grid.SetItemText(0, c, ("Columna " + std::to_string(c)).c_str());
    for (int r = 1; r <= filas; ++r)
      for (int c = 0; c < 5; ++c) grid.SetItemText(r, c, std::to_string(400000 + r * 7 + c).c_str());
  }
  void Pintar() {
    grid.Invalidate();
    plat::automation::Settle();
  }
};

void PrimeraPagina(benchmark::State& state) {
  for (auto _ : state) {
    Mesa m(static_cast<int>(state.range(0)));
    m.grid.AutoSize();
    m.Pintar();
  }
}
BENCHMARK(PrimeraPagina)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same table with its data rows deferred: each written by a filler as
// it is shown, its texts meanwhile given for measuring.
struct RejillaDiferida : CGridCtrl {
  static std::string Texto(int r, int c) { return std::to_string(400000 + r * 7 + c); }
  void FillDeferredRow(int row) override {
    for (int c = 0; c < GetColumnCount(); ++c) SetItemText(row, c, Texto(row, c).c_str());
  }
  void DeferredCell(int row, int col, std::string& text, int& image) const override {
    text = Texto(row, col);
    image = -1;
  }
};

void PrimeraPaginaDiferida(benchmark::State& state) {
  int filas = static_cast<int>(state.range(0));
  for (auto _ : state) {
    plat::automation::Session session;
    CWnd host;
    RejillaDiferida grid;
    host.Create("STATIC", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 240, 320), nullptr, 0);
    grid.Create(CRect(0, 0, 240, 240), &host, 1001);
    grid.SetColumnCount(5);
    grid.SetRowCount(filas + 1);
    grid.SetFixedRowCount(1);
    for (int c = 0; c < 5; ++c) grid.SetItemText(0, c, ("Columna " + std::to_string(c)).c_str());
    grid.DeferRows(1);
    grid.AutoSize();
    grid.Invalidate();
    plat::automation::Settle();
  }
}
BENCHMARK(PrimeraPaginaDiferida)->Arg(100000)->Unit(benchmark::kMillisecond);

void UltimaPagina(benchmark::State& state) {
  Mesa m(static_cast<int>(state.range(0)));
  m.grid.AutoSize();
  m.grid.SetScrollPos32(SB_VERT, 1 << 30);
  for (auto _ : state) m.Pintar();
}
BENCHMARK(UltimaPagina)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

void BorrarFilas(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Mesa m(100000);
    std::vector<int> filas;
    for (int r = 1; r <= 100000; r += 10) filas.push_back(r);
    state.ResumeTiming();
    m.grid.DeleteRows(filas);
  }
}
BENCHMARK(BorrarFilas)->Unit(benchmark::kMillisecond);

// Coordinates in columns 1 and 2 where one row in ten repeats an earlier
// row's pair.
void Coordenadas(Mesa& m, int filas) {
  int distintas = filas - filas / 10;
  char t[32];
  for (int r = 1; r <= filas; ++r) {
    int i = (r - 1) % distintas;
    std::snprintf(t, sizeof t, "%0.3f", 450000.0 + i * 0.731);
    m.grid.SetItemText(r, 1, t);
    std::snprintf(t, sizeof t, "%0.3f", 4480000.0 + (i % 977) * 1.37);
    m.grid.SetItemText(r, 2, t);
  }
}

// The table screen's command: rows grouped, the listed cells coloured.
void CoordenadasRepetidas(benchmark::State& state) {
  int filas = static_cast<int>(state.range(0));
  Mesa m(filas);
  Coordenadas(m, filas);
  int grupos = 0;
  for (auto _ : state) {
    FilasRepetidas r = BuscarRepetidas(m.grid, 1, 2);
    for (int f : r.listadas) {
      m.grid.SetItemBkColour(f, 1, RGB(255, 165, 0));
      m.grid.SetItemBkColour(f, 2, RGB(255, 165, 0));
    }
    grupos = r.grupos;
  }
  state.counters["grupos"] = grupos;
}
BENCHMARK(CoordenadasRepetidas)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The reference: every data row compared with every other, on texts read
// from the grid once beforehand (kinder to it than reading them per pair).
void CoordenadasRepetidasPorPares(benchmark::State& state) {
  int filas = static_cast<int>(state.range(0));
  Mesa m(filas);
  Coordenadas(m, filas);
  std::vector<std::string> x(static_cast<std::size_t>(filas) + 1), y(x.size());
  for (int r = 1; r <= filas; ++r) {
    x[static_cast<std::size_t>(r)] = m.grid.GetItemText(r, 1);
    y[static_cast<std::size_t>(r)] = m.grid.GetItemText(r, 2);
  }
  int listadas = 0;
  for (auto _ : state) {
    std::vector<char> listada(x.size(), 0);
    for (std::size_t j = 1; j < x.size(); ++j)
      for (std::size_t k = 1; k < x.size(); ++k)
        if (k != j && x[j] == x[k] && y[j] == y[k]) listada[k] = 1;
    listadas = 0;
    for (char l : listada) listadas += l;
    benchmark::DoNotOptimize(listadas);
  }
  state.counters["listadas"] = listadas;
}
BENCHMARK(CoordenadasRepetidasPorPares)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
