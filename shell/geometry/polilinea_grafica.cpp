#include "shell/geometry/polilinea_grafica.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/gdi/gdi.h"
#include "shell/geometry/arcos_polilinea.h"
#include "shell/geometry/lienzo_grafico.h"

namespace {
// m: vertices this near are one point (coordinates are kept to 0.1 mm).
constexpr double kTolerancia = 0.0001;

VerticeDxf ComoDxf(const VerticeGrafico& v) { return VerticeDxf{v.x, v.y, v.z, v.abultamiento}; }
}  // namespace

bool VerticeGrafico::Coincide(const VerticeGrafico& o) const {
  return std::fabs(x - o.x) < kTolerancia && std::fabs(y - o.y) < kTolerancia;
}

CPolilineaGrafica::CPolilineaGrafica(int anchoPluma, int color, int tamanoBloque)
    : CVectorBloques<VerticeGrafico>(tamanoBloque),
      CObjetoGrafico(kTipo, anchoPluma, static_cast<COLORREF>(color)) {}

int CPolilineaGrafica::AnadirVertice(const VerticeGrafico& v) {
  int n = Numero();
  if (n >= 1 && Elemento(n - 1).Coincide(v)) return -1;
  if (n >= 2 && Elemento(n - 2).Coincide(v)) return -1;
  return Anadir(v);
}

int CPolilineaGrafica::EstaCerrada() const {
  int n = Numero();
  if (n <= 1) return 1;
  return Elemento(0).Coincide(Elemento(n - 1)) ? 1 : 0;
}

int CPolilineaGrafica::Cerrar() {
  if (EstaCerrada()) return 0;
  VerticeGrafico primero = Elemento(0);
  Anadir(primero);
  cerrada_ = 1;
  return 1;
}

void CPolilineaGrafica::DejarExtremos() {
  int n = Numero();
  if (n <= 2) return;
  Eliminar(1, n - 2);
}

double CPolilineaGrafica::Area() const {
  int n = Numero();
  if (n < 3) return 0.0;
  std::vector<VerticeDxf> v;
  v.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) v.push_back(ComoDxf(Elemento(i)));
  return AreaPoligono(n, v.data());
}

double CPolilineaGrafica::Longitud() const {
  double total = 0.0;
  for (int i = 0; i + 1 < Numero(); ++i) total += LongitudSegmento(ComoDxf(Elemento(i)), ComoDxf(Elemento(i + 1)));
  return total;
}

void CPolilineaGrafica::Dibujar(CLienzoGrafico& lienzo, const CPunto3D&, const CPunto3D&, HDC dc) {
  const int n = Numero();
  if (n < 2) return;
  HDC s = lienzo.Modo() == 1 || !lienzo.Contexto() ? dc : lienzo.Contexto();
  HPEN pluma = CreatePen(PS_SOLID, anchoPluma_, color_);
  HGDIOBJ previa = SelectObject(s, pluma);
  int x0, y0;
  lienzo.TerrenoAPantalla(x0, y0, Elemento(0).x, Elemento(0).y);
  for (int i = 1; i < n; ++i) {
    int x1, y1;
    lienzo.TerrenoAPantalla(x1, y1, Elemento(i).x, Elemento(i).y);
    MoveToEx(s, x0, y0, nullptr);
    LineTo(s, x1, y1);
    x0 = x1, y0 = y1;
  }
  SelectObject(s, previa);
  DeleteObject(pluma);
}

void CPolilineaGrafica::EscribirScript(FILE* f) const {
  if (!f) return;
  std::fputs("(command \"pline\", ", f);
  for (int i = 0; i < Numero(); ++i) std::fprintf(f, "\"%0.3lf,%0.3lf\", ", Elemento(i).x, Elemento(i).y);
  std::fputs("\"\")\n", f);
}

double CPolilineaGrafica::MaximoX() const {
  double m = -100000000.0;
  for (int i = 0; i < Numero(); ++i) m = std::fmax(m, Elemento(i).x);
  return m;
}
double CPolilineaGrafica::MaximoY() const {
  double m = -100000000.0;
  for (int i = 0; i < Numero(); ++i) m = std::fmax(m, Elemento(i).y);
  return m;
}
double CPolilineaGrafica::MinimoX() const {
  double m = 100000000.0;
  for (int i = 0; i < Numero(); ++i) m = std::fmin(m, Elemento(i).x);
  return m;
}
double CPolilineaGrafica::MinimoY() const {
  double m = 100000000.0;
  for (int i = 0; i < Numero(); ++i) m = std::fmin(m, Elemento(i).y);
  return m;
}
