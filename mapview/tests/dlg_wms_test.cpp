// The WMS screens driven headless against Debian's MapServer: the server
// list, the capabilities' lists, what OK stores, the server edits and the
// preview.
#include "mapview/dlg_wms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapview/cliente_wms.h"
#include "mapview/dlg_servidor_wms.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/tests/pantalla_prueba.h"
#include "mapview/tests/servidor_wms_prueba.h"
#include "platform/automation/automation.h"
#include "platform/core/msgbox.h"
#include "platform/testing/screen_layout.h"
#include "platform/ui/controls.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

namespace {

namespace auto_ = plat::automation;

std::string M(int f, int g, int i) { return ObtenerMensaje(f, g, i); }

void TocarAceptar() {
  RECT r;
  GetWindowRect(auto_::ActiveDialog(), &r);
  auto_::ClickAt(r.right - 10, r.top + 10);
}

std::vector<std::string> Combo(int id) {
  HWND h = auto_::Control(id);
  std::vector<std::string> out;
  const int n = static_cast<int>(SendMessage(h, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    std::string t(static_cast<std::size_t>(SendMessage(h, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)), '\0');
    std::vector<char> b(t.size() + 1);
    SendMessage(h, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(b.data()));
    out.emplace_back(b.data());
  }
  return out;
}
int Elegido(int id) { return static_cast<int>(SendMessage(auto_::Control(id), CB_GETCURSEL, 0, 0)); }
std::vector<std::string> Lista(int id) {
  HWND h = auto_::Control(id);
  std::vector<std::string> out;
  const int n = static_cast<int>(SendMessage(h, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    std::vector<char> b(static_cast<std::size_t>(SendMessage(h, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0)) + 1);
    SendMessage(h, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(b.data()));
    out.emplace_back(b.data());
  }
  return out;
}
std::vector<int> Marcadas(int id) {
  std::vector<int> out;
  HWND h = auto_::Control(id);
  for (int i = 0; i < static_cast<int>(SendMessage(h, LB_GETCOUNT, 0, 0)); ++i)
    if (SendMessage(h, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0) out.push_back(i);
  return out;
}

class PantallaWms : public ::testing::Test {
 protected:
  void Preparar(int ancho = 240, int alto = 320, const std::string& idioma = "es") {
    entorno_ = std::make_unique<prueba::Entorno>(ancho, alto, idioma);
    const auto& raiz = entorno_->Raiz();
    raiz.Write("\\Ms\\.keep", "");
    ms_ = std::make_unique<prueba::MapServerWms>(raiz.Real("\\Ms"));
    raiz.Write("\\Msl\\wms.xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<ServidoresWms>\n"
               "<Servicios><Nombre>Ortofoto</Nombre><Direccion>http://127.0.0.1:1/wms</Direccion></Servicios>\n"
               "<Servicios><Nombre>Carreteras</Nombre><Direccion>" + ms_->Url(true) +
                   "</Direccion></Servicios>\n</ServidoresWms>\n");
    plat::ClearRecordedMessageBoxes();
  }
  void SetUp() override {
    if (!prueba::HayMapServer()) GTEST_SKIP() << "cgi-mapserver is not installed (scripts/install-deps.sh)";
  }
  // The screen opened with the MapServer entry stored as the setting.
  void ConMapServerGuardado() {
    std::snprintf(gConfiguracion.WmsUrl, sizeof gConfiguracion.WmsUrl, "%s", ms_->Url(true).c_str());
    std::snprintf(gConfiguracion.WmsSrc, sizeof gConfiguracion.WmsSrc, "EPSG:26915");
    std::snprintf(gConfiguracion.WmsFormat, sizeof gConfiguracion.WmsFormat, "image/jpeg");
    std::snprintf(gConfiguracion.WmsLayers, sizeof gConfiguracion.WmsLayers, "anno");
  }
  std::unique_ptr<prueba::Entorno> entorno_;
  std::unique_ptr<prueba::MapServerWms> ms_;
};

TEST_F(PantallaWms, TheListFillsAfterTheScreenShowsAndTheStoredChoiceComesBack) {
  Preparar();
  ConMapServerGuardado();
  auto_::Script s;
  s.Do([] { EXPECT_EQ(Combo(CDlgWms::kIdServidor).size(), 0u) << "nothing before the worker's pause"; })
      .Advance(200)
      .Do([&] {
        const auto servidores = Combo(CDlgWms::kIdServidor);
        ASSERT_EQ(servidores.size(), 3u);
        EXPECT_EQ(servidores[0], M(0, 6, 144));
        EXPECT_EQ(servidores[1], "Ortofoto");
        EXPECT_EQ(Elegido(CDlgWms::kIdServidor), 2);
        EXPECT_EQ(auto_::Text(CDlgWms::kIdUrl), ms_->Url(true));
        EXPECT_EQ(Lista(CDlgWms::kIdCapas), (std::vector<std::string>{"csah", "anno"}));
        EXPECT_EQ(Marcadas(CDlgWms::kIdCapas), std::vector<int>{1});
        const auto formatos = Combo(CDlgWms::kIdFormato);
        ASSERT_FALSE(formatos.empty());
        EXPECT_EQ(formatos[static_cast<std::size_t>(Elegido(CDlgWms::kIdFormato))], "image/jpeg");
        const auto srcs = Combo(CDlgWms::kIdSrc);
        ASSERT_EQ(srcs.size(), 3u);
        EXPECT_EQ(srcs, (std::vector<std::string>(3, "EPSG:26915")));
      })
      .SelectList(CDlgWms::kIdCapas, 0)
      .Do([] { EXPECT_EQ(Marcadas(CDlgWms::kIdCapas), (std::vector<int>{0, 1})); })
      .SelectCombo(CDlgWms::kIdSrc, 2)
      .Click(CDlgWms::kIdInfoSrc)
      .AnswerBox(IDOK, "EPSG:26915\n\nminX:\t471276\nmaxX:\t492684\nminY:\t4.7516e+06\nmaxY:\t4.76539e+06")
      .Do(TocarAceptar);
  auto_::Run(std::move(s));
  CDlgWms dlg(nullptr);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_STREQ(gConfiguracion.WmsLayers, "csah,anno") << "in list order, one comma";
  EXPECT_STREQ(gConfiguracion.WmsSrc, "EPSG:26915");
  EXPECT_STREQ(gConfiguracion.WmsFormat, "image/jpeg");
  EXPECT_DOUBLE_EQ(gConfiguracion.WmsMinX, 471276);
  EXPECT_DOUBLE_EQ(gConfiguracion.WmsMaxX, 492684);
  EXPECT_DOUBLE_EQ(gConfiguracion.WmsMinY, 4.7516e+06);
  EXPECT_DOUBLE_EQ(gConfiguracion.WmsMaxY, 4.76539e+06);
  EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
}

TEST_F(PantallaWms, OkRefusesWhatCannotBeAskedAndEntryZeroClears) {
  Preparar();
  ConMapServerGuardado();
  gConfiguracion.WmsMinX = 7;
  auto_::Script s;
  s.Advance(200)
      .SelectList(CDlgWms::kIdCapas, 1)  // the stored layer off: none chosen
      .Do(TocarAceptar)
      .AnswerBox(IDOK, M(1, 9, 228))
      .SelectList(CDlgWms::kIdCapas, 0)
      .SelectComboText(CDlgWms::kIdFormato, "image/png")
      .Do(TocarAceptar)
      .AnswerBox(IDOK, M(0, 10, 82))
      .Do([] { EXPECT_NE(auto_::ActiveDialog(), nullptr); })
      .SelectCombo(CDlgWms::kIdServidor, 1)
      .AnswerBox(IDOK, "WMS Error : 4")
      .Do([] {
        EXPECT_TRUE(Lista(CDlgWms::kIdCapas).empty());
        EXPECT_TRUE(Combo(CDlgWms::kIdFormato).empty());
      })
      .SelectCombo(CDlgWms::kIdServidor, 0)
      .Do(TocarAceptar);
  auto_::Run(std::move(s));
  CDlgWms dlg(nullptr);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  for (const char* t : {gConfiguracion.WmsUrl, gConfiguracion.WmsSrc, gConfiguracion.WmsFormat, gConfiguracion.WmsLayers})
    EXPECT_STREQ(t, "");
  EXPECT_DOUBLE_EQ(gConfiguracion.WmsMinX, 7) << "the box stays";
  EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
}

TEST_F(PantallaWms, ASelectionLongerThanItsSettingIsRefused) {
  Preparar();
  const std::string larga(200, 'c');
  const std::string capacidades =
      "<?xml version='1.0' encoding=\"UTF-8\"?>\n<WMT_MS_Capabilities version=\"1.1.1\">\n"
      "<Capability><Request><GetMap><Format>image/jpeg</Format></GetMap></Request>\n"
      "<Layer><Title>T</Title><BoundingBox SRS=\"EPSG:25830\" minx=\"1\" miny=\"2\" maxx=\"3\" maxy=\"4\"/>\n"
      "<Layer><Name>" + larga + "1</Name></Layer><Layer><Name>" + larga + "2</Name></Layer></Layer>\n"
      "</Capability></WMT_MS_Capabilities>\n";
  plat::testing::HttpTestServer servidor(
      [&](const plat::testing::HttpRequest&) { return plat::testing::HttpAnswer{200, {}, capacidades, 0}; });
  std::snprintf(gConfiguracion.WmsUrl, sizeof gConfiguracion.WmsUrl, "%s", servidor.Url("/wms").c_str());
  int codigo = 0;
  ASSERT_EQ(GuardarServidorWms(&codigo, "\\Msl\\wms.xml", "Largo", "Largo", gConfiguracion.WmsUrl), 1);
  const RegistroConfiguracion antes = gConfiguracion;
  auto_::Script s;
  s.Advance(200)
      .Do([] { EXPECT_EQ(Lista(CDlgWms::kIdCapas).size(), 2u); })
      .SelectList(CDlgWms::kIdCapas, 0)
      .SelectList(CDlgWms::kIdCapas, 1)
      .Do(TocarAceptar)
      .AnswerBox(IDOK, M(0, 10, 89))
      .SelectList(CDlgWms::kIdCapas, 1)
      .Do(TocarAceptar);
  auto_::Run(std::move(s));
  CDlgWms dlg(nullptr);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(std::string(gConfiguracion.WmsLayers), larga + "1") << "one name fits";
  EXPECT_STREQ(gConfiguracion.WmsSrc, "EPSG:25830");
  EXPECT_STREQ(antes.WmsLayers, "");
  EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
}

TEST_F(PantallaWms, NewEditAndDeleteGoThroughTheServerDialog) {
  Preparar();
  const std::string url = ms_->Url(true);
  auto_::Script s;
  s.Advance(200)
      .Click(CDlgWms::kIdNuevo)
      .SetText(CDlgServidorWms::kIdNombre, "A#B")
      .SetText(CDlgServidorWms::kIdUrl, "http://127.0.0.1:2/wms")
      .Do(TocarAceptar)
      .AnswerBox(IDOK, M(0, 10, 88))
      .SetText(CDlgServidorWms::kIdNombre, "Nuevo")
      .SetText(CDlgServidorWms::kIdUrl, "")
      .Do(TocarAceptar)
      .AnswerBox(IDOK, M(0, 10, 85))
      .SetText(CDlgServidorWms::kIdUrl, "http://127.0.0.1:2/wms")
      .Do(TocarAceptar)
      .AnswerBox(IDOK, "WMS Error : 4")
      .Do([] {
        const auto servidores = Combo(CDlgWms::kIdServidor);
        ASSERT_EQ(servidores.size(), 4u);
        EXPECT_EQ(servidores[3], "Nuevo");
        EXPECT_EQ(Elegido(CDlgWms::kIdServidor), 3);
      })
      .SelectCombo(CDlgWms::kIdServidor, 1)
      .AnswerBox(IDOK, "WMS Error : 4")
      .Click(CDlgWms::kIdEditar)
      .Do([] {
        EXPECT_EQ(auto_::Text(CDlgServidorWms::kIdNombre), "Ortofoto");
        EXPECT_EQ(auto_::Text(CDlgServidorWms::kIdUrl), "http://127.0.0.1:1/wms");
      })
      .SetText(CDlgServidorWms::kIdNombre, "Orto")
      .SetText(CDlgServidorWms::kIdUrl, url)
      .Do(TocarAceptar)
      .Do([&] {
        const auto servidores = Combo(CDlgWms::kIdServidor);
        ASSERT_EQ(servidores.size(), 4u);
        EXPECT_EQ(servidores[3], "Orto") << "edited: moved to the end";
        EXPECT_EQ(auto_::Text(CDlgWms::kIdUrl), url);
        EXPECT_EQ(Elegido(CDlgWms::kIdServidor), 3);
        EXPECT_EQ(Lista(CDlgWms::kIdCapas).size(), 2u);
      })
      .Click(CDlgWms::kIdBorrar)
      .AnswerBox(IDYES, M(1, 9, 227))
      .Do([] {
        EXPECT_EQ(Combo(CDlgWms::kIdServidor).size(), 3u);
        EXPECT_EQ(Elegido(CDlgWms::kIdServidor), 0);
      })
      .Close();
  auto_::Run(std::move(s));
  CDlgWms dlg(nullptr);
  dlg.DoModal();
  const std::string fichero = entorno_->Raiz().Read("\\Msl\\wms.xml");
  EXPECT_EQ(fichero.find("Ortofoto"), std::string::npos);
  EXPECT_EQ(fichero.find("<Nombre>Orto</Nombre>"), std::string::npos);
  EXPECT_NE(fichero.find("<Nombre>Nuevo</Nombre>"), std::string::npos);
  EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
}

TEST_F(PantallaWms, ThePreviewShowsTheServersImageAndChangesNoSetting) {
  Preparar();
  ConMapServerGuardado();
  const RegistroConfiguracion antes = gConfiguracion;
  const std::string png = std::string(FIELDORA_BIN_DIR) + "/dlg_wms_vista.png";
  auto_::Script s;
  s.Advance(200)
      .SelectList(CDlgWms::kIdCapas, 0)
      .SelectCombo(CDlgWms::kIdSrc, 0)
      .Click(CDlgWms::kIdVerMapa)
      .Advance(600)
      .Advance(1500)
      .Do([&] {
        HWND vista = auto_::ActiveDialog();
        ASSERT_NE(vista, nullptr);
        EXPECT_STREQ(gConfiguracion.WmsLayers, "csah,anno") << "the preview asks for the choice";
        ASSERT_TRUE(auto_::CapturePng(png));
      })
      .Close()
      .Close();
  auto_::Run(std::move(s));
  CDlgWms dlg(nullptr);
  dlg.DoModal();
  EXPECT_STREQ(gConfiguracion.WmsLayers, antes.WmsLayers);
  EXPECT_STREQ(gConfiguracion.WmsUrl, antes.WmsUrl);
  EXPECT_DOUBLE_EQ(gConfiguracion.WmsMinX, antes.WmsMinX);
  bool pedido = false;
  for (const auto& r : ms_->Servidor().Requests())
    pedido = pedido || plat::testing::QueryValue(r.query, "REQUEST") == "GetMap";
  EXPECT_TRUE(pedido);
  EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
}

TEST_F(PantallaWms, BothScreensLayOutInBothLanguagesAndOrientations) {
  struct Caso {
    int ancho, alto;
    const char* idioma;
  };
  for (const Caso& c : {Caso{240, 320, "es"}, Caso{320, 240, "es"}, Caso{240, 320, "en"}, Caso{320, 240, "en"}}) {
    const std::string nombre = std::string(c.idioma) + "_" + std::to_string(c.ancho) + "x" + std::to_string(c.alto);
    SCOPED_TRACE(nombre);
    Preparar(c.ancho, c.alto, c.idioma);
    ConMapServerGuardado();
    auto_::Script s;
    s.Advance(200)
        .Do([&] {
          EXPECT_EQ(plat::testing::LayoutFaults(auto_::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
          EXPECT_TRUE(auto_::CapturePng(std::string(FIELDORA_BIN_DIR) + "/dlg_wms_" + nombre + ".png"));
        })
        .Click(CDlgWms::kIdEditar)
        .Do([&] {
          EXPECT_EQ(plat::testing::LayoutFaults(auto_::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
          EXPECT_TRUE(auto_::CapturePng(std::string(FIELDORA_BIN_DIR) + "/dlg_servidor_wms_" + nombre + ".png"));
        })
        .Close()
        .Close();
    auto_::Run(std::move(s));
    CDlgWms dlg(nullptr);
    dlg.DoModal();
    EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
    entorno_.reset();
  }
}

}  // namespace
