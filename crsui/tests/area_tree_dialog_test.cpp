// The area-of-use tree from "Countries.dat": regions and areas as the file
// gives them, the preset opened, OK only on an area; and every area the
// program ships finds projected systems in the browsers' area search.
#include <cstdio>
#include <string>
#include <vector>

#include "crsui/area_tree_dialog.h"
#include "crsui/tests/crsui_fixture.h"
#include "geodesy/localsys/saved_systems.h"

namespace {

using namespace crsui_testing;
using A = CDlgArea;

class ArbolAreas : public CatalogoTest {
 protected:
  void Paises(const std::string& texto) { epsg_.raiz.Write("\\Geo\\Countries.dat", texto); }
  HWND ArbolArea() { return ui::Control(A::kIdArbol); }
  // Texts of the children of the item with this text (the root when empty).
  std::vector<std::string> HijosDe(const std::string& de = "") {
    HWND a = ArbolArea();
    HTREEITEM raiz = Siguiente(a, nullptr, TVGN_ROOT);
    HTREEITEM p = raiz;
    if (!de.empty()) {
      p = nullptr;
      for (HTREEITEM r = Siguiente(a, raiz, TVGN_CHILD); r && !p; r = Siguiente(a, r, TVGN_NEXT)) {
        if (TextoElemento(a, r) == de) p = r;
        for (HTREEITEM h = Siguiente(a, r, TVGN_CHILD); h && !p; h = Siguiente(a, h, TVGN_NEXT))
          if (TextoElemento(a, h) == de) p = h;
      }
    }
    std::vector<std::string> r;
    for (HTREEITEM e = p ? Siguiente(a, p, TVGN_CHILD) : nullptr; e; e = Siguiente(a, e, TVGN_NEXT))
      r.push_back(TextoElemento(a, e));
    return r;
  }
  std::string ElegidoArea() {
    HTREEITEM e = Siguiente(ArbolArea(), nullptr, TVGN_CARET);
    return e ? TextoElemento(ArbolArea(), e) : std::string();
  }
  bool Abierto(const std::string& texto) {
    HWND a = ArbolArea();
    HTREEITEM raiz = Siguiente(a, nullptr, TVGN_ROOT);
    for (HTREEITEM r = Siguiente(a, raiz, TVGN_CHILD); r; r = Siguiente(a, r, TVGN_NEXT)) {
      if (TextoElemento(a, r) != texto) continue;
      TVITEM it{};
      it.mask = TVIF_STATE;
      it.hItem = r;
      it.stateMask = TVIS_EXPANDED;
      SendMessage(a, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&it));
      return (it.state & TVIS_EXPANDED) != 0;
    }
    return false;
  }
};

TEST_F(ArbolAreas, TheTreeShowsWhatTheFileGives) {
  std::string cuarenta;
  for (int i = 40; i >= 1; --i) {
    char l[64];
    std::snprintf(l, sizeof l, "Region %02d;Area %02d;\r\n", i, i);
    cuarenta += l;
  }
  struct Caso {
    const char* nombre;
    std::string fichero;
    std::vector<std::string> regiones;
    std::string region;  // whose areas are checked
    std::vector<std::string> areas;
  };
  const std::vector<Caso> casos = {
      {"sorted, cut to 32 regions; areas of the regions past them left out", cuarenta,
       [] {
         std::vector<std::string> r;
         for (int i = 1; i <= 32; ++i) {
           char t[16];
           std::snprintf(t, sizeof t, "Region %02d", i);
           r.push_back(t);
         }
         return r;
       }(),
       "Region 32", {"Area 32"}},
      {"an area under two regions only under the first", "Europe;Spain;\nAfrica;Morocco;\nAfrica;spain;\n",
       {"Africa", "Europe"}, "Africa", {"Morocco", "spain"}},
      {"a line without ';' ends the list", "Europe;Spain;\nEurope Portugal\nAsia;Japan;\n", {"Europe"}, "Europe",
       {"Spain"}},
      {"an empty file gives an empty tree", "", {}, "", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Paises(c.fichero);
    CDlgArea dlg("");
    ui::Script s;
    s.Do([&] {
      EXPECT_EQ(HijosDe(), c.regiones);
      if (!c.region.empty()) {
        EXPECT_EQ(HijosDe(c.region), c.areas);
      }
      if (c.regiones.empty()) {
        // Only Cancel leaves an empty tree.
        ui::ClickTreeItem(A::kIdArbol, M(1, 9, 198));
      }
    });
    Aceptar(s);
    s.Do([] { EXPECT_NE(ui::FindDialog(A::kPlantilla), nullptr); });
    Cancelar(s);
    ui::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_STREQ(dlg.area, "");
    EXPECT_STREQ(dlg.grupo, "");
  }
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

TEST_F(ArbolAreas, ThePresetOpensSelectedAndOkTakesOnlyAnArea) {
  Paises("Europe;Spain;\nEurope;Portugal;\nAmerica;Chile;\n");
  {
    CDlgArea dlg("SPAIN");
    ui::Script s;
    s.Do([&] {
      EXPECT_EQ(ElegidoArea(), "Spain");
      EXPECT_TRUE(Abierto("Europe"));
      EXPECT_FALSE(Abierto("America"));
      // A region is not an area: OK stays.
      ui::ClickTreeItem(A::kIdArbol, "Europe");
    });
    Aceptar(s);
    s.Do([&] {
      EXPECT_NE(ui::FindDialog(A::kPlantilla), nullptr);
      ui::ClickTreeItem(A::kIdArbol, "Portugal");
    });
    Aceptar(s);
    ui::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(dlg.area, "Portugal");
    EXPECT_STREQ(dlg.grupo, "Europe");
  }
  {
    CDlgArea dlg("Narnia");
    ui::Script s;
    s.Do([&] {
      EXPECT_EQ(ElegidoArea(), "");
      EXPECT_FALSE(Abierto("Europe"));
    });
    Cancelar(s);
    ui::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }
}

// The shipped list names areas as the EPSG database does, so the browsers'
// area search finds the systems of each.
TEST_F(ArbolAreas, EveryShippedAreaFindsProjectedSystems) {
  Paises(epsg::Leer(std::string(FIELDORA_BIN_DIR) + "/resources/Geo/Countries.dat"));
  CVectorPaises paises;
  ASSERT_EQ(paises.Cargar("\\Geo\\Countries.dat"), 1);
  ASSERT_GE(paises.Numero(), 10);
  std::vector<std::string> regiones;
  for (int i = 0; i < paises.Numero(); ++i) {
    const EntradaPais& e = paises.Elemento(i);
    SCOPED_TRACE(e.Segundo);
    if (regiones.empty() || regiones.back() != e.Primero) regiones.push_back(e.Primero);
    CVectorSRCEPSG v;
    FiltroConsultaEPSG f;
    IniciarFiltroConsultaEPSGTexto(f, kOrigenBaseDatos, 3, e.Segundo);
    char error[kLongitudErrorEPSG] = {};
    ASSERT_EQ(v.Consultar(gCarpetaGeodesia, f, 2, error), 1) << error;
    EXPECT_GT(v.Numero(), 0);
  }
  EXPECT_LE(regiones.size(), 32u);
  EXPECT_LE(paises.Numero(), 512);
}

}  // namespace
