#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "drivers/sondeq/receptor_sonda.h"
#include "platform/testing/receiver_sim/peripheral_sims.h"
#include "platform/core/clock.h"
#include "platform/core/library.h"
#include "platform/core/paths.h"
#include "platform/testing/temp_root.h"

namespace {

using plat::testing::NmeaSentence;
using plat::testing::SimulatedSounder;

TEST(SounderLines, EachFormatGivesItsDepth) {
  struct Case {
    std::string line;
    bool depth;
    double value;
  } cases[] = {
      {SimulatedSounder::DBT("12.5", "3.81", "2.08"), true, 3.81},
      {SimulatedSounder::DBT("", "3.81", "2.08"), true, 3.81},  // empty feet: still the metres field
      {SimulatedSounder::DBT("12.5", "", "2.08"), false, 0},    // no metres
      {NmeaSentence("SDDBT,12.5,f,3.81,F,2.08,F"), false, 0},        // the metres field is not in metres
      {NmeaSentence("SMDBT,6.6,f,2.01,M,1.1,F"), true, 2.01},
      {"$sddbt,1.0,f,0.30,m,0.2,F\r", true, 0.30},
      {SimulatedSounder::DPT("SD", 5.5, 0.0), true, 5.5},
      {SimulatedSounder::DPT("IN", 7.25, 0.5), true, 7.25},
      {SimulatedSounder::DPT("II", 4.20, 0.30), true, 4.50},      // depth plus transducer offset
      {"DA12.34 m\r", true, 12.34},
      {"DA", false, 0},
      {"D3,x,8.75,m\r", true, 8.75},
      {"$PELACSDS,A,9.5,M*00\r", true, 9.5},
      {"3,5.6,M\r", true, 5.6},  // Sonar Mite
      {"7,1.2\r", true, 1.2},
      {"8,1.2\r", false, 0},
      {NmeaSentence("GPGGA,1,2,3"), false, 0},
      {"", false, 0},
      {"garbage without fields", false, 0},
  };
  for (const auto& c : cases) {
    double p = -1;
    EXPECT_EQ(InterpretarSentenciaSonda(c.line.c_str(), &p), c.depth) << c.line;
    if (c.depth) {
      EXPECT_NEAR(p, c.value, 1e-12) << c.line;
    }
  }
}

class Receiver : public ::testing::Test {
 protected:
  void SetUp() override { plat::EnableVirtualClock(true); }
  void TearDown() override { plat::EnableVirtualClock(false); }
  CReceptorSonda r_;
};

TEST_F(Receiver, LinesAcrossChunksAndTheLastDepthKept) {
  double p = -1;
  EXPECT_FALSE(r_.Profundidad(&p)) << "no depth before the first";
  EXPECT_GT(r_.SegundosSinDatos(), 3600) << "nothing ever arrived";
  std::string dbt = SimulatedSounder::DBT("12.5", "3.81", "2.08");
  r_.Recibir(dbt.data(), 10);
  EXPECT_FALSE(r_.Profundidad(&p));
  EXPECT_EQ(r_.SegundosSinDatos(), 0) << "bytes count as communication";
  r_.Recibir(dbt.data() + 10, dbt.size() - 10);
  ASSERT_TRUE(r_.Profundidad(&p));
  EXPECT_DOUBLE_EQ(p, 3.81);
  r_.Recibir("unknown line\r\n", 14);
  ASSERT_TRUE(r_.Profundidad(&p));
  EXPECT_DOUBLE_EQ(p, 3.81) << "a line without depth changes nothing";
  plat::AdvanceClock(3900);
  EXPECT_EQ(r_.SegundosSinDatos(), 3);
  plat::AdvanceClock(200);
  EXPECT_EQ(r_.SegundosSinDatos(), 4);
  ASSERT_TRUE(r_.Profundidad(&p)) << "however old";
}

TEST_F(Receiver, ALineThatNeverEndsDoesNotJamTheReader) {
  std::string ruido(3000, 'x');
  r_.Recibir(ruido.data(), ruido.size());
  r_.Recibir(ruido.data(), ruido.size());  // would pass 4095 characters
  std::string resto = "tail of the broken line\n" + SimulatedSounder::DBT("3.3", "1.00", "0.5");
  r_.Recibir(resto.data(), resto.size());
  double p = -1;
  ASSERT_TRUE(r_.Profundidad(&p));
  EXPECT_DOUBLE_EQ(p, 1.00);
  std::string siguiente = SimulatedSounder::DPT("SD", 2.5, 0);
  r_.Recibir(siguiente.data(), siguiente.size());
  ASSERT_TRUE(r_.Profundidad(&p));
  EXPECT_DOUBLE_EQ(p, 2.5);
}

// The library itself, on a simulated sounder at the end of a serial cable.
TEST(SondeqLibrary, ReadsTheSounderOnItsPort) {
  plat::EnableVirtualClock(true);
  {
    plat::testing::TempRoot root;
    plat::SetLibraryFolder(FIELDORA_BIN_DIR);
    SimulatedSounder sonda("COM2");
    HMODULE lib = LoadLibrary("\\Dvc\\ES_Sondeq\\ES_Sondeq.dll");
    ASSERT_NE(lib, nullptr) << plat::LastLibraryError();
    auto abre = reinterpret_cast<int (*)(const char*, int, int, int, int, int, int)>(GetProcAddress(lib, "abrePuertoSonda"));
    auto cota = reinterpret_cast<int (*)(double*)>(GetProcAddress(lib, "getCotaActual"));
    auto segundos = reinterpret_cast<int (*)(int*)>(GetProcAddress(lib, "SegundosSinComunicacion"));
    auto cierra = reinterpret_cast<int (*)()>(GetProcAddress(lib, "cierraPuertoSonda"));
    auto mensajes = reinterpret_cast<int (*)(char*)>(GetProcAddress(lib, "MensajesSoportados"));
    ASSERT_TRUE(abre && cota && segundos && cierra && mensajes);
    // The program's binding finds the same functions under its own names.
    for (const char* n : {"AbrirPuerto", "CerrarPuerto", "ObtenerProfundidadA"})
      EXPECT_NE(GetProcAddress(lib, n), nullptr) << n;

    char texto[128];
    ASSERT_EQ(mensajes(texto), 1);
    EXPECT_STREQ(texto, "$SDDBT;$SDDPT;$INDPT;D3;$IIDPT;$SMDBT;Sonar Mite (1-7);$PELACSDS,A");
    EXPECT_EQ(abre("COM", 9, 9600, 8, 0, 0, 0), 0) << "no such port";
    ASSERT_EQ(abre("COM", 2, 9600, 8, 0, 0, 0), 1);
    double p = -1;
    EXPECT_EQ(cota(&p), 0);
    sonda.Every(1000, SimulatedSounder::DPT("II", 4.20, 0.30));
    plat::AdvanceClock(1500);
    ASSERT_EQ(cota(&p), 1);
    EXPECT_DOUBLE_EQ(p, 4.50);
    int s = -1;
    ASSERT_EQ(segundos(&s), 1);
    EXPECT_EQ(s, 0);
    sonda.Stop();
    plat::AdvanceClock(6000);
    ASSERT_EQ(segundos(&s), 1);
    EXPECT_EQ(s, 6);
    EXPECT_EQ(cierra(), 1);
    EXPECT_EQ(cierra(), 1) << "nothing open is no error";
    FreeLibrary(lib);
  }
  plat::EnableVirtualClock(false);
}

}  // namespace
