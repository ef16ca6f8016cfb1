// The job properties screen, driven as a surveyor uses it.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/screens/program_screens.h"
#include "app/startup/application.h"
#include "app/startup/job_components_screen.h"
#include "app/startup/job_life_cycle.h"
#include "app/startup/job_properties_screen.h"
#include "app/tests/app_fixture.h"
#include "crsui/epsg_browser.h"
#include "crsui/job_crs_dialog.h"
#include "platform/automation/automation.h"
#include "platform/core/files.h"
#include "platform/ui/controls.h"
#include "project/job_crs.h"
#include "project/job_file.h"
#include "shell/program_folders.h"

namespace {

namespace ui = plat::automation;
using P = CDlgPropiedadesProyecto;

std::vector<std::string> Entradas(int id) {
  HWND h = ui::Control(id);
  std::vector<std::string> r;
  int n = static_cast<int>(SendMessage(h, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char t[300] = {};
    SendMessage(h, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t));
    r.push_back(t);
  }
  return r;
}
int Elegida(int id) { return static_cast<int>(SendMessage(ui::Control(id), CB_GETCURSEL, 0, 0)); }

// The title bar's OK, where a finger taps it.
void TocarAceptar(ui::Script& s) { s.ClickAt(228, 10); }

class PantallaPropiedades : public AplicacionTest {
 protected:
  void SetUp() override {
    AplicacionTest::SetUp();
    Catalogos("es");
    FijarCarpetasAplicacion("\\", "es");
    FijarDialogoSistemasProyecto({});
    // The keyboard would open on the combo box: these tests are about the screen.
    CDlgBase::FijarTecladoPantalla(false);
    root_.Write(CodigosPorDefecto(), "");
    // A job with its own systems and local system, current as the program opens it.
    ASSERT_TRUE(CreateDirectory("\\Msl\\Obra"));
    std::snprintf(gFicheroProyecto, sizeof gFicheroProyecto, "\\Msl\\Obra\\Obra.prj");
    ASSERT_EQ(CrearFicheroProyecto(gFicheroProyecto, kProyectoGPS), 1);
    SistemaCoordenadasProyecto s;
    IniciarSistemaCoordenadasProyecto(s);
    std::snprintf(s.CodigoSRC, sizeof s.CodigoSRC, "32630");
    std::snprintf(s.CodigoTransformacion, sizeof s.CodigoTransformacion, "GDS_WGE");
    std::snprintf(s.SistemaLocal, sizeof s.SistemaLocal, "loc2");
    ASSERT_EQ(GrabarSistemaCoordenadasProyecto(s), 1);
    root_.Write("\\Msl\\Obra\\Loc1.ntr", "");
    root_.Write("\\Msl\\Obra\\Loc2.ntr", "");
    root_.Write("\\Msl\\Obra\\Notas.txt", "");
    ASSERT_EQ(AbrirProyecto("\\Msl\\Obra\\Obra.prj"), 1);
    plat::ClearRecordedMessageBoxes();
    std::snprintf(gConfiguracion.UltimoSRCProyectado, sizeof gConfiguracion.UltimoSRCProyectado, "25830");
    std::snprintf(gConfiguracion.UltimoSRCVertical, sizeof gConfiguracion.UltimoSRCVertical, "5782");
  }
  void TearDown() override {
    CDlgBase::FijarTecladoPantalla(true);
    FijarDialogoSistemasProyecto({});
    AplicacionTest::TearDown();
  }
  static std::string CodigosPorDefecto() { return std::string(gCarpetaDatosIdioma) + "qov.bdc"; }
  INT_PTR Ejecutar(ui::Script script, bool nuevo, CodigosSRC* codigos = nullptr) {
    ui::Run(std::move(script));
    P pantalla;
    pantalla.FijarProyectoNuevo(nuevo);
    INT_PTR r = pantalla.DoModal();
    // Nothing of the screen may run on after it closed.
    ui::Advance(2000);
    if (codigos) *codigos = pantalla.Codigos();
    return r;
  }
  ui::Session session_;
};

// A new job shows the last job's systems once the screen has been up 750 ms.
TEST_F(PantallaPropiedades, ANewJobShowsTheLastSystemsAfterTheWait) {
  const std::string descripcion = P::DescribirSRC("25830", "5782");
  ASSERT_NE(descripcion.find("\r\n+\r\n"), std::string::npos) << descripcion;
  EXPECT_EQ(descripcion.substr(0, descripcion.find('\r')), P::DescribirSRC("25830", ""));
  ui::Script s;
  s.Do([] {
    EXPECT_EQ(ui::Text(P::kIdProyecto), "\\Msl\\Obra\\Obra.prj");
    EXPECT_EQ(ui::Text(P::kIdCodigos), CodigosPorDefecto());
    EXPECT_EQ(ui::Text(P::kIdEtiquetaProyecto), "Proyecto");
    EXPECT_EQ(ui::Text(P::kIdEtiquetaSistemas), "Sistemas de referencia");
    EXPECT_EQ(ui::Text(P::kIdEtiquetaLocal), "Sistema local");
    EXPECT_EQ(ui::Text(P::kIdEtiquetaCodigos), "Biblioteca de c\xF3" "digos");
    std::vector<std::string> locales = Entradas(P::kIdSistemaLocal);
    ASSERT_EQ(locales.size(), 3u);
    EXPECT_EQ(locales[0], "Ninguno");
    std::sort(locales.begin() + 1, locales.end());  // the folder's own order
    EXPECT_EQ(locales, (std::vector<std::string>{"Ninguno", "Loc1", "Loc2"}));
    EXPECT_EQ(Elegida(P::kIdSistemaLocal), 0);
    EXPECT_EQ(ui::Text(P::kIdDescripcion), "");
    EXPECT_FALSE(ui::IsEnabled(P::kIdCambiarSistemas));
  });
  s.Advance(740).Do([] { EXPECT_EQ(ui::Text(P::kIdDescripcion), ""); });
  s.Advance(20).Do([&] {
    EXPECT_EQ(ui::Text(P::kIdDescripcion), descripcion);
    EXPECT_TRUE(ui::IsEnabled(P::kIdCambiarSistemas));
    EXPECT_EQ(Elegida(P::kIdSistemaLocal), 0);
  });
  s.Close();
  EXPECT_EQ(Ejecutar(s, true), IDCANCEL);
  EXPECT_TRUE(Cajas().empty());
  EXPECT_TRUE(ui::Failures().empty());
}

// With the keyboard on, a box over the screen (a job without a code library)
// gives the focus back to the local-system combo when it closes: no keyboard
// opens by itself.
TEST_F(PantallaPropiedades, NoKeyboardOpensOnTheComboWhenABoxCloses) {
  CDlgBase::FijarTecladoPantalla(true);
  std::remove(root_.Real(CodigosPorDefecto()).c_str());
  ui::Script s;
  s.AnswerBox(IDOK, M(0, 10, 11));
  s.Advance(400).Do([] {
    ::SetFocus(ui::Control(P::kIdDescripcion));
    ::SetFocus(ui::Control(P::kIdSistemaLocal));
  });
  s.Advance(800).Do([] { EXPECT_EQ(plat::ui::DialogTemplateId(ui::ActiveDialog()), P::kPlantilla); });
  s.Close();
  EXPECT_EQ(Ejecutar(s, true), IDCANCEL);
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

// An existing job shows its own systems and local system; with recorded
// points its systems cannot be changed.
TEST_F(PantallaPropiedades, AnExistingJobShowsItsOwnSystemsAndKeepsThemOnceMeasured) {
  const std::string descripcion = P::DescribirSRC("32630", "");
  for (bool puntos : {false, true}) {
    SCOPED_TRACE(puntos);
    root_.Write(gFicheroGPS, puntos ? "P\tx\t01\t02\t-\tP1\t4100.0\t200.0\t100.0\t1.8\t1.2\t9\t8\t0.01\t0.02\t-\tA.pun\tFIX\n"
                                    : "# nota\n");
    ui::Script s;
    s.Advance(800).Do([&] {
      EXPECT_EQ(ui::Text(P::kIdDescripcion), descripcion);
      EXPECT_EQ(Entradas(P::kIdSistemaLocal)[Elegida(P::kIdSistemaLocal)], "Loc2") << "whatever its case";
      EXPECT_EQ(ui::IsEnabled(P::kIdCambiarSistemas), !puntos);
    });
    s.Close();
    EXPECT_EQ(Ejecutar(s, false), IDCANCEL);
  }
  EXPECT_TRUE(ui::Failures().empty());
}

// Closed before the wait is over, the screen is left alone by its worker.
TEST_F(PantallaPropiedades, ClosedBeforeTheWaitTheWorkerWritesNothing) {
  ui::Script s;
  s.Advance(300).Close();
  CodigosSRC codigos;
  std::snprintf(codigos.SRC, sizeof codigos.SRC, "x");
  EXPECT_EQ(Ejecutar(s, true, &codigos), IDCANCEL);
  EXPECT_STREQ(codigos.SRC, "") << "the description never ran";
  EXPECT_TRUE(Cajas().empty());
  EXPECT_TRUE(ui::Failures().empty());
}

TEST_F(PantallaPropiedades, OkWithoutASystemWarnsAndStaysOpen) {
  gConfiguracion.UltimoSRCProyectado[0] = '\0';
  const std::string antes = root_.Read(gFicheroProyecto);
  ui::Script s;
  s.Advance(800);
  TocarAceptar(s);
  s.AnswerBox(IDOK, M(1, 6, 173)).Do([] { EXPECT_EQ(plat::ui::DialogTemplateId(ui::ActiveDialog()), P::kPlantilla); });
  s.Close();
  EXPECT_EQ(Ejecutar(s, true), IDCANCEL);
  EXPECT_EQ(root_.Read(gFicheroProyecto), antes);
}

// OK stores the chosen systems in the job and the settings.
TEST_F(PantallaPropiedades, OkStoresTheSystemsAndTheLocalSystem) {
  ui::Script s;
  s.Advance(800).SelectCombo(P::kIdSistemaLocal, 0);
  TocarAceptar(s);
  EXPECT_EQ(Ejecutar(s, false), IDOK) << ::testing::PrintToString(Cajas());
  SistemaCoordenadasProyecto leido;
  IniciarSistemaCoordenadasProyecto(leido);
  ASSERT_EQ(LeerSistemaCoordenadasProyecto(leido), 1);
  EXPECT_STREQ(leido.CodigoSRC, "32630");
  EXPECT_STREQ(leido.SistemaLocal, "");
  EXPECT_STREQ(gConfiguracion.UltimoSRCProyectado, "32630");
  EXPECT_EQ(gConfiguracion.TipoCoordenadas, 2);
  EXPECT_TRUE(ui::Failures().empty());
}

// "..." opens the job coordinate-system screen; its choice is described.
TEST_F(PantallaPropiedades, TheSystemsButtonTakesTheChosenCodes) {
  std::vector<std::string> pedidos;
  FijarDialogoSistemasProyecto([&](const char* titulo, CodigosSRC& c) {
    pedidos.push_back(std::string(titulo) + "|" + c.SRC);
    std::snprintf(c.SRC, sizeof c.SRC, "25831");
    c.SRCVertical[0] = '\0';
    return true;
  });
  CodigosSRC codigos;
  ui::Script s;
  s.Advance(800).Click(P::kIdCambiarSistemas).Do([] {
    EXPECT_EQ(ui::Text(P::kIdDescripcion), P::DescribirSRC("25831", ""));
  });
  s.Close();
  Ejecutar(s, true, &codigos);
  EXPECT_EQ(pedidos, std::vector<std::string>{M(1, 9, 180) + "|25830"});
  EXPECT_STREQ(codigos.SRC, "25831");

  // Without that screen installed the button changes nothing.
  FijarDialogoSistemasProyecto({});
  ui::Script t;
  t.Advance(800).Click(P::kIdCambiarSistemas).Do([] {
    EXPECT_EQ(ui::Text(P::kIdDescripcion), P::DescribirSRC("25830", "5782"));
  });
  t.Close();
  Ejecutar(t, true);
  EXPECT_TRUE(ui::Failures().empty());
  EXPECT_TRUE(plat::RecordedMessageBoxes().empty());
}

// The program's own coordinate-system screen: its choice reaches the job
// file with the properties' OK, and a Cancel there hands back nothing.
TEST_F(PantallaPropiedades, TheProgramsSystemsScreenPutsItsCodesIntoTheJob) {
  using D = CDlgDatosSRC;
  using N = CDlgNavegadorEPSG;
  InstalarPantallasPrograma();
  ui::Script s;
  s.Advance(800).Click(P::kIdCambiarSistemas).Advance(50).Do([] {
    EXPECT_EQ(plat::ui::DialogTemplateId(ui::ActiveDialog()), D::kPlantilla);
    EXPECT_FALSE(ui::IsVisible(D::kIdTipo));
    EXPECT_EQ(ui::Text(D::kIdSRC), "32630 : WGS 84 / UTM zone 30N");
  });
  // Cancel: the job keeps its systems.
  s.ClickAt(10, 10).Do([] { EXPECT_EQ(ui::Text(P::kIdDescripcion), P::DescribirSRC("32630", "")); });
  s.Click(P::kIdCambiarSistemas).Advance(50).Click(D::kIdElegirSRC).Advance(N::kEsperaCarga + 50);
  s.SetText(N::kIdTexto, "25830").Click(N::kIdBuscar).Do([] {
    ui::ClickTreeItem(N::kIdArbol, "25830 : ETRS89 / UTM zone 30N");
  });
  TocarAceptar(s);
  s.Click(D::kIdElegirTD).Advance(N::kEsperaCarga + 50).SelectCombo(N::kIdOrigen, 0).SelectCombo(N::kIdBuscarPor, 0);
  s.SetText(N::kIdTexto, "1149").Click(N::kIdBuscar).Do([] {
    ui::ClickTreeItem(N::kIdArbol, "1149 : ETRS89 to WGS 84 (1)");
  });
  TocarAceptar(s);
  TocarAceptar(s);
  s.Do([] { EXPECT_EQ(ui::Text(P::kIdDescripcion), P::DescribirSRC("25830", "")); });
  // The job's empty local-system files would not load.
  s.SelectCombo(P::kIdSistemaLocal, 0);
  TocarAceptar(s);
  EXPECT_EQ(Ejecutar(s, false), IDOK) << ::testing::PrintToString(Cajas());
  SistemaCoordenadasProyecto leido;
  IniciarSistemaCoordenadasProyecto(leido);
  ASSERT_EQ(LeerSistemaCoordenadasProyecto(leido), 1);
  EXPECT_STREQ(leido.CodigoSRC, "25830");
  EXPECT_STREQ(leido.CodigoTransformacion, "1149");
  EXPECT_TRUE(ui::Failures().empty());
  FijarPantallasAplicacion({});
  FijarDialogosProyecto({});
  FijarDialogosComponentes({});
}

}  // namespace
