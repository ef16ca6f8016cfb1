// Sentences parsed per second by the receiver driver's line handler: a
// receiver sends a few tens per second, so this must be far above that.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "drivers/dravon/objeto_gps_dravon.h"

namespace {

std::string Frase(const std::string& cuerpo) {
  unsigned suma = 0;
  for (char ch : cuerpo) suma ^= static_cast<unsigned char>(ch);
  char cola[8];
  std::snprintf(cola, sizeof cola, "*%02X\r", suma);
  return "$" + cuerpo + cola;
}

void BM_EpochOfSentences(benchmark::State& state) {
  CObjetoGPSDravon driver;
  const std::vector<std::string> epoca = {
      Frase("GPGGA,132820.00,4134.49802199,N,09345.03419022,W,4,10,0.9,278.254,M,-31.442,M,1.0,0133"),
      Frase("GPGSA,A,3,02,05,07,09,13,15,18,20,29,30,,,1.6,0.9,1.3"),
      Frase("GPGSV,3,1,11,04,02,085,16,05,31,311,42,06,16,202,19,07,65,066,28"),
      Frase("GPGSV,3,2,11,09,32,081,36,11,33,232,39,13,21,270,42,14,11,161,15"),
      Frase("GPGSV,3,3,11,16,01,023,14,20,65,284,39,30,70,193,20"),
      Frase("GLGSV,2,1,06,68,33,088,31,69,66,015,26,70,18,301,26,78,39,046,31"),
      Frase("GLGSV,2,2,06,79,54,130,25,85,26,294,36"),
      Frase("GPGST,132820.00,0.5,0.02,0.01,45.0,0.012,0.010,0.020"),
      Frase("GPZDA,132820.00,18,03,2020,00,00"),
  };
  for (auto _ : state)
    for (const std::string& s : epoca) benchmark::DoNotOptimize(driver.ProcesarLinea(s.c_str()));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(epoca.size()));
}
BENCHMARK(BM_EpochOfSentences);

}  // namespace
