#include "shell/message_format.h"

#include <cstdio>
#include <cstring>

namespace {

struct Conversion {
  std::string banderas;  // flags, width and precision as written
  std::string longitud;  // length modifier
  char tipo = 0;
  bool valida = false;
  std::size_t fin = 0;  // index just after the conversion
  std::string error;
};

// Parses the conversion that starts at formato[i] == '%'.
Conversion Analizar(const char* formato, std::size_t i) {
  Conversion c;
  std::size_t j = i + 1;
  while (formato[j] && std::strchr("-+ #0'", formato[j])) c.banderas += formato[j++];
  while (formato[j] >= '0' && formato[j] <= '9') c.banderas += formato[j++];
  if (formato[j] == '.') {
    c.banderas += formato[j++];
    while (formato[j] >= '0' && formato[j] <= '9') c.banderas += formato[j++];
  }
  if (formato[j] == '*' ) {
    c.error = "'*' width or precision";
    c.fin = j + 1;
    return c;
  }
  while (formato[j] && std::strchr("hlLqjzt", formato[j])) c.longitud += formato[j++];
  c.tipo = formato[j];
  c.fin = formato[j] ? j + 1 : j;
  if (!c.tipo) {
    c.error = "incomplete conversion";
    return c;
  }
  if (c.banderas.find('*') != std::string::npos) {
    c.error = "'*' width or precision";
    return c;
  }
  const std::string& l = c.longitud;
  switch (c.tipo) {
    case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': case 'c':
      c.valida = l.empty() || l == "h" || l == "hh" || l == "l" || l == "ll";
      if (c.tipo == 'c' && !l.empty()) c.valida = false;
      break;
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
      c.valida = l.empty() || l == "l";
      break;
    case 's':
      c.valida = l.empty();
      break;
    case 'n': c.error = "%n"; return c;
    case 'p': c.error = "%p"; return c;
    default: break;
  }
  if (!c.valida) c.error = std::string("conversion %") + l + c.tipo;
  return c;
}

std::string Palabra(const Conversion& c) {
  switch (c.tipo) {
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A': return "f";
    case 's': return "s";
    default: return c.longitud == "l" ? "ld" : c.longitud == "ll" ? "lld" : "d";
  }
}

long long EnteroDeReal(double v) {
  if (!(v > -9.2e18 && v < 9.2e18)) return 0;
  return static_cast<long long>(v);
}

}  // namespace

bool ArgumentosDeFormato(const char* formato, std::vector<std::string>& argumentos, std::string* error) {
  argumentos.clear();
  if (!formato) return true;
  for (std::size_t i = 0; formato[i];) {
    if (formato[i] != '%') {
      ++i;
      continue;
    }
    if (formato[i + 1] == '%') {
      i += 2;
      continue;
    }
    Conversion c = Analizar(formato, i);
    if (!c.valida) {
      if (error) *error = c.error;
      return false;
    }
    argumentos.push_back(Palabra(c));
    i = c.fin;
  }
  return true;
}

int FormatearMensaje(char* salida, std::size_t tamano, const char* formato,
                     std::initializer_list<ArgumentoMensaje> argumentos) {
  if (!salida || tamano == 0) return 0;
  std::string r;
  const ArgumentoMensaje* arg = argumentos.begin();
  const char* f = formato ? formato : "";
  char trozo[512];
  for (std::size_t i = 0; f[i];) {
    if (f[i] != '%') {
      r += f[i++];
      continue;
    }
    if (f[i + 1] == '%') {
      r += '%';
      i += 2;
      continue;
    }
    Conversion c = Analizar(f, i);
    if (!c.valida || arg == argumentos.end()) {
      r.append(f + i, c.fin - i);
      i = c.fin;
      continue;
    }
    const ArgumentoMensaje& a = *arg++;
    std::string spec = "%" + c.banderas;
    bool real = Palabra(c) == "f";
    if (c.tipo == 's') {
      std::string t;
      if (a.tipo() == ArgumentoMensaje::Texto) t = a.texto();
      else if (a.tipo() == ArgumentoMensaje::Entero) t = std::to_string(a.entero());
      else {
        std::snprintf(trozo, sizeof trozo, "%g", a.real());
        t = trozo;
      }
      std::snprintf(trozo, sizeof trozo, (spec + "s").c_str(), t.c_str());
    } else if (real) {
      double v = a.tipo() == ArgumentoMensaje::Real ? a.real()
                 : a.tipo() == ArgumentoMensaje::Entero ? static_cast<double>(a.entero()) : 0.0;
      std::snprintf(trozo, sizeof trozo, (spec + c.tipo).c_str(), v);
    } else {
      long long v = a.tipo() == ArgumentoMensaje::Entero ? a.entero()
                    : a.tipo() == ArgumentoMensaje::Real ? EnteroDeReal(a.real()) : 0;
      if (c.tipo == 'c')
        std::snprintf(trozo, sizeof trozo, (spec + "c").c_str(), static_cast<int>(v));
      else
        std::snprintf(trozo, sizeof trozo, (spec + "ll" + c.tipo).c_str(), v);
    }
    r += trozo;
    i = c.fin;
  }
  std::size_t n = r.size() < tamano - 1 ? r.size() : tamano - 1;
  std::memcpy(salida, r.c_str(), n);
  salida[n] = '\0';
  return static_cast<int>(n);
}
