// Ordering 500 library codes by their use on a job of 100 000 points (the
// refill after every stored point): the points file read and the order
// built with a name index, beside the same order found by searching the
// shown codes for every used code.
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "project/code_order.h"
#include "project/code_text.h"
#include "project/current_job.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"
#include "shell/testing/shipped_catalogue.h"

namespace {

constexpr int kPuntos = 100000, kCodigos = 500;

struct Obra {
  Obra() {
    std::setlocale(LC_ALL, "C");
    dir = (std::filesystem::temp_directory_path() / "fieldora-bench-code-order").string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/Msl/Obra");
    std::filesystem::create_directories(dir + "/Msg/es");
    plat::SetRootFolder(dir);
    for (int n = 0; n < kFicherosMensajes; ++n)
      std::filesystem::copy_file(shell_testing::ShippedMessageFolder("es") + "/" + NombreFicheroMensajes(n),
                                 dir + "/Msg/es/" + NombreFicheroMensajes(n));
    FijarCarpetasAplicacion("\\", "es");
    std::snprintf(gFicheroProyecto, sizeof gFicheroProyecto, "\\Msl\\Obra\\Obra.prj");
    std::snprintf(gCarpetaProyecto, sizeof gCarpetaProyecto, "\\Msl\\Obra\\");
    CrearFicheroProyecto(gFicheroProyecto, kProyectoGPS);
    std::string contenido;
    char linea[128];
    for (int i = 0; i < kPuntos; ++i) {
      std::snprintf(linea, sizeof linea, "%d %0.3lf %0.3lf 100.000 C%d,C%d I\n", i, 400000.0 + i, 4500000.0 + i,
                    (i * 7) % kCodigos, (i * 13) % kCodigos);
      contenido += linea;
    }
    FILE* f = std::fopen((dir + "/Msl/Obra/campo.pun").c_str(), "wb");
    std::fwrite(contenido.data(), 1, contenido.size(), f);
    std::fclose(f);
    FijarFicheroProyecto("\\Msl\\Obra\\campo.pun", kComponentePuntos);
    for (int i = 0; i < kCodigos; ++i) {
      RegistroCodigo c;
      std::snprintf(c.Nombre, sizeof c.Nombre, "C%d", i);
      c.Tipo = i % 2;
      codigos.Anadir(c);
    }
  }
  ~Obra() { std::filesystem::remove_all(dir); }
  std::string dir;
  ListaCodigos codigos{128};
};

Obra& LaObra() {
  static Obra obra;
  return obra;
}

void BM_OrdenPorUso(benchmark::State& state) {
  Obra& obra = LaObra();
  for (auto _ : state) {
    ListaCodigos m = obra.codigos;
    OrdenarPorUso(m, CodigosUsadosProyecto(4), true);
    benchmark::DoNotOptimize(m.Numero());
  }
}
BENCHMARK(BM_OrdenPorUso)->Unit(benchmark::kMillisecond);

// The reference: for every used code a search of the shown codes.
void BM_OrdenBusquedaLineal(benchmark::State& state) {
  Obra& obra = LaObra();
  for (auto _ : state) {
    const std::vector<std::string> usados = CodigosUsadosProyecto(4);
    ListaCodigos resto = obra.codigos, orden{128};
    CVectorBloques<TextoNombre> partes;
    for (auto it = usados.rbegin(); it != usados.rend(); ++it) {
      SepararCodigos(it->c_str(), partes);
      for (int k = 0; k < partes.Numero(); ++k) {
        char c[kLongitudCodigo];
        plat::CopyBounded(c, sizeof c, static_cast<const char*>(partes[k]));
        QuitarSufijoCodigo(c);
        CortarSufCodigo(c);
        for (int i = 0; i < resto.Numero(); ++i)
          if (plat::EqualsNoCase(resto[i].Nombre, c)) {
            orden.Anadir(resto[i]);
            resto[i].Nombre[0] = '\0';
            break;
          }
      }
    }
    benchmark::DoNotOptimize(orden.Numero());
  }
}
BENCHMARK(BM_OrdenBusquedaLineal)->Unit(benchmark::kMillisecond);

}  // namespace
