// The observation viewer driven as a surveyor uses it: the tree of recorded
// points, the filter on one point, the busy worker, the export menu and its
// questions, and the screen's layout in both orientations and languages.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/exports/observation_viewer.h"
#include "crsui/move_coordinates_screen.h"
#include "app/startup/menu_handlers.h"
#include "gnss/receiver_systems.h"
#include "app/exports/report_components_dialog.h"
#include "app/tests/observation_fixture.h"
#include "platform/testing/popup_layout.h"
#include "platform/testing/screen_layout.h"
#include "platform/testing/write_faults.h"
#include "platform/ui/controls.h"
#include "project/file_browser_screen.h"

namespace {

namespace ui = plat::automation;
using V = CDlgExportar;
using B = CDlgSeleccionFichero;

// Every item of the tree, indented by two blanks a level.
void Items(HWND arbol, HTREEITEM padre, int nivel, std::vector<std::string>& r) {
  // A null padre asks for the root item, any other for its first child, and TVGN_NEXT then walks
  // the siblings. The recursive call comes before the next sibling, so rows come out from top to
  // bottom as in a fully expanded tree.
  for (auto h = reinterpret_cast<HTREEITEM>(SendMessage(arbol, TVM_GETNEXTITEM, padre ? TVGN_CHILD : TVGN_ROOT,
                                                        reinterpret_cast<LPARAM>(padre)));
       h; h = reinterpret_cast<HTREEITEM>(SendMessage(arbol, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(h)))) {
    char t[600] = {};
    TVITEM it{};
    it.mask = TVIF_TEXT | TVIF_HANDLE;
    it.hItem = h;
    // The control copies the text into t, so a row longer than 599 characters would be compared
    // cut short.
    it.pszText = t;
    it.cchTextMax = sizeof t;
    SendMessage(arbol, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&it));
    // The level survives only as leading blanks. A text that itself starts with a blank adds one
    // more: the header " Base 2" at level 1 becomes "   Base 2", with three.
    r.push_back(std::string(static_cast<std::size_t>(nivel) * 2, ' ') + t);
    Items(arbol, h, nivel + 1, r);
  }
}
std::vector<std::string> Arbol() {
  std::vector<std::string> r;
  Items(ui::Control(V::kIdArbol), nullptr, 0, r);
  return r;
}
// Only the point and header rows (levels 0 and 1, and points under headers).
std::vector<std::string> Ramas(int hasta = 2) {
  // Detail rows are recognised by the " : " between label and value, so a header holding " : "
  // would be dropped too. The level is judged by leading blanks: with hasta at 1 the limit is two,
  // which keeps "  last" but drops "   Base 2", whose own blank makes three.
  std::vector<std::string> r;
  for (const std::string& l : Arbol())
    if (l.find_first_not_of(' ') <= static_cast<std::size_t>(hasta) * 2 && l.find(" : ") == std::string::npos)
      r.push_back(l);
  return r;
}

// The title bar: Cancel at the left, the menu button beside it, OK at the right.
void TocarAceptar(ui::Script& s) { s.ClickAt(GetSystemMetrics(SM_CXSCREEN) - 12, 10); }
// Fixed pixels from the left edge, unlike OK, which is measured from the right edge so that it
// follows the screen's width.
void TocarMenu(ui::Script& s) { s.ClickAt(38, 10); }

class ObservationViewer : public ObservacionesTest {
 protected:
  // Queues the script before DoModal, which does not return until a step of the script closes the
  // viewer. The viewer is destroyed at the end of the inner block, before the clock moves on a
  // second. A step still left at the end means the script and the screens went different ways, and
  // fails the test.
  INT_PTR Abrir(ui::Script s, const char* filtro = "") {
    ui::Run(std::move(s));
    INT_PTR r;
    {
      V dlg(filtro, nullptr);
      r = dlg.DoModal();
    }
    ui::Advance(1000);
    EXPECT_EQ(ui::StepsLeft(), 0u);
    return r;
  }
};

// Covers each kind of line: points before and after a header, a base, a header ending in CR LF, a
// point line cut short, which adds no row, and a last header without a line end, which still gets
// its own.
TEST_F(ObservationViewer, PointsBeforeAHeaderHangFromTheRootAndLaterOnesFromIt) {
  // Angles are degrees and minutes run together, with the sign for the hemisphere: -3830.5 is 38
  // degrees 30.5 minutes south, shown as 38 30' 30'' S, and -341.25 is 3 degrees 41.25 minutes
  // west, shown as 3 41' 15'' W.
  Grabar("P1", -3830.5, 4015.0, 657.123, "ARB", "\\Msl\\Obra\\Obra.pun");
  Grabar("B1", 4015.0, -341.25, 600.0, "", "", 'B');
  AnadirLinea("# Base 2\r\n");
  Grabar("P2", 0.0, 0.0, -1.5, "K", "\\Msl\\Obra\\Otro.pun");
  AnadirLinea("P\tcut line\n");
  AnadirLinea("#last");
  ui::Script s;
  s.Advance(100).Do([] {
    const std::string p = "31/12/2026 10:20:30  Point ", b = "31/12/2026 10:20:30  Ref ";
    EXPECT_EQ(Ramas(), (std::vector<std::string>{"\\Msl\\Obra\\Obra.gps", "  " + p + "P1", "  " + b + "B1",
                                                 "   Base 2", "    " + p + "P2", "  last"}));
    std::vector<std::string> a = Arbol();
    // Row 0 is the file and row 1 is P1, so its 13 details are rows 2 to 14.
    const std::vector<std::string> p1(a.begin() + 2, a.begin() + 15);
    EXPECT_EQ(p1, (std::vector<std::string>{
                      "    Tag : _001_", "    Base : BASE1", "    Latitude : 38\xB0 30' 30.0000'' S",
                      "    Longitude : 40\xB0 15' 0.0000'' E", "    Ellipsoidal height : 657.123",
                      "    Antenna height : 2.000", "    Solution type : RTK", "    PDOP : 1.4",
                      "    Satellites used : 11", "    Horizontal precision : 0.012",
                      "    Vertical precision : 0.021", "    Code : ARB", "    File : \\Msl\\Obra\\Obra.pun"}));
    // B1 is row 15, so its tag, base, latitude and longitude are rows 16 to 19.
    EXPECT_EQ(a[18], "    Latitude : 40\xB0 15' 0.0000'' N");
    EXPECT_EQ(a[19], "    Longitude : 3\xB0 41' 15.0000'' W");
    // B1's details end at row 28, as its empty code and file still take a row each. The header is
    // row 29 and P2 row 30, which puts its latitude at 33. Zero counts as north and east.
    EXPECT_EQ(a[33], "      Latitude : 0\xB0 0' 0.0000'' N");
    EXPECT_EQ(a[34], "      Longitude : 0\xB0 0' 0.0000'' E");
    // By now the tree is full, so the progress bar and the worker's cancel button must be gone
    // again.
    EXPECT_FALSE(ui::IsVisible(V::kIdBarra));
    EXPECT_FALSE(ui::IsVisible(V::kIdCancelar));
  });
  TocarAceptar(s);
  EXPECT_EQ(Abrir(std::move(s)), IDOK);
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

// The filter ignores case and compares the whole name: "P2" finds p2 and P2 but not P22. Both
// points that share the name are shown, in file order.
TEST_F(ObservationViewer, FilteredOnANameItShowsOnlyThatPointAndHasNoMenu) {
  Grabar("P1", 4025.0, -341.0, 1.0);
  Grabar("p2", 4025.0, -341.0, 2.0);
  Grabar("P22", 4025.0, -341.0, 3.0);
  Grabar("P2", 4025.0, -341.0, 4.0);
  ui::Script s;
  s.Advance(100).Do([] {
    EXPECT_EQ(Ramas(1), (std::vector<std::string>{"\\Msl\\Obra\\Obra.gps", "  31/12/2026 10:20:30  Point p2",
                                                  "  31/12/2026 10:20:30  Point P2"}));
  });
  // Where the menu button would stand: nothing opens (a popup would fail the test).
  TocarMenu(s);
  s.Advance(10);
  TocarAceptar(s);
  EXPECT_EQ(Abrir(std::move(s), "P2"), IDOK);
}

// Opened as the surveyor taps OK at once, while the tree is still filling.
class VisorApresurado : public CDlgExportar {
 public:
  VisorApresurado() : CDlgExportar("", nullptr) {}
  // Runs inside the dialog's start, right after the base class has set the worker going, so the
  // calls below are sure to come while it is busy. The results are kept in members and checked
  // once DoModal has returned.
  BOOL OnInitDialog() override {
    CDlgExportar::OnInitDialog();
    ocupadoAlAbrir = Ocupado();
    OnOK();
    OnCancel();
    // Read before the cancel button is pressed: OnOK and OnCancel must have neither closed the
    // window nor stopped the worker.
    sigueAbierto = ::IsWindow(m_hWnd) && Ocupado();
    // The button's own command, sent and not posted, so it has been handled before this method
    // returns.
    SendMessage(WM_COMMAND, MAKEWPARAM(kIdCancelar, BN_CLICKED), 0);
    return TRUE;
  }
  bool ocupadoAlAbrir = false, sigueAbierto = false;
};

// Runs its own viewer class, so it does not go through Abrir. The IDOK comes from the tap on OK in
// the script, once the worker has stopped, and not from the OnOK called during the start.
TEST_F(ObservationViewer, OkWhileFillingDoesNothingAndItsCancelStopsAndTidies) {
  std::string muchos;
  {
    RegistroGPS r;
    // Enough lines to keep the worker busy past the start of the dialog. They are joined first and
    // added in one write, which is much quicker than 20000 calls to Grabar.
    for (int i = 0; i < 20000; ++i)
      muchos += "P\t_001_\t1/1/2027\t10:00\tB\tN" + std::to_string(i) +
                "\t4025.5\t-341.25\t600.0\t2.0\t1.0\t9\t4\t0.01\t0.02\tC\t\\Msl\\Obra\\Obra.pun\tRTK\n";
  }
  AnadirLinea(muchos);
  ui::Script s;
  s.Advance(100).Do([] {
    EXPECT_FALSE(ui::IsVisible(V::kIdCancelar));
    EXPECT_FALSE(ui::IsVisible(V::kIdPorcentaje));
    // One row less, for the file's own row at the root.
    const std::size_t puntos = Ramas(1).size() - 1;
    EXPECT_LT(puntos, 20000u) << "the worker stopped on the cancel";
  });
  TocarAceptar(s);
  ui::Run(std::move(s));
  VisorApresurado dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(dlg.ocupadoAlAbrir);
  EXPECT_TRUE(dlg.sigueAbierto);
  ui::Advance(1000);
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

// Nothing is recorded here, so the observation file does not exist. The message comes while the
// viewer opens, which is why its answer is the first step, and the tree lacks even the file's row.
TEST_F(ObservationViewer, AMissingFileSaysSoAndLeavesTheTreeEmpty) {
  ui::Script s;
  s.AnswerBox(IDOK, M(1, 5, 109)).Advance(100).Do([] { EXPECT_EQ(Arbol(), std::vector<std::string>{}); });
  TocarAceptar(s);
  EXPECT_EQ(Abrir(std::move(s)), IDOK);
}

TEST_F(ObservationViewer, TheMenuOffersTheExportsAndOpensTheMoveScreen) {
  Grabar("P1", 4025.0, -341.0, 1.0);
  ui::Script s;
  s.Advance(100);
  TocarMenu(s);
  // This step runs while the popup is open, and the choice below is what closes it. Entries inside
  // a submenu are listed with their path, joined by ">".
  s.Do(
      [] {
        EXPECT_EQ(ui::PopupEntries(),
                  (std::vector<std::string>{
                      " Select...", " Geographic list> All points...",
                      " Geographic list> Points of one file...", " KML> Points> All points...",
                      " KML> Points> Points of one file...", " KML> Line...", " HTML report...",
                      " Move coordinates...", " Projected text from an NMEA log"}));
        EXPECT_EQ(plat::testing::PopupMenuFaults(240, 320), std::vector<std::string>{});
      },
      ui::Script::Kind::Popup);
  // Filled in by the script while the move screen is open and checked after the viewer has closed,
  // so it must outlive the script.
  int plantilla = 0;
  s.ChoosePopup(" Move coordinates...").Advance(100).Do([&] {
    plantilla = plat::ui::DialogTemplateId(ui::ActiveDialog());
  });
  // Cancel of the move screen, at the left of its title bar. The OK after it belongs to the
  // viewer.
  s.ClickAt(10, 10);
  TocarAceptar(s);
  EXPECT_EQ(Abrir(std::move(s)), IDOK);
  EXPECT_EQ(plantilla, CDlgTrasladarCoordenadas::kPlantilla);
}

// The list of all points through the menu: the file browser names the
// output, the worker writes it, the surveyor is told how many.
TEST_F(ObservationViewer, TheGeographicListIsNamedInTheBrowserAndWrittenByTheWorker) {
  Grabar("P1", 4025.0, -341.0, 1.0);
  Grabar("P2", 4026.0, -341.0, 2.0);
  ui::Script s;
  s.Advance(100);
  TocarMenu(s);
  // The same text stands under the geographic list and under the KML points; the .w84 file read
  // below shows that the first one is taken. The wait lets the browser fill before the name is
  // typed.
  s.ChoosePopup(" All points...").Advance(B::kEsperaLlenado + 10).SetText(B::kIdNombre, "lista");
  // This OK accepts the browser, the next one closes the viewer: both have it at the same place,
  // so the order of the steps decides which screen gets the tap.
  TocarAceptar(s);
  s.AnswerBox(IDOK, M(1, 8, 69) + ".\n2 " + M(1, 1, 26));
  TocarAceptar(s);
  EXPECT_EQ(Abrir(std::move(s)), IDOK);
  // The typed name gets the job's folder and the .w84 extension. An empty code is written as "-".
  EXPECT_EQ(Leer("\\Msl\\Obra\\lista.w84"),
            "P1,40 25 0.0000000 N,3 41 0.0000000 W,1.000,-\nP2,40 26 0.0000000 N,3 41 0.0000000 W,2.000,-\n");
}

// Another observation file chosen in the viewer is asked about itself: the
// job's own file (here without points) is neither consulted nor repointed.
// A disk that fills while writing shows the error with the path and keeps
// the old list.
TEST_F(ObservationViewer, ExportsAskAboutTheViewersFileAndAFullDiskKeepsTheOldOutput) {
  AnadirLinea("# the job's file holds no point\n");
  const std::string otro = "\\Msl\\Obra\\Campo.gps";
  {
    // Grabar writes to whatever gFicheroGPS names, so it points to the other file while the points
    // are recorded and is put back before the viewer opens. The check at the end relies on that.
    char antes[kLongitudRutaProyecto];
    std::snprintf(antes, sizeof antes, "%s", gFicheroGPS);
    std::snprintf(gFicheroGPS, sizeof gFicheroGPS, "%s", otro.c_str());
    // At about 50 characters a line the new list comes to some 15000, well over the limit of 8000
    // set later, so writing fails partway and not at the start.
    for (int i = 0; i < 300; ++i) Grabar(("P" + std::to_string(i)).c_str(), 4025.0, -341.0, 1.0, "code");
    std::snprintf(gFicheroGPS, sizeof gFicheroGPS, "%s", antes);
  }
  const std::string viejo(500, 'v');
  root_.Write("\\Msl\\Obra\\lista.w84", viejo);
  // Optional, so that the limit can begin and end between two steps of the script. Set from the
  // start, it could also hit files written earlier.
  std::optional<plat::testing::FileSizeLimit> limite;
  ui::Script s;
  s.Advance(100);
  TocarMenu(s);
  s.ChoosePopup(" Select...").Advance(B::kEsperaLlenado + 10).Do([] {
    EXPECT_TRUE(ui::ClickTreeItem(B::kIdArbol, "Campo.gps"));
  });
  TocarAceptar(s);
  // The file's row and its 300 points, which proves that the viewer now reads Campo.gps.
  s.Advance(100).Do([] { EXPECT_EQ(Ramas(1).size(), 301u); });
  TocarMenu(s);
  s.ChoosePopup(" All points...").Advance(B::kEsperaLlenado + 10).SetText(B::kIdNombre, "lista");
  TocarAceptar(s);
  // The disk fills once the surveyor has agreed to replace the old list.
  s.Do([&] { limite.emplace(8000); }, ui::Script::Kind::Box).AnswerBox(IDYES);
  // The limit is lifted as soon as the error is on the screen, before it is answered, so that
  // nothing after it runs into a full disk.
  s.Do([&] { limite.reset(); }, ui::Script::Kind::Box).AnswerBox(IDOK, M(1, 5, 165) + "\n\\Msl\\Obra\\lista.w84");
  TocarAceptar(s);
  EXPECT_EQ(Abrir(std::move(s)), IDOK);
  EXPECT_STREQ(gFicheroGPS, "\\Msl\\Obra\\Obra.gps");
  EXPECT_EQ(Leer("\\Msl\\Obra\\lista.w84"), viejo);
}

// The file exists and has a header but no point. The error is the one box the script answers and
// no step serves a browser, so a question asked first would put the script out of step.
TEST_F(ObservationViewer, AFileWithoutPointsIsRefusedBeforeAnyQuestion) {
  AnadirLinea("# only a note\n");
  ui::Script s;
  s.Advance(100);
  TocarMenu(s);
  s.ChoosePopup(" Line...").AnswerBox(IDOK, M(1, 5, 179));
  TocarAceptar(s);
  EXPECT_EQ(Abrir(std::move(s)), IDOK);
}

// The report's columns: OK with none chosen stays; the chosen ones go in list order.
TEST_F(ObservationViewer, TheReportAsksItsColumnsThenItsFile) {
  Grabar("P1", 4025.0, -341.0, 1.0, "K1");
  ui::Script s;
  s.Advance(100);
  TocarMenu(s);
  s.ChoosePopup(" HTML report...").Advance(50);
  TocarAceptar(s);
  // The columns are tapped in reverse, 13 before 2, so that keeping the order of the taps would
  // put the code before the name and fail the checks below.
  s.Do([] { EXPECT_NE(ui::FindDialog(CDlgComponentesInforme::kPlantilla), nullptr) << "none chosen: it stays"; })
      .SelectList(CDlgComponentesInforme::kIdLista, 13)
      .SelectList(CDlgComponentesInforme::kIdLista, 2);
  TocarAceptar(s);
  s.Advance(B::kEsperaLlenado + 10).SetText(B::kIdNombre, "informe");
  TocarAceptar(s);
  s.AnswerBox(IDOK, M(1, 9, 139));
  TocarAceptar(s);
  EXPECT_EQ(Abrir(std::move(s)), IDOK);
  const std::string html = Leer("\\Msl\\Obra\\informe.htm");
  const std::size_t nombre = html.find("<small>" + M(0, 1, 85) + "<br>"), codigo = html.find("<small>" + M(1, 2, 61) + "<br>");
  EXPECT_NE(nombre, std::string::npos);
  EXPECT_LT(nombre, codigo) << "list order, not the order of the taps";
  // The values of the point must follow the same order as the column titles.
  EXPECT_LT(html.find("<small>P1<br>"), html.find("<small>K1<br>"));
}

// Goes in through the menu command and not through Abrir. The command runs the viewer until it is
// closed, so the script has to be queued first. Three rows are the file and both points, so no
// filter was set.
TEST_F(ObservationViewer, TheExportCommandOpensTheViewerOnEveryPoint) {
  Grabar("P1", 4025.0, -341.0, 1.0);
  Grabar("P2", 4026.0, -341.0, 1.0);
  ui::Script s;
  s.Advance(100).Do([] {
    EXPECT_NE(ui::FindDialog(V::kPlantilla), nullptr);
    EXPECT_EQ(Ramas(1).size(), 3u);
  });
  TocarAceptar(s);
  ui::Run(std::move(s));
  MenuExportar(nullptr, 0);
  ui::Advance(1000);
  EXPECT_EQ(ui::StepsLeft(), 0u);
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

// The sentence log and the output are both chosen in the browser; the
// export runs on the screen's thread and tells how many points it wrote.
TEST_F(ObservationViewer, ProjectedTextChoosesTheLogAndTheOutputInTheBrowser) {
  // Projected coordinates need the job's systems prepared beforehand. The fixture's TearDown
  // clears them, so they do not reach the next test.
  ASSERT_EQ(PrepararSistemasGPS("32630", "GDS_WGE", "", ""), 1);
  Grabar("P1", 4025.0, -341.0, 1.0);
  // Of these four sentences two give a point: the first and last GGA have fix quality 4, the third
  // has 0, which means no fix, and RMC is another kind of sentence. Hence the count of 2 in the
  // message and the two lines in the output.
  root_.Write("\\Msl\\Obra\\registro.txt",
              "$GPGGA,101500.00,4025.0000,N,00341.0000,W,4,09,0.9,600.0,M,50.0,M,1.0,0000*57\r\n"
              "$GPRMC,101500.00,A,4025.0000,N,00341.0000,W,0.1,0.0,311226,,,A*48\r\n"
              "$GPGGA,101501.00,4025.0010,N,00341.0000,W,0,09,0.9,600.0,M,50.0,M,1.0,0000*53\r\n"
              "$GPGGA,101502.00,4025.0020,N,00341.0000,W,4,09,0.9,600.0,M,50.0,M,1.0,0000*57\r\n");
  ui::Script s;
  s.Advance(100);
  TocarMenu(s);
  // Two browsers follow each other, the first to pick the log and the second to name the output,
  // and each needs its own wait and its own OK.
  s.ChoosePopup(" Projected text from an NMEA log").Advance(B::kEsperaLlenado + 10).Do([] {
    EXPECT_TRUE(ui::ClickTreeItem(B::kIdArbol, "registro.txt"));
  });
  TocarAceptar(s);
  s.Advance(B::kEsperaLlenado + 10).SetText(B::kIdNombre, "xyz");
  TocarAceptar(s);
  s.AnswerBox(IDOK, M(1, 8, 69) + ".\n2 " + M(1, 1, 26));
  TocarAceptar(s);
  EXPECT_EQ(Abrir(std::move(s)), IDOK);
  const std::string xyz = Leer("\\Msl\\Obra\\xyz.txt");
  // Finding "1 " at position 0 means that the text starts with it: points are numbered from 1 in
  // the order they are written.
  EXPECT_EQ(xyz.rfind("1 ", 0), 0u) << xyz;
  EXPECT_NE(xyz.find("\n2 "), std::string::npos) << xyz;
  EXPECT_EQ(std::count(xyz.begin(), xyz.end(), '\n'), 2) << "RMC and a GGA without a fix add nothing";
}

TEST_F(ObservationViewer, TheViewerAndTheColumnChoiceFitBothOrientationsAndLanguages) {
  struct Forma {
    int ancho, alto;
    const char* nombre;
  } formas[] = {{240, 320, "portrait"}, {320, 240, "landscape"}};
  for (const char* idioma : {"es", "en"}) {
    for (const Forma& f : formas) {
      SCOPED_TRACE(std::string(idioma) + " " + f.nombre);
      // Each of the four passes gets a new session with the size of its shape, and the catalogues
      // are loaded again for its language.
      sesion_.reset();
      sesion_.emplace(f.ancho, f.alto);
      Catalogos(idioma);
      // Makes the check at the end of the pass count this pass's boxes alone.
      plat::ClearRecordedMessageBoxes();
      // Later passes find the file already there. Recording again would append the same points and
      // make the tree differ from pass to pass.
      if (!plat::FileExists(gFicheroGPS)) {
        Grabar("P1", 4025.0, -341.0, 1.0, "ARB");
        AnadirLinea("# Base 2\n");
        Grabar("P2", -3830.5, 4015.0, 2.0, "K");
      }
      ui::Script s;
      s.Advance(100)
          .Do([f] { EXPECT_EQ(plat::testing::LayoutFaults(ui::ActiveDialog(), f.ancho, f.alto), std::vector<std::string>{}); })
          .Capture(Png(std::string("observations-") + idioma + "-" + f.nombre));
      TocarAceptar(s);
      ui::Run(std::move(s));
      {
        V dlg("", nullptr);
        EXPECT_EQ(dlg.DoModal(), IDOK);
      }
      // The column choice is opened directly and not from the viewer's menu, so it needs a script
      // of its own, queued after the viewer has closed.
      ui::Script c;
      c.SelectList(CDlgComponentesInforme::kIdLista, 4)
          .Do([f] { EXPECT_EQ(plat::testing::LayoutFaults(ui::ActiveDialog(), f.ancho, f.alto), std::vector<std::string>{}); })
          .Capture(Png(std::string("report-columns-") + idioma + "-" + f.nombre));
      TocarAceptar(c);
      ui::Run(std::move(c));
      {
        CDlgComponentesInforme dlg(nullptr);
        EXPECT_EQ(dlg.DoModal(), IDOK);
        // Stops the test here if the count is wrong, so that the next line does not read an
        // element that is not there.
        ASSERT_EQ(dlg.Componentes.Numero(), 1);
        EXPECT_EQ(dlg.Componentes[0], 4);
      }
      ui::Advance(1000);
      EXPECT_EQ(Cajas(), std::vector<std::string>{});
    }
  }
}

}  // namespace
