#pragma once
// The codes that mark a point of a longitudinal profile. With LON the
// reserved profile code of the settings: the first point "LON I,<name>"
// (and a feature code after it), the points after it "LON" (with one feature
// code), the last one, when the profile is closed, "LON F" (with its feature
// code). The profile's name is its file's name.
#include <cstddef>
#include <string>
#include <vector>

#include "project/line_work.h"

struct TextosPerfil {
  std::string reservado;  // LON
  std::string inicio;     // the start text, "LON I"
  std::string fin;        // the end text, "LON F"
  std::string nombre;     // the profile's name
};
TextosPerfil TextosDePerfil(const char* rutaPerfil);

// The first code of a code text without its line suffix, trimmed.
std::string PrimerCodigoSinSufijo(const char* codigo);
// The code text's fields, each trimmed.
std::vector<std::string> CodigosRecortados(const char* codigo);

struct EstadoPerfil {
  bool inicioPendiente = true;  // the next profile point opens the profile
  bool cerrado = false;
  double pk = 0.0;    // chainage: the profile file's last station
  int ultimo = -1;    // record position of the profile's last point, -1 none
};
// The state of the profile of rutaPerfil from the job's points.
EstadoPerfil LeerEstadoPerfil(const ListaPuntos& puntos, const char* rutaPerfil);

// The code a new point of the profile is stored with, from the code list as
// typed; abre tells that it opens the profile. 0 after its message: the
// profile is closed, or the list has more than one code after LON.
int CodigoPuntoPerfil(char* salida, std::size_t tamano, const char* lista, const EstadoPerfil& estado,
                      const TextosPerfil& textos, bool& abre);
