// The recording file shown as a tree: which lines become items and how.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/testing/screen_layout.h"
#include "platform/testing/temp_root.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"
#include "shell/message_catalogue.h"
#include "shell/screens/text_tree_screen.h"
#include "shell/testing/shipped_catalogue.h"

namespace a = plat::automation;

namespace {

class ShellPickersTextTree : public ::testing::Test {
 protected:
  void SetUp() override { shell_testing::InstallShippedCatalogues(root_, "en"); }

  static HTREEITEM Siguiente(HTREEITEM e, UINT como) {
    return reinterpret_cast<HTREEITEM>(
        SendMessage(a::Control(CDlgArbolTexto::kIdArbol), TVM_GETNEXTITEM, como, reinterpret_cast<LPARAM>(e)));
  }
  static std::string Texto(HTREEITEM e, UINT* estado = nullptr) {
    char b[600] = {};
    TVITEM it{};
    it.mask = TVIF_TEXT | TVIF_STATE;
    it.hItem = e;
    it.pszText = b;
    it.cchTextMax = sizeof b;
    SendMessage(a::Control(CDlgArbolTexto::kIdArbol), TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&it));
    if (estado) *estado = it.state;
    return b;
  }
  // The root's text, then its children's, as the screen shows them.
  static std::vector<std::string> Arbol(bool* expandido = nullptr) {
    std::vector<std::string> t;
    HTREEITEM raiz = Siguiente(nullptr, TVGN_ROOT);
    if (!raiz) return t;
    UINT estado = 0;
    t.push_back(Texto(raiz, &estado));
    if (expandido) *expandido = (estado & TVIS_EXPANDED) != 0;
    for (HTREEITEM e = Siguiente(raiz, TVGN_CHILD); e; e = Siguiente(e, TVGN_NEXT)) t.push_back(Texto(e));
    if (Siguiente(raiz, TVGN_NEXT)) t.push_back("<second root>");
    return t;
  }
  std::vector<std::string> Mostrar(const std::string& ruta, bool* expandido = nullptr) {
    a::Session sesion;
    std::vector<std::string> visto;
    CDlgArbolTexto dlg;
    dlg.FijarRuta(ruta.c_str());
    a::Script s;
    s.Do([&] { visto = Arbol(expandido); }).Close();
    a::Run(std::move(s));
    dlg.DoModal();
    return visto;
  }

  plat::testing::TempRoot root_;
  shell_testing::CatalogueGuard guard_;
};

TEST_F(ShellPickersTextTree, LinesWithANameAndQuestionMarkOrFourValuesBecomeItems) {
  const std::string largo(280, 'x');
  root_.Write("\\obra\\pk.txt",
              "P1\t?\n"
              "P2\t10.000\t-2.500\t0.013\t1\n"
              "P3\t1.000\t2.000\n"                  // three fields
              "P4\t1.000\t2.000\t3.000\n"           // four fields
              "P5\t?\r\n"                          // a line end of CR LF
              "\n"
              "solo\n"
              "P6\t1.000\t2.000\t3.000\t" + largo + "\t?\n"  // longer than 256: one line
              "P7\t\t4.000\t5.000\t6.000\t2\n"     // runs of TABs count as one
              "P8\t5.000\t6.000\t7.000\t1");        // no line end at the end
  bool expandido = false;
  EXPECT_EQ(Mostrar("\\obra\\pk.txt", &expandido),
            (std::vector<std::string>{"\\", "P1   ?", "P2   10.000   -2.500   0.013   1", "P5   ?",
                                      "P6   1.000   2.000   3.000   " + largo, "P7   4.000   5.000   6.000   2",
                                      "P8   5.000   6.000   7.000   1"}));
  EXPECT_TRUE(expandido);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(ShellPickersTextTree, AFileThatCannotBeReadShowsTheRootAlone) {
  for (const char* ruta : {"\\obra\\falta.txt", ""}) {
    SCOPED_TRACE(ruta);
    EXPECT_EQ(Mostrar(ruta), std::vector<std::string>{"\\"});
  }
  EXPECT_EQ(plat::RecordedMessageBoxes().size(), 0u);
}

TEST_F(ShellPickersTextTree, TheTreeFitsBothOrientationsAndLanguages) {
  root_.Write("\\obra\\pk.txt", "P1\t?\nP2\t10.000\t-2.500\t0.013\t1\n");
  for (const char* idioma : {"es", "en"})
    for (bool apaisada : {false, true}) {
      const int ancho = apaisada ? 320 : 240, alto = apaisada ? 240 : 320;
      const std::string nombre = std::string(idioma) + (apaisada ? "-landscape" : "-portrait");
      SCOPED_TRACE(nombre);
      shell_testing::InstallShippedCatalogues(root_, idioma);
      a::Session sesion(ancho, alto);
      CDlgArbolTexto dlg;
      dlg.FijarRuta("\\obra\\pk.txt");
      a::Script s;
      s.Do([&] {
        EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), ancho, alto), std::vector<std::string>{});
        for (int oculto : {1256, 2314, 2315}) EXPECT_FALSE(a::IsVisible(oculto)) << oculto;
      });
      s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-text-tree-" + nombre + ".png").Close();
      a::Run(std::move(s));
      dlg.DoModal();
      EXPECT_EQ(a::Failures(), std::vector<std::string>{});
    }
}

}  // namespace
