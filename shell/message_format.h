#pragma once
// Catalogue texts used as printf formats. A text comes from a data file, so
// its conversions are checked against what the caller passes: the catalogue
// check walks every text against its declared arguments, and
// FormatearMensaje formats any text safely whatever it holds.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

// The argument each conversion of a format takes, one word per conversion:
// "d" int (also c, u, x, o), "ld" long, "lld" long long, "f" double (e, f, g,
// a, with or without l), "s" text. False for a format no caller may use
// (%n, %p, '*' widths, long double, unknown conversions, a lone '%' at the end).
bool ArgumentosDeFormato(const char* formato, std::vector<std::string>& argumentos, std::string* error = nullptr);

class ArgumentoMensaje {
 public:
  ArgumentoMensaje(int v) : tipo_(Entero), entero_(v) {}
  ArgumentoMensaje(long v) : tipo_(Entero), entero_(v) {}
  ArgumentoMensaje(long long v) : tipo_(Entero), entero_(v) {}
  ArgumentoMensaje(unsigned v) : tipo_(Entero), entero_(v) {}
  ArgumentoMensaje(unsigned long v) : tipo_(Entero), entero_(static_cast<long long>(v)) {}
  ArgumentoMensaje(unsigned long long v) : tipo_(Entero), entero_(static_cast<long long>(v)) {}
  ArgumentoMensaje(double v) : tipo_(Real), real_(v) {}
  ArgumentoMensaje(const char* v) : tipo_(Texto), texto_(v ? v : "") {}
  ArgumentoMensaje(const std::string& v) : tipo_(Texto), texto_(v.c_str()) {}

  enum Tipo { Entero, Real, Texto };
  Tipo tipo() const { return tipo_; }
  long long entero() const { return entero_; }
  double real() const { return real_; }
  const char* texto() const { return texto_; }

 private:
  Tipo tipo_;
  long long entero_ = 0;
  double real_ = 0.0;
  const char* texto_ = "";
};

// Formats into a buffer of the given size (always terminated). Each
// conversion takes the next argument converted to what it expects; a
// conversion without an argument, or one that is never safe, is copied as it
// stands. Returns the length written.
int FormatearMensaje(char* salida, std::size_t tamano, const char* formato,
                     std::initializer_list<ArgumentoMensaje> argumentos);
