// The six numbers of a world file, one a line.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mapview/servicios_mapa.h"
#include "platform/core/files.h"
#include "shell/message_catalogue.h"

namespace {

void Error(char* error, int grupo, int indice, const char* ruta) {
  if (error) std::snprintf(error, kTamanoErrorImagen, "%s\n%s", ObtenerMensaje(0, grupo, indice), ruta ? ruta : "");
}

// One whole line, however long; false at the end of the file. A last line
// without its line end still counts.
bool LeerLinea(FILE* f, std::string& linea) {
  linea.clear();
  int c;
  while ((c = std::fgetc(f)) != EOF) {
    if (c == '\n') return true;
    linea.push_back(static_cast<char>(c));
  }
  return !linea.empty();
}

// The first token of the line as a number; false for no token or one that is not a number.
bool PrimerNumero(const std::string& linea, double& valor) {
  const char* p = linea.c_str();
  p += std::strspn(p, " \t\r");
  if (!*p) return false;
  char* fin = nullptr;
  valor = std::strtod(p, &fin);
  if (fin == p || !std::isfinite(valor)) return false;
  return *fin == '\0' || std::strchr(" \t\r", *fin) != nullptr;
}

}  // namespace

int LeerFicheroMundo(double* a, double* d, double* b, double* e, double* c, double* f, int* negativa, char* error,
                     const char* rutaMundo) {
  double* salidas[6] = {a, d, b, e, c, f};
  for (double* s : salidas)
    if (s) *s = 0.0;
  if (negativa) *negativa = 0;
  FILE* fichero = rutaMundo ? plat::FOpen(rutaMundo, "r") : nullptr;
  if (!fichero) {
    Error(error, 5, 89, rutaMundo);
    return 0;
  }
  double valores[6] = {};
  std::string linea;
  for (double& v : valores) {
    if (!LeerLinea(fichero, linea) || !PrimerNumero(linea, v)) {
      std::fclose(fichero);
      Error(error, 9, 29, rutaMundo);
      return 0;
    }
  }
  std::fclose(fichero);
  if (a) *a = std::fabs(valores[0]);
  if (d) *d = std::fabs(valores[1]);
  if (b) *b = std::fabs(valores[2]);
  if (e) *e = std::fabs(valores[3]);
  if (negativa) *negativa = valores[3] < 0.0 ? 1 : 0;
  if (c) *c = valores[4];
  if (f) *f = valores[5];
  return 1;
}
