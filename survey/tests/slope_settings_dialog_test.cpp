// The slope stake-out's settings screen, headless over a job with an
// alignment, and the manual section it has the stake-out build.
#include "survey/stakeout/slope_settings_dialog.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gnss/current_position.h"
#include "platform/testing/screen_layout.h"
#include "project/current_job.h"
#include "road/fichero_eje.h"
#include "shell/geometry/rectas.h"
#include "shell/geometry/unidades.h"
#include "survey/section_code_picker.h"
#include "survey/stakeout/slope_catch_line.h"
#include "survey/stakeout/slope_manual_section.h"
#include "survey/tests/combo_entries.h"
#include "survey/tests/survey_fixture.h"

namespace a = plat::automation;

namespace {

using D = CDlgTaludes;

// What the stake-out hook was handed, run by run.
struct Pedido {
  ValoresTaludes valores;
  int manual;
  std::string secciones;  // the current section file then
};
std::vector<Pedido> gPedidos;
void Anotar(CWnd*, const ValoresTaludes& v, int manual) {
  gPedidos.push_back({v, manual, gFicheroTransversalesActual});
}

const char* gCodigoElegido = "";
int ElegirPrueba(CWnd*, char* codigo, std::size_t tamano) {
  std::snprintf(codigo, tamano, "%s", gCodigoElegido);
  return 1;
}

constexpr const char* kEje = "\\Msl\\obra\\obra.eje";
constexpr const char* kRasante = "\\Msl\\obra\\obra.ras";
constexpr const char* kDesmonte = "\\Msl\\obra\\Transversales\\desmonte.tra";
constexpr const char* kTerraplen = "\\Msl\\obra\\Transversales\\Terraplen.tra";

class Taludes : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    valores_ = gValoresTaludes;
    gValoresTaludes = ValoresTaludes();
    std::memcpy(secciones_, gFicheroTransversalesActual, sizeof secciones_);
    gFicheroTransversalesActual[0] = '\0';
    unidad_ = gUnidadTaludes;
    gUnidadTaludes = 0;
    gPedidos.clear();
    FijarReplanteoTaludes(Anotar);
    FijarElegirCodigoTransversal(ElegirPrueba);
    const VerticeXYZ v[] = {{440000.0, 4474000.0, 0.0}, {440300.0, 4474400.0, 0.0}};
    ASSERT_EQ(EscribirEjeDePolilinea(kEje, v, 2), 1);
    ASSERT_EQ(FijarFicheroProyecto(kEje, kComponenteEje), 1);
  }
  void TearDown() override {
    FijarReplanteoTaludes(nullptr);
    FijarElegirCodigoTransversal(nullptr);
    gUnidadTaludes = unidad_;
    std::memcpy(gFicheroTransversalesActual, secciones_, sizeof secciones_);
    gValoresTaludes = valores_;
    SurveyTest::TearDown();
  }
  void ConRasante() {
    root_.Write(kRasante, "0.000 100.000 0 0 0\r\n1000.000 110.000 0 0 0\r\n");
    ASSERT_EQ(FijarFicheroProyecto(kRasante, kComponenteRasante), 1);
  }
  void ConSecciones() {
    for (const char* r : {kDesmonte, kTerraplen}) {
      root_.Write(r, "0.000 -5.000 100.000 1\r\n0.000 0.000 100.000 0\r\n0.000 5.000 100.000 1\r\n");
      ASSERT_EQ(FijarFicheroProyecto(r, kComponenteModificados), 1);
    }
  }
  static int Abrir(a::Script s) {
    D dlg(nullptr);
    a::Run(std::move(s));
    const int r = static_cast<int>(dlg.DoModal());
    EXPECT_EQ(a::StepsLeft(), 0u);
    return r;
  }
  static std::vector<std::string> Entradas() { return EntradasCombo(D::kIdSecciones); }
  static int Seleccion() { return static_cast<int>(SendMessage(a::Control(D::kIdSecciones), CB_GETCURSEL, 0, 0)); }
  static std::vector<bool> Habilitados(std::initializer_list<int> ids) {
    std::vector<bool> r;
    for (int id : ids) r.push_back(a::IsEnabled(id));
    return r;
  }
  // The manual section's controls, "Aut." last.
  static std::vector<bool> Manual() {
    return Habilitados({6198, D::kIdCotaEje, D::kIdLeerCotaEje, 6200, D::kIdAncho, 6206, D::kIdTalud, D::kIdAut});
  }
  // By codes, then its two codes' labels, fields and buttons.
  static std::vector<bool> Codigos() {
    return Habilitados(
        {D::kIdPorCodigos, 6202, D::kIdCodigoInicial, D::kIdElegirInicial, 6204, D::kIdCodigoFinal, D::kIdElegirFinal});
  }

  ValoresTaludes valores_;
  char secciones_[kLongitudRutaProyecto];
  int unidad_ = 0;
};

const std::vector<bool> kTodos(8, true), kNinguno(8, false);

// With section files the first becomes current and its entry is chosen:
// the reference code is free, the manual section is off. The manual entry
// turns that round and makes the reference code the axis point's.
TEST_F(Taludes, ManualAndFileEntries) {
  ConRasante();
  ConSecciones();
  gValoresTaludes.porCodigos = 1;
  std::snprintf(gValoresTaludes.codigoInicial, sizeof gValoresTaludes.codigoInicial, "%s", "40");
  a::Script s;
  s.Do([] {
    EXPECT_EQ(Entradas(), (std::vector<std::string>{M(1, 1, 75), "desmonte", "Terraplen"}));
    EXPECT_EQ(Seleccion(), 1);
    EXPECT_STREQ(gFicheroTransversalesActual, "\\Msl\\obra\\Transversales\\desmonte.tra");
    EXPECT_EQ(Manual(), kNinguno);
    EXPECT_TRUE(a::IsEnabled(D::kIdCodigoReferencia));
    EXPECT_TRUE(a::IsEnabled(D::kIdElegirReferencia));
    EXPECT_EQ(a::Text(D::kIdCodigoReferencia), "");
    // Choosing a file starts with setting out by codes off.
    EXPECT_FALSE(a::IsChecked(D::kIdPorCodigos));
    EXPECT_EQ(Codigos(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_EQ(a::Text(D::kIdCodigoInicial), "");
  });
  s.Click(D::kIdPorCodigos).Do([] { EXPECT_EQ(Codigos(), std::vector<bool>(7, true)); });
  s.SelectCombo(D::kIdSecciones, 0).Do([] {
    EXPECT_EQ(Manual(), kTodos);
    EXPECT_EQ(a::Text(D::kIdCodigoReferencia), "0");
    EXPECT_FALSE(a::IsEnabled(D::kIdCodigoReferencia));
    EXPECT_FALSE(a::IsEnabled(D::kIdElegirReferencia));
    EXPECT_FALSE(a::IsChecked(D::kIdPorCodigos));
    EXPECT_EQ(Codigos(), std::vector<bool>(7, false));
  });
  s.SelectCombo(D::kIdSecciones, 2).Do([] {
    EXPECT_STREQ(gFicheroTransversalesActual, "\\Msl\\obra\\Transversales\\Terraplen.tra");
    EXPECT_EQ(Manual(), kNinguno);
  });
  s.Close();
  Abrir(std::move(s));
  // The file chosen stays current, and is chosen at the next opening.
  EXPECT_STREQ(gFicheroTransversalesActual, "\\Msl\\obra\\Transversales\\Terraplen.tra");
  a::Script t;
  t.Do([] { EXPECT_EQ(Seleccion(), 2); }).Close();
  Abrir(std::move(t));
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Without a grade line "Aut." is off and disabled even for the manual
// section; without section files the manual section is the only entry.
TEST_F(Taludes, WithoutGradeLineOrSectionFiles) {
  gValoresTaludes.manual.automatica = 1;
  a::Script s;
  s.Do([] {
    EXPECT_EQ(Entradas(), (std::vector<std::string>{M(1, 1, 75)}));
    EXPECT_EQ(Seleccion(), 0);
    EXPECT_EQ(Manual(), (std::vector<bool>{true, true, true, true, true, true, true, false}));
    EXPECT_FALSE(a::IsChecked(D::kIdAut));
  });
  s.Close();
  Abrir(std::move(s));
  EXPECT_EQ(gValoresTaludes.manual.automatica, 0);
  EXPECT_STREQ(gFicheroTransversalesActual, "");
  ConRasante();
  a::Script t;
  t.Do([] { EXPECT_TRUE(a::IsEnabled(D::kIdAut)); }).Close();
  Abrir(std::move(t));
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The slope is typed in the display unit and kept as x/y; 0 is 0.001 x/y
// in every unit.
TEST_F(Taludes, SlopeInEachUnit) {
  struct Caso {
    int unidad;
    const char *tecleado, *etiqueta;
    double talud;
  } casos[] = {
      {0, "0", " x/y", 0.001}, {1, "0", " y/x", 0.001}, {2, "0", " %", 0.001},   {0, "1.5", " x/y", 1.5},
      {1, "0.5", " y/x", 2.0}, {2, "50", " %", 2.0},    {0, "-2", " x/y", -2.0}, {0, "0.0004", " x/y", 0.001},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.unidad) + " " + c.tecleado);
    gUnidadTaludes = c.unidad;
    gPedidos.clear();
    a::Script s;
    s.Do([&] { EXPECT_EQ(a::Text(6206), M(0, 2, 82) + c.etiqueta); });
    s.SetText(D::kIdTalud, c.tecleado);
    Aceptar(s);
    s.Close();
    Abrir(std::move(s));
    ASSERT_EQ(gPedidos.size(), 1u);
    EXPECT_DOUBLE_EQ(gPedidos[0].valores.manual.talud, c.talud);
    EXPECT_EQ(gPedidos[0].manual, 1);
    EXPECT_DOUBLE_EQ(gValoresTaludes.manual.talud, c.talud);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A number that does not read is refused on OK with the field focused and
// no stake-out; an empty one too.
TEST_F(Taludes, RefusesFieldsThatAreNoNumbers) {
  struct Caso {
    int id;
    const char* texto;
    std::string aviso;
  } casos[] = {{D::kIdTalud, "1,5", M(1, 5, 140)},
               {D::kIdCotaEje, "101.2m", M(1, 5, 140)},
               {D::kIdAncho, "", M(1, 7, 5)},
               {D::kIdAncho, "3.5.1", M(1, 5, 140)}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    a::Script s;
    s.SetText(c.id, c.texto);
    Aceptar(s);
    s.AnswerBox(IDOK, c.aviso);
    s.Do([&] { EXPECT_EQ(::GetFocus(), a::Control(c.id)); });
    s.Close();
    Abrir(std::move(s));
  }
  EXPECT_TRUE(gPedidos.empty());
  EXPECT_DOUBLE_EQ(gValoresTaludes.manual.talud, 1.0);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Cancel keeps what was typed for the next opening; a field that does not
// read keeps its last good value; a width not above 0 is 0.01.
TEST_F(Taludes, CancelKeepsValuesForTheRun) {
  ConRasante();
  a::Script s;
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdCotaEje), "0.000");
    EXPECT_EQ(a::Text(D::kIdAncho), "0.010");
    EXPECT_EQ(a::Text(D::kIdTalud), "1.000");
    EXPECT_TRUE(a::IsChecked(D::kIdAutomatica));
  });
  s.SetText(D::kIdCotaEje, "612.5").SetText(D::kIdAncho, "3.25").SetText(D::kIdTalud, "-2");
  s.Click(D::kIdAut).Click(D::kIdPorCodigo).Close();
  EXPECT_EQ(Abrir(std::move(s)), IDCANCEL);
  a::Script t;
  t.Do([] {
    EXPECT_EQ(a::Text(D::kIdCotaEje), "612.500");
    EXPECT_EQ(a::Text(D::kIdAncho), "3.250");
    EXPECT_EQ(a::Text(D::kIdTalud), "-2.000");
    EXPECT_TRUE(a::IsChecked(D::kIdAut));
    EXPECT_TRUE(a::IsChecked(D::kIdPorCodigo));
    EXPECT_FALSE(a::IsChecked(D::kIdAutomatica));
  });
  t.SetText(D::kIdTalud, "1,5").SetText(D::kIdCotaEje, "abc").SetText(D::kIdAncho, "0").Close();
  Abrir(std::move(t));
  EXPECT_DOUBLE_EQ(gValoresTaludes.manual.talud, -2.0);
  EXPECT_DOUBLE_EQ(gValoresTaludes.manual.cotaEje, 612.5);
  EXPECT_DOUBLE_EQ(gValoresTaludes.manual.ancho, 0.01);
  EXPECT_EQ(gValoresTaludes.tipoReferencia, 1);
  EXPECT_STREQ(gValoresTaludes.codigoReferencia, "0");
  EXPECT_TRUE(gPedidos.empty());
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// OK runs the stake-out with what is shown and the screen stays for the
// next run; the picked codes and the receiver's height fill their fields.
TEST_F(Taludes, OkRunsTheStakeOutAndStays) {
  ConRasante();
  ConSecciones();
  Madrid(650.0);
  PosicionGPS p;
  ASSERT_EQ(ObtenerPosicionGPS(p), 1);
  char altura[32];
  std::snprintf(altura, sizeof altura, "%0.3lf", p.z);
  a::Script s;
  s.Click(D::kIdPorCodigo);
  s.Do([] { gCodigoElegido = "B1"; }).Click(D::kIdElegirReferencia);
  s.Click(D::kIdPorCodigos);
  s.Do([] { gCodigoElegido = "40"; }).Click(D::kIdElegirInicial);
  s.Do([] { gCodigoElegido = ""; }).Click(D::kIdElegirFinal);  // nothing picked: kept
  s.SetText(D::kIdCodigoFinal, "99");
  Aceptar(s);
  s.Do([] {
    EXPECT_EQ(a::FindDialog(D::kPlantilla), a::ActiveDialog());
    EXPECT_EQ(a::Text(D::kIdCodigoReferencia), "B1");
  });
  s.SelectCombo(D::kIdSecciones, 0).Click(D::kIdLeerCotaEje).Do([&] { EXPECT_EQ(a::Text(D::kIdCotaEje), altura); });
  s.Click(D::kIdAut).SetText(D::kIdAncho, "4").SetText(D::kIdTalud, "1.5");
  Aceptar(s);
  s.Close();
  Abrir(std::move(s));
  ASSERT_EQ(gPedidos.size(), 2u);
  const Pedido& f = gPedidos[0];
  EXPECT_EQ(f.manual, 0);
  EXPECT_EQ(f.secciones, kDesmonte);
  EXPECT_EQ(f.valores.tipoReferencia, 1);
  EXPECT_STREQ(f.valores.codigoReferencia, "B1");
  EXPECT_EQ(f.valores.porCodigos, 1);
  EXPECT_STREQ(f.valores.codigoInicial, "40");
  EXPECT_STREQ(f.valores.codigoFinal, "99");
  const Pedido& m = gPedidos[1];
  EXPECT_EQ(m.manual, 1);
  EXPECT_STREQ(m.valores.codigoReferencia, "0");
  EXPECT_EQ(m.valores.porCodigos, 0);
  EXPECT_STREQ(m.valores.codigoInicial, "");
  EXPECT_NEAR(m.valores.manual.cotaEje, p.z, 0.0005);
  EXPECT_EQ(m.valores.manual.automatica, 1);
  EXPECT_DOUBLE_EQ(m.valores.manual.ancho, 4.0);
  EXPECT_DOUBLE_EQ(m.valores.manual.talud, 1.5);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Until the stake-out screen and the cross-section panel are installed
// their buttons open nothing and the screen stays; a job without alignment
// closes the screen at once.
TEST_F(Taludes, MissingScreensAndAlignment) {
  FijarReplanteoTaludes(nullptr);
  FijarElegirCodigoTransversal(nullptr);
  ConSecciones();
  a::Script s;
  std::string codigo;
  s.Do([&] { codigo = a::Text(D::kIdCodigoReferencia); }).Click(D::kIdElegirReferencia);
  s.Do([&] { EXPECT_EQ(a::Text(D::kIdCodigoReferencia), codigo); });
  Aceptar(s);
  s.Do([] { EXPECT_NE(a::FindDialog(D::kPlantilla), nullptr); }).Close();
  Abrir(std::move(s));
  ASSERT_EQ(QuitarFicheroProyecto(kEje, kComponenteEje), 1);
  a::Script t;
  t.AnswerBox(IDOK, M(0, 5, 40));
  EXPECT_EQ(Abrir(std::move(t)), IDCANCEL);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(Taludes, FitsBothOrientationsAndLanguages) {
  ConRasante();
  ConSecciones();
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    for (int entrada : {0, 1}) {
      const std::string nombre = std::string("slope-settings-") + (entrada ? "file-" : "manual-") + c.idioma + "-" +
                                 (c.ancho > c.alto ? "landscape" : "portrait");
      SCOPED_TRACE(nombre);
      Pantalla(c.idioma, c.ancho, c.alto);
      a::Script s;
      s.SelectCombo(D::kIdSecciones, entrada);
      if (entrada) s.Click(D::kIdPorCodigos);
      s.Do([&] {
        EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
      });
      s.Capture(Png("screen-" + nombre)).Close();
      Abrir(std::move(s));
    }
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The manual section every 5 m of the alignment, and what the catch line
// makes of it.
class SeccionesManuales : public SurveyTest {
 protected:
  static std::vector<RegistroEje> Eje(double desde, double hasta) {
    std::vector<RegistroEje> e(2);
    e[0].PK = desde;
    e[1].PK = hasta;
    return e;
  }
  static ElementoRasante V(double pk, double z) {
    ElementoRasante v;
    v.PK = pk;
    v.Cota = z;
    return v;
  }
  static std::vector<double> Columna(const CTransversales& t, int que, double pk) {
    std::vector<double> r;
    for (int i = 0; i < t.Puntos().Numero(); ++i) {
      const PuntoTransversal& p = t.Puntos()[i];
      if (p.PK != pk) continue;
      r.push_back(que == 0 ? p.Desplazamiento : p.Cota);
    }
    return r;
  }
  static std::vector<std::string> Codigos(const CTransversales& t, double pk) {
    std::vector<std::string> r;
    for (int i = 0; i < t.Puntos().Numero(); ++i)
      if (t.Puntos()[i].PK == pk) r.push_back(t.Puntos()[i].Codigo);
    return r;
  }
};

TEST_F(SeccionesManuales, PlatformAndSlopeRuns) {
  struct Caso {
    double ancho, talud;
    std::vector<double> desplazamientos, cotas;
    const char* extremo;
  } casos[] = {
      {0.5, 1.5, {-1.5, -0.5, 0, 0.5, 1.5}, {100 + 1 / 1.5, 100, 100, 100, 100 + 1 / 1.5}, "99"},
      {4.0, 1.5, {-6, -4, 0, 4, 6}, {100 + 2 / 1.5, 100, 100, 100, 100 + 2 / 1.5}, "99"},
      {4.0, -2.0, {-6, -4, 0, 4, 6}, {99, 100, 100, 100, 99}, "79"},
      // The near-vertical slope of a typed 0 ends 1 000 m off the platform.
      {0.01, 0.001, {-1.01, -0.01, 0, 0.01, 1.01}, {1100, 100, 100, 100, 1100}, "99"},
  };
  const std::vector<RegistroEje> eje = Eje(100.0, 122.0);
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.ancho) + " " + std::to_string(c.talud));
    CTransversales t;
    t.Puntos().Anadir(PuntoTransversal{});  // emptied first
    SeccionManualTaludes s;
    s.cotaEje = 100.0, s.ancho = c.ancho, s.talud = c.talud;
    ASSERT_EQ(CrearSeccionManual(t, s, eje.data(), 2, nullptr, 0), 1);
    ASSERT_EQ(t.Puntos().Numero(), 25);  // 100, 105, ..., 120
    for (double pk : {100.0, 105.0, 110.0, 115.0, 120.0}) {
      const std::vector<double> o = Columna(t, 0, pk), z = Columna(t, 1, pk);
      ASSERT_EQ(o.size(), 5u);
      for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(o[i], c.desplazamientos[i], 1e-12);
        EXPECT_NEAR(z[i], c.cotas[i], 1e-9);
      }
      EXPECT_EQ(Codigos(t, pk), (std::vector<std::string>{c.extremo, "40", "0", "40", c.extremo}));
    }
  }
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

// "Aut.": the axis on the grade line; a station it misses (here 10, in the
// gap of a grade line whose vertices run 12-25, then 0-8) has no points, and
// the catch line there comes from the sections at 5 and 15.
TEST_F(SeccionesManuales, AxisFromTheGradeLine) {
  const std::vector<ElementoRasante> rasante = {V(12, 101.2), V(25, 102.5), V(0, 100.0), V(8, 100.8)};
  const std::vector<RegistroEje> eje = Eje(0.0, 20.0);
  SeccionManualTaludes s;
  s.automatica = 1, s.cotaEje = 50.0, s.ancho = 4.0, s.talud = 1.5;
  CTransversales t;
  ASSERT_EQ(CrearSeccionManual(t, s, eje.data(), 2, rasante.data(), 4), 1);
  ASSERT_EQ(t.Puntos().Numero(), 20);
  EXPECT_TRUE(Columna(t, 0, 10.0).empty());
  EXPECT_NEAR(Columna(t, 1, 5.0)[2], 100.5, 1e-9);
  EXPECT_NEAR(Columna(t, 1, 15.0)[2], 101.5, 1e-9);
  EXPECT_NEAR(Columna(t, 1, 20.0)[2], 102.0, 1e-9);
  // Between 5 and 15 the catch line runs 4 m out at the interpolated axis
  // (101.0) up the cut slope of 1.5 x/y; at 8 on the grade line (100.8).
  struct Caso {
    double pk;
    int nv;
    double zA, corte;
  } casos[] = {{10.0, 0, 101.0, 4.75}, {8.0, 4, 100.8, 5.05}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pk);
    PuntoXYZ pa, pb, corte;
    ASSERT_EQ(CalcularLineaTalud(c.pk, 101.5, 1, 0, "", "", t, rasante.data(), c.nv, pa, pb, nullptr), 1);
    EXPECT_NEAR(pa.x, 4.0, 1e-9);
    EXPECT_NEAR(pa.y, c.zA, 1e-9);
    ASSERT_TRUE(InterseccionRectas(pa, pb, PuntoXYZ(-100, 101.5, 0), PuntoXYZ(100, 101.5, 0), true, false, corte));
    EXPECT_NEAR(corte.x, c.corte, 1e-6);
  }
  // With no elevation at 10 itself the grade line gives no catch line there.
  PuntoXYZ pa, pb;
  TextosTransversal textos;
  EXPECT_EQ(CalcularLineaTalud(10.0, 101.5, 1, 0, "", "", t, rasante.data(), 4, pa, pb, &textos), 0);
  EXPECT_EQ(std::string(textos.linea2), M(0, 8, 67));
  // Without a grade line the typed height holds.
  CTransversales u;
  ASSERT_EQ(CrearSeccionManual(u, s, eje.data(), 2, nullptr, 0), 1);
  EXPECT_NEAR(Columna(u, 1, 10.0)[2], 50.0, 1e-12);
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

// A grade line that gives no elevation anywhere on the alignment leaves no
// section: the stake-out is told so and does not start.
TEST_F(SeccionesManuales, NoStationOnTheGradeLine) {
  const std::vector<ElementoRasante> rasante = {V(500, 101.2), V(600, 102.5)};
  const std::vector<RegistroEje> eje = Eje(0.0, 20.0);
  SeccionManualTaludes s;
  s.automatica = 1;
  CTransversales t;
  EXPECT_EQ(CrearSeccionManual(t, s, eje.data(), 2, rasante.data(), 2), 0);
  EXPECT_EQ(t.Puntos().Numero(), 0);
  EXPECT_EQ(Cajas(), std::vector<std::string>{M(0, 3, 21)});
}

}  // namespace
