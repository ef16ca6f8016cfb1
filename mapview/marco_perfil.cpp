#include "mapview/marco_perfil.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "mapview/capa_dibujo.h"
#include "mapview/entidad_texto.h"
#include "mapview/entidades_lineales.h"
#include "mapview/vista_mapa.h"
#include "shell/message_catalogue.h"

namespace {

struct Marco {
  CVistaMapa& vista;
  const char* capa;

  void Linea(double x1, double y1, double x2, double y2, COLORREF color = RGB(0, 0, 0)) {
    auto* l = new CEntidadLinea(CPunto3D(x1, y1, 0), CPunto3D(x2, y2, 0));
    l->FijarColor(color);
    vista.AnadirEntidad(capa, l);
  }
  void Texto(double x, double y, double altura, const char* texto) {
    auto* t = new CEntidadTexto(CPunto3D(x, y, 0), texto);
    t->FijarColor(vista.ColorPrimerPlano());
    t->UsarAlturaTerreno(true);
    t->FijarAlturaTerreno(altura);
    vista.AnadirEntidad(capa, t);
  }
};

bool Es(const char* capa, int f, int g, int i) { return MismoNombreCapa(capa, ObtenerMensaje(f, g, i)); }

// Truncated toward zero, then down (toward zero) to a multiple of 5.
int MultiploDeCinco(double v) { return static_cast<int>(v) / 5 * 5; }

int Caracteres(int v) {
  char t[16];
  return std::snprintf(t, sizeof t, "%d", v);
}

}  // namespace

int ExageracionPerfil(const CVistaMapa& vista) {
  const int e = vista.ObtenerExageracionVertical();
  return e < 1 ? 1 : e;
}

double AlturaTextoPerfil(double x0, double x1, double y0, double y1, double t) {
  const double l = x1 - x0;
  if (y1 - y0 <= 30) t -= 2;
  if (l > 15000) return l * t * 0.0002;
  if (l > 1000) return l * t * 0.001;
  if (l > 500) return l * t * 0.002;
  return t;
}

void DibujarMarcoPerfil(CVistaMapa& vista, double xMin, double yMin, double xMax, double yMax, double my, double mx,
                        const char* capa, int lineaCero) {
  Marco m{vista, capa};
  const int e = Es(capa, 1, 9, 104) ? 1 : ExageracionPerfil(vista);
  if (my < 5.0) my = 2.5;
  const double yBase = yMin - my, xDerecha = xMax + mx, yTope = yMax + my;
  const double ancho = xDerecha - xMin, alto = yTope - yBase;
  const bool grande = ancho > 30 && alto / e > 20;
  const bool conExtremos = grande && (Es(capa, 0, 4, 143) || Es(capa, 1, 9, 106) || Es(capa, 1, 9, 103));

  m.Linea(xMin, yBase, xDerecha, yBase);

  const int pasoPK = ancho > 10000 ? 1000
                     : ancho > 5000 ? 500
                     : ancho > 1000 ? 200
                     : ancho > 500  ? 100
                     : ancho > 200  ? 50
                     : ancho > 100  ? 20
                     : ancho > 50   ? 10
                                    : 5;
  const int x0 = MultiploDeCinco(xMin);
  const double h = grande ? AlturaTextoPerfil(x0, xDerecha, 0, alto, 4.0) + e / 2 : 0.5;
  const double marca = grande ? 1.0 : 0.2;
  char texto[64];
  for (int x = x0; x < static_cast<int>(xDerecha); x += pasoPK) {
    std::snprintf(texto, sizeof texto, "%d", x);
    m.Texto(x, yBase, h, texto);
    m.Linea(x, yBase, x, yBase + marca);
  }
  if (conExtremos) {
    std::snprintf(texto, sizeof texto, Es(capa, 1, 9, 106) ? "LongitudMax: %0.3lf" : "PkMax: %0.3lf", xDerecha);
    m.Texto(xDerecha, yBase - (h + 1.0) * 2.5, h - 0.5, texto);
  }

  const int pasoCota = alto > 500 ? 200 : alto > 250 ? 100 : alto > 100 ? 50 : alto > 50 ? 20 : alto > 25 ? 10 : 5;
  const double w0 = Caracteres(static_cast<int>(alto)) * h;
  const int base5 = static_cast<int>(yBase / e) / 5 * 5;
  double desfase = 0.0;
  for (int k = 0; k < static_cast<int>(alto); k += pasoCota) {
    const double real = (yBase + k) / e;
    const int v = static_cast<int>(std::ceil(real / 5) * 5);
    const double yv = static_cast<double>(v) * e;
    std::snprintf(texto, sizeof texto, "%d", v);
    const int n = static_cast<int>(std::strlen(texto));
    if (base5 + k < 0) m.Texto(xMin - n * h + 1.0, yv + 2.0, h, texto);
    else if (grande) m.Texto(xMin - n * h, yv + 2.0, h, texto);
    else m.Texto(xMin - n, yv + 1.0, h, texto);
    m.Linea(xMin, yv, xMin + marca, yv);
    desfase = yv - (yBase + k);
  }
  m.Linea(xMin, yBase, xMin, yTope + desfase);

  if (conExtremos) {
    std::snprintf(texto, sizeof texto, "ZMax: %0.3lf", yMax / e);
    const double x = xMin - static_cast<double>(std::strlen(texto)) * h - w0 * 0.5;
    m.Texto(x, yMax + 2.0, h - 0.5, texto);
    m.Linea(xMin - 1.0, yMax, xMin + 1.0, yMax);
  }
  if (lineaCero) m.Linea(xMin, 0, xDerecha, 0, RGB(0, 255, 0));
}
