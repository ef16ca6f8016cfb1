// The slope stake-out screen end to end over a road job: an alignment due
// north, fill sections every 40 m, a rover on the virtual clock that
// crosses the right-hand fill slope at changing heights.
#include "survey/stakeout/slope_stakeout_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "mapview/entidad_dibujo.h"
#include "mapview/entidades_punto.h"
#include "platform/automation/automation.h"
#include "platform/testing/screen_layout.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "road/fichero_eje.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"
#include "survey/tests/stakeout_fixture.h"

namespace a = plat::automation;

namespace {

constexpr const char* kEje = "\\Msl\\obra\\obra.eje";
constexpr const char* kSecciones = "\\Msl\\obra\\Transversales\\relleno.tra";
constexpr const char* kLatitud = "4024.008000";
constexpr double kLongitud = 42.228;  // minutes west

// The section every 40 m, relative to the axis elevation E: shoulders at
// +-5.0 (E - 0.10), then 1.5 x/y fill slopes down to +-9.5 (E - 3.10).
struct PuntoSeccion {
  double o, dz;
  const char* codigo;
};
constexpr PuntoSeccion kSeccion[] = {{-9.5, -3.1, "3"}, {-5.0, -0.1, "2"}, {-3.5, -0.07, "1"}, {0.0, 0.0, "0"},
                                     {3.5, -0.07, "1"},  {5.0, -0.1, "2"},  {9.5, -3.1, "3"}};

class ReplanteoTaludes : public StakeoutTest {
 protected:
  void SetUp() override {
    StakeoutTest::SetUp();
    std::memcpy(actual_, gFicheroTransversalesActual, sizeof actual_);
    // Where a longitude puts the rover in grid x, and its height at 650 m.
    const CPunto3D p0 = Fijar(kLongitud, 650.0), p1 = Fijar(kLongitud - 0.01, 650.0);
    x0_ = p0.x;
    metrosPorMinuto_ = (p1.x - p0.x) / 0.01;
    y0_ = p0.y;
    z0_ = p0.z;
    // The rover at 650 m stands 1.60 m under the axis: on the fill slope
    // its height meets at 5.0 + 1.5 x 1.5 = 7.25 m.
    cotaEje_ = z0_ + 1.6;
    ejeX_ = x0_ - 5.0;
  }
  void TearDown() override {
    std::memcpy(gFicheroTransversalesActual, actual_, sizeof actual_);
    StakeoutTest::TearDown();
  }
  // A fix now at the longitude and height; its grid point.
  CPunto3D Fijar(double longitud, double altura) {
    char lon[24];
    std::snprintf(lon, sizeof lon, "003%09.6f", longitud);
    Fijo(kLatitud, "N", lon, "W", altura);
    PosicionGPS p;
    EXPECT_EQ(ObtenerPosicionGPS(p), 1);
    return CPunto3D(p.x, p.y, p.z);
  }
  // From now on the rover stands at this offset from the alignment and at
  // this height above the one that meets the slope at 7.25; fixes every
  // 200 ms, a hair's breadth of northing apart so they never look frozen.
  void Situar(double desplazamiento, double dz) {
    Parar();
    longitud_ = kLongitud - (ejeX_ + desplazamiento - x0_) / metrosPorMinuto_;
    altura_ = 650.0 + dz;
    Mantener();
  }
  void Mantener() {
    ++paso_;
    char lat[24], lon[24];
    std::snprintf(lat, sizeof lat, "4024.%06d", 8000 + paso_ % 2);
    std::snprintf(lon, sizeof lon, "003%09.6f", longitud_);
    Fijo(lat, "N", lon, "W", altura_);
    temporizador_ = plat::AddClockTimer(plat::NowMs() + 200, [this] { Mantener(); });
  }
  // The alignment due north through the rover's station 30, 5 m west of it.
  void Eje(double desde = -30.0, double hasta = 70.0) {
    const VerticeXYZ v[] = {{ejeX_, y0_ + desde, 0.0}, {ejeX_, y0_ + hasta, 0.0}};
    ASSERT_EQ(EscribirEjeDePolilinea(kEje, v, 2), 1);
    ASSERT_EQ(FijarFicheroProyecto(kEje, kComponenteEje), 1);
  }
  void Secciones() {
    std::string t;
    for (double pk : {0.0, 40.0, 80.0})
      for (const PuntoSeccion& p : kSeccion) {
        char l[96];
        std::snprintf(l, sizeof l, "%8.3f %8.3f %8.3f %s\r\n", pk, p.o, cotaEje_ + p.dz, p.codigo);
        t += l;
      }
    root_.Write(kSecciones, t);
    ASSERT_EQ(FijarFicheroProyecto(kSecciones, kComponenteModificados), 1);
    gFicheroTransversalesActual[0] = '\0';
  }
  static int Iniciar(CDlgReplanteoModoTaludes& dlg, int tipo, const char* codigo, int porCodigos = 0,
                     const char* inicial = "", const char* final = "") {
    return dlg.Iniciar(tipo, codigo, 0, 0, 0.0, 0.01, 1.0, porCodigos, inicial, final);
  }
  static std::string Estado(CDlgGraficoBase& dlg) { return a::Text(CDlgGraficoBase::kIdEstado, dlg.m_hWnd); }
  static std::vector<std::string> Lineas(const std::string& t) {
    std::vector<std::string> r;
    for (std::size_t i = 0, j; i <= t.size(); i = j + 1) {
      j = t.find('\n', i);
      if (j == std::string::npos) j = t.size();
      r.push_back(t.substr(i, j - i));
    }
    return r;
  }
  static std::string F2(const std::string& texto, double v) {
    char t[300];
    std::snprintf(t, sizeof t, "%s %0.2lf", texto.c_str(), v);
    return t;
  }
  // The height line: the rover's height, then the difference to the
  // reference with its label.
  static std::string Altura(double z, int palabra, const char* etiqueta, double dz) {
    const std::string d = palabra == 62 ? " " + M(1, 4, 62) + etiqueta : " " + F2(M(1, 4, palabra) + etiqueta, dz);
    return F2(M(1, 9, 4), z) + " " + d;
  }

  char actual_[kLongitudRutaProyecto] = {};
  double x0_ = 0, y0_ = 0, z0_ = 0, metrosPorMinuto_ = 1, cotaEje_ = 0, ejeX_ = 0;
  double longitud_ = kLongitud, altura_ = 650.0;
};

// Walking out over the fill slope, then down it: out, on target with the
// sound, on target again lower down, in; above the whole side no catch
// point, while the station and the height lines stay.
TEST_F(ReplanteoTaludes, GuidesInAndOutAcrossTheFillSlopeAndStores) {
  Eje();
  Secciones();
  gConfiguracion.RepCTModGrCer = 2;
  CDlgReplanteoModoTaludes dlg(nullptr);
  ASSERT_EQ(Iniciar(dlg, 0, ""), 1);
  struct Paso {
    const char* que;
    double desplazamiento, dz;
    std::string guiado;  // the offset line
    int palabra;         // fill, cut or on height against the design slope
    double diferencia;
  } pasos[] = {
      // The design at 6.0 is E - 0.1 - 1.0 / 1.5.
      {"short of the catch point", 6.0, 0.0, F2(M(1, 4, 52), 1.25), 60, 1.6 - 0.1 - 1.0 / 1.5},
      {"on it", 7.25, 0.0, M(1, 4, 51), 62, 0},
      {"on it 0.5 m lower", 8.0, -0.5, M(1, 4, 51), 62, 0},
      {"beyond it", 9.0, -0.5, F2(M(1, 4, 53), 1.0), 61, 1.0 / 1.5},
      {"above the whole side", 6.0, 1.8, M(1, 3, 128), 61, 0.2 + 0.1 + 1.0 / 1.5},
  };
  a::Script s;
  int sonidos = 0;
  for (const Paso& p : pasos) {
    s.Do([&, p] { Situar(p.desplazamiento, p.dz); }).Advance(1600).Do([&, p] {
      SCOPED_TRACE(p.que);
      const std::vector<std::string> l = Lineas(Estado(dlg));
      ASSERT_EQ(l.size(), 3u) << Estado(dlg);
      EXPECT_EQ(l[0].rfind("(" + M(1, 4, 55) + ") ", 0), 0u) << l[0];
      EXPECT_NEAR(dlg.m_desplazamientoMovil, p.desplazamiento, 0.002);
      EXPECT_NEAR(dlg.m_pkMovil, 30.0, 0.05);
      EXPECT_EQ(l[1], p.guiado);
      EXPECT_EQ(l[2], Altura(z0_ + p.dz, p.palabra, "(A)", p.diferencia));
      const int antes = sonidos;
      sonidos = Oidos("stakeout.wav");
      EXPECT_EQ(sonidos > antes, p.guiado == M(1, 4, 51));
    });
    if (p.desplazamiento == 7.25) s.Do([&] { dlg.m_vista.PulsarBoton(473); });
  }
  s.Close();
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});

  // One stored point, on the catch point and on the reference.
  const std::string r = Leer(kResultados);
  EXPECT_EQ(std::count(r.begin(), r.end(), '\n'), 1) << r;
  const std::size_t e = r.find(" (A) dZ ");
  ASSERT_NE(e, std::string::npos) << r;
  const std::size_t o = r.rfind(' ', e - 1);
  EXPECT_NEAR(std::atof(r.c_str() + o), 7.25, 0.002) << r;
  EXPECT_NEAR(std::atof(r.c_str() + e + 8), 0.0, 0.002) << r;
  EXPECT_NE(r.find(" _020_\t", e), std::string::npos) << r;
  EXPECT_NE(Leer(gFicheroGPS).find("_020_"), std::string::npos);
}

// The reference height by code: the axis point for "0" and "Eje" on
// either side, a coded point on the rover's side; by codes, the line from
// the initial to the final code at the rover's offset.
TEST_F(ReplanteoTaludes, TheReferenceHeightByCodeAndByCodes) {
  Eje();
  Secciones();
  gConfiguracion.RepCTModGrCer = 2;
  struct Caso {
    int tipo;
    const char* codigo;
    int porCodigos;
    double desplazamiento;
    std::string altura;
  } casos[] = {
      {1, "0", 0, 6.0, Altura(z0_, 60, "(0)", 1.6)},
      {1, "Eje", 0, -6.0, Altura(z0_, 60, "(Eje)", 1.6)},
      {1, "2", 0, 6.0, Altura(z0_, 60, "(2)", 1.5)},
      {1, "2", 0, -6.0, Altura(z0_, 60, "(2)", 1.5)},
      {1, "9", 0, 6.0, F2(M(1, 9, 4), z0_) + "  " + M(1, 4, 42) + "(9) ?"},
      {0, "", 1, 6.0, Altura(z0_, 60, "(A)", 1.6 - 0.1 - 1.0 / 1.5)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.codigo) + " " + std::to_string(c.desplazamiento));
    CDlgReplanteoModoTaludes dlg(nullptr);
    ASSERT_EQ(Iniciar(dlg, c.tipo, c.codigo, c.porCodigos, "2", "3"), 1);
    Situar(c.desplazamiento, 0.0);
    a::Script s;
    s.Advance(1600).Do([&] {
      const std::vector<std::string> l = Lineas(Estado(dlg));
      ASSERT_EQ(l.size(), 3u);
      EXPECT_EQ(l[1], F2(M(1, 4, 52), 1.25));
      EXPECT_EQ(l[2], c.altura);
      dlg.m_vista.PulsarBoton(473);
    });
    s.Close();
    a::Run(std::move(s));
    dlg.DoModal();
    Parar();
    // Stored with the label of the reference; without one, the station
    // and offset alone.
    const std::string r = Leer(kResultados);
    const std::string ultima = r.substr(r.rfind('\n', r.size() - 2) + 1);
    const std::string etiqueta = c.tipo == 1 ? std::string("(") + c.codigo + ")" : "(A)";
    EXPECT_EQ(ultima.find(" " + etiqueta + " dZ ") != std::string::npos, std::strcmp(c.codigo, "9") != 0) << ultima;
    EXPECT_NE(ultima.find(" _020_\t"), std::string::npos) << ultima;
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Off the alignment there is no station: the status says so with the
// height, and the store stores nothing.
TEST_F(ReplanteoTaludes, NothingIsStoredBeforeTheFirstStation) {
  Eje(100.0, 200.0);
  Secciones();
  gConfiguracion.RepCTModGrCer = 2;
  CDlgReplanteoModoTaludes dlg(nullptr);
  ASSERT_EQ(Iniciar(dlg, 0, ""), 1);
  Situar(6.0, 0.0);
  a::Script s;
  s.Advance(1600).Do([&] {
    EXPECT_EQ(Lineas(Estado(dlg)),
              (std::vector<std::string>{"(" + M(1, 4, 55) + ") " + F2(M(1, 9, 4), z0_), M(1, 5, 54)}));
    EXPECT_EQ(dlg.GrabarTalud(), 0);
    dlg.m_vista.PulsarBoton(473);
  });
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(Leer(kResultados), "");
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A job without sections, and a manual section whose grade line misses
// the whole alignment: told why, and no screen.
TEST_F(ReplanteoTaludes, NoSectionsNoScreen) {
  Eje();
  root_.Write("\\Msl\\obra\\obra.ras", "500.000 100.000 0 0 0\r\n600.000 110.000 0 0 0\r\n");
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\obra.ras", kComponenteRasante), 1);
  CDlgReplanteoModoTaludes archivo(nullptr);
  EXPECT_EQ(Iniciar(archivo, 0, ""), 0);
  CDlgReplanteoModoTaludes manual(nullptr);
  EXPECT_EQ(manual.Iniciar(1, "0", 1, 1, 0.0, 4.0, 1.5, 0, "", ""), 0);
  EXPECT_EQ(Cajas(), (std::vector<std::string>{M(0, 3, 21), M(0, 3, 21)}));
}

// The manual section: platform 4, slope 1.5 at a typed axis height; the
// rover 1.0 under the platform on the right meets the slope 1.5 further out.
TEST_F(ReplanteoTaludes, TheManualSectionGuidesToo) {
  Eje();
  gConfiguracion.RepCTModGrCer = 2;
  CDlgReplanteoModoTaludes dlg(nullptr);
  ASSERT_EQ(dlg.Iniciar(1, "0", 1, 0, z0_ + 1.0, 4.0, -1.5, 0, "", ""), 1);
  Situar(5.0, 0.0);
  a::Script s;
  s.Advance(1600).Do([&] {
    const std::vector<std::string> l = Lineas(Estado(dlg));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1], F2(M(1, 4, 52), 0.5));
    EXPECT_EQ(l[2], Altura(z0_, 60, "(0)", 1.0));
  });
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The section view: by codes, the points of the two codes and of the
// reference code are marked and labelled and a blue line joins the codes'
// last points; without, every point is marked and only the reference
// code labelled.
TEST_F(ReplanteoTaludes, TheSectionViewMarksWhatTheCodesName) {
  Eje();
  Secciones();
  gConfiguracion.RepCTModGrCer = 2;
  struct Caso {
    int porCodigos;
    std::vector<std::string> etiquetas;
    int marcas;
    std::vector<int> lineas;  // colour and width of each line
  } casos[] = {
      {1, {"3", "2", "0", "2", "3"}, 5, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0xFF0000, 2}},
      {0, {"0"}, 7, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.porCodigos);
    CDlgReplanteoModoTaludes dlg(nullptr);
    ASSERT_EQ(Iniciar(dlg, 1, "0", c.porCodigos, "2", "3"), 1);
    Situar(6.0, 0.0);
    a::Script s;
    s.Advance(1600).Do([&] {
      EXPECT_EQ(dlg.m_modoGrafico, 2);
      CDibujo& d = dlg.m_vista.Dibujo();
      CCapaDibujo* puntos = d.Capa(M(0, 9, 117).c_str());
      CCapaDibujo* lineas = d.Capa(M(0, 9, 118).c_str());
      ASSERT_NE(puntos, nullptr);
      ASSERT_NE(lineas, nullptr);
      std::vector<std::string> etiquetas;
      int marcas = 0;
      for (int i = 0; i < puntos->NumeroEntidades(); ++i) {
        CEntidadDibujo* e = puntos->Entidad(i);
        if (e->Tipo() == kEntidadPuntoEtiqueta) etiquetas.push_back(e->Nombre());
        if (e->Tipo() == kEntidadPunto) {
          ++marcas;
          EXPECT_EQ(e->Color(), static_cast<COLORREF>(0x0000FF));
        }
      }
      EXPECT_EQ(etiquetas, c.etiquetas);
      EXPECT_EQ(marcas, c.marcas);
      std::vector<int> l;
      for (int i = 0; i < lineas->NumeroEntidades(); ++i) {
        l.push_back(static_cast<int>(lineas->Entidad(i)->Color()));
        l.push_back(lineas->Entidad(i)->Grosor());
      }
      EXPECT_EQ(l, c.lineas);
      ASSERT_NE(d.Capa(M(0, 9, 119).c_str()), nullptr);
      EXPECT_EQ(d.Capa(M(0, 9, 119).c_str())->NumeroEntidades(), 1);
    });
    s.Close();
    a::Run(std::move(s));
    dlg.DoModal();
    Parar();
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The toggle swaps the section view and the map and keeps the choice.
TEST_F(ReplanteoTaludes, TheViewToggleIsSaved) {
  Eje();
  Secciones();
  gConfiguracion.RepCTModGrCer = 2;
  CDlgReplanteoModoTaludes dlg(nullptr);
  ASSERT_EQ(Iniciar(dlg, 0, ""), 1);
  Situar(6.0, 0.0);
  a::Script s;
  s.Advance(1600).Do([&] {
    dlg.m_vista.PulsarBoton(515);
    EXPECT_EQ(gConfiguracion.RepCTModGrCer, 4096);
    EXPECT_EQ(dlg.m_modoGrafico, 4096);
    EXPECT_EQ(gModoTrabajoReplanteo.cercano, 4096);
  });
  s.Advance(1000).Do([&] {
    dlg.m_vista.PulsarBoton(515);
    EXPECT_EQ(gConfiguracion.RepCTModGrCer, 2);
  });
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(ReplanteoTaludes, FitsBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    const std::string nombre =
        std::string("slope-stakeout-") + c.idioma + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    Pantalla(c.idioma, c.ancho, c.alto);
    Eje();
    Secciones();
    gConfiguracion.RepCTModGrCer = 2;
    CDlgReplanteoModoTaludes dlg(nullptr);
    ASSERT_EQ(Iniciar(dlg, 1, "0", 1, "2", "3"), 1);
    Situar(6.0, 0.0);
    a::Script s;
    s.Advance(1600).Do([&] {
      EXPECT_EQ(plat::testing::LayoutFaults(dlg.m_hWnd, c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png(nombre));
    s.Close();
    a::Run(std::move(s));
    dlg.DoModal();
    Parar();
    EXPECT_EQ(a::StepsLeft(), 0u);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
