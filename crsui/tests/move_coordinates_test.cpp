// Observations of a base on approximate coordinates moved to its true
// position: the lines written, the typed base's checks, the records between
// the marks, and the screen that lists, marks and moves them.
#include <chrono>
#include <cstdio>
#include <thread>
#include <string>
#include <vector>

#include "crsui/move_coordinates_screen.h"
#include "crsui/observation_shift.h"
#include "crsui/tests/crsui_fixture.h"
#include "gnss/current_position.h"
#include "gnss/observation_file.h"
#include "platform/core/text.h"
#include "platform/testing/screen_layout.h"
#include "project/current_job.h"
#include "project/file_browser_screen.h"

namespace {

using namespace crsui_testing;
using T = CDlgTrasladarCoordenadas;
using B = CDlgSeleccionFichero;

class Trasladar : public CatalogoTest {
 protected:
  void SetUp() override {
    CatalogoTest::SetUp();
    epsg_.raiz.Write("\\Msl\\obra\\.keep", "");
    plat::CopyBounded(gCarpetaProyecto, sizeof gCarpetaProyecto, "\\Msl\\obra\\");
    plat::CopyBounded(gFicheroGPS, sizeof gFicheroGPS, "\\Msl\\obra\\obra.gps");
    epsg_.raiz.Write("\\Msl\\obra\\obra.gps", "# Fieldora observations\n");
    // The base on approximate coordinates, then four points measured from it.
    Grabar('B', "BASE", 4024.0000, -342.0000, 650.0, "BASE");
    Grabar('P', "P1", 4024.1000, -342.1000, 651.0, "EJE");
    Grabar('P', "P2", 4024.2000, -342.2000, 652.0, "BORDE");
    epsg_.raiz.Write("\\Msl\\obra\\obra.gps", Leer("\\Msl\\obra\\obra.gps") + "# a comment\nshort\tline\n");
    Grabar('P', "P3", 4024.3000, -342.3000, 653.0, "");
    Grabar('P', "P4", 4024.4000, -342.4000, 654.0, "FIN");
    // Another program's copy may end without a line end.
    std::string g = Leer("\\Msl\\obra\\obra.gps");
    if (!g.empty() && g.back() == '\n') g.pop_back();
    if (!g.empty() && g.back() == '\r') g.pop_back();
    epsg_.raiz.Write("\\Msl\\obra\\obra.gps", g);
  }
  void TearDown() override {
    gCarpetaProyecto[0] = gFicheroGPS[0] = '\0';
    CatalogoTest::TearDown();
  }
  static void Grabar(char tipo, const char* nombre, double lat, double lon, double h, const char* codigo) {
    PosicionGPS p{};
    p.latitud = lat, p.longitud = lon, p.altura = h;
    std::snprintf(p.fecha, sizeof p.fecha, "31/12/2026");
    std::snprintf(p.hora, sizeof p.hora, "10:15:00");
    CFicheroGPS f;
    ASSERT_EQ(f.GrabarPunto(tipo, "", nombre, codigo, "BASE", "", 2.0, p), 1);
  }
  std::string Leer(const char* ruta) { return epsg::Leer(epsg_.raiz.Real(ruta)); }
  int ancho_ = 240;
};

TEST_F(Trasladar, LinesCarryTheirHemispheresAndTheSixtiesOver) {
  struct Caso {
    double lat, lon, dLat, dLon;
    const char* linea;
  } casos[] = {
      {4024.0, -342.0, 0.0, 0.0, "X,40 24 0.0000000 N,3 42 0.0000000 W,100.000,C\n"},
      {4024.0, 342.0, -80.0, 0.0, "X,39 36 0.0000000 S,3 42 0.0000000 E,100.000,C\n"},
      {-4024.0, -342.0, 0.0, 7.4, "X,40 24 0.0000000 S,3 42 0.0000000 E,100.000,C\n"},
      // 59.99999996'' rounds to a whole minute, and 59' 60'' to a degree.
      {4059.0, -342.0, 1.0 / 60 - 1e-11, 0.0, "X,41 0 0.0000000 N,3 42 0.0000000 W,100.000,C\n"},
      {4024.0, -359.0, 0.0, -1.0 / 60 + 1e-11, "X,40 24 0.0000000 N,4 0 0.0000000 W,100.000,C\n"},
      {4024.0, -342.0, 1.0 / 3600 * 12.3456789, 0.0, "X,40 24 12.3456789 N,3 42 0.0000000 W,100.000,C\n"},
  };
  for (const Caso& c : casos) {
    RegistroGPS r;
    plat::CopyBounded(r.nombre, sizeof r.nombre, "X");
    plat::CopyBounded(r.codigo, sizeof r.codigo, "C");
    r.latitud = c.lat, r.longitud = c.lon, r.altura = 99.5;
    EXPECT_EQ(LineaTrasladada(r, c.dLat, c.dLon, 0.5), c.linea) << c.lat << " " << c.lon;
  }
}

TEST_F(Trasladar, TheTypedBaseIsCheckedBeforeUse) {
  struct Caso {
    std::vector<std::string> textos;  // lat d m s, lon d m s, height
    bool sur, oeste;
    int error;
    double lat, lon;
  } casos[] = {
      {{"40", "24", "30.5", "3", "42", "0", "650"}, false, true, 0, 40 + 24 / 60.0 + 30.5 / 3600, -3.7},
      {{"40", "0", "0", "3", "42", "0", "650"}, true, false, 0, -40.0, 3.7},
      {{"90", "0", "0", "180", "0", "0", "0"}, false, false, 0, 90.0, 180.0},
      {{"", "24", "30", "3", "42", "0", "650"}, false, true, 142, 0, 0},
      {{"-40", "24", "30", "3", "42", "0", "650"}, true, true, 142, 0, 0},
      {{"91", "0", "0", "3", "42", "0", "650"}, false, true, 142, 0, 0},
      {{"90", "0", "1", "3", "42", "0", "650"}, false, true, 142, 0, 0},
      {{"40", "60", "0", "3", "42", "0", "650"}, false, true, 142, 0, 0},
      {{"40", "24", "60", "3", "42", "0", "650"}, false, true, 142, 0, 0},
      {{"40", "24", "3x", "3", "42", "0", "650"}, false, true, 142, 0, 0},
      {{"40", "24", "30", "181", "0", "0", "650"}, false, true, 143, 0, 0},
      {{"40", "24", "30", "3", "", "0", "650"}, false, true, 143, 0, 0},
      {{"40", "24", "30", "3", "42", "0", ""}, false, true, 144, 0, 0},
  };
  for (const Caso& c : casos) {
    TextosNuevaBase t;
    for (int k = 0; k < 3; ++k) t.latitud[k] = c.textos[k], t.longitud[k] = c.textos[3 + k];
    t.altura = c.textos[6];
    t.sur = c.sur, t.oeste = c.oeste;
    double la = 0, lo = 0, h = 0;
    const int e = LeerNuevaBase(t, &la, &lo, &h);
    EXPECT_EQ(e, c.error) << c.textos[0] << " " << c.textos[2] << " " << c.textos[3];
    if (e) continue;
    EXPECT_NEAR(la, c.lat, 1e-12);
    EXPECT_NEAR(lo, c.lon, 1e-12);
  }
}

TEST_F(Trasladar, OnlyAcceptedRecordsAreListed) {
  std::vector<std::string> e;
  ASSERT_EQ(ListarObservaciones("\\Msl\\obra\\obra.gps", &e, {}), ResultadoTraslado::kHecho);
  const std::string ref = M(0, 1, 82), punto = M(1, 2, 67);
  EXPECT_EQ(e, (std::vector<std::string>{ref + " BASE  31/12/2026 10:15:00", punto + " P1  31/12/2026 10:15:00",
                                         punto + " P2  31/12/2026 10:15:00", punto + " P3  31/12/2026 10:15:00",
                                         punto + " P4  31/12/2026 10:15:00"}));
  EXPECT_EQ(ListarObservaciones("\\Msl\\obra\\falta.gps", &e, {}), ResultadoTraslado::kSinFichero);
}

// The base was 0.1' north and 0.1' east of its true place, 1 m high.
TEST_F(Trasladar, TheRecordsBetweenTheMarksMoveWhicheverWayTheyWereMarked) {
  const std::string esperado =
      "P2,40 24 6.0000000 N,3 42 6.0000000 W,651.000,BORDE\n"
      "P3,40 24 12.0000000 N,3 42 12.0000000 W,652.000,-\n"
      "P4,40 24 18.0000000 N,3 42 18.0000000 W,653.000,FIN\n";
  for (auto marcas : {std::pair{2, 4}, std::pair{4, 2}}) {
    Traslado t;
    t.base = 0, t.primero = marcas.first, t.ultimo = marcas.second;
    t.latitud = 40 + 23.9 / 60, t.longitud = -(3 + 41.9 / 60), t.altura = 649.0;
    int escritos = 0;
    ASSERT_EQ(TrasladarObservaciones("\\Msl\\obra\\obra.gps", "\\Msl\\obra\\WGS-84.w84", t, {}, &escritos),
              ResultadoTraslado::kHecho);
    EXPECT_EQ(escritos, 3);
    EXPECT_EQ(Leer("\\Msl\\obra\\WGS-84.w84"), esperado);
  }
  Traslado fuera;
  fuera.base = 9, fuera.primero = 1, fuera.ultimo = 2;
  EXPECT_EQ(TrasladarObservaciones("\\Msl\\obra\\obra.gps", "\\Msl\\obra\\x.w84", fuera, {}, nullptr),
            ResultadoTraslado::kSinBase);
}

TEST_F(Trasladar, TheScreenMarksTypesAndMoves) {
  T dlg("\\Msl\\obra\\obra.gps");
  std::vector<std::string> lista, marcas;
  ui::Script s;
  s.Advance(100).Do([&] {
    HWND l = ui::Control(T::kIdLista);
    const int n = static_cast<int>(SendMessage(l, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char b[256] = {};
      SendMessage(l, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(b));
      lista.push_back(b);
    }
  });
  s.Click(T::kIdTrasladar).AnswerBox(IDOK, M(1, 9, 135));
  s.SelectList(T::kIdLista, 0).Click(T::kIdRolUltimo).SelectList(T::kIdLista, 3);
  s.Click(T::kIdTrasladar).AnswerBox(IDOK, M(1, 9, 136));
  s.Click(T::kIdRolPrimero).SelectList(T::kIdLista, 1);
  s.Click(T::kIdTrasladar).AnswerBox(IDOK, M(1, 9, 142));
  s.SetText(T::kIdLatGrados, "40").SetText(T::kIdLatMinutos, "23").SetText(T::kIdLatSegundos, "54");
  s.SetText(T::kIdLonGrados, "3").SetText(T::kIdLonMinutos, "41").SetText(T::kIdLonSegundos, "54");
  s.Click(T::kIdTrasladar).AnswerBox(IDOK, M(1, 9, 144));
  s.SetText(T::kIdAltura, "649");
  s.Do([&] {
    for (int id : {T::kIdRolBase, T::kIdRolPrimero, T::kIdRolUltimo}) marcas.push_back(ui::Text(id));
  });
  s.Click(T::kIdTrasladar).Advance(B::kEsperaLlenado + 100).SetText(B::kIdNombre, "movidos");
  s.ClickAt(228, 10);
  char informe[200];
  std::snprintf(informe, sizeof informe, "%s.\n%d %s", M(1, 8, 69).c_str(), 3, M(1, 1, 26).c_str());
  s.AnswerBox(IDOK, informe);
  Cancelar(s);
  ui::Run(std::move(s));
  dlg.DoModal();
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
  EXPECT_EQ(lista.size(), 5u);
  EXPECT_EQ(marcas, (std::vector<std::string>{M(1, 9, 132) + ": BASE(1)", M(1, 1, 89) + ": P1(2)",
                                              M(1, 1, 90) + ": P3(4)"}));
  EXPECT_EQ(Leer("\\Msl\\obra\\movidos.w84"),
            "P1,40 24 0.0000000 N,3 42 0.0000000 W,650.000,EJE\n"
            "P2,40 24 6.0000000 N,3 42 6.0000000 W,651.000,BORDE\n"
            "P3,40 24 12.0000000 N,3 42 12.0000000 W,652.000,-\n");
}

TEST_F(Trasladar, TheScreenFitsBothOrientationsAndLanguages) {
  struct Forma {
    int ancho, alto;
    const char* nombre;
  } formas[] = {{240, 320, "portrait"}, {320, 240, "landscape"}};
  for (const char* idioma : {"es", "en"}) {
    for (const Forma& f : formas) {
      SCOPED_TRACE(std::string(idioma) + " " + f.nombre);
      sesion_.reset();
      sesion_.emplace(f.ancho, f.alto);
      shell_testing::InstallShippedCatalogues(epsg_.raiz, idioma);
      ui::Script s;
      s.Advance(100).SelectList(T::kIdLista, 4).Do([f] {
        EXPECT_EQ(plat::testing::LayoutFaults(ui::ActiveDialog(), f.ancho, f.alto), std::vector<std::string>{});
      });
      s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-crs-move-coordinates-" + idioma + "-" + f.nombre + ".png");
      Cancelar(s);
      ui::Run(std::move(s));
      T dlg("\\Msl\\obra\\obra.gps");
      dlg.DoModal();
      ui::Advance(1000);
    }
  }
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

}  // namespace
