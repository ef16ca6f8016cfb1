#pragma once
// Reads a file of the source tree (shipped data, reference pages) whole, by
// its real path; empty when it cannot be read.
#include <cstdio>
#include <string>

inline std::string LeerFicheroReal(const std::string& ruta) {
  std::string t;
  FILE* f = std::fopen(ruta.c_str(), "rb");
  if (!f) return t;
  char b[4096];
  std::size_t n;
  while ((n = std::fread(b, 1, sizeof b, f)) > 0) t.append(b, n);
  std::fclose(f);
  return t;
}
