#include "shell/field_validation.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"

namespace {

constexpr int kSinLimiteEntero = -32768;
constexpr double kSinLimiteReal = -99999999.0;

int Avisar(int grupo, int indice) {
  MensajeAviso(ObtenerMensaje(1, grupo, indice));
  return 0;
}

template <typename V>
int AvisarCon(int indice, V valor) {
  char texto[256];
  FormatearMensaje(texto, sizeof texto, ObtenerMensaje(1, 5, indice), {valor});
  MensajeAviso(texto);
  return 0;
}

bool Vacio(const char* t) { return !t || !*t; }

}  // namespace

bool SoloDigitos(const char* texto) {
  for (const char* p = texto ? texto : ""; *p; ++p)
    if (*p < '0' || *p > '9') return false;
  return true;
}

bool EsEntero(const char* texto, long& valor) {
  if (Vacio(texto)) return false;
  const char* p = texto[0] == '-' ? texto + 1 : texto;
  if (!*p || !SoloDigitos(p)) return false;
  errno = 0;
  long long v = std::strtoll(texto, nullptr, 10);
  if (errno == ERANGE || v < LONG_MIN || v > LONG_MAX) return false;
  valor = static_cast<long>(v);
  return true;
}

bool EsEnteroCorto(const char* texto, int& valor) {
  long v = 0;
  if (!EsEntero(texto, v) || v < -32768 || v > 32767) return false;
  valor = static_cast<int>(v);
  return true;
}

bool EsReal(const char* texto, double& valor) {
  if (Vacio(texto)) return false;
  const char* p = texto[0] == '-' ? texto + 1 : texto;
  int puntos = 0, digitos = 0;
  for (const char* q = p; *q; ++q) {
    if (*q == '.') ++puntos;
    else if (*q >= '0' && *q <= '9') ++digitos;
    else return false;
  }
  if (puntos > 1 || digitos == 0) return false;
  double v = std::strtod(texto, nullptr);
  if (!std::isfinite(v)) return false;
  valor = v;
  return true;
}

bool EsNombreValido(const char* texto) {
  if (!texto) return true;
  // A control character (a tab aside, which becomes '_' where a name is
  // written) would break the line the name is stored on.
  for (const char* c = texto; *c; ++c)
    if ((static_cast<unsigned char>(*c) < 0x20 && *c != '\t') || *c == 0x7f) return false;
  return std::strpbrk(texto, "\\:?|") == nullptr;
}

int ValidarCampo(const char* texto, int tipo, const LimiteCampo& minimo, const LimiteCampo& maximo) {
  switch (tipo) {
    case kCampoEntero: {
      int v = 0;
      if (Vacio(texto)) return Avisar(7, 5);
      if (!EsEnteroCorto(texto, v)) return Avisar(5, 140);
      if (minimo.entero != kSinLimiteEntero && v < minimo.entero) return AvisarCon(141, minimo.entero);
      if (maximo.entero != kSinLimiteEntero && v > maximo.entero) return AvisarCon(142, maximo.entero);
      return 1;
    }
    case kCampoReal: {
      double v = 0.0;
      if (Vacio(texto)) return Avisar(7, 5);
      if (!EsReal(texto, v)) return Avisar(5, 140);
      if (minimo.real != kSinLimiteReal && v < minimo.real) return AvisarCon(143, minimo.real);
      if (maximo.real != kSinLimiteReal && v > maximo.real) return AvisarCon(144, maximo.real);
      return 1;
    }
    case kCampoNombre: {
      const char* t = texto ? texto : "";
      int n = static_cast<int>(std::strlen(t));
      if (!EsNombreValido(t)) return Avisar(5, 137);
      if (minimo.entero != kSinLimiteEntero && n < minimo.entero) return AvisarCon(138, minimo.entero);
      if (maximo.entero != kSinLimiteEntero && n > maximo.entero) return AvisarCon(139, maximo.entero);
      return 1;
    }
    case kCampoEnteroLargo: {
      long v = 0;
      if (Vacio(texto)) return Avisar(7, 5);
      if (!EsEntero(texto, v)) return Avisar(5, 140);
      if (minimo.largo != kSinLimiteEntero && v < minimo.largo) return AvisarCon(141, minimo.largo);
      if (maximo.largo != kSinLimiteEntero && v > maximo.largo) return AvisarCon(142, maximo.largo);
      return 1;
    }
    default: return 1;
  }
}

void SiguienteNombrePunto(char* salida, const char* nombre) {
  // Built aside, so the caller may pass one buffer for both.
  char resultado[kLongitudNombrePunto];
  std::string n = nombre ? nombre : "";
  std::size_t inicio = n.size();
  while (inicio > 0 && n[inicio - 1] >= '0' && n[inicio - 1] <= '9') --inicio;
  if (n.empty()) {
    std::snprintf(resultado, sizeof resultado, "1");
  } else if (inicio == n.size()) {
    std::snprintf(resultado, sizeof resultado, "%s1", n.c_str());
  } else {
    // A longer run of digits than a number holds counts on in its last 18.
    std::size_t desde = n.size() - inicio > 18 ? n.size() - 18 : inicio;
    long long numero = std::strtoll(n.c_str() + desde, nullptr, 10) + 1;
    std::snprintf(resultado, sizeof resultado, "%s%lld", n.substr(0, desde).c_str(), numero);
  }
  std::memcpy(salida, resultado, std::strlen(resultado) + 1);
}
