// The base screens on a job with the test receiver: the base coordinates
// shown once a second, which received bases warn, the warning's lifecycle
// across set-ups, and the main screen's minute check showing it with the
// fatal-error sound.
#include <cmath>
#include <cstdio>
#include <memory>
#include <filesystem>
#include <string>
#include <vector>

#include "app/screens/main_screen.h"
#include "app/tests/test_driver_screen.h"
#include "crsui/base_coordinates_screen.h"
#include "crsui/differing_base_warning.h"
#include "drivers/gps/registros_gps.h"
#include "gnss/current_position.h"
#include "gnss/driver_binding.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/receiver_services.h"
#include "gnss/receiver_systems.h"
#include "gnss/rover_setup.h"
#include "platform/core/sound.h"
#include "platform/testing/screen_layout.h"
#include "shell/settings_record.h"

namespace {

namespace a = plat::automation;
using W = CDlgBaseDistinta;

class BaseDistinta : public PantallaConReceptorPrueba {
 protected:
  void SetUp() override {
    PantallaConReceptorPrueba::SetUp();
    Trabajo("Presa");
    ASSERT_EQ(PrepararSistemasGPS("32631", "GDS_WGE", "", ""), 1);
    estado_ = gEstadoEnlaceGPS;
    gEstadoEnlaceGPS = 2;
    control_->estadoMovil = control_->estadoBase = 2;
    control_->usarBase = 1;
    std::snprintf(control_->nombreBase, sizeof control_->nombreBase, "STN7");
    Esperada(4024.0080, -342.2280, 655.0);
    Recibida(4024.0080, -342.2280, 655.0);
    gAvisoBaseDistintaAbierto = gNoMostrarBaseDistinta = false;
  }
  void TearDown() override {
    gAvisoBaseDistintaAbierto = gNoMostrarBaseDistinta = false;
    ReiniciarPosicionBaseRecibida();
    gEstadoEnlaceGPS = estado_;
    PantallaConReceptorPrueba::TearDown();
  }
  static void Esperada(double lat, double lon, double h) {
    gPosicionBaseRecibida[0] = lat, gPosicionBaseRecibida[1] = lon, gPosicionBaseRecibida[2] = h;
  }
  void Recibida(double lat, double lon, double h) {
    control_->latitudBase = lat, control_->longitudBase = lon, control_->alturaElipsoideBase = h;
  }
  // A fixed rover at the dam.
  void Movil() {
    const std::string gga = "GPGGA,101500.00,4024.0080,N,00342.2280,W,4,08,0.9,650.000,M,0.0,M,1.0,0001";
    unsigned suma = 0;
    for (char ch : gga) suma ^= static_cast<unsigned char>(ch);
    char linea[160];
    std::snprintf(linea, sizeof linea, "$%s*%02X\r", gga.c_str(), suma);
    gEnlaceDriverGPS.Objeto()->ProcesarLinea(linea);
  }
  int estado_ = 0;
  RegistroConfiguracion configuracion_ = gConfiguracion;
};

// cs2cs from WGS 84 degrees to the job's UTM 31N.
void PorCs2cs(double lat, double lon, double h, double& e, double& n) {
  char orden[200];
  std::snprintf(orden, sizeof orden, "echo %.10f %.10f %.4f | cs2cs -f %%.4f EPSG:4326 EPSG:32631", lat, lon, h);
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(orden, "r"), pclose);
  ASSERT_TRUE(p);
  ASSERT_EQ(std::fscanf(p.get(), "%lf %lf", &e, &n), 2);
}

using C = CDlgCoordenadasBase;

TEST_F(BaseDistinta, TheBaseScreenLabelsItsRowsByTheKindShown) {
  struct Caso {
    int tipo, altitud, entrada;
    std::vector<std::string> filas;
  } casos[] = {
      {2, 1, 0, {M(1, 9, 152), M(1, 9, 153), M(1, 9, 151), ""}},
      {2, 2, 0, {M(1, 9, 152), M(1, 9, 153), M(1, 9, 150), ""}},
      {3, 1, 0, {M(1, 9, 147), M(1, 9, 148), M(1, 9, 149), ""}},
      {2, 1, 1, {M(1, 6, 115), M(1, 6, 116), M(1, 9, 151), ""}},
  };
  Movil();
  for (const Caso& c : casos) {
    gConfiguracion.TipoCoordenadas = c.tipo;
    gConfiguracion.TipoAltitud = c.altitud;
    std::vector<std::string> filas, combo;
    a::Script s;
    if (c.entrada) s.SelectCombo(C::kIdForma, c.entrada);
    s.Do([&] {
      for (int i = 0; i < 4; ++i) filas.push_back(a::Text(C::kIdEtiqueta1 + i));
    });
    s.Close();
    a::Run(std::move(s));
    C dlg;
    dlg.DoModal();
    EXPECT_EQ(filas, c.filas) << c.tipo << " " << c.altitud << " " << c.entrada;
  }
  gConfiguracion = configuracion_;
  EXPECT_TRUE(a::Failures().empty()) << a::Failures().front();
}

TEST_F(BaseDistinta, TheBaseScreenShowsTheReportedBaseOnceASecond) {
  Movil();
  gConfiguracion.TipoCoordenadas = 2;
  Recibida(4023.9080, -342.2280, 655.0);
  std::vector<std::string> rejilla, primera, segunda, geografica, cero;
  auto Valores = [](std::vector<std::string>& v) {
    return [&v] {
      for (int id : {C::kIdValor1, C::kIdValor1 + 1, C::kIdValor1 + 2, C::kIdValor1 + 3, C::kIdNombre, C::kIdDistancia})
        v.push_back(a::Text(id));
    };
  };
  a::Script s;
  s.Do(Valores(rejilla));
  s.Do([&] { Recibida(4023.8080, -342.2280, 655.0); });
  s.Advance(990).Do(Valores(primera));
  s.Advance(20).Do(Valores(segunda));
  s.SelectCombo(C::kIdForma, 1).Do(Valores(geografica));
  s.Do([&] { Recibida(0.0, 0.0, 10.0); });
  s.Advance(1000).Do(Valores(cero));
  s.Close();
  a::Run(std::move(s));
  C dlg;
  dlg.DoModal();
  gConfiguracion = configuracion_;
  EXPECT_TRUE(a::Failures().empty()) << a::Failures().front();
  double e, n;
  PorCs2cs(40 + 23.908 / 60, -(3 + 42.228 / 60), 655.0, e, n);
  ASSERT_EQ(rejilla.size(), 6u);
  EXPECT_NEAR(std::stod(rejilla[0]), e, 0.001);
  EXPECT_NEAR(std::stod(rejilla[1]), n, 0.001);
  EXPECT_EQ(rejilla[3], "");
  EXPECT_EQ(rejilla[4], "STN7(-)");
  EXPECT_NEAR(std::stod(rejilla[5]), 185.2, 1.0) << "0.1' of latitude from the rover";
  EXPECT_EQ(primera, rejilla) << "not refreshed before its second";
  EXPECT_NE(segunda[1], rejilla[1]);
  ASSERT_EQ(geografica.size(), 6u);
  EXPECT_EQ(geografica[0], "40\xB0 23' 48.4800'' N");
  EXPECT_EQ(geografica[1], "3\xB0 42' 13.6800'' W");
  EXPECT_EQ(geografica[2], "655.000");
  ASSERT_EQ(cero.size(), 6u);
  EXPECT_EQ(cero[0], "0\xB0 0' 0.0000'' S");
  EXPECT_EQ(cero[1], "0\xB0 0' 0.0000'' W");
}

TEST_F(BaseDistinta, OnlyABaseMovedByMoreThanAThousandthOfAMinuteWarns) {
  struct Caso {
    const char* nombre;
    double esperada[3], recibida[3];
    int aviso;
  } casos[] = {
      {"the same base", {4024.0080, -342.2280, 655.0}, {4024.0080, -342.2280, 655.0}, 0},
      {"0.0005' in both", {4024.0080, -342.2280, 655.0}, {4024.0085, -342.2275, 655.0}, 0},
      {"0.0011' in latitude", {4024.0080, -342.2280, 655.0}, {4024.0091, -342.2280, 655.0}, 1},
      {"0.0011' in longitude", {4024.0080, -342.2280, 655.0}, {4024.0080, -342.2291, 655.0}, 1},
      {"across a whole degree of latitude", {4059.9998, -342.2280, 655.0}, {4100.0003, -342.2280, 655.0}, 0},
      {"across a whole degree of longitude", {4024.0080, -359.9998, 655.0}, {4024.0080, -400.0003, 655.0}, 0},
      {"height alone", {4024.0080, -342.2280, 655.0}, {4024.0080, -342.2280, 700.0}, 0},
      {"1' away", {4024.0080, -342.2280, 655.0}, {4025.0080, -342.2280, 655.0}, 1},
  };
  for (const Caso& c : casos) {
    Esperada(c.esperada[0], c.esperada[1], c.esperada[2]);
    Recibida(c.recibida[0], c.recibida[1], c.recibida[2]);
    W aviso;
    EXPECT_EQ(aviso.Comprobar(), c.aviso) << c.nombre;
    if (!c.aviso) continue;
    double x, y, z;
    ASSERT_EQ(ProyectarPosicionGPS(&x, &y, &z, c.recibida[0], c.recibida[1], c.recibida[2]), 1);
    EXPECT_NEAR(aviso.recibida[0], x, 1e-6) << c.nombre;
    EXPECT_NEAR(aviso.recibida[1], y, 1e-6) << c.nombre;
    ASSERT_EQ(ProyectarPosicionGPS(&x, &y, &z, c.esperada[0], c.esperada[1], c.esperada[2]), 1);
    EXPECT_NEAR(aviso.esperada[0], x, 1e-6) << c.nombre;
    EXPECT_NEAR(aviso.esperada[1], y, 1e-6) << c.nombre;
  }
}

TEST_F(BaseDistinta, NothingToCompareGivesNoWarning) {
  Recibida(4025.0080, -342.2280, 655.0);
  {
    W aviso;
    gEstadoEnlaceGPS = 0;
    EXPECT_EQ(aviso.Comprobar(), 0) << "receiver not linked";
    gEstadoEnlaceGPS = 2;
  }
  {
    W aviso;
    gAvisoBaseDistintaAbierto = true;
    EXPECT_EQ(aviso.Comprobar(), 0) << "a warning is open";
    gAvisoBaseDistintaAbierto = false;
  }
  ReiniciarPosicionBaseRecibida();
  W aviso;
  EXPECT_EQ(aviso.Comprobar(), 0) << "no base set up";
}

// "Do not show again" holds for the base it was asked on; the next set-up
// warns again.
TEST_F(BaseDistinta, DoNotShowAgainLastsUntilTheNextSetUp) {
  Recibida(4025.0080, -342.2280, 655.0);
  gNoMostrarBaseDistinta = true;
  {
    W aviso;
    EXPECT_EQ(aviso.Comprobar(), 0);
    EXPECT_EQ(gPosicionBaseRecibida[0], kGPSSinValor) << "the expected base is forgotten";
  }
  {
    W aviso;
    EXPECT_EQ(aviso.Comprobar(), 0) << "no base set up since";
  }
  Esperada(4024.0080, -342.2280, 655.0);  // a new set-up
  W aviso;
  EXPECT_EQ(aviso.Comprobar(), 1);
}

// The earth-centred report of the delivered driver is checked as well.
TEST_F(BaseDistinta, AnEarthCentredBaseIsCompared) {
  control_->usarBase = 0;
  double bx, by, bz;
  ASSERT_EQ(PosicionGeocentricaGPS(&bx, &by, &bz, 4025.0080, -342.2280, 655.0), 1);
  char linea[200];
  std::snprintf(linea, sizeof linea,
                "#REFSTATIONA,COM1,0,0.0,FINESTEERING;0,%0.4f,%0.4f,%0.4f,0,RTCM,\"STN7\"*1B2C3D4E", bx, by, bz);
  gEnlaceDriverGPS.Objeto()->ProcesarLinea(linea);
  W aviso;
  EXPECT_EQ(aviso.Comprobar(), 1);
}

// The minute check of the main screen opens the warning with the fatal-error
// sound; its check box silences it.
TEST_F(BaseDistinta, TheMinuteCheckWarnsWithTheFatalErrorSound) {
  Recibida(4025.0080, -342.2280, 655.0);
  root_.Write(std::string("\\Snd\\en\\") + gConfiguracion.SonidoErrorFatal, "RIFF");
  CDlgMenuPrincipal dlg;
  std::vector<int> plantillas;
  std::vector<std::string> sonidos, filas;
  auto Anotar = [&] { plantillas.push_back(plat::ui::DialogTemplateId(a::ActiveDialog())); };
  a::Script s;
  s.Do([] { plat::ClearRecordedSounds(); });
  s.Advance(59000).Do(Anotar);
  s.Advance(2000).Do(Anotar).Capture(Png("differing_base"));
  s.Do([&] {
    for (const auto& e : plat::RecordedSounds()) sonidos.push_back(e.path);
    for (int id : {W::kIdEsperadaX, W::kIdEsperadaY, W::kIdRecibidaX, W::kIdRecibidaY}) filas.push_back(a::Text(id));
    EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), 240, 320), std::vector<std::string>{});
  });
  s.Click(W::kIdNoMostrar).Close();
  s.Advance(61000).Do(Anotar);
  s.Close().AnswerBox(IDYES, M(1, 4, 39)).AnswerBox(IDNO);
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_TRUE(a::Failures().empty()) << a::Failures().front();
  EXPECT_EQ(plantillas, (std::vector<int>{543, W::kPlantilla, 543}));
  ASSERT_FALSE(sonidos.empty());
  EXPECT_NE(sonidos.back().find(gConfiguracion.SonidoErrorFatal), std::string::npos);
  ASSERT_EQ(filas.size(), 4u);
  EXPECT_EQ(filas[0].rfind("X: ", 0), 0u);
  EXPECT_EQ(filas[1].rfind("Y: ", 0), 0u);
  EXPECT_EQ(gPosicionBaseRecibida[0], kGPSSinValor) << "silenced: the expected base is forgotten";
  EXPECT_FALSE(gNoMostrarBaseDistinta);
  EXPECT_FALSE(gAvisoBaseDistintaAbierto);
}

}  // namespace
