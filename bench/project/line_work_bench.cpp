// Line work of a job of 100 000 coded points (the map loader's pass), and
// the section line work of a surveyed section file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include <filesystem>

#include "platform/core/files.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "project/code_text.h"
#include "project/line_work.h"
#include "road/transversales.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"

namespace {

// A program root holding the delivered Spanish catalogues.
void PrepararCatalogos() {
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
  auto raiz = std::filesystem::temp_directory_path() / "fieldora-bench-linework";
  std::filesystem::create_directories(raiz / "Msg" / "es");
  for (const auto& f : std::filesystem::directory_iterator(std::string(FIELDORA_SOURCE_DIR) + "/resources/Msg/es"))
    std::filesystem::copy_file(f.path(), raiz / "Msg" / "es" / f.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  plat::SetRootFolder(raiz.string());
  FijarCarpetasAplicacion("\\", "es");
}

void BM_LineasPorCodigo(benchmark::State& state) {
  PrepararCatalogos();
  ListaCodigos codigos;
  for (int c = 0; c < 40; ++c) {
    RegistroCodigo r;
    std::snprintf(r.Nombre, sizeof r.Nombre, "C%02d", c);
    r.Tipo = c % 2;
    std::snprintf(r.Descripcion, sizeof r.Descripcion, "d");
    codigos.Anadir(r);
  }
  ListaPuntos puntos(100000);
  for (int i = 0; i < 100000; ++i) {
    RegistroPunto p;
    p.X = i;
    p.Y = i % 7;
    std::snprintf(p.Codigo, sizeof p.Codigo, "C%02d%s,C%02d", i % 40, i % 50 == 0 ? " I" : "", (i + 1) % 40);
    puntos.Anadir(p);
  }
  for (auto _ : state) {
    ListaLineas lineas;
    CrearLineasPorCodigo(codigos, puntos, lineas, false);
    benchmark::DoNotOptimize(lineas.Numero());
  }
}
BENCHMARK(BM_LineasPorCodigo)->Unit(benchmark::kMillisecond);

}  // namespace

// Section line work of a job surveyed at 2 000 stations, 10 points each
// (the drawing of the current section file): the stations looked up by the
// text the points name, beside the scan of every station for every point.
namespace {

constexpr int kEstaciones = 2000, kPorEstacion = 10;
constexpr const char* kSecciones = "\\Mod.tra";

struct Levantamiento {
  Levantamiento() {
    PrepararCatalogos();
    std::string contenido;
    char linea[160];
    for (int k = 0; k < kEstaciones; ++k)
      for (int j = 0; j < kPorEstacion; ++j) {
        std::snprintf(linea, sizeof linea, "%8.3lf %8.3lf %8.3lf E\r\n", 10.0 * k, -9.0 + 2.0 * j, 100.0);
        contenido += linea;
      }
    plat::WriteFileAtomically(kSecciones, contenido);
    RegistroCodigo tpt;
    std::snprintf(tpt.Nombre, sizeof tpt.Nombre, "TPT");
    codigos.Anadir(tpt);
    for (int k = 0; k < kEstaciones; ++k)
      for (int j = 0; j < kPorEstacion; ++j) {
        RegistroPunto p;
        p.X = 500000.0 - 9.0 + 2.0 * j;
        p.Y = 4400000.0 + 10.0 * k;
        std::snprintf(p.Codigo, sizeof p.Codigo, j == 0 ? "TPT I,Mod,PK %d" : "TPT,Mod,PK %d,BORDE", 10 * k);
        puntos.Anadir(p);
      }
  }
  ListaCodigos codigos{128};
  ListaPuntos puntos{20000};
};

Levantamiento& ElLevantamiento() {
  static Levantamiento l;
  return l;
}

int Vertices(const ListaLineas& lineas) {
  int n = 0;
  for (int k = 0; k < lineas.Numero(); ++k)
    if (lineas.Elemento(k).TienePolilineas()) n += lineas.Elemento(k).Polilineas()->Elemento(0).Numero();
  return n;
}

void BM_LineasDeFichero(benchmark::State& state) {
  Levantamiento& l = ElLevantamiento();
  for (auto _ : state) {
    ListaLineas lineas;
    CrearLineasDeFichero(l.codigos, l.puntos, lineas, kSecciones);
    if (Vertices(lineas) != kEstaciones * kPorEstacion) state.SkipWithError("points left out");
    benchmark::DoNotOptimize(lineas.Numero());
  }
}
BENCHMARK(BM_LineasDeFichero)->Unit(benchmark::kMillisecond);

// The reference: every station's text formatted and compared for every point.
void BM_LineasDeFicheroBarrido(benchmark::State& state) {
  Levantamiento& l = ElLevantamiento();
  for (auto _ : state) {
    CTransversales secciones;
    secciones.LeerFichero(kSecciones);
    CVectorBloques<double> estaciones;
    EstacionesDistintas(secciones.Puntos(), estaciones);
    ListaLineas lineas;
    char nombre[64];
    for (int k = 0; k < estaciones.Numero(); ++k) {
      LineaCodigo nueva;
      std::snprintf(nueva.Nombre, sizeof nueva.Nombre, "%0.3lf", estaciones.Elemento(k));
      std::snprintf(nueva.SegundoNombre, sizeof nueva.SegundoNombre, "Mod");
      lineas.Anadir(nueva);
    }
    const char* palabra = ObtenerMensaje(0, 10, 40);
    std::string codigo1, codigo2;
    for (int n = 0; n < l.puntos.Numero(); ++n) {
      const RegistroPunto& p = l.puntos.Elemento(n);
      PuntoCodificado pc;
      pc.FijarCodigos(p.Codigo);
      char c[kLongitudCodigo];
      pc.Codigo(0, c, sizeof c);
      std::string codigo0 = c;
      if (pc.NumeroCodigos() > 2) {
        pc.Codigo(1, c, sizeof c);
        codigo1 = c;
        pc.Codigo(2, c, sizeof c);
        codigo2 = c;
      }
      for (int k = 0; k < estaciones.Numero() && k < lineas.Numero(); ++k) {
        char esperado[300];
        std::snprintf(esperado, sizeof esperado, "%s %d", palabra, static_cast<int>(estaciones.Elemento(k)));
        if (!plat::EqualsNoCase(codigo2, esperado) || !plat::EqualsNoCase(codigo1, "Mod")) continue;
        std::snprintf(nombre, sizeof nombre, "%0.3lf", estaciones.Elemento(k));
        if (plat::EqualsNoCase(lineas.Elemento(k).Nombre, nombre))
          lineas.Elemento(k).AnadirPunto(p.X, p.Y, p.Z, "TPT", codigo0.c_str(), false, false);
        break;
      }
    }
    if (Vertices(lineas) != kEstaciones * kPorEstacion) state.SkipWithError("points left out");
    benchmark::DoNotOptimize(lineas.Numero());
  }
}
BENCHMARK(BM_LineasDeFicheroBarrido)->Unit(benchmark::kMillisecond);

}  // namespace
