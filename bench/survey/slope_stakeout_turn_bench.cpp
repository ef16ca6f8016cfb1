// One refresh turn of the slope stake-out between two sections of a road
// of 2 000 sections of 11 points, every 20 m, with a grade line: the catch
// line, where it meets the rover's height, the reference height, the
// status texts and the section view's update (the nearest section looked
// up, and redrawn as when the rover has passed into another one). The
// goal is a turn well under 20 ms; the reference walks the 22 000 points
// once.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/survey/road_sections_fixture.h"
#include "bench/survey/survey_bench_setup.h"
#include "mapview/entidades_lineales.h"
#include "mapview/entidades_punto.h"
#include "shell/geometry/rectas.h"
#include "survey/stakeout/design_elevation.h"
#include "survey/stakeout/guidance.h"
#include "survey/stakeout/slope_catch_line.h"

namespace {

using namespace bench_topografia;

CVistaMapa& Vista() {
  static CVistaMapa* v = [] {
    // The catalogues, for the guidance texts.
    PrepararRaiz();
    auto* vista = new CVistaMapa;
    IniciarVista(*vista, 240, 208);
    return vista;
  }();
  return *v;
}

// The turn near the road's end, where walks from the first point are
// longest; the rover on the right-hand slope.
void Turno(const CTransversales& t, const std::vector<ElementoRasante>& r, int i) {
  const double pk = (kSecciones - 2) * kIntervalo + 7.5 + (i % 3) * 0.01, o = 7.0, h = 117.0;
  std::string texto;
  char linea[256];
  std::snprintf(linea, sizeof linea, "(x) PK %0.3lf D %0.3lf\n", pk, o);
  texto += linea;
  PuntoXYZ a, b, corte;
  const int hay = CalcularLineaTalud(pk, h, 1, 0, "", "", t, r.data(), static_cast<int>(r.size()), a, b, nullptr);
  std::string parte;
  int ok = 0;
  if (hay && InterseccionRectas(a, b, PuntoXYZ(-100, h, 0), PuntoXYZ(100, h, 0), true, false, corte))
    FormatearGuiadoDesplazamiento(parte, o, corte.x, 0.02, ok);
  texto += parte + "\n";
  DatosProyectoReplanteo datos;
  datos.transversales = &t;
  datos.rasante = r.data();
  datos.numeroRasante = static_cast<int>(r.size());
  TextosTransversal textos;
  double cota = kSinValorReplanteo;
  CotaProyectoEnPKDesplazamiento(cota, textos, 0.0, pk, o, datos);
  FormatearDiferenciaCota(parte, h, cota, "(A)", 0.02);
  texto += parte;
  benchmark::DoNotOptimize(texto);

  // The section view: the nearest section, drawn again.
  CVistaMapa& v = Vista();
  benchmark::DoNotOptimize(t.PKMasCercano(pk));
  CVectorBloques<double> os{128}, zs{128};
  CVectorBloques<TextoNombre> codigos{128};
  v.VaciarCapa("lineas");
  v.VaciarCapa("puntos");
  if (!t.CargarMasCercana(os, zs, codigos, pk)) return;
  for (int k = 0; k < os.Numero(); ++k) {
    if (k + 1 < os.Numero())
      v.AnadirEntidad("lineas", new CEntidadLinea(CPunto3D(os.Elemento(k), zs.Elemento(k), 0),
                                                  CPunto3D(os.Elemento(k + 1), zs.Elemento(k + 1), 0)));
    v.AnadirEntidad("puntos", new CEntidadPunto(CPunto3D(os.Elemento(k), zs.Elemento(k), 0)));
  }
  v.ActualizarPosicion(CPunto3D(o, h, 0), 0.0);
}

BENCHMARK(ReferenciaUnaPasada)->Unit(benchmark::kMicrosecond);

void TurnoEntreSecciones(benchmark::State& state) {
  const CTransversales& t = Carretera();
  const std::vector<ElementoRasante>& r = Rasante();
  Vista();  // the catalogues first
  int i = 0;
  for (auto _ : state) Turno(t, r, i++);
}
BENCHMARK(TurnoEntreSecciones)->Unit(benchmark::kMicrosecond);

}  // namespace
