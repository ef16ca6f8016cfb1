#include "drivers/distanciometro/distanciometro.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "drivers/serial_name.h"
#include "platform/core/clock.h"

namespace {
constexpr std::size_t kLongitudRespuesta = 80;  // 79 characters before the CR
constexpr std::uint64_t kEsperaMaximaMs = 25000;
}  // namespace

bool DistanciaDeRespuesta(const char* respuesta, double* distancia) {
  if (!respuesta || !distancia) return false;
  std::string_view r(respuesta);
  if (r.find("E255") != std::string_view::npos) return false;
  // Pieces between '+' and '\n': the first is the instrument's own field
  // (empty when the reply starts with '+'), the second starts with the
  // distance. A line feed left over from the last reply is skipped.
  std::size_t a = r.find_first_not_of('\n');
  if (a == std::string_view::npos) return false;
  std::size_t b = r.find_first_of("+\n", a);
  if (b == std::string_view::npos) return false;
  std::size_t c = r.find_first_not_of("+\n", b);
  if (c == std::string_view::npos) return false;
  std::size_t d = r.find_first_of("+\n ", c);
  std::string texto(r.substr(c, std::min<std::size_t>(d == std::string_view::npos ? r.size() - c : d - c, 128)));
  char* fin = nullptr;
  double mm = std::strtod(texto.c_str(), &fin);
  if (fin == texto.c_str()) return false;
  *distancia = mm * 0.001;
  return true;
}

bool CDistanciometro::Abrir(const char* prefijo, int numero) {
  Cerrar();
  bool abierto = false;
  for (bool dosPuntos : {true, false})
    if (!abierto) abierto = puerto_.Open(drivers::NombrePuerto(prefijo, numero, dosPuntos));
  if (!abierto) return false;
  // Every read is of one byte: it returns as soon as the byte is there, or
  // after one second without.
  plat::devices::SerialTimeouts t;
  t.readTotalConstant = 1000;
  puerto_.SetTimeouts(t);
  Sleep(1100);
  return true;
}

bool CDistanciometro::Cerrar() {
  if (!puerto_.IsOpen()) return false;
  puerto_.Close();
  return true;
}

bool CDistanciometro::Medir(double* distancia) {
  if (!puerto_.IsOpen()) return false;
  DWORD escritos = 0;
  if (!puerto_.Write("g\r\n", 3, &escritos) || escritos != 3) return false;
  // Timed on the monotonic clock: a calendar difference breaks at a month's end.
  const std::uint64_t inicio = plat::NowMs();
  std::string respuesta;
  while (true) {
    char c;
    DWORD leidos = 0;
    if (!puerto_.Read(&c, 1, &leidos)) break;
    if (leidos == 0) {
      if (plat::NowMs() - inicio >= kEsperaMaximaMs) return false;
      Sleep(100);
      continue;
    }
    if (c == '\r') break;
    respuesta += c;
    if (respuesta.size() >= kLongitudRespuesta) return false;
  }
  return DistanciaDeRespuesta(respuesta.c_str(), distancia);
}
