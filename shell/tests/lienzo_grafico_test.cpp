// The graphic canvas: fitting, conversions, painting and its drawables'
// figures and script lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/gdi/gdi.h"
#include "platform/testing/test_data.h"
#include "platform/ui/wnd.h"
#include "shell/geometry/lienzo_grafico.h"
#include "shell/geometry/objetos_graficos.h"
#include "shell/geometry/polilinea_grafica.h"

namespace {

// A headless window of the given client size with a canvas bound to it.
struct Ventana {
  plat::automation::Session sesion{240, 320};
  CWnd ventana;
  CLienzoGrafico lienzo;
  Ventana(int ancho, int alto, int modo) {
    ventana.Create("STATIC", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, ancho, alto), nullptr, 0);
    lienzo.Asociar(ventana.m_hWnd, modo);
  }
  ~Ventana() {
    lienzo.Vaciar();
    lienzo.LiberarContexto();
    ventana.DestroyWindow();
  }
};

// A white memory surface the drawables are handed in double-buffered painting.
struct Memoria {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp;
  HGDIOBJ previo;
  int ancho, alto;
  Memoria(int w, int h) : bmp(CreateCompatibleBitmap(nullptr, w, h)), previo(SelectObject(dc, bmp)), ancho(w), alto(h) {
    RECT r{0, 0, w, h};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  ~Memoria() {
    SelectObject(dc, previo);
    DeleteDC(dc);
    DeleteObject(bmp);
  }
  std::vector<std::uint32_t> Pixeles() const {
    std::vector<std::uint32_t> px;
    int w, h;
    plat::gdi::BitmapPixels(bmp, w, h, px);
    return px;
  }
  int Tinta() const {
    int n = 0;
    for (auto p : Pixeles()) n += p != 0xFFFFFF;
    return n;
  }
  std::uint32_t En(int x, int y) const { return Pixeles()[static_cast<std::size_t>(y * ancho + x)]; }
};

// The canvas's whole window in world coordinates.
void VentanaMundo(const CLienzoGrafico& l, CPunto3D& ai, CPunto3D& ad) {
  l.PantallaATerrenoEsquina(ai.x, ai.y, 0, 0);
  l.PantallaATerrenoEsquina(ad.x, ad.y, l.Ancho(), l.Alto());
}

std::string Script(const CObjetoGrafico& o) {
  FILE* f = std::tmpfile();
  o.EscribirScript(f);
  std::rewind(f);
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
  std::fclose(f);
  return s;
}

TEST(LienzoGrafico, FitsOneLineWithItsMargin) {
  Ventana v(240, 300, 0);
  v.lienzo.Anadir(new CLineaGrafica(CPunto3D(0, 0, 0), CPunto3D(100, 50, 0), 1, RGB(0, 0, 0), 0, 1, 1));
  // A line outside the fit's count does not widen it.
  v.lienzo.Anadir(new CLineaGrafica(CPunto3D(-500, -500, 0), CPunto3D(900, 900, 0), 1, RGB(0, 0, 0), 0, 0, 1));
  v.lienzo.CalcularExtension();
  EXPECT_EQ(v.lienzo.Margen(), 24);
  EXPECT_DOUBLE_EQ(v.lienzo.EscalaX(), 1.92);
  EXPECT_DOUBLE_EQ(v.lienzo.EscalaY(), 5.04);
  EXPECT_DOUBLE_EQ(v.lienzo.Escala(), 1.92);
  EXPECT_DOUBLE_EQ(v.lienzo.CentroX(), 50.0);
  EXPECT_DOUBLE_EQ(v.lienzo.CentroY(), 25.0);
  int px, py;
  v.lienzo.TerrenoAPantalla(px, py, 0.0, 0.0);
  EXPECT_EQ(px, 24);
  EXPECT_EQ(py, 198);
  CPunto3D w;
  v.lienzo.PantallaATerreno(24, 198, w);
  EXPECT_NEAR(w.x, 0.0, 1e-9);
  EXPECT_NEAR(w.y, 0.0, 1e-9);
  // Pixel mode: no transform.
  v.lienzo.FijarModoPixel(1);
  v.lienzo.TerrenoAPantalla(px, py, 12.9, -3.7);
  EXPECT_EQ(px, 12);
  EXPECT_EQ(py, -3);
}

TEST(LienzoGrafico, EmptyFitUsesTheCrossedSentinels) {
  Ventana v(240, 300, 0);
  v.lienzo.CalcularExtension();
  EXPECT_DOUBLE_EQ(v.lienzo.CentroX(), 0.0);
  EXPECT_DOUBLE_EQ(v.lienzo.CentroY(), 0.0);
  EXPECT_GT(v.lienzo.Escala(), 0.0);
  EXPECT_LT(v.lienzo.Escala(), 1e-5);
  EXPECT_EQ(v.lienzo.PasoZoom(0), 10000.0);
  EXPECT_EQ(v.lienzo.PasoZoom(14), 0.2);
}

TEST(LienzoGrafico, ScriptLines) {
  CPolilineaGrafica cerrada(1, 0, 5);
  for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{10.0, 0.0}, std::pair{10.0, 5.5}}) cerrada.AnadirVertice(VerticeGrafico(x, y, 0));
  ASSERT_EQ(cerrada.Cerrar(), 1);
  CPolilineaGrafica uno(1, 0, 5);
  uno.AnadirVertice(VerticeGrafico(1.23456, -7.0, 0));
  CCirculoGrafico circulo(2.5, 1, 0, PS_SOLID);
  circulo.FijarCentro(CPunto3D(3, 4, 0));
  struct Caso {
    const char* nombre;
    const CObjetoGrafico* objeto;
    const char* linea;
  };
  const CLineaGrafica linea(CPunto3D(1, 2, 0), CPunto3D(3, 4, 0), 1, 0, 0, 1, 1);
  const CLineaGrafica oculta(CPunto3D(1, 2, 0), CPunto3D(3, 4, 0), 1, 0, 0, 1, 0);
  const CPuntoGrafico punto(CPunto3D(-1.5, 2.25, 9), 1, 0, 2, 1);
  const CTextoGrafico texto(CPunto3D(0, 0, 0), "PK 0+100", 0, 1, 0, 10, 0, 0, 0);
  const Caso casos[] = {
      {"line", &linea, "(command \"line\", \"1.000,2.000\", \"3.000,4.000\", \"\")\n"},
      {"hidden line", &oculta, ""},
      {"closed polyline", &cerrada,
       "(command \"pline\", \"0.000,0.000\", \"10.000,0.000\", \"10.000,5.500\", \"0.000,0.000\", \"\")\n"},
      {"one-vertex polyline", &uno, "(command \"pline\", \"1.235,-7.000\", \"\")\n"},
      {"circle", &circulo, "(command \"circle\", \"3.000,4.000\", \"2.500\")\n"},
      {"point", &punto, "(command \"point\", \"-1.500,2.250\", \"\")\n"},
      {"text", &texto, ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(Script(*c.objeto), c.linea) << c.nombre;
}

TEST(LienzoGrafico, LinesCirclesAndPolylinesOnTheSurface) {
  Ventana v(240, 300, 1);
  v.lienzo.Anadir(new CLineaGrafica(CPunto3D(0, 0, 0), CPunto3D(100, 50, 0), 1, 0, 0, 1, 1));
  v.lienzo.CalcularExtension();
  CPunto3D ai, ad;
  VentanaMundo(v.lienzo, ai, ad);
  int y25;
  {
    int x;
    v.lienzo.TerrenoAPantalla(x, y25, 0, 25);
  }
  struct Caso {
    const char* nombre;
    CObjetoGrafico* objeto;
    bool dibuja;
  };
  auto* sinCentro = new CCirculoGrafico(10.0, 1, RGB(0, 0, 255), PS_SOLID);
  CPolilineaGrafica* unVertice = new CPolilineaGrafica(1, RGB(255, 0, 0), 5);
  unVertice->AnadirVertice(VerticeGrafico(50, 25, 0));
  Caso casos[] = {
      {"crossing line, both ends outside", new CLineaGrafica(CPunto3D(-1000, 25, 0), CPunto3D(1000, 25, 0), 1, 0, 0, 1, 1), true},
      {"line outside", new CLineaGrafica(CPunto3D(-1000, 500, 0), CPunto3D(1000, 600, 0), 1, 0, 0, 1, 1), false},
      {"line outside, always drawn", new CLineaGrafica(CPunto3D(-1000, 25, 0), CPunto3D(-900, 25, 0), 1, 0, 1, 1, 1), false},
      {"hidden line", new CLineaGrafica(CPunto3D(0, 25, 0), CPunto3D(100, 25, 0), 1, 0, 0, 1, 0), false},
      {"circle centred outside, crossing", nullptr, true},
      {"circle without centre", sinCentro, true},
      {"one-vertex polyline", unVertice, false},
  };
  auto* grande = new CCirculoGrafico(60.0, 1, 0, PS_SOLID);
  grande->FijarCentro(CPunto3D(150.0, 25.0, 0.0));
  casos[4].objeto = grande;
  for (Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Memoria m(240, 300);
    c.objeto->Dibujar(v.lienzo, ai, ad, m.dc);
    EXPECT_EQ(m.Tinta() > 0, c.dibuja) << m.Tinta();
    if (c.objeto == sinCentro) {
      // Radius 10 world units, 19.2 pixels, around the centre pixel (120, 150).
      EXPECT_NE(m.En(120, 150 + 19), 0xFFFFFFu);
      EXPECT_NE(m.En(120 + 19, 150), 0xFFFFFFu);
      EXPECT_EQ(m.En(120, 150), 0xFFFFFFu);
    }
    delete c.objeto;
  }
  // An always-drawn line far off is still drawn off the surface: nothing shows, nothing breaks.
  // Pen width 0 draws dashed: the horizontal line has gaps.
  CLineaGrafica discontinua(CPunto3D(0, 25, 0), CPunto3D(100, 25, 0), 0, 0, 0, 1, 1);
  EXPECT_EQ(discontinua.EstiloPluma(), 1);
  Memoria m(240, 300);
  discontinua.Dibujar(v.lienzo, ai, ad, m.dc);
  int tinta = 0, huecos = 0;
  for (int x = 30; x < 210; ++x) (m.En(x, y25) != 0xFFFFFF ? tinta : huecos)++;
  EXPECT_GT(tinta, 40);
  EXPECT_GT(huecos, 20);
}

TEST(LienzoGrafico, ModeZeroPaintsOnlyNewDrawables) {
  Ventana v(240, 300, 0);
  HDC dc = v.lienzo.Contexto();
  v.lienzo.Anadir(new CLineaGrafica(CPunto3D(0, 0, 0), CPunto3D(100, 0, 0), 3, RGB(255, 0, 0), 0, 1, 1));
  v.lienzo.Anadir(new CLineaGrafica(CPunto3D(0, 50, 0), CPunto3D(100, 50, 0), 3, RGB(255, 0, 0), 0, 1, 1));
  v.lienzo.Encuadrar(1);
  int x, yA, yB;
  v.lienzo.TerrenoAPantalla(x, yA, 50, 0);
  v.lienzo.TerrenoAPantalla(x, yB, 50, 50);
  EXPECT_EQ(GetPixel(dc, x, yA), RGB(255, 0, 0));
  // Cleared by hand: a paint draws only the one added since.
  RECT todo{0, 0, 240, 300};
  FillRect(dc, &todo, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  v.lienzo.Anadir(new CLineaGrafica(CPunto3D(0, 25, 0), CPunto3D(100, 25, 0), 3, RGB(0, 0, 255), 0, 1, 1));
  v.lienzo.Encuadrar(0);
  int yC;
  v.lienzo.TerrenoAPantalla(x, yC, 50, 25);
  EXPECT_EQ(GetPixel(dc, x, yC), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc, x, yA), RGB(255, 255, 255));
  // The background paint then brings every drawable back.
  v.lienzo.PintarFondo();
  v.lienzo.Encuadrar(0);
  EXPECT_EQ(GetPixel(dc, x, yA), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, x, yB), RGB(255, 0, 0));
}

TEST(LienzoGrafico, TextsAreCutAndExtendByTheirLength) {
  const std::string largo(40, 'x');
  CTextoGrafico t(CPunto3D(10, 20, 0), largo.c_str(), 0, 1, 0, 10, 0, 0, 0);
  EXPECT_EQ(std::string(t.Texto()), std::string(31, 'x'));
  EXPECT_DOUBLE_EQ(t.MaximoX(), 41.0);
  EXPECT_DOUBLE_EQ(t.MinimoX(), 10.0);
  EXPECT_DOUBLE_EQ(t.MaximoY(), 20.0);
  // A triangle of size 0 spans the canvas width over the size drawn (1).
  Ventana v(240, 300, 0);
  CPuntoGrafico triangulo(CPunto3D(5, 5, 0), 3, 0, 0, 1, &v.lienzo);
  EXPECT_DOUBLE_EQ(triangulo.MaximoX(), 245.0);
  EXPECT_DOUBLE_EQ(triangulo.MinimoX(), -235.0);
  EXPECT_DOUBLE_EQ(triangulo.MinimoY(), -475.0);
}

// Each symbol in sizes 1 to 4, as rows of '#' and '.', around the point.
std::string Figura(const Memoria& m, int cx, int cy, int r) {
  std::string s;
  for (int y = cy - r; y <= cy + r; ++y) {
    for (int x = cx - r; x <= cx + r; ++x) s.push_back(m.En(x, y) != 0xFFFFFF ? '#' : '.');
    s.push_back('\n');
  }
  return s;
}

std::map<std::string, std::string> Doradas() {
  std::ifstream in(plat::testing::SourcePath("shell/tests/data/simbolos_lienzo.txt"));
  std::map<std::string, std::string> m;
  std::string linea, clave;
  while (std::getline(in, linea)) {
    if (linea.rfind("symbol ", 0) == 0) {
      clave = linea;
      m[clave];
    } else if (!clave.empty()) {
      m[clave] += linea + "\n";
    }
  }
  return m;
}

TEST(LienzoGrafico, SymbolsMatchTheirFigures) {
  Ventana v(240, 300, 1);
  v.lienzo.FijarModoPixel(1);
  const auto doradas = Doradas();
  std::string todas;
  for (int simbolo = 0; simbolo <= 6; ++simbolo)
    for (int tamano = 1; tamano <= 4; ++tamano) {
      Memoria m(60, 60);
      CPuntoGrafico p(CPunto3D(30, 30, 0), simbolo, 0, tamano, 1);
      p.Dibujar(v.lienzo, CPunto3D(), CPunto3D(), m.dc);
      const std::string clave = "symbol " + std::to_string(simbolo) + " size " + std::to_string(tamano);
      const std::string figura = Figura(m, 30, 30, 9);
      todas += clave + "\n" + figura;
      const auto d = doradas.find(clave);
      EXPECT_TRUE(d != doradas.end() && figura == d->second) << clave << "\n" << figura;
    }
  if (std::getenv("FIELDORA_WRITE_GOLDEN")) std::ofstream(std::getenv("FIELDORA_WRITE_GOLDEN")) << todas;
}

TEST(LienzoGrafico, LabelsShowNameElevationAndFirstCode) {
  Ventana v(240, 300, 1);
  v.lienzo.FijarModoPixel(1);
  EtiquetaPuntoGrafico e;
  std::snprintf(e.nombre, sizeof e.nombre, "P12");
  e.z = 101.25;
  std::snprintf(e.codigo, sizeof e.codigo, "BORDE,ARBOL");
  OpcionesEtiquetaGrafica o;
  o.nombre = o.cota = o.codigo = 1;
  const int si = 1, no = 0;
  Memoria con(120, 60), sin(120, 60), apagada(120, 60);
  CPuntoGrafico(CPunto3D(20, 30, 0), 1, 0, 2, 1, nullptr, &si, &e, &o).Dibujar(v.lienzo, {}, {}, con.dc);
  CPuntoGrafico(CPunto3D(20, 30, 0), 1, 0, 2, 1, nullptr, &si, &e, nullptr).Dibujar(v.lienzo, {}, {}, sin.dc);
  CPuntoGrafico(CPunto3D(20, 30, 0), 1, 0, 2, 1, nullptr, &no, &e, &o).Dibujar(v.lienzo, {}, {}, apagada.dc);
  EXPECT_EQ(sin.Tinta(), apagada.Tinta());
  // Right of the cross (half-size 5): black name above, red elevation, blue code below.
  auto colores = [&](int y0, int y1) {
    int negro = 0, rojo = 0, azul = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 28; x < 120; ++x) {
        const std::uint32_t p = con.En(x, y);
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        negro += r < 100 && g < 100 && b < 100;
        rojo += r > 150 && g < 100 && b < 100;
        azul += b > 150 && r < 100 && g < 100;
      }
    return std::tuple{negro, rojo, azul};
  };
  auto [n1, r1, a1] = colores(22, 30);
  auto [n2, r2, a2] = colores(30, 38);
  auto [n3, r3, a3] = colores(38, 47);
  (void)n3, (void)r3;
  EXPECT_GT(n1, 5);
  EXPECT_GT(r2, 5);
  EXPECT_GT(a3, 5);
  EXPECT_EQ(r1 + a1, 0);
  EXPECT_EQ(a2, 0);
  EXPECT_EQ(apagada.Tinta() < con.Tinta(), true);
}

}  // namespace
