// The job's coordinate-system screen: codes shown with their names, the
// checks of OK, the kind, the area filter kept in the settings and the
// favourites kept per area in the sts folder.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "crsui/area_tree_dialog.h"
#include "crsui/job_crs_dialog.h"
#include "crsui/tests/crsui_fixture.h"
#include "gnss/antenna_height_dialog.h"

namespace {

using namespace crsui_testing;
using D = CDlgDatosSRC;

// The one-line prompt is not full screen: its title bar is its own.
void PromptAceptar(ui::Script& s) {
  s.Do([] {
    RECT r;
    GetWindowRect(ui::ActiveDialog(), &r);
    ui::ClickAt(r.right - 10, r.top + 10);
  });
}

class DatosSRC : public CatalogoTest {
 protected:
  void SetUp() override {
    CatalogoTest::SetUp();
    gConfiguracion.FiltrarPorArea = 0;
    gConfiguracion.Continente[0] = gConfiguracion.Pais[0] = '\0';
    epsg_.raiz.Write("\\Geo\\Countries.dat", "Europe;Spain;\nEurope;Portugal;\n");
    epsg_.raiz.Write(std::string(gCarpetaDatos) + ".keep", "");
  }
  // Runs the screen; the first step comes after the opening fill.
  int Correr(D& dlg, ui::Script s) {
    ui::Script todo;
    todo.Advance(50).Do([&] { EXPECT_FALSE(dlg.Ocupado()); });
    todo.steps.insert(todo.steps.end(), s.steps.begin(), s.steps.end());
    ui::Run(std::move(todo));
    int r = static_cast<int>(dlg.DoModal());
    ui::Advance(1000);
    return r;
  }
  std::string Favorito(const std::string& nombre) {
    return epsg_.raiz.Read("\\Geo\\sts\\Europe-Spain\\" + nombre + ".sts");
  }
  std::vector<std::string> ArbolSts() {
    std::vector<std::string> r;
    const std::string raiz = epsg_.raiz.Real("\\Geo\\sts");
    if (!std::filesystem::exists(raiz)) return r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(raiz))
      r.push_back(e.path().string().substr(raiz.size()) + "|" +
                  (e.is_regular_file() ? epsg::Leer(e.path().string()) : std::string()));
    std::sort(r.begin(), r.end());
    return r;
  }
  std::string Ajustes() { return epsg_.raiz.Read(std::string(gCarpetaDatos) + "config.txt"); }
  // Area filter on, area Europe - Spain chosen in the tree.
  void ElegirEspana(ui::Script& s) {
    s.Click(D::kIdFiltroArea).Click(D::kIdElegirArea).Do([] { ui::ClickTreeItem(CDlgArea::kIdArbol, "Spain"); });
    Aceptar(s);
  }
  void GuardarComo(ui::Script& s, const std::string& nombre, const std::string& propuesto = "") {
    s.Click(D::kIdGuardarFavorito).Do([propuesto] {
      EXPECT_EQ(ui::Text(CDlgAlturaAntena::kIdValor), propuesto);
    });
    s.SetText(CDlgAlturaAntena::kIdValor, nombre);
    PromptAceptar(s);
  }
};

TEST_F(DatosSRC, TheJobsCodesShowWithTheirNamesAndComeBackOnOk) {
  D dlg("Sistemas", 1, 0, "25830", "1133", "5782", "");
  ui::Script s;
  s.Do([] {
    EXPECT_FALSE(ui::IsVisible(D::kIdTipo));
    EXPECT_FALSE(ui::IsVisible(D::kIdEtiquetaTipo));
    EXPECT_EQ(ui::Text(D::kIdEtiquetaSRC), M(1, 9, 175));
    EXPECT_EQ(ui::Text(D::kIdSRC), "25830 : ETRS89 / UTM zone 30N");
    EXPECT_EQ(ui::Text(D::kIdTD), "1133 : ED50 to WGS 84 (1)");
    EXPECT_EQ(Combo(D::kIdSRCVertical), (std::vector<std::string>{M(1, 6, 13), "5782 : Alicante height"}));
    EXPECT_EQ(Indice(D::kIdSRCVertical), 1);
    // The area filter is off: no favourites.
    EXPECT_FALSE(ui::IsChecked(D::kIdFiltroArea));
    EXPECT_FALSE(ui::IsEnabled(D::kIdFavoritos));
    EXPECT_FALSE(ui::IsEnabled(D::kIdGuardarFavorito));
    EXPECT_FALSE(ui::IsEnabled(D::kIdElegirArea));
  });
  // A vertical CRS needs its shift.
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 9, 206));
  s.SelectCombo(D::kIdSRCVertical, 0);
  s.SetText(D::kIdTDVertical, "LEFTOVER");
  Aceptar(s);
  EXPECT_EQ(Correr(dlg, s), IDOK);
  EXPECT_EQ(dlg.Tipo(), 2);
  EXPECT_STREQ(dlg.Codigos().SRC, "25830");
  EXPECT_STREQ(dlg.Codigos().Transformacion, "1133");
  // No vertical CRS: both vertical codes empty, whatever the field held.
  EXPECT_STREQ(dlg.Codigos().SRCVertical, "");
  EXPECT_STREQ(dlg.Codigos().TransformacionVertical, "");
}

TEST_F(DatosSRC, UnknownCodesShowBareAndOkRefusesEmptyFields) {
  struct Caso {
    const char *src, *td, *srcV, *tdV;
    std::string textoSRC, aviso;
  };
  const std::vector<Caso> casos = {
      {"NOPE99", "1133", "", "", "NOPE99", ""},
      {"", "1133", "", "", "", M(1, 9, 210)},
      {"25830", "", "", "", "25830 : ETRS89 / UTM zone 30N", M(1, 9, 204)},
      {"25830", "1133", "NOVERT", "", "25830 : ETRS89 / UTM zone 30N", M(1, 9, 206)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.textoSRC + "|" + c.aviso);
    D dlg("T", 1, 2, c.src, c.td, c.srcV, c.tdV);
    ui::Script s;
    s.Do([&] { EXPECT_EQ(ui::Text(D::kIdSRC), c.textoSRC); });
    if (c.srcV[0]) s.Do([&] { EXPECT_EQ(Combo(D::kIdSRCVertical).back(), c.srcV); });
    Aceptar(s);
    if (!c.aviso.empty()) {
      s.AnswerBox(IDOK, c.aviso);
      Cancelar(s);
      EXPECT_EQ(Correr(dlg, s), IDCANCEL);
      // Cancel hands back nothing.
      EXPECT_STREQ(dlg.Codigos().SRC, "");
      EXPECT_STREQ(dlg.Codigos().Transformacion, "");
    } else {
      EXPECT_EQ(Correr(dlg, s), IDOK);
      EXPECT_STREQ(dlg.Codigos().SRC, c.src);
    }
  }
  EXPECT_TRUE(ui::Failures().empty());
}

TEST_F(DatosSRC, KindZeroClearsTheVerticalChoiceAndBothGeodeticFields) {
  D dlg("T", 0, 2, "25830", "1133", "5782", "VSHIFT");
  ui::Script s;
  s.Do([] { EXPECT_TRUE(ui::IsVisible(D::kIdTipo)); });
  s.SelectCombo(D::kIdTipo, 0).Do([] {
    EXPECT_EQ(ui::Text(D::kIdSRC), "");
    EXPECT_EQ(ui::Text(D::kIdTD), "");
    EXPECT_EQ(Combo(D::kIdSRCVertical), std::vector<std::string>{M(1, 6, 13)});
    EXPECT_EQ(ui::Text(D::kIdTDVertical), "");
    for (int id : {D::kIdSRCVertical, D::kIdElegirSRCVertical, D::kIdTDVertical, D::kIdElegirTDVertical})
      EXPECT_FALSE(ui::IsEnabled(id)) << id;
    EXPECT_EQ(ui::Text(D::kIdEtiquetaSRC), M(1, 9, 214));
  });
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 9, 210));
  s.SelectCombo(D::kIdTipo, 1).Do([] {
    EXPECT_TRUE(ui::IsEnabled(D::kIdSRCVertical));
    EXPECT_EQ(ui::Text(D::kIdEtiquetaSRC), M(1, 9, 213));
  });
  // A geographic CRS picked in its browser.
  s.Click(D::kIdElegirSRC).Advance(N::kEsperaCarga + 50).SetText(N::kIdTexto, "4258").Click(N::kIdBuscar);
  s.Do([] { ui::ClickTreeItem(N::kIdArbol, "4258 : ETRS89"); });
  Aceptar(s);
  s.Do([] { EXPECT_EQ(ui::Text(D::kIdSRC), "4258 : ETRS89"); });
  s.SetText(D::kIdTD, "1149 : ETRS89 to WGS 84 (1)");
  Aceptar(s);
  EXPECT_EQ(Correr(dlg, s), IDOK);
  EXPECT_EQ(dlg.Tipo(), 1);
  EXPECT_STREQ(dlg.Codigos().SRC, "4258");
  EXPECT_STREQ(dlg.Codigos().Transformacion, "1149");
  EXPECT_STREQ(dlg.Codigos().SRCVertical, "");
}

TEST_F(DatosSRC, TheProposedFavouriteNameHasNoSlash) {
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"25830 : ETRS89 / UTM zone 30N", "ETRS89 - UTM zone 30N"},
      {"9999 : a/b / c", "a-b - c"},
      {"4258 : ETRS89", ""},
      {"25830", ""},
      {"", ""},
  };
  for (const auto& [texto, propuesto] : casos) EXPECT_EQ(D::NombrePropuesto(texto), propuesto) << texto;
}

TEST_F(DatosSRC, TheAreaFilterIsSavedAndFavouritesAreKeptPerArea) {
  D dlg("T", 1, 2, "25830", "1133", "", "");
  const std::string forma = "2\n25830\n1133\n?\n?\n2\n25830\n1133\n?\n?\n";
  ui::Script s;
  s.Click(D::kIdFiltroArea).Do([&] {
    EXPECT_EQ(gConfiguracion.FiltrarPorArea, 1);
    EXPECT_NE(Ajustes().find("FiltrarPorArea=1\n"), std::string::npos);
    EXPECT_TRUE(ui::IsEnabled(D::kIdFavoritos));
    EXPECT_TRUE(ui::IsEnabled(D::kIdGuardarFavorito));
  });
  // No area yet.
  s.Click(D::kIdGuardarFavorito).AnswerBox(IDOK, M(1, 1, 193));
  s.Click(D::kIdElegirArea).Do([] { ui::ClickTreeItem(CDlgArea::kIdArbol, "Spain"); });
  Aceptar(s);
  s.Do([&] {
    EXPECT_EQ(ui::Text(D::kIdArea), "Europe - Spain");
    EXPECT_STREQ(gConfiguracion.Continente, "Europe");
    EXPECT_STREQ(gConfiguracion.Pais, "Spain");
    EXPECT_NE(Ajustes().find("Continente=Europe\n"), std::string::npos);
    EXPECT_NE(Ajustes().find("Pais=Spain\n"), std::string::npos);
    EXPECT_EQ(ArbolSts(), std::vector<std::string>{});
  });
  // The browsers now open on that area.
  s.Click(D::kIdElegirSRC).Advance(N::kEsperaCarga + 50).Do([] {
    EXPECT_EQ(Indice(N::kIdBuscarPor), 2);
    EXPECT_EQ(ui::Text(N::kIdTexto), "Spain");
    EXPECT_FALSE(Hijos().empty());
  });
  Cancelar(s);
  s.Do([] { EXPECT_EQ(ui::Text(D::kIdSRC), "25830 : ETRS89 / UTM zone 30N"); });
  // Names that would leave the area folder or do not fit are refused and
  // nothing is made.
  for (const std::string& malo : {std::string("a\\b"), std::string(".."), std::string("tab\there"),
                                  std::string("ctl\x01"), std::string(300, 'n')}) {
    GuardarComo(s, malo, "ETRS89 - UTM zone 30N");
    s.AnswerBox(IDOK, malo.size() > 100 ? M(1, 1, 222) : M(1, 1, 225));
  }
  s.Do([&] { EXPECT_EQ(ArbolSts(), std::vector<std::string>{}); });
  GuardarComo(s, "ETRS89 - UTM zone 30N", "ETRS89 - UTM zone 30N");
  s.Do([&] {
    EXPECT_EQ(Favorito("ETRS89 - UTM zone 30N"), forma);
    EXPECT_EQ(Combo(D::kIdFavoritos), std::vector<std::string>{"ETRS89 - UTM zone 30N"});
    EXPECT_EQ(Indice(D::kIdFavoritos), 0);
    // Another kind's favourite and one of the same kind beside it.
    epsg_.raiz.Write("\\Geo\\sts\\Europe-Spain\\Geographic.sts", "1\n4258\n1149\n?\n?\n1\n4258\n1149\n?\n?\n");
    epsg_.raiz.Write("\\Geo\\sts\\Europe-Spain\\ED50.sts", "2\n23030\n1133\n?\n?\n2\n23030\n1133\n?\n?\n");
    epsg_.raiz.Write("\\Geo\\sts\\Europe-Spain\\ETRS89 - UTM zone 30N.sts", "kept");
  });
  // No to the overwrite keeps the old file as it was.
  GuardarComo(s, "etrs89 - utm zone 30n", "ETRS89 - UTM zone 30N");
  s.AnswerBox(IDNO, M(1, 1, 196));
  s.Do([&] {
    EXPECT_EQ(Favorito("ETRS89 - UTM zone 30N"), "kept");
    // The list is read again when the area is chosen again.
    ui::Click(D::kIdFiltroArea);
    ui::Click(D::kIdFiltroArea);
    EXPECT_EQ(Combo(D::kIdFavoritos), std::vector<std::string>{"ED50"});
  });
  s.SelectCombo(D::kIdFavoritos, 0).Do([] {
    EXPECT_EQ(ui::Text(D::kIdSRC), "23030 : ED50 / UTM zone 30N");
    EXPECT_EQ(ui::Text(D::kIdTD), "1133 : ED50 to WGS 84 (1)");
  });
  Aceptar(s);
  EXPECT_EQ(Correr(dlg, s), IDOK);
  EXPECT_STREQ(dlg.Codigos().SRC, "23030");
  EXPECT_TRUE(ui::Failures().empty());
}

}  // namespace
