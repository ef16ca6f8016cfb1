#include "gnss/terminal_script.h"

int OrdenesScriptTerminal(std::string_view texto, std::vector<std::string>* ordenes) {
  ordenes->clear();
  int numero = 0;
  while (!texto.empty()) {
    std::size_t fin = texto.find('\n');
    std::string_view linea = texto.substr(0, fin);
    texto.remove_prefix(fin == std::string_view::npos ? texto.size() : fin + 1);
    ++numero;
    std::string orden = SinFinDeLinea(linea);
    if (orden.size() > static_cast<std::size_t>(kLargoOrdenTerminal)) {
      ordenes->clear();
      return numero;
    }
    if (!orden.empty()) ordenes->push_back(std::move(orden));
  }
  return 0;
}

std::string SinFinDeLinea(std::string_view texto) {
  while (!texto.empty() && (texto.back() == '\r' || texto.back() == '\n')) texto.remove_suffix(1);
  return std::string(texto);
}
