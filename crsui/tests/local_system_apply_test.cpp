// A points file through a saved local system: the lines written for real
// points files (CRLF, codes, no Z, no final line end, an over-long line), the
// refusals of the apply screen, a cancel, a full card, and the job's active
// local system afterwards.
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "crsui/local_system_apply.h"
#include "crsui/local_system_apply_dialog.h"
#include "crsui/tests/crsui_fixture.h"
#include "geodesy/localsys/active_local_system.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "project/current_job.h"
#include "project/file_browser_screen.h"
#include "platform/testing/screen_layout.h"

namespace {

using namespace crsui_testing;
using A = CDlgAplicarSistemaLocal;
using P = CDlgProgresoSistemaLocal;
using B = CDlgSeleccionFichero;

// Plane: a 2D similarity moving every point by (+10, +20). Spatial: 3D
// translations by (+1, +2, +3).
const char* const kHelmert =
    "[Type]\n2D Helmert (4-parameter similarity transformation)\n[Parameters]\n10\n20\n0\n1\n"
    "[Inverse Parameters]\n-10\n-20\n0\n1\n[Control Points]\n0\n[h]\n?";
// Like kHelmert above, the text spells out the inverse as its own block, here the direct values
// negated, and declares zero control points, so the parameters stand alone without a fit.
const char* const kTraslacion3D =
    "[Type]\n3D Traslations\n[Parameters]\n1\n2\n3\n[Inverse Parameters]\n-1\n-2\n-3\n[Control Points]\n0\n[h]\n?";

// What another program writes: CRLF, codes after Z, a point without Z, a
// blank line, a line too long for the reader and no line end at the end.
std::string Origen() {
  // The four good points differ in their separator: space, comma, semicolon and tab. Of the five
  // lines with text, four are expected to be read: LARGO, over 600 characters long, is dropped
  // whole, while P4 must count although the file ends without a line end.
  return "P1 100.0 200.0 50.0 BORDE\r\n"
         "P2,101.5,201.25\r\n"
         "\r\n"
         "P3;102;202;52;EJE;x\r\n"
         "LARGO 1 2 3 " +
         std::string(600, 'x') +
         "\r\n"
         "P4\t103\t203\t53";
}

// The local system being applied is process-wide state, not an argument of the call, so the
// fixture saves it before a test and puts it back afterwards. The screen helpers only queue steps
// in a script; the steps play once a test passes the script to ui::Run and opens the dialog.
class AplicarSistemaLocal : public CatalogoTest {
 protected:
  void SetUp() override {
    CatalogoTest::SetUp();
    epsg_.raiz.Write("\\Msl\\obra\\.keep", "");
    plat::CopyBounded(gCarpetaProyecto, sizeof gCarpetaProyecto, "\\Msl\\obra\\");
    // Taken before a test can load a system of its own. TearDown also runs after a failed ASSERT,
    // so a test that stops halfway still leaves the next one the old state.
    activa_ = GuardarLocalizacionActiva();
    epsg_.raiz.Write("\\Msl\\obra\\plano.ntr", kHelmert);
    epsg_.raiz.Write("\\Msl\\obra\\espacial.ntr", kTraslacion3D);
    // A type line that names no kind of system: the file exists and can be chosen, but loading it
    // has to fail.
    epsg_.raiz.Write("\\Msl\\obra\\roto.ntr", "[Type]\nnada\n");
    epsg_.raiz.Write("\\Msl\\obra\\origen.pun", Origen());
  }
  void TearDown() override {
    RestaurarLocalizacionActiva(activa_);
    gCarpetaProyecto[0] = '\0';
    CatalogoTest::TearDown();
  }
  // Maps the device-style path to the real file under the fixture's temporary root.
  std::string Leer(const char* ruta) { return epsg::Leer(epsg_.raiz.Real(ruta)); }

  // The title bar's OK of the screen's width.
  void Ok(ui::Script& s) const { s.ClickAt(ancho_ - 12, 10); }
  // Picks an existing file: opens the browser, waits until its tree has been filled, clicks the
  // entry and confirms. The name is captured by copy because the step runs long after this call
  // has returned.
  void Elegir(ui::Script& s, int boton, const std::string& fichero) const {
    s.Click(boton).Advance(B::kEsperaLlenado + 100).Do([fichero] { ui::ClickTreeItem(B::kIdArbol, fichero); });
    Ok(s);
  }
  // Gives the name of a file to write. It is typed without an extension; "salida" ends up as
  // salida.pun, which the tests then read.
  void Nombrar(ui::Script& s, const std::string& nombre) const {
    s.Click(A::kIdElegirDestino).Advance(B::kEsperaLlenado + 100).SetText(B::kIdNombre, nombre);
    Ok(s);
  }
  // Waits on the progress screen until its worker has ended.
  static void EsperarFin(ui::Script& s) {
    // The Cancel button stays enabled while the worker runs, so its state is the sign to wait for.
    // The wait is bounded at 2000 rounds of 2 ms, about 4 s of sleep, so a stuck worker shows up
    // as failed checks and not as a hang. Settle runs in each round because the button is changed
    // through the dialog's own messages.
    s.Do([] {
      for (int i = 0; i < 2000 && ui::IsEnabled(P::kIdCancelar); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ui::Settle();
      }
    });
  }

  // The active system as it was before the test, for TearDown.
  LocalizacionActivaGuardada activa_;
  // Filled by a script step while the progress screen is open and compared once it has closed,
  // when its controls are gone.
  std::vector<std::string> textos_;
  // Width of the running session. Ok clicks 12 pixels in from this edge, so a test that changes
  // the screen size must change this too.
  int ancho_ = 240;
};

// P2, the point without Z, tells the two kinds apart. The plane system writes it at 101.5 + 10 =
// 111.500 and 201.25 + 20 = 221.250 with the unset height as a number; the spatial one reads 4
// points and writes 3.
TEST_F(AplicarSistemaLocal, WritesTransformedPointsAndKeepsTheHeightHonest) {
  struct Caso {
    const char* ntr;
    int leidos, escritos;
    const char* salida;
  } casos[] = {
      // Plane kinds carry no height: a point without one is written unset.
      {"\\Msl\\obra\\plano.ntr", 4, 4,
       "P1 110.000 220.000 50.000\nP2 111.500 221.250 -99999999.000\nP3 112.000 222.000 52.000\n"
       "P4 113.000 223.000 53.000\n"},
      // A spatial model needs the height: the point without one is left out.
      {"\\Msl\\obra\\espacial.ntr", 4, 3,
       "P1 101.000 202.000 53.000\nP3 103.000 204.000 55.000\nP4 104.000 205.000 56.000\n"},
  };
  // Both runs write salida.pun and compare its whole text, so the second also shows that the
  // earlier content is replaced and not appended to.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ntr);
    // The apply call takes just two paths, a progress object and a count. The system it uses is
    // the active one, so this load has to come first.
    ASSERT_TRUE(CargarLocalizacionActiva(c.ntr));
    std::vector<int> porcentajes;
    ProgresoAplicacion progreso;
    progreso.avance = [&](int p, int, int) { porcentajes.push_back(p); };
    CuentaAplicacion cuenta;
    EXPECT_EQ(AplicarSistemaLocalFichero("\\Msl\\obra\\origen.pun", "\\Msl\\obra\\salida.pun", progreso, &cuenta),
              ResultadoAplicacion::kHecho);
    EXPECT_EQ(cuenta.leidos, c.leidos);
    EXPECT_EQ(cuenta.escritos, c.escritos);
    EXPECT_EQ(Leer("\\Msl\\obra\\salida.pun"), c.salida);
    ASSERT_FALSE(porcentajes.empty());
    EXPECT_EQ(porcentajes.back(), 100);
    // Strictly rising: a percentage reported twice fails as much as a step back. With 100 as the
    // last value, the bar ends full exactly once.
    for (std::size_t i = 1; i < porcentajes.size(); ++i) EXPECT_LT(porcentajes[i - 1], porcentajes[i]);
  }
}

// A missing origin and an empty one are told apart, and neither may leave a destination behind.
// The two runs name different destinations so that one cannot hide what the other did. The count
// is optional: null is passed here.
TEST_F(AplicarSistemaLocal, OriginsThatCannotBeReadWriteNothing) {
  ASSERT_TRUE(CargarLocalizacionActiva("\\Msl\\obra\\plano.ntr"));
  epsg_.raiz.Write("\\Msl\\obra\\vacio.pun", "");
  ProgresoAplicacion progreso;
  EXPECT_EQ(AplicarSistemaLocalFichero("\\Msl\\obra\\falta.pun", "\\Msl\\obra\\s1.pun", progreso, nullptr),
            ResultadoAplicacion::kOrigenIlegible);
  EXPECT_EQ(AplicarSistemaLocalFichero("\\Msl\\obra\\vacio.pun", "\\Msl\\obra\\s2.pun", progreso, nullptr),
            ResultadoAplicacion::kOrigenVacio);
  EXPECT_FALSE(plat::FileExists("\\Msl\\obra\\s1.pun"));
  EXPECT_FALSE(plat::FileExists("\\Msl\\obra\\s2.pun"));
}

TEST_F(AplicarSistemaLocal, ACancelKeepsThePointsWrittenSoFar) {
  ASSERT_TRUE(CargarLocalizacionActiva("\\Msl\\obra\\plano.ntr"));
  std::string grande;
  for (int i = 0; i < 1000; ++i) grande += "Q" + std::to_string(i) + " 1 2 3\n";
  epsg_.raiz.Write("\\Msl\\obra\\grande.pun", grande);
  int preguntas = 0;
  ProgresoAplicacion progreso;
  // The 251st question is the first answered with yes. As 250 points are then expected in the
  // file, the question is asked once for each point, before that point is written.
  progreso.cancelado = [&] { return ++preguntas > 250; };
  CuentaAplicacion cuenta;
  EXPECT_EQ(AplicarSistemaLocalFichero("\\Msl\\obra\\grande.pun", "\\Msl\\obra\\parcial.pun", progreso, &cuenta),
            ResultadoAplicacion::kCancelado);
  EXPECT_EQ(cuenta.escritos, 250);
  const std::string parcial = Leer("\\Msl\\obra\\parcial.pun");
  EXPECT_EQ(std::count(parcial.begin(), parcial.end(), '\n'), 250);
  // Names start at Q0, so the 250th point is Q249. Its line is 25 characters long with the line
  // end, and finding it at size - 25 shows that the file ends in a complete line.
  EXPECT_EQ(parcial.rfind("Q249 11.000 22.000 3.000\n"), parcial.size() - 25);
}

// A card that fills up must not end in a count as if all were written.
TEST_F(AplicarSistemaLocal, AFullCardIsAWriteError) {
  ASSERT_TRUE(CargarLocalizacionActiva("\\Msl\\obra\\plano.ntr"));
  std::string grande;
  for (int i = 0; i < 4000; ++i) grande += "R" + std::to_string(i) + " 1 2 3\n";
  // Written before the limit below is set: 4000 lines of at least 9 bytes are already far more
  // than the 8192 allowed later.
  epsg_.raiz.Write("\\Msl\\obra\\grande.pun", grande);
  struct sigaction ignorar {}, antes{};
  // By default SIGXFSZ ends the process when a file grows past its limit. Ignored, the write
  // itself fails, which is how a full card looks to the code under test.
  ignorar.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignorar, &antes);
  rlimit limite{}, viejo{};
  getrlimit(RLIMIT_FSIZE, &viejo);
  limite.rlim_cur = 8192;
  // The hard limit keeps its value, because an unprivileged process that lowers it cannot raise it
  // again and the restore below would fail.
  limite.rlim_max = viejo.rlim_max;
  setrlimit(RLIMIT_FSIZE, &limite);
  ProgresoAplicacion progreso;
  const ResultadoAplicacion r =
      AplicarSistemaLocalFichero("\\Msl\\obra\\grande.pun", "\\Msl\\obra\\lleno.pun", progreso, nullptr);
  // Put back before the check, so that a failure message or a later test does not run into the
  // limit. The limit goes first, while the signal is still ignored.
  setrlimit(RLIMIT_FSIZE, &viejo);
  sigaction(SIGXFSZ, &antes, nullptr);
  EXPECT_EQ(r, ResultadoAplicacion::kErrorDestino);
}

TEST_F(AplicarSistemaLocal, SameFileIsFoundWhateverTheSpelling) {
  struct Caso {
    const char* a;
    const char* b;
    bool mismo;
  } casos[] = {
      {"\\Msl\\obra\\origen.pun", "\\Msl\\obra\\origen.pun", true},
      {"\\Msl\\obra\\origen.pun", "\\MSL\\Obra\\ORIGEN.PUN", true},
      {"\\Msl\\obra\\origen.pun", "\\Msl\\obra\\.\\..\\obra\\origen.pun", true},
      {"\\Msl\\obra\\origen.pun", "\\Msl\\obra\\otro.pun", false},
  };
  // Letter case does not count, and "." and ".." are resolved: obra\.\..\obra is obra again. The
  // last pair shows that a shared folder alone does not make two files the same.
  for (const Caso& c : casos) EXPECT_EQ(MismoFichero(c.a, c.b), c.mismo) << c.b;
}

// The five refusals, in their order, then a run that writes the file.
TEST_F(AplicarSistemaLocal, TheScreenRefusesInOrderThenRuns) {
  ui::Script s;
  s.Click(A::kIdAplicar).AnswerBox(IDOK);
  Elegir(s, A::kIdElegirOrigen, "origen.pun");
  s.Click(A::kIdAplicar).AnswerBox(IDOK);
  s.Do([] { ui::SetText(A::kIdDestino, ""); });
  Nombrar(s, "origen");
  s.AnswerBox(IDYES);  // the picker asks before naming an existing file
  s.Click(A::kIdAplicar).AnswerBox(IDOK);
  Nombrar(s, "salida");
  s.Click(A::kIdAplicar).AnswerBox(IDOK);
  Elegir(s, A::kIdElegirSistema, "roto.ntr");
  s.Click(A::kIdAplicar).AnswerBox(IDOK);
  Elegir(s, A::kIdElegirSistema, "plano.ntr");
  s.Click(A::kIdAplicar);
  EsperarFin(s);
  // Read before Ok closes the progress screen.
  s.Do([this] {
    textos_ = {ui::Text(P::kIdPorcentaje), ui::Text(P::kIdLeidos), ui::Text(P::kIdEscritos)};
  });
  Ok(s);
  Cancelar(s);
  ui::Run(std::move(s));
  A dlg;
  dlg.DoModal();
  std::vector<std::string> cajas = Cajas();
  ASSERT_EQ(cajas.size(), 6u);
  // Six boxes were shown, but the third is the picker's question about the existing origen.pun.
  // Without it the five refusals remain: no origin, no destination, destination equal to origin,
  // no system, and a system that cannot be read.
  cajas.erase(cajas.begin() + 2);
  EXPECT_EQ(cajas, (std::vector<std::string>{M(0, 4, 55) + " " + M(0, 2, 54), M(0, 4, 55) + " " + M(0, 2, 66),
                                                M(1, 8, 119), M(1, 9, 86), M(1, 2, 130)}));
  char leidos[64], escritos[64];
  std::snprintf(leidos, sizeof leidos, M(1, 7, 207).c_str(), 4);
  std::snprintf(escritos, sizeof escritos, M(1, 7, 208).c_str(), 4);
  EXPECT_EQ(textos_, (std::vector<std::string>{"100 %", leidos, escritos}));
  EXPECT_EQ(Leer("\\Msl\\obra\\salida.pun").substr(0, 26), "P1 110.000 220.000 50.000\n");
  EXPECT_TRUE(ui::Failures().empty());
}

// Whatever the job had active before the screen is active after it.
TEST_F(AplicarSistemaLocal, LeavingPutsBackWhatWasActive) {
  struct Caso {
    const char* antes;  // null: nothing active
  } casos[] = {{"\\Msl\\obra\\espacial.ntr"}, {nullptr}};
  for (const Caso& c : casos) {
    if (c.antes) {
      ASSERT_TRUE(CargarLocalizacionActiva(c.antes));
    } else {
      BorrarLocalizacionActiva();
    }
    // Taken after the case is set up, so it also covers the state with nothing active.
    const LocalizacionActivaGuardada antes = GuardarLocalizacionActiva();
    ui::Script s;
    Elegir(s, A::kIdElegirSistema, "plano.ntr");
    // Loaded by Aplicar though it stops at the missing origin.
    s.Do([] { EXPECT_TRUE(CargarLocalizacionActiva("\\Msl\\obra\\plano.ntr")); });
    Cancelar(s);
    ui::Run(std::move(s));
    A dlg;
    dlg.DoModal();
    // The script replaced the active system while the screen was open, so equality with the first
    // snapshot has to come from the screen putting it back on leaving.
    const LocalizacionActivaGuardada despues = GuardarLocalizacionActiva();
    EXPECT_EQ(despues.tipo, antes.tipo);
    EXPECT_EQ(despues.directa, antes.directa);
    EXPECT_EQ(despues.inversa, antes.inversa);
  }
}

TEST_F(AplicarSistemaLocal, ScreensFitBothOrientationsAndLanguages) {
  struct Forma {
    int ancho, alto;
    const char* nombre;
  } formas[] = {{240, 320, "portrait"}, {320, 240, "landscape"}};
  for (const char* idioma : {"es", "en"}) {
    for (const Forma& f : formas) {
      SCOPED_TRACE(std::string(idioma) + " " + f.nombre);
      sesion_.reset();
      sesion_.emplace(f.ancho, f.alto);
      // The OK button moves with the right edge; with the old width Ok would click beside it in
      // landscape.
      ancho_ = f.ancho;
      // The round before left this file. If it stayed, the picker would ask before naming it, and
      // the test ends by expecting no box at all.
      std::filesystem::remove(epsg_.raiz.Real("\\Msl\\obra\\salida.pun"));
      shell_testing::InstallShippedCatalogues(epsg_.raiz, idioma);
      const std::string sufijo = std::string("-") + idioma + "-" + f.nombre + ".png";
      auto revisar = [f] {
        EXPECT_EQ(plat::testing::LayoutFaults(ui::ActiveDialog(), f.ancho, f.alto), std::vector<std::string>{});
      };
      ui::Script s;
      Elegir(s, A::kIdElegirOrigen, "origen.pun");
      Nombrar(s, "salida");
      Elegir(s, A::kIdElegirSistema, "plano.ntr");
      s.Do(revisar).Capture(std::string(FIELDORA_BIN_DIR) + "/screen-crs-apply-local" + sufijo);
      s.Click(A::kIdAplicar);
      EsperarFin(s);
      s.Do(revisar).Capture(std::string(FIELDORA_BIN_DIR) + "/screen-crs-apply-progress" + sufijo);
      Ok(s);
      Cancelar(s);
      ui::Run(std::move(s));
      A dlg;
      dlg.DoModal();
      ui::Advance(1000);
    }
  }
  // Boxes from all four rounds would be gathered here, so a single refusal or question in one of
  // them fails the test.
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

}  // namespace
