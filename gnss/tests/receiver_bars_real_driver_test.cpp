// The receiver bars and the receiver's settings dialogs over the delivered
// receiver driver, loaded by name as the program loads it, with the receiver
// link library and a base and a rover on simulated Bluetooth; headless, on
// the virtual clock. What the dialogs send is read in the rover's transcript.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "drivers/testing/dravon_receiver.h"
#include "gnss/nmea_output_dialog.h"
#include "gnss/radio_channels_dialog.h"
#include "gnss/antenna_dialog.h"
#include "gnss/receiver_bar.h"
#include "gnss/receiver_screen.h"
#include "gnss/receiver_style.h"
#include "gnss/tests/gnss_fixture.h"
#include "platform/automation/automation.h"
#include "platform/core/sound.h"
#include "platform/testing/receiver_sim/linked_receivers.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"

namespace a = plat::automation;

namespace {

std::string M(int f, int g, int i) { return ObtenerMensaje(f, g, i); }

// A screen with nothing but the measuring bar, as a measuring screen
// registers it.
class PantallaMedicion : public CDlgBase {
 public:
  PantallaMedicion() : CDlgBase(543, nullptr) {
    CDlgBase* base = this;
    RegistrarRefresco([](void* c, int) { CrearBarraMedicion(static_cast<CDlgBase*>(c)); }, base, 0,
                      [](void* c, int) { ActualizarBarraMedicion(static_cast<CDlgBase*>(c)); }, base, 0, nullptr,
                      nullptr, 0);
  }
};

class ReceptorReal : public GnssTest {
 protected:
  void SetUp() override {
    GnssTest::SetUp();
    ReiniciarEstadoBarrasReceptor();
    sesion_.emplace(240, 320);
    root_.Write(std::string(gCarpetaSonidos) + gConfiguracion.SonidoErrorFatal, "RIFF");
    plat::ClearRecordedSounds();
    Carpeta("GPS_Generic");
    // The driver finds its data folder, and its antenna table there, through
    // the program's registry value.
    char clave[kLongitudClaveRegistro];
    ClaveRegistroConfiguracion(clave, "ZupGPS");
    ASSERT_EQ(GrabarRutaDispositivos(clave, gCarpetaDispositivos), 1);
    root_.Write(std::string(gCarpetaDispositivos) + "GPS_Generic\\generic.ant", "ZX100,0,0.1,0.02,0,0.065\n");
    // A receiver that does not take the link library's initialisation gets
    // its set-up list, which starts the positions, precisions and satellites.
    enlaces_.rover.Answer("$INITR\r\n", "<ERROR\r\n");
  }
  void TearDown() override {
    // The driver's readers stop before the receivers and the session go.
    gEnlaceDriverGPS.Descargar();
    sesion_.reset();
    ReiniciarEstadoBarrasReceptor();
    gEstiloActual[0] = '\0';
    gConfigurarMovilPendiente = 0;
    GnssTest::TearDown();
  }
  // The delivered driver, started as the program starts it, working as the
  // rover of that model.
  void Cargar(const char* modelo = "QZ7") {
    char ruta[kLongitudRutaDriver];
    ASSERT_EQ(RutaDriverGPS(ruta, "Generic"), 1);
    ASSERT_EQ(GPSCargarDriver(ruta), 1);
    ASSERT_NE(Objeto(), nullptr);
    gRolReceptor = 1;
    GPSSeleccionarRol(1);
    Objeto()->FijarModelo(modelo);
    plat::CopyBounded(gConfiguracion.GpsModelo, sizeof gConfiguracion.GpsModelo, modelo);
  }
  // Started, the rover linked and its data flowing; the bars have seen it.
  void Conectado(const char* modelo = "QZ7") {
    Cargar(modelo);
    a::Advance(4000);
    ASSERT_EQ(GPSEstadoEnlaceMovil(), 2);
    gEstadoEnlaceGPS = 2;
    ASSERT_EQ(GPSConectado(0), 1);
  }
  // The rover's commands since the last look, keep-alives left out.
  std::vector<std::string> Ordenes() {
    std::vector<std::string> r;
    for (const std::string& l : enlaces_.rover.Lines())
      if (l != "\r\n") r.push_back(l);
    enlaces_.rover.ClearTranscript();
    return r;
  }
  // A current style of the connected model.
  void Estilo() {
    plat::CopyBounded(gEstiloActual, sizeof gEstiloActual, "Rover");
    EstiloGPS e;
    IniciarEstiloGPS(e);
    char ruta[kLongitudRutaEstilo];
    RutaFicheroEstiloActual(ruta);
    FijarRutaEstiloGPS(e, ruta);
    e.alturaAntena = 1.5;
    e.mascaraElevacion = 10;
    e.sistemaSatelites = 2 | 4 | 16;
    ASSERT_EQ(GrabarEstiloGPS(e), 1);
  }
  int Sonidos() const {
    int n = 0;
    for (const plat::SoundEvent& e : plat::RecordedSounds())
      if (!e.path.empty()) ++n;
    return n;
  }
  static void Aceptar(a::Script& s) { s.ClickAt(191 + 23, 320 - 70 + 34); }

  std::optional<a::Session> sesion_;
  plat::testing::LinkedReceivers enlaces_{root_};
  drivers_testing::DravonReceiver movil_{enlaces_.rover};
};

bool FotogramaBluetooth(int bitmap) {
  static const int kCiclo[] = {811, 806, 807, 808, 809, 810, 819, 802, 812, 813, 814, 815, 816, 817, 818, 820};
  return std::find(std::begin(kCiclo), std::end(kCiclo), bitmap) != std::end(kCiclo);
}

// While the link library connects the rover the link item animates and the
// satellite and PDOP items stay empty; once connected it shows the
// connected picture and the receiver's satellites and PDOP.
TEST_F(ReceptorReal, TheReceiverBarFollowsTheLinkAsItComesUp) {
  Cargar();
  ASSERT_EQ(GPSEstadoEnlaceMovil(), 1);
  CDlgReceptorGPS dlg(nullptr);
  struct Visto {
    int estado, enlace;
    std::string satelites, pdop;
  };
  std::vector<Visto> vistos;
  a::Script s;
  for (int i = 0; i < 16; ++i)
    s.Advance(500).Do([&] {
      vistos.push_back({GPSEstadoEnlaceMovil(), dlg.BitmapBotonBarra(kItemEnlace),
                        dlg.TextoBotonBarra(kItemSatelites), dlg.TextoBotonBarra(kItemPdop)});
    });
  s.Do([&] { dlg.EndDialog(IDCANCEL); });
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});

  ASSERT_FALSE(vistos.empty());
  const auto conectado = std::find_if(vistos.begin(), vistos.end(), [](const Visto& v) { return v.estado == 2; });
  ASSERT_NE(conectado, vistos.begin()) << "the link was up before the first refresh";
  ASSERT_NE(conectado, vistos.end()) << "the link never came up";
  for (auto v = vistos.begin(); v != conectado; ++v) {
    EXPECT_EQ(v->estado, 1);
    EXPECT_TRUE(FotogramaBluetooth(v->enlace)) << v->enlace;
    EXPECT_EQ(v->satelites, "");
    EXPECT_EQ(v->pdop, "");
  }
  // A tick for the timer to settle, one for the data to arrive.
  ASSERT_GE(vistos.end() - conectado, 3);
  const Visto& ultimo = vistos.back();
  EXPECT_EQ(ultimo.estado, 2);
  EXPECT_EQ(ultimo.enlace, 803);
  // The four satellites of the receiver's sky view are all among those its
  // solution uses.
  EXPECT_EQ(ultimo.satelites, "4");
  EXPECT_EQ(ultimo.pdop, "1.8");
  EXPECT_EQ(dlg.BitmapBotonBarra(kItemRol), 848) << "both links up, rover role";
}

// Confirming the NMEA output as it opened sends nothing, and the positions
// keep coming; one changed rate sends its line only; PPS and event go
// together in the receiver's own command.
TEST_F(ReceptorReal, TheNmeaOutputSendsOnlyWhatChanged) {
  Conectado();
  struct Caso {
    const char* nombre;
    std::vector<std::pair<int, int>> cambios;  // list, position
    std::vector<std::string> ordenes;
  } casos[] = {
      {"unchanged", {}, {}},
      {"one rate", {{CDlgSalidaNMEA::IdLista(20), 8}}, {"LOG GPVTG ONTIME 5\r\n"}},
      {"pps and event", {{CDlgSalidaNMEA::kIdPPS, 1}, {CDlgSalidaNMEA::kIdEvento, 2}}, {"$SETPPS 1 2\r\n"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ordenes();
    CDlgSalidaNMEA dlg(nullptr);
    a::Script s;
    for (const auto& [lista, posicion] : c.cambios) s.SelectCombo(lista, posicion);
    Aceptar(s);
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Ordenes(), c.ordenes);
    EXPECT_EQ(Cajas(), std::vector<std::string>{});
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});

    EXPECT_EQ(movil_.Logs(), (std::set<std::string>{"GGA", "GSA", "GST", "GSV"}));
    a::Advance(3000);
    double lat = 0, lon = 0, h = 0;
    EXPECT_TRUE(Objeto()->ObtenerPosicion(&lat, &lon, &h));
    EXPECT_LE(GPSSegundosSinDatos(), 1);
  }
}

// The antenna screen sends the elevation mask and the constellations of the
// style in the receiver's commands; the radio screen its channel and, in
// its advanced form, the protocol.
TEST_F(ReceptorReal, TheAntennaAndRadioScreensCommandTheReceiver) {
  Conectado();
  Estilo();
  Ordenes();
  {
    CDlgAntena dlg(1, nullptr);
    a::Script s;
    s.SetText(CDlgAntena::kIdMascara, "15");
    Aceptar(s);
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDOK);
  }
  EXPECT_EQ(Ordenes(), (std::vector<std::string>{"ECUTOFF 15\r\n", "$SETCONST 1 1\r\n"}));
  {
    CDlgCanalesRadio dlg(nullptr);
    ASSERT_EQ(dlg.LeerCanales(), 1);
    a::Script s;
    s.SetText(CDlgCanalesRadio::kIdNumero, "5").Click(CDlgCanalesRadio::kIdBuscar);
    s.Click(CDlgCanalesRadio::kIdEstablecer).AnswerBox(IDOK, M(1, 5, 118));
    s.Do([&] { dlg.OnOK(); });
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDOK);
  }
  {
    CDlgCanalesRadio dlg(nullptr, true);
    a::Script s;
    s.SelectCombo(CDlgCanalesRadio::kIdProtocolo, 1).Click(CDlgCanalesRadio::kIdEstablecer);
    s.AnswerBox(IDOK, M(1, 1, 154));
    s.Do([&] { dlg.OnOK(); });
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDOK);
  }
  EXPECT_EQ(Ordenes(), (std::vector<std::string>{"$SETCH 5\r\n", "$SETMODE 1\r\n"}));
  EXPECT_EQ(gConfigurarMovilPendiente, 1);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A receiver that stops sending: from 6 s on every tick of the measuring bar
// clears the driver's data, and the fatal-error sound plays once; data that
// returns and stops again does not sound again until the receiver is
// started again.
TEST_F(ReceptorReal, ASilentReceiverSoundsOncePerStart) {
  Conectado();
  PantallaMedicion dlg;
  std::vector<int> sonidos;
  double lat = 0, lon = 0, h = 0;
  a::Script s;
  s.Advance(600).Do([&] {
    EXPECT_TRUE(Objeto()->ObtenerPosicion(&lat, &lon, &h));
    EXPECT_EQ(Sonidos(), 0);
    enlaces_.rover.SetSilent(true);
  });
  s.Advance(4500).Do([&] { EXPECT_EQ(Sonidos(), 0) << "under 6 s"; });
  s.Advance(2500).Do([&] {
    EXPECT_EQ(Sonidos(), 1);
    EXPECT_GE(GPSSegundosSinDatos(), 6);
    EXPECT_FALSE(Objeto()->ObtenerPosicion(&lat, &lon, &h));
    // What comes in between ticks is gone at the next one.
    Objeto()->ProcesarLinea(drivers_testing::DravonReceiver::Nmea(
        "GPGGA,101010.00,4124.1000,N,00210.2000,E,4,09,0.9,120.5,M,49.5,M,1.0,0000").c_str());
  });
  s.Advance(500).Do([&] {
    EXPECT_FALSE(Objeto()->ObtenerPosicion(&lat, &lon, &h));
    EXPECT_EQ(Sonidos(), 1);
    enlaces_.rover.SetSilent(false);
  });
  s.Advance(3000).Do([&] {
    EXPECT_TRUE(Objeto()->ObtenerPosicion(&lat, &lon, &h)) << "the data is back";
    enlaces_.rover.SetSilent(true);
  });
  s.Advance(8000).Do([&] {
    EXPECT_FALSE(Objeto()->ObtenerPosicion(&lat, &lon, &h));
    EXPECT_EQ(Sonidos(), 1) << "silent again, the same start";
    dlg.EndDialog(IDCANCEL);
  });
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
