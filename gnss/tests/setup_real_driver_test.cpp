// The rover and base set-ups over the delivered driver's own command lists,
// sent through the receiver link library to the scripted receivers.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "gnss/base_setup_dialog.h"
#include "gnss/tests/rover_setup_fixture.h"
#include "platform/testing/receiver_sim/linked_receivers.h"

namespace a = plat::automation;

namespace {

class ConfiguracionConReceptores : public ConfiguracionReceptorTest {
 protected:
  void SetUp() override {
    ConfiguracionReceptorTest::SetUp();
    enlaces_.emplace(root_);
    driver_->usarConfiguracion = 0;
    driver_->usarEsperas = 0;
    driver_->enlacesReales = 1;
    plat::CopyBounded(driver_->modeloDriver, sizeof driver_->modeloDriver, "TV340");
    Objeto()->Iniciar();
    plat::AdvanceClock(3000);
  }
  void TearDown() override {
    if (CObjetoGPS* o = Objeto()) o->Terminar();
    driver_->enlacesReales = 0;
    driver_->modeloDriver[0] = '\0';
    enlaces_.reset();
    ConfiguracionReceptorTest::TearDown();
  }
  static std::vector<std::string> Ordenes(const plat::testing::ReceiverSim& rx) {
    std::vector<std::string> r;
    for (auto& l : rx.Lines())
      if (l != "\r\n") r.push_back(l);
    return r;
  }
  static bool Oida(const std::vector<std::string>& ordenes, const std::string& orden) {
    return std::find(ordenes.begin(), ordenes.end(), orden) != ordenes.end();
  }
  std::optional<plat::testing::LinkedReceivers> enlaces_;
};

// The survey style's mask and format reach the rover; no wait is asked by
// this driver, so the set-up ends at once.
TEST_F(ConfiguracionConReceptores, TheRoverHearsTheSurveyStyle) {
  GPSSeleccionarRol(1);
  aplicar_();
  enlaces_->rover.ClearTranscript();
  enlaces_->base.ClearTranscript();
  a::Script s;
  Aceptar(s);
  a::Run(std::move(s));
  EXPECT_EQ(PrepararMovil(nullptr, 0, 0), 1);
  const std::vector<std::string> oidas = Ordenes(enlaces_->rover);
  EXPECT_TRUE(Oida(oidas, "ECUTOFF 15\r\n")) << ::testing::PrintToString(oidas);
  EXPECT_TRUE(Ordenes(enlaces_->base).empty());
  EXPECT_EQ(gConfigurarMovilPendiente, 0);
  Cajas();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A typed base goes to the base receiver as its fixed position.
TEST_F(ConfiguracionConReceptores, TheBaseHearsItsFixedPosition) {
  GPSSeleccionarRol(0);
  aplicar_();
  Madrid();
  PosicionGPS p;
  p.aplicarSistemaLocal = 0, p.aplicarDesplazamientos = 0;
  ASSERT_EQ(ObtenerPosicionGPS(p), 1);
  enlaces_->base.ClearTranscript();
  CDlgConfigurarBase dlg(nullptr, 2);
  RutaFicheroEstilo(dlg.rutaEstilo, gConfiguracion.EstiloBase);
  a::Script s;
  s.SetText(CDlgConfigurarBase::kIdNombre, "B1").Click(CDlgConfigurarBase::kIdIniciar);
  s.AnswerBox(IDYES, M(1, 6, 134));
  s.Do([] {}, a::Script::Kind::Box).AnswerBox(IDNO);  // the driver's own question: save the configuration
  s.AnswerBox(IDOK, M(1, 6, 130));
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), kBaseIniciada);
  const std::vector<std::string> oidas = Ordenes(enlaces_->base);
  bool fija = false;
  for (const std::string& o : oidas) fija = fija || o.rfind("FIX POSITION ", 0) == 0;
  EXPECT_TRUE(fija) << ::testing::PrintToString(oidas);
  Cajas();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
