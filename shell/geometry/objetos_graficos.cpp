#include "shell/geometry/objetos_graficos.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/gdi/gdi.h"
#include "shell/geometry/lienzo_grafico.h"

namespace {

constexpr double kGrados = 3.14159265358979323846 / 180.0;

class PlumaTemporal {
 public:
  PlumaTemporal(HDC dc, int estilo, int ancho, COLORREF color)
      : dc_(dc), pluma_(CreatePen(estilo, ancho, color)), previa_(SelectObject(dc, pluma_)) {}
  ~PlumaTemporal() {
    SelectObject(dc_, previa_);
    DeleteObject(pluma_);
  }
  PlumaTemporal(const PlumaTemporal&) = delete;
  PlumaTemporal& operator=(const PlumaTemporal&) = delete;

 private:
  HDC dc_;
  HPEN pluma_;
  HGDIOBJ previa_;
};

void Segmento(HDC dc, int x0, int y0, int x1, int y1) {
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
}

HDC Superficie(const CLienzoGrafico& lienzo, HDC dc) { return lienzo.Modo() == 1 || !lienzo.Contexto() ? dc : lienzo.Contexto(); }

// Whether the segment meets the window (clipped against its four edges).
bool SegmentoCortaVentana(const CPunto3D& a, const CPunto3D& b, const CPunto3D& ai, const CPunto3D& ad) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - ai.x, ad.x - a.x, a.y - ad.y, ai.y - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
  }
  return true;
}

void Circunferencia(HDC dc, int cx, int cy, double r, int paso) {
  for (int d = 0; d < 360; d += paso) {
    const double a = d * kGrados, b = (d + paso) * kGrados;
    Segmento(dc, static_cast<int>(cx + r * std::sin(a)), static_cast<int>(cy + r * std::cos(a)),
             static_cast<int>(cx + r * std::sin(b)), static_cast<int>(cy + r * std::cos(b)));
  }
}

void Coordenadas(FILE* f, const CPunto3D& p) { std::fprintf(f, "\"%0.3lf,%0.3lf\", ", p.x, p.y); }

}  // namespace

// --- CLineaGrafica ---

CLineaGrafica::CLineaGrafica(const CPunto3D& primero, const CPunto3D& segundo, int anchoPluma, COLORREF color,
                             int siempre, int extension, int mostrada)
    : CObjetoGrafico(kTipo, anchoPluma, color),
      primero_(primero),
      segundo_(segundo),
      siempre_(siempre),
      mostrada_(mostrada),
      estilo_(anchoPluma < 1 ? 1 : 0) {
  extension_ = extension;
}

void CLineaGrafica::Dibujar(CLienzoGrafico& lienzo, const CPunto3D& ai, const CPunto3D& ad, HDC dc) {
  if (!mostrada_) return;
  // A line that crosses the window is drawn even when both ends lie outside.
  if (!lienzo.ModoPixel() && !siempre_ && !SegmentoCortaVentana(primero_, segundo_, ai, ad)) return;
  HDC s = Superficie(lienzo, dc);
  PlumaTemporal pluma(s, estilo_ ? PS_DASH : PS_SOLID, anchoPluma_, color_);
  int x0, y0, x1, y1;
  lienzo.TerrenoAPantalla(x0, y0, primero_.x, primero_.y);
  lienzo.TerrenoAPantalla(x1, y1, segundo_.x, segundo_.y);
  Segmento(s, x0, y0, x1, y1);
}

void CLineaGrafica::EscribirScript(FILE* f) const {
  if (!mostrada_ || !f) return;
  std::fputs("(command \"line\", ", f);
  Coordenadas(f, primero_);
  Coordenadas(f, segundo_);
  std::fputs("\"\")\n", f);
}

// --- CCirculoGrafico ---

CCirculoGrafico::CCirculoGrafico(double radio, int anchoPluma, COLORREF color, int estilo)
    : CObjetoGrafico(kTipo, anchoPluma, color), radio_(radio), estilo_(estilo) {}

void CCirculoGrafico::Dibujar(CLienzoGrafico& lienzo, const CPunto3D& ai, const CPunto3D& ad, HDC dc) {
  int cx = lienzo.CentroPixelX(), cy = lienzo.CentroPixelY();
  if (conCentro_) {
    // Drawn when its box meets the window, wherever its centre lies.
    if (!lienzo.ModoPixel() && (centro_.x + radio_ < ai.x || centro_.x - radio_ > ad.x ||
                                centro_.y + radio_ < ad.y || centro_.y - radio_ > ai.y))
      return;
    lienzo.TerrenoAPantalla(cx, cy, centro_.x, centro_.y);
  }
  const double r = lienzo.ModoPixel() ? radio_ : radio_ * lienzo.Escala();
  HDC s = Superficie(lienzo, dc);
  PlumaTemporal pluma(s, estilo_, anchoPluma_, color_);
  Circunferencia(s, cx, cy, r, 8);
}

void CCirculoGrafico::EscribirScript(FILE* f) const {
  if (!f) return;
  std::fputs("(command \"circle\", ", f);
  Coordenadas(f, centro_);
  std::fprintf(f, "\"%0.3lf\")\n", radio_);
}

// --- CPuntoGrafico ---

CPuntoGrafico::CPuntoGrafico(const CPunto3D& posicion, int simbolo, COLORREF color, int tamano, int anchoPluma,
                             const CLienzoGrafico* lienzo, const int* conEtiqueta,
                             const EtiquetaPuntoGrafico* etiqueta, const OpcionesEtiquetaGrafica* opciones)
    : CObjetoGrafico(kTipo, anchoPluma, color),
      posicion_(posicion),
      simbolo_(simbolo),
      tamano_(tamano),
      lienzo_(lienzo) {
  if (conEtiqueta && etiqueta && opciones && *conEtiqueta) {
    conEtiqueta_ = 1;
    etiqueta_ = *etiqueta;
    opciones_ = *opciones;
  }
}

int CPuntoGrafico::AnchoLienzo() const { return lienzo_ ? lienzo_->Ancho() : 0; }

// The triangle's extents reach as far as it is drawn: the canvas width over the size drawn.
double CPuntoGrafico::MaximoX() const {
  return simbolo_ == 3 && lienzo_ ? posicion_.x + AnchoLienzo() / Tamano() : posicion_.x;
}
double CPuntoGrafico::MinimoX() const {
  return simbolo_ == 3 && lienzo_ ? posicion_.x - AnchoLienzo() / Tamano() : posicion_.x;
}
double CPuntoGrafico::MinimoY() const {
  return simbolo_ == 3 && lienzo_ ? posicion_.y - 2 * AnchoLienzo() / Tamano() : posicion_.y;
}

int CPuntoGrafico::DibujarSimbolo(HDC dc, int x, int y) const {
  const int s = Tamano();
  switch (simbolo_) {
    case 0: {
      const int e = s % 2 ? (s + 1) / 2 : (s + 2) / 2;
      for (int j = y - e; j <= y + e; ++j) Segmento(dc, x - e, j, x + e, j);
      return e;
    }
    case 1: {
      const int m = s + 2 + (s % 2 ? 0 : 1);
      Segmento(dc, x - m, y, x + m, y);
      Segmento(dc, x, y - m, x, y + m);
      return m;
    }
    case 2: {
      const int m = s + 2 + (s % 2 ? 1 : 0);
      Segmento(dc, x - m, y + m, x + m, y - m);
      Segmento(dc, x - m, y - m, x + m, y + m);
      return m;
    }
    case 3:
      Segmento(dc, x - s, y, x + s, y);
      Segmento(dc, x - s, y, x, y - 2 * s);
      Segmento(dc, x, y - 2 * s, x + s, y);
      return s;
    case 4:
      Segmento(dc, x - s, y, x + s, y);
      Segmento(dc, x, y - s, x, y + s);
      Segmento(dc, x - s, y + s, x + s, y - s);
      Segmento(dc, x - s, y - s, x + s, y + s);
      return s;
    case 5:
      Segmento(dc, x - 2 * s, y, x + 2 * s, y);
      Segmento(dc, x, y - 2 * s, x, y + 2 * s);
      Circunferencia(dc, x, y, 1.5 * s, 12);
      Circunferencia(dc, x, y, 2 * s / 3, 6);
      return 2 * s;
    case 6:
      Segmento(dc, x, y, x, y - 2 * s);
      Segmento(dc, x - s, y - 2 * s, x + s, y - 2 * s);
      Segmento(dc, x - s / 2, static_cast<int>(y - 1.4 * s), x + s / 2, static_cast<int>(y - 1.4 * s));
      return s;
    default:
      return s;
  }
}

void CPuntoGrafico::Dibujar(CLienzoGrafico& lienzo, const CPunto3D& ai, const CPunto3D& ad, HDC dc) {
  if (!lienzo.ModoPixel() && !DentroVentanaGrafica(posicion_.x, posicion_.y, ai, ad)) return;
  HDC s = Superficie(lienzo, dc);
  int x, y;
  lienzo.TerrenoAPantalla(x, y, posicion_.x, posicion_.y);
  int mitad;
  {
    PlumaTemporal pluma(s, PS_SOLID, anchoPluma_, color_);
    mitad = DibujarSimbolo(s, x, y);
  }
  if (conEtiqueta_) DibujarEtiqueta(lienzo, s, x, y, simbolo_ == 0 ? mitad - 2 : mitad);
}

void CPuntoGrafico::DibujarEtiqueta(CLienzoGrafico& lienzo, HDC dc, int x, int y, int mitad) const {
  const int ppp = GetDeviceCaps(dc, LOGPIXELSY) > 0 ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
  HFONT fuente = CreateFont(-static_cast<int>(7.2 * ppp / 72.0 + 0.5), 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0,
                            "Arial");
  HGDIOBJ previa = SelectObject(dc, fuente);
  const int modo = SetBkMode(dc, TRANSPARENT);
  const COLORREF color = GetTextColor(dc);
  RECT r = lienzo.Cliente();
  r.left = x + mitad + 3;
  auto linea = [&](const char* texto, COLORREF c, int arriba) {
    RECT t = r;
    t.top = arriba;
    SetTextColor(dc, c);
    DrawText(dc, texto, -1, &t, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  };
  if (opciones_.nombre && etiqueta_.nombre[0]) linea(etiqueta_.nombre, RGB(0, 0, 0), y - 8);
  if (opciones_.cota) {
    char z[64];
    std::snprintf(z, sizeof z, "%0.3lf", etiqueta_.z);
    linea(z, RGB(255, 0, 0), y);
  }
  if (opciones_.codigo && etiqueta_.codigo[0]) {
    // The first code of a list separated by commas.
    char codigo[sizeof etiqueta_.codigo];
    std::snprintf(codigo, sizeof codigo, "%s", etiqueta_.codigo);
    if (char* coma = std::strchr(codigo, ',')) *coma = '\0';
    if (codigo[0]) linea(codigo, RGB(0, 0, 255), y + 8);
  }
  SetTextColor(dc, color);
  SetBkMode(dc, modo);
  SelectObject(dc, previa);
  DeleteObject(fuente);
}

void CPuntoGrafico::EscribirScript(FILE* f) const {
  if (!f) return;
  std::fputs("(command \"point\", ", f);
  Coordenadas(f, posicion_);
  std::fputs("\"\")\n", f);
}

// --- CTextoGrafico ---

CTextoGrafico::CTextoGrafico(const CPunto3D& posicion, const char* texto, COLORREF color, int transparente,
                             UINT formato, int alto, int negrita, double giro, int enTerreno)
    : CObjetoGrafico(kTipo, 1, color),
      posicion_(posicion),
      giro_(giro),
      alto_(alto),
      negrita_(negrita),
      transparente_(transparente),
      formato_(formato),
      enTerreno_(enTerreno) {
  std::snprintf(texto_, sizeof texto_, "%s", texto ? texto : "");
}

double CTextoGrafico::MaximoX() const { return posicion_.x + static_cast<double>(std::strlen(texto_)); }

void CTextoGrafico::Dibujar(CLienzoGrafico& lienzo, const CPunto3D& ai, const CPunto3D& ad, HDC dc) {
  HDC s = Superficie(lienzo, dc);
  int x, y;
  if (lienzo.ModoPixel()) {
    x = static_cast<int>(posicion_.x);
    y = static_cast<int>(posicion_.y);
  } else {
    if (!DentroVentanaGrafica(posicion_.x, posicion_.y, ai, ad)) return;
    lienzo.TerrenoAPantalla(x, y, posicion_.x, posicion_.y);
  }
  int alto = alto_;
  if (enTerreno_) {
    alto = static_cast<int>(alto_ * lienzo.Escala());
    if (alto == 0) alto = 1;
  }
  const int giro = static_cast<int>(giro_) * 10;
  HFONT fuente = CreateFont(alto, 0, giro, giro, negrita_ ? FW_BOLD : FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 32, "Arial");
  HGDIOBJ previa = SelectObject(s, fuente);
  const COLORREF color = SetTextColor(s, color_);
  const int modo = transparente_ ? SetBkMode(s, TRANSPARENT) : GetBkMode(s);
  RECT r = lienzo.Cliente();
  r.left = x;
  r.top = y;
  DrawText(s, texto_, -1, &r, formato_);
  SetBkMode(s, modo);
  SetTextColor(s, color);
  SelectObject(s, previa);
  DeleteObject(fuente);
}
