// Every survey tool screen fits both orientations in both languages.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/testing/screen_layout.h"
#include "project/code_library.h"
#include "road/fichero_eje.h"
#include "survey/alignment_point_dialog.h"
#include "survey/coordinate_input_dialog.h"
#include "survey/grade_elevation_dialog.h"
#include "survey/offset_point_dialogs.h"
#include "survey/point_distance_dialog.h"
#include "survey/polar_point_dialog.h"
#include "survey/precision_warning_dialog.h"
#include "survey/tests/survey_fixture.h"

namespace a = plat::automation;

namespace {

// Gives the screens a project holding a grade, an axis and a code library, set up afresh for each
// test. Each file is written before FijarFicheroProyecto names it as a component. A failed ASSERT
// here ends the setup, and the test body is then not run.
class PantallasLevantamiento : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    root_.Write("\\Msl\\obra\\obra.ras", "0.000 100.000 0 0 0\r\n1000.000 110.000 0 0 0\r\n");
    ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\obra.ras", kComponenteRasante), 1);
    // The two vertices are 300 apart in X and 400 in Y, so the axis is a single straight of length
    // 500.
    const VerticeXYZ v[] = {{440000.0, 4474000.0, 0.0}, {440300.0, 4474400.0, 0.0}};
    ASSERT_EQ(EscribirEjeDePolilinea("\\Msl\\obra\\obra.eje", v, 2), 1);
    ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\obra.eje", kComponenteEje), 1);
    ListaCodigos codigos;
    RegistroCodigo c;
    std::snprintf(c.Nombre, sizeof c.Nombre, "%s", "MURO");
    codigos.Anadir(c);
    ASSERT_EQ(GrabarFicheroCodigos(1, codigos, "\\Msl\\obra\\obra.bdc"), 1);
    ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\obra.bdc", kComponenteCodigos), 1);
  }
};

// Ten screens in four combinations of language and size give 40 runs. Each run queues the layout
// check and the capture, then lets the screen's own lambda add the closing step and open the
// dialog.
TEST_F(PantallasLevantamiento, FitBothOrientationsAndLanguages) {
  struct Ventana {
    const char* nombre;
    // The script must be handed to Run before DoModal, because DoModal returns only once the
    // dialog has ended. A new screen's lambda has to queue its own closing step, or nothing in the
    // script would end the dialog.
    std::function<int(a::Script)> abrir;
  } ventanas[] = {
      {"coordinate-input",
       [](a::Script s) {
         CDlgEntradaCoordenadas dlg(nullptr);
         s.Close();
         a::Run(std::move(s));
         return static_cast<int>(dlg.DoModal());
       }},
      {"point-distance",
       [](a::Script s) {
         CDlgDistanciaPuntos dlg(nullptr);
         s.Close();
         a::Run(std::move(s));
         return static_cast<int>(dlg.DoModal());
       }},
      {"grade-elevation",
       [](a::Script s) {
         CDlgCotaRasante dlg(nullptr);
         s.Close();
         a::Run(std::move(s));
         return static_cast<int>(dlg.DoModal());
       }},
      {"alignment-point",
       [](a::Script s) {
         CDlgPuntosSobreEje dlg(nullptr, 0);
         s.Close();
         a::Run(std::move(s));
         return static_cast<int>(dlg.DoModal());
       }},
      {"polar-point",
       [](a::Script s) {
         CDlgPolaresRectangulares dlg(nullptr);
         s.Close();
         a::Run(std::move(s));
         return static_cast<int>(dlg.DoModal());
       }},
      {"offset-points",
       [](a::Script s) {
         CDlgPuntosDesplazados dlg(nullptr);
         s.Close();
         a::Run(std::move(s));
         return static_cast<int>(dlg.DoModal());
       }},
      {"offset-azimuth-distance",
       [](a::Script s) {
         CDlgAzimutDistancia dlg(nullptr, kPuntos, 1);
         s.Close();
         a::Run(std::move(s));
         return static_cast<int>(dlg.DoModal());
       }},
      {"offset-point-distances",
       [](a::Script s) {
         CDlgDistanciasPuntos dlg(nullptr, kPuntos, 1);
         s.Close();
         a::Run(std::move(s));
         return static_cast<int>(dlg.DoModal());
       }},
      {"offset-point-on-line",
       [](a::Script s) {
         CDlgPuntoEnLinea dlg(nullptr, kPuntos, 1);
         s.Close();
         a::Run(std::move(s));
         return static_cast<int>(dlg.DoModal());
       }},
      {"precision-warning",
       [](a::Script s) {
         CDlgAvisoPrecision dlg(nullptr);
         // The fields are filled before DoModal so that the check sees the screen with its texts
         // and figures in place. Both flags are 1 together, and the closing step is a click on
         // kIdIgnorar instead of Close.
         dlg.fallo = 3;
         dlg.informacion = "P1024";
         dlg.solucion = ObtenerMensaje(1, 8, 208);
         dlg.hp = 0.018, dlg.vp = 0.145, dlg.pdop = 2.4, dlg.satelites = 7;
         dlg.mostrarDetener = dlg.ofrecerNoPreguntar = 1;
         s.Click(CDlgAvisoPrecision::kIdIgnorar);
         a::Run(std::move(s));
         return static_cast<int>(dlg.DoModal());
       }},
  };
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Ventana& p : ventanas) {
    for (const Caso& c : casos) {
      // The size alone decides the last part of the name: coordinate-input in "es" at 240 x 320
      // becomes "coordinate-input-es-portrait", and at 320 x 240 it ends in "landscape".
      const std::string nombre =
          std::string(p.nombre) + "-" + c.idioma + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
      SCOPED_TRACE(nombre);
      // Language and size are set before the lambda constructs the dialog.
      Pantalla(c.idioma, c.ancho, c.alto);
      a::Script s;
      // The step runs later, inside abrir, while the dialog is open. Capturing by reference is
      // sound because c outlives that call.
      s.Do([&] {
        EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
      });
      s.Capture(Png("screen-" + nombre));
      p.abrir(std::move(s));
      // The dialog's result is ignored; a dialog that ended before its script was used up shows
      // here as steps left over.
      EXPECT_EQ(a::StepsLeft(), 0u);
    }
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
