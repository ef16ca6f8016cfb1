// Closing a profile of 2 000 points in a job of 100 000 points, fifty
// profiles taken along one alignment. The reference closes as the handheld
// did: the points of the file matched to the profile's by X, Y and Z
// rounded up to whole metres, every reserved-code point of the file against
// every point of the profile; the closing finds them by record position.
// Both closings whole, then their marking steps alone on the same grouped
// and generated profile.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/paths.h"
#include "project/typed_access.h"
#include "road/fichero_eje.h"
#include "road/proyeccion_eje.h"
#include "shell/program_folders.h"
#include "survey/continuous/profile_closing.h"
#include "survey/continuous/profile_codes.h"

namespace {

constexpr int kPerfiles = 50, kPuntosPerfil = 2000;
constexpr double kX0 = 440000.0, kY0 = 4474000.0;
const char* kPerfil = "\\Msl\\p25.lon";

struct Obra {
  Obra() {
    raiz = std::filesystem::temp_directory_path() / "fieldora-bench-profile-closing";
    std::filesystem::remove_all(raiz);
    std::filesystem::create_directories(raiz / "Msg" / "es");
    std::filesystem::create_directories(raiz / "Msl");
    for (const auto& f : std::filesystem::directory_iterator(std::string(FIELDORA_SOURCE_DIR) + "/resources/Msg/es"))
      std::filesystem::copy_file(f.path(), raiz / "Msg" / "es" / f.path().filename());
    plat::SetRootFolder(raiz.string());
    FijarCarpetasAplicacion("\\", "es");
    const VerticeXYZ v[] = {{kX0, kY0, 0.0}, {kX0 + 600.0, kY0, 0.0}};
    EscribirEjeDePolilinea("\\Msl\\eje.eje", v, 2);
    GrabarFicheroLongitudinal(kPerfil, nullptr, 0);  // the profile's file, empty until it is closed
    registros.assign(4, RegistroEje{});
    eje.n = CargarEje(registros.data(), "\\Msl\\eje.eje") ? 2 : 0;
    eje.registros = registros.data();
    for (int p = 0; p < kPerfiles; ++p)
      for (int k = 0; k < kPuntosPerfil; ++k) {
        RegistroPunto r;
        std::snprintf(r.Nombre, sizeof r.Nombre, "%d", p * kPuntosPerfil + k + 1);
        r.X = kX0 + 0.25 * k + 0.01 * p;
        r.Y = kY0 + (k % 7 == 3 ? 1.5 : 0.02 * (k % 5));  // every seventh point off the axis
        r.Z = 100.0 + 0.01 * k + 0.001 * p;
        if (k == 0)
          std::snprintf(r.Codigo, sizeof r.Codigo, "TPL I,p%02d", p);
        else
          std::snprintf(r.Codigo, sizeof r.Codigo, k % 3 ? "TPL" : "TPL,MURO");
        puntos.Anadir(r);
      }
  }
  ~Obra() { std::filesystem::remove_all(raiz); }
  std::filesystem::path raiz;
  ListaPuntos puntos;
  std::vector<RegistroEje> registros;
  EjePerfil eje;
};

Obra& LaObra() {
  static Obra obra;
  return obra;
}

double Arriba(double v) { return std::ceil(v); }
bool MismoMetro(const RegistroPunto& a, const RegistroPunto& b) {
  return Arriba(a.X) == Arriba(b.X) && Arriba(a.Y) == Arriba(b.Y) && Arriba(a.Z) == Arriba(b.Z);
}

// The handheld's marks: every reserved-code point of the file against every
// point of the profile, by rounded coordinates.
int MarcarComoAntes(ListaPuntos& puntos, const ListaPuntos& perfil, const TextosPerfil& t) {
  int marcados = 0;
  for (int i = 0; i < puntos.Numero(); ++i) {
    RegistroPunto& f = puntos.Elemento(i);
    if (PrimerCodigoSinSufijo(f.Codigo) != t.reservado) continue;
    for (int j = 0; j < perfil.Numero(); ++j) {
      const RegistroPunto& p = perfil.Elemento(j);
      if (!MismoMetro(f, p)) continue;
      if (PrimerCodigoSinSufijo(p.Codigo) != t.reservado) std::snprintf(f.Codigo, sizeof f.Codigo, "%s", p.Codigo);
      ++marcados;
    }
  }
  return marcados;
}

// The grouping and the profile file as both closings make them; the points
// off the axis lose their marks in the group.
void AgruparYGenerar(const ListaPuntos& puntos, const EjePerfil& eje, double tolerancia, ListaPuntos& perfil,
                     CVectorBloques<int>& posiciones) {
  double pk = 0.0;
  AgruparPerfilPorCodigo(perfil, pk, puntos, kPerfil, &posiciones);
  std::vector<PuntoPerfil> registros;
  for (int i = 0; i < perfil.Numero(); ++i) {
    RegistroPunto& p = perfil.Elemento(i);
    RegistroEje r;
    double d = 0.0;
    if (PKDesplazamientoDePunto(CPunto3D(p.X, p.Y, p.Z), eje.n, eje.registros, r, d, false, false) &&
        std::fabs(d) <= tolerancia) {
      PuntoPerfil q;
      q.PK = r.PK, q.Cota = p.Z;
      registros.push_back(q);
    } else {
      p.Codigo[0] = '\0';
    }
  }
  GrabarFicheroLongitudinal(kPerfil, registros.data(), static_cast<int>(registros.size()));
}

// The handheld's closing: the last stored point searched back by its rounded
// coordinates, the same grouping and profile file, the rounded marks.
void CerrarComoAntes(ListaPuntos& puntos, const EjePerfil& eje, double tolerancia) {
  const RegistroPunto ultimo = puntos.Elemento(puntos.Numero() - 1);
  int encontrado = -1;
  for (int i = puntos.Numero() - 1; i >= 1 && encontrado < 0; --i)
    if (MismoMetro(puntos.Elemento(i), ultimo)) encontrado = i;
  benchmark::DoNotOptimize(encontrado);
  ListaPuntos perfil;
  CVectorBloques<int> posiciones;
  AgruparYGenerar(puntos, eje, tolerancia, perfil, posiciones);
  benchmark::DoNotOptimize(MarcarComoAntes(puntos, perfil, TextosDePerfil(kPerfil)));
}

void ReferenciaMetrosRedondeados(benchmark::State& state) {
  Obra& o = LaObra();
  for (auto _ : state) {
    state.PauseTiming();
    ListaPuntos puntos = o.puntos;
    state.ResumeTiming();
    CerrarComoAntes(puntos, o.eje, 0.1);
  }
}
BENCHMARK(ReferenciaMetrosRedondeados)->Unit(benchmark::kMillisecond)->Iterations(1);

void CierrePorPosicion(benchmark::State& state) {
  Obra& o = LaObra();
  {
    ListaPuntos puntos = o.puntos;
    bool cambiados = false;
    if (CerrarPerfilEnPuntos(puntos, kPerfil, o.eje, 0.1, cambiados) != 1 || !cambiados)
      state.SkipWithError("the profile was not closed");
    int fuera = 0;
    for (int k = 0; k < kPuntosPerfil; ++k)
      fuera += puntos.Elemento(25 * kPuntosPerfil + k).Codigo[0] != 'T';
    if (fuera != (kPuntosPerfil + 3) / 7) state.SkipWithError("the points off the axis were not unmarked");
  }
  for (auto _ : state) {
    state.PauseTiming();
    ListaPuntos puntos = o.puntos;
    state.ResumeTiming();
    bool cambiados = false;
    benchmark::DoNotOptimize(CerrarPerfilEnPuntos(puntos, kPerfil, o.eje, 0.1, cambiados));
  }
}
BENCHMARK(CierrePorPosicion)->Unit(benchmark::kMillisecond);

void ReferenciaMarcasPareadas(benchmark::State& state) {
  Obra& o = LaObra();
  ListaPuntos perfil;
  CVectorBloques<int> posiciones;
  AgruparYGenerar(o.puntos, o.eje, 0.1, perfil, posiciones);
  const TextosPerfil t = TextosDePerfil(kPerfil);
  for (auto _ : state) {
    state.PauseTiming();
    ListaPuntos puntos = o.puntos;
    state.ResumeTiming();
    benchmark::DoNotOptimize(MarcarComoAntes(puntos, perfil, t));
  }
}
BENCHMARK(ReferenciaMarcasPareadas)->Unit(benchmark::kMillisecond)->Iterations(1);

void MarcasPorPosicion(benchmark::State& state) {
  Obra& o = LaObra();
  ListaPuntos perfil;
  CVectorBloques<int> posiciones;
  AgruparYGenerar(o.puntos, o.eje, 0.1, perfil, posiciones);
  const TextosPerfil t = TextosDePerfil(kPerfil);
  if (perfil.Numero() != kPuntosPerfil) state.SkipWithError("the profile was not grouped");
  for (auto _ : state) {
    state.PauseTiming();
    ListaPuntos puntos = o.puntos;
    state.ResumeTiming();
    benchmark::DoNotOptimize(MarcarPuntosPerfil(puntos, perfil, posiciones, t));
  }
}
BENCHMARK(MarcasPorPosicion)->Unit(benchmark::kMillisecond);

}  // namespace
