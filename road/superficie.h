#pragma once
// A triangulated terrain surface read from a "SUP" file: its vertices, the
// triangle topology (edges that know the triangles on both sides) and a
// quadtree over the vertices; it answers where a plan point falls, the
// elevation there and the terrain profile along a segment.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "shell/geometry/punto3d.h"

// A growable array of points.
class CListaPuntos3D {
 public:
  CPunto3D& Anadir(const CPunto3D& p);
  int Numero() const { return static_cast<int>(puntos_.size()); }
  const CPunto3D& Elemento(int i) const;
  CPunto3D* Datos() { return puntos_.data(); }
  void Ordenar();  // by x, then y
  void Vaciar() { puntos_.clear(); }
  void Cortar(int n) {
    if (n >= 0 && n < Numero()) puntos_.resize(static_cast<std::size_t>(n));
  }
  void Liberar() { std::vector<CPunto3D>().swap(puntos_); }
  bool Ordenada() const { return ordenada_; }

 private:
  std::vector<CPunto3D> puntos_;
  bool ordenada_ = false;
};

struct EntradaNombreSuperficie {
  std::int32_t reservado[2] = {0, 0};
  char nombre[32] = {};
  std::int32_t valor = 255;
};

struct AristaSuperficie {
  std::int32_t a = -1;
  std::int32_t b = -1;
  std::int32_t vecinas[4] = {-1, -1, -1, -1};  // 0, 1: side 0; 2, 3: side 2
  std::uint8_t marcas = 0;                    // 0x80: removed
  std::uint8_t extra[2] = {0, 0};
  std::uint8_t visitas = 0;
  bool Borrada() const { return (marcas & 0x80) != 0; }
};

struct IndiceVerticeSuperficie {
  std::int32_t aristas = 0;
  std::int32_t una = -1;
  std::int32_t otro = 0;
};

// A triangle: an edge and the side of it the triangle lies on (0 or 2).
struct SemiArista {
  int arista = -1;
  int lado = -1;
};

class NodoArbolCuaternario;

class CSuperficie {
 public:
  CSuperficie();
  ~CSuperficie();
  CSuperficie(const CSuperficie&) = delete;
  CSuperficie& operator=(const CSuperficie&) = delete;

  int Leer(const char* ruta);
  // 1 on a vertex, 2 on an edge, 3 inside a triangle, 0 outside.
  int LocalizarPunto(const CPunto3D& p, int& vertice, int& arista, SemiArista& triangulo, bool exhaustivo) const;
  int CotaEnPunto(const CPunto3D& p, double& cota) const;
  // Crossings of the segment with the triangle edges, from p1 towards p2.
  void PerfilEntrePuntos(const CPunto3D& p1, const CPunto3D& p2, CListaPuntos3D& perfil) const;
  const CListaPuntos3D& Vertices() const { return vertices_; }
  int NumeroElementos() const;
  const std::vector<AristaSuperficie>& Aristas() const { return aristas_; }
  // Every triangle once.
  void RecorrerTriangulos(const std::function<void(const SemiArista&)>& visita) const;
  // The three corners of a triangle; false for a side without triangle.
  bool Vertices(const SemiArista& t, int v[3]) const;

 private:
  void Liberar();
  std::vector<int> AristasDeVertice(int v) const;
  bool EnArista(const CPunto3D& p, int e) const;
  bool Contiene(const SemiArista& t, const CPunto3D& p) const;
  int ProbarTriangulo(const SemiArista& t, const CPunto3D& p, int& arista, SemiArista& triangulo) const;

  std::vector<EntradaNombreSuperficie> nombres_[3];
  unsigned char cabecera_[208] = {};
  CListaPuntos3D vertices_;
  std::unique_ptr<NodoArbolCuaternario> arbol_;
  std::vector<AristaSuperficie> aristas_;
  mutable std::vector<IndiceVerticeSuperficie> indiceVertices_;
};

// Iterates the edges not removed, in table order.
class CIteradorAristas {
 public:
  explicit CIteradorAristas(const std::vector<AristaSuperficie>& aristas) : aristas_(aristas) {}
  int Siguiente();  // -1 at the end
  int Anterior();
  int Numero() const { return static_cast<int>(aristas_.size()); }

 private:
  const std::vector<AristaSuperficie>& aristas_;
  int actual_ = -1;
};
