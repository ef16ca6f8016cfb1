#pragma once
// Writes surface ("SUP") files for tests and benchmarks.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace superficie_prueba {

struct Vertice {
  double x, y, z;
};
struct Arista {
  std::int32_t a, b;
  std::int32_t vecinas[4];
};

inline void I32(std::string& s, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int k = 0; k < 4; ++k) s.push_back(static_cast<char>((u >> (8 * k)) & 0xff));
}
inline void F64(std::string& s, double v) {
  std::uint64_t u;
  std::memcpy(&u, &v, 8);
  for (int k = 0; k < 8; ++k) s.push_back(static_cast<char>((u >> (8 * k)) & 0xff));
}

inline std::string Fichero(const std::vector<Vertice>& v, const std::vector<Arista>& e, int tamanoCabecera = 208,
                           const char* marca = "SUP", std::int32_t numeroVertices = -1) {
  std::string s;
  I32(s, tamanoCabecera);
  s.append(marca, 3);
  s.push_back('\0');
  s.append(164, '\0');
  I32(s, 1);  // one name in list 1
  I32(s, 0);
  I32(s, 0);
  I32(s, static_cast<std::int32_t>(e.size()));
  I32(s, static_cast<std::int32_t>(e.size()) * 10);
  s.append(16, '\0');
  I32(s, 4);
  s.append("MDT1", 4);
  s.push_back('\0');
  I32(s, 7);
  I32(s, numeroVertices >= 0 ? numeroVertices : static_cast<std::int32_t>(v.size()));
  for (const auto& p : v) {
    F64(s, p.x);
    F64(s, p.y);
    F64(s, p.z);
  }
  if (v.empty()) return s;
  I32(s, 1);
  I32(s, static_cast<std::int32_t>(e.size()));
  for (const auto& a : e) {
    I32(s, a.a);
    I32(s, a.b);
    for (auto n : a.vecinas) I32(s, n);
    s.append(22, '\0');  // flags, two kept bytes, 19 skipped
  }
  std::vector<std::int32_t> cuenta(v.size(), 0), una(v.size(), -1);
  for (std::size_t k = 0; k < e.size(); ++k)
    for (auto w : {e[k].a, e[k].b}) {
      ++cuenta[static_cast<std::size_t>(w)];
      if (una[static_cast<std::size_t>(w)] < 0) una[static_cast<std::size_t>(w)] = static_cast<std::int32_t>(k);
    }
  I32(s, 1);
  I32(s, static_cast<std::int32_t>(v.size()));
  for (std::size_t k = 0; k < v.size(); ++k) {
    I32(s, cuenta[k]);
    I32(s, una[k]);
    I32(s, 0);
  }
  return s;
}

// A regular grid of n x n cells, two triangles each, with its topology.
inline std::string Malla(int n, double x0, double y0, double paso) {
  std::vector<Vertice> v;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) v.push_back({x0 + i * paso, y0 + j * paso, 100 + 0.01 * i + 0.02 * j});
  auto id = [n](int i, int j) { return j * (n + 1) + i; };
  // Edges: horizontal h(i,j) (i..i+1 at row j), vertical w(i,j), diagonal d(i,j) from (i+1,j) to (i,j+1).
  const int nh = n * (n + 1), nw = (n + 1) * n;
  auto h = [&](int i, int j) { return j * n + i; };
  auto w = [&](int i, int j) { return nh + j * (n + 1) + i; };
  auto d = [&](int i, int j) { return nh + nw + j * n + i; };
  std::vector<Arista> e(static_cast<std::size_t>(nh + nw + n * n));
  for (auto& a : e) a = {0, 0, {-1, -1, -1, -1}};
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i < n; ++i) e[static_cast<std::size_t>(h(i, j))].a = id(i, j), e[static_cast<std::size_t>(h(i, j))].b = id(i + 1, j);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i <= n; ++i) e[static_cast<std::size_t>(w(i, j))].a = id(i, j), e[static_cast<std::size_t>(w(i, j))].b = id(i, j + 1);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      auto& dd = e[static_cast<std::size_t>(d(i, j))];
      dd.a = id(i + 1, j);
      dd.b = id(i, j + 1);
      // Lower triangle: h(i,j), w(i,j), d; upper: h(i,j+1), w(i+1,j), d.
      dd.vecinas[0] = h(i, j), dd.vecinas[1] = w(i, j);
      dd.vecinas[2] = h(i, j + 1), dd.vecinas[3] = w(i + 1, j);
      auto& hb = e[static_cast<std::size_t>(h(i, j))];
      hb.vecinas[2] = w(i, j), hb.vecinas[3] = d(i, j);
      auto& wl = e[static_cast<std::size_t>(w(i, j))];
      wl.vecinas[2] = h(i, j), wl.vecinas[3] = d(i, j);
      auto& ht = e[static_cast<std::size_t>(h(i, j + 1))];
      ht.vecinas[0] = w(i + 1, j), ht.vecinas[1] = d(i, j);
      auto& wr = e[static_cast<std::size_t>(w(i + 1, j))];
      wr.vecinas[0] = h(i, j + 1), wr.vecinas[1] = d(i, j);
    }
  return Fichero(v, e);
}

}  // namespace superficie_prueba
