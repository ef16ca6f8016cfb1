// The receiver terminals: the live view and its ring of the last 200
// sentences, fed through the driver's registered message; the command
// screen over the delivered driver and the scripted receiver, its scripts
// and its saved log. Headless, on the virtual clock.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "drivers/gps/mensaje_gps.h"
#include "drivers/testing/dravon_receiver.h"
#include "gnss/driver_binding.h"
#include "gnss/receiver_style.h"
#include "gnss/terminal_dialog.h"
#include "gnss/terminal_script.h"
#include "gnss/terminal_script_dialog.h"
#include "gnss/tests/gnss_fixture.h"
#include "platform/automation/automation.h"
#include "platform/testing/receiver_sim/linked_receivers.h"
#include "platform/testing/screen_layout.h"
#include "platform/ui/controls.h"
#include "project/file_browser_screen.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"

namespace a = plat::automation;
using T = CDlgTerminal;
using S = CDlgTerminalScript;

namespace {

std::string M(int f, int g, int i) { return ObtenerMensaje(f, g, i); }

std::vector<std::string> Lista(int id) {
  HWND l = a::Control(id);
  std::vector<std::string> r;
  const int n = static_cast<int>(SendMessage(l, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    std::string t;
    static_cast<CListBox*>(CWnd::FromHandle(l))->GetText(i, t);
    r.push_back(t);
  }
  return r;
}

// The driver's way: a malloc'd copy posted to the sentence window.
void Publicar(const std::string& sentencia) {
  char* c = static_cast<char*>(std::malloc(sentencia.size() + 1));
  std::memcpy(c, sentencia.c_str(), sentencia.size() + 1);
  ASSERT_TRUE(PublicarMensajeGPS(a::ActiveDialog(), kAvisoSentencia, reinterpret_cast<LPARAM>(c)));
}

std::string Numerada(int i) {
  char t[32];
  std::snprintf(t, sizeof t, "$PTEST,%03d", i);
  return t;
}

TEST(TerminalScript, CommandsAreLinesWithoutTheirEnds) {
  struct Caso {
    const char* nombre;
    std::string texto;
    int larga;
    std::vector<std::string> ordenes;
  };
  const std::string larga(256, 'x'), justa(255, 'y');
  const Caso casos[] = {
      {"LF", "a\nb\n", 0, {"a", "b"}},
      {"CR LF, no final end", "a\r\nb\r\nc", 0, {"a", "b", "c"}},
      {"empty lines", "\n\r\na\n\n", 0, {"a"}},
      {"255 fits", justa + "\r\n" + "z", 0, {justa, "z"}},
      {"256 refused whole", "a\n" + larga + "\nb\n", 2, {}},
      {"empty", "", 0, {}},
  };
  for (const Caso& c : casos) {
    std::vector<std::string> o{"left over"};
    EXPECT_EQ(OrdenesScriptTerminal(c.texto, &o), c.larga) << c.nombre;
    EXPECT_EQ(o, c.ordenes) << c.nombre;
  }
  EXPECT_EQ(SinFinDeLinea("$GPGGA\r"), "$GPGGA");
  EXPECT_EQ(SinFinDeLinea("<OK\r\n"), "<OK");
  EXPECT_EQ(SinFinDeLinea("$GPGGA"), "$GPGGA");
}

class Terminal : public GnssTest {
 protected:
  void SetUp() override {
    GnssTest::SetUp();
    RegistrarMensajeGPS();
    sesion_.emplace(240, 320);
  }
  void TearDown() override {
    sesion_.reset();
    GnssTest::TearDown();
  }
  void Pantalla(const std::string& idioma, int ancho, int alto) {
    sesion_.reset();
    sesion_.emplace(ancho, alto);
    shell_testing::InstallShippedCatalogues(root_, idioma);
  }
  // The title bar's OK, at its right end.
  static void Aceptar(a::Script& s) {
    s.Do([] {
      RECT r{};
      GetWindowRect(a::ActiveDialog(), &r);
      a::ClickAt(r.right - 12, r.top + 10);
    });
  }
  std::optional<a::Session> sesion_;
};

// The live list keeps what fits; stopped, it shows the ring oldest first,
// and clearing the list leaves the ring as it was.
TEST_F(Terminal, TheStoppedViewShowsTheLast200SentencesOldestFirst) {
  std::vector<std::string> anillo;
  for (int i = 51; i <= 250; ++i) anillo.push_back(Numerada(i));
  T dlg(nullptr);
  a::Script s;
  s.Do([] {
    for (int i = 1; i <= 250; ++i) Publicar(Numerada(i) + "\r");
  });
  s.Advance(10).Do([] {
    std::vector<std::string> vivo = Lista(T::kIdLista);
    ASSERT_FALSE(vivo.empty());
    EXPECT_LT(vivo.size(), 20u);
    EXPECT_EQ(vivo.back(), Numerada(250));
    EXPECT_EQ(a::Text(T::kIdParar), M(1, 3, 31));
  });
  s.Click(T::kIdParar).Do([&] {
    EXPECT_EQ(Lista(T::kIdLista), anillo);
    EXPECT_EQ(a::Text(T::kIdParar), M(1, 3, 13));
    // Stopped, nothing more is listed nor kept.
    Publicar("$PTEST,LATE\r");
  });
  s.Advance(10).Do([&] { EXPECT_EQ(Lista(T::kIdLista), anillo); });
  s.Click(T::kIdParar).Do([] {
    EXPECT_EQ(Lista(T::kIdLista), std::vector<std::string>{});
    EXPECT_EQ(a::Text(T::kIdParar), M(1, 2, 59));
  });
  s.Click(T::kIdBorrar).Click(T::kIdParar).Do([&] { EXPECT_EQ(Lista(T::kIdLista), anillo); });
  Aceptar(s);
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Only a line end is cut: a CR alone lists as an empty line, a sentence
// without an end keeps its last character, an empty one is not listed (its
// copy is freed all the same: the leak check of the test build sees it).
TEST_F(Terminal, OnlyTheLineEndIsCut) {
  T dlg(nullptr);
  a::Script s;
  s.Do([] {
    for (const char* t : {"$GPGSA,A\r", "\r", "", "$NOEND", "$LF\r\n"}) Publicar(t);
  });
  s.Advance(10).Do([] {
    EXPECT_EQ(Lista(T::kIdLista), (std::vector<std::string>{"$GPGSA,A", "", "$NOEND", "$LF"}));
    // Posted while the screen closes: freed, not lost with the window.
    Publicar("$LAST\r");
  });
  Aceptar(s);
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(Terminal, TheCommandScreenWarnsOfAnEmptyCommandAndAnEmptyLog) {
  // Without a driver a command logs only itself and the closing empty line.
  S dlg(nullptr);
  a::Script s;
  s.Click(S::kIdEnviar).AnswerBox(IDOK, M(1, 8, 65));
  s.Click(S::kIdGrabar).AnswerBox(IDOK, M(1, 8, 68));
  s.SetText(S::kIdComando, "20").Click(S::kIdEnviar).Do([] {
    EXPECT_EQ(Lista(S::kIdRegistro), (std::vector<std::string>{"20", ""}));
  });
  s.Click(S::kIdBorrar).Do([] { EXPECT_EQ(Lista(S::kIdRegistro), std::vector<std::string>{}); });
  Aceptar(s);
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(Terminal, BothScreensFitBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    const std::string nombre = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    Pantalla(c.idioma, c.ancho, c.alto);
    T dlg(nullptr);
    a::Script s;
    s.Do([] {
      for (int i = 1; i <= 30; ++i) Publicar(Numerada(i) + ",A,4025.12,N\r");
    });
    s.Advance(10).Do([&] {
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-terminal-" + nombre + ".png");
    s.Click(T::kIdComandos).SetText(S::kIdComando, "27[GPVTG,5]").Click(S::kIdEnviar).Do([&] {
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-terminal-commands-" + nombre + ".png");
    Aceptar(s);
    Aceptar(s);
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::StepsLeft(), 0u);
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
}

// The delivered driver, linked to the scripted receiver as the rover.
class TerminalReal : public Terminal {
 protected:
  void SetUp() override {
    Terminal::SetUp();
    Carpeta("GPS_Generic");
    char clave[kLongitudClaveRegistro];
    ClaveRegistroConfiguracion(clave, "ZupGPS");
    ASSERT_EQ(GrabarRutaDispositivos(clave, gCarpetaDispositivos), 1);
    enlaces_.rover.Answer("$INITR\r\n", "<ERROR\r\n");
    char ruta[kLongitudRutaDriver];
    ASSERT_EQ(RutaDriverGPS(ruta, "Generic"), 1);
    ASSERT_EQ(GPSCargarDriver(ruta), 1);
    ASSERT_NE(Objeto(), nullptr);
    gRolReceptor = 1;
    GPSSeleccionarRol(1);
    Objeto()->FijarModelo("QZ7");
    a::Advance(4000);
    ASSERT_EQ(GPSEstadoEnlaceMovil(), 2);
    gEstadoEnlaceGPS = 2;
  }
  void TearDown() override {
    gEnlaceDriverGPS.Descargar();
    Terminal::TearDown();
  }
  std::vector<std::string> Ordenes() {
    std::vector<std::string> r;
    for (const std::string& l : enlaces_.rover.Lines())
      if (l != "\r\n") r.push_back(l);
    enlaces_.rover.ClearTranscript();
    return r;
  }
  // Picks a file at the root in the browser, then OK: a file to read is
  // tapped in the tree, one to write is named.
  static void Elegir(a::Script& s, const char* fichero) {
    s.Advance(CDlgSeleccionFichero::kEsperaLlenado).Do([fichero] {
      a::ClickTreeItem(CDlgSeleccionFichero::kIdArbol, fichero);
    });
    Aceptar(s);
  }
  static void Nombrar(a::Script& s, const char* nombre) {
    s.Advance(CDlgSeleccionFichero::kEsperaLlenado).SetText(CDlgSeleccionFichero::kIdNombre, nombre);
    Aceptar(s);
  }
  plat::testing::LinkedReceivers enlaces_{root_};
  drivers_testing::DravonReceiver movil_{enlaces_.rover};
};

// What the receiver sends shows live; a typed command reaches it through
// the driver's translation; a CR LF script without a final LF sends every
// line; the saved log is the list, line by line.
TEST_F(TerminalReal, CommandsAndScriptsReachTheReceiverAndTheLogIsSaved) {
  root_.Write("\\ordenes.txt", "27[GPVTG,5]\r\n\r\n28[1,2]");
  std::vector<std::string> registro;
  T dlg(nullptr);
  a::Script s;
  s.Advance(3000).Do([] {
    bool gga = false;
    for (const std::string& l : Lista(T::kIdLista)) gga = gga || l.find("GGA") != std::string::npos;
    EXPECT_TRUE(gga);
  });
  s.Click(T::kIdComandos).Do([this] { Ordenes(); });
  s.SetText(S::kIdComando, "27[GPGGALONG,1]").Click(S::kIdEnviar).Do([this] {
    EXPECT_EQ(Ordenes(), std::vector<std::string>{"LOG GPGGALONG ONTIME 1\r\n"});
    std::vector<std::string> l = Lista(S::kIdRegistro);
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l.front(), "27[GPGGALONG,1]");
    EXPECT_EQ(l.back(), "");
  });
  s.Click(S::kIdScript);
  Elegir(s, "ordenes.txt");
  s.Do([this] {
    EXPECT_EQ(Ordenes(), (std::vector<std::string>{"LOG GPVTG ONTIME 5\r\n", "$SETPPS 1 2\r\n"}));
  });
  s.Click(S::kIdGrabar);
  Nombrar(s, "registro");
  s.AnswerBox(IDOK, M(1, 8, 69)).Do([&] { registro = Lista(S::kIdRegistro); });
  Aceptar(s);
  s.Do([] { EXPECT_EQ(a::ActiveDialog(), a::FindDialog(T::kPlantilla)); });
  Aceptar(s);
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  std::string esperado;
  for (const std::string& l : registro) esperado += l + "\n";
  EXPECT_EQ(root_.Read("\\registro.txt"), esperado);
  EXPECT_NE(esperado.find("28[1,2]\n"), std::string::npos);
}

TEST_F(TerminalReal, AScriptWithALineTooLongSendsNothing) {
  root_.Write("\\largo.txt", "27[GPVTG,5]\n" + std::string(300, 'x') + "\n28[1,2]\n");
  S dlg(nullptr);
  a::Script s;
  s.Do([this] { Ordenes(); }).Click(S::kIdScript);
  Elegir(s, "largo.txt");
  char texto[200];
  std::snprintf(texto, sizeof texto, ObtenerMensaje(1, 8, 70), 2);
  s.AnswerBox(IDOK, texto).Do([this] {
    EXPECT_EQ(Ordenes(), std::vector<std::string>{});
    EXPECT_EQ(Lista(S::kIdRegistro), std::vector<std::string>{});
  });
  Aceptar(s);
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
