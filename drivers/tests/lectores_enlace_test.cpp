// The driver's reader threads on the base and rover links of the receiver
// link library, with simulated receivers, on the virtual clock.
#include <dirent.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "drivers/tests/driver_fixture.h"
#include "platform/testing/receiver_sim/linked_receivers.h"
#include "platform/core/clock.h"

using prueba::Frase;

namespace {

std::string Gga(const char* latitud, int calidad = 4) {
  char cuerpo[160];
  std::snprintf(cuerpo, sizeof cuerpo, "GPGGA,120000.00,%s,N,00210.0000,E,%d,08,0.9,100.0,M,50.0,M,,", latitud,
                calidad);
  return Frase(cuerpo) + "\n";
}

const std::string kFecha = Frase("GNZDA,120000.00,31,12,2026,00,00") + "\n";

double Latitud(CObjetoGPS& d) {
  InstantaneaGPS e;
  d.LeerInstantanea(&e);
  return e.latitud;
}

int HilosDelProceso() {
  int n = 0;
  if (DIR* dir = opendir("/proc/self/task")) {
    while (dirent* e = readdir(dir))
      if (e->d_name[0] != '.') ++n;
    closedir(dir);
  }
  return n;
}

// A thread that has signalled its end may take a moment to leave the kernel.
int HilosAlFinal(int esperados) {
  int n = HilosDelProceso();
  for (int i = 0; i < 200 && n != esperados; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    n = HilosDelProceso();
  }
  return n;
}

class LinkReaders : public ::testing::Test {
 protected:
  // Receivers send all the time; a link left quiet for over 2 s has its
  // waiting input dropped by the link library.
  void Conectar(bool continuo = true) {
    if (continuo) {
      enlaces_.base.Every(1000, [] { return kFecha; });
      enlaces_.rover.Every(1000, [] { return kFecha; });
    }
    d_->Iniciar();
    plat::AdvanceClock(3000);
    ASSERT_EQ(d_->EstadoEnlaceBase(), 2);
    ASSERT_EQ(d_->EstadoEnlaceMovil(), 2);
  }
  std::vector<std::string> Sentencias() {
    std::vector<std::string> r;
    for (auto& p : buzon_.Tomar())
      if (p.wParam == kAvisoSentencia && p.texto.rfind("$GP", 0) == 0) r.push_back(p.texto);
    return r;
  }

  plat::testing::VirtualClockScope reloj_;
  plat::testing::TempRoot root_;
  plat::testing::LinkedReceivers enlaces_{root_};
  prueba::Buzon buzon_;
  // Last, so that it goes first: its readers stop before the receivers do.
  std::unique_ptr<CObjetoGPSDravon> d_ = std::make_unique<CObjetoGPSDravon>();
};

}  // namespace

// Only the current role's link feeds the fix; the other reader keeps polling
// and its age is the one reported for its role.
TEST_F(LinkReaders, TheRoleDecidesWhoseTextCounts) {
  Conectar();
  struct Case {
    int rol;
    double latitud;
  } cases[] = {{1, 4100.0}, {0, 4000.0}, {1, 4100.0}};
  for (const auto& c : cases) {
    d_->SeleccionarRol(c.rol);
    enlaces_.base.Send(Gga("4000.0000"));
    enlaces_.rover.Send(Gga("4100.0000"));
    plat::AdvanceClock(100);
    EXPECT_DOUBLE_EQ(Latitud(*d_), c.latitud) << "role " << c.rol;
    EXPECT_EQ(d_->SegundosSinDatos(), 0) << "role " << c.rol;
  }
  // The rover's link goes: its age grows, the base's does not.
  enlaces_.base.Every(1000, [] { return Gga("4000.0000"); });
  enlaces_.rover.Hangup();
  plat::AdvanceClock(6000);
  d_->SeleccionarRol(1);
  EXPECT_GE(d_->SegundosSinDatos(), 5);
  d_->SeleccionarRol(0);
  EXPECT_EQ(d_->SegundosSinDatos(), 0);
}

// Lines reach the driver whole and once, however the link cuts them, and a
// run of text without a line end never silences the reader.
TEST_F(LinkReaders, LinesComeWholeAndTheReaderRecoversFromOverflow) {
  Conectar();
  enlaces_.base.StopPeriodic();
  d_->SeleccionarRol(0);
  d_->FijarVentanaSentencias(prueba::VentanaFalsa(3));
  const std::string gga = Gga("4012.5000");
  const std::string linea = gga.substr(0, gga.size() - 1);
  struct Case {
    const char* name;
    std::vector<std::string> envios;
  } cases[] = {
      {"split across reads", {gga.substr(0, 20), gga.substr(20)}},
      {"in three pieces with pauses", {gga.substr(0, 5), gga.substr(5, 50), gga.substr(55)}},
      {"after 5000 characters without a line end", {std::string(5000, 'x'), "\r\n" + gga}},
      {"after an over-long line that ends", {std::string(6000, 'y') + "\r\n", gga}},
  };
  for (const auto& c : cases) {
    d_->ReiniciarDatos();
    buzon_.Tomar();
    for (const std::string& e : c.envios) {
      enlaces_.base.Send(e);
      plat::AdvanceClock(600);
    }
    EXPECT_EQ(Sentencias(), (std::vector<std::string>{linea})) << c.name;
    EXPECT_DOUBLE_EQ(Latitud(*d_), 4012.5) << c.name;
  }
}

TEST_F(LinkReaders, RoleChangeEmptiesTheSatellitesAtOnce) {
  Conectar();
  d_->SeleccionarRol(0);
  enlaces_.base.Send(Frase("GPGSV,1,1,02,05,40,100,45,12,60,200,40,,,,,,,,") + "\n" + Gga("4000.0000"));
  plat::AdvanceClock(200);
  InstantaneaGPS e;
  d_->LeerInstantanea(&e);
  ASSERT_EQ(e.satelites[5].numero, 5);
  ASSERT_EQ(e.satelites[12].numero, 12);
  d_->SeleccionarRol(1);
  d_->LeerInstantanea(&e);
  for (int i = 0; i < kGPSMaxSatelites; ++i) EXPECT_EQ(e.satelites[i].numero, 0) << i;
  EXPECT_EQ(e.satelitesVisibles, 0);
}

// The last GGA is waited for; any other kind is answered at once.
TEST_F(LinkReaders, LastSentenceOnlyForGga) {
  Conectar();
  d_->SeleccionarRol(1);
  enlaces_.rover.Every(1000, [] { return Gga("4100.0000"); });
  char texto[kLongitudTexto] = "x";
  std::uint64_t antes = plat::NowMs();
  EXPECT_EQ(d_->UltimaSentencia(texto, "GSA"), 0);
  EXPECT_STREQ(texto, "");
  EXPECT_EQ(plat::NowMs(), antes);
  ASSERT_EQ(d_->UltimaSentencia(texto, "gga"), 1);
  EXPECT_EQ(std::string(texto) + "\n", Gga("4100.0000"));
  EXPECT_LE(plat::NowMs() - antes, 1100u);
  enlaces_.rover.StopPeriodic();
  // No GGA within 3 s: no.
  EXPECT_EQ(d_->UltimaSentencia(texto, "GGA"), 0);
  EXPECT_STREQ(texto, "");
}

// Terminar ends both readers, even one waiting inside a read of a silent
// link, and the link library with them; so does the end of the object.
TEST_F(LinkReaders, TerminarStopsEveryThreadBeforeTheLibraryGoes) {
  const int antes = HilosAlFinal(1);
  Conectar(false);
  EXPECT_TRUE(d_->LectoresEnMarcha());
  EXPECT_GT(HilosDelProceso(), antes);
  d_->Terminar();
  EXPECT_FALSE(d_->LectoresEnMarcha());
  EXPECT_EQ(HilosAlFinal(antes + 2), antes + 2);  // the receivers' own threads
  // Started again, and gone with the object.
  d_->Iniciar();
  plat::AdvanceClock(100);
  EXPECT_TRUE(d_->LectoresEnMarcha());
  d_.reset();
  EXPECT_EQ(HilosAlFinal(antes + 2), antes + 2);
}
