// The record pickers run headless: the search list, the base and point
// pickers and the point selection by range and code.
#include <optional>
#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/testing/screen_layout.h"
#include "project/code_library.h"
#include "project/data_files.h"
#include "project/file_browser_screen.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/point_selection.h"
#include "project/point_selection_dialog.h"
#include "project/record_list_lines.h"
#include "project/record_pickers.h"
#include "project/record_search_dialog.h"
#include "project/tests/project_fixture.h"
#include "project/typed_access.h"

namespace {

namespace ui = plat::automation;
using S = CDlgSeleccionarPuntos;
using P = CDlgSeleccionRegistro<RegistroBase>;

constexpr const char* kPuntos = "\\Msl\\Obra\\campo.pun";
constexpr const char* kBases = "\\Msl\\Obra\\bases.bse";
constexpr const char* kCodigos = "\\Msl\\Obra\\codigos.bdc";

// Adds a real job file to the project fixture, with helpers that write a data file and attach it
// to the job. It opens no session, so that tests can choose their own screen size.
class RecordPickersJob : public ProyectoTest {
 protected:
  void SetUp() override {
    ProyectoTest::SetUp();
    CDlgBase::FijarTecladoPantalla(false);
    // The job file has to exist before Codigos runs, because that helper attaches the code library
    // to the job. The base SetUp comes first as it sets the path used here.
    ASSERT_EQ(CrearFicheroProyecto(gFicheroProyecto, kProyectoGPS), 1);
    Codigos({{"ARB", 0}});
  }
  void TearDown() override {
    CDlgBase::FijarTecladoPantalla(true);
    ProyectoTest::TearDown();
  }
  // Writes the points file and makes it the job's own. A failed ASSERT here ends only this helper,
  // not the test that called it.
  void Puntos(const std::string& contenido) {
    root_.Write(kPuntos, contenido);
    ASSERT_EQ(FijarFicheroProyecto(kPuntos, kComponentePuntos), 1);
  }
  // Builds a code library from pairs of name and type, with the name also used as the layer. A
  // second call overwrites the same file, so a test can replace the single ARB code that SetUp
  // leaves.
  void Codigos(std::vector<std::pair<const char*, int>> codigos) {
    ListaCodigos lista;
    for (auto [nombre, tipo] : codigos) {
      RegistroCodigo c;
      std::snprintf(c.Nombre, sizeof c.Nombre, "%s", nombre);
      std::snprintf(c.Capa, sizeof c.Capa, "%s", nombre);
      c.Tipo = tipo;
      lista.Anadir(c);
    }
    ASSERT_EQ(GrabarFicheroCodigos(lista.Numero(), lista, kCodigos), 1);
    ASSERT_EQ(FijarFicheroProyecto(kCodigos, kComponenteCodigos), 1);
  }
  // Joins the mark of each point in vector order, so \"01\" means that the second of two points is
  // marked. One string compare then checks the marks, their order and the number of points.
  static std::string Marcas(const CVectorBloques<RegistroPunto>& p) {
    std::string r;
    for (int i = 0; i < p.Numero(); ++i) r += p[i].Atributo;
    return r;
  }
  // Reads the rows straight from the list box of the active dialog. LB_GETTEXT copies without a
  // length limit, so rows must stay shorter than the 300-byte buffer.
  static std::vector<std::string> Lista(int id) {
    std::vector<std::string> r;
    HWND h = ui::Control(id);
    const int n = static_cast<int>(SendMessage(h, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char t[300] = "";
      SendMessage(h, LB_GETTEXT, i, reinterpret_cast<LPARAM>(t));
      r.push_back(t);
    }
    return r;
  }
  // Presses OK by its place on the screen, not by a control id. The position belongs to the
  // default session; the test that changes the screen size closes its dialogs instead.
  static void Aceptar(ui::Script& s) { s.ClickAt(228, 10); }
};

class RecordPickers : public RecordPickersJob {
 protected:
  ui::Session session_;
};

using RecordPickersScreens = RecordPickersJob;

// ---- the search list ----

TEST_F(RecordPickers, TheListShowsEveryRecordInFileOrderAndABadLineAsAnEmptyRow) {
  // The line beginning with an asterisk is skipped altogether, while 77777 lacks its second value
  // and keeps an empty row. Dropping that row too would shift the numbers of the rows after it
  // away from the records in the file.
  root_.Write("\\Msl\\Obra\\l.lon", "0 100.5\n* note\n20 101.25 EJE\n77777\n40 99\n");
  root_.Write("\\Msl\\Obra\\p.pun", "1 10 20 30 A\nmal linea\n2 11 21 31 B\n");
  const struct {
    int tipo;
    const char* ruta;
    std::vector<std::string> filas;
  } casos[] = {
      {kDatosPerfil, "\\Msl\\Obra\\l.lon", {"0.000 100.500", "20.000 101.250", "", "40.000 99.000"}},
      {kDatosPunto, "\\Msl\\Obra\\p.pun", {"1", "", "2"}},
      {kDatosPunto, "\\Msl\\Obra\\falta.pun", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ruta);
    std::vector<std::string> lineas;
    const int n = LineasListaRegistros(c.tipo, c.ruta, lineas);
    EXPECT_EQ(lineas, c.filas);
    // Row i is record i of the file: the same count the file reports.
    EXPECT_EQ(n, ContarRegistrosFichero(c.ruta) < 0 ? -1 : static_cast<int>(c.filas.size()));
    // Scripts are queued before DoModal, which blocks until a step closes the dialog. This one
    // reads the rows and then closes, so the dialog gives IDCANCEL and the chosen index stays at
    // -1.
    ui::Script s;
    s.Do([&] { EXPECT_EQ(Lista(CDlgBuscarElemento::kIdLista), c.filas); }).Close();
    ui::Run(std::move(s));
    CDlgBuscarElemento d(nullptr);
    d.tipo = c.tipo;
    std::snprintf(d.ruta, sizeof d.ruta, "%s", c.ruta);
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    EXPECT_EQ(d.elegido, -1);
  }
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

TEST_F(RecordPickers, SearchingPointsChecksTheTextFindsTheLastOfTheNameAndStaysOpenOtherwise) {
  // The name 7 stands at index 0 and again at index 2. The search takes the later one, so the
  // expected choice is 2.
  Puntos("7 1 1 1 A\n8 2 2 2 B\n7 3 3 3 C\n");
  ui::Script s;
  // OK before a pick: nothing, the screen stays.
  Aceptar(s);
  s.Do([] { EXPECT_EQ(ui::FindDialog(CDlgBuscarElemento::kPlantilla), ui::ActiveDialog()); });
  // Not a whole number: the field check's warning, no search.
  s.SetText(CDlgBuscarElemento::kIdTexto, "P1").Click(CDlgBuscarElemento::kIdBuscar).AnswerBox(IDOK);
  // A number the file lacks: (0,3,2), still open.
  s.SetText(CDlgBuscarElemento::kIdTexto, "9").Click(CDlgBuscarElemento::kIdBuscar).AnswerBox(IDOK, M(0, 3, 2));
  s.Do([] { EXPECT_EQ(ui::FindDialog(CDlgBuscarElemento::kPlantilla), ui::ActiveDialog()); });
  // A search that finds its point needs no OK: it ends the dialog by itself with kElegido, so this
  // is the last step.
  s.SetText(CDlgBuscarElemento::kIdTexto, "7").Click(CDlgBuscarElemento::kIdBuscar);
  ui::Run(std::move(s));
  CDlgBuscarElemento d(nullptr);
  d.tipo = kDatosPunto;
  std::snprintf(d.ruta, sizeof d.ruta, "%s", kPuntos);
  EXPECT_EQ(d.DoModal(), CDlgBuscarElemento::kElegido);
  EXPECT_EQ(d.elegido, 2);
  const std::vector<std::string> cajas = Boxes();
  ASSERT_EQ(cajas.size(), 2u);
  // The first box was answered without a check of its text, so this makes sure it was the field
  // warning and not the message for a number that is missing.
  EXPECT_NE(cajas[0], M(0, 3, 2));
  EXPECT_EQ(cajas[1], M(0, 3, 2));
  EXPECT_EQ(ui::StepsLeft(), 0u);
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

TEST_F(RecordPickers, APickedRowFillsTheTextAndADoubleClickEndsWithIt) {
  root_.Write("\\Msl\\Obra\\l.lon", "0 100.5\n20 101.25\n40 99\n");
  ui::Script s;
  s.SelectList(CDlgBuscarElemento::kIdLista, 1).Do([] {
    EXPECT_EQ(ui::Text(CDlgBuscarElemento::kIdTexto), "20.000 101.250");
  });
  // A profile has no search of its own.
  s.SetText(CDlgBuscarElemento::kIdTexto, "40").Click(CDlgBuscarElemento::kIdBuscar).AnswerBox(IDOK, M(0, 3, 2));
  s.Do([] {
    HWND lista = ui::Control(CDlgBuscarElemento::kIdLista);
    RECT fila{};
    // LB_GETITEMRECT gives client coordinates, while the double click wants screen ones, so the
    // middle of row 2 is converted before it is used.
    SendMessage(lista, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&fila));
    POINT p{(fila.left + fila.right) / 2, (fila.top + fila.bottom) / 2};
    ClientToScreen(lista, &p);
    ui::DoubleClickAt(p.x, p.y);
  });
  ui::Run(std::move(s));
  CDlgBuscarElemento d(nullptr);
  d.tipo = kDatosPerfil;
  std::snprintf(d.ruta, sizeof d.ruta, "%s", "\\Msl\\Obra\\l.lon");
  EXPECT_EQ(d.DoModal(), CDlgBuscarElemento::kElegido);
  EXPECT_EQ(d.elegido, 2);
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

// ---- base and point pickers ----

TEST_F(RecordPickers, ABaseIsChosenFromTheJobsFileAndOkWantsOne) {
  // The fields are name, three coordinates, scale and code, so choosing row 1 must bring back
  // 0.9996 and clavo along with the name B2.
  root_.Write(kBases, "B1 100 200 30 1 vertice\nB2 110.25 210 31 0.9996 clavo\n");
  ASSERT_EQ(FijarFicheroProyecto(kBases, kComponenteBases), 1);
  // The second argument decides whether the button for another file is shown: false hides it here,
  // true shows it in the next test.
  CDlgSeleccionBase d(nullptr, false);
  ASSERT_EQ(d.CargarBases(), 1);
  EXPECT_STREQ(d.NombreFichero(), "bases.bse");
  ui::Script s;
  s.Do([] {
    EXPECT_FALSE(ui::IsVisible(P::kIdOtro));
    EXPECT_EQ(Lista(P::kIdLista), (std::vector<std::string>{"B1", "B2"}));
  });
  // OK without a choice raises (0,4,62) and leaves the picker open, which is why the script can go
  // on to select a row.
  Aceptar(s);
  s.AnswerBox(IDOK, M(0, 4, 62));
  s.SelectList(P::kIdLista, 1).Do([] {
    EXPECT_EQ(ui::Text(P::kIdX), "110.250");
    EXPECT_EQ(ui::Text(P::kIdZ), "31.000");
  });
  Aceptar(s);
  ui::Run(std::move(s));
  EXPECT_EQ(d.DoModal(), IDOK);
  EXPECT_STREQ(d.elegido.Nombre, "B2");
  EXPECT_EQ(d.elegido.Escala, 0.9996);
  EXPECT_STREQ(d.elegido.Codigo, "clavo");
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

TEST_F(RecordPickers, WithoutABaseFileTheListIsEmptyAndNamedQuestionMark) {
  CDlgSeleccionBase d(nullptr, true);
  // Loading succeeds even though the job has no bases file; the screen then opens without any
  // message and shows a question mark as the file name.
  ASSERT_EQ(d.CargarBases(), 1);
  ui::Script s;
  s.Do([] {
    EXPECT_TRUE(Lista(P::kIdLista).empty());
    EXPECT_EQ(ui::Text(P::kIdNombreFichero), "?");
    EXPECT_TRUE(ui::IsVisible(P::kIdOtro));
  });
  s.Close();
  ui::Run(std::move(s));
  EXPECT_EQ(d.DoModal(), IDCANCEL);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

// A file chosen through "..." that is gone when it is read (a card taken
// out): the error, and file, name, list and choice stay as they were.
TEST_F(RecordPickers, AnotherFileThatCannotBeReadChangesNothing) {
  root_.Write(kBases, "B1 100 200 30 1 vertice\n");
  root_.Write("\\Msl\\Obra\\otras.bse", "C1 1 2 3 1 x\n");
  ASSERT_EQ(FijarFicheroProyecto(kBases, kComponenteBases), 1);
  CDlgSeleccionBase d(nullptr, true);
  ASSERT_EQ(d.CargarBases(), 1);
  ui::Script s;
  // The order matters: the file must still exist to be clicked in the tree, and must be gone
  // before OK makes the picker read it. The first OK goes to the browser, the second to the picker
  // underneath.
  s.SelectList(P::kIdLista, 0).Click(P::kIdOtro).Advance(CDlgSeleccionFichero::kEsperaLlenado).Do([&] {
    ui::ClickTreeItem(CDlgSeleccionFichero::kIdArbol, "otras.bse");
    BorrarFichero("\\Msl\\Obra\\otras.bse");
  });
  Aceptar(s);
  s.AnswerBox(IDOK, M(0, 4, 34)).Do([] {
    EXPECT_EQ(Lista(P::kIdLista), std::vector<std::string>{"B1"});
    EXPECT_EQ(ui::Text(P::kIdNombreFichero), "bases.bse");
    EXPECT_EQ(ui::Text(P::kIdX), "100.000");
  });
  Aceptar(s);
  ui::Run(std::move(s));
  EXPECT_EQ(d.DoModal(), IDOK);
  // B1 was selected before the failed change and is returned without being selected again, which
  // shows that the choice survived along with the list.
  EXPECT_STREQ(d.elegido.Nombre, "B1");
  EXPECT_STREQ(d.Ruta(), kBases);
  EXPECT_EQ(d.Registros().Numero(), 1);
  EXPECT_EQ(ui::StepsLeft(), 0u);
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

TEST_F(RecordPickers, ThePointPickerTakesTheCallersPointsAndCanFixTheFile) {
  Puntos("1 1 1 1 A\n");
  CVectorBloques<RegistroPunto> dados;
  RegistroPunto p;
  std::snprintf(p.Nombre, sizeof p.Nombre, "Q9");
  p.X = 5.5;
  std::snprintf(p.Codigo, sizeof p.Codigo, "BOR,ARB");
  dados.Anadir(p);
  CDlgSeleccionPunto d(nullptr);
  // The picker gets a pointer to the caller's vector, so the vector must outlive the dialog. With
  // it set, the list shows Q9 and not the point 1 from the job's file.
  d.puntosDados = &dados;
  // Hides the button for another file, as the false argument does for bases.
  d.ficheroFijo = true;
  ASSERT_EQ(d.CargarPuntos(), 1);
  ui::Script s;
  s.Do([] {
    EXPECT_FALSE(ui::IsVisible(P::kIdOtro));
    EXPECT_EQ(Lista(P::kIdLista), std::vector<std::string>{"Q9"});
  });
  Aceptar(s);
  s.AnswerBox(IDOK, M(0, 4, 63)).SelectList(P::kIdLista, 0);
  Aceptar(s);
  ui::Run(std::move(s));
  EXPECT_EQ(d.DoModal(), IDOK);
  EXPECT_STREQ(d.elegido.Nombre, "Q9");
  // A code that is itself a list with a comma comes back whole.
  EXPECT_STREQ(d.elegido.Codigo, "BOR,ARB");
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

// ---- the point selection ----

TEST_F(RecordPickers, ARangeMarksOnlyNamesBeginningWithADigitAndKeepsEarlierMarks) {
  // Names count by their leading digits, so 7A stands for 7. The range 5 to 10 therefore marks 5,
  // 7A and 10, giving 0111000, and compares them as numbers, since as text 10 would come before 5.
  Puntos("4 0 0 0\n5 0 0 0\n7A 0 0 0\n10 0 0 0\n11 0 0 0\nBASE 0 0 0\nPK 0 0 0\n");
  // A range whose start is above its end marks nothing, and neither does one with an empty start,
  // which is not read as 0.
  const struct {
    const char *desde, *hasta, *marcas;
  } casos[] = {
      {"10", "5", "0000000"},
      {"5", "10", "0111000"},
      {"0", "3", "0000000"},  // "BASE" and "PK" are no number 0
      {"", "10", "0000000"},
      {"0", "11", "1111100"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.desde) + " " + c.hasta);
    // A fresh, empty vector for each row makes the selection read the job's file again, so marks
    // from one range cannot leak into the next.
    CVectorBloques<RegistroPunto> puntos;
    ui::Script s;
    s.Do([] {
      EXPECT_EQ(ui::Text(S::kIdDesde), "0");
      EXPECT_EQ(ui::Text(S::kIdEstado), "0 " + M(0, 6, 25));
    });
    s.SetText(S::kIdDesde, c.desde).SetText(S::kIdHasta, c.hasta).Click(S::kIdRango);
    Aceptar(s);
    ui::Run(std::move(s));
    ASSERT_TRUE(SeleccionarPuntos(nullptr, puntos));
    EXPECT_EQ(Marcas(puntos), c.marcas);
  }
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

TEST_F(RecordPickers, ACodeAnywhereInTheListMarksAndCancelClearsEverything) {
  // Asking for ARB marks point 1 and also point 2, whose list holds it in second place and in
  // lower case. XARB stays out, because a whole code has to match and not a part of it.
  Puntos("1 0 0 0 ARB\n2 0 0 0 BOR I,arb\n3 0 0 0 BOR\n4 0 0 0 XARB\n50 0 0 0 MUR\n");
  Codigos({{"ARB", 0}, {"BOR", 1}, {"MUR", 0}});
  CVectorBloques<RegistroPunto> puntos;
  ui::Script s;
  s.Do([] {
    HWND combo = ui::Control(S::kIdCodigo);
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 3);
  });
  // Point 50 is marked by range first. The code search then adds points 1 and 2 without clearing
  // it, hence the count of 3 and the marks 11001.
  s.SetText(S::kIdDesde, "50").SetText(S::kIdHasta, "50").Click(S::kIdRango);
  s.SelectComboText(S::kIdCodigo, "ARB").Click(S::kIdPorCodigo).Do([] {
    EXPECT_EQ(ui::Text(S::kIdEstado), "3 " + M(0, 6, 25));
  });
  Aceptar(s);
  ui::Run(std::move(s));
  ASSERT_TRUE(SeleccionarPuntos(nullptr, puntos));
  EXPECT_EQ(Marcas(puntos), "11001");

  // Cancel: the caller's points as they were; inside the screen every mark went.
  CVectorBloques<RegistroPunto> antes = puntos;
  ui::Script t;
  t.Click(S::kIdTodos).Do([] { EXPECT_EQ(ui::Text(S::kIdEstado), "5 " + M(0, 6, 25)); }).Close();
  ui::Run(std::move(t));
  EXPECT_FALSE(SeleccionarPuntos(nullptr, puntos));
  EXPECT_EQ(Marcas(puntos), Marcas(antes));
  // SeleccionarPuntos does not show the dialog's own vector, so the dialog is run directly here to
  // see that cancelling sets all its marks back to 0.
  CDlgSeleccionarPuntos d(nullptr);
  ui::Script u;
  u.Click(S::kIdTodos).Close();
  ui::Run(std::move(u));
  EXPECT_EQ(d.DoModal(), IDCANCEL);
  EXPECT_EQ(Marcas(d.puntos), "00000");
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

TEST_F(RecordPickers, GivenPointsAreMarkedWithoutReadingTheFileAndNoFileIsRefused) {
  CVectorBloques<RegistroPunto> puntos;
  // No points file and none given: (0,4,25) and the screen ends.
  EXPECT_FALSE(SeleccionarPuntos(nullptr, puntos));
  EXPECT_EQ(Boxes(), std::vector<std::string>{M(0, 4, 25)});
  RegistroPunto p;
  // The same record is reused with a new name each time, so Anadir has to store a copy for the two
  // points to differ.
  for (const char* n : {"3", "4"}) {
    std::snprintf(p.Nombre, sizeof p.Nombre, "%s", n);
    puntos.Anadir(p);
  }
  ui::Script s;
  // The job still has no points file, so the marks can only come from the two given points: 3 lies
  // outside 4 to 9 and 4 inside, which gives 01.
  s.SetText(S::kIdDesde, "4").SetText(S::kIdHasta, "9").Click(S::kIdRango);
  Aceptar(s);
  ui::Run(std::move(s));
  ASSERT_TRUE(SeleccionarPuntos(nullptr, puntos));
  EXPECT_EQ(Marcas(puntos), "01");
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

// ---- the screens as they look ----

TEST_F(RecordPickersScreens, EveryPickerFitsBothOrientationsInBothLanguages) {
  Puntos("1 10 20 30 ARB\n2 11 21 31 BOR\n");
  root_.Write(kBases, "B1 100 200 30 1 vertice\n");
  ASSERT_EQ(FijarFicheroProyecto(kBases, kComponenteBases), 1);
  Codigos({{"ARB", 0}, {"BOR", 1}});
  struct Caso {
    const char* idioma;
    int ancho, alto;
  };
  for (const Caso& c : {Caso{"es", 240, 320}, Caso{"en", 240, 320}, Caso{"es", 320, 240}, Caso{"en", 320, 240}}) {
    SCOPED_TRACE(std::string(c.idioma) + " " + std::to_string(c.ancho));
    shell_testing::InstallShippedCatalogues(root_, c.idioma);
    // Lives for one pass of the loop, so each size gets a new session and the old one is gone
    // before the next is made.
    std::optional<ui::Session> sesion(std::in_place, c.ancho, c.alto);
    const std::string pie = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait") + ".png";
    // Ends a script with the layout check, a picture and a close. Without the close DoModal would
    // not return and the next picker would never open.
    auto Mirar = [&](ui::Script& s, const char* nombre) {
      s.Do([&] { EXPECT_EQ(plat::testing::LayoutFaults(ui::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{}); });
      s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-" + nombre + "-" + pie).Close();
    };
    {
      ui::Script s;
      // A row is selected first, so that the check and the picture cover a filled text field and
      // not an empty one.
      s.SelectList(CDlgBuscarElemento::kIdLista, 1);
      Mirar(s, "record-search");
      ui::Run(std::move(s));
      CDlgBuscarElemento d(nullptr);
      d.tipo = kDatosPunto;
      std::snprintf(d.ruta, sizeof d.ruta, "%s", kPuntos);
      d.DoModal();
    }
    {
      ui::Script s;
      s.SelectList(P::kIdLista, 0);
      Mirar(s, "base-picker");
      ui::Run(std::move(s));
      CDlgSeleccionBase d(nullptr, true);
      // The base and point pickers are loaded before DoModal, whereas the search list takes only a
      // type and a path, and the point selection needs neither.
      d.CargarBases();
      d.DoModal();
    }
    {
      ui::Script s;
      s.SelectList(P::kIdLista, 1);
      Mirar(s, "point-picker");
      ui::Run(std::move(s));
      CDlgSeleccionPunto d(nullptr);
      d.CargarPuntos();
      d.DoModal();
    }
    {
      ui::Script s;
      s.Click(S::kIdTodos);
      Mirar(s, "point-selection");
      ui::Run(std::move(s));
      CDlgSeleccionarPuntos d(nullptr);
      d.DoModal();
    }
    // Checked inside the loop, while the session is still alive, so a step that was never played
    // is reported under its own language and size.
    EXPECT_EQ(ui::StepsLeft(), 0u);
    EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
  }
  // The loop ends in English, so Spanish, the language the fixture starts with, is put back.
  shell_testing::InstallShippedCatalogues(root_, "es");
}

}  // namespace
