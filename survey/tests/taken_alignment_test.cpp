// An alignment of straights and its grade line from points taken one after
// another: the screen over the coordinate entry and a ready rover, and the
// writer both it and the alignment recording use.
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "gnss/coordinate_entry.h"
#include "platform/testing/screen_layout.h"
#include "platform/ui/dialog.h"
#include "project/current_job.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "shell/message_format.h"
#include "survey/road_editors/straights_writer.h"
#include "survey/road_editors/taken_alignment_screen.h"
#include "survey/tests/survey_fixture.h"

namespace a = plat::automation;

namespace {

using D = CDlgTomarEje;

// The points the coordinate entry hands over, one per "Insertar".
std::deque<VerticeXYZ> gPorTomar;
int Tomado(EntradaCoordenadas& e) {
  if (gPorTomar.empty()) return IDCANCEL;
  e.x = gPorTomar.front().x, e.y = gPorTomar.front().y, e.z = gPorTomar.front().z;
  gPorTomar.pop_front();
  return IDOK;
}

constexpr const char* kEje = "\\Msl\\obra\\tomado.eje";
constexpr const char* kRasante = "\\Msl\\obra\\tomado.ras";

// The Part's three points: north 100 m, then east 100 m.
const std::vector<VerticeXYZ> kTres = {{0, 0, 10}, {0, 100, 11}, {100, 100, 12}};

// The alignment file's lines as the alignment writer formats them.
const std::string kRegistro1000 = "      1000.000\t        0.000\t        0.000\t    0.0000\t     0.000\t    0.000\n";
const std::string kRegistro1100 = "      1100.000\t        0.000\t      100.000\t  100.0000\t     0.000\t    0.000\n";
const std::string kRegistro1200 = "      1200.000\t      100.000\t      100.000\t  100.0000\t     0.000\t    0.000\n";

// The warning of a value below the minimum.
std::string Minimo(double v) {
  char t[256];
  FormatearMensaje(t, sizeof t, ObtenerMensaje(1, 5, 143), {v});
  return t;
}

class TomarEje : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    // The rover was set up already: the check lets the screen open at once.
    gConfigurarMovilPendiente = 0;
    FijarEntradaCoordenadas(Tomado);
    gPorTomar.clear();
  }
  void TearDown() override {
    FijarEntradaCoordenadas(nullptr);
    gPorTomar.clear();
    SurveyTest::TearDown();
  }
  // Takes the points through the screen's button.
  static void Tomar(a::Script& s, const std::vector<VerticeXYZ>& puntos) {
    s.Do([puntos] { gPorTomar.assign(puntos.begin(), puntos.end()); });
    for (std::size_t i = 0; i < puntos.size(); ++i) s.Click(D::kIdInsertar);
  }
  int Abrir(a::Script s) {
    D dlg(nullptr);
    dlg.FijarFicheros(kEje, kRasante);
    a::Run(std::move(s));
    const int r = static_cast<int>(dlg.DoModal());
    EXPECT_EQ(a::StepsLeft(), 0u);
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
    return r;
  }
  std::string Componente(int tipo) {
    char ruta[kLongitudRutaProyecto] = "";
    ObtenerFicheroProyecto(ruta, tipo, gFicheroProyecto);
    return ruta;
  }
  bool Existe(const char* ruta) { return std::filesystem::exists(root_.Real(ruta)); }
};

TEST_F(TomarEje, ThePartsThreePointsGiveItsRecordsAndGradeLine) {
  a::Script s;
  s.SetText(D::kIdPKInicial, "1000");
  Tomar(s, kTres);
  s.Do([] {
    HWND lista = a::Control(D::kIdLista);
    ASSERT_EQ(SendMessage(lista, LVM_GETITEMCOUNT, 0, 0), 3);
    CListCtrl* l = static_cast<CListCtrl*>(CWnd::FromHandle(lista));
    EXPECT_EQ(l->GetItemText(2, 0), "3");
    EXPECT_EQ(l->GetItemText(2, 1), "100.000");
    EXPECT_EQ(l->GetItemText(1, 3), "11.000");
  });
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 9, 17));
  EXPECT_EQ(Abrir(std::move(s)), IDOK);
  EXPECT_EQ(root_.Read(kEje), kRegistro1000 + kRegistro1100 + kRegistro1200);
  EXPECT_EQ(root_.Read(kRasante),
            "1000.000 10.000 0.000 0.000 0.000\n1100.000 11.000 0.000 0.000 0.000\n"
            "1200.000 12.000 0.000 0.000 0.000\n");
  // Both became the job's.
  EXPECT_NE(Componente(kComponenteEje).find("tomado.eje"), std::string::npos);
  EXPECT_NE(Componente(kComponenteRasante).find("tomado.ras"), std::string::npos);
}

// Points taken into an alignment that ends at the initial station carry it
// on: its lines stay as they were, its last station gets no second record,
// and the grade line, written afresh, starts at the second point.
TEST_F(TomarEje, ContinuesAnAlignmentEndingAtTheInitialStation) {
  const std::string viejo = "       900.000\t        0.000\t     -100.000\t    0.0000\t     0.000\t    0.000\r\n"
                            "      1000.000\t        0.000\t        0.000\t    0.0000\t     0.000\t    0.000\r\n";
  root_.Write(kEje, viejo);
  root_.Write(kRasante, "0.000 1.000 0.000 0.000 0.000\n");
  a::Script s;
  s.SetText(D::kIdPKInicial, "1000.000");
  Tomar(s, {{0, 0, 10}, {0, 100, 11}});
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 9, 17));
  EXPECT_EQ(Abrir(std::move(s)), IDOK);
  // North, as the straight that reached it; the file's own line end.
  EXPECT_EQ(root_.Read(kEje),
            viejo + "      1100.000\t        0.000\t      100.000\t    0.0000\t     0.000\t    0.000\r\n");
  EXPECT_EQ(root_.Read(kRasante), "1100.000 11.000 0.000 0.000 0.000\n");
}

// Each refusal keeps the screen open with both files as they were.
TEST_F(TomarEje, RefusesAStationThatGoesBackOrIsNoNumber) {
  const std::string viejo = kRegistro1000 + kRegistro1100;
  struct Caso {
    const char* pk;
    std::string aviso;
  } casos[] = {
      {"1099.999", Minimo(1100.0)},
      {"-5", Minimo(1100.0)},
      {"1,5", M(1, 5, 140)},
      {"", M(1, 7, 5)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pk);
    root_.Write(kEje, viejo);
    root_.Write(kRasante, "1.000 2.000 0.000 0.000 0.000\n");
    a::Script s;
    s.SetText(D::kIdPKInicial, c.pk);
    Tomar(s, kTres);
    Aceptar(s);
    s.AnswerBox(IDOK, c.aviso);
    s.Do([] { EXPECT_EQ(plat::ui::DialogTemplateId(a::ActiveDialog()), D::kPlantilla); });
    s.Close();
    EXPECT_EQ(Abrir(std::move(s)), IDCANCEL);
    EXPECT_EQ(root_.Read(kEje), viejo);
    EXPECT_EQ(root_.Read(kRasante), "1.000 2.000 0.000 0.000 0.000\n");
  }
  // The last station itself is taken: it continues the alignment.
  a::Script s;
  s.SetText(D::kIdPKInicial, "1100");
  Tomar(s, {{0, 100, 11}, {100, 100, 12}});
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 9, 17));
  EXPECT_EQ(Abrir(std::move(s)), IDOK);
  EXPECT_EQ(root_.Read(kEje), viejo + kRegistro1200);
}

// A bad line hides where the alignment ends: nothing is added to it.
TEST_F(TomarEje, AnAlignmentWithABadLineIsLeftAlone) {
  const std::string viejo = kRegistro1000 + "1050.000 1 2 3\n";
  root_.Write(kEje, viejo);
  a::Script s;
  s.SetText(D::kIdPKInicial, "2000");
  Tomar(s, kTres);
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 5, 52)).Close();
  EXPECT_EQ(Abrir(std::move(s)), IDCANCEL);
  EXPECT_EQ(root_.Read(kEje), viejo);
  EXPECT_FALSE(Existe(kRasante));
}

// A file that cannot be written: the error, the screen stays open, neither
// file nor the job changes.
TEST_F(TomarEje, AFailedWriteLeavesBothFilesAndTheJob) {
  const std::string rasanteVieja = "1.000 2.000 0.000 0.000 0.000\n";
  const std::string ejeViejo = Componente(kComponenteEje);
  // The grade line's name taken by a folder: it cannot be created.
  {
    root_.Write(kEje, kRegistro1000);
    std::filesystem::create_directories(root_.Real(kRasante));
    a::Script s;
    s.SetText(D::kIdPKInicial, "1000");
    Tomar(s, kTres);
    Aceptar(s);
    s.AnswerBox(IDOK, M(1, 9, 16)).Close();
    EXPECT_EQ(Abrir(std::move(s)), IDCANCEL);
    EXPECT_EQ(root_.Read(kEje), kRegistro1000);
    std::filesystem::remove(root_.Real(kRasante));
  }
  // A full disk: the alignment (old lines and new) does not fit, the short
  // grade line would.
  {
    std::string largo;
    for (int i = 0; i < 40; ++i) {
      char l[128];
      std::snprintf(l, sizeof l, "%14.3f\t%13.3f\t%13.3f\t%10.4f\t%10.3f\t%9.3f\n", 10.0 * i, 0.0, 10.0 * i, 0.0, 0.0,
                    0.0);
      largo += l;
    }
    root_.Write(kEje, largo);
    root_.Write(kRasante, rasanteVieja);
    a::Script s;
    s.SetText(D::kIdPKInicial, "390");
    Tomar(s, kTres);
    rlimit antes{};
    getrlimit(RLIMIT_FSIZE, &antes);
    s.Do([antes] {
      signal(SIGXFSZ, SIG_IGN);
      rlimit l = antes;
      l.rlim_cur = 2048;
      setrlimit(RLIMIT_FSIZE, &l);
    });
    Aceptar(s);
    s.Do([antes] { setrlimit(RLIMIT_FSIZE, &antes); }, a::Script::Kind::Box);
    s.AnswerBox(IDOK, M(1, 8, 76)).Close();
    EXPECT_EQ(Abrir(std::move(s)), IDCANCEL);
    setrlimit(RLIMIT_FSIZE, &antes);
    EXPECT_EQ(root_.Read(kEje), largo);
    EXPECT_EQ(root_.Read(kRasante), rasanteVieja);
  }
  EXPECT_EQ(Componente(kComponenteEje), ejeViejo);
}

// A deleted row's point is left out; the numbers go on from the last row.
TEST_F(TomarEje, DeletingARowLeavesItsPointOut) {
  a::Script s;
  s.SetText(D::kIdPKInicial, "0");
  Tomar(s, {{0, 0, 10}, {50, 50, 99}, {0, 100, 11}});
  // No row chosen yet: nothing is deleted.
  s.Click(D::kIdEliminar);
  s.Do([] { a::ClickListRow(D::kIdLista, 1); });
  s.Click(D::kIdEliminar);
  Tomar(s, {{100, 100, 12}});
  s.Do([] {
    CListCtrl* l = static_cast<CListCtrl*>(CWnd::FromHandle(a::Control(D::kIdLista)));
    ASSERT_EQ(l->GetItemCount(), 3);
    EXPECT_EQ(l->GetItemText(0, 0), "1");
    EXPECT_EQ(l->GetItemText(1, 0), "3");
    EXPECT_EQ(l->GetItemText(2, 0), "4");
  });
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 9, 17));
  EXPECT_EQ(Abrir(std::move(s)), IDOK);
  EXPECT_EQ(root_.Read(kRasante),
            "0.000 10.000 0.000 0.000 0.000\n100.000 11.000 0.000 0.000 0.000\n200.000 12.000 0.000 0.000 0.000\n");
}

// Fewer than two points make no alignment: OK does nothing.
TEST_F(TomarEje, OnePointIsNoAlignment) {
  a::Script s;
  s.SetText(D::kIdPKInicial, "0");
  Tomar(s, {{0, 0, 10}});
  Aceptar(s);
  s.Do([] { EXPECT_EQ(plat::ui::DialogTemplateId(a::ActiveDialog()), D::kPlantilla); });
  s.Close();
  EXPECT_EQ(Abrir(std::move(s)), IDCANCEL);
  EXPECT_FALSE(Existe(kEje));
  EXPECT_FALSE(Existe(kRasante));
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

// Without a connected receiver the rover check fails and the screen closes
// as cancelled.
TEST_F(TomarEje, ClosesWhenTheRoverIsNotReady) {
  gEstadoEnlaceGPS = 0;
  a::Script s;
  s.AnswerBox(IDOK, M(1, 5, 103));
  EXPECT_EQ(Abrir(std::move(s)), IDCANCEL);
  EXPECT_FALSE(Existe(kEje));
}

TEST_F(TomarEje, FitsBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    const std::string nombre = std::string("taken-alignment-") + c.idioma + "-" +
                               (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    Pantalla(c.idioma, c.ancho, c.alto);
    Conectar();
    a::Script s;
    s.SetText(D::kIdPKInicial, "1000.000");
    Tomar(s, {{4431234.567, 4712345.678, 1234.567}, {4431300.0, 4712400.0, 1235.5}, {4431350.25, 4712500.75, 1236.0}});
    s.Do([&] { EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{}); });
    s.Capture(Png("screen-" + nombre));
    s.Close();
    Abrir(std::move(s));
  }
}

// The writer as the alignment recording uses it: the file holds only the
// new records, a point that repeats the station before it is left out, and
// the straight of the point before it reaches the next distinct point.
TEST_F(TomarEje, TheWriterReplacesAndSkipsRepeatedStations) {
  root_.Write(kEje, kRegistro1000);
  const VerticeXYZ p[] = {{0, 0, 1}, {0, 0, 5}, {0, 10, 2}, {10, 10, 3}};
  DestinoRectas d;
  d.rutaEje = kEje;
  d.rutaRasante = "";
  d.continuarEje = false;
  RectasEscritas e;
  ASSERT_EQ(EscribirRectasYRasante(d, p, 4, &e), 1);
  EXPECT_EQ(root_.Read(kEje), "         0.000\t        0.000\t        0.000\t    0.0000\t     0.000\t    0.000\n"
                              "        10.000\t        0.000\t       10.000\t  100.0000\t     0.000\t    0.000\n"
                              "        20.000\t       10.000\t       10.000\t  100.0000\t     0.000\t    0.000\n");
  EXPECT_EQ(e.puntos, (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(e.pks, (std::vector<double>{0.0, 10.0, 20.0}));
  EXPECT_DOUBLE_EQ(e.pkFinal, 20.0);
  EXPECT_FALSE(Existe(kRasante));
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

}  // namespace
