#include "project/record_list_lines.h"

#include <cstdio>

#include "project/data_files.h"
#include "project/record_lines.h"
#include "road/elemento_rasante.h"
#include "road/fichero_eje.h"

namespace {

std::string Numero(double v) {
  char t[64];
  std::snprintf(t, sizeof t, "%0.3lf", v);
  return t;
}

// The line of one record line (the first text of the kind's display
// texts); empty when the line does not parse.
std::string Linea(int tipo, char* linea, const char* ruta) {
  switch (tipo) {
    case kDatosEje: {
      RegistroEje r;
      return LeerLineaDatos(tipo, &r, linea, ruta) == 1 ? Numero(r.PK) : std::string();
    }
    case kDatosRasante: {
      ElementoRasante r;
      return LeerLineaDatos(tipo, &r, linea, ruta) == 1 ? Numero(r.PK) : std::string();
    }
    case kDatosPunto: {
      RegistroPunto r;
      return LeerLineaDatos(tipo, &r, linea, ruta) == 1 ? std::string(r.Nombre) : std::string();
    }
    default: {
      PuntoPerfil r;
      return LeerLineaDatos(tipo, &r, linea, ruta) == 1 ? Numero(r.PK) + " " + Numero(r.Cota) : std::string();
    }
  }
}

}  // namespace

int LineasListaRegistros(int tipo, const char* ruta, std::vector<std::string>& lineas) {
  lineas.clear();
  if (tipo != kDatosEje && tipo != kDatosRasante && tipo != kDatosPunto && tipo != kDatosPerfil) return -1;
  const char* r = ruta ? ruta : "";
  int n = RecorrerLineas(r, [&](char* linea, bool esRegistro, int) {
    if (!esRegistro) return true;
    lineas.push_back(Linea(tipo, linea, r));
    return true;
  });
  if (n < 0) lineas.clear();
  return n < 0 ? -1 : static_cast<int>(lineas.size());
}
