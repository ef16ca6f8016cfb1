#include "project/file_browser_filter.h"

#include <cstring>

#include "platform/core/text.h"

const char* ExtensionesDeFiltro(int tipoFiltro, const char* extension) {
  switch (tipoFiltro) {
    case 1: return "pun;bse";
    case 5: return "pun;bse;w84";
    case 6: return "pun;prn;csv";
    case 7: return "ecw;jp2;jpg";
    case 8: return "pun;txt;w84;gps";
    case 9: return "pun;txt";
    default: return extension ? extension : "";
  }
}

void PrepararFiltro(const char* lista, FiltroFicheros& filtro) {
  filtro.extensiones.Vaciar();
  filtro.todos = false;
  std::string resto = lista ? lista : "";
  std::size_t desde = 0;
  while (desde <= resto.size()) {
    std::size_t fin = resto.find(';', desde);
    if (fin == std::string::npos) fin = resto.size();
    std::string parte = resto.substr(desde, fin - desde);
    // An empty piece of "pun;;prn" would match nothing: it is left out.
    if (!parte.empty()) {
      if (parte == "*") filtro.todos = true;
      filtro.extensiones.Anadir(TextoNombre(parte.c_str()));
    }
    desde = fin + 1;
  }
  if (filtro.extensiones.Numero() == 0) filtro.todos = true;
}

std::string TextoTiposFiltro(const FiltroFicheros& filtro) {
  if (filtro.todos) return "*.*";
  std::string texto;
  for (int i = 0; i < filtro.extensiones.Numero(); ++i) {
    if (i > 0) texto += ",";
    texto += "*.";
    texto += static_cast<const char*>(filtro.extensiones[i]);
  }
  return texto;
}

bool FicheroPermitido(const FiltroFicheros& filtro, const char* nombre) {
  if (filtro.todos) return true;
  const char* punto = nombre ? std::strrchr(nombre, '.') : nullptr;
  if (!punto) return false;
  for (int i = 0; i < filtro.extensiones.Numero(); ++i)
    if (plat::EqualsNoCase(punto + 1, static_cast<const char*>(filtro.extensiones[i]))) return true;
  return false;
}

void CarpetasHastaInicio(const char* inicio, CVectorBloques<TextoNombre>& carpetas) {
  std::string carpeta = inicio ? inicio : "";
  if (carpeta.empty()) return;
  if (carpeta.back() != '\\') carpeta += '\\';
  carpetas.Anadir(TextoNombre(carpeta.c_str()));
  // Going back from the character before the final backslash, every prefix
  // that ends in a backslash.
  for (std::size_t i = carpeta.size() - 1; i-- > 0;)
    if (carpeta[i] == '\\') carpetas.Anadir(TextoNombre(carpeta.substr(0, i + 1).c_str()));
}

bool EsCarpetaAAbrir(const CVectorBloques<TextoNombre>& carpetas, const std::string& carpeta) {
  for (int i = 0; i < carpetas.Numero(); ++i)
    if (plat::EqualsNoCase(static_cast<const char*>(carpetas[i]), carpeta)) return true;
  return false;
}
