#pragma once
// The canvas polyline: a list of vertices with a closed flag, drawn by the
// graphic canvas and used by the code line work to hold its lines. A vertex
// equal (in plan, within 0.0001) to the last or second-last one is refused.
#include "shell/block_vector.h"
#include "shell/geometry/objeto_grafico.h"
#include "shell/geometry/punto3d.h"

struct VerticeGrafico {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  double abultamiento = 0.0;  // arc factor of the segment that starts here; 0 straight
  int marca = 0;

  VerticeGrafico() = default;
  VerticeGrafico(double px, double py, double pz) : x(px), y(py), z(pz) {}
  explicit VerticeGrafico(const CPunto3D& p) : x(p.x), y(p.y), z(p.z) {}

  void Limpiar() { *this = VerticeGrafico(); }
  void Copiar(const VerticeGrafico& otro) { *this = otro; }
  bool Coincide(const VerticeGrafico& otro) const;
};

class CPolilineaGrafica : public CVectorBloques<VerticeGrafico>, public CObjetoGrafico {
 public:
  static constexpr int kTipo = 0;

  CPolilineaGrafica(int anchoPluma = 0, int color = 0, int tamanoBloque = 5);
  ~CPolilineaGrafica() override = default;
  CPolilineaGrafica(const CPolilineaGrafica&) = default;
  CPolilineaGrafica& operator=(const CPolilineaGrafica&) = default;

  virtual void FijarColor(int color) { color_ = static_cast<COLORREF>(color); }
  int Color() const { return static_cast<int>(color_); }
  int AnchoPluma() const { return anchoPluma_; }

  // A solid line through the vertices (nothing below two); no window test.
  void Dibujar(CLienzoGrafico& lienzo, const CPunto3D& arribaIzquierda, const CPunto3D& abajoDerecha,
               HDC dc) override;
  void EscribirScript(FILE* fichero) const override;
  double MaximoX() const override;
  double MaximoY() const override;
  double MinimoX() const override;
  double MinimoY() const override;

  // The new vertex's index, or -1 when it equals the last or second-last vertex.
  int AnadirVertice(const VerticeGrafico& vertice);
  // Appends a copy of the first vertex and marks the polyline closed; 0 when
  // it already was closed by EstaCerrada.
  int Cerrar();
  // 1 with at most one vertex, or when the first and last coincide.
  int EstaCerrada() const;
  int Cerrada() const { return cerrada_; }
  // Keeps only the first and the last vertex.
  void DejarExtremos();
  // Frees the vertex blocks; the polyline is then empty.
  void LiberarVertices() { LiberarBloques(); }
  double Area() const;      // plan area of the vertex polygon
  double Longitud() const;  // straight segments, or arcs where a vertex has a bulge

 private:
  int cerrada_ = 0;
  [[maybe_unused]] double reserva_[4] = {-1.0, -1.0, -1.0, -1.0};
};
