// The job components screen, driven as a surveyor uses it.
#include <cstdio>
#include <string>
#include <vector>

#include "app/screens/program_screens.h"
#include "app/startup/job_components_screen.h"
#include "app/tests/app_fixture.h"
#include "platform/automation/automation.h"
#include "platform/core/files.h"
#include "platform/ui/controls.h"
#include "project/job_file.h"

namespace {

namespace ui = plat::automation;

// Asks the list control of the open screen for one cell, so it works only inside a script step.
// The buffer starts zeroed, which makes a cell that cannot be read come back as "", and text
// beyond 299 characters is cut.
std::string Celda(int fila, int columna) {
  char texto[300] = {};
  LVITEM item{};
  item.iSubItem = columna;
  item.pszText = texto;
  item.cchTextMax = sizeof texto;
  SendMessage(ui::Control(CDlgComponentes::kIdLista), LVM_GETITEMTEXT, static_cast<WPARAM>(fila),
              reinterpret_cast<LPARAM>(&item));
  return texto;
}

// Each test starts with a new GPS job, \Msl\Obra\Obra.prj, that is already the current one, and
// with no dialogs installed. A test adds the dialogs it needs before it runs the screen.
class PantallaComponentes : public AplicacionTest {
 protected:
  void SetUp() override {
    AplicacionTest::SetUp();
    Catalogos("es");
    ASSERT_TRUE(CreateDirectory("\\Msl\\Obra"));
    std::snprintf(gFicheroProyecto, sizeof gFicheroProyecto, "\\Msl\\Obra\\Obra.prj");
    std::snprintf(gCarpetaProyecto, sizeof gCarpetaProyecto, "\\Msl\\Obra\\");
    ASSERT_EQ(CrearFicheroProyecto(gFicheroProyecto, kProyectoGPS), 1);
    FijarDialogosComponentes({});
  }
  void TearDown() override {
    // The chooser from Elegir holds a pointer to this fixture, so it must be taken out before the
    // fixture is destroyed.
    FijarDialogosComponentes({});
    AplicacionTest::TearDown();
  }
  // Runs the screen with the steps; its result.
  INT_PTR Ejecutar(ui::Script script) {
    // DoModal returns only after the screen closes, so the steps have to be queued first, and the
    // script has to end by closing the screen.
    ui::Run(std::move(script));
    CDlgComponentes pantalla;
    return pantalla.DoModal();
  }
  // Reads the entry back from the job file, so it tells what was saved and not what the list
  // shows. A kind without a file gives "".
  std::string Entrada(int tipo) {
    char ruta[kLongitudRutaProyecto];
    ObtenerFicheroProyecto(ruta, tipo, gFicheroProyecto);
    return ruta;
  }
  // A chooser that gives this path and notes what it was asked for.
  void Elegir(const char* ruta) {
    // Only the file chooser is filled in; the dialogs for sections, images and shapefiles stay
    // empty. The folder, extension and mode asked for are noted as one text, such as
    // "Puntos|pun|open".
    DialogosComponentes d;
    // The lambda keeps the pointer and not the text, so ruta must live until the screen has
    // closed; the tests pass literals.
    d.seleccionarFichero = [this, ruta](char* salida, const char* carpeta, const char* extension, bool guardar,
                                        const char*) {
      pedidos_.push_back(std::string(carpeta) + "|" + extension + (guardar ? "|save" : "|open"));
      std::snprintf(salida, 256, "%s", ruta);
      return 1;
    };
    FijarDialogosComponentes(d);
  }
  std::vector<std::string> pedidos_;
  ui::Session session_;
};

// Covers the three columns of all eleven rows: the kind, its files and a mark.
TEST_F(PantallaComponentes, OpensWithOneRowPerKindAndItsFiles) {
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Obra\\Replanteo.pun", kComponentePuntos), 1);
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Obra\\Plano.dxf", kComponenteCartografia), 1);
  std::string texto = root_.Read(gFicheroProyecto);
  // The list entries are written straight into the text of the job file. The line break in each
  // key makes it match only while the entry is empty. If a key line were missing, find would give
  // npos and replace would throw.
  for (auto [de, a] : {std::pair{"TRA1=\n", "TRA1=a.tra\n"}, {"TRA2=\n", "TRA2=b.tra\n"}, {"IMG1=\n", "IMG1=f.jpg\n"}})
    texto.replace(texto.find(de), std::string(de).size(), a);
  root_.Write(gFicheroProyecto, texto);

  // Replanteo.pun and Plano.dxf appear without folder or extension, the two sections files are
  // joined as "a,b", and the image keeps its extension. The mark is "*" with a file and one space
  // without. The literal is split after \xED because a hex escape takes every hex digit that
  // follows, and the next letter, a, is one.
  const std::vector<std::vector<std::string>> filas = {
      {"Puntos", "Replanteo", "*"},        {"Eje", "", " "},
      {"Rasante", "", " "},                {"Peraltes", "", " "},
      {"Transversales", "a,b", "*"},       {"Resultados", "", " "},
      {"Longitudinales", "", " "},         {"Superficies", "", " "},
      {"Cartograf\xED" "a(DXF)", "Plano", "*"}, {"Cartograf\xED" "a(Im\xE1genes)", "f.jpg", "*"},
      {"Cartograf\xED" "a(Shape)", "", " "},
  };
  ui::Script s;
  s.Do([&] {
    EXPECT_EQ(ui::Text(CDlgComponentes::kIdProyecto), "\\Msl\\Obra\\Obra.prj");
    EXPECT_EQ(ui::Text(CDlgComponentes::kIdEtiqueta), "Proyecto");
    EXPECT_EQ(ui::Text(CDlgComponentes::kIdSeleccionar), "Seleccionar");
    EXPECT_EQ(ui::Text(CDlgComponentes::kIdSuprimir), "Suprimir");
    // A fatal failure here leaves only this step: the cells are not read, but the script goes on
    // and closes the screen.
    ASSERT_EQ(SendMessage(ui::Control(CDlgComponentes::kIdLista), LVM_GETITEMCOUNT, 0, 0), 11);
    for (int i = 0; i < 11; ++i)
      for (int c = 0; c < 3; ++c) EXPECT_EQ(Celda(i, c), filas[i][c]) << "row " << i << " column " << c;
  });
  s.Close();
  EXPECT_EQ(Ejecutar(s), IDCANCEL);
  EXPECT_TRUE(ui::Failures().empty());
}

// Choosing a file for a kind: set when there was none, replaced when it is
// another, nothing when it is the same one again.
TEST_F(PantallaComponentes, ChoosingAFileSetsOrReplacesTheKindsEntry) {
  // The third case chooses \MSL\OBRA\e1.EJE while the job has \Msl\Obra\E1.eje. The paths differ
  // only in letter case, so they count as the same file and the old spelling stays.
  struct Caso {
    int fila, tipo;
    const char* anterior;
    const char* elegido;
    const char* pedido;
    const char* despues;
  } casos[] = {
      {0, kComponentePuntos, "", "\\Msl\\Obra\\Nuevos.pun", "Puntos|pun|open", "\\Msl\\Obra\\Nuevos.pun"},
      {1, kComponenteEje, "\\Msl\\Obra\\E1.eje", "\\Msl\\Obra\\E2.eje", "Ejes|eje|open", "\\Msl\\Obra\\E2.eje"},
      {1, kComponenteEje, "\\Msl\\Obra\\E1.eje", "\\MSL\\OBRA\\e1.EJE", "Ejes|eje|open", "\\Msl\\Obra\\E1.eje"},
      {7, kComponenteSuperficie, "", "\\Msl\\Obra\\S.sup", "Superficies|sup|open", "\\Msl\\Obra\\S.sup"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.elegido);
    // The cases share one job file. The third starts from E1.eje only because this line replaces
    // the E2.eje left by the second; "" starts a kind without a file.
    ASSERT_EQ(FijarFicheroProyecto(c.anterior, c.tipo), 1);
    std::string antes = root_.Read(gFicheroProyecto);
    pedidos_.clear();
    Elegir(c.elegido);
    ui::Script s;
    s.Do([&] { ui::ClickListRow(CDlgComponentes::kIdLista, c.fila); }).Click(CDlgComponentes::kIdSeleccionar);
    // Looked at while the screen is still open, so the list itself must have been refreshed.
    s.Do([&] { EXPECT_EQ(Celda(c.fila, 2), "*"); });
    s.Close();
    // The result is IDCANCEL, yet the choice is found in the job file below: closing the screen
    // does not undo it.
    EXPECT_EQ(Ejecutar(s), IDCANCEL);
    EXPECT_EQ(pedidos_, std::vector<std::string>{c.pedido});
    EXPECT_EQ(Entrada(c.tipo), c.despues);
    // True for the third case alone. The whole file is compared, so a change to any other line
    // would show too.
    if (std::string(c.despues) == c.anterior) {
      EXPECT_EQ(root_.Read(gFicheroProyecto), antes) << "nothing rewritten";
    }
  }
  EXPECT_TRUE(Cajas().empty());
}

// Results are kept in two places: the entry in the job file and gFicheroResultados. Both must
// follow the choice, or the running program would go on with the previous results path.
TEST_F(PantallaComponentes, AChosenResultsFileBecomesTheJobsResults) {
  Elegir("\\Msl\\Obra\\Otro.res");
  ui::Script s;
  s.Do([] { ui::ClickListRow(CDlgComponentes::kIdLista, 5, true); }).Click(CDlgComponentes::kIdSeleccionar).Close();
  Ejecutar(s);
  EXPECT_EQ(Entrada(kComponenteResultados), "\\Msl\\Obra\\Otro.res");
  EXPECT_STREQ(gFicheroResultados, "\\Msl\\Obra\\Otro.res");
}

// The drawing needs its cache first; when it cannot be built the box says
// why and the job keeps its drawing.
TEST_F(PantallaComponentes, ADrawingWhoseCacheCannotBeBuiltChangesNothing) {
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Obra\\Viejo.dxf", kComponenteCartografia), 1);
  // This file has only the end mark and no entities, which is what makes the cache fail; the test
  // after this one uses a file with one point.
  root_.Write("\\Msl\\Obra\\Nuevo.dxf", "0\nEOF\n");
  Elegir("\\Msl\\Obra\\Nuevo.dxf");
  ui::Script s;
  // The box opens during the click on the select button, so its answer is queued right after that
  // click. Its text is the catalogue message with " (1)" added.
  s.Do([] { ui::ClickListRow(CDlgComponentes::kIdLista, 8); })
      .Click(CDlgComponentes::kIdSeleccionar)
      .AnswerBox(IDOK, M(0, 4, 110) + std::string(" (1)"))
      .Close();
  Ejecutar(s);
  // The drawing's chooser is asked with an empty folder, unlike the points, alignment and surface
  // choosers, which name theirs.
  EXPECT_EQ(pedidos_, std::vector<std::string>{"|dxf|open"});
  EXPECT_EQ(Entrada(kComponenteCartografia), "\\Msl\\Obra\\Viejo.dxf");
  EXPECT_FALSE(plat::FileExists("\\Msl\\Obra\\Nuevo.bin"));
}

// A readable drawing gets its cache beside it before it joins the job.
TEST_F(PantallaComponentes, ADrawingJoinsTheJobWithItsCache) {
  // The entities section holds one POINT, with x = 1 under group code 10 and y = 2 under group
  // code 20.
  root_.Write("\\Msl\\Obra\\Nuevo.dxf", "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1\n20\n2\n0\nENDSEC\n0\nEOF\n");
  Elegir("\\Msl\\Obra\\Nuevo.dxf");
  ui::Script s;
  s.Do([] { ui::ClickListRow(CDlgComponentes::kIdLista, 8); }).Click(CDlgComponentes::kIdSeleccionar).Close();
  Ejecutar(s);
  EXPECT_EQ(Entrada(kComponenteCartografia), "\\Msl\\Obra\\Nuevo.dxf");
  // The cache takes the drawing's name with .bin, and for this single point it has 32 + 64 = 96
  // bytes.
  EXPECT_EQ(plat::FileSize("\\Msl\\Obra\\Nuevo.bin"), 4 * 8 + 64);
  EXPECT_TRUE(Cajas().empty());
}

// Removing takes the entry out of the job; the data files stay, only the
// drawing's cache goes.
TEST_F(PantallaComponentes, RemovingClearsTheEntryButKeepsTheDataFiles) {
  root_.Write("\\Msl\\Obra\\P.pun", "P1 1 2 3\n");
  root_.Write("\\Msl\\Obra\\R.res", "");
  root_.Write("\\Msl\\Obra\\Plano.dxf", "0\nEOF\n");
  root_.Write("\\Msl\\Obra\\Plano.bin", "cache");
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Obra\\P.pun", kComponentePuntos), 1);
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Obra\\R.res", kComponenteResultados), 1);
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Obra\\Plano.dxf", kComponenteCartografia), 1);
  // Set by hand so that the check for "" further down proves that the removal cleared it.
  std::snprintf(gFicheroResultados, sizeof gFicheroResultados, "\\Msl\\Obra\\R.res");
  ui::Script s;
  // Rows 0, 5 and 8 are points, results and the DXF drawing. The steps run later, inside DoModal,
  // so each lambda takes its own copy of fila.
  for (int fila : {0, 5, 8}) {
    s.Do([fila] { ui::ClickListRow(CDlgComponentes::kIdLista, fila); }).Click(CDlgComponentes::kIdSuprimir);
    s.Do([fila] { EXPECT_EQ(Celda(fila, 1), ""); });
  }
  s.Close();
  Ejecutar(s);
  for (int tipo : {kComponentePuntos, kComponenteResultados, kComponenteCartografia}) EXPECT_EQ(Entrada(tipo), "");
  EXPECT_STREQ(gFicheroResultados, "");
  EXPECT_TRUE(plat::FileExists("\\Msl\\Obra\\P.pun"));
  EXPECT_TRUE(plat::FileExists("\\Msl\\Obra\\R.res"));
  EXPECT_TRUE(plat::FileExists("\\Msl\\Obra\\Plano.dxf"));
  EXPECT_FALSE(plat::FileExists("\\Msl\\Obra\\Plano.bin"));
  EXPECT_TRUE(Cajas().empty());
}

// The lists have dialogs of their own; without a row nothing happens; a
// screen the program has not installed opens nothing and changes nothing.
TEST_F(PantallaComponentes, ListRowsOpenTheirDialogsAndMissingScreensOpenNothing) {
  // Each dialog only adds its name to this list, so the order and the number of openings can be
  // compared at the end.
  std::vector<std::string> abiertos;
  DialogosComponentes d;
  d.transversales = [&] { abiertos.push_back("tra"); };
  d.imagenes = [&] { abiertos.push_back("img"); };
  d.shapes = [&] { abiertos.push_back("shp"); };
  FijarDialogosComponentes(d);
  ui::Script s;
  // Nothing is selected yet, so neither button may open a dialog or a box.
  s.Click(CDlgComponentes::kIdSeleccionar).Click(CDlgComponentes::kIdSuprimir);
  // Both buttons are tried on each list row, and both must open the row's dialog. That is why
  // every name is expected twice: the remove button does not clear a list by itself.
  for (int fila : {4, 9, 10})
    for (int boton : {CDlgComponentes::kIdSeleccionar, CDlgComponentes::kIdSuprimir})
      s.Do([fila] { ui::ClickListRow(CDlgComponentes::kIdLista, fila); }).Click(boton);
  // No file chooser here: a single kind's row is left as it was.
  std::string antes;
  // antes is read when the step runs, after the clicks on the list rows, so the comparison at the
  // end covers the click on row 2 alone. The next step finds the components screen still open.
  s.Do([&] {
     ui::ClickListRow(CDlgComponentes::kIdLista, 2);
     antes = root_.Read(gFicheroProyecto);
   })
      .Click(CDlgComponentes::kIdSeleccionar)
      .Do([] { EXPECT_NE(ui::FindDialog(CDlgComponentes::kPlantilla), nullptr); })
      .Close();
  Ejecutar(s);
  EXPECT_EQ(abiertos, (std::vector<std::string>{"tra", "tra", "img", "img", "shp", "shp"}));
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(root_.Read(gFicheroProyecto), antes);
  EXPECT_TRUE(ui::Failures().empty());
}

// The program's shapefile row opens the shapefile layers screen on the
// job's list.
TEST_F(PantallaComponentes, TheShapefileRowOpensTheShapefileLayersScreen) {
  // Replaces the empty dialogs from SetUp with the program's own; TearDown takes them out again.
  InstalarPantallasPrograma();
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Capas\\Bordillos.shp", kComponenteShapes), 1);
  // Carries the finding out of the step, and stays false if the step is never reached.
  bool abierta = false;
  ui::Script s;
  s.Do([] { ui::ClickListRow(CDlgComponentes::kIdLista, 10); })
      .Click(CDlgComponentes::kIdSeleccionar)
      .Do([&] {
        abierta = ui::FindDialog(560) != nullptr;
        EXPECT_TRUE(ui::ClickTreeItem(1102, "Bordillos.shp"));
      })
      .ClickAt(228, 10)
      .Close();
  Ejecutar(s);
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(ui::Failures().empty());
}

}  // namespace
