// The exchange-format screen driven headless over the real plug-ins: the
// formats offered, the chooser's rows, conversions end to end and what a
// failed or refused one leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "app/exchange/format_conversion.h"
#include "app/exchange/format_import_dialog.h"
#include "app/tests/screen_fixture.h"
#include "platform/core/library.h"
#include "platform/testing/screen_layout.h"
#include "platform/testing/test_data.h"
#include "plugins/plugin_entries.h"
#include "project/data_files.h"
#include "project/data_records.h"
#include "road/fichero_eje.h"
#include "road/punto_transversal.h"

namespace ui = plat::automation;

namespace {

// A Clip listing line: each text right-aligned to end at its column.
std::string Columnas(const std::vector<std::pair<std::size_t, std::string>>& campos) {
  std::string l;
  for (const auto& [ultima, texto] : campos) {
    const std::size_t inicio = ultima - texto.size();
    if (l.size() < inicio) l.resize(inicio, ' ');
    l.replace(inicio, texto.size(), texto);
  }
  return l + "\r\n";
}

const std::string kListadoPRN =
    "     P.K. 100.000\r\n" +
    Columnas({{12, "-6.000"}, {21, "99.500"}, {40, "-5.000"}, {49, "100.000"}, {66, "-5.000"}, {75, "99.300"}}) +
    Columnas({{12, "6.000"}, {21, "99.600"}, {40, "5.000"}, {49, "100.100"}, {66, "5.200"}, {75, "99.400"}});

class FormatImport : public PantallaTest {
 protected:
  void SetUp() override {
    PantallaTest::SetUp();
    proyecto_ = Trabajo("Obra");
    for (const char* c : {"\\Msl\\Obra\\Puntos", "\\Msl\\Obra\\Ejes", "\\Msl\\Obra\\Modificados", "\\Tarjeta"})
      ASSERT_TRUE(CreateDirectory(c));
    FijarSelectorFicheroFormato([this](char* ruta, const char* carpeta, const char* extension, int modo, int filtro) {
      pedidos_.push_back(std::string(carpeta) + "|" + extension + "|" + std::to_string(filtro) + "|" +
                         (modo == 1 ? "open" : "save"));
      if (respuestas_.empty()) return 0;
      std::snprintf(ruta, 256, "%s", respuestas_.front().c_str());
      respuestas_.pop_front();
      return ruta[0] ? 1 : 0;
    });
  }
  void TearDown() override {
    FijarSelectorFicheroFormato({});
    plat::SetLibraryFolder(FIELDORA_BIN_DIR);
    PantallaTest::TearDown();
  }
  // Runs the screen for a kind and mode with the steps.
  INT_PTR Ejecutar(int tipo, int modo, ui::Script s, int* resultado = nullptr, std::string* destino = nullptr) {
    ui::Run(std::move(s));
    CDlgImportarFormato dlg;
    dlg.tipoDatos = tipo;
    dlg.modo = modo;
    INT_PTR r = dlg.DoModal();
    if (resultado) *resultado = dlg.resultado;
    if (destino) *destino = dlg.Destino();
    return r;
  }
  static std::vector<std::string> Formatos() {
    std::vector<std::string> v;
    HWND c = ui::Control(CDlgImportarFormato::kIdFormato);
    const int n = static_cast<int>(SendMessage(c, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char t[256] = {};
      SendMessage(c, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t));
      v.push_back(t);
    }
    return v;
  }
  // The entry run straight on the same source, into a file of its own.
  std::string Directo(const char* libreria, const char* entrada, const std::string& origen, const char* extension) {
    const std::string destino = std::string("\\Tarjeta\\directo.") + extension;
    HMODULE m = LoadLibrary((std::string("\\Fmt\\") + libreria + ".dll").c_str());
    EXPECT_NE(m, nullptr) << libreria;
    if (!m) return "<no library>";
    auto f = reinterpret_cast<EntradaPlugin>(GetProcAddress(m, entrada));
    const int r = f ? f(origen.c_str(), destino.c_str()) : -1;
    FreeLibrary(m);
    EXPECT_EQ(r, 1) << entrada;
    return plat::FileExists(destino) ? root_.Read(destino) : "<none>";
  }
  std::string proyecto_;
  std::vector<std::string> pedidos_;
  std::deque<std::string> respuestas_;
};

TEST_F(FormatImport, FormatListsPerKindAndMode) {
  struct Caso {
    int tipo, modo;
    std::vector<int> textos;
  } casos[] = {
      {4, 0, {132, 133}},       {4, 1, {132, 134, 135, 136}}, {1, 0, {137, 138, 139}},     {2, 1, {137, 138, 139}},
      {5, 0, {137, 141, 142, 143}}, {3, 0, {}},                {0, 1, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE("kind " + std::to_string(c.tipo) + " mode " + std::to_string(c.modo));
    std::vector<std::string> esperados;
    for (int t : c.textos) esperados.push_back(M(0, 9, t));
    ui::Script s;
    s.Do([&] {
      EXPECT_EQ(Formatos(), esperados);
      EXPECT_EQ(SendMessage(ui::Control(CDlgImportarFormato::kIdFormato), CB_GETCURSEL, 0, 0), c.textos.empty() ? -1 : 0);
      EXPECT_EQ(ui::Text(CDlgImportarFormato::kIdImportar), M(0, 9, c.modo == 0 ? 147 : 148));
    });
    s.Close();
    Ejecutar(c.tipo, c.modo, s);
  }
  // The names differ in both languages, so no two formats read alike.
  for (const char* idioma : {"es", "en"}) {
    Catalogos(idioma);
    std::vector<std::string> nombres;
    for (int t = 132; t <= 143; ++t) nombres.push_back(M(0, 9, t));
    std::sort(nombres.begin(), nombres.end());
    EXPECT_EQ(std::adjacent_find(nombres.begin(), nombres.end()), nombres.end()) << idioma;
  }
  EXPECT_TRUE(ui::Failures().empty());
}

TEST_F(FormatImport, AFormatChangeEmptiesBothPathsAndAnEmptyPathDoesNothing) {
  root_.Write("\\Tarjeta\\campo.txt", "P1 1 2 3\n");
  respuestas_ = {"\\Tarjeta\\campo.txt", "\\Msl\\Obra\\Puntos\\p.pun", "\\Tarjeta\\campo.txt"};
  int resultado = -2;
  ui::Script s;
  s.SelectCombo(CDlgImportarFormato::kIdFormato, 1)
      .Click(CDlgImportarFormato::kIdElegirOrigen)
      .Click(CDlgImportarFormato::kIdElegirDestino)
      .Do([] {
        EXPECT_EQ(ui::Text(CDlgImportarFormato::kIdOrigen), "\\Tarjeta\\campo.txt");
        EXPECT_EQ(ui::Text(CDlgImportarFormato::kIdDestino), "\\Msl\\Obra\\Puntos\\p.pun");
      })
      .SelectCombo(CDlgImportarFormato::kIdFormato, 0)
      .Do([] {
        EXPECT_EQ(ui::Text(CDlgImportarFormato::kIdOrigen), "");
        EXPECT_EQ(ui::Text(CDlgImportarFormato::kIdDestino), "");
      })
      .SelectCombo(CDlgImportarFormato::kIdFormato, 1)
      .Click(CDlgImportarFormato::kIdElegirOrigen)
      // The cancelled chooser empties its path.
      .Click(CDlgImportarFormato::kIdElegirDestino)
      .Do([] { EXPECT_EQ(ui::Text(CDlgImportarFormato::kIdDestino), ""); })
      .Click(CDlgImportarFormato::kIdImportar)
      .Close();
  Ejecutar(4, 0, s, &resultado);
  EXPECT_EQ(resultado, 0);
  EXPECT_TRUE(Cajas().empty());
  EXPECT_FALSE(plat::FileExists("\\Msl\\Obra\\Puntos\\p.pun"));
  EXPECT_TRUE(ui::Failures().empty());
}

// One row per format: the chooser's rows, then the plug-in's file, the same
// as the entry it stands for writes from that source.
TEST_F(FormatImport, EachFormatConvertsThroughItsEntry) {
  std::filesystem::copy_file(plat::testing::TestDataPath("shapefiles/3dpoints.shp"), root_.Real("\\Tarjeta") + "/3dpoints.shp");
  std::filesystem::copy_file(plat::testing::TestDataPath("shapefiles/3dpoints.shx"), root_.Real("\\Tarjeta") + "/3dpoints.shx");
  std::filesystem::copy_file(plat::testing::TestDataPath("shapefiles/3dpoints.dbf"), root_.Real("\\Tarjeta") + "/3dpoints.dbf");
  root_.Write("\\Msl\\Obra\\Puntos\\obra.pun", "P1 100.000 200.000 3.000 ARB\nP2 4.5 5.5 6.5 K\n");
  root_.Write("\\Tarjeta\\campo.txt", "P1 1.000 2.000 3.000 ARB \r\nP2 4 5 6\n");
  root_.Write("\\Tarjeta\\eje.asc", "LIN 0+000 0 1000.0 2000.0 100 0\nLIN 0+250 0 1250.0 2000.0 100 0\n");
  root_.Write("\\Tarjeta\\secciones.txt", kListadoPRN);
  struct Caso {
    int tipo, modo, formato;
    const char *origen, *destino, *pedidoOrigen, *pedidoDestino, *libreria, *entrada;
  } casos[] = {
      {4, 0, 0, "\\Tarjeta\\3dpoints.shp", "\\Msl\\Obra\\Puntos\\shp.pun", "Puntos|shp|0|open", "Puntos|pun|0|save",
       kPluginShapex, kImportarPuntosDeShapex},
      {4, 0, 1, "\\Tarjeta\\campo.txt", "\\Msl\\Obra\\Puntos\\txt.pun", "Puntos|*|0|open", "Puntos|pun|0|save",
       kPluginTextpts, kImportarPuntos},
      {4, 1, 1, "\\Msl\\Obra\\Puntos\\obra.pun", "\\Tarjeta\\comas.txt", "Puntos|pun|6|open", "Puntos|*|0|save",
       kPluginTextpts, kExportaPuntosConComas},
      {4, 1, 2, "\\Msl\\Obra\\Puntos\\obra.pun", "\\Tarjeta\\tab.txt", "Puntos|pun|6|open", "Puntos|*|0|save",
       kPluginTextpts, kExportaPuntosConTabulador},
      {4, 1, 3, "\\Msl\\Obra\\Puntos\\obra.pun", "\\Tarjeta\\blancos.txt", "Puntos|pun|6|open", "Puntos|*|0|save",
       kPluginTextpts, kExportaPuntosConEspacios},
      {4, 1, 0, "\\Msl\\Obra\\Puntos\\obra.pun", "\\Tarjeta\\salida.shp", "Puntos|pun|6|open", "Puntos|shp|0|save",
       kPluginShapex, kExportarPuntosToShapex},
      {1, 0, 0, "\\Tarjeta\\eje.asc", "\\Msl\\Obra\\Ejes\\a.eje", "Ejes|asc|9|open", "Ejes|eje|0|save", kPluginInroads,
       kImportarEjeDeInroads},
      {5, 0, 2, "\\Tarjeta\\secciones.txt", "\\Msl\\Obra\\Modificados\\s.tra", "Modificados|txt|0|open",
       "Modificados|txt|0|save", kPluginClip, kImportarTraDeClipPRNPlataforma},
  };
  const std::string proyecto = root_.Read(proyecto_);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    pedidos_.clear();
    plat::ClearRecordedMessageBoxes();
    respuestas_ = {c.origen, c.destino};
    int resultado = -1;
    std::string destino;
    ui::Script s;
    s.SelectCombo(CDlgImportarFormato::kIdFormato, c.formato)
        .Click(CDlgImportarFormato::kIdElegirOrigen)
        .Click(CDlgImportarFormato::kIdElegirDestino)
        .Click(CDlgImportarFormato::kIdImportar)
        .AnswerBox(IDOK, M(0, 9, 144));
    s.ClickAt(228, 10);  // the title bar's OK
    ASSERT_EQ(Ejecutar(c.tipo, c.modo, s, &resultado, &destino), IDOK);
    EXPECT_EQ(resultado, 1);
    EXPECT_EQ(destino, c.destino);
    EXPECT_EQ(pedidos_, (std::vector<std::string>{c.pedidoOrigen, c.pedidoDestino}));
    const std::string extension = std::string(c.destino).substr(std::string(c.destino).rfind('.') + 1);
    EXPECT_EQ(root_.Read(c.destino), Directo(c.libreria, c.entrada, c.origen, extension.c_str()));
    EXPECT_TRUE(ui::Failures().empty());
  }
  EXPECT_EQ(root_.Read(proyecto_), proyecto) << "the job file is never touched";
  // Read back the way the job reads them.
  EXPECT_EQ(ContarRegistrosFichero("\\Msl\\Obra\\Puntos\\shp.pun"), 6);  // 3dpoints holds six points
  std::vector<RegistroEje> eje;
  ASSERT_EQ(CargarEjeDeFichero(eje, "\\Msl\\Obra\\Ejes\\a.eje"), 1);
  ASSERT_GE(eje.size(), 1u);
  EXPECT_NEAR(eje[0].PK, 0.0, 0.001);
  EXPECT_NEAR(eje[0].X, 1000.0, 0.001);
  EXPECT_EQ(ContarRegistrosFichero("\\Msl\\Obra\\Modificados\\s.tra"), 5);
  PuntoTransversal p;
  ASSERT_EQ(LeerRegistroFichero("\\Msl\\Obra\\Modificados\\s.tra", kDatosTransversal, &p, 1), 1);
  EXPECT_NEAR(p.Desplazamiento, -5.0, 0.001);
  EXPECT_NEAR(p.Cota, 100.0, 0.001) << "the formation level's column";
  EXPECT_TRUE(plat::FileExists("\\Tarjeta\\salida.shx"));
  EXPECT_TRUE(plat::FileExists("\\Tarjeta\\salida.dbf"));
}

// What a conversion that cannot be done leaves: the old destination as it
// was, one message per fault, and no library loaded for a refused pair.
TEST_F(FormatImport, FailedOrRefusedConversionsKeepTheDestination) {
  const std::string viejo = "P9 9 9 9 VIEJO\n";
  root_.Write("\\Msl\\Obra\\Ejes\\a.eje", viejo);
  root_.Write("\\Tarjeta\\malo.asc", "{ header only\n* remark\n");
  root_.Write("\\Msl\\Obra\\Puntos\\p.pun", "P1 1 2 3\n");
  const std::string proyecto = root_.Read(proyecto_);
  struct Caso {
    const char* nombre;
    int tipo, modo, formato;
    const char *origen, *destino;
    bool sinBibliotecas;
    std::vector<std::string> cajas;
  } casos[] = {
      {"nothing read", 1, 0, 0, "\\Tarjeta\\malo.asc", "\\Msl\\Obra\\Ejes\\a.eje", false, {M(0, 9, 145)}},
      {"one file as both", 4, 1, 1, "\\Msl\\Obra\\Puntos\\p.pun", "\\MSL\\Obra\\Puntos\\P.PUN", false, {M(0, 9, 145)}},
      {"absent plug-in", 2, 0, 2, "\\Tarjeta\\malo.asc", "\\Msl\\Obra\\Ejes\\a.eje", true, {M(0, 8, 94), M(0, 9, 145)}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    plat::SetLibraryFolder(c.sinBibliotecas ? root_.Real("\\Tarjeta") : std::string(FIELDORA_BIN_DIR));
    plat::ClearRecordedMessageBoxes();
    respuestas_ = {c.origen, c.destino};
    int resultado = -1;
    ui::Script s;
    s.SelectCombo(CDlgImportarFormato::kIdFormato, c.formato)
        .Click(CDlgImportarFormato::kIdElegirOrigen)
        .Click(CDlgImportarFormato::kIdElegirDestino);
    // Twice in a row: the same answer both times.
    for (int vez = 0; vez < 2; ++vez) {
      s.Click(CDlgImportarFormato::kIdImportar);
      for (const std::string& t : c.cajas) s.AnswerBox(IDOK, t);
    }
    s.Close();
    Ejecutar(c.tipo, c.modo, s, &resultado);
    EXPECT_EQ(resultado, 0);
    std::vector<std::string> esperadas = c.cajas;
    esperadas.insert(esperadas.end(), c.cajas.begin(), c.cajas.end());
    EXPECT_EQ(Cajas(), esperadas);
    EXPECT_EQ(root_.Read("\\Msl\\Obra\\Ejes\\a.eje"), viejo);
    EXPECT_EQ(root_.Read("\\Msl\\Obra\\Puntos\\p.pun"), "P1 1 2 3\n");
    EXPECT_TRUE(ui::Failures().empty());
  }
  EXPECT_EQ(root_.Read(proyecto_), proyecto);
  // No leftovers of the conversion beside the destination.
  std::vector<std::string> ficheros;
  for (const auto& e : std::filesystem::directory_iterator(root_.Real("\\Msl\\Obra\\Ejes")))
    ficheros.push_back(e.path().filename().string());
  EXPECT_EQ(ficheros, std::vector<std::string>{"a.eje"});
}

TEST_F(FormatImport, OnlyTheDeliveredPluginsAreBound) {
  // A library of that name placed where the libraries are is still not
  // bound: the name is no deliverable.
  std::filesystem::copy_file(std::string(FIELDORA_BIN_DIR) + "/Textpts.so", root_.Real("\\Tarjeta") + "/LandXML.so");
  plat::SetLibraryFolder(root_.Real("\\Tarjeta"));
  plat::ClearRecordedMessageBoxes();
  EXPECT_EQ(ConvertirFormato(kFormatoLandXML, 1, 0, "\\Tarjeta\\x.xml", "\\Msl\\Obra\\Ejes\\x.eje"), 0);
  EXPECT_EQ(Cajas(), std::vector<std::string>{M(0, 8, 94)});
}

TEST_F(FormatImport, TheScreenFitsBothOrientationsAndLanguages) {
  for (const char* idioma : {"es", "en"}) {
    for (auto [ancho, alto, nombre] : {std::tuple{240, 320, "portrait"}, std::tuple{320, 240, "landscape"}}) {
      SCOPED_TRACE(std::string(idioma) + " " + nombre);
      sesion_.reset();
      sesion_.emplace(ancho, alto);
      Catalogos(idioma);
      const int w = ancho, h = alto;
      ui::Script s;
      s.Advance(100)
          .Do([w, h] { EXPECT_EQ(plat::testing::LayoutFaults(ui::ActiveDialog(), w, h), std::vector<std::string>{}); })
          .Capture(Png(std::string("format-import-") + idioma + "-" + nombre))
          .Close();
      Ejecutar(5, 0, s);
      EXPECT_TRUE(ui::Failures().empty());
    }
  }
}

}  // namespace
