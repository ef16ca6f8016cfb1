// Background JPEG images drawn on the map: the visible part, at the place
// of its cells, at any zoom.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/core/paths.h"

#include "mapview/entidad_imagen.h"
#include "mapview/entidades_lineales.h"
#include "mapview/tests/jpeg_prueba.h"
#include "mapview/tests/vista_prueba.h"

namespace {

using prueba::Rgb;

constexpr std::uint32_t Rojo = 0xDC1E1E, Verde = 0x1EC828, Azul = 0x2828D2;

bool Parecido(std::uint32_t p, std::uint32_t q, int tol = 30) {
  for (int s = 0; s < 24; s += 8)
    if (std::abs(static_cast<int>((p >> s) & 0xFF) - static_cast<int>((q >> s) & 0xFF)) > tol) return false;
  return true;
}

Rgb DeColor(std::uint32_t c) {
  return {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c)};
}

// An image of ancho x alto cells of cellSize metres, its first cell centred at (c, f).
CEntidadImagen* Imagen(const std::string& base, int ancho, int alto, double celda, double e, double c, double f,
                       const std::function<Rgb(int, int)>& color, prueba::Modelo modelo = prueba::Modelo::Color) {
  std::string real;
  plat::ResolvePath(base + ".jpg", real, plat::Resolve::Create);
  EXPECT_TRUE(prueba::EscribirJpeg(real, ancho, alto, color, modelo, false, 100));
  char mundo[256];
  std::snprintf(mundo, sizeof mundo, "%.10g\n0\n0\n%.10g\n%.10g\n%.10g\n", celda, e, c, f);
  plat::ResolvePath(base + ".jgw", real, plat::Resolve::Create);
  FILE* fw = std::fopen(real.c_str(), "w");
  std::fputs(mundo, fw);
  std::fclose(fw);
  auto* img = new CEntidadImagen;
  EXPECT_EQ(img->Cargar((base + ".jpg").c_str()), 1) << img->UltimoError();
  return img;
}

TEST(ImagenEnVista, WiderThanTheViewShowsItsVisiblePart) {
  prueba::Pantalla p;
  CVistaMapa& v = p.Vista();
  // 400 x 100 cells of 1 m, left half red, right half green; top-left corner (0, 100).
  v.AnadirEntidad("ancha.jpg", Imagen("\\ancha", 400, 100, 1.0, -1.0, 0.5, 99.5, [](int x, int) {
                    return x < 200 ? DeColor(Rojo) : DeColor(Verde);
                  }));
  prueba::Encuadrar(v, 200.0, 50.0, 60.0);
  v.Redibujar();
  CPunto3D a, b;
  v.TerrenoAPantalla(a, CPunto3D(190.0, 50.0, 0.0));
  v.TerrenoAPantalla(b, CPunto3D(210.0, 50.0, 0.0));
  EXPECT_TRUE(Parecido(p.En(static_cast<int>(a.x), static_cast<int>(a.y)), Rojo));
  EXPECT_TRUE(Parecido(p.En(static_cast<int>(b.x), static_cast<int>(b.y)), Verde));
  // The whole drawing area is covered (the image's band spans the view's height there).
  EXPECT_TRUE(Parecido(p.En(0, static_cast<int>(a.y)), Rojo));
  EXPECT_TRUE(Parecido(p.En(v.AnchoDibujo() - 1, static_cast<int>(a.y)), Verde));
}

TEST(ImagenEnVista, CellEdgesFallOnTheirWorldPlaceAtHighZoom) {
  prueba::Pantalla p;
  CVistaMapa& v = p.Vista();
  // Columns of cells 0.25 m wide alternating black and white, north-up.
  v.AnadirEntidad("rayas.jpg", Imagen("\\rayas", 16, 16, 0.25, -0.25, 1000.125, 2003.875, [](int x, int) {
                    const std::uint8_t g = x % 2 ? 255 : 0;
                    return Rgb{g, g, g};
                  }, prueba::Modelo::Gris));
  // 40 pixels a cell: 0.25 m on 40 pixels; centred off the cell grid.
  prueba::Encuadrar(v, 1002.013, 2002.0, v.AnchoDibujo() / 160.0);
  v.Redibujar();
  ASSERT_NEAR(v.ObtenerEscala(), 160.0, 1e-9);
  CPunto3D centro;
  v.TerrenoAPantalla(centro, CPunto3D(1002.0, 2002.0, 0.0));
  const int fila = static_cast<int>(centro.y);
  int bordes = 0;
  for (int x = 1; x < v.AnchoDibujo(); ++x) {
    const bool antes = (p.En(x - 1, fila) & 0xFF) > 128, ahora = (p.En(x, fila) & 0xFF) > 128;
    if (antes == ahora) continue;
    ++bordes;
    CPunto3D w;
    v.PantallaATerreno(w, CPunto3D(x, fila, 0.0));
    // The nearest cell edge in world, on screen.
    const double borde = 1000.0 + std::round((w.x - 1000.0) / 0.25) * 0.25;
    CPunto3D s;
    v.TerrenoAPantalla(s, CPunto3D(borde, 2002.0, 0.0));
    EXPECT_LE(std::fabs(s.x - x), 1.0) << "pixel " << x;
  }
  EXPECT_GE(bordes, 5);
}

TEST(ImagenEnVista, OneCellFillsTheViewWhenZoomedInsideIt) {
  prueba::Pantalla p;
  CVistaMapa& v = p.Vista();
  v.AnadirEntidad("dos.jpg", Imagen("\\dos", 16, 16, 10.0, -10.0, 5.0, 155.0, [](int x, int) {
                    return x < 8 ? DeColor(Rojo) : DeColor(Azul);
                  }));
  prueba::Encuadrar(v, 42.0, 100.0, 1.0);
  v.Redibujar();
  EXPECT_TRUE(Parecido(p.En(0, 0), Rojo));
  EXPECT_TRUE(Parecido(p.En(v.AnchoDibujo() - 1, v.AltoDibujo() - 1), Rojo));
}

TEST(ImagenEnVista, RowsRunningUpPutRowZeroAtTheBottom) {
  prueba::Pantalla p;
  CVistaMapa& v = p.Vista();
  // File rows 0-7 red, 8-15 blue; with a positive cell size y row 0 is the southern edge.
  v.AnadirEntidad("arriba.jpg", Imagen("\\arriba", 16, 16, 1.0, 1.0, 0.5, 0.5, [](int, int y) {
                    return y < 8 ? DeColor(Rojo) : DeColor(Azul);
                  }));
  prueba::Encuadrar(v, 8.0, 8.0, 20.0);
  v.Redibujar();
  CPunto3D sur, norte;
  v.TerrenoAPantalla(sur, CPunto3D(8.0, 2.0, 0.0));
  v.TerrenoAPantalla(norte, CPunto3D(8.0, 14.0, 0.0));
  EXPECT_TRUE(Parecido(p.En(static_cast<int>(sur.x), static_cast<int>(sur.y)), Rojo));
  EXPECT_TRUE(Parecido(p.En(static_cast<int>(norte.x), static_cast<int>(norte.y)), Azul));
  // Nothing below the image's southern edge at y = 0.
  CPunto3D fuera;
  v.TerrenoAPantalla(fuera, CPunto3D(8.0, -1.0, 0.0));
  EXPECT_EQ(p.En(static_cast<int>(fuera.x), static_cast<int>(fuera.y)), prueba::kBlanco);
}

TEST(ImagenEnVista, MapOverAPhotoAtTwoZooms) {
  for (const double ancho : {90.0, 12.0}) {
    SCOPED_TRACE(ancho);
    prueba::Pantalla p;
    CVistaMapa& v = p.Vista();
    v.AnadirEntidad("foto.jpg", Imagen("\\foto", 64, 64, 2.0, -2.0, 1.0, 127.0, [](int x, int y) {
                      // Fields and a road: a stripe of grey across green and brown.
                      if (std::abs(x - y) < 3) return Rgb{120, 120, 120};
                      return (x / 16 + y / 16) % 2 ? Rgb{90, 160, 60} : Rgb{170, 130, 80};
                    }));
    auto* linea = new CEntidadLinea(CPunto3D(10.0, 118.0, 0.0), CPunto3D(118.0, 10.0, 0.0));
    linea->FijarColorIndice(1);
    linea->FijarGrosor(2);
    v.AnadirEntidad("Eje", linea);
    prueba::Encuadrar(v, 64.0, 64.0, ancho);
    v.Redibujar();
    EXPECT_GT(p.Tinta(), v.AnchoDibujo() * v.AltoDibujo() * 9 / 10);  // the photo covers the drawing area
    const std::string png = std::string(FIELDORA_BIN_DIR) + "/mapview_imagen_" + std::to_string(int(ancho)) + ".png";
    ASSERT_TRUE(plat::automation::CapturePng(png));
  }
}

}  // namespace
