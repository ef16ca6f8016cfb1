#include "project/drawing_list.h"

#include <cstring>
#include <string>

#include "platform/core/text.h"

void SepararCartografia(const char* lista, char* dibujo, int& encontrado, CVectorBloques<TextoNombre>& otros) {
  std::string copia = lista ? lista : "";
  bool primera = true;
  std::size_t pos = 0;
  while (pos < copia.size()) {
    std::size_t inicio = copia.find_first_not_of(",\n", pos);
    if (inicio == std::string::npos) break;
    std::size_t fin = copia.find_first_of(",\n", inicio);
    if (fin == std::string::npos) fin = copia.size();
    std::string entrada = copia.substr(inicio, fin - inicio);
    pos = fin;
    if (primera) {
      primera = false;
      std::size_t punto = entrada.rfind('.');
      std::string ext = punto == std::string::npos ? entrada : entrada.substr(punto + 1);
      if (plat::EqualsNoCase(ext, "dxf") || plat::EqualsNoCase(ext, "flx") || plat::EqualsNoCase(ext, "dwg")) {
        plat::CopyBounded(dibujo, TextoNombre::Capacidad(), entrada);
        encontrado = 1;
        continue;
      }
    }
    otros.Anadir(TextoNombre(entrada.c_str()));
  }
}
