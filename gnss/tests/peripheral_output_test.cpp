// The position output to a peripheral: the markers, the three formats on a
// peripheral served on a pseudo-terminal mapped as its COM port, and the
// port's opening and its failures.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gnss/peripheral_output.h"
#include "gnss/tests/gnss_fixture.h"
#include "platform/devices/serial_names.h"
#include "platform/devices/serial_port.h"
#include "platform/testing/receiver_sim/peripheral_sims.h"
#include "platform/testing/receiver_sim/receiver_sim.h"
#include "shell/program_folders.h"

namespace {

constexpr int kPuerto = 7;

char* Copia(const std::string& s) {
  char* c = static_cast<char*>(std::malloc(s.size() + 1));
  std::memcpy(c, s.c_str(), s.size() + 1);
  return c;
}

class SalidaPeriferico : public GnssTest {
 protected:
  void SetUp() override {
    GnssTest::SetUp();
    gModoSalidaPeriferico = 0;
    gConfiguracion.GpsPuertoLibretaBT = kPuerto;
  }
  void TearDown() override {
    CerrarPuertoPeriferico();
    plat::devices::UnmapSerialPort("COM7");
    gModoSalidaPeriferico = 0;
    GnssTest::TearDown();
  }
  void Marca(const char* fichero) { root_.Write(std::string(gCarpetaAplicacion) + fichero, ""); }
  // The peripheral, served on a pseudo-terminal mapped as COM7, and the port
  // opened to it.
  void Conectar() {
    plat::devices::MapSerialPort("COM7", periferico_.ServePty());
    AbrirPuertoPeriferico();
    ASSERT_TRUE(PuertoPerifericoAbierto());
  }
  // What the peripheral received once the bytes have crossed.
  std::string Recibido(std::size_t al_menos) {
    for (int i = 0; i < 200 && periferico_.Received().size() < al_menos; ++i) plat::WaitUntilQuiet();
    return periferico_.Received();
  }
  // Lets bytes the peripheral sent reach the port.
  void Esperar(int bytes) {
    for (int i = 0; i < 200 && PuertoPeriferico().Waiting() < bytes; ++i) plat::WaitUntilQuiet();
  }
  void Tabulada() {
    EnviarPosicionTabulada("101530.00", 4025.1234567, -333.7654321, 712.5, 440123.456, 4473210.987, 660.125, 12, 8,
                           "RTK", 0.012, 0.025);
  }
  plat::testing::ReceiverSim periferico_;
};

TEST_F(SalidaPeriferico, TheFirstMarkerFoundPicksTheFormat) {
  struct Caso {
    std::vector<const char*> marcas;
    int formato;
  };
  const Caso casos[] = {
      {{}, 0},
      {{"ostrelva.txt"}, kSalidaTabulada},
      {{"forcipula.txt"}, kSalidaLLQ},
      {{"ostrelva_2.txt"}, kSalidaGGA},
      {{"forcipula.txt", "ostrelva.txt"}, kSalidaTabulada},
      {{"ostrelva_2.txt", "forcipula.txt"}, kSalidaLLQ},
  };
  for (const Caso& c : casos) {
    for (const char* f : {"ostrelva.txt", "forcipula.txt", "ostrelva_2.txt"})
      std::remove(root_.Real(std::string(gCarpetaAplicacion) + f).c_str());
    for (const char* f : c.marcas) Marca(f);
    gModoSalidaPeriferico = 9;
    EXPECT_EQ(FormatoSalidaPeriferico(), c.formato) << c.marcas.size();
    // Without a marker the last format found stays.
    EXPECT_EQ(gModoSalidaPeriferico, c.formato ? c.formato : 9);
  }
}

TEST_F(SalidaPeriferico, ChecksumsAreTwoUppercaseHexDigits) {
  struct Caso {
    const char* sentencia;
    const char* suma;
  };
  const Caso casos[] = {{"$AK", "*0A"}, {"$AD", "*05"}, {"$", "*00"}, {"AK", "*0A"}};
  for (const Caso& c : casos) {
    char suma[4];
    SumaControlNMEA(suma, c.sentencia);
    EXPECT_STREQ(suma, c.suma) << c.sentencia;
  }
  const std::string gga = "GPGGA,101530.00,4025.1234,N,00333.7654,W,4,12,0.9,660.1,M,51.2,M,1.0,0001";
  char suma[4];
  SumaControlNMEA(suma, ("$" + gga).c_str());
  EXPECT_EQ("$" + gga + suma + "\r\n", plat::testing::NmeaSentence(gga));
}

TEST_F(SalidaPeriferico, DatesAreZeroPadded) {
  SYSTEMTIME t{};
  t.wYear = 2024, t.wMonth = 3, t.wDay = 5;
  char llq[8], tab[8];
  FechaLLQ(t, llq);
  FechaTabulada(t, tab);
  EXPECT_STREQ(llq, "030524");
  EXPECT_STREQ(tab, "050324");
  t.wYear = 2031, t.wMonth = 12, t.wDay = 31;
  FechaLLQ(t, llq);
  EXPECT_STREQ(llq, "123131");
}

// Only "$" CR LF asks; several requests waiting give one line, and a line
// split across two ticks still counts.
TEST_F(SalidaPeriferico, TheTabLineAnswersOnlyARequest) {
  Conectar();
  struct Caso {
    std::vector<std::string> trozos;  // one tick each
    int lineas;
  };
  const Caso casos[] = {
      {{"$\n"}, 0},       {{"$\r\n"}, 1},       {{"$\r\n$\r\n$\r\n"}, 1}, {{"x$\r\n"}, 0},
      {{"$\r", "\n"}, 1}, {{"hola\r\n"}, 0},    {{"$$\r\n"}, 0},
  };
  for (const Caso& c : casos) {
    periferico_.ClearTranscript();
    for (const std::string& t : c.trozos) {
      periferico_.Send(t);
      Esperar(static_cast<int>(t.size()));
      Tabulada();
    }
    Tabulada();  // nothing waits: nothing more is sent
    std::string r = c.lineas ? Recibido(20) : (plat::WaitUntilQuiet(), periferico_.Received());
    int lineas = 0;
    for (char ch : r) lineas += ch == '\n';
    EXPECT_EQ(lineas, c.lineas) << c.trozos[0];
  }
  periferico_.ClearTranscript();
  periferico_.Send("$\r\n");
  Esperar(3);
  Tabulada();
  std::string linea = Recibido(100);
  SYSTEMTIME t;
  GetSystemTime(&t);
  char fecha[8];
  FechaTabulada(t, fecha);
  EXPECT_EQ(linea, std::string(fecha) +
                       "\t101530.00\t4025.1234567\t-333.7654321\t712.500\t440123.456\t4473210.987\t660.125\t12\t8\tRTK"
                       "\t0.012\t0.025\r\n");
}

// A peripheral that never pauses gets at most one buffer read a tick, and
// the tick returns: the rest waits for the next one.
TEST_F(SalidaPeriferico, ASenderWithoutPauseNeverHoldsATick) {
  Conectar();
  const std::string ruido(3000, 'x');
  periferico_.Send(ruido);
  // All of it in the port first, or what still arrives during the tick
  // would count as not read.
  Esperar(static_cast<int>(ruido.size()));
  int antes = PuertoPeriferico().Waiting();
  ASSERT_GT(antes, 256);
  Tabulada();
  EXPECT_EQ(PuertoPeriferico().Waiting(), antes - 256);
  // An idle port returns at once, however many ticks.
  periferico_.Stop();
  CerrarPuertoPeriferico();
  EXPECT_FALSE(PuertoPerifericoAbierto());
  Tabulada();
}

TEST_F(SalidaPeriferico, TheLlqSentenceIsFramedAndChecked) {
  Conectar();
  EnviarPosicionLLQ("101530.00", 440123.456, 4473210.987, 660.125, 8, 12, 0.012);
  std::string r = Recibido(60);
  SYSTEMTIME t;
  GetSystemTime(&t);
  char fecha[8];
  FechaLLQ(t, fecha);
  EXPECT_EQ(r, plat::testing::NmeaSentence("GPLLQ,101530.00," + std::string(fecha) +
                                           ",440123.456,M,4473210.987,M,8,12,0.012,660.125,M"));
}

// GGA of any talker goes out ending in CR LF; other sentences, other
// messages and a format that changed meanwhile send nothing. Every copy is
// freed (the leak check of the test build sees any that is not).
TEST_F(SalidaPeriferico, GgaSentencesAreForwardedWithCrLf) {
  Conectar();
  Marca("ostrelva_2.txt");
  const std::string gp = "$GPGGA,101530.00,4025.1234,N,00333.7654,W,4,12,0.9,660.1,M,51.2,M,1.0,0001*5C";
  const std::string gn = "$GNGGA,101531.00,4025.1234,N,00333.7654,W,4,12,0.9,660.1,M,51.2,M,1.0,0001*43";
  ReenviarSentenciaPeriferico(0, reinterpret_cast<LPARAM>(Copia(gp + "\r")));
  ReenviarSentenciaPeriferico(0, reinterpret_cast<LPARAM>(Copia("$GPGSV,1,1,01,05,40,083,46*4D\r")));
  ReenviarSentenciaPeriferico(0, reinterpret_cast<LPARAM>(Copia("")));
  ReenviarSentenciaPeriferico(0, 0);
  ReenviarSentenciaPeriferico(0, reinterpret_cast<LPARAM>(Copia(gn)));
  EXPECT_EQ(Recibido(2 * gp.size() + 4), gp + "\r\n" + gn + "\r\n");
  periferico_.ClearTranscript();
  Marca("ostrelva.txt");
  ReenviarSentenciaPeriferico(0, reinterpret_cast<LPARAM>(Copia(gp + "\r")));
  plat::WaitUntilQuiet();
  EXPECT_EQ(periferico_.Received(), "");
}

TEST_F(SalidaPeriferico, APortThatCannotBeOpenedOrSetLeavesNoPortAndTheReceiverLinked) {
  Prueba();
  gPuertoLibretaReceptor = 3;
  // Nothing there to open.
  plat::devices::MapSerialPort("COM7", root_.Real("\\no-such-device"));
  AbrirPuertoPeriferico();
  EXPECT_FALSE(PuertoPerifericoAbierto());
  // Opens, but is no serial line: its set-up fails.
  plat::devices::MapSerialPort("COM7", "/dev/null");
  AbrirPuertoPeriferico();
  EXPECT_FALSE(PuertoPerifericoAbierto());
  std::vector<std::string> cajas = Cajas();
  ASSERT_EQ(cajas.size(), 2u);
  for (const std::string& c : cajas) EXPECT_EQ(c.rfind("Error Puerto Perif\xE9rico: ", 0), 0u) << c;
  EXPECT_EQ(gPuertoLibretaReceptor, 3);
  // Writes to the closed port are skipped.
  EnviarPosicionLLQ("101530.00", 1, 2, 3, 1, 4, 0.5);
}

// The opener waits 2 s on the clock; stopped before, it opens nothing, and
// a new start opens the port again.
TEST_F(SalidaPeriferico, TheOpenerWaitsTwoSecondsAndStopsWhenAsked) {
  plat::devices::MapSerialPort("COM7", periferico_.ServePty());
  {
    AperturaPeriferico apertura;
    apertura.Iniciar();
    plat::AdvanceClock(1900);
    EXPECT_FALSE(PuertoPerifericoAbierto());
    apertura.Detener();
    plat::AdvanceClock(500);
    EXPECT_FALSE(PuertoPerifericoAbierto());
    apertura.Iniciar();
    plat::AdvanceClock(2100);
    plat::WaitUntilQuiet();
    EXPECT_TRUE(PuertoPerifericoAbierto());
  }
  CerrarPuertoPeriferico();
  EXPECT_TRUE(Cajas().empty());
}

}  // namespace
