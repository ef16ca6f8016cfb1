#pragma once
// Reads a text file line by line and splits each line into fields on a set
// of separators; an error counter tells whether every field asked for was there.
#include <cstddef>
#include <cstdio>

#include "project/record_lines.h"

class LectorCampos {
 public:
  LectorCampos(const char* ruta, const char* separadores);
  ~LectorCampos();
  LectorCampos(const LectorCampos&) = delete;
  LectorCampos& operator=(const LectorCampos&) = delete;

  // 1 with the next line (its final line end removed); 0 at the end, or with no file.
  int SiguienteLinea();
  // The next field of the current line; null (and one more error) when there is none.
  char* SiguienteCampo();
  int LeerEntero(int& valor);
  int LeerTexto(char* texto, std::size_t tamano);
  // Fields of the current line; the reader stays at the start of the line.
  int ContarCampos();
  int Errores() const { return errores_; }

 private:
  FILE* fichero_ = nullptr;
  char separadores_[32] = {};
  int errores_ = 0;
  char linea_[kLongitudLineaDatos] = {};
  char copia_[kLongitudLineaDatos] = {};
  char* resto_ = nullptr;
  bool sinPartir_ = false;
};
