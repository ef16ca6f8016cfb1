#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "drivers/distanciometro/distanciometro.h"
#include "platform/testing/receiver_sim/peripheral_sims.h"
#include "platform/core/clock.h"
#include "platform/core/library.h"
#include "platform/core/paths.h"
#include "platform/core/sync.h"
#include "platform/testing/temp_root.h"

namespace {

using plat::testing::SimulatedRangefinder;

TEST(RangefinderReplies, DistanceAfterThePlusSign) {
  struct Case {
    const char* reply;
    bool ok;
    double metres;
  } cases[] = {
      {"0g+00012345", true, 12.345},
      {"+00012345", true, 12.345},
      {"\n0g+00012345", true, 12.345},  // the line feed of the last reply
      {"D 1+00001000 m", true, 1.0},
      {"0g+00012345E255", false, 0},
      {"E255", false, 0},
      {"0g", false, 0},
      {"0g+", false, 0},
      {"0g+abc", false, 0},
      {"", false, 0},
  };
  for (const auto& c : cases) {
    double d = -1;
    EXPECT_EQ(DistanciaDeRespuesta(c.reply, &d), c.ok) << c.reply;
    if (c.ok) {
      EXPECT_NEAR(d, c.metres, 1e-12) << c.reply;
    }
  }
}

// Runs a call that waits on the platform clock on a thread of ours while
// virtual time moves in steps; gives the result and the time it took.
template <typename F>
int ConReloj(F llamada, std::uint64_t* duracionMs = nullptr) {
  std::atomic<bool> fin{false};
  int resultado = -1;
  std::uint64_t inicio = plat::NowMs();
  HANDLE h = plat::StartThread([&]() -> DWORD {
    resultado = llamada();
    fin = true;
    return 0;
  });
  for (int i = 0; i < 1000 && !fin.load(); ++i) plat::AdvanceClock(50);
  WaitForSingleObject(h, INFINITE);
  CloseHandle(h);
  if (duracionMs) *duracionMs = plat::NowMs() - inicio;
  return resultado;
}

class Rangefinder : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::EnableVirtualClock(true);
    plat::SetLibraryFolder(FIELDORA_BIN_DIR);
    lib_ = LoadLibrary("\\Dvc\\LD_DISTANCIOMETRO\\LD_DISTANCIOMETRO.dll");
    ASSERT_NE(lib_, nullptr) << plat::LastLibraryError();
    abrir_ = reinterpret_cast<int (*)(const char*, int, int, int, int, int, int)>(GetProcAddress(lib_, "AbrirPuerto"));
    cerrar_ = reinterpret_cast<int (*)()>(GetProcAddress(lib_, "CerrarPuerto"));
    medir_ = reinterpret_cast<int (*)(double*)>(GetProcAddress(lib_, "Medir"));
    ASSERT_TRUE(abrir_ && cerrar_ && medir_);
  }
  void TearDown() override {
    if (lib_) {
      cerrar_();
      FreeLibrary(lib_);
    }
    plat::EnableVirtualClock(false);
  }
  int Medir(double* d, std::uint64_t* ms = nullptr) {
    return ConReloj([&] { return medir_(d); }, ms);
  }

  plat::testing::TempRoot root_;
  HMODULE lib_ = nullptr;
  int (*abrir_)(const char*, int, int, int, int, int, int) = nullptr;
  int (*cerrar_)() = nullptr;
  int (*medir_)(double*) = nullptr;
};

TEST_F(Rangefinder, MeasuresThroughItsPort) {
  SimulatedRangefinder ld("COM3");
  ld.Replies({"0g+00012345\r\n", "0g+00000000E255\r\n", std::string(100, '7') + "\r\n", "0g+00002500\r\n"});
  EXPECT_EQ(cerrar_(), 0) << "nothing open";
  std::uint64_t ms = 0;
  ASSERT_EQ(ConReloj([&] { return abrir_("COM", 3, 9600, 8, 0, 0, 0); }, &ms), 1);
  EXPECT_GE(ms, 1100u) << "waits for the instrument after opening";
  double d = -1;
  EXPECT_EQ(Medir(&d), 1);
  EXPECT_DOUBLE_EQ(d, 12.345);
  EXPECT_EQ(Medir(&d), 0) << "E255";
  EXPECT_EQ(Medir(&d), 0) << "80 bytes without CR";
  EXPECT_EQ(ld.Requests(), 3);
  EXPECT_EQ(cerrar_(), 1);
  EXPECT_EQ(Medir(&d), 0) << "port closed";
}

TEST_F(Rangefinder, SilenceFailsAfterTwentyFiveSeconds) {
  SimulatedRangefinder ld("COM4");
  ld.Mute();
  ASSERT_EQ(ConReloj([&] { return abrir_("COM", 4, 9600, 8, 0, 0, 0); }), 1);
  double d = -1;
  std::uint64_t ms = 0;
  EXPECT_EQ(Medir(&d, &ms), 0);
  EXPECT_GE(ms, 25000u);
  EXPECT_LT(ms, 27000u);
  EXPECT_EQ(ld.Requests(), 1);
  EXPECT_EQ(d, -1);
}

}  // namespace
