#pragma once
// The work of the points-file import: every point line of a file (the comma
// reader for "prn" and "csv", the blank reader otherwise) appended to a
// vector, reporting progress in hundredths of the file's size.
#include <functional>

#include "project/data_records.h"
#include "shell/block_vector.h"

struct ProgresoImportacion {
  std::function<void()> paso;                 // one hundredth more of the file read
  std::function<void(const char*)> texto;     // "(0,6,78) N %" when the whole percentage grows
  std::function<bool()> parar;                // asked after every line; true ends the reading there
};

// 1 when the file was read to its end; 0 when it cannot be opened (nothing
// read) or when the reading was stopped.
int ImportarPuntosFichero(const char* ruta, CVectorBloques<RegistroPunto>& puntos, const ProgresoImportacion& progreso);
