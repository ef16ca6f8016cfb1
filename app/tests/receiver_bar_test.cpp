#include <filesystem>
#include <string>

#include "app/screens/main_screen.h"
#include "app/screens/receiver_bar.h"
#include "app/tests/test_driver_screen.h"
#include "gnss/tests/fakes/objeto_gps_prueba.h"
#include "platform/core/library.h"

namespace {

namespace a = plat::automation;
class BarraReceptorPantalla : public PantallaConReceptorPrueba {};

// The refresh follows the link of the working role: the equipment, survey
// and stake-out buttons take their linked pictures and back, and the role
// button swaps rover and base.
TEST_F(BarraReceptorPantalla, TheRefreshSwapsTheButtonsByLinkAndTheRoleButtonSwapsTheRole) {
  Trabajo("Presa");
  gRolReceptor = 1;
  CDlgMenuPrincipal dlg;
  a::Script s;
  s.Do([&] { control_->estadoMovil = 2; }).Advance(600);
  s.Do([] {
    EXPECT_EQ(gIdBotonEquipo, 780);
    EXPECT_EQ(gIdBotonLevantamiento, 787);
    EXPECT_EQ(gIdBotonReplanteo, 858);
    EXPECT_EQ(gEstadoEnlaceGPS, 2);
  });
  s.Capture(Png("main_screen_rover_linked"));
  s.Do([&] { control_->estadoMovil = 0; }).Advance(600);
  s.Do([] {
    EXPECT_EQ(gIdBotonEquipo, 779);
    EXPECT_EQ(gIdBotonLevantamiento, 786);
    EXPECT_EQ(gEstadoEnlaceGPS, 0);
  });
  // The role item sits at the bar's right end.
  s.ClickAt(191 + 23, 320 - 70 + 34).Advance(600);
  s.Do([] {
    EXPECT_EQ(gRolReceptor, 0);
    EXPECT_EQ(gIdBotonEquipo, 771);
  });
  s.Close().AnswerBox(IDYES, M(1, 4, 39));
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_TRUE(a::Failures().empty()) << a::Failures().front();
}

}  // namespace
