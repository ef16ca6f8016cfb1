// One live-position panel tick on a job-size road: the projection on a
// 1 000-element alignment, the grade line with superelevation or a
// 100 000-triangle surface, the text and the marker over 100 000 entities.
// A tick with the rover outside the surface runs beside one inside it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "bench/survey/survey_bench_setup.h"
#include "mapview/entidades_lineales.h"
#include "mapview/entidades_punto.h"
#include "platform/core/files.h"
#include "road/tests/alignment_fixture.h"
#include "road/tests/surface_file.h"
#include "survey/panels/position_panel.h"

namespace {

struct Banco {
  CPanelPosicion panel{nullptr};
  CPunto3D dentro, fuera;
};

Banco& Preparado() {
  static Banco* b = [] {
    bench_topografia::PrepararRaiz();
    auto* banco = new Banco;
    CPanelPosicion& p = banco->panel;
    const fixture::Eje eje = fixture::EjeLargo(1000);
    p.m_eje = eje.registros;
    p.m_indiceEje.Construir(static_cast<int>(p.m_eje.size()), p.m_eje.data());
    const double fin = p.m_eje.back().PK;
    p.m_rasante = {{0.0, 600.0, 0, 0, 0}, {fin / 2, 650.0, 0, 0, 0}, {fin, 620.0, 0, 0, 0}};
    RegistroPeralte a, c;
    std::snprintf(a.Izquierdo, sizeof a.Izquierdo, "-2"), std::snprintf(a.Derecho, sizeof a.Derecho, "-2");
    c = a, c.PK = fin;
    p.m_peraltes = {a, c};
    p.m_peraltesCargados = true;
    p.m_menu.ejeCargado = p.m_menu.rasanteCargada = p.m_menu.superficieCargada = true;
    // The rover 3 m right of station 40 000 at the middle of the surface.
    const fixture::Estado e = eje.En(40000.0);
    banco->dentro = CPunto3D(e.x + 3.0, e.y, 640.0);
    banco->fuera = CPunto3D(e.x + 3.0, e.y + 700.0, 640.0);
    plat::WriteFileAtomically("\\mdt.sup", superficie_prueba::Malla(224, e.x - 560, e.y - 560, 5));
    auto superficie = std::make_unique<CSuperficie>();
    superficie->Leer("\\mdt.sup");
    p.FijarSuperficie(std::move(superficie));
    CVistaMapa& v = p.m_vista;
    bench_topografia::IniciarVista(v, 240, 190);
    unsigned k = 12345;
    auto azar = [&] {
      k = k * 1103515245u + 12345u;
      return static_cast<double>((k >> 8) % 1000000) / 100.0 - 5000.0;
    };
    for (int i = 0; i < 100000; ++i) {
      const double x = e.x + azar(), y = e.y + azar();
      if (i % 2)
        v.AnadirEntidad("lineas", new CEntidadLinea(CPunto3D(x, y, 0), CPunto3D(x + 4, y + 3, 0)));
      else
        v.AnadirEntidad(ObtenerMensaje(0, 4, 134), new CEntidadPuntoTopografico(CPunto3D(x, y, 100), "P", "C"));
    }
    bench_topografia::Ventana100m(v, e.x, e.y);
    return banco;
  }();
  return *b;
}

void Tick(benchmark::State& state, int referencia, bool dentro) {
  Banco& b = Preparado();
  b.panel.m_menu.referencia = referencia;
  const CPunto3D& base = dentro ? b.dentro : b.fuera;
  int i = 0;
  for (auto _ : state) {
    const CPunto3D p(base.x + (i % 7) * 0.1, base.y, base.z);
    benchmark::DoNotOptimize(b.panel.TextoPosicion(p));
    b.panel.m_vista.ActualizarPosicion(p, 0.0);
    ++i;
  }
}

void TickRasantePeraltes(benchmark::State& s) { Tick(s, 1, true); }
void TickSuperficieDentro(benchmark::State& s) { Tick(s, 2, true); }
void TickSuperficieFuera(benchmark::State& s) { Tick(s, 2, false); }
BENCHMARK(TickRasantePeraltes)->Unit(benchmark::kMillisecond);
BENCHMARK(TickSuperficieDentro)->Unit(benchmark::kMillisecond);
BENCHMARK(TickSuperficieFuera)->Unit(benchmark::kMillisecond);

}  // namespace
