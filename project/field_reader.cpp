#include "project/field_reader.h"

#include <cstdlib>
#include <cstring>

#include "platform/core/files.h"
#include "platform/core/text.h"

LectorCampos::LectorCampos(const char* ruta, const char* separadores) {
  plat::CopyBounded(separadores_, sizeof separadores_, separadores ? separadores : "");
  fichero_ = ruta && *ruta ? plat::FOpen(ruta, "r") : nullptr;
  errores_ = fichero_ ? 0 : 1;
}

LectorCampos::~LectorCampos() {
  if (fichero_) std::fclose(fichero_);
}

int LectorCampos::SiguienteLinea() {
  errores_ = 1;
  if (!fichero_ || !std::fgets(linea_, sizeof linea_, fichero_)) return 0;
  std::size_t n = std::strlen(linea_);
  if (n && linea_[n - 1] == '\n') {
    linea_[--n] = '\0';
  } else if (n == sizeof linea_ - 1) {
    // Rest of a line too long for the buffer: dropped, never read as a line.
    int c;
    while ((c = std::fgetc(fichero_)) != EOF && c != '\n') {
    }
  }
  if (n && linea_[n - 1] == '\r') linea_[--n] = '\0';
  errores_ = 0;
  std::memcpy(copia_, linea_, sizeof copia_);
  resto_ = copia_;
  sinPartir_ = true;
  return 1;
}

char* LectorCampos::SiguienteCampo() {
  sinPartir_ = false;
  char* c = SiguienteCampoLinea(resto_, separadores_);
  if (!c) ++errores_;
  return c;
}

int LectorCampos::LeerEntero(int& valor) {
  char* c = SiguienteCampo();
  if (!c) return 0;
  valor = std::atoi(c);
  return 1;
}

int LectorCampos::LeerTexto(char* texto, std::size_t tamano) {
  char* c = SiguienteCampo();
  if (!c) return 0;
  plat::CopyBounded(texto, tamano, c);
  return 1;
}

int LectorCampos::ContarCampos() {
  char trabajo[kLongitudLineaDatos];
  std::memcpy(trabajo, linea_, sizeof trabajo);
  char* resto = trabajo;
  int n = 0;
  while (SiguienteCampoLinea(resto, separadores_)) ++n;
  std::memcpy(copia_, linea_, sizeof copia_);
  resto_ = copia_;
  sinPartir_ = true;
  return n;
}
