// JPEG 2000 background images made by gdal_translate from a JPEG with a
// world file: placed at gdalinfo's corners, refused outside metres or
// without georeferencing, ECW refused, and only the visible part decoded.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "mapview/entidad_ecw.h"
#include "mapview/servicios_mapa.h"
#include "mapview/tests/jpeg_prueba.h"
#include "mapview/tests/vista_prueba.h"
#include "platform/core/msgbox.h"
#include "platform/core/paths.h"
#include "platform/devices/raster_sdk.h"

namespace {

using prueba::Rgb;

std::string Real(const std::string& ruta) {
  std::string real;
  plat::ResolvePath(ruta, real, plat::Resolve::Create);
  return real;
}

bool HayGdal() { return std::system("gdal_translate --version > /dev/null 2>&1") == 0; }

// A JPEG of ancho x alto cells with its world file, then translated to JPEG 2000.
bool HacerJp2(const std::string& base, int ancho, int alto, const char* mundo, const char* opciones) {
  const std::string jpg = Real(base + ".jpg");
  if (!prueba::EscribirJpeg(jpg, ancho, alto, [&](int x, int y) {
        const bool d = x >= ancho / 2, a = y >= alto / 2;
        return !d && !a ? Rgb{220, 30, 30} : d && !a ? Rgb{30, 200, 40} : !d ? Rgb{40, 40, 210} : Rgb{240, 240, 240};
      }))
    return false;
  if (mundo) {
    FILE* f = std::fopen(Real(base + ".jgw").c_str(), "w");
    std::fputs(mundo, f);
    std::fclose(f);
  }
  const std::string orden = std::string("gdal_translate -q -of JP2OpenJPEG ") + opciones + " '" + jpg + "' '" +
                            Real(base + ".jp2") + "' > /dev/null 2>&1";
  return std::system(orden.c_str()) == 0;
}

bool EsquinasGdal(const std::string& real, double& x0, double& y0, double& x1, double& y1) {
  FILE* p = popen(("gdalinfo '" + real + "' 2>/dev/null").c_str(), "r");
  if (!p) return false;
  char linea[512];
  int n = 0;
  while (std::fgets(linea, sizeof linea, p)) {
    n += std::sscanf(linea, "Upper Left ( %lf, %lf)", &x0, &y0) == 2;
    n += std::sscanf(linea, "Lower Right ( %lf, %lf)", &x1, &y1) == 2;
  }
  pclose(p);
  return n == 2;
}

constexpr const char* kMundoMetros = "0.5\n0\n0\n-0.5\n1000\n2000\n";

TEST(ImagenJp2, MetresPlacedAtGdalinfosCornersFromEitherBox) {
  if (!HayGdal()) GTEST_SKIP() << "gdal-bin is not installed";
  prueba::Pantalla p(240, 320, "en");
  struct Caso {
    const char* nombre;
    const char* opciones;
  };
  for (const Caso& c : {Caso{"both boxes", "-a_srs EPSG:25830"}, Caso{"GeoJP2 only", "-a_srs EPSG:25830 -co GMLJP2=NO"},
                        Caso{"GMLJP2 only", "-a_srs EPSG:25830 -co GeoJP2=NO"}}) {
    SCOPED_TRACE(c.nombre);
    const std::string base = std::string("\\m") + std::to_string(c.opciones[std::strlen(c.opciones) - 2]);
    ASSERT_TRUE(HacerJp2(base, 200, 100, kMundoMetros, c.opciones));
    double g0 = 0, g1 = 0, g2 = 0, g3 = 0;
    ASSERT_TRUE(EsquinasGdal(Real(base + ".jp2"), g0, g1, g2, g3));
    EXPECT_NEAR(g0, 999.75, 1e-6);
    EXPECT_NEAR(g1, 2000.25, 1e-6);
    char error[kTamanoErrorImagen] = {};
    EXPECT_EQ(ComprobarImagenEcw(error, (base + ".jp2").c_str()), 1) << error;
    CEntidadEcw e;
    ASSERT_EQ(e.Abrir((base + ".jp2").c_str()), 1);
    EXPECT_NEAR(e.EsquinaSuperior().x, g0, 1e-6);
    EXPECT_NEAR(e.EsquinaSuperior().y, g1, 1e-6);
    EXPECT_NEAR(e.EsquinaInferior().x, g2, 1e-6);
    EXPECT_NEAR(e.EsquinaInferior().y, g3, 1e-6);
    EXPECT_TRUE(plat::RecordedMessageBoxes().empty());
  }
}

TEST(ImagenJp2, RefusedOutsideMetresWithoutGeoreferencingAndAsEcw) {
  if (!HayGdal()) GTEST_SKIP() << "gdal-bin is not installed";
  prueba::Pantalla p(240, 320, "en");
  struct Caso {
    const char* nombre;
    const char* mundo;
    const char* opciones;
    const char* texto;  // the start of the refusal
    std::string contiene;
  };
  const Caso casos[] = {
      {"degrees", "0.0001\n0\n0\n-0.0001\n-3.7\n40.4\n", "-a_srs EPSG:4326",
       "Imagen inv\xE1lida.Unidades: Grados,Datum: ", "WGS 84"},
      {"US feet", "1\n0\n0\n-1\n6000000\n2000000\n", "-a_srs EPSG:2227", "Imagen inv\xE1lida.Unidades: Pies,Datum: ",
       "California zone 3 (ftUS)"},
      {"no georeferencing", nullptr, "", ObtenerMensaje(0, 9, 172), ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string base = "\\r" + std::to_string(&c - casos);
    ASSERT_TRUE(HacerJp2(base, 64, 32, c.mundo, c.opciones));
    char error[kTamanoErrorImagen] = {};
    EXPECT_EQ(ComprobarImagenEcw(error, (base + ".jp2").c_str()), 0);
    EXPECT_EQ(std::string(error).rfind(c.texto, 0), 0u) << error;
    EXPECT_NE(std::string(error).find(c.contiene), std::string::npos) << error;
    // The loader leaves such an image out without a message.
    CEntidadEcw e;
    EXPECT_EQ(e.Abrir((base + ".jp2").c_str()), 0);
    EXPECT_EQ(e.Activa(), 0);
    EXPECT_TRUE(plat::RecordedMessageBoxes().empty());
  }
  // PROJ's datum name for the degrees case.
  char error[kTamanoErrorImagen] = {};
  ComprobarImagenEcw(error, "\\r0.jp2");
  EXPECT_NE(std::string(error).find("Datum: World Geodetic System 1984"), std::string::npos) << error;
  EXPECT_NE(std::string(error).find("Proyecci\xF3n: WGS 84."), std::string::npos) << error;
}

TEST(ImagenJp2, EcwAndDamagedFilesRefusedInBothPlaces) {
  prueba::Pantalla p(240, 320, "en");
  std::FILE* f = std::fopen(Real("\\orto.ecw").c_str(), "wb");
  std::fputs("ECW image bytes", f);
  std::fclose(f);
  f = std::fopen(Real("\\roto.jp2").c_str(), "wb");
  const unsigned char firma[] = {0, 0, 0, 12, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A, 0, 0, 0, 9, 'j', 'p', '2', 'c', 0xFF};
  std::fwrite(firma, 1, sizeof firma, f);
  std::fclose(f);
  // Raw codestreams whose size marker claims 2^21 cells a side, or a million tiles.
  auto siz = [](const char* ruta, std::uint32_t lado, std::uint32_t tesela) {
    std::vector<unsigned char> b = {0xFF, 0x4F, 0xFF, 0x51, 0x00, 0x29, 0x00, 0x00};
    for (std::uint32_t v : {lado, lado, 0u, 0u, tesela, tesela, 0u, 0u})
      for (int k = 3; k >= 0; --k) b.push_back(static_cast<unsigned char>(v >> (8 * k)));
    for (unsigned char c : {0x00, 0x03, 0x07, 0x01, 0x01, 0x07, 0x01, 0x01, 0x07, 0x01, 0x01}) b.push_back(c);
    std::FILE* g = std::fopen(Real(ruta).c_str(), "wb");
    std::fwrite(b.data(), 1, b.size(), g);
    std::fclose(g);
  };
  siz("\\enorme.j2k", 1u << 21, 1u << 21);
  siz("\\teselas.j2k", 1u << 20, 1u);
  struct Caso {
    const char* ruta;
    int indice;
  };
  for (const Caso& c : {Caso{"\\orto.ecw", 171}, Caso{"\\ORTO.ECW", 171}, Caso{"\\roto.jp2", 174},
                        Caso{"\\falta.jp2", 27}, Caso{"\\enorme.j2k", 173}, Caso{"\\teselas.j2k", 174}}) {
    SCOPED_TRACE(c.ruta);
    char error[kTamanoErrorImagen] = {};
    EXPECT_EQ(ComprobarImagenEcw(error, c.ruta), 0);
    EXPECT_EQ(std::string(error).rfind(ObtenerMensaje(0, 9, c.indice), 0), 0u) << error;
    plat::ClearRecordedMessageBoxes();
    plat::automation::QueueMessageBoxAnswer(IDOK);
    CEntidadEcw e;
    EXPECT_EQ(e.Abrir(c.ruta), 0);
    const auto cajas = plat::RecordedMessageBoxes();
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].text.rfind(ObtenerMensaje(0, 9, c.indice), 0), 0u) << cajas[0].text;
  }
}

TEST(ImagenJp2, DecodesOnlyTheVisibleAreaAtScreenSize) {
  if (!HayGdal()) GTEST_SKIP() << "gdal-bin is not installed";
  prueba::Pantalla p;
  // 2048 x 2048 cells of 0.5 m: 1024 m a side, top-left corner (1000, 3000).
  ASSERT_TRUE(HacerJp2("\\grande", 2048, 2048, "0.5\n0\n0\n-0.5\n1000.25\n2999.75\n", "-a_srs EPSG:25830"));
  CVistaMapa& v = p.Vista();
  auto* e = new CEntidadEcw;
  ASSERT_EQ(e->Abrir("\\grande.jp2"), 1);
  v.AnadirEntidad("grande.jp2", e);
  const CNCSRenderer& r = *e->Renderizador();
  // Away from the image: nothing read.
  prueba::Encuadrar(v, 5000.0, 5000.0, 100.0);
  v.Redibujar();
  EXPECT_EQ(r.LastRead().reads, 0);
  // The whole image on screen: a coarse level, about the screen's size.
  prueba::Encuadrar(v, 1512.0, 2488.0, 1100.0);
  v.Redibujar();
  ASSERT_EQ(r.LastRead().reads, 1);
  EXPECT_GE(r.LastRead().level, 2);
  EXPECT_LE(r.LastRead().width, 2 * (e->RectanguloVista().right - e->RectanguloVista().left));
  EXPECT_GE(r.LastRead().width, e->RectanguloVista().right - e->RectanguloVista().left);
  // A small window (24 m wide) inside the red quadrant: full resolution, only its cells.
  prueba::Encuadrar(v, 1200.0, 2800.0, 24.0);
  v.Redibujar();
  const NCSReadReport& l = r.LastRead();
  EXPECT_EQ(l.level, 0);
  // 24 m are 48 cells; the view's 320 rows show 32 m, 64 cells.
  EXPECT_LE(l.x1 - l.x0, 48u + 2) << l.x0 << "-" << l.x1;
  EXPECT_GE(l.x0, 374u);
  EXPECT_LE(l.x1, 426u);
  EXPECT_LE(l.y1 - l.y0, 64u + 2) << l.y0 << "-" << l.y1;
  EXPECT_GE(l.y0, 366u);
  EXPECT_LE(l.y1, 434u);
  const std::uint32_t centro = p.En(v.AnchoDibujo() / 2, v.AltoDibujo() / 2);
  EXPECT_GT((centro >> 16) & 0xFF, 180u) << std::hex << centro;
  EXPECT_LT(centro & 0xFF, 80u) << std::hex << centro;
}

TEST(ImagenJp2, AFailedViewOrReadDrawsNoOldPicture) {
  if (!HayGdal()) GTEST_SKIP() << "gdal-bin is not installed";
  prueba::Pantalla p;
  ASSERT_TRUE(HacerJp2("\\vista", 64, 64, kMundoMetros, "-a_srs EPSG:25830"));
  CNCSRenderer r;
  ASSERT_EQ(r.Open("\\vista.jp2", false, false), NCS_SUCCESS);
  const int bandas[3] = {0, 1, 2};
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateCompatibleBitmap(nullptr, 64, 64);
  HGDIOBJ previo = SelectObject(dc, bmp);
  const RECT rect{0, 0, 64, 64};
  ASSERT_EQ(r.SetView(3, bandas, 64, 64, 999.75, 2000.25, 1031.75, 1968.25), NCS_SUCCESS);
  ASSERT_EQ(r.ReadImage(64, 64), NCS_SUCCESS);
  EXPECT_EQ(r.DrawImage(dc, &rect, 999.75, 2000.25, 1031.75, 1968.25), NCS_SUCCESS);
  // A view the image cannot give, a read of another size: nothing to draw.
  EXPECT_EQ(r.SetView(3, bandas, 64, 64, 5000, 6000, 5100, 5900), NCS_SUCCESS);
  EXPECT_EQ(r.ReadImage(64, 64), NCS_INVALID_PARAMETER);
  EXPECT_EQ(r.DrawImage(dc, &rect, 5000, 6000, 5100, 5900), NCS_INVALID_PARAMETER);
  EXPECT_EQ(r.SetView(3, bandas, 64, 64, 999.75, 2000.25, 1031.75, 1968.25), NCS_SUCCESS);
  EXPECT_EQ(r.ReadImage(32, 32), NCS_INVALID_PARAMETER);
  EXPECT_EQ(r.DrawImage(dc, &rect, 999.75, 2000.25, 1031.75, 1968.25), NCS_INVALID_PARAMETER);
  const int muchas[3] = {0, 1, 7};
  EXPECT_EQ(r.SetView(3, muchas, 64, 64, 999.75, 2000.25, 1031.75, 1968.25), NCS_INVALID_PARAMETER);
  SelectObject(dc, previo);
  DeleteDC(dc);
  DeleteObject(bmp);
}

TEST(ImagenJp2, NearestCornerAndInformation) {
  if (!HayGdal()) GTEST_SKIP() << "gdal-bin is not installed";
  prueba::Pantalla p(240, 320, "en");
  ASSERT_TRUE(HacerJp2("\\info", 200, 100, kMundoMetros, "-a_srs EPSG:25830"));
  CVistaMapa& v = p.Vista();
  CEntidadEcw e;
  ASSERT_EQ(e.Abrir("\\info.jp2"), 1);
  CPunto3D punto;
  EXPECT_EQ(e.PuntoMasCercano(punto, CPunto3D(1090, 1955, 0), v), 1);
  EXPECT_DOUBLE_EQ(punto.x, 1099.75);
  EXPECT_DOUBLE_EQ(punto.y, 1950.25);
  InfoEntidad info;
  EXPECT_EQ(e.Informacion(info, CPunto3D(1001, 1999, 0), v), 1);
  EXPECT_STREQ(info.titulo,
               "Image info.jp2\nUpper left: 999.750, 2000.250\nLower right: 1099.750, 1950.250\nPoint: 1001.000, 1999.000");
  ASSERT_EQ(info.vertices.Numero(), 1);
  EXPECT_STREQ(info.vertices.Elemento(0).etiqueta, "info.jp2");
  EXPECT_DOUBLE_EQ(info.vertices.Elemento(0).x, 999.75);
  EXPECT_EQ(info.indice, 0);
}

TEST(ImagenJp2, RowsRunningUpAreRaisedAndDrawnFromTheBottom) {
  if (!HayGdal()) GTEST_SKIP() << "gdal-bin is not installed";
  prueba::Pantalla p;
  // Only the GML box keeps a positive cell size y.
  ASSERT_TRUE(HacerJp2("\\sur", 40, 40, "0.5\n0\n0\n0.5\n1000.25\n2000.25\n", "-a_srs EPSG:25830 -co GeoJP2=NO"));
  CVistaMapa& v = p.Vista();
  auto* e = new CEntidadEcw;
  ASSERT_EQ(e->Abrir("\\sur.jp2"), 1);
  EXPECT_DOUBLE_EQ(e->EsquinaSuperior().y, 2020.0);
  EXPECT_DOUBLE_EQ(e->EsquinaInferior().y, 2000.0);
  v.AnadirEntidad("sur.jp2", e);
  prueba::Encuadrar(v, 1010.0, 2010.0, 24.0);
  v.Redibujar();
  CPunto3D sur, norte;
  v.TerrenoAPantalla(sur, CPunto3D(1004.0, 2004.0, 0.0));
  v.TerrenoAPantalla(norte, CPunto3D(1004.0, 2016.0, 0.0));
  const std::uint32_t ps = p.En(static_cast<int>(sur.x), static_cast<int>(sur.y));
  const std::uint32_t pn = p.En(static_cast<int>(norte.x), static_cast<int>(norte.y));
  EXPECT_GT((ps >> 16) & 0xFF, 180u) << std::hex << ps;  // file row 0 (red) at the south
  EXPECT_GT(pn & 0xFF, 180u) << std::hex << pn;          // the blue rows at the north
}

TEST(ImagenJp2, FourBandsDrawTheirFirstThree) {
  if (!HayGdal()) GTEST_SKIP() << "gdal-bin is not installed";
  prueba::Pantalla p;
  ASSERT_TRUE(HacerJp2("\\bandas", 40, 40, kMundoMetros, "-b 1 -b 2 -b 3 -b 1 -a_srs EPSG:25830"));
  CVistaMapa& v = p.Vista();
  auto* e = new CEntidadEcw;
  ASSERT_EQ(e->Abrir("\\bandas.jp2"), 1);
  v.AnadirEntidad("bandas.jp2", e);
  prueba::Encuadrar(v, 1010.0, 1990.0, 24.0);
  v.Redibujar();
  CPunto3D rojo, verde;
  v.TerrenoAPantalla(rojo, CPunto3D(1004.0, 1996.0, 0.0));
  v.TerrenoAPantalla(verde, CPunto3D(1016.0, 1996.0, 0.0));
  const std::uint32_t pr = p.En(static_cast<int>(rojo.x), static_cast<int>(rojo.y));
  const std::uint32_t pv = p.En(static_cast<int>(verde.x), static_cast<int>(verde.y));
  EXPECT_GT((pr >> 16) & 0xFF, 180u) << std::hex << pr;
  EXPECT_LT(pr & 0xFF, 80u) << std::hex << pr;
  EXPECT_GT((pv >> 8) & 0xFF, 160u) << std::hex << pv;
  EXPECT_LT((pv >> 16) & 0xFF, 80u) << std::hex << pv;
}

}  // namespace
