// The drawing loader on a job of 100 000 points, two codes each (a line
// code and a point code with a symbol): points with their line work (kinds
// 0 and 6) into a fresh view. Beside it, in the same run, the spatial index
// alone over the same entities' boxes: its share of the load.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "bench/mapview/entorno_bench.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/indice_espacial.h"
#include "mapview/vista_mapa.h"
#include "platform/core/files.h"
#include "project/code_library.h"
#include "project/code_symbols.h"
#include "project/current_job.h"
#include "project/job_file.h"
#include "project/typed_access.h"

namespace {

constexpr int kPuntos = 100000;

void PrepararTrabajo() {
  static bool hecho = false;
  if (hecho) return;
  bench_mapa::PrepararRaiz();
  CreateDirectory("\\Msl");
  CreateDirectory("\\Msl\\Grande");
  std::snprintf(gFicheroProyecto, sizeof gFicheroProyecto, "\\Msl\\Grande\\Grande.prj");
  std::snprintf(gCarpetaProyecto, sizeof gCarpetaProyecto, "\\Msl\\Grande\\");
  CrearFicheroProyecto(gFicheroProyecto, 1);
  std::vector<RegistroPunto> puntos(kPuntos);
  for (int i = 0; i < kPuntos; ++i) {
    RegistroPunto& p = puntos[static_cast<std::size_t>(i)];
    std::snprintf(p.Nombre, sizeof p.Nombre, "%d", i + 1);
    // 100 roads of 1000 points, 10 m apart, 50 m between roads.
    p.X = 500000 + (i % 1000) * 10.0;
    p.Y = 4400000 + (i / 1000) * 50.0;
    p.Z = 100;
    const char* sufijo = i % 1000 == 0 ? " I" : i % 1000 == 999 ? " F" : "";
    std::snprintf(p.Codigo, sizeof p.Codigo, "%s%s,%s", i % 2000 < 1000 ? "BORDE" : "MURO", sufijo,
                  i % 3 ? "ARBOL" : "POZO");
  }
  GrabarFicheroPuntosArray("\\Msl\\Grande\\P.pun", puntos.data(), kPuntos);
  FijarFicheroProyecto("\\Msl\\Grande\\P.pun", kComponentePuntos);
  ListaCodigos codigos;
  auto codigo = [&](const char* n, int tipo, const char* capa, int color) {
    RegistroCodigo r;
    std::snprintf(r.Nombre, sizeof r.Nombre, "%s", n);
    r.Tipo = tipo;
    std::snprintf(r.Capa, sizeof r.Capa, "%s", capa);
    r.Color = color;
    std::snprintf(r.Descripcion, sizeof r.Descripcion, "%s", n);
    codigos.Anadir(r);
  };
  codigo("BORDE", kCodigoLinea, "bordes", 3);
  codigo("MURO", kCodigoLinea, "muros", 5);
  codigo("ARBOL", kCodigoPunto, "arboles", 2);
  codigo("POZO", kCodigoPunto, "pozos", 4);
  GrabarFicheroCodigos(codigos.Numero(), codigos, "\\Msl\\Grande\\C.bdc");
  ListaSimbolos simbolos;
  EntradaSimboloCodigo arbol;
  std::snprintf(arbol.Codigo, sizeof arbol.Codigo, "ARBOL");
  std::snprintf(arbol.Simbolo, sizeof arbol.Simbolo, "T");
  std::snprintf(arbol.Fuente, sizeof arbol.Fuente, "Arial");
  simbolos.Anadir(arbol);
  GrabarFicheroSimbolos("\\Msl\\Grande\\C.smb", simbolos);
  FijarFicheroProyecto("\\Msl\\Grande\\C.bdc", kComponenteCodigos);
  hecho = true;
}

std::unique_ptr<CVistaMapa> VistaNueva() {
  auto v = std::make_unique<CVistaMapa>();
  v->FijarTamano(240, 320);
  v->Inicializar();
  return v;
}

void CargarPuntosYLineas(benchmark::State& state) {
  PrepararTrabajo();
  int entidades = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto v = VistaNueva();
    CVectorBloques<int> tipos(128);
    tipos.Anadir(kCargaPuntos);
    tipos.Anadir(kCargaModificadorLineasCodigo);
    CDlgCargaDibujo carga(nullptr);
    carga.Preparar(v.get(), tipos, "");
    state.ResumeTiming();
    carga.CargarElementos();
    state.PauseTiming();
    entidades = v->NumeroEntidades();
    v.reset();
    state.ResumeTiming();
  }
  state.counters["entidades"] = entidades;
}
BENCHMARK(CargarPuntosYLineas)->Unit(benchmark::kMillisecond)->Iterations(3);

// The reference: only the index over the boxes such a load gives, as the
// layers build it, up to the first drawing's query.
void SoloIndiceEspacial(benchmark::State& state) {
  PrepararTrabajo();
  auto v = VistaNueva();
  CVectorBloques<int> tipos(128);
  tipos.Anadir(kCargaPuntos);
  tipos.Anadir(kCargaModificadorLineasCodigo);
  CDlgCargaDibujo carga(nullptr);
  carga.Preparar(v.get(), tipos, "");
  carga.CargarElementos();
  std::vector<std::vector<CCaja>> cajas;
  const CDibujo& d = v->Dibujo();
  for (int i = 0; i < d.Numero(); ++i) {
    cajas.emplace_back();
    for (int k = 0; k < d.Elemento(i).NumeroEntidades(); ++k) {
      CEntidadDibujo* e = d.Elemento(i).Entidad(k);
      if (e->CoordenadasTerreno()) cajas.back().push_back(e->ObtenerCaja());
    }
  }
  for (auto _ : state) {
    std::vector<CIndiceEspacial> indices(cajas.size());
    std::vector<int> encontrados;
    for (std::size_t c = 0; c < cajas.size(); ++c) {
      for (std::size_t k = 0; k < cajas[c].size(); ++k) indices[c].Insertar(cajas[c][k], static_cast<int>(k));
      // The first drawing's query, which builds the tree.
      CCaja ventana;
      ventana.Fijar(505000, 4402000, 505100, 4402100);
      indices[c].Consultar(ventana, encontrados);
    }
    benchmark::DoNotOptimize(encontrados.data());
  }
}
BENCHMARK(SoloIndiceEspacial)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
