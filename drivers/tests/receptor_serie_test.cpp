// A receiver on a serial port (a pseudo-terminal), on the virtual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "drivers/tests/driver_fixture.h"
#include "platform/testing/receiver_sim/linked_receivers.h"
#include "platform/core/msgbox.h"
#include "platform/devices/serial_names.h"

namespace {

using plat::testing::Lines;

const std::string kGga =
    prueba::Frase("GPGGA,120000.00,4124.1000,N,00210.5000,W,5,08,0.9,100.0,M,50.0,M,1.0,0000") + "\n";

const Lines kPuestaEnMarcha = {"$STATUS,OFF\r\n",          "UNDULATION USER 0.0\r\n", "LOG GPGGALONG ONTIME 1\r\n",
                               "LOG GPGSA ONTIME 1\r\n",   "LOG GPGST ONTIME 1\r\n",  "LOG GPGSV ONTIME 1\r\n",
                               "$STATUS,ON,10\r\n"};

class SerialReceiver : public ::testing::Test {
 protected:
  SerialReceiver() {
    plat::ClearRecordedMessageBoxes();
    EXPECT_TRUE(plat::devices::MapSerialPort("COM3", rx_.ServePty()));
  }
  int Abrir(int inicializar) {
    return d_->AbrirPuerto("COM", 3, -1, 8, 0, 0, 0, 1, inicializar, error_);
  }
  double Latitud() {
    InstantaneaGPS e;
    d_->LeerInstantanea(&e);
    return e.latitud;
  }

  plat::testing::VirtualClockScope reloj_;
  plat::testing::TempRoot root_;
  plat::testing::ReceiverSim rx_;
  char error_[kLongitudTexto] = "x";
  std::unique_ptr<CObjetoGPSDravon> d_ = std::make_unique<CObjetoGPSDravon>();
};

}  // namespace

TEST(SerialPortNames, TriesWithAndWithoutTheColon) {
  struct Case {
    const char* prefijo;
    int numero, intento;
    const char* nombre;
  } cases[] = {
      {"COM", 3, 0, "COM3:"},
      {"COM", 3, 1, "COM3"},
      {"COM", 12, 0, "\\\\.\\COM12:"},
      {"COM", 12, 1, "\\\\.\\COM12"},
      {"BSP", 9, 0, "BSP9:"},
  };
  for (const auto& c : cases) EXPECT_EQ(NombrePuertoSerie(c.prefijo, c.numero, c.intento), c.nombre);
}

// The receiver is set up command by command; each answer is awaited.
TEST_F(SerialReceiver, SetUpTranscriptThenSentences) {
  rx_.DefaultAnswer("<OK\r\n");
  ASSERT_EQ(Abrir(1), 1) << error_;
  EXPECT_EQ(rx_.Lines(), kPuestaEnMarcha);
  EXPECT_LE(d_->SegundosSinDatos(), 1) << "the last answer came 1 s ago";
  rx_.Send(kGga);
  plat::AdvanceClock(50);
  EXPECT_DOUBLE_EQ(Latitud(), 4124.1);
  int tipo = 0;
  d_->ObtenerTipoSolucion(&tipo);
  EXPECT_EQ(tipo, kSolucionFlotante);

  char error[kLongitudTexto] = "x";
  EXPECT_EQ(d_->CerrarPuerto(1, error), 1);
  EXPECT_STREQ(error, "");
  EXPECT_EQ(rx_.Lines().back(), "CLOSE_BLUE\r\n");
  // Closed: nothing more is read.
  rx_.Send(prueba::Frase("GPGGA,120001.00,4000.0000,N,00210.5000,W,4,08,0.9,100.0,M,50.0,M,,") + "\n");
  plat::AdvanceClock(50);
  EXPECT_DOUBLE_EQ(Latitud(), 4124.1);
}

// Without answers the first command is tried three times, 3 s apart; then
// the user is told and the port is closed.
TEST_F(SerialReceiver, ThreeTriesThenThePortIsClosed) {
  std::mutex m;
  std::vector<std::uint64_t> horas;
  rx_.OnLine([&](const std::string& l, plat::testing::ReceiverSim&) {
    if (l == "UNDULATION USER 0.0\r\n") {
      std::lock_guard<std::mutex> g(m);
      horas.push_back(plat::NowMs());
    }
    return false;
  });
  EXPECT_EQ(Abrir(1), 0);
  EXPECT_EQ(rx_.Lines(), (Lines{"$STATUS,OFF\r\n", "UNDULATION USER 0.0\r\n", "UNDULATION USER 0.0\r\n",
                                "UNDULATION USER 0.0\r\n", "CLOSE_BLUE\r\n", "CLOSE_BLUE\r\n"}));
  ASSERT_EQ(horas.size(), 3u);
  EXPECT_EQ(horas[1] - horas[0], 3000u);
  EXPECT_EQ(horas[2] - horas[1], 3000u);
  auto cajas = plat::RecordedMessageBoxes();
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].text, "Error al enviar comando.\nUNDULATION USER 0.0");
  // The port is free again: another opener gets it.
  plat::devices::SerialPort otro;
  EXPECT_TRUE(otro.Open("COM3"));
}

// An answer takes its whole chunk, sentences included; the capture keeps
// every byte as it came.
TEST_F(SerialReceiver, AnswersConsumeTheirChunkAndTheCaptureKeepsRawBytes) {
  rx_.DefaultAnswer("<OK\r\n");
  rx_.Answer("LOG GPGSV ONTIME 1\r\n", "<OK\r\n" + kGga);
  ASSERT_EQ(d_->AbrirCaptura("\\captura.txt"), 1);
  EXPECT_STREQ(d_->PuertoAbierto(), "\\captura.txt");
  ASSERT_EQ(Abrir(1), 1) << error_;
  EXPECT_EQ(Latitud(), kGPSSinValor) << "the GGA with the answer was taken by the command";
  rx_.Send(std::string("\x01\x02 binary\r\n", 11) + kGga);
  plat::AdvanceClock(50);
  EXPECT_DOUBLE_EQ(Latitud(), 4124.1);
  char error[kLongitudTexto];
  ASSERT_EQ(d_->CerrarPuerto(1, error), 1);
  EXPECT_EQ(d_->AbrirCaptura(""), 0);
  EXPECT_STREQ(d_->PuertoAbierto(), "");
  EXPECT_EQ(root_.Read("\\captura.txt"), rx_.SentBytes());
}

TEST_F(SerialReceiver, OpeningFailsWithTheSystemsCode) {
  ASSERT_TRUE(plat::devices::MapSerialPort("COM12", root_.Real("\\no-such-device")));
  std::uint64_t antes = plat::NowMs();
  EXPECT_EQ(d_->AbrirPuerto("COM", 12, 9600, 8, 0, 0, 0, 1, 1, error_), 0);
  EXPECT_EQ(plat::NowMs() - antes, 6000u) << "two tries, 3 s apart";
  EXPECT_STREQ(error_, "2");
  // Without the set-up the port opens and reads at once.
  rx_.Send(kGga);
  ASSERT_EQ(Abrir(0), 1) << error_;
  EXPECT_TRUE(rx_.Lines().empty());
  plat::AdvanceClock(50);
  EXPECT_DOUBLE_EQ(Latitud(), 4124.1);
}

// Logs and captures of receiver traffic are only ever on by request.
TEST_F(SerialReceiver, NoTrafficIsRecordedUnlessAsked) {
  EXPECT_EQ(d_->LogAbierto(), 0);
  EXPECT_STREQ(d_->PuertoAbierto(), "");
  rx_.DefaultAnswer("<OK\r\n");
  ASSERT_EQ(Abrir(1), 1);
  rx_.Send(kGga);
  plat::AdvanceClock(50);
  EXPECT_EQ(d_->LogAbierto(), 0);
  EXPECT_STREQ(d_->PuertoAbierto(), "");
}

namespace {

// A driver that records what reaches its binary hand-over and leaves the
// rest its rule gives.
class DriverBinario : public CObjetoGPS {
 public:
  std::function<const BYTE*(const BYTE*, int)> regla;
  std::mutex m;
  std::condition_variable cambio;
  std::vector<std::string> recibido;  // one entry a hand-over

  const BYTE* procesaBinario(const BYTE* datos, int longitud) override {
    const BYTE* resto = regla ? regla(datos, longitud) : nullptr;
    std::lock_guard<std::mutex> g(m);
    recibido.emplace_back(reinterpret_cast<const char*>(datos), static_cast<std::size_t>(longitud));
    cambio.notify_all();
    return resto;
  }
  // Waits for the n-th hand-over and gives what it held.
  std::string Entrega(std::size_t n) {
    std::unique_lock<std::mutex> g(m);
    cambio.wait_for(g, std::chrono::seconds(5), [&] { return recibido.size() >= n; });
    return recibido.size() >= n ? recibido[n - 1] : "(nothing)";
  }
  int AbrirPuerto(const char*, int, int, int, int, int, int, BYTE, int, char*) override { return 0; }
  int CerrarPuerto(int, char*) override { return 0; }
  const char* PuertoAbierto() override { return ""; }
  int AbrirCaptura(const char*) override { return 0; }
  int ListaModelos(char*) override { return 1; }
  int ObtenerModelo(char*) override { return 1; }
  int FijarModelo(const char*) override { return 1; }
  void PrefijoFicheros(char*) override {}
  int PermiteAcercaDe() override { return 0; }
  void MostrarAcercaDe() override {}
};

// What the binary consumer of a test takes.
struct Consumo {
  std::mutex m;
  std::string datos;
  static void Tomar(void* u, const unsigned char* d, std::size_t n) {
    auto* c = static_cast<Consumo*>(u);
    std::lock_guard<std::mutex> g(c->m);
    c->datos.append(reinterpret_cast<const char*>(d), n);
  }
};

// Frames of 8 bytes: the driver takes the whole ones and leaves the rest.
const BYTE* TramasEnteras(const BYTE* d, int n) { return d + (n / 8) * 8; }
const char* UltimosTres(void*, const char* t, std::size_t n) { return n >= 3 ? t + n - 3 : t; }

}  // namespace

// Binary mode on a pseudo-terminal: the chunks reach the consumer, the text
// filter and the driver in that order, each rest kept at the buffer's start.
TEST(SerialBinaryReceiving, ChunksReachTheConsumerFilterAndDriver) {
  const std::string bytes8 = std::string("\x00\x01\xff\r\n\x7f$G", 8);
  // Chunks the line hands on whole, up to 3992 bytes held; then one that
  // would pass 4095 is dropped, and a short one still fits.
  std::vector<std::string> llenado(8, std::string(499, 'a')), vistos;
  for (std::size_t k = 1; k <= llenado.size(); ++k) vistos.push_back(std::string(499 * k, 'a'));
  llenado.push_back(std::string(200, 'b'));
  vistos.push_back(std::string(3992, 'a'));
  llenado.push_back("c");
  vistos.push_back(std::string(3992, 'a') + "c");
  struct Case {
    const char* name;
    bool consumidor;
    CReceptorSerieGPS::Filtro filtro;
    std::function<const BYTE*(const BYTE*, int)> regla;
    std::vector<std::string> envios;
    std::vector<std::string> entregas;  // what the driver sees, one a chunk
    std::string consumido;
    std::size_t queda;  // held after the last chunk
  } cases[] = {
      {"the consumer takes everything", true, nullptr, nullptr, {bytes8, "abc"}, {"", ""}, bytes8 + "abc", 0},
      {"the driver keeps part of a frame", false, nullptr, TramasEnteras,
       {bytes8 + "1234", "5678", "9"}, {bytes8 + "1234", "12345678", "9"}, "", 1},
      {"the driver consumes everything", false, nullptr, nullptr, {bytes8, "xy"}, {bytes8, "xy"}, "", 0},
      {"a rest outside the buffer is discarded", false, nullptr,
       [](const BYTE* d, int n) { return d + n + 1; }, {"abcd", "ef"}, {"abcd", "ef"}, "", 0},
      {"the text filter keeps the last three", false, UltimosTres,
       [](const BYTE* d, int) { return d; }, {"abcdef", "gh"}, {"def", "fgh"}, "", 3},
      {"a chunk that would fill the buffer is dropped", false, nullptr, [](const BYTE* d, int) { return d; },
       llenado, vistos, "", 3993},
  };
  for (auto& c : cases) {
    plat::testing::TempRoot root;
    plat::testing::ReceiverSim rx;
    ASSERT_TRUE(plat::devices::MapSerialPort("COM7", rx.ServePty()));
    DriverBinario driver;
    driver.regla = c.regla;
    Consumo consumo;
    CReceptorSerieGPS receptor(&driver);
    ASSERT_EQ(receptor.Abrir("COM7"), 0) << c.name;
    ASSERT_TRUE(receptor.AbrirCaptura("\\captura.bin"));
    receptor.FijarModo(CReceptorSerieGPS::kModoBinario);
    if (c.consumidor) receptor.FijarConsumidorBinario(&Consumo::Tomar, &consumo);
    if (c.filtro) receptor.FijarFiltro(c.filtro, nullptr);
    ASSERT_EQ(receptor.Escuchar(), 0) << c.name;
    std::string enviado;
    for (std::size_t k = 0; k < c.envios.size(); ++k) {
      rx.Send(c.envios[k]);
      enviado += c.envios[k];
      // One chunk at a time: the next goes once this one was handed over.
      EXPECT_EQ(driver.Entrega(k + 1), c.entregas[k]) << c.name << ", chunk " << k;
    }
    // The rest is stored once the driver's hand-over has returned.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (receptor.LongitudBinaria() != c.queda && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(receptor.LongitudBinaria(), c.queda) << c.name;
    {
      std::lock_guard<std::mutex> g(consumo.m);
      EXPECT_EQ(consumo.datos, c.consumido) << c.name;
    }
    receptor.Cerrar();
    receptor.CerrarCaptura();
    EXPECT_EQ(root.Read("\\captura.bin"), enviado) << c.name << ": the capture keeps every byte";
  }
}
