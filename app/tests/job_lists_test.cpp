// The job's image and cross-section lists driven headless: the trees, their
// menus, the image checks, the limits, the section commands of the main
// menu, and the tables they open (through the recording grid library).
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/exchange/format_import_dialog.h"
#include "app/lists/image_check.h"
#include "app/lists/image_list_screen.h"
#include "app/lists/section_list_screen.h"
#include "app/screens/program_screens.h"
#include "app/startup/job_components_screen.h"
#include "app/startup/job_properties_screen.h"
#include "app/startup/menu_handlers.h"
#include "app/tests/screen_fixture.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/tests/jpeg_prueba.h"
#include "platform/core/library.h"
#include "platform/testing/screen_layout.h"
#include "project/table_screen_hooks.h"
#include "road/transversales.h"

namespace ui = plat::automation;

namespace {

// One item of a tree with its children, as the screen shows it.
struct Nodo {
  std::string texto;
  // Taken from the item's TVIS_EXPANDED bit, so a folder that has children but stands closed reads
  // false.
  bool abierto = false;
  std::vector<Nodo> hijos;
  // Compares text, open state and children recursively and in order, so one EXPECT_EQ checks the
  // grouping, the sorting and which folder stands open.
  bool operator==(const Nodo&) const = default;
};

// Gives readable failure messages: an open root with one closed folder holding a.jpg prints as
// \+{\Tarjeta\{a.jpg{};};}.
std::ostream& operator<<(std::ostream& o, const Nodo& n) {
  o << n.texto << (n.abierto ? "+" : "") << "{";
  for (const Nodo& h : n.hijos) o << h << ";";
  return o << "}";
}

// Steps through the tree of whichever list screen is showing, because both use the same control
// id. A null result means there is no such item, which is what ends the loop in Leer.
HTREEITEM Siguiente(HTREEITEM e, UINT como) {
  return reinterpret_cast<HTREEITEM>(
      SendMessage(ui::Control(CDlgListaFicheros::kIdArbol), TVM_GETNEXTITEM, como, reinterpret_cast<LPARAM>(e)));
}

// Reads an item and then, depth first, everything below it. Closed folders are read as well, since
// the control keeps their children whether or not they are expanded.
Nodo Leer(HTREEITEM e) {
  char b[600] = {};
  TVITEM it{};
  it.mask = TVIF_TEXT | TVIF_STATE;
  it.hItem = e;
  it.pszText = b;
  // The size includes the terminating null, so a label is cut at 599 characters.
  it.cchTextMax = sizeof b;
  SendMessage(ui::Control(CDlgListaFicheros::kIdArbol), TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&it));
  Nodo n{b, (it.state & TVIS_EXPANDED) != 0, {}};
  for (HTREEITEM h = Siguiente(e, TVGN_CHILD); h; h = Siguiente(h, TVGN_NEXT)) n.hijos.push_back(Leer(h));
  return n;
}

// A tree without items gives a node that no expected tree equals, so the comparison fails with a
// readable text instead of following a null item.
Nodo Arbol() {
  HTREEITEM raiz = Siguiente(nullptr, TVGN_ROOT);
  return raiz ? Leer(raiz) : Nodo{"<empty>", false, {}};
}

// A file item (leaf) or a closed folder of files.
Nodo F(const char* t) { return {t, false, {}}; }
// Every child is built as a closed leaf, which is also how Leer returns a file item, so the two
// compare equal.
Nodo Carpeta(const char* t, bool abierta, std::vector<const char*> ficheros) {
  Nodo n{t, abierta, {}};
  for (const char* f : ficheros) n.hijos.push_back(F(f));
  return n;
}

// This tap is what brings up the popup that the following ChoosePopup step picks from, so the two
// are queued as a pair.
void TocarMenu(ui::Script& s) { s.ClickAt(38, 10); }
// Measured from the right edge, so it follows the screen width: on a 240 pixel screen it taps x =
// 228. The width is read when the step is queued, not when it runs, so the session must already
// have its size.
void TocarAceptar(ui::Script& s) { s.ClickAt(GetSystemMetrics(SM_CXSCREEN) - 12, 10); }

class JobLists : public PantallaTest {
 protected:
  // The base fixture goes first because the job, root_ and the screen session come from it.
  // Everything set after it that outlives the test object is undone in TearDown.
  void SetUp() override {
    PantallaTest::SetUp();
    proyecto_ = Trabajo("Obra");
    // Parents come before children, since CreateDirectory makes one level at a time: \Tarjeta has
    // to exist before \Tarjeta\Fotos.
    for (const char* c : {"\\Msl\\Obra\\Modificados", "\\Tarjeta", "\\Tarjeta\\Fotos"}) ASSERT_TRUE(CreateDirectory(c));
    // A global that would otherwise carry the current section file from one test to the next.
    gFicheroTransversalesActual[0] = '\0';
    // Replaces the file picker. Each request is noted as extension|mode|title|filter, for example
    // "tra|open||0", and is answered with the next queued path.
    FijarSelectorFicheroLista([this](char* ruta, const char* extension, int modo, const char* titulo, int filtro) {
      pedidos_.push_back(std::string(extension) + "|" + (modo == 1 ? "open" : "save") + "|" + titulo + "|" +
                         std::to_string(filtro));
      // With nothing queued the picker acts as cancelled. The request has been noted by then, so a
      // test still sees that it was asked.
      if (respuestas_.empty()) return 0;
      std::snprintf(ruta, 256, "%s", respuestas_.front().c_str());
      respuestas_.pop_front();
      return ruta[0] ? 1 : 0;
    });
    // The tables show through the recording grid; the formats are the real plug-ins.
    bibliotecas_ = root_.path() + "/libs";
    std::filesystem::create_directories(bibliotecas_);
    // The recording grid takes the name of the real table library, so the program loads it
    // unchanged and its showings end up in log_.
    std::filesystem::create_symlink(std::string(FIELDORA_BIN_DIR) + "/grid_recording/Tablix.so", bibliotecas_ + "/Tablix.so");
    std::filesystem::create_symlink(std::string(FIELDORA_BIN_DIR) + "/Clip.so", bibliotecas_ + "/Clip.so");
    // Templates and bitmaps are found beside the libraries.
    std::filesystem::create_directory_symlink(std::string(FIELDORA_BIN_DIR) + "/resources", bibliotecas_ + "/resources");
    // Set once the links are in place. The folder is process wide, and TearDown puts the normal
    // one back.
    plat::SetLibraryFolder(bibliotecas_);
    log_ = root_.path() + "/grid.log";
    guion_ = root_.path() + "/grid.script";
    ::setenv("FIELDORA_GRID_LOG", log_.c_str(), 1);
    ::setenv("FIELDORA_GRID_SCRIPT", guion_.c_str(), 1);
    // The default script just accepts the table. A test that edits cells overwrites it before the
    // table opens.
    Guion("aceptar\n");
  }
  void TearDown() override {
    ::unsetenv("FIELDORA_GRID_LOG");
    ::unsetenv("FIELDORA_GRID_SCRIPT");
    // The picker's lambda holds this, and other hooks hold locals of a test, so all of them must
    // go before the fixture is destroyed.
    FijarSelectorFicheroLista({});
    FijarSelectorFicheroFormato({});
    FijarGeneradorSeccionSencilla({});
    FijarDialogosComponentes({});
    FijarDialogoSistemasProyecto({});
    FijarObservacionesPuntoTabla({});
    FijarSelectorSimboloTabla({});
    gFicheroTransversalesActual[0] = '\0';
    plat::SetLibraryFolder(FIELDORA_BIN_DIR);
    // Last, because the base owns the session and the files that the steps above may still touch.
    PantallaTest::TearDown();
  }
  // Replaces the whole script, since opening the stream truncates the file; the temporary closes
  // at the end of the statement, so the text is on disk when the grid reads it.
  void Guion(const std::string& texto) const { std::ofstream(guion_, std::ios::binary) << texto; }
  // The showings of a table since the last call, by their file's label.
  int Tablas() const {
    // If no table was shown since the last call there is no log; the stream then fails to open,
    // the loop never runs and the count is 0.
    std::ifstream in(log_, std::ios::binary);
    std::string l;
    int n = 0;
    while (std::getline(in, l))
      if (l.rfind("MostrarGrid", 0) == 0) ++n;
    in.close();
    // Removing the log restarts the count. Tests therefore call Tablas() once before a step and
    // ignore the result, to drop earlier showings.
    std::remove(log_.c_str());
    return n;
  }
  // A JPEG of the size with, when given, its world file.
  void Imagen(const std::string& ruta, const char* mundo, const char* extensionMundo = "jgw", int ancho = 16,
              int alto = 12) {
    // A colour ramp, so the picture is not flat. The cast wraps on larger images: at x = 26 the
    // red value 260 becomes 4.
    ASSERT_TRUE(prueba::EscribirJpeg(root_.Real(ruta), ancho, alto, [](int x, int y) {
      return prueba::Rgb{static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 10), 90};
    }));
    // Swaps the extension after the last dot, so buena.jpg gets buena.jgw. A null mundo leaves the
    // image without a world file.
    if (mundo) root_.Write(ruta.substr(0, ruta.rfind('.') + 1) + extensionMundo, mundo);
  }
  // Reads the list back from the job instead of from the screen, in stored order, so it shows what
  // was really saved.
  static std::vector<std::string> Lista(int tipo) {
    CVectorBloques<TextoNombre> l(128);
    LeerListaTrabajo(tipo, l);
    std::vector<std::string> r;
    for (int i = 0; i < l.Numero(); ++i) r.push_back(l.Elemento(i).t);
    return r;
  }
  // The argument type picks the overload, and it has to match the placeholder in the catalogue
  // message: a string here, an int in the overload below. snprintf cannot check this for a format
  // known only at run time.
  static std::string Formato(int f, int g, int i, const std::string& valor) {
    char t[600];
    std::snprintf(t, sizeof t, ObtenerMensaje(f, g, i), valor.c_str());
    return t;
  }
  static std::string Formato(int f, int g, int i, int valor) {
    char t[600];
    std::snprintf(t, sizeof t, ObtenerMensaje(f, g, i), valor);
    return t;
  }
  // The script must be installed before DoModal, which does not return until the dialog closes. It
  // is taken by value, so the caller's script is left as it was.
  template <class Pantalla>
  INT_PTR Ejecutar(Pantalla& dlg, ui::Script s) {
    ui::Run(std::move(s));
    return dlg.DoModal();
  }

  std::string proyecto_, bibliotecas_, log_, guion_;
  // Not emptied between the cases of one test, so loops that compare it clear it themselves.
  std::vector<std::string> pedidos_;
  // Used up from the front, one path per picker call.
  std::deque<std::string> respuestas_;
};

// A world file: pixel width, two rotation terms, negative pixel height, then the centre of the top
// left pixel. With 0.5 per pixel, column 10 is centred at 500000.25 + 5 = 500005.25, and the
// image's left edge lies at 500000.
constexpr const char* kMundo = "0.5\n0\n0\n-0.5\n500000.25\n4400000.25\n";

TEST_F(JobLists, TheImageMenuAddsOnlyImagesTheMapCanPlace) {
  Imagen("\\Tarjeta\\Fotos\\buena.jpg", kMundo);
  Imagen("\\Tarjeta\\Fotos\\sinmundo.jpg", nullptr);
  // The second line, 0.01, is a rotation term, which gets its own message. The jpgw extension also
  // shows that this longer world file name is found.
  Imagen("\\Tarjeta\\Fotos\\girada.jpg", "0.5\n0.01\n0\n-0.5\n500000\n4400000\n", "jpgw");
  // Stops after two of the six values, and the second is not a number.
  Imagen("\\Tarjeta\\Fotos\\malmundo.jpg", "0.5\nx\n");
  root_.Write("\\Tarjeta\\Fotos\\rota.jpg", "not a picture at all");
  // The world file is good, so the refusal can only come from the picture's own contents.
  root_.Write("\\Tarjeta\\Fotos\\rota.jgw", kMundo);
  root_.Write("\\Tarjeta\\Fotos\\plano.ecw", "ECW");
  struct Caso {
    const char* ruta;
    std::string caja;  // start of the box; empty: accepted, no box
  } casos[] = {
      {"\\Tarjeta\\Fotos\\sinmundo.jpg", M(0, 9, 35)},
      {"\\Tarjeta\\Fotos\\girada.jpg", M(0, 10, 74)},
      {"\\Tarjeta\\Fotos\\malmundo.jpg", M(0, 9, 29)},
      {"\\Tarjeta\\Fotos\\rota.jpg", M(0, 9, 29)},
      {"\\Tarjeta\\Fotos\\plano.ecw", M(0, 9, 171)},
      {"\\Tarjeta\\Fotos\\buena.jpg", ""},
  };
  // All cases share one job and the good image comes last, so finding it alone in the list also
  // proves that the five before it left no entry.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta);
    plat::ClearRecordedMessageBoxes();
    pedidos_.clear();
    respuestas_ = {c.ruta};
    const std::string antes = root_.Read(proyecto_);
    CDlgArbolProgreso dlg;
    ui::Script s;
    TocarMenu(s);
    // A Popup step runs while the menu is open, which is the moment its entries can be read.
    s.Do([] {
       EXPECT_EQ(ui::PopupEntries(),
                 (std::vector<std::string>{" " + M(0, 9, 33), " " + M(0, 9, 34), " " + M(0, 2, 48)}));
     }, ui::Script::Kind::Popup)
        .ChoosePopup(" " + M(0, 9, 33));
    // Queued just for the refused images; an accepted one shows no box to answer.
    if (!c.caja.empty()) s.AnswerBox(IDOK, c.caja);
    s.Close();
    Ejecutar(dlg, s);
    EXPECT_EQ(pedidos_, std::vector<std::string>{"|open|" + M(0, 6, 119) + "|7"});
    if (c.caja.empty()) {
      EXPECT_TRUE(Cajas().empty());
      EXPECT_EQ(Lista(kComponenteImagenes), std::vector<std::string>{c.ruta});
    } else {
      ASSERT_EQ(Cajas().size(), 1u);
      // Compares the beginning only, so the box may carry further text after the message.
      EXPECT_EQ(Cajas()[0].rfind(c.caja, 0), 0u) << Cajas()[0];
      EXPECT_EQ(root_.Read(proyecto_), antes) << "a refused image leaves the job as it was";
    }
    EXPECT_TRUE(ui::Failures().empty());
  }
}

// The map decodes a large JPEG reduced: one it would not draw even at an
// eighth is too large here, a smaller one is read at an eighth only.
TEST_F(JobLists, AJpegTooLargeToDrawIsRefusedAsMemory) {
  Imagen("\\Tarjeta\\Fotos\\grande.jpg", kMundo, "jgw", 64, 48);
  // An eighth of 64 x 48 is 8 x 6, or 48 pixels. A limit of exactly 48 still accepts the image and
  // 47 refuses it, which fixes the comparison at its boundary.
  EXPECT_EQ(ComprobarImagenLista("\\Tarjeta\\Fotos\\grande.jpg", 8 * 6), 1);
  EXPECT_TRUE(Cajas().empty());
  EXPECT_EQ(ComprobarImagenLista("\\Tarjeta\\Fotos\\grande.jpg", 8 * 6 - 1), 0);
  EXPECT_EQ(Cajas(), std::vector<std::string>{"Memoria insuficicente"});
}

TEST_F(JobLists, AFullOrListedImageChangesNothing) {
  // Ten images fill the list, so the next new one is refused with the limit, 10, in its message.
  for (int i = 0; i < 10; ++i) {
    const std::string r = "\\Tarjeta\\Fotos\\f" + std::to_string(i) + ".jpg";
    Imagen(r, kMundo);
    ASSERT_EQ(FijarFicheroProyecto(r.c_str(), kComponenteImagenes), 1);
  }
  Imagen("\\Tarjeta\\Fotos\\once.jpg", kMundo);
  const std::string antes = root_.Read(proyecto_);
  struct Caso {
    const char* ruta;
    std::vector<std::string> cajas;
  } casos[] = {
      {"\\Tarjeta\\Fotos\\once.jpg", {Formato(0, 10, 26, 10)}},
      // Listed already, the full list is no reason to warn.
      {"\\TARJETA\\fotos\\F3.JPG", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta);
    plat::ClearRecordedMessageBoxes();
    respuestas_ = {c.ruta};
    CDlgArbolProgreso dlg;
    int llenados = -1;
    ui::Script s;
    // Read once the dialog is up, so the fill made on opening is already counted and just a later
    // refill would change the number.
    s.Do([&] { llenados = dlg.Llenados(); });
    TocarMenu(s);
    s.ChoosePopup(" " + M(0, 9, 33));
    for (const std::string& t : c.cajas) s.AnswerBox(IDOK, t);
    s.Do([&] { EXPECT_EQ(dlg.Llenados(), llenados) << "no refill"; }).Close();
    Ejecutar(dlg, s);
    EXPECT_EQ(Cajas(), c.cajas);
    EXPECT_EQ(root_.Read(proyecto_), antes);
    EXPECT_TRUE(ui::Failures().empty());
  }
}

// Folders in the order entries first name them, compared without case; the
// folder of the last change stands open; removing needs a file item.
TEST_F(JobLists, TheTreeGroupsByFolderAndRemovesOnlyFileItems) {
  // The files on disk carry one spelling while the job below names d.jpg's folder in another.
  for (const char* r : {"\\Tarjeta\\Fotos\\b.jpg", "\\Msl\\Obra\\a.jpg", "\\Tarjeta\\Fotos\\d.jpg"}) Imagen(r, kMundo);
  // The job names one folder in two spellings.
  for (const char* r : {"\\Tarjeta\\Fotos\\b.jpg", "\\Msl\\Obra\\a.jpg", "\\TARJETA\\fotos\\d.jpg"})
    ASSERT_EQ(FijarFicheroProyecto(r, kComponenteImagenes), 1);
  Imagen("\\Msl\\Obra\\c.jpg", kMundo);
  respuestas_ = {"\\Msl\\Obra\\c.jpg"};
  CDlgArbolProgreso dlg;
  ui::Script s;
  s.Do([] {
    // On opening, the root is open and the folders are closed. The second spelling joins the first
    // one's folder, whose label keeps the spelling met first.
    EXPECT_EQ(Arbol(), (Nodo{"\\", true,
                             {Carpeta("\\Tarjeta\\Fotos\\", false, {"b.jpg", "d.jpg"}),
                              Carpeta("\\Msl\\Obra\\", false, {"a.jpg"})}}));
  });
  TocarMenu(s);
  s.ChoosePopup(" " + M(0, 9, 33)).Do([] {
    EXPECT_EQ(Arbol(), (Nodo{"\\", true,
                             {Carpeta("\\Tarjeta\\Fotos\\", false, {"b.jpg", "d.jpg"}),
                              Carpeta("\\Msl\\Obra\\", true, {"a.jpg", "c.jpg"})}}));
  });
  // The root, then a folder: nothing goes.
  for (const char* item : {"\\", "\\Tarjeta\\Fotos\\"}) {
    // The click sits inside a step because the tree does not exist while the script is being
    // built. The item is captured by value, as the loop variable is gone when the step runs.
    s.Do([item] { ui::ClickTreeItem(CDlgListaFicheros::kIdArbol, item); });
    TocarMenu(s);
    s.ChoosePopup(" " + M(0, 2, 48));
  }
  s.Do([] {
    // Three files at the start plus the added one: the two removals tried on the root and on a
    // folder took nothing.
    EXPECT_EQ(Lista(kComponenteImagenes).size(), 4u);
    ui::ClickTreeItem(CDlgListaFicheros::kIdArbol, "d.jpg");
  });
  TocarMenu(s);
  s.ChoosePopup(" " + M(0, 2, 48)).Do([] {
    EXPECT_EQ(Arbol(), (Nodo{"\\", true,
                             {Carpeta("\\Tarjeta\\Fotos\\", true, {"b.jpg"}),
                              Carpeta("\\Msl\\Obra\\", false, {"a.jpg", "c.jpg"})}}));
  });
  s.Close();
  Ejecutar(dlg, s);
  // The stored list keeps the order of adding, with a.jpg and c.jpg after b.jpg; grouping by
  // folder belongs to the tree alone.
  EXPECT_EQ(Lista(kComponenteImagenes),
            (std::vector<std::string>{"\\Tarjeta\\Fotos\\b.jpg", "\\Msl\\Obra\\a.jpg", "\\Msl\\Obra\\c.jpg"}));
  EXPECT_TRUE(plat::FileExists("\\Tarjeta\\Fotos\\d.jpg")) << "removing never deletes";
  EXPECT_TRUE(Cajas().empty());
  EXPECT_TRUE(ui::Failures().empty());
}

TEST_F(JobLists, ShowOpensTheMapWithTheJobsImagesOnly) {
  Imagen("\\Tarjeta\\Fotos\\buena.jpg", kMundo, "jgw", 64, 48);
  ASSERT_EQ(FijarFicheroProyecto("\\Tarjeta\\Fotos\\buena.jpg", kComponenteImagenes), 1);
  // A points file in the same job, close to the image. If the map drew the whole job it would
  // appear as a second layer.
  root_.Write("\\Msl\\Obra\\Obra.pun", "P1 500010 4399990 100 ARB\n");
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Obra\\Obra.pun", kComponentePuntos), 1);
  // Cleared here and again at the end, so that no saved view reaches this test or the next one.
  CVistaMapa::BorrarVistaGuardada(0);
  CDlgArbolProgreso dlg;
  std::vector<std::string> capas;
  ui::Script s;
  TocarMenu(s);
  s.ChoosePopup(" " + M(0, 9, 34)).Advance(600).Advance(1500).Do([&] {
    HWND vista = ui::FindDialog(CDlgVistaGrafica::kPlantilla);
    ASSERT_NE(vista, nullptr);
    // A fatal assertion inside a step leaves just the lambda. capas then stays empty and the
    // comparison after the dialog fails too.
    auto* d = dynamic_cast<CDlgVistaGrafica*>(CWnd::FromHandlePermanent(vista));
    ASSERT_NE(d, nullptr);
    const CDibujo& dibujo = d->m_vista.Dibujo();
    // Layers without entities are skipped, so the test judges what is drawn and not which layers
    // exist.
    for (int i = 0; i < dibujo.Numero(); ++i)
      if (dibujo.Elemento(i).NumeroEntidades() > 0) capas.emplace_back(dibujo.Elemento(i).Nombre());
    ui::CapturePng(Png("image-list-show"));
  });
  // The first closes the map, the second the list beneath it.
  s.Close().Close();
  Ejecutar(dlg, s);
  EXPECT_EQ(capas, std::vector<std::string>{"buena.jpg"});
  EXPECT_TRUE(ui::Failures().empty());
  CVistaMapa::BorrarVistaGuardada(0);
}

// Adding: a new file is ordered, listed, shown as a table and made current;
// a listed one only made current, even in a full list; a new one in a full
// list is refused.
TEST_F(JobLists, TheSectionMenuAddsOpensAndRemoves) {
  // Nine files leave one free place of ten, which the first case below takes.
  for (int i = 0; i < 9; ++i) {
    const std::string r = "\\Msl\\Obra\\Modificados\\s" + std::to_string(i) + ".tra";
    root_.Write(r, "0.000 0.000 100.000 0\n");
    ASSERT_EQ(FijarFicheroProyecto(r.c_str(), kComponenteModificados), 1);
  }
  root_.Write("\\Tarjeta\\nueva.tra", "10.000 0.000 101.000 0\n10.000 5.000 100.500 1\n");
  root_.Write("\\Tarjeta\\otra.tra", "0.000 0.000 100.000 0\n");
  struct Caso {
    const char* ruta;
    std::vector<std::string> cajas;
    int tablas;
    const char* actual;
  } casos[] = {
      {"\\Tarjeta\\nueva.tra", {}, 1, "\\Tarjeta\\nueva.tra"},
      {"\\Msl\\Obra\\Modificados\\S2.TRA", {}, 0, "\\Msl\\Obra\\Modificados\\S2.TRA"},
      {"\\Tarjeta\\otra.tra", {Formato(0, 10, 25, 10)}, 0, "\\Msl\\Obra\\Modificados\\S2.TRA"},
  };
  // The cases build on each other: the first fills the list, the second picks a listed file in
  // other capitals, and the third meets the full list, so the current file is still the one from
  // the second.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta);
    plat::ClearRecordedMessageBoxes();
    pedidos_.clear();
    respuestas_ = {c.ruta};
    // Drops the showings of the previous case.
    Tablas();
    CDlgArbolCarpetas dlg;
    ui::Script s;
    TocarMenu(s);
    s.Do([] {
       EXPECT_EQ(ui::PopupEntries(),
                 (std::vector<std::string>{" " + M(0, 9, 33), " " + M(0, 1, 21), " " + M(0, 2, 48)}));
     }, ui::Script::Kind::Popup)
        .ChoosePopup(" " + M(0, 9, 33));
    for (const std::string& t : c.cajas) s.AnswerBox(IDOK, t);
    s.Close();
    Ejecutar(dlg, s);
    EXPECT_EQ(pedidos_, std::vector<std::string>{"tra|open||0"});
    EXPECT_EQ(Cajas(), c.cajas);
    EXPECT_EQ(Tablas(), c.tablas);
    EXPECT_STREQ(gFicheroTransversalesActual, c.actual);
    EXPECT_TRUE(ui::Failures().empty());
  }
  EXPECT_EQ(Lista(kComponenteModificados).size(), 10u);
  EXPECT_EQ(Lista(kComponenteModificados).back(), "\\Tarjeta\\nueva.tra");

  // Open: the selected file as a table, its edits written back; remove: the
  // current one leaves no current file.
  std::snprintf(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual, "\\tarjeta\\NUEVA.tra");
  // Row 0, column 2 is the height of the first point, so 101.000 becomes 99.250 before the table
  // is accepted.
  Guion("editar 0 2 99.250\naceptar\n");
  CDlgArbolCarpetas dlg;
  ui::Script s;
  s.Do([] { ui::ClickTreeItem(CDlgListaFicheros::kIdArbol, "nueva.tra"); });
  TocarMenu(s);
  s.ChoosePopup(" " + M(0, 1, 21));
  TocarMenu(s);
  s.ChoosePopup(" " + M(0, 2, 48)).Close();
  Ejecutar(dlg, s);
  // Opening shows the table once; removing shows none.
  EXPECT_EQ(Tablas(), 1);
  CTransversales t;
  ASSERT_EQ(t.LeerFichero("\\Tarjeta\\nueva.tra"), 2);
  EXPECT_NEAR(t.Puntos()[0].Cota, 99.25, 1e-9) << "the table's edit is kept";
  EXPECT_EQ(Lista(kComponenteModificados).size(), 9u);
  // The current file was set in other capitals than the listed one, so the match that clears it
  // ignores case.
  EXPECT_STREQ(gFicheroTransversalesActual, "");
  EXPECT_TRUE(plat::FileExists("\\Tarjeta\\nueva.tra"));
  EXPECT_TRUE(ui::Failures().empty());
}

TEST_F(JobLists, WithTheSelectionFlagOkReturnsAFileAndStaysOnAFolder) {
  // Just a name in the job: no such file is written, and choosing it does not need one.
  ASSERT_EQ(FijarFicheroProyecto("\\Tarjeta\\a.tra", kComponenteModificados), 1);
  CDlgArbolCarpetas dlg;
  dlg.m_seleccion = true;
  bool abierta = false;
  ui::Script s;
  s.Do([] { ui::ClickTreeItem(CDlgListaFicheros::kIdArbol, "\\Tarjeta\\"); });
  TocarAceptar(s);
  // Runs after OK was tapped on a folder: the dialog must still be there, and with the flag set
  // that tap opens no menu.
  s.Do([&] {
    abierta = ui::FindDialog(CDlgListaFicheros::kPlantilla) != nullptr;
    EXPECT_TRUE(ui::PopupEntries().empty());
    ui::ClickTreeItem(CDlgListaFicheros::kIdArbol, "a.tra");
  });
  TocarAceptar(s);
  EXPECT_EQ(Ejecutar(dlg, s), IDOK);
  EXPECT_TRUE(abierta);
  EXPECT_STREQ(dlg.m_rutaSeleccionada, "\\Tarjeta\\a.tra");
  EXPECT_TRUE(ui::Failures().empty());
}

// The section commands of the main menu: each leaves its file listed,
// current and shown as a table; a new file never keeps an old index.
TEST_F(JobLists, NewImportedAndGeneratedSectionFilesBecomeCurrent) {
  // One station, at 100.000, so the imported file must end up with exactly one section.
  const std::string listado =
      "     P.K. 100.000\r\n"
      "      -6.000   99.500          -5.000  100.000          -5.000   99.300\r\n"
      "       6.000   99.600           5.000  100.100           5.200   99.400\r\n";
  root_.Write("\\Tarjeta\\secciones.txt", listado);
  // Old files of these names, each with the index of its old content.
  for (const char* r : {"\\Msl\\Obra\\Modificados\\n.tra", "\\Msl\\Obra\\Modificados\\i.tra"}) {
    // Two stations, 50 and 60, give the old index two sections. The commands below must yield 0 or
    // 1, so a leftover index shows up as a wrong count.
    root_.Write(r, "50.000 0.000 10.000 0\n60.000 0.000 11.000 0\n");
    CTransversales viejo;
    ASSERT_EQ(viejo.CrearIndice(r), 1);
  }
  root_.Write("\\Msl\\Obra\\Modificados\\g.tra", "0.000 0.000 1.000 0\n");
  FijarSelectorFicheroFormato([](char* ruta, const char*, const char*, int modo, int) {
    std::snprintf(ruta, 256, "%s", modo == 1 ? "\\Tarjeta\\secciones.txt" : "\\Msl\\Obra\\Modificados\\i.tra");
    return 1;
  });
  std::vector<std::string> generados;
  // Returns a file that already exists and notes the run, so the test can check that the generator
  // was called once.
  FijarGeneradorSeccionSencilla([&](char* ruta, CWnd*) {
    generados.push_back("run");
    std::snprintf(ruta, 256, "\\Msl\\Obra\\Modificados\\g.tra");
    return 1;
  });
  struct Caso {
    const char* nombre;
    void (*comando)(void*, int);
    const char* respuesta;
    // Empty for the commands that show no dialog needing steps; it is tested before the call,
    // because calling an empty std::function throws.
    std::function<void(ui::Script&)> pasos;
    const char* ruta;
    int secciones;
    std::vector<std::string> cajas;
  } casos[] = {
      {"new", MenuNuevoModificados, "\\Msl\\Obra\\Modificados\\n.tra", nullptr, "\\Msl\\Obra\\Modificados\\n.tra", 0, {}},
      {"imported", MenuImportarModificados, nullptr,
       [](ui::Script& s) {
         s.SelectCombo(CDlgImportarFormato::kIdFormato, 2)
             .Click(CDlgImportarFormato::kIdElegirOrigen)
             .Click(CDlgImportarFormato::kIdElegirDestino)
             .Click(CDlgImportarFormato::kIdImportar)
             .AnswerBox(IDOK, M(0, 9, 144));
         TocarAceptar(s);
       },
       "\\Msl\\Obra\\Modificados\\i.tra", 1, {M(0, 9, 144)}},
      {"generated", MenuSeccionSencilla, nullptr, nullptr, "\\Msl\\Obra\\Modificados\\g.tra", 1, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    plat::ClearRecordedMessageBoxes();
    pedidos_.clear();
    respuestas_.clear();
    if (c.respuesta) respuestas_ = {c.respuesta};
    Tablas();
    ui::Script s;
    if (c.pasos) c.pasos(s);
    ui::Run(std::move(s));
    // Called after the script is installed, because the command runs its dialogs to the end before
    // returning.
    c.comando(nullptr, 0);
    // Proves that each queued step was used, so the import dialog really went through its whole
    // sequence.
    EXPECT_EQ(ui::StepsLeft(), 0u);
    EXPECT_EQ(Cajas(), c.cajas);
    EXPECT_EQ(Tablas(), 1);
    EXPECT_STREQ(gFicheroTransversalesActual, c.ruta);
    const std::vector<std::string> lista = Lista(kComponenteModificados);
    EXPECT_EQ(lista.empty() ? "" : lista.back(), c.ruta);
    CTransversales t;
    // Reads the index, not the section file, so the count below tells whether the index was made
    // anew from the present content.
    ASSERT_EQ(t.LeerIndice(c.ruta), 1);
    EXPECT_EQ(t.NumeroTransversales(), c.secciones) << "the index is the file's own";
    EXPECT_TRUE(ui::Failures().empty());
  }
  // The old two lines are gone: a file newly entered in the list starts empty.
  EXPECT_EQ(root_.Read("\\Msl\\Obra\\Modificados\\n.tra"), "");
  EXPECT_EQ(generados.size(), 1u);
  EXPECT_EQ(Lista(kComponenteModificados).size(), 3u);

  // Made again: already listed, so the file is not emptied.
  root_.Write("\\Msl\\Obra\\Modificados\\n.tra", "1.000 0.000 1.000 0\n");
  // The file now holds one point again, and reading that one point back afterwards shows that its
  // content survived.
  respuestas_ = {"\\Msl\\Obra\\Modificados\\n.tra"};
  MenuNuevoModificados(nullptr, 0);
  CTransversales t;
  EXPECT_EQ(t.LeerFichero("\\Msl\\Obra\\Modificados\\n.tra"), 1);
  EXPECT_EQ(Lista(kComponenteModificados).size(), 3u);
}

TEST_F(JobLists, WithoutTheSimpleSectionScreenNothingIsMade) {
  // SetUp installs no generator, so the hook is empty here and the command ends without a box, a
  // list entry or a table.
  MenuSeccionSencilla(nullptr, 0);
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_TRUE(Lista(kComponenteModificados).empty());
  EXPECT_EQ(Tablas(), 0);
}

TEST_F(JobLists, DeletingAsksThenTakesTheFileAndItsIndex) {
  // The index sits beside the section file under the same name with the extension bin.
  const std::string tra = "\\Msl\\Obra\\Modificados\\b.tra", bin = "\\Msl\\Obra\\Modificados\\b.bin";
  struct Caso {
    const char* nombre;
    bool existe;
    int respuesta;
    std::vector<std::string> despues;  // boxes after the question
    bool listada;
  } casos[] = {
      {"no", true, IDNO, {}, true},
      {"yes", true, IDYES, {M(1, 5, 167)}, false},
      {"the file cannot be deleted", false, IDYES, {M(1, 5, 168)}, false},
  };
  // The order matters: the third case writes no file and relies on the second having deleted it.
  // Even then the entry leaves the list.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.existe) {
      root_.Write(tra, "0.000 0.000 1.000 0\n");
      CTransversales t;
      ASSERT_EQ(t.CrearIndice(tra.c_str()), 1);
    }
    ASSERT_EQ(FijarFicheroProyecto(tra.c_str(), kComponenteModificados), 1);
    std::snprintf(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual, "%s", tra.c_str());
    plat::ClearRecordedMessageBoxes();
    pedidos_.clear();
    respuestas_ = {tra};
    ui::Script s;
    s.AnswerBox(c.respuesta, Formato(1, 5, 186, tra));
    for (const std::string& t : c.despues) s.AnswerBox(IDOK, t);
    ui::Run(std::move(s));
    MenuBorrarModificados(nullptr, 0);
    EXPECT_EQ(pedidos_, std::vector<std::string>{"tra|open||0"});
    std::vector<std::string> esperadas = {Formato(1, 5, 186, tra)};
    esperadas.insert(esperadas.end(), c.despues.begin(), c.despues.end());
    EXPECT_EQ(Cajas(), esperadas);
    EXPECT_EQ(Lista(kComponenteModificados).size(), c.listada ? 1u : 0u);
    const bool borrada = c.respuesta == IDYES && c.existe;
    EXPECT_EQ(plat::FileExists(tra), c.existe && !borrada);
    EXPECT_EQ(plat::FileExists(bin), c.existe && !borrada);
    // The current file is cleared when the file was really deleted; after a failed deletion it
    // stays set although the entry is gone.
    EXPECT_STREQ(gFicheroTransversalesActual, borrada ? "" : tra.c_str());
    EXPECT_TRUE(ui::Failures().empty());
    // Matters after "no", where the file is still listed: the next case expects to add it as a new
    // entry.
    QuitarFicheroProyecto(tra.c_str(), kComponenteModificados);
  }
}

// Which list screen is showing.
std::string ListaAbierta() {
  HWND d = ui::FindDialog(CDlgListaFicheros::kPlantilla);
  CWnd* w = d ? CWnd::FromHandlePermanent(d) : nullptr;
  if (dynamic_cast<CDlgArbolCarpetas*>(w)) return "sections";
  return dynamic_cast<CDlgArbolProgreso*>(w) ? "images" : "<none>";
}

// Installed by the program, the components screen's list rows open the list screens.
TEST_F(JobLists, TheComponentsScreenOpensBothLists) {
  // Connects the components screen to the list screens; TearDown removes these hooks again.
  InstalarPantallasPrograma();
  std::vector<std::string> titulos;
  ui::Script s;
  for (int fila : {4, 9}) {
    // The row is captured by value because the loop ends before the step runs, while titulos is
    // captured by reference and outlives the dialogs.
    s.Do([fila] { ui::ClickListRow(CDlgComponentes::kIdLista, fila); })
        .Click(CDlgComponentes::kIdSeleccionar)
        .Do([&] { titulos.push_back(ListaAbierta()); })
        .Close();
  }
  // Each list was closed inside the loop; this closes the components screen, without which DoModal
  // would not return.
  s.Close();
  ui::Run(std::move(s));
  CDlgComponentes dlg;
  dlg.DoModal();
  EXPECT_EQ(titulos, (std::vector<std::string>{"sections", "images"}));
  // The main menu's rows open the same screens.
  for (auto comando : {MenuArbolTransversales, MenuArbolCapas}) {
    ui::Script m;
    m.Do([&] { titulos.push_back(ListaAbierta()); }).Close();
    ui::Run(std::move(m));
    comando(nullptr, 0);
  }
  EXPECT_EQ(titulos, (std::vector<std::string>{"sections", "images", "sections", "images"}));
  EXPECT_TRUE(Cajas().empty());
  EXPECT_TRUE(ui::Failures().empty());
}

TEST_F(JobLists, BothListsFitBothOrientationsAndLanguages) {
  // A long name, to show whether the tree and its surroundings still fit on the narrow screen.
  ASSERT_EQ(FijarFicheroProyecto("\\Tarjeta\\Fotos\\ortofoto_de_la_obra_completa.jpg", kComponenteImagenes), 1);
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Obra\\Modificados\\tronco.tra", kComponenteModificados), 1);
  ASSERT_EQ(FijarFicheroProyecto("\\Tarjeta\\ramal.tra", kComponenteModificados), 1);
  for (const char* idioma : {"es", "en"}) {
    for (auto [ancho, alto, nombre] : {std::tuple{240, 320, "portrait"}, std::tuple{320, 240, "landscape"}}) {
      // Two languages, two orientations and two lists make eight showings, each with its own
      // picture.
      for (int lista : {0, 1}) {
        SCOPED_TRACE(std::string(idioma) + " " + nombre + (lista ? " sections" : " images"));
        // The old screen ends before one of the new size begins, and the language is loaded
        // afterwards, so the dialog is built with both in place.
        sesion_.reset();
        sesion_.emplace(ancho, alto);
        Catalogos(idioma);
        // Plain copies for the lambda, since not every compiler lets a lambda capture structured
        // bindings.
        const int w = ancho, h = alto;
        ui::Script s;
        // The layout is checked before the picture is taken; an empty list from LayoutFaults means
        // that it found nothing to report.
        s.Advance(100)
            .Do([w, h] { EXPECT_EQ(plat::testing::LayoutFaults(ui::ActiveDialog(), w, h), std::vector<std::string>{}); })
            .Capture(Png(std::string(lista ? "section-list-" : "image-list-") + idioma + "-" + nombre))
            .Close();
        ui::Run(std::move(s));
        if (lista) {
          CDlgArbolCarpetas dlg;
          dlg.DoModal();
        } else {
          CDlgArbolProgreso dlg;
          dlg.DoModal();
        }
        EXPECT_TRUE(ui::Failures().empty());
      }
    }
  }
}

}  // namespace
