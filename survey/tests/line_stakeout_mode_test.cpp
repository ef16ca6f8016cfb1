// Line stake-out over the test receiver: the rover is referred to a line
// by its distance along it and its offset, sounds on the line and stores
// those values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "shell/settings_record.h"
#include "survey/stakeout/line_stakeout_mode.h"
#include "survey/tests/stakeout_fixture.h"

namespace a = plat::automation;

namespace {

class ReplanteoLinea : public StakeoutTest {
 protected:
  static std::string Estado(CDlgGraficoBase& dlg) { return a::Text(CDlgGraficoBase::kIdEstado, dlg.m_hWnd); }
  // The line P1-P2 placed against where the rover comes to stand.
  CPunto3D Junto(double dx, double dy, double dz) const { return {fin_.x + dx, fin_.y + dy, fin_.z + dz}; }
  std::string Modo() const { return "(" + M(1, 1, 94) + ")"; }
};

// P1 at Z 100, P2 100 m east at Z 110, the rover 50 m along and 2 m south
// at Z 104 (all moved to where the rover stands).
TEST_F(ReplanteoLinea, RefersTheRoverToTheLineAndStoresItsStationAndOffset) {
  CDlgReplanteoModoLinea dlg(nullptr);
  ASSERT_EQ(dlg.Iniciar(Junto(-50, 2, -4), Junto(50, 2, 6)), 1);
  EXPECT_DOUBLE_EQ(dlg.m_pendiente, 0.1);
  Caminar(100);
  a::Script s;
  s.Do([&] { EXPECT_EQ(dlg.GrabarLinea(), 0); });  // nothing referred yet
  s.Advance(1200).Advance(500).Do([&] {
    char z[32];
    std::snprintf(z, sizeof z, "%0.2lf", fin_.z);
    EXPECT_EQ(Estado(dlg), Modo() + " DO 50.00 Dpl 2.00\n" + M(1, 9, 4) + " " + z + " " + M(1, 4, 60) + " 1.00");
    EXPECT_NEAR(dlg.m_pkMovil, 50.0, 0.005);
    EXPECT_NEAR(dlg.m_desplazamientoMovil, 2.0, 0.005);
    EXPECT_NEAR(dlg.m_p1.z + dlg.m_pendiente * dlg.m_pkMovil, fin_.z + 1.0, 0.001);  // grade 105.00
    // The set-up pressed 458, which this strip lacks: no automatic fit.
    EXPECT_EQ(dlg.m_ajusteAutomatico, 0);
    dlg.m_vista.PulsarBoton(473);
  });
  s.Close();
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  const std::string r = Leer(kResultados);
  EXPECT_NE(r.find("\tDO 50.00"), std::string::npos) << r;
  EXPECT_NE(r.find(" Dpl 2.000 _014_\t"), std::string::npos) << r;
  // No target: the measured point stands for the design, no differences.
  EXPECT_NE(r.find("\t0.000\t0.000\t0.000"), std::string::npos) << r;
  EXPECT_NE(Leer(gFicheroGPS).find("_014_"), std::string::npos);
}

TEST_F(ReplanteoLinea, StationsBeyondTheEndsAndOnTheLine) {
  struct Caso {
    const char* nombre;
    CPunto3D p1, p2;
    std::string estado;
    bool suena;
  } casos[] = {
      {"beyond P2", Junto(-120, 0, 0), Junto(-20, 0, 0), Modo() + " DO> 120.00 " + M(1, 4, 51) + "\n", true},
      {"before P1", Junto(30, 0, 0), Junto(130, 0, 0), Modo() + " DO -30.00 " + M(1, 4, 51) + "\n", true},
      {"beside the line", Junto(-10, 0.5, 0), Junto(10, 0.5, 0), Modo() + " DO 10.00 Dpl 0.50\n", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case its own fix history, sounds and throttle.
    ReiniciarEstadoPosicion();
    plat::ClearRecordedSounds();
    ReiniciarAvisosGuiado();
    CDlgReplanteoModoLinea dlg(nullptr);
    ASSERT_EQ(dlg.Iniciar(c.p1, c.p2), 1);
    Caminar(100);
    a::Script s;
    s.Advance(1200).Advance(500).Do([&] {
      const std::string e = Estado(dlg);
      EXPECT_EQ(e, c.estado + M(1, 4, 62)) << e;
    });
    // Whatever the station, on the line it sounds at most every 2 s.
    s.Advance(4600).Do([&] {
      if (c.suena) {
        EXPECT_GE(Oidos("stakeout.wav"), 2);
        EXPECT_LE(Oidos("stakeout.wav"), 3);
      } else {
        EXPECT_EQ(Oidos("stakeout.wav"), 0);
      }
    });
    s.Close();
    a::Run(std::move(s));
    dlg.DoModal();
    Parar();
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(ReplanteoLinea, StoredDescriptionRoundsToMillimetres) {
  CDlgReplanteoModoLinea dlg(nullptr);
  ASSERT_EQ(dlg.Iniciar(Junto(-10, 0, 0), Junto(10, 0, 0)), 1);
  Caminar(100);
  a::Script s;
  s.Advance(1200).Advance(500).Do([&] {
    dlg.m_pkMovil = 12.3456;
    dlg.m_desplazamientoMovil = -0.0012;
    EXPECT_EQ(dlg.GrabarLinea(), 1);
    EXPECT_STREQ(dlg.m_descripcion, "DO 12.346 Dpl -0.001 _014_");
    EXPECT_STREQ(dlg.m_etiqueta, "_014_");
  });
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(ReplanteoLinea, CoincidentEndsAreRefused) {
  CDlgReplanteoModoLinea dlg(nullptr);
  a::QueueMessageBoxAnswer(IDOK);
  // Apart in height only.
  EXPECT_EQ(dlg.Iniciar({100, 100, 0}, {100.00005, 100, 50}), 0);
  EXPECT_EQ(Cajas(), std::vector<std::string>{M(1, 3, 149)});
}

TEST_F(ReplanteoLinea, NothingIsStoredOnceTheFixIsLost) {
  CDlgReplanteoModoLinea dlg(nullptr);
  ASSERT_EQ(dlg.Iniciar(Junto(-10, 0, 0), Junto(10, 0, 0)), 1);
  Caminar(100);
  a::Script s;
  s.Advance(1200).Advance(500).Do([&] {
    EXPECT_EQ(dlg.m_pkMovilValido, 1);
    Parar();
    Objeto()->ReiniciarDatos();
  });
  s.Advance(1000).Do([&] {
    EXPECT_EQ(Estado(dlg), Modo() + "\n" + M(1, 3, 110));
    dlg.m_vista.PulsarBoton(473);
    EXPECT_EQ(dlg.GrabarLinea(), 0);
  });
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  EXPECT_EQ(Leer(kResultados), "");
}

}  // namespace
