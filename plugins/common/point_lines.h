#pragma once
// Point lines of the program's point files and of the "prn"/"csv" listings,
// read as the program's own point readers read them.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plugin {

struct PuntoTexto {
  std::string nombre;
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  std::string codigo;
  std::string atributo;
};

// Field sizes of the record the reader fills.
struct LimitesPunto {
  std::size_t nombre = 255;
  std::size_t codigo = 256;
  std::size_t atributo = 256;
};

// "prn" and "csv" (any case) after the last point of the path.
bool EsListadoComas(std::string_view path);

// name X Y Z [code [attribute]]: all four numbers-first fields required.
bool LeerLineaPunto(std::string_view linea, PuntoTexto& p, const LimitesPunto& l = {});
// name X Y [Z] [code [attribute]]: a fourth field that is wholly a number is Z.
bool LeerLineaPuntoComas(std::string_view linea, PuntoTexto& p, const LimitesPunto& l = {});

// Every point of a file, by its extension's variant; false when it cannot be read.
bool LeerPuntos(const char* programPath, std::vector<PuntoTexto>& puntos, const LimitesPunto& l = {});

}  // namespace plugin
