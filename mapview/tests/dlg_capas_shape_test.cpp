// The shapefile layers screen, driven through its menu, the file browser
// and its tree.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <tuple>
#include <sstream>
#include <string>
#include <vector>

#include "mapview/dlg_capas_shape.h"
#include "mapview/tests/carga_prueba.h"
#include "mapview/tests/pantalla_prueba.h"
#include "mapview/tests/trabajo_prueba.h"
#include "platform/automation/automation.h"
#include "platform/testing/screen_layout.h"
#include "platform/ui/controls.h"
#include "project/file_browser_screen.h"
#include "project/job_file.h"
#include "shell/block_vector.h"
#include "shell/message_catalogue.h"

namespace {

namespace auto_ = plat::automation;
using B = CDlgSeleccionFichero;

std::string M(int f, int g, int i) { return ObtenerMensaje(f, g, i); }

RECT Pantalla() {
  RECT r;
  GetWindowRect(auto_::ActiveDialog(), &r);
  return r;
}
void TocarAceptar() { auto_::ClickAt(Pantalla().right - 10, Pantalla().top + 10); }
void TocarCancelar() { auto_::ClickAt(Pantalla().left + 10, Pantalla().top + 10); }
void TocarMenu() { auto_::ClickAt(Pantalla().left + 40, Pantalla().top + 10); }

// The tree as lines: two spaces per level, "+" before an expanded item.
std::vector<std::string> Arbol() {
  std::vector<std::string> r;
  auto* t = static_cast<CTreeCtrl*>(CWnd::FromHandle(auto_::Control(CDlgCapasShape::kIdArbol)));
  if (!t) return r;
  std::function<void(HTREEITEM, int)> recorrer = [&](HTREEITEM it, int nivel) {
    for (; it; it = t->GetNextSiblingItem(it)) {
      const bool abierto = (t->GetItemState(it, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
      r.push_back(std::string(2 * nivel, ' ') + (abierto ? "+" : "") + t->GetItemText(it));
      recorrer(t->GetChildItem(it), nivel + 1);
    }
  };
  recorrer(t->GetRootItem(), 0);
  return r;
}

std::vector<std::string> Lista() {
  CVectorBloques<TextoNombre> l(128);
  EXPECT_EQ(ObtenerListaShapes(l), 1);
  std::vector<std::string> r;
  for (int i = 0; i < l.Numero(); ++i) r.push_back(l.Elemento(i).t);
  return r;
}

// Menu, "Add", the browser: the items clicked in its tree, then OK.
void Anadir(auto_::Script& s, std::vector<std::string> clics) {
  s.Do(TocarMenu).ChoosePopup(" " + M(0, 9, 33)).Advance(B::kEsperaLlenado).Do([clics] {
    for (const std::string& c : clics) ASSERT_TRUE(auto_::ClickTreeItem(B::kIdArbol, c));
    TocarAceptar();
  });
}

void Quitar(auto_::Script& s, const std::string& elegido) {
  s.Do([elegido] { ASSERT_TRUE(auto_::ClickTreeItem(CDlgCapasShape::kIdArbol, elegido)); })
      .Do(TocarMenu)
      .ChoosePopup(" " + M(0, 2, 48));
}

std::string Leer(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class PantallaShapes : public ::testing::Test {
 protected:
  PantallaShapes() : e_(), t_(e_.Raiz()) {
    for (const char* r : {"\\Msl\\Obra\\A.shp", "\\Msl\\Obra\\B.shp", "\\Msl\\Obra\\Sub\\C.shp", "\\Msl\\Otra\\e.SHP"})
      e_.Raiz().Write(r, "");
  }
  ~PantallaShapes() override { EXPECT_EQ(auto_::Failures(), std::vector<std::string>{}); }

  void Ejecutar(auto_::Script s) {
    s.Do(TocarAceptar);
    auto_::Run(std::move(s));
    CDlgCapasShape dlg(nullptr);
    EXPECT_EQ(dlg.DoModal(), IDOK);
  }

  prueba::Entorno e_;
  prueba::Trabajo t_;
};

TEST_F(PantallaShapes, FoldersGroupFilesAndTheLastFolderOpens) {
  // The same folder in two letter cases groups under the form met first.
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Otra\\E.shp", -1), 1);
  ASSERT_EQ(FijarFicheroProyecto("\\MSL\\OTRA\\F.shp", -1), 1);
  auto_::Script s;
  s.Do([] {
    EXPECT_EQ(Arbol(), (std::vector<std::string>{"+\\", "  \\Msl\\Otra\\", "    E.shp", "    F.shp"}));
  });
  // A path that differs from a listed one only in case is ignored.
  Anadir(s, {"Otra", "e.SHP"});
  s.Do([] { EXPECT_EQ(Lista().size(), 2u); });
  Anadir(s, {"A.shp"});
  Anadir(s, {"B.shp"});
  Anadir(s, {"Sub", "C.shp"});
  s.Do([] {
    EXPECT_EQ(Arbol(), (std::vector<std::string>{"+\\", "  \\Msl\\Otra\\", "    E.shp", "    F.shp",
                                                 "  \\Msl\\Obra\\", "    A.shp", "    B.shp",
                                                 "  +\\Msl\\Obra\\Sub\\", "    C.shp"}));
  });
  // A folder or the root selected: nothing goes.
  Quitar(s, "\\Msl\\Obra\\");
  Quitar(s, "\\");
  s.Do([] { EXPECT_EQ(Lista().size(), 5u); });
  // The only file of a folder goes with its folder item.
  Quitar(s, "C.shp");
  s.Do([] {
    EXPECT_EQ(Lista(), (std::vector<std::string>{"\\Msl\\Otra\\E.shp", "\\MSL\\OTRA\\F.shp", "\\Msl\\Obra\\A.shp",
                                                 "\\Msl\\Obra\\B.shp"}));
    EXPECT_EQ(Arbol().size(), 7u);
  });
  Quitar(s, "A.shp");
  s.Do([] {
    EXPECT_EQ(Arbol(), (std::vector<std::string>{"+\\", "  \\Msl\\Otra\\", "    E.shp", "    F.shp",
                                                 "  +\\Msl\\Obra\\", "    B.shp"}));
  });
  Ejecutar(std::move(s));
}

TEST_F(PantallaShapes, AnEleventhFileIsRefusedAfterTheBrowser) {
  for (int i = 0; i < 10; ++i)
    ASSERT_EQ(FijarFicheroProyecto(("\\Msl\\Otra\\" + std::to_string(i) + ".shp").c_str(), -1), 1);
  char aviso[256];
  std::snprintf(aviso, sizeof aviso, ObtenerMensaje(0, 10, 78), 10);
  auto_::Script s;
  Anadir(s, {"A.shp"});
  s.AnswerBox(IDOK, aviso).Do([] { EXPECT_EQ(Lista().size(), 10u); });
  // A cancelled browser adds nothing either.
  s.Do(TocarMenu).ChoosePopup(" " + M(0, 9, 33)).Advance(B::kEsperaLlenado).Do(TocarCancelar);
  Ejecutar(std::move(s));
  EXPECT_EQ(Lista().size(), 10u);
}

TEST(PantallaShapesVistas, PicturesInBothOrientationsAndLanguagesAndTheMap) {
  for (const auto& [ancho, alto, idioma] : {std::tuple{240, 320, "es"}, std::tuple{320, 240, "es"},
                                            std::tuple{240, 320, "en"}, std::tuple{320, 240, "en"}}) {
    const std::string nombre = std::string(idioma) + "_" + std::to_string(ancho) + "x" + std::to_string(alto);
    SCOPED_TRACE(nombre);
    prueba::Entorno e(ancho, alto, idioma);
    prueba::Trabajo t(e.Raiz());
    for (const char* muestra : {"csah", "anno"}) {
      for (const char* ext : {".shp", ".shx"})
        e.Raiz().Write(std::string("\\Msl\\Capas\\") + muestra + ext,
                       Leer(std::string(FIELDORA_TESTDATA_DIR) + "/shapefiles/" + muestra + ext));
      ASSERT_EQ(FijarFicheroProyecto((std::string("\\Msl\\Capas\\") + muestra + ".shp").c_str(), -1), 1);
    }
    const std::string base = std::string(FIELDORA_BIN_DIR) + "/capas_shape_";
    auto_::Script s;
    s.Do([&, ancho = ancho, alto = alto] {
      EXPECT_EQ(plat::testing::LayoutFaults(auto_::ActiveDialog(), ancho, alto), std::vector<std::string>{});
      EXPECT_TRUE(auto_::CapturePng(base + nombre + ".png"));
    });
    s.Do(TocarMenu).Do([&] { EXPECT_TRUE(auto_::CapturePng(base + "menu_" + nombre + ".png")); }, auto_::Script::Kind::Popup);
    s.ChoosePopup(" " + M(0, 1, 22));
    std::vector<prueba::CapaCargada> capas;
    // The map loads 500 ms after it opens; its box loads 500 ms later.
    s.Advance(600).Do([] {}).Advance(1500).Do([&] {
      HWND mapa = auto_::FindDialog(CDlgVistaGrafica::kPlantilla);
      ASSERT_NE(mapa, nullptr);
      auto* dlg = static_cast<CDlgVistaGrafica*>(CWnd::FromHandle(mapa));
      capas = prueba::Capas(dlg->m_vista);
      EXPECT_TRUE(auto_::CapturePng(base + "mapa_" + nombre + ".png"));
      TocarCancelar();
    });
    s.Do(TocarAceptar);
    auto_::Run(std::move(s));
    CDlgCapasShape dlg(nullptr);
    dlg.DoModal();
    EXPECT_EQ(capas, (std::vector<prueba::CapaCargada>{{"csah", 104}, {"anno", 201}}));
    EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
  }
}

}  // namespace
