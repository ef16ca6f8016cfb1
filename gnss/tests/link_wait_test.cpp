#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "gnss/link_wait.h"
#include "gnss/tests/rover_setup_fixture.h"
#include "platform/core/clock.h"
#include "project/data_records.h"

namespace a = plat::automation;

namespace {

class EsperaEnlace : public ConfiguracionReceptorTest {
 protected:
  void SetUp() override {
    ConfiguracionReceptorTest::SetUp();
    driver_->segundosEspera = 10;
    driver_->latitudBase = 4024.1000;
    driver_->longitudBase = -342.3000;
    driver_->alturaElipsoideBase = 702.5;
    driver_->alturaAntenaBase = 2.0;
    Madrid();
  }
  // The set-up's OK, then the wait runs on the virtual clock; the set-up
  // is left with Cancel when it stays open.
  int Configurar(std::function<void(a::Script&)> espera) {
    a::Script s;
    Aceptar(s);
    espera(s);
    a::Run(std::move(s));
    int r = PrepararMovil(nullptr, 0, 0);
    EXPECT_EQ(a::StepsLeft(), 0u);
    return r;
  }
  static std::vector<std::string> Campos(const std::string& linea) {
    std::vector<std::string> c;
    std::stringstream in(linea);
    for (std::string t; std::getline(in, t, '\t');) {
      const auto i = t.find_first_not_of(' ');
      c.push_back(i == std::string::npos ? "" : t.substr(i));
    }
    return c;
  }
};

// The three waits share one budget: the correction data taking 8 of the 10
// seconds leaves 2 for the RTK solution.
TEST_F(EsperaEnlace, ThePhasesShareOneBudget) {
  driver_->esperas = 1 | 2;
  Datos(kSolucionAutonoma);
  std::uint64_t pregunta = 0;
  const std::uint64_t inicio = plat::NowMs();
  EXPECT_EQ(Configurar([&](a::Script& s) {
              s.Advance(8000).Do([&] {
                driver_->valorEnlace = 45.0;
                Datos(kSolucionAutonoma);
              });
              s.Advance(2000).Do([&] { EXPECT_NE(a::FindDialog(CDlgEsperaEnlace::kPlantilla), nullptr); });
              s.Advance(1500).Do([&] { pregunta = plat::NowMs() - inicio; }, a::Script::Kind::Box);
              s.AnswerBox(IDYES, M(0, 8, 107));
            }),
            1);
  EXPECT_GE(pregunta, 10000u);
  EXPECT_LE(pregunta, 11500u);
  EXPECT_EQ(gConfigurarMovilPendiente, 0);
  Cajas();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Each way a wait ends, and what the set-up does with it.
TEST_F(EsperaEnlace, EachResultIsHandled) {
  struct Caso {
    const char* nombre;
    int esperas;
    std::function<void(a::Script&)> guion;
    int resultado;
    std::vector<std::string> cajas;
  } casos[] = {
      {"no correction data", 1, [](a::Script& s) { s.Advance(11000).AnswerBox(IDOK, M(0, 8, 105)).Close(); }, 0,
       {M(0, 8, 105)}},
      {"no RTK solution, go on", 2, [](a::Script& s) { s.Advance(11000).AnswerBox(IDYES, M(0, 8, 107)); }, 1,
       {M(0, 8, 107)}},
      {"no RTK solution nor base, stay", 2 | 4,
       [](a::Script& s) { s.Advance(11000).AnswerBox(IDNO, M(0, 8, 106)).Close(); }, 0, {M(0, 8, 106)}},
      {"no base position, go on", 4, [](a::Script& s) { s.Advance(11000).AnswerBox(IDYES, M(0, 8, 108)); }, 1,
       {M(0, 8, 108)}},
      {"cancelled", 1,
       [](a::Script& s) {
         s.Advance(1000).Do([] { a::Close(a::FindDialog(CDlgEsperaEnlace::kPlantilla)); });
         s.Advance(1000).Do([] { EXPECT_EQ(a::FindDialog(CDlgEsperaEnlace::kPlantilla), nullptr); }).Close();
       },
       0, {}},
      {"an RTK solution", 2, [](a::Script& s) { s.Advance(1000); }, 1, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    gConfigurarMovilPendiente = 1;
    driver_->esperas = c.esperas;
    driver_->usarBase = 0;
    Datos(std::string(c.nombre) == "an RTK solution" ? kSolucionFija : kSolucionAutonoma);
    EXPECT_EQ(Configurar(c.guion), c.resultado);
    EXPECT_EQ(gConfigurarMovilPendiente, c.resultado ? 0 : 1);
    EXPECT_EQ(Cajas(), c.cajas);
    Conectar();
  }
  EXPECT_EQ(Leer(kPuntos), "");
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A reported base is recorded once in the points file (with the recording
// sound) and in the observation file, named "BR" when it has no name and
// after the NTRIP mount point, blanks made '_'.
TEST_F(EsperaEnlace, TheReportedBaseIsRecordedUnderItsName) {
  struct Caso {
    const char* nombre;
    const char* nombreBase;
    int ntrip;
    const char* montaje;  // the mount-point file, null: none
    const char* esperado;
  } casos[] = {
      {"empty name", "", 0, nullptr, "BR"},
      {"unset name", "-", 0, "MAD1\n", "BR"},
      {"own name", "RED 7", 0, nullptr, "RED_7"},
      {"NTRIP", "-", 1, "MAD 1\r\nOTRO\n", "BR-MAD_1"},
      {"NTRIP without mount point", "BASE", 1, "\n", "BASE"},
  };
  driver_->esperas = 4;
  driver_->usarBase = 1;
  double x, y, z;
  ASSERT_EQ(ProyectarPosicionGPS(&x, &y, &z, 4024.1000, -342.3000, 702.5), 1);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    root_.Write(kPuntos, "");
    root_.Write("\\Msl\\obra\\obra.gps", "");
    EscribirEstilos(1.8, c.ntrip);
    if (c.montaje) root_.Write("\\windows\\NTRIP_MP.txt", c.montaje);
    else std::remove(root_.Real("\\windows\\NTRIP_MP.txt").c_str());
    plat::CopyBounded(driver_->nombreBase, sizeof driver_->nombreBase, c.nombreBase);
    gConfigurarMovilPendiente = 1;
    plat::ClearRecordedSounds();
    EXPECT_EQ(Configurar([](a::Script& s) { s.Advance(1000); }), 1);
    ASSERT_EQ(ContarRegistrosFichero(kPuntos), 1);
    RegistroPunto r;
    ASSERT_EQ(LeerRegistroFichero(kPuntos, kDatosPunto, &r, 0), 1);
    EXPECT_STREQ(r.Nombre, c.esperado);
    EXPECT_NEAR(r.X, x, 0.0005);
    EXPECT_NEAR(r.Y, y, 0.0005);
    EXPECT_NEAR(r.Z, z, 0.0005);
    EXPECT_EQ(Sonidos(), 1);
    const std::vector<std::string> l = Campos(Leer("\\Msl\\obra\\obra.gps"));
    ASSERT_GE(l.size(), 18u);
    EXPECT_EQ(l[0], "B");
    EXPECT_EQ(l[1], "_010_");
    EXPECT_EQ(l[5], c.esperado);
    EXPECT_EQ(l[6], "4024.10000000");
    EXPECT_EQ(l[7], "-342.30000000");
    EXPECT_EQ(l[8], "702.500");
    EXPECT_EQ(l[9], "2.000");
    EXPECT_EQ(l[17], "-\n");
    EXPECT_EQ(gPosicionBaseRecibida[0], 4024.1000);
    EXPECT_EQ(gPosicionBaseRecibida[2], 702.5);
    EXPECT_EQ(Cajas(), std::vector<std::string>{});
    Conectar();
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A points file that cannot be written: the set-up still ends, with (0,8,109).
TEST_F(EsperaEnlace, ABaseThatCannotBeWrittenIsReported) {
  driver_->esperas = 4;
  driver_->usarBase = 1;
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\falta\\obra.pun", kComponentePuntos), 1);
  EXPECT_EQ(Configurar([](a::Script& s) { s.Advance(1000).AnswerBox(IDOK, M(0, 8, 109)); }), 1);
  EXPECT_EQ(Sonidos(), 0);
  Cajas();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A base without its antenna height on a receiver that records the base
// position: ten one-second retries, then the question.
TEST_F(EsperaEnlace, ABaseWithoutAntennaHeightIsAskedAboutAfterTenRetries) {
  struct Caso {
    const char* nombre;
    int alturaDesde;  // the call from which the height is known
    int respuesta;
    int resultado;
  } casos[] = {{"the height comes", 4, 0, 1}, {"never: accepted", 0, IDYES, 1}, {"never: refused", 0, IDNO, 0}};
  driver_->esperas = 4;
  driver_->usarBase = 1;
  driver_->permiteGrabarBase = 1;
  driver_->segundosEspera = 60;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    root_.Write(kPuntos, "");
    driver_->llamadasBase = 0;
    driver_->alturaDesdeLlamada = c.alturaDesde;
    driver_->alturaAntenaBase = c.alturaDesde ? 2.0 : 0.0;
    gConfigurarMovilPendiente = 1;
    EXPECT_EQ(Configurar([&](a::Script& s) {
                if (!c.respuesta) return void(s.Advance(5000));
                s.Advance(9500).Do([] { EXPECT_NE(a::FindDialog(CDlgEsperaEnlace::kPlantilla), nullptr); });
                s.Advance(1000).AnswerBox(c.respuesta, M(1, 6, 68));
                if (c.respuesta == IDNO) s.AnswerBox(IDNO, M(0, 8, 108)).Close();
              }),
              c.resultado);
    EXPECT_EQ(driver_->llamadasBase, c.alturaDesde ? c.alturaDesde : 11);
    EXPECT_EQ(ContarRegistrosFichero(kPuntos), c.resultado);
    Cajas();
    Conectar();
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST(PuntoMontajeNtrip, ReadsTheFirstLineAsAName) {
  plat::testing::TempRoot root;
  struct Caso {
    const char* texto;  // null: no file
    std::string esperado;
  } casos[] = {{nullptr, ""},
               {"", ""},
               {"\n", ""},
               {"VRS3\r\n", "VRS3"},
               {"A\tB\x01\x1b[2J\n", "AB[2J"},
               {"..\\..\\config.txt\n", "..\\..\\config.txt"}};
  for (const Caso& c : casos) {
    if (c.texto) root.Write("\\windows\\NTRIP_MP.txt", c.texto);
    char mp[kLongitudPuntoMontaje] = "x";
    LeerPuntoMontajeNtrip(mp);
    EXPECT_EQ(mp, c.esperado) << (c.texto ? c.texto : "(none)");
  }
  root.Write("\\windows\\NTRIP_MP.txt", std::string(300, 'M') + "\n");
  char mp[kLongitudPuntoMontaje];
  LeerPuntoMontajeNtrip(mp);
  EXPECT_EQ(std::string(mp), std::string(63, 'M'));
}

}  // namespace
