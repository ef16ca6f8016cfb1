// World files, JPEG decoding and the JPEG background image on the map.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "mapview/decodificador_jpeg.h"
#include "mapview/entidad_imagen.h"
#include "mapview/servicios_mapa.h"
#include "mapview/tests/jpeg_prueba.h"
#include "mapview/tests/vista_prueba.h"
#include "platform/gdi/gdi_classes.h"
#include "shell/message_catalogue.h"

namespace {

using prueba::Rgb;

// Cuts a multi-line error at its first line end, so the checks can compare that line exactly with
// a catalogue text. The file name is looked for in the whole error separately.
std::string Primera(const char* error) {
  const char* fin = std::strchr(error, '\n');
  return fin ? std::string(error, fin) : std::string(error);
}

// A program root with the shipped catalogues (texts for the error checks).
struct Raiz {
  plat::testing::TempRoot raiz;
  Raiz() {
    // The catalogues must be in the temporary root before the next call loads them; the expected
    // texts come from ObtenerMensaje.
    shell_testing::InstallShippedCatalogues(raiz, "en");
    CargarCatalogoMensajes(0);
  }
  // This body runs before the member raiz is destroyed, so the catalogue is released while the
  // temporary root still exists.
  ~Raiz() { LiberarCatalogoMensajes(0); }
  std::string Real(const std::string& ruta) const { return raiz.Real(ruta); }
};

TEST(FicheroMundo, ValuesLinesAndErrors) {
  Raiz r;
  struct Caso {
    const char* nombre;
    const char* texto;  // nullptr: no file
    int resultado;
    // In the order of the file's lines, which is also the order of the output arguments. d and e
    // are expected without their minus sign: -0.1 gives d = 0.1 and -0.5 gives e = 0.5, while the
    // sign of e survives only in negativa.
    double a, d, b, e, c, f;
    int negativa;
    int grupo, indice;  // error text when refused
  };
  // Number parsing is lenient about what surrounds a value: "\t10 x" reads as 10. A line with no
  // leading number, such as "abc" or an empty one, refuses the whole file, and then every output
  // is expected to be zero.
  const Caso casos[] = {
      {"north-up", "0.5\n0\n0\n-0.5\n1000\n2000\n", 1, 0.5, 0, 0, 0.5, 1000, 2000, 1, 0, 0},
      {"rows up", "0.5\n0\n0\n0.5\n1000\n2000\n", 1, 0.5, 0, 0, 0.5, 1000, 2000, 0, 0, 0},
      {"rotation", "0.5\n-0.1\n0.2\n-0.5\n1000\n2000\n", 1, 0.5, 0.1, 0.2, 0.5, 1000, 2000, 1, 0, 0},
      {"no final line end", "2\n0\n0\n-2\n500.5\n4000.25", 1, 2, 0, 0, 2, 500.5, 4000.25, 1, 0, 0},
      {"CR LF and blanks", " 1.5 \r\n0\r\n0\r\n-1.5\r\n\t10 x\r\n20\r\n", 1, 1.5, 0, 0, 1.5, 10, 20, 1, 0, 0},
      {"long line", "0.500000000000000000000000000000000000001\n0\n0\n-0.5\n1000\n2000\n", 1, 0.5, 0, 0, 0.5,
       1000, 2000, 1, 0, 0},
      {"value missing", "0.5\n0\n0\n-0.5\n1000\n", 0, 0, 0, 0, 0, 0, 0, 0, 9, 29},
      {"empty line", "0.5\n0\n\n-0.5\n1000\n2000\n", 0, 0, 0, 0, 0, 0, 0, 0, 9, 29},
      {"not a number", "0.5\n0\n0\n-0.5\nabc\n2000\n", 0, 0, 0, 0, 0, 0, 0, 0, 9, 29},
      {"no file", nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 5, 89},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The case's index in the table names its file, so no case can read another's, and the "no
    // file" case finds nothing.
    const std::string ruta = std::string("\\") + "m" + std::to_string(&c - casos) + ".jgw";
    if (c.texto) r.raiz.Write(ruta, c.texto);
    // Values that no case expects: a refused file must actively clear the six numbers and the
    // flag, not just leave them alone.
    double v[6] = {9, 9, 9, 9, 9, 9};
    int negativa = 7;
    char error[kTamanoErrorImagen] = {};
    ASSERT_EQ(LeerFicheroMundo(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &negativa, error, ruta.c_str()),
              c.resultado);
    const double esperado[6] = {c.a, c.d, c.b, c.e, c.c, c.f};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(v[i], esperado[i]) << i;
    EXPECT_EQ(negativa, c.negativa);
    if (c.resultado) {
      EXPECT_STREQ(error, "");
    } else {
      EXPECT_EQ(Primera(error), ObtenerMensaje(0, c.grupo, c.indice));
      EXPECT_NE(std::string(error).find(ruta), std::string::npos);
    }
  }
}

// Four quadrants of clear colours, so lossy coding keeps them recognisable.
Rgb Cuadrantes(int x, int y, int ancho, int alto) {
  // Integer halves: at width 37 the right side starts at x = 18, so it has 19 columns and the left
  // 18.
  const bool derecha = x >= ancho / 2, abajo = y >= alto / 2;
  if (!derecha && !abajo) return {220, 30, 30};
  if (derecha && !abajo) return {30, 200, 40};
  if (!derecha && abajo) return {40, 40, 210};
  return {240, 240, 240};
}

// The cell is stored blue, green, red, hence the crossed indices. The tolerance applies to each
// channel separately and absorbs the loss of JPEG coding.
bool Cerca(const std::uint8_t* bgr, Rgb esperado, int tolerancia = 24) {
  return std::abs(bgr[2] - esperado.r) <= tolerancia && std::abs(bgr[1] - esperado.g) <= tolerancia &&
         std::abs(bgr[0] - esperado.b) <= tolerancia;
}

// Keeps only the leading fraction of the file. The contents are read in full first, because
// reopening with trunc empties the file.
void Truncar(const std::string& real, double parte) {
  std::ifstream in(real, std::ios::binary);
  std::string datos((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream(real, std::ios::binary | std::ios::trunc).write(datos.data(), static_cast<long>(datos.size() * parte));
}

void Danar(const std::string& real) {
  // Opening for both input and output keeps the existing contents; output alone would truncate the
  // file. Bytes 200 to 263 are then overwritten in place.
  std::fstream f(real, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(200);
  const std::string basura(64, '\xFF');
  f.write(basura.data(), static_cast<long>(basura.size()));
}

TEST(DecodificarJpeg, ColourModelsSizesAndDamage) {
  Raiz r;
  enum Dano { kNinguno, kTruncado, kDanado };
  struct Caso {
    const char* nombre;
    int ancho, alto;
    prueba::Modelo modelo;
    bool progresivo;
    Dano dano;
    // Most decoded pixels allowed, the limit itself included. 64 x 48 is 3072, so 3071 forces the
    // half size, 32 x 24. With 48 only the eighth, 8 x 6, fits exactly, and 47 refuses the image.
    std::uint64_t limite;
    // reduccion is compared only on success and indiceError only on failure, so the other one is a
    // filler in each row.
    int resultado, reduccion, indiceError;
  };
  const Caso casos[] = {
      {"colour", 64, 48, prueba::Modelo::Color, false, kNinguno, kMaximoPixelesDecodificados, 1, 1, 0},
      {"greyscale", 64, 48, prueba::Modelo::Gris, false, kNinguno, kMaximoPixelesDecodificados, 1, 1, 0},
      {"cmyk", 64, 48, prueba::Modelo::CmykAdobe, false, kNinguno, kMaximoPixelesDecodificados, 1, 1, 0},
      {"progressive", 64, 48, prueba::Modelo::Color, true, kNinguno, kMaximoPixelesDecodificados, 1, 1, 0},
      {"odd width", 37, 21, prueba::Modelo::Color, false, kNinguno, kMaximoPixelesDecodificados, 1, 1, 0},
      {"truncated", 64, 48, prueba::Modelo::Color, false, kTruncado, kMaximoPixelesDecodificados, 0, 1, 29},
      {"truncated progressive", 64, 48, prueba::Modelo::Color, true, kTruncado, kMaximoPixelesDecodificados, 0, 1,
       29},
      {"corrupt", 64, 48, prueba::Modelo::Color, false, kDanado, kMaximoPixelesDecodificados, 0, 1, 29},
      {"over the limit: halved", 64, 48, prueba::Modelo::Color, false, kNinguno, 64 * 48 - 1, 1, 2, 0},
      {"over the limit: an eighth", 64, 48, prueba::Modelo::Color, false, kNinguno, 8 * 6, 1, 8, 0},
      {"too large even reduced", 64, 48, prueba::Modelo::Color, false, kNinguno, 8 * 6 - 1, 0, 1, 173},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string ruta = "\\i" + std::to_string(&c - casos) + ".jpg";
    const std::string real = r.Real(ruta);
    const int w = c.ancho, h = c.alto;
    ASSERT_TRUE(prueba::EscribirJpeg(real, w, h, [&](int x, int y) {
      const Rgb q = Cuadrantes(x, y, w, h);
      // The grey model gets the mean of the three channels; the expected colour further down must
      // be computed the same way.
      if (c.modelo != prueba::Modelo::Gris) return q;
      const std::uint8_t g = static_cast<std::uint8_t>((q.r + q.g + q.b) / 3);
      return Rgb{g, g, g};
    }, c.modelo, c.progresivo));
    if (c.dano == kTruncado) Truncar(real, 0.6);
    if (c.dano == kDanado) Danar(real);
    ImagenJpeg imagen;
    char error[kTamanoErrorImagen] = {};
    ASSERT_EQ(DecodificarJpeg(ruta.c_str(), imagen, error, false, c.limite), c.resultado) << error;
    int dw = 0, dh = 0;
    char error2[kTamanoErrorImagen] = {};
    // Reading the dimensions takes no pixel limit, so the image refused as too large (173) still
    // reports its size. Truncated and corrupt files are expected to fail here as well.
    EXPECT_EQ(LeerDimensionesJpeg(&dw, &dh, error2, ruta.c_str()), c.indiceError == 173 ? 1 : c.resultado);
    if (!c.resultado) {
      EXPECT_EQ(Primera(error), ObtenerMensaje(0, 9, c.indiceError));
      // A failed decode must not leave a partial picture behind.
      EXPECT_TRUE(imagen.raster.Vacio());
      continue;
    }
    EXPECT_EQ(dw, w);
    EXPECT_EQ(dh, h);
    EXPECT_EQ(imagen.anchoOriginal, w);
    EXPECT_EQ(imagen.altoOriginal, h);
    EXPECT_EQ(imagen.reduccion, c.reduccion);
    // Rounds up, so a partial cell at the edge still counts.
    const int rw = (w + c.reduccion - 1) / c.reduccion, rh = (h + c.reduccion - 1) / c.reduccion;
    ASSERT_EQ(imagen.raster.ancho, rw);
    ASSERT_EQ(imagen.raster.alto, rh);
    // Rows are padded to four bytes: 37 cells take 111 bytes, so that step has to be at least 112.
    // Cells are therefore reached through Fila and not by a running offset.
    EXPECT_EQ(imagen.raster.paso % 4, 0u);
    // A cell well inside each quadrant, from the last row too: no shear, no over-read.
    for (int qy = 0; qy < 2; ++qy)
      for (int qx = 0; qx < 2; ++qx) {
        // The middle of each quadrant in reduced cells. For 8 x 6 that is x = 2 or 6 and y = 1 or
        // 4; multiplied by 8 they become 16 or 48 and 8 or 32, cells of the original pattern.
        const int x = rw / 4 + qx * rw / 2, y = rh / 4 + qy * rh / 2;
        Rgb e = Cuadrantes(x * c.reduccion, y * c.reduccion, w, h);
        if (c.modelo == prueba::Modelo::Gris) e.r = e.g = e.b = static_cast<std::uint8_t>((e.r + e.g + e.b) / 3);
        EXPECT_TRUE(Cerca(imagen.raster.Fila(y) + 3 * x, e)) << x << "," << y;
      }
    const std::uint8_t* ultima = imagen.raster.Fila(rh - 1) + 3 * (rw - 1);
    // The last cell lies in the bottom right quadrant, whose three channels are all 240, so its
    // grey is 240 too.
    EXPECT_TRUE(Cerca(ultima, c.modelo == prueba::Modelo::Gris ? Rgb{240, 240, 240} : Cuadrantes(w - 1, h - 1, w, h)));
  }
}

TEST(DecodificarJpeg, MissingFileAndNotAJpeg) {
  Raiz r;
  r.raiz.Write("\\texto.jpg", "not a picture at all");
  // A file that can't be found and one that isn't a JPEG give different messages, 27 and 29, and
  // both must name the path.
  for (const auto& [ruta, indice] : {std::pair{"\\falta.jpg", 27}, std::pair{"\\texto.jpg", 29}}) {
    ImagenJpeg imagen;
    char error[kTamanoErrorImagen] = {};
    EXPECT_EQ(DecodificarJpeg(ruta, imagen, error), 0);
    EXPECT_EQ(Primera(error), ObtenerMensaje(0, 9, indice));
    EXPECT_NE(std::string(error).find(ruta), std::string::npos);
  }
}

// What gdalinfo reports as the image's corners, when it is installed.
bool EsquinasGdal(const std::string& real, double& x0, double& y0, double& x1, double& y1) {
  const std::string orden = "gdalinfo '" + real + "' 2>/dev/null";
  FILE* p = popen(orden.c_str(), "r");
  // popen starts a shell, so it can succeed even when gdalinfo is not installed. The output is
  // then empty, no corner is counted, and the result is false.
  if (!p) return false;
  char linea[512];
  int hallados = 0;
  while (std::fgets(linea, sizeof linea, p)) {
    // A blank in the format matches any run of spaces, so the padding of the printed numbers
    // doesn't matter. The line counts only if both coordinates were read.
    if (std::sscanf(linea, "Upper Left ( %lf, %lf)", &x0, &y0) == 2) ++hallados;
    if (std::sscanf(linea, "Lower Right ( %lf, %lf)", &x1, &y1) == 2) ++hallados;
  }
  pclose(p);
  return hallados == 2;
}

TEST(EntidadImagen, PlacedByTheOuterCornersOfItsCells) {
  Raiz r;
  struct Caso {
    const char* nombre;
    const char* jgw;   // nullptr: none
    const char* jpgw;  // nullptr: none
    int resultado;
    // The world file gives the centre of the first cell, so the edge lies half a cell out: 1000 -
    // 0.25 = 999.75, and 200 cells of 0.5 end at 1099.75. With rows running up, the first row is
    // the lowest: the bottom is 2000 - 0.25 = 1999.75 and the top 2049.75.
    double x0, y0, x1, y1;
  };
  const Caso casos[] = {
      {"north-up", "0.5\n0\n0\n-0.5\n1000\n2000\n", nullptr, 1, 999.75, 2000.25, 1099.75, 1950.25},
      {"rows up", "0.5\n0\n0\n0.5\n1000\n2000\n", nullptr, 1, 999.75, 2049.75, 1099.75, 1999.75},
      {"rotation ignored", "0.5\n0.3\n-0.3\n-0.5\n1000\n2000\n", nullptr, 1, 999.75, 2000.25, 1099.75, 1950.25},
      {".jpgw first", "9\n0\n0\n-9\n0\n0\n", "0.5\n0\n0\n-0.5\n1000\n2000", 1, 999.75, 2000.25, 1099.75, 1950.25},
      {"no world file", nullptr, nullptr, 0, 0, 0, 0, 0},
      {"a value missing", "0.5\n0\n0\n-0.5\n1000\n", nullptr, 0, 0, 0, 0, 0},
      {"zero cell", "0\n0\n0\n-0.5\n1000\n2000\n", nullptr, 0, 0, 0, 0, 0},
  };
  r.raiz.Write("\\Fotos\\leeme.txt", "");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new base name per case, so a world file written for an earlier case is never picked up.
    const std::string base = "\\Fotos\\f" + std::to_string(&c - casos);
    ASSERT_TRUE(prueba::EscribirJpeg(r.Real(base + ".jpg"), 200, 100,
                                     [](int x, int y) { return Cuadrantes(x, y, 200, 100); }));
    if (c.jgw) r.raiz.Write(base + ".jgw", c.jgw);
    if (c.jpgw) r.raiz.Write(base + ".jpgw", c.jpgw);
    CEntidadImagen e;
    ASSERT_EQ(e.Cargar((base + ".jpg").c_str()), c.resultado) << e.UltimoError();
    EXPECT_EQ(e.Activa(), c.resultado);
    if (!c.resultado) {
      EXPECT_STRNE(e.UltimoError(), "");
      continue;
    }
    EXPECT_EQ(e.Ancho(), 200);
    EXPECT_EQ(e.Alto(), 100);
    EXPECT_DOUBLE_EQ(e.AnchoCelda(), 0.5);
    EXPECT_EQ(e.Reduccion(), 1);
    EXPECT_NEAR(e.EsquinaSuperior().x, c.x0, 1e-9);
    EXPECT_NEAR(e.EsquinaSuperior().y, c.y0, 1e-9);
    EXPECT_NEAR(e.EsquinaInferior().x, c.x1, 1e-9);
    EXPECT_NEAR(e.EsquinaInferior().y, c.y1, 1e-9);
    const CCaja& caja = e.ObtenerCaja();
    CPunto3D mn, mx;
    caja.ObtenerMinimo(mn);
    caja.ObtenerMaximo(mx);
    // World y grows upwards, so the upper corner supplies the box's smallest x but its largest y.
    EXPECT_NEAR(mn.x, c.x0, 1e-9);
    EXPECT_NEAR(mx.y, c.y0, 1e-9);
    // The comparison is left out where the two are meant to differ: the case with both world
    // files, whose .jgw holds other values, and the rotated one.
    double g0, g1, g2, g3;
    // gdalinfo names the corners after the file's first row, and rotates.
    if (!c.jpgw && std::string(c.nombre) != "rotation ignored" &&
        EsquinasGdal(r.Real(base + ".jpg"), g0, g1, g2, g3)) {
      // Taking minimum and maximum removes the dependence on row direction. The tolerance is wider
      // than above because these corners were read back from printed text.
      EXPECT_NEAR(e.EsquinaSuperior().x, std::min(g0, g2), 1e-3);
      EXPECT_NEAR(e.EsquinaSuperior().y, std::max(g1, g3), 1e-3);
      EXPECT_NEAR(e.EsquinaInferior().x, std::max(g0, g2), 1e-3);
      EXPECT_NEAR(e.EsquinaInferior().y, std::min(g1, g3), 1e-3);
    }
  }
}

TEST(DibujarJpeg, CopiesTheWholeImageToTheCorner) {
  Raiz r;
  ASSERT_TRUE(prueba::EscribirJpeg(r.Real("\\prueba.jpg"), 37, 21, [](int x, int y) { return Cuadrantes(x, y, 37, 21); }));
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  // Larger than the 37 x 21 image, so a white margin remains to show whether the drawing went past
  // its edges.
  HBITMAP bmp = CreateCompatibleBitmap(nullptr, 50, 30);
  HGDIOBJ previo = SelectObject(dc.m_hDC, bmp);
  RECT todo{0, 0, 50, 30};
  FillRect(dc.m_hDC, &todo, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  char error[kTamanoErrorImagen] = {};
  ASSERT_EQ(DibujarJpeg(&dc, error, "\\prueba.jpg"), 1) << error;
  // Returns the pixel in the blue, green, red order that Cerca expects. The temporary vector lives
  // until the end of the calling expression, so passing its data() straight on is valid.
  auto en = [&](int x, int y) {
    const COLORREF c = GetPixel(dc.m_hDC, x, y);
    const std::uint8_t bgr[3] = {GetBValue(c), GetGValue(c), GetRValue(c)};
    return std::vector<std::uint8_t>(bgr, bgr + 3);
  };
  EXPECT_TRUE(Cerca(en(3, 3).data(), Cuadrantes(3, 3, 37, 21)));
  EXPECT_TRUE(Cerca(en(36, 20).data(), Cuadrantes(36, 20, 37, 21)));
  // Column 37 and row 21 are the first ones outside the image; the cell at (36, 20) checked before
  // is its last.
  EXPECT_EQ(GetPixel(dc.m_hDC, 37, 5), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc.m_hDC, 5, 21), RGB(255, 255, 255));
  EXPECT_EQ(DibujarJpeg(&dc, error, "\\falta.jpg"), 0);
  EXPECT_EQ(Primera(error), ObtenerMensaje(0, 9, 27));
  // A bitmap must not be deleted while it is selected into a device context, so the previous one
  // goes back first.
  SelectObject(dc.m_hDC, previo);
  DeleteObject(bmp);
}

}  // namespace
