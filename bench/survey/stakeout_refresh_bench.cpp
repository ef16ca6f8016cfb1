// One stake-out refresh turn on a job-size map: 100 000 entities over 10 km,
// a 100 m window round the rover. The turn works out the guidance and moves
// the position marker; the reference beside it, in the same run, rebuilds
// and redraws the whole drawing every turn.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/survey/survey_bench_setup.h"
#include "mapview/entidades_lineales.h"
#include "mapview/entidades_punto.h"
#include "survey/stakeout/guidance.h"

namespace {

const CPunto3D kObjetivo(505050.0, 4405050.0, 650.0);

CVistaMapa& Vista() {
  static CVistaMapa* v = [] {
    bench_topografia::PrepararRaiz();
    auto* vista = new CVistaMapa;
    bench_topografia::IniciarVista(*vista, 240, 208);
    unsigned k = 12345;
    auto azar = [&] {
      k = k * 1103515245u + 12345u;
      return static_cast<double>((k >> 8) % 1000000) / 100.0;  // 0 .. 10 000 m
    };
    for (int i = 0; i < 100000; ++i) {
      const double x = 500000 + azar(), y = 4400000 + azar();
      if (i % 2)
        vista->AnadirEntidad("lineas", new CEntidadLinea(CPunto3D(x, y, 0), CPunto3D(x + 4, y + 3, 0)));
      else
        vista->AnadirEntidad(ObtenerMensaje(0, 4, 134), new CEntidadPuntoTopografico(CPunto3D(x, y, 100), "P", "C"));
    }
    vista->AnadirEntidad("objetivo", new CEntidadPuntoRombo(kObjetivo, ""));
    vista->FijarPuntoObjetivo(kObjetivo);
    bench_topografia::Ventana100m(*vista, 505050, 4405050);
    return vista;
  }();
  return *v;
}

// The guidance of one turn for a rover a little off the target.
std::string Guiado(int i) {
  const CPunto3D rover(kObjetivo.x - 3.0 + (i % 7) * 0.1, kObjetivo.y - 2.0, 649.8);
  ReferenciasGuiado r;
  std::string texto, estado;
  double direccion = 0;
  int l, a, z;
  CalcularDireccion(direccion, estado, kModoNorte, rover, kObjetivo, r);
  FormatearGuiado(texto, rover, kObjetivo, 0.02, 0.02, 0.02, r, l, a, z);
  return texto;
}

void TurnoDeRefresco(benchmark::State& state) {
  CVistaMapa& v = Vista();
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Guiado(i));
    v.ActualizarPosicion(CPunto3D(kObjetivo.x - 3.0 + (i % 7) * 0.1, kObjetivo.y - 2.0, 0), 0.0);
    ++i;
  }
  state.counters["entidades"] = v.NumeroEntidades();
}
BENCHMARK(TurnoDeRefresco)->Unit(benchmark::kMillisecond);

// The reference: a turn that regenerates the drawing, every entity asked
// to draw itself again.
void TurnoQueRegenera(benchmark::State& state) {
  CVistaMapa& v = Vista();
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Guiado(i));
    v.Regenerar();
    v.LimpiarSuperficies();
    CDibujo& d = v.Dibujo();
    for (int c = 0; c < d.NumeroCapas(); ++c)
      for (int e = 0; e < d.Elemento(c).NumeroEntidades(); ++e) d.Elemento(c).Entidad(e)->Dibujar(v);
    v.ActualizarPosicion(CPunto3D(kObjetivo.x - 3.0 + (i % 7) * 0.1, kObjetivo.y - 2.0, 0), 0.0);
    ++i;
  }
}
BENCHMARK(TurnoQueRegenera)->Unit(benchmark::kMillisecond);

}  // namespace
