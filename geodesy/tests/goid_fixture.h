#pragma once
// Builds "GOID" geoid files in memory for the tests.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace goid {

inline void Palabra(std::string& s, std::uint32_t v, bool bigEndian) {
  unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                        static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  if (bigEndian) std::swap(b[0], b[3]), std::swap(b[1], b[2]);
  s.append(reinterpret_cast<char*>(b), 4);
}

inline void Float(std::string& s, float f, bool bigEndian) {
  std::uint32_t v;
  std::memcpy(&v, &f, 4);
  Palabra(s, v, bigEndian);
}

// Rows from latMax going south, each from lonMin going east; N(lat, lon) in degrees.
inline std::string Fichero(float latMin, float latMax, float lonMin, float lonMax, float paso,
                           const std::function<float(double, double)>& N, bool bigEndian = false) {
  std::string s = "GOID";
  Palabra(s, 1, bigEndian);
  for (float v : {latMin, latMax, lonMin, lonMax, paso, paso}) Float(s, v, bigEndian);
  int filas = static_cast<int>((latMax - latMin) / paso + 1.01), cols = static_cast<int>((lonMax - lonMin) / paso + 1.01);
  for (int i = 0; i < filas; ++i)
    for (int j = 0; j < cols; ++j) Float(s, N(latMax - i * paso, lonMin + j * paso), bigEndian);
  return s;
}

inline std::string Constante(float N) {
  return Fichero(30, 50, -10, 10, 1, [N](double, double) { return N; });
}

}  // namespace goid
