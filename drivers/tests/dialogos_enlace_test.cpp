// The receiver link library's screens reached through the driver, for the
// role the driver works with, with both receivers connected.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drivers/tests/driver_fixture.h"
#include "platform/testing/receiver_sim/linked_receivers.h"
#include "platform/automation/automation.h"
#include "platform/core/msgbox.h"
#include "platform/ui/dialog.h"
#include "rovlink/rovlink.h"

namespace {

namespace ui = plat::automation;

const std::string kGrabando = "$STATUSPOST,1,x,1,5,1,a,b,c,d,2 MB,123456789012BASE.DAT\r\n<OK\r\n";

class LinkScreens : public ::testing::Test {
 protected:
  LinkScreens() {
    enlaces_.base.Answer("$STATUSPOST\r\n", kGrabando);
    enlaces_.rover.Answer("$STATUSPOST\r\n", kGrabando);
    d_->Iniciar();
    plat::AdvanceClock(3000);
  }
  static void Pasos(const std::function<void(ui::Script&)>& pasos) {
    ui::Script s;
    pasos(s);
    ui::Run(s);
  }
  static void TocarOk() { SendMessage(ui::ActiveDialog(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }

  plat::testing::VirtualClockScope reloj_;
  ui::Session sesion_;
  plat::testing::TempRoot root_;
  plat::testing::LinkedReceivers enlaces_{root_};
  std::unique_ptr<CObjetoGPSDravon> d_ = std::make_unique<CObjetoGPSDravon>();
};

}  // namespace

// The logging screen asks the receiver of the driver's role, and only it.
TEST_F(LinkScreens, PostprocessScreenActsOnTheDriversRole) {
  for (int rol : {1, 0}) {
    SCOPED_TRACE(rol);
    d_->SeleccionarRol(rol);
    selectDevice(1 - rol);  // whatever the library was told last
    enlaces_.base.ClearTranscript();
    enlaces_.rover.ClearTranscript();
    Pasos([](ui::Script& s) {
      s.Advance(3000).Do([] {
        EXPECT_EQ(ui::Text(1118), "BASE.DAT");
        EXPECT_EQ(ui::Text(1121), "Yes");
        EXPECT_TRUE(ui::IsEnabled(1006));
        TocarOk();
      });
    });
    EXPECT_EQ(d_->MostrarPostproceso(nullptr), 0);
    auto& suya = rol == 1 ? enlaces_.rover : enlaces_.base;
    auto& otra = rol == 1 ? enlaces_.base : enlaces_.rover;
    EXPECT_GE(suya.Count("$STATUSPOST\r\n"), 1);
    EXPECT_EQ(otra.Count("$STATUSPOST\r\n"), 0);
  }
  EXPECT_EQ(checkRoverStatus(), 2);
}

// Device selection: closing changes nothing; OK resets the data and, with
// the handheld's own receiver chosen, the model follows.
TEST_F(LinkScreens, DeviceSelection) {
  d_->FijarModelo("QZ7");
  d_->mLatitud = 41.5;
  Pasos([](ui::Script& s) { s.Close(); });
  EXPECT_EQ(d_->SeleccionarDispositivos(nullptr), 0);
  EXPECT_DOUBLE_EQ(d_->mLatitud, 41.5);

  Pasos([](ui::Script& s) { s.Do(TocarOk); });
  EXPECT_EQ(d_->SeleccionarDispositivos(nullptr), 1);
  EXPECT_EQ(d_->mLatitud, kGPSSinValor);
  char modelo[64] = {};
  d_->ObtenerModelo(modelo);
  EXPECT_STREQ(modelo, "QZ7");

  Pasos([](ui::Script& s) { s.Click(1123).Do(TocarOk); });
  EXPECT_EQ(d_->SeleccionarDispositivos(nullptr), 1);
  d_->ObtenerModelo(modelo);
  EXPECT_STREQ(modelo, "INTERNAL");
  EXPECT_EQ(checkInternalGPS(), 1);

  // Back to the external receivers: the link library outlives the test.
  Pasos([](ui::Script& s) { s.Click(1123).Do(TocarOk); });
  EXPECT_EQ(d_->SeleccionarDispositivos(nullptr), 1);
  EXPECT_EQ(checkInternalGPS(), 0);
}

// Before the receiver's first status line there is nothing to configure.
TEST_F(LinkScreens, ConfigurationBeforeAnyStatusLine) {
  d_->SeleccionarRol(1);
  EXPECT_EQ(d_->MostrarConfiguracion(nullptr), 0);
  EXPECT_EQ(ui::StepsLeft(), 0u);
  EXPECT_EQ(enlaces_.rover.Count("$GETRINFO\r\n"), 0);
}
