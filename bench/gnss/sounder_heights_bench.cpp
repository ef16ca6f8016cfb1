// The heights of 20 000 external points corrected from a 200 000-line
// echo-sounder log, the log indexed once, beside the same work done by
// reading the log again from its start for every point (timed on the first
// 200 points and scaled to all of them: the whole run would take minutes).
// Both must write the same bytes; the indexed run must stay under 1 s and
// at least 50 times faster.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "gnss/sounder_heights.h"
#include "platform/core/files.h"
#include "platform/testing/temp_root.h"

namespace {

using namespace alturas_sonda;

constexpr int kPuntos = 20000, kLineasSonda = 200000, kPuntosReferencia = 200;

struct Datos {
  plat::testing::TempRoot root;
  Datos() {
    std::string externo, sonda;
    char linea[128];
    for (int i = 0; i < kPuntos; ++i) {
      std::snprintf(linea, sizeof linea, "P%05d 12:%02d:%02d 4500%03d.123 7300%03d.456 %d,%03d\n", i, i / 60 % 60,
                    i % 60, i % 1000, i % 997, 10 + i % 40, i % 1000);
      externo += linea;
    }
    // Every point's key ten times in a scattered order (a point of the
    // external file may sit anywhere in the log); one in 50 has no line.
    unsigned x = 12345;
    for (int j = 0; j < kLineasSonda; ++j) {
      x = x * 1103515245u + 12345u;
      int i = static_cast<int>((x >> 8) % kPuntos);
      if (i % 50 == 49) i = kPuntos + i;
      std::snprintf(linea, sizeof linea, "p%05d;12:%02d:%02d;%d.%02d\n", i, i / 60 % 60, i % 60, j % 9, j % 100);
      sonda += linea;
    }
    root.Write("\\Msl\\externo.csv", externo);
    root.Write("\\Msl\\tx01", sonda);
    std::size_t fin = 0;
    for (int k = 0; k < kPuntosReferencia; ++k) fin = externo.find('\n', fin) + 1;
    root.Write("\\Msl\\primeros.csv", externo.substr(0, fin));
  }
};

Datos& D() {
  static Datos d;
  return d;
}

// The log read again from its start for every point, line by line.
std::string Releyendo(const char* externo, const char* sonda, long* n) {
  std::string entrada, salida;
  plat::ReadWholeFile(externo, entrada);
  *n = 0;
  std::size_t i = 0;
  while (i < entrada.size()) {
    std::size_t fin = entrada.find('\n', i);
    if (fin == std::string::npos) fin = entrada.size();
    std::string c[5];
    const bool valida = PartirLineaExterna(std::string_view(entrada).substr(i, fin - i), c);
    i = fin + 1;
    if (!valida) continue;
    FILE* f = plat::FOpen(sonda, "rb");
    if (!f) return {};
    const std::string clave = Clave(c[0], c[1]);
    std::string linea;
    int ch;
    bool terminada = false;
    while (!terminada) {
      linea.clear();
      while ((ch = std::fgetc(f)) != EOF && ch != '\n') linea += static_cast<char>(ch);
      if (ch == EOF && linea.empty()) break;
      std::string s[3];
      if (!PartirLineaSonda(linea, s) || Clave(s[0], s[1]) != clave) continue;
      std::string altura;
      if (AlturaCorregida(c[4], s[2], altura)) {
        salida += LineaCorregida(c, altura);
        ++*n;
      }
      terminada = true;
    }
    std::fclose(f);
  }
  return salida;
}

double Segundos(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

void IndexadoFrenteARelectura(benchmark::State& state) {
  D();
  for (auto _ : state) {
    long n = 0, nParcial = 0, nReferencia = 0;
    auto t0 = std::chrono::steady_clock::now();
    CorregirAlturasSonda("\\Msl\\externo.csv", "\\Msl\\tx01", "\\Msl\\destino.csv", &n);
    const double indexado = Segundos(t0);
    CorregirAlturasSonda("\\Msl\\primeros.csv", "\\Msl\\tx01", "\\Msl\\parcial.csv", &nParcial);
    t0 = std::chrono::steady_clock::now();
    const std::string referencia = Releyendo("\\Msl\\primeros.csv", "\\Msl\\tx01", &nReferencia);
    const double relectura = Segundos(t0) * kPuntos / kPuntosReferencia;
    std::string parcial;
    plat::ReadWholeFile("\\Msl\\parcial.csv", parcial);
    if (parcial != referencia || nParcial != nReferencia || n < kPuntos * 9 / 10) {
      state.SkipWithError("the indexed run wrote other lines than the re-reading one");
      return;
    }
    state.counters["points"] = static_cast<double>(n);
    state.counters["indexed_s"] = indexado;
    state.counters["rereading_s"] = relectura;
    state.counters["times_faster"] = relectura / indexado;
    if (indexado >= 1.0 || relectura / indexado < 50.0) state.SkipWithError("slower than required");
  }
}
BENCHMARK(IndexadoFrenteARelectura)->Iterations(1)->Unit(benchmark::kMillisecond);

void Indexado(benchmark::State& state) {
  D();
  long n = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(CorregirAlturasSonda("\\Msl\\externo.csv", "\\Msl\\tx01", "\\Msl\\destino.csv", &n));
  state.SetItemsProcessed(state.iterations() * kPuntos);
}
BENCHMARK(Indexado)->Unit(benchmark::kMillisecond);

}  // namespace
