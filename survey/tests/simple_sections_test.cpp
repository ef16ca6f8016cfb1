// The simple section generator: five points a station from widths, slopes,
// an elevation or the grade line, and superelevation, written under a name
// chosen in the file browser.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/testing/screen_layout.h"
#include "project/current_job.h"
#include "platform/ui/dialog.h"
#include "project/file_browser_screen.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "shell/geometry/unidades.h"
#include "shell/message_format.h"
#include "survey/road_editors/simple_sections.h"
#include "survey/road_editors/simple_sections_screen.h"
#include "survey/tests/survey_fixture.h"

namespace a = plat::automation;

namespace {

using D = CDlgSeccionSencilla;

// The fields as the surveyor types them.
struct Campos {
  std::string pk0 = "0", pk1 = "0", intervalo = "10", cota = "100", incremento = "0";
  std::string peralteIzq = "0", peralteDer = "0", anchoIzq = "4", anchoDer = "4", taludIzq = "1", taludDer = "1";
};

void Escribir(a::Script& s, const Campos& c) {
  s.SetText(D::kIdPKInicial, c.pk0).SetText(D::kIdPKFinal, c.pk1).SetText(D::kIdIntervalo, c.intervalo);
  s.SetText(D::kIdCotaEje, c.cota).SetText(D::kIdIncremento, c.incremento);
  s.SetText(D::kIdPeralteIzquierdo, c.peralteIzq).SetText(D::kIdPeralteDerecho, c.peralteDer);
  s.SetText(D::kIdAnchoIzquierdo, c.anchoIzq).SetText(D::kIdAnchoDerecho, c.anchoDer);
  s.SetText(D::kIdTaludIzquierdo, c.taludIzq).SetText(D::kIdTaludDerecho, c.taludDer);
}

std::string Minimo(double v) {
  char t[256];
  FormatearMensaje(t, sizeof t, ObtenerMensaje(1, 5, 143), {v});
  return t;
}

// One section line as the section file holds it.
std::string Linea(double pk, double o, double z, const char* codigo) {
  char t[128];
  std::snprintf(t, sizeof t, "%8.3f %8.3f %8.3f %s\n", pk, o, z, codigo);
  return t;
}

class SeccionSencilla : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    guardados_ = gValoresSeccionSencilla;
    gValoresSeccionSencilla = ValoresSeccionSencilla();
    unidad_ = gUnidadTaludes;
    gUnidadTaludes = 0;
  }
  void TearDown() override {
    gValoresSeccionSencilla = guardados_;
    gUnidadTaludes = unidad_;
    for (int tipo : {kComponenteEje, kComponenteRasante, kComponentePeraltes}) FijarFicheroProyecto("", tipo);
    SurveyTest::TearDown();
  }
  // OK, then the file's name in the browser, then the generator's message.
  static void Generar(a::Script& s, const std::string& nombre) {
    Aceptar(s);
    s.Advance(CDlgSeleccionFichero::kEsperaLlenado + 100);
    s.SetText(CDlgSeleccionFichero::kIdNombre, nombre).ClickAt(228, 10);
    s.AnswerBox(IDOK, M(0, 4, 71));
  }
  // The screen run with the script; the written file's text ("" when none).
  std::string Abrir(a::Script s, int esperado = IDOK) {
    D dlg(nullptr);
    a::Run(std::move(s));
    EXPECT_EQ(static_cast<int>(dlg.DoModal()), esperado);
    EXPECT_EQ(a::StepsLeft(), 0u);
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
    return dlg.Ruta()[0] ? root_.Read(dlg.Ruta()) : "";
  }
  // Refused: the warning, the screen still open, no file chosen.
  void Rechazado(const Campos& c, const std::string& aviso, std::function<void(a::Script&)> antes = nullptr) {
    a::Script s;
    if (antes) antes(s);
    Escribir(s, c);
    Aceptar(s);
    s.AnswerBox(IDOK, aviso);
    s.Do([] { EXPECT_EQ(plat::ui::DialogTemplateId(a::ActiveDialog()), D::kPlantilla); });
    s.Close();
    EXPECT_EQ(Abrir(std::move(s), IDCANCEL), "");
  }
  static std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> r;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) r.push_back(l + "\n");
    return r;
  }

  ValoresSeccionSencilla guardados_;
  int unidad_ = 0;
};

TEST_F(SeccionSencilla, ThePartsExamplesAsTheFileHoldsThem) {
  const std::string p = Linea(0, 4, 100, "40") + Linea(0, 6, 102, "99");  // the right side of every case
  struct Caso {
    const char* nombre;
    Campos campos;
    std::string texto;
  } casos[] = {
      {"three sections", Campos{.pk1 = "20"}, ""},
      {"left superelevation -2", Campos{.peralteIzq = "-2"},
       Linea(0, -6, 101.92, "99") + Linea(0, -4, 99.92, "40") + Linea(0, 0, 100, "0") + p},
      {"left slope -1.5", Campos{.taludIzq = "-1.5"},
       Linea(0, -6, 100 - 2 / 1.5, "79") + Linea(0, -4, 100, "40") + Linea(0, 0, 100, "0") + p},
      // Nearly flat, but still a fill: the end below the edge, "79".
      {"left slope -0.0005", Campos{.taludIzq = "-0.0005"},
       Linea(0, -6, 100 - 2 / 0.001, "79") + Linea(0, -4, 100, "40") + Linea(0, 0, 100, "0") + p},
  };
  for (int pk : {0, 10, 20}) {
    casos[0].texto += Linea(pk, -6, 102, "99") + Linea(pk, -4, 100, "40") + Linea(pk, 0, 100, "0");
    casos[0].texto += Linea(pk, 4, 100, "40") + Linea(pk, 6, 102, "99");
  }
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    a::Script s;
    Escribir(s, c.campos);
    Generar(s, "sencilla" + std::to_string(n++));
    EXPECT_EQ(Abrir(std::move(s)), c.texto);
  }
  // The -0.0005 was kept with its sign, as the smallest slope.
  EXPECT_DOUBLE_EQ(gValoresSeccionSencilla.taludIzquierdo, -0.001);
}

// Stations are first + k x interval: no sum of steps drops the last one.
TEST_F(SeccionSencilla, EveryTenthOfAMetreToTwentyGivesTwoHundredAndOneSections) {
  a::Script s;
  Escribir(s, Campos{.pk1 = "20", .intervalo = "0.1"});
  Generar(s, "densa");
  const std::vector<std::string> l = Lineas(Abrir(std::move(s)));
  ASSERT_EQ(l.size(), 201u * 5);
  EXPECT_EQ(l.back(), Linea(20, 6, 102, "99"));
  EXPECT_EQ(l[5 * 100], Linea(10, -6, 102, "99"));
}

// Elevations from the grade line where it reaches (increment added), and
// superelevation from the job's file, a crowned station -2 % each side.
TEST_F(SeccionSencilla, TakesTheGradeLineAndTheSuperelevationOfTheJob) {
  root_.Write("\\Msl\\obra\\r.ras", "0.000 100.000 0.000 0.000 0.000\r\n10.000 101.000 0.000 0.000 0.000\r\n");
  root_.Write("\\Msl\\obra\\p.per", "0.000 B\r\n10.000 -4.000 0.000\r\n");
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\r.ras", kComponenteRasante), 1);
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\p.per", kComponentePeraltes), 1);
  a::Script s;
  s.Do([] {
    EXPECT_TRUE(a::IsEnabled(D::kIdCotaAutomatica));
    EXPECT_TRUE(a::IsEnabled(D::kIdPeralteAutomatico));
  });
  Escribir(s, Campos{.pk1 = "20", .intervalo = "5", .cota = "", .incremento = "0.5"});
  s.Click(D::kIdCotaAutomatica).Click(D::kIdPeralteAutomatico);
  Generar(s, "rasante");
  const std::vector<std::string> l = Lineas(Abrir(std::move(s)));
  ASSERT_EQ(l.size(), 15u) << "15 and 20 lie beyond the grade line";
  // At 5: axis 100.5 + 0.5; superelevation halfway, -3 % left and -1 % right.
  EXPECT_EQ(l[7], Linea(5, 0, 101, "0"));
  EXPECT_EQ(l[6], Linea(5, -4, 101 - 0.12, "40"));
  EXPECT_EQ(l[8], Linea(5, 4, 101 - 0.04, "40"));
  EXPECT_EQ(l[1], Linea(0, -4, 100.5 - 0.08, "40"));
}

// A job without a grade line or superelevation file: the remembered "Aut."
// checks are off, shown unchecked and disabled, so the typed values count.
TEST_F(SeccionSencilla, ChecksThatCannotBeUsedAreOff) {
  gValoresSeccionSencilla.cotaAutomatica = gValoresSeccionSencilla.peralteAutomatico = 1;
  a::Script s;
  s.Do([] {
    for (int id : {D::kIdCotaAutomatica, D::kIdPeralteAutomatico}) {
      EXPECT_FALSE(a::IsEnabled(id)) << id;
      EXPECT_FALSE(a::IsChecked(id)) << id;
    }
  });
  Escribir(s, Campos{.cota = "50", .peralteDer = "2"});
  Generar(s, "sin");
  EXPECT_EQ(Abrir(std::move(s)), Linea(0, -6, 52, "99") + Linea(0, -4, 50, "40") + Linea(0, 0, 50, "0") +
                                     Linea(0, 4, 50.08, "40") + Linea(0, 6, 52.08, "99"));
  EXPECT_EQ(gValoresSeccionSencilla.cotaAutomatica, 0);
}

// Each refusal comes before the browser and keeps the screen open.
TEST_F(SeccionSencilla, RefusesBadValuesBeforeAskingForTheFile) {
  Rechazado(Campos{.pk0 = "20", .pk1 = "10"}, Minimo(20.0));
  Rechazado(Campos{.anchoIzq = "0.049"}, Minimo(0.05));
  Rechazado(Campos{.anchoDer = "0"}, Minimo(0.05));
  Rechazado(Campos{.intervalo = "0.0009"}, Minimo(0.001));
  Rechazado(Campos{.cota = "-1"}, Minimo(0.0));
  Rechazado(Campos{.taludDer = "1,5"}, M(1, 5, 140));
  // The smallest interval is taken.
  a::Script s;
  Escribir(s, Campos{.pk1 = "0.002", .intervalo = "0.001"});
  Generar(s, "fina");
  EXPECT_EQ(Lineas(Abrir(std::move(s))).size(), 15u);
}

// A grade line the job names that cannot be read: the error, the screen
// stays open, nothing is written.
TEST_F(SeccionSencilla, AnUnreadableGradeLineStopsTheRun) {
  struct Caso {
    const char* nombre;
    std::string quitar;
    std::vector<std::string> cajas;
  } casos[] = {
      {"grade line gone", "\\Msl\\obra\\r.ras", {M(1, 5, 53)}},
  };
  const std::string proyecto = root_.Read(gFicheroProyecto);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    root_.Write(gFicheroProyecto, proyecto);
    root_.Write("\\Msl\\obra\\r.ras", "0.000 100.000 0.000 0.000 0.000\n");
    ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\r.ras", kComponenteRasante), 1);
    a::Script s;
    Escribir(s, Campos{});
    s.Click(D::kIdCotaAutomatica);
    s.Do([&] { std::filesystem::remove(root_.Real(c.quitar)); });
    Aceptar(s);
    s.Advance(CDlgSeleccionFichero::kEsperaLlenado + 100);
    s.SetText(CDlgSeleccionFichero::kIdNombre, std::string("nada-") + (c.cajas.size() == 1 ? "a" : "b")).ClickAt(228, 10);
    for (const std::string& caja : c.cajas) s.AnswerBox(IDOK, caja);
    s.Do([] { EXPECT_EQ(plat::ui::DialogTemplateId(a::ActiveDialog()), D::kPlantilla); }).Close();
    EXPECT_EQ(Abrir(std::move(s), IDCANCEL), "");
  }
  root_.Write(gFicheroProyecto, proyecto);
}

// A file that cannot be written whole (a full disk): the error, the screen
// stays open and no part of the file is left.
TEST_F(SeccionSencilla, AFailedWriteLeavesNoFile) {
  rlimit antes{};
  getrlimit(RLIMIT_FSIZE, &antes);
  std::string ruta;
  a::Script s;
  Escribir(s, Campos{.pk1 = "2000", .intervalo = "0.1"});
  Aceptar(s);
  s.Advance(CDlgSeleccionFichero::kEsperaLlenado + 100);
  std::string carpeta;
  s.Do([&] { carpeta = a::Text(CDlgSeleccionFichero::kIdCarpeta); });
  s.SetText(CDlgSeleccionFichero::kIdNombre, "llena").Do([antes] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit l = antes;
    l.rlim_cur = 256 * 1024;
    setrlimit(RLIMIT_FSIZE, &l);
  });
  s.ClickAt(228, 10);
  s.Do([antes] { setrlimit(RLIMIT_FSIZE, &antes); }, a::Script::Kind::Box);
  s.AnswerBox(IDOK, M(1, 5, 165));
  s.Do([] { EXPECT_EQ(plat::ui::DialogTemplateId(a::ActiveDialog()), D::kPlantilla); }).Close();
  EXPECT_EQ(Abrir(std::move(s), IDCANCEL), "");
  setrlimit(RLIMIT_FSIZE, &antes);
  ASSERT_FALSE(carpeta.empty());
  if (carpeta.back() != '\\') carpeta += '\\';
  ASSERT_TRUE(plat::FolderExists(carpeta)) << carpeta;
  // Neither the file nor a temporary of it.
  WIN32_FIND_DATA f{};
  HANDLE h = FindFirstFile((carpeta + "*llena*").c_str(), &f);
  EXPECT_EQ(h, INVALID_HANDLE_VALUE) << f.cFileName;
  if (h != INVALID_HANDLE_VALUE) FindClose(h);
}

// The values of a run come back at the next opening; the stations come from
// the job's alignment when it has one.
TEST_F(SeccionSencilla, KeepsTheValuesForTheRun) {
  a::Script s;
  Escribir(s, Campos{.pk0 = "5", .pk1 = "15", .intervalo = "2.5", .cota = "7", .incremento = "0.25",
                     .peralteIzq = "-1.5", .peralteDer = "3", .anchoIzq = "3.5", .anchoDer = "6", .taludIzq = "2",
                     .taludDer = "-0.5"});
  Generar(s, "primera");
  Abrir(std::move(s));
  const std::vector<std::pair<int, std::string>> esperados = {
      {D::kIdPKInicial, "5.000"},        {D::kIdPKFinal, "15.000"},        {D::kIdIntervalo, "2.500"},
      {D::kIdCotaEje, "7.000"},          {D::kIdIncremento, "0.250"},      {D::kIdPeralteIzquierdo, "-1.500"},
      {D::kIdPeralteDerecho, "3.000"},   {D::kIdAnchoIzquierdo, "3.500"},  {D::kIdAnchoDerecho, "6.000"},
      {D::kIdTaludIzquierdo, "2.000"},   {D::kIdTaludDerecho, "-0.500"},
  };
  a::Script t;
  t.Do([&] {
    for (const auto& [id, texto] : esperados) EXPECT_EQ(a::Text(id), texto) << id;
  });
  t.Close();
  Abrir(std::move(t), IDCANCEL);
  root_.Write("\\Msl\\obra\\e.eje", "100.000 0 0 0 0 0\r\n350.500 0 250.5 0 0 0\r\n");
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\e.eje", kComponenteEje), 1);
  a::Script u;
  u.Do([] {
    EXPECT_EQ(a::Text(D::kIdPKInicial), "100.000");
    EXPECT_EQ(a::Text(D::kIdPKFinal), "350.500");
  });
  // The hidden "Cancelar" closes as Cancel.
  u.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, MAKEWPARAM(D::kIdCancelar, BN_CLICKED), 0); });
  Abrir(std::move(u), IDCANCEL);
}

TEST_F(SeccionSencilla, FitsBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  root_.Write("\\Msl\\obra\\r.ras", "0.000 100.000 0.000 0.000 0.000\n");
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\r.ras", kComponenteRasante), 1);
  gValoresSeccionSencilla.cotaAutomatica = 1;
  for (const Caso& c : casos) {
    const std::string nombre = std::string("simple-sections-") + c.idioma + "-" +
                               (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    Pantalla(c.idioma, c.ancho, c.alto);
    a::Script s;
    Escribir(s, Campos{.pk0 = "12345.678", .pk1 = "23456.789", .cota = "1234.567", .peralteIzq = "-2.5"});
    s.Do([&] { EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{}); });
    s.Capture(Png("screen-" + nombre));
    s.Close();
    Abrir(std::move(s), IDCANCEL);
  }
}

// Generation alone: a grade line that misses part of the range gives no
// section there; the superelevation asked for but not found is 0 and 0.
TEST_F(SeccionSencilla, GenerationLeavesOutStationsOffTheGradeLine) {
  std::vector<ElementoRasante> rasante = {{10, 50}, {20, 52}};
  std::vector<RegistroPeralte> ninguno;
  DatosSeccionSencilla d;
  d.pkInicial = 0, d.pkFinal = 30, d.intervalo = 5, d.incremento = 1;
  d.peralteIzquierdo = 5;  // not used: the records are
  d.rasante = &rasante;
  d.peraltes = &ninguno;
  CTransversales t;
  EXPECT_EQ(GenerarSeccionesSencillas(d, t), 3);
  ASSERT_EQ(t.Puntos().Numero(), 15);
  EXPECT_DOUBLE_EQ(t.Puntos()[0].PK, 10.0);
  EXPECT_DOUBLE_EQ(t.Puntos()[1].Cota, 51.0);
  EXPECT_DOUBLE_EQ(t.Puntos()[7].Cota, 52.0);
  EXPECT_DOUBLE_EQ(t.Puntos()[14].PK, 20.0);
}

}  // namespace
