#pragma once
// Reads a drawing cache back into plain values, and imports DXF text
// written below the test's program root.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "mapview/servicios_mapa.h"
#include "platform/testing/temp_root.h"

namespace prueba {

struct CapaCache {
  std::string nombre;
  int color = 0;
};
struct TextoCache {
  std::string capa, texto;
  double x = 0, y = 0, z = 0, rotacion = 0, altura = 0;
  int color = 0;
};
struct LineaCache {
  std::string capa;
  int color = 0;
  double p[6] = {};
};
struct VerticeCache {
  double x = 0, y = 0, z = 0, b = 0;
};
struct PolilineaCache {
  std::string capa;
  int color = 0;
  std::vector<VerticeCache> v;
};
struct PuntoCache {
  std::string capa;
  double x = 0, y = 0, z = 0;
};

struct Cache {
  bool leida = false;  // every section whole
  std::vector<CapaCache> capas;
  std::vector<TextoCache> textos;
  std::vector<LineaCache> lineas;
  std::vector<PolilineaCache> arcos, polilineas, ligeras, circulos;
  std::vector<PuntoCache> puntos;
};

class Bytes {
 public:
  explicit Bytes(const std::string& d) : d_(d) {}
  bool Hay(std::size_t n) const { return d_.size() - p_ >= n; }
  std::int32_t I() {
    std::int32_t v;
    std::memcpy(&v, d_.data() + p_, 4);
    p_ += 4;
    return v;
  }
  double D() {
    double v;
    std::memcpy(&v, d_.data() + p_, 8);
    p_ += 8;
    return v;
  }
  std::string S(std::size_t n) {
    std::string s(d_.data() + p_, strnlen(d_.data() + p_, n));
    p_ += n;
    return s;
  }
  bool Fin() const { return p_ == d_.size(); }

 private:
  const std::string& d_;
  std::size_t p_ = 0;
};

inline Cache LeerCache(const std::string& datos) {
  Cache c;
  Bytes b(datos);
  auto cuenta = [&b](std::int32_t& n) {
    if (!b.Hay(4)) return false;
    n = b.I();
    return n >= 0;
  };
  std::int32_t n;
  if (!cuenta(n) || !b.Hay(44ull * n)) return c;
  for (int i = 0; i < n; ++i) {
    CapaCache k;
    k.nombre = b.S(36);
    k.color = b.I();
    b.I();
    c.capas.push_back(k);
  }
  if (!cuenta(n) || !b.Hay(128ull * n)) return c;
  for (int i = 0; i < n; ++i) {
    TextoCache t;
    t.capa = b.S(36);
    b.I();
    t.x = b.D(), t.y = b.D(), t.z = b.D(), t.rotacion = b.D();
    t.texto = b.S(40);
    t.altura = b.D();
    t.color = b.I();
    b.I();
    c.textos.push_back(t);
  }
  if (!cuenta(n) || !b.Hay(88ull * n)) return c;
  for (int i = 0; i < n; ++i) {
    LineaCache l;
    l.capa = b.S(36);
    l.color = b.I();
    for (double& d : l.p) d = b.D();
    c.lineas.push_back(l);
  }
  for (auto* s : {&c.arcos, &c.polilineas, &c.ligeras, &c.circulos}) {
    if (!cuenta(n)) return c;
    for (int i = 0; i < n; ++i) {
      if (!b.Hay(48)) return c;
      PolilineaCache p;
      p.capa = b.S(36);
      p.color = b.I();
      b.I();
      const std::int32_t v = b.I();
      if (v < 0 || !b.Hay(32ull * v)) return c;
      for (int k = 0; k < v; ++k) {
        VerticeCache x;
        x.x = b.D(), x.y = b.D(), x.z = b.D(), x.b = b.D();
        p.v.push_back(x);
      }
      s->push_back(p);
    }
  }
  if (!cuenta(n) || !b.Hay(64ull * n)) return c;
  for (int i = 0; i < n; ++i) {
    PuntoCache p;
    p.capa = b.S(36);
    b.I();
    p.x = b.D(), p.y = b.D(), p.z = b.D();
    c.puntos.push_back(p);
  }
  c.leida = b.Fin();
  return c;
}

// Imports `dxf` as \Msl\Plano.dxf; the error text, empty on success.
inline std::string Importar(const plat::testing::TempRoot& raiz, const std::string& dxf,
                            const std::string& ruta = "\\Msl\\Plano.dxf") {
  raiz.Write(ruta, dxf);
  char error[512] = {};
  CImportadorDxf imp;
  if (imp.Importar(ruta.c_str(), error) == 1) return "";
  return error[0] ? error : "?";
}

inline std::string RutaCache(const std::string& ruta = "\\Msl\\Plano.dxf") {
  return ruta.substr(0, ruta.size() - 3) + "bin";
}

}  // namespace prueba
