/*
 * Corrects the heights of a point file by subtracting depths from a sounder log. Both sources are
 * read whole; the log becomes a table from the first two fields of a line to its depth, and each
 * external line is then looked up in it. Matching lines are gathered in memory with their new
 * height and written to the destination at the end. The parsing helpers report failure by
 * returning false, which makes the caller skip that line.
 */
#include "gnss/sounder_heights.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "platform/core/files.h"
#include "platform/core/paths.h"

namespace alturas_sonda {

namespace {

// strtok's way: runs of separators make no empty fields.
int Partir(std::string_view linea, std::string_view separadores, std::string* campos, int maximo) {
  int n = 0;
  std::size_t i = 0;
  while (i < linea.size()) {
    i = linea.find_first_not_of(separadores, i);
    if (i == std::string_view::npos) break;
    std::size_t fin = linea.find_first_of(separadores, i);
    if (fin == std::string_view::npos) fin = linea.size();
    if (n < maximo) campos[n] = std::string(linea.substr(i, fin - i));
    // Fields past maximo are counted but not stored, so the result can exceed the array's size.
    ++n;
    i = fin;
  }
  return n;
}

char Minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool PartirLineaExterna(std::string_view linea, std::string campos[5]) {
  // The comma is not a separator, because it may be the decimal sign of a height.
  return Partir(linea, " ;\t\r\n", campos, 5) >= 5;
}

bool PartirLineaSonda(std::string_view linea, std::string campos[3]) {
  // Blanks do not split here and remain part of the field.
  return Partir(linea, ";\r\n", campos, 3) >= 3;
}

bool LeerDecimal(std::string_view texto, double& valor) {
  std::string t(texto);
  // Just the first comma is replaced: "1.234,5" turns into "1.234.5", which the test for leftover
  // text below refuses.
  if (std::size_t coma = t.find(','); coma != std::string::npos) t[coma] = '.';
  const char* inicio = t.data();
  const char* fin = t.data() + t.size();
  // std::from_chars does not accept a leading plus.
  if (inicio != fin && *inicio == '+') ++inicio;
  if (inicio == fin) return false;
  // The fixed format stops at an exponent, so "1e3" leaves text over and is refused.
  auto [p, ec] = std::from_chars(inicio, fin, valor, std::chars_format::fixed);
  return ec == std::errc() && p == fin && std::isfinite(valor);
}

bool AlturaCorregida(const std::string& altura, const std::string& profundidad, std::string& salida) {
  double h = 0.0, d = 0.0;
  if (!LeerDecimal(altura, h) || !LeerDecimal(profundidad, d)) return false;
  char texto[64];
  std::snprintf(texto, sizeof texto, "%0.3lf", h - d);
  salida = texto;
  // The result keeps the decimal sign of the height, not of the depth: "105,250" less "3.1" gives
  // "102,150".
  if (altura.find(',') != std::string::npos)
    for (char& c : salida)
      if (c == '.') c = ',';
  return true;
}

std::string LineaCorregida(const std::string campos[5], const std::string& altura) {
  return campos[0] + ";" + campos[1] + ";" + campos[2] + ";" + campos[3] + ";" + altura + "\n";
}

std::string Clave(const std::string& a, const std::string& b) {
  std::string k;
  k.reserve(a.size() + b.size() + 1);
  for (char c : a) k += Minuscula(c);
  // The null byte keeps the two parts apart; without it "ab" with "c" and "a" with "bc" would
  // share a key.
  k += '\0';
  for (char c : b) k += Minuscula(c);
  return k;
}

}  // namespace alturas_sonda

namespace {

using namespace alturas_sonda;

// Whole lines, however long; the last may lack its line feed.
template <typename F>
void PorLineas(const std::string& texto, F f) {
  std::size_t i = 0;
  while (i < texto.size()) {
    std::size_t fin = texto.find('\n', i);
    if (fin == std::string::npos) fin = texto.size();
    // The view points into texto, so f must copy what it keeps. A carriage return stays at the end
    // and is dropped later as a separator.
    f(std::string_view(texto).substr(i, fin - i));
    i = fin + 1;
  }
}

bool MismoFichero(const char* a, const char* b) {
  std::string la, lb;
  if (!plat::ResolvePath(a, la, plat::Resolve::Create) || !plat::ResolvePath(b, lb, plat::Resolve::Create))
    return false;
  std::error_code ec;
  // equivalent needs existing files; the path comparison below covers a destination that has not
  // been created yet.
  if (std::filesystem::equivalent(la, lb, ec)) return true;
  return std::filesystem::weakly_canonical(la, ec) == std::filesystem::weakly_canonical(lb, ec);
}

}  // namespace

int CorregirAlturasSonda(const char* externo, const char* sonda, const char* destino, long* corregidos) {
  if (corregidos) *corregidos = 0;
  // Tested before the destination is opened, while the sources are still untouched.
  if (MismoFichero(destino, externo) || MismoFichero(destino, sonda)) return kDestinoEsOrigen;
  std::string textoExterno;
  if (!plat::ReadWholeFile(externo, textoExterno)) return kErrorFicheroExterno;
  plat::AtomicFile salida;
  if (!salida.Open(destino)) return kErrorFicheroDestino;
  std::string textoSonda;
  if (!plat::ReadWholeFile(sonda, textoSonda)) {
    salida.Abort();
    return kErrorFicheroSonda;
  }
  // The depth text of the first log line of each key.
  std::unordered_map<std::string, std::string> profundidades;
  PorLineas(textoSonda, [&](std::string_view linea) {
    std::string c[3];
    // try_emplace keeps the first depth when a key repeats.
    if (PartirLineaSonda(linea, c)) profundidades.try_emplace(Clave(c[0], c[1]), std::move(c[2]));
  });
  textoSonda.clear();
  textoSonda.shrink_to_fit();

  long n = 0;
  std::string texto;
  PorLineas(textoExterno, [&](std::string_view linea) {
    std::string c[5];
    if (!PartirLineaExterna(linea, c)) return;
    auto it = profundidades.find(Clave(c[0], c[1]));
    std::string altura;
    // A point without a matching depth, or with a number that cannot be read, is left out of the
    // destination.
    if (it == profundidades.end() || !AlturaCorregida(c[4], it->second, altura)) return;
    texto += LineaCorregida(c, altura);
    ++n;
  });
  // The count is handed over after the commit, so a failed write leaves it at 0.
  if (std::fwrite(texto.data(), 1, texto.size(), salida.file()) != texto.size() || !salida.Commit()) {
    salida.Abort();
    return kErrorEscrituraDestino;
  }
  if (corregidos) *corregidos = n;
  return kAlturasCorregidas;
}
