/*
 * Builds new strings from page texts, either turning markup characters into entities or filling a
 * template's placeholders; both go once from left to right and do not re-read what they have
 * added.
 */
#include "app/exports/markup_text.h"

std::string EscaparMarcado(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (char c : texto) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      default: r += c;
    }
  }
  return r;
}

std::string SustituirMarcadores(std::string_view plantilla,
                                const std::vector<std::pair<std::string_view, std::string>>& sustituciones) {
  std::string r;
  r.reserve(plantilla.size() + 64);
  std::size_t i = 0;
  while (i < plantilla.size()) {
    bool sustituido = false;
    if (plantilla[i] == '#') {
      // The first match in list order wins, so a marker such as "#10" must stand before "#1".
      for (const auto& [marcador, texto] : sustituciones) {
        if (plantilla.compare(i, marcador.size(), marcador) == 0) {
          r += texto;
          i += marcador.size();
          sustituido = true;
          break;
        }
      }
    }
    if (!sustituido) r += plantilla[i++];
  }
  return r;
}
