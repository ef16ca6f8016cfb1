// The equipment menu's log, power, reset and NTRIP commands over the
// delivered receiver driver, loaded by name as the program loads it, with
// the receiver link library and a scripted rover on simulated Bluetooth:
// what reaches the receiver is read in its transcript, what it sends in the
// log.
#include <algorithm>
#include <string>
#include <vector>

#include "app/startup/menu_handlers.h"
#include "app/startup/menu_trees.h"
#include "app/tests/screen_fixture.h"
#include "drivers/testing/dravon_receiver.h"
#include "gnss/receiver_style.h"
#include "platform/testing/receiver_sim/linked_receivers.h"
#include "platform/ui/dialog.h"
#include "shell/program_folders.h"

namespace {

namespace a = plat::automation;

// The link library's NTRIP screens, by their templates.
enum PantallaNtrip {
  kNtripPrincipal = 118,
  kNtripAjustes = 119,
  kListaServidores = 120,
  kEdicionServidor = 121,
  kMontajesReceptor = 130,
};

class EquipoReceptorReal : public PantallaTest {
 protected:
  void SetUp() override {
    PantallaTest::SetUp();
    Trabajo("Presa");
    std::filesystem::create_directories(root_.Real("\\Dvc\\GPS_Generic"));
    // The driver finds its data folder through the program's registry value.
    char clave[kLongitudClaveRegistro];
    ClaveRegistroConfiguracion(clave, "ZupGPS");
    ASSERT_EQ(GrabarRutaDispositivos(clave, gCarpetaDispositivos), 1);
    enlaces_.rover.Answer("$INITR\r\n", "<ERROR\r\n");
    char ruta[kLongitudRutaDriver];
    ASSERT_EQ(RutaDriverGPS(ruta, "Generic"), 1);
    ASSERT_EQ(GPSCargarDriver(ruta), 1);
    ASSERT_NE(gEnlaceDriverGPS.Objeto(), nullptr);
    gRolReceptor = 1;
    GPSSeleccionarRol(1);
    gEnlaceDriverGPS.Objeto()->FijarModelo("QZ7");
    a::Advance(4000);
    ASSERT_EQ(GPSEstadoEnlaceMovil(), 2);
    gEstadoEnlaceGPS = 2;
    ASSERT_EQ(GPSConectado(0), 1);
  }
  void TearDown() override {
    // The driver's readers stop before the receivers and the session go.
    gEnlaceDriverGPS.Descargar();
    gEstiloActual[0] = '\0';
    PantallaTest::TearDown();
  }
  // The rover's commands since the last look, keep-alives left out.
  std::vector<std::string> Ordenes() {
    std::vector<std::string> r;
    for (const std::string& l : enlaces_.rover.Lines())
      if (l != "\r\n") r.push_back(l);
    enlaces_.rover.ClearTranscript();
    return r;
  }
  // The log entries the equipment menu offers now.
  static std::vector<std::string> EntradasLog() {
    ListaMenu entradas;
    ConstruirMenuEquipo(entradas, LeerEstadoMenus());
    std::vector<std::string> r;
    for (const EntradaMenuPrincipal& e : entradas) {
      const std::string n = e.nombre;
      if (e.tipo == kEntradaOrden && n.find("Log") != std::string::npos) r.push_back(n);
    }
    return r;
  }
  static int Frases(const std::string& texto, const std::string& tipo) {
    int n = 0;
    for (std::size_t p = texto.find(tipo); p != std::string::npos; p = texto.find(tipo, p + 1)) ++n;
    return n;
  }

  plat::testing::LinkedReceivers enlaces_{root_};
  drivers_testing::DravonReceiver movil_{enlaces_.rover};
};

// A new log empties an old "log.txt" and gains what the rover sends; closed,
// it stops growing; appended, it keeps what it had and gains more. The
// menu offers closing while a log is open, and appending once the job's
// folder holds a log.
TEST_F(EquipoReceptorReal, TheLogHoldsWhatTheReceiverSendsAndTheMenuFollowsIt) {
  const std::string log = std::string(gCarpetaProyecto) + "log.txt";
  EXPECT_EQ(EntradasLog(), std::vector<std::string>{"MenuNuevoLog"});
  root_.Write(log, "earlier log\n");
  EXPECT_EQ(EntradasLog(), (std::vector<std::string>{"MenuNuevoLog", "MenuAnadirLog"}));

  MenuNuevoLog(nullptr, 0);
  EXPECT_EQ(GPSLogAbierto(), 1);
  EXPECT_EQ(EntradasLog(), std::vector<std::string>{"MenuCerrarLog"});
  a::Advance(3000);
  MenuCerrarLog(nullptr, 0);
  EXPECT_EQ(GPSLogAbierto(), 0);
  const std::string nuevo = root_.Read(log);
  EXPECT_EQ(nuevo.find("earlier log"), std::string::npos) << "a new log starts empty";
  EXPECT_GE(Frases(nuevo, "GGA,"), 2) << nuevo;
  a::Advance(3000);
  EXPECT_EQ(root_.Read(log), nuevo) << "a closed log takes nothing more";
  EXPECT_EQ(EntradasLog(), (std::vector<std::string>{"MenuNuevoLog", "MenuAnadirLog"}));

  MenuAnadirLog(nullptr, 0);
  a::Advance(3000);
  MenuCerrarLog(nullptr, 0);
  const std::string anadido = root_.Read(log);
  EXPECT_EQ(anadido.compare(0, nuevo.size(), nuevo), 0) << "appending keeps what the log held";
  EXPECT_GE(Frases(anadido, "GGA,"), Frases(nuevo, "GGA,") + 2);
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Switching off, the factory reset and the memory restore reach the rover
// as the driver's commands.
TEST_F(EquipoReceptorReal, PowerOffResetAndRestoreReachTheReceiver) {
  struct Fila {
    void (*orden)(void*, int);
    const char* oida;
  } filas[] = {
      {MenuRestablecerFabrica, "FRESET\r\n"},
      {MenuRestaurarMemoria, "NVMRESTORE\r\n"},
      {MenuApagarReceptor, "$GPS_OFF\r\n"},  // last: the receiver is off then
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.oida);
    Ordenes();
    f.orden(nullptr, 0);
    a::Advance(200);
    const std::vector<std::string> oidas = Ordenes();
    EXPECT_EQ(std::count(oidas.begin(), oidas.end(), f.oida), 1) << ::testing::PrintToString(oidas);
  }
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The NTRIP set-up needs the rover's UTC time. With it, a caster added on
// the link library's screens lists its mountpoints through the rover's own
// client; the rover connecting to one that asks for a user makes the survey
// style current, its refusal is said and changes nothing.
TEST_F(EquipoReceptorReal, TheNtripSetUpConnectsTheRoversOwnClient) {
  {
    EstiloGPS e;
    IniciarEstiloGPS(e);
    char ruta[kLongitudRutaEstilo];
    RutaFicheroEstilo(ruta, gConfiguracion.EstiloLevantamiento);
    FijarRutaEstiloGPS(e, ruta);
    ASSERT_EQ(GrabarEstiloGPS(e), 1);
  }
  // The rover's client answers from the caster's sourcetable.
  auto registro = [](const std::string& montaje, const char* acceso) {
    return "STR;" + montaje + ";" + montaje + " id;RTCM 3;1004(1);2;GPS;NET;ESP;41.40;2.17;1;0;sNTRIP;none;" + acceso +
           ";N;9600;misc\r\n";
  };
  enlaces_.rover.Answer("$LIST caster.example 2101\r\n",
                        "<OK\r\n" + registro("MP1", "N") + registro("MP2", "B") + "ENDSOURCETABLE\r\n");
  a::Advance(11000);  // a STATUS line tells the link what the rover is
  const std::vector<std::string> listado = {"$STATUS,OFF\r\n", "$SETKNTRIP\r\n", "$LIST caster.example 2101\r\n",
                                           "$STATUS,ON,10\r\n", "FIX NONE\r\n",
                                           "$CONNECT caster.example 2101 MP2 ana s3cret\r\n"};
  struct Caso {
    const char* nombre;
    bool hora;
    const char* respuesta;  // the rover's to the connect line
    std::vector<std::string> cajas;
    std::vector<std::string> oidas;
    bool estilo;
  } casos[] = {
      {"no time", false, nullptr, {M(1, 5, 33)}, {}, false},
      {"refused", true, "<ERROR\r\n", {"Connection Error", M(1, 5, 197)}, listado, false},
      {"connected", true, "<OK\r\n", {"Connection OK"}, listado, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::filesystem::remove(root_.Real("\\ntripcfg.txt"));
    drivers_testing::DravonReceiver::Fix fijo;
    if (!c.hora) fijo.time = "";
    movil_.SetFix(fijo);
    a::Advance(2000);
    if (c.respuesta) enlaces_.rover.Answer("$CONNECT caster.example 2101 MP2 ana s3cret\r\n", c.respuesta);
    gEstiloActual[0] = '\0';
    plat::ClearRecordedMessageBoxes();
    Ordenes();

    std::vector<int> pantallas;
    auto vista = [&] { pantallas.push_back(plat::ui::DialogTemplateId(a::ActiveDialog())); };
    a::Script s;
    if (c.hora) {
      // Settings, caster list, add: the caster and its user.
      s.Do(vista).Click(1000).Do(vista).Click(1037).Do(vista).Click(1038).Do(vista);
      s.SetText(1019, "Caster A").SetText(1020, "caster.example").SetText(1021, "2101");
      s.SetText(1031, "ana").SetText(1032, "s3cret").Click(1018);
      // The list's title-bar OK, the settings accepted, the mountpoints asked for.
      s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); });
      s.Click(1018).Click(1001).Advance(20000).Do(vista);
      // The mountpoint that asks for a user, connected.
      s.SelectList(1024, 1).Click(1001).AnswerBox(IDOK, c.cajas[0]);
      // Refused, the list is left and the main screen closed.
      if (!c.estilo) s.Click(1017).Advance(1000).Do(vista).Close();
    }
    for (std::size_t i = c.hora ? 1 : 0; i < c.cajas.size(); ++i) s.AnswerBox(IDOK, c.cajas[i]);
    a::Run(std::move(s));
    MenuConfigurarNtrip(nullptr, 0);
    a::Advance(1000);
    EXPECT_EQ(a::StepsLeft(), 0u);
    if (c.hora) {
      std::vector<int> esperadas = {kNtripPrincipal, kNtripAjustes, kListaServidores, kEdicionServidor,
                                    kMontajesReceptor};
      if (!c.estilo) esperadas.push_back(kNtripPrincipal);
      EXPECT_EQ(pantallas, esperadas);
    }
    EXPECT_EQ(Ordenes(), c.oidas);
    EXPECT_EQ(Cajas(), c.cajas);
    EXPECT_EQ(std::string(gEstiloActual), c.estilo ? gConfiguracion.EstiloLevantamiento : "");
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
