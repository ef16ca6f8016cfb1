// A designer's drawing of 100 000 entities (written by ezdxf, R2000, about
// 17 MB): its import into the drawing cache beside ezdxf's own reading of
// the file in the same run, and the cache's load into a view. Then a
// shapefile layer of 100 000 points drawn on the 240 x 320 screen.
#include <benchmark/benchmark.h>
#include <shapefil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/mapview/entorno_bench.h"
#include "mapview/cargador_shape.h"
#include "mapview/servicios_mapa.h"
#include "mapview/vista_mapa.h"
#include "platform/core/files.h"
#include "platform/core/paths.h"

namespace {

constexpr const char* kDxf = "\\Grande.dxf";
double gSegundosEzdxf = -1.0;

// Writes the drawing once through ezdxf and takes its reading time.
void PrepararDxf() {
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
  bench_mapa::PrepararRaiz();
  std::string real;
  plat::ResolvePath(kDxf, real, plat::Resolve::Create);
  const std::string orden =
      "/usr/bin/python3 " + std::string(FIELDORA_SOURCE_DIR) + "/bench/mapview/dxf_grande.py '" + real + "'";
  FILE* p = popen(orden.c_str(), "r");
  if (!p) return;
  char linea[64] = {};
  if (std::fgets(linea, sizeof linea, p)) gSegundosEzdxf = std::atof(linea);
  pclose(p);
}

std::unique_ptr<CVistaMapa> VistaNueva() {
  auto v = std::make_unique<CVistaMapa>();
  v->FijarTamano(240, 320);
  v->Inicializar();
  return v;
}

void ImportarDxf100000(benchmark::State& state) {
  PrepararDxf();
  if (gSegundosEzdxf < 0) {
    state.SkipWithError("ezdxf (python3-ezdxf) could not write the drawing");
    return;
  }
  double segundos = 0;
  for (auto _ : state) {
    char error[512] = {};
    CImportadorDxf imp;
    const auto t0 = std::chrono::steady_clock::now();
    if (!imp.Importar(kDxf, error)) state.SkipWithError(error);
    segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["MB"] = static_cast<double>(plat::FileSize(kDxf)) / 1e6;
  state.counters["ezdxf_readfile_ms"] = gSegundosEzdxf * 1000.0;
  state.counters["veces_mas_rapido"] = segundos > 0 ? gSegundosEzdxf / segundos : 0;
}
BENCHMARK(ImportarDxf100000)->Unit(benchmark::kMillisecond)->Iterations(3);

void CargarCacheDxf100000(benchmark::State& state) {
  PrepararDxf();
  char error[512] = {};
  CImportadorDxf imp;
  if (gSegundosEzdxf < 0 || !imp.Importar(kDxf, error)) {
    state.SkipWithError("no drawing");
    return;
  }
  int entidades = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto v = VistaNueva();
    state.ResumeTiming();
    imp.CargarCache(kDxf, *v, nullptr, 0, nullptr);
    state.PauseTiming();
    entidades = v->NumeroEntidades();
    v.reset();
    state.ResumeTiming();
  }
  state.counters["entidades"] = entidades;
}
BENCHMARK(CargarCacheDxf100000)->Unit(benchmark::kMillisecond)->Iterations(3);

CVistaMapa& VistaShape() {
  static std::unique_ptr<CVistaMapa> v = [] {
    bench_mapa::PrepararRaiz();
    std::string real;
    plat::ResolvePath("\\Pozos.shp", real, plat::Resolve::Create);
    SHPHandle h = SHPCreate(real.c_str(), SHPT_POINTZ);
    unsigned k = 12345;
    auto azar = [&] {
      k = k * 1103515245u + 12345u;
      return static_cast<double>((k >> 8) % 1000000) / 100.0;
    };
    for (int i = 0; i < 100000; ++i) {
      double x = 500000 + azar(), y = 4400000 + azar(), z = 100;
      SHPObject* o = SHPCreateSimpleObject(SHPT_POINTZ, 1, &x, &y, &z);
      SHPWriteObject(h, -1, o);
      SHPDestroyObject(o);
    }
    SHPClose(h);
    auto vista = VistaNueva();
    vista->Regenerar();
    CCargadorShape c;
    c.Cargar("\\Pozos.shp", *vista);
    vista->VerEscalaGuardada();
    return vista;
  }();
  return *v;
}

void DibujarShape100000Puntos(benchmark::State& state) {
  CVistaMapa& v = VistaShape();
  for (auto _ : state) v.Redibujar();
  state.counters["entidades"] = v.NumeroEntidades();
}
BENCHMARK(DibujarShape100000Puntos)->Unit(benchmark::kMillisecond);

}  // namespace
