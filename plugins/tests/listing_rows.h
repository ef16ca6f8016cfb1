#pragma once
// Builds the fixed-column lines of the road-design listings.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace plugtest {

// A listing line with texts right-aligned ending at given columns (from 1).
inline std::string Fila(const std::vector<std::pair<std::size_t, std::string>>& campos, const char* fin = "\n") {
  std::string l;
  for (const auto& [ultima, texto] : campos) {
    std::size_t inicio = ultima - texto.size();
    if (l.size() < inicio) l.resize(inicio, ' ');
    l.replace(inicio, texto.size(), texto);
  }
  return l + fin;
}

}  // namespace plugtest
