// The receivers' configuration: the command-code lists for each model and
// correction format, and their sends through the receiver links, whose
// acknowledgements decide the results.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "drivers/dravon/listas_comandos.h"
#include "drivers/tests/driver_fixture.h"
#include "platform/testing/receiver_sim/linked_receivers.h"
#include "platform/core/msgbox.h"
#include "platform/testing/test_data.h"

namespace {

using plat::testing::Lines;

PosicionBaseGPS Posicion(int estacion, const char* nombre = "-") {
  PosicionBaseGPS p;
  LimpiarPosicionBaseGPS(p);
  p.latitud = 4124.1;    // 41 deg 24.1'
  p.longitud = -210.5;   // 2 deg 10.5' W
  p.altura = 120.5;
  p.numero = estacion;
  std::snprintf(p.nombre, sizeof p.nombre, "%s", nombre);
  return p;
}

ParametrosEstiloGPS Estilo(int formato, bool dgps, bool glonass, int mascara = 10) {
  return ParametrosEstiloGPS{formato, dgps ? 1 : 0, glonass ? dravon::kConstelacionGLONASS : 0, mascara};
}

const std::string kNovatel = "1,7[10],10[41.4016667,-2.1750000,120.500]";
const std::string kPropia = "1,25[41.4016667,-2.1750000,120.500,10]";

TEST(ReceiverLists, BaseByModelFormatDgpsGlonassAndStation) {
  using namespace dravon;
  struct Case {
    const char* modelo;
    int formato;
    bool dgps, glonass;
    int estacion;
    std::string lista;  // "" with refused
    bool rechazada;
  } cases[] = {
      {"QZ7", kFormatoRTCMV3, false, true, -1,
       kPropia + ",11[AUTO,ANY],12[COM2,RTCM1006,5],12[COM2,RTCM1003,1],12[COM2,RTCM1007,10],12[COM2,RTCM1011,1]"
                 ",14[COM2],15[COM2,NONE,RTCMV3]", false},
      {"TV340", kFormatoRTCMV3, false, false, 3,
       kNovatel + ",11[RTCMV3,3],12[COM2,RTCM1006,5],12[COM2,RTCM1003,1],14[COM2],15[COM2,NONE,RTCMV3]", false},
      {"tv340", kFormatoCMR, false, true, 12,
       kNovatel + ",11[CMR,12],12[COM2,CMROBS,1],12[COM2,CMRREF,10],13[COM2,CMRDESC,10,1],14[COM2],15[COM2,NONE,CMR]",
       false},
      {"VOREN", kFormatoCMRPlus, false, false, -1,
       kPropia + ",11[AUTO,ANY],12[COM2,CMROBS,1],12[COM2,CMRPLUS,1],14[COM2],15[COM2,NONE,CMR]", false},
      {"QZ7", kFormatoRTCM, false, false, 7,
       kPropia + ",11[RTCM,7],12[COM2,RTCM3,10],13[COM2,RTCM22,10,1],12[COM2,RTCM1819,1],14[COM2],15[COM2,NONE,RTCM]",
       false},
      {"TV340PLUS", kFormatoRTCM, true, false, -1,
       kPropia + ",11[AUTO,ANY],12[COM2,RTCM3,10],13[COM2,RTCM22,10,1],12[COM2,RTCM1,5],14[COM2],15[COM2,NONE,RTCM]",
       false},
      {"TV340", kFormatoRTCA, false, true, 7,
       kNovatel + ",11[RTCA,0007],12[COM2,RTCAOBS2,1],12[COM2,RTCAREF,10],13[COM2,RTCAEPHEM,10,1],14[COM2]"
                  ",15[COM2,NONE,RTCA]", false},
      {"WX4", kFormatoRTCA, false, false, 12,
       kPropia + ",11[RTCA,0012],12[COM2,RTCAOBS,1],12[COM2,RTCAREF,10],13[COM2,RTCAEPHEM,10,1],14[COM2]"
                 ",15[COM2,NONE,RTCA]", false},
      {"WX4", kFormatoRTCA, true, true, -1,
       kPropia + ",11[AUTO,ANY],12[COM2,RTCA1,5],12[COM2,RTCAREF,10],13[COM2,RTCAEPHEM,10,1],14[COM2],15[COM2,NONE,RTCA]",
       false},
      {"", 99, false, false, -1, kPropia + ",14[COM2]", false},
      {"TV340", kFormatoCMR, true, false, -1, "", true},
      {"QZ7", kFormatoCMRPlus, true, true, 4, "", true},
      {"QZ7", kFormatoRTCMV3, true, true, -1, "", true},
  };
  for (const auto& c : cases) {
    bool rechazada = true;
    std::string lista = ListaConfigurarBase(c.modelo, Estilo(c.formato, c.dgps, c.glonass), Posicion(c.estacion),
                                            &rechazada);
    std::string nombre = std::string(c.modelo) + " format " + std::to_string(c.formato) +
                         (c.dgps ? " DGPS" : " RTK") + (c.glonass ? " GLONASS" : "") + " station " +
                         std::to_string(c.estacion);
    EXPECT_EQ(lista, c.lista) << nombre;
    EXPECT_EQ(rechazada, c.rechazada) << nombre;
  }
  PosicionBaseGPS sur = Posicion(-1);
  sur.latitud = -3352.2;  // 33 deg 52.2' S
  EXPECT_EQ(ListaConfigurarBase("QZ7", Estilo(99, false, false), sur, nullptr), "1,25[-33.8700000,-2.1750000,120.500,10],14[COM2]");
}

TEST(ReceiverLists, RoverAndSatelliteSystems) {
  using namespace dravon;
  struct Case {
    const char* modelo;
    int formato, estacion, mascara;
    std::string lista;
  } movil[] = {
      {"QZ7", kFormatoRTCMV3, 4, 15, "26[15]"},
      {"VOREN", kFormatoCMR, -1, 5, "26[5]"},
      {"TV340", kFormatoCMR, -1, 10, "16,17,7[10],14[COM2],15[COM2,CMR,NONE],18[AUTO,ANY],19[5]"},
      {"TV340", kFormatoCMRPlus, 3, 10, "16,17,7[10],14[COM2],15[COM2,CMR,NONE],18[CMR,3],19[5]"},
      {"TV340", kFormatoRTCMV3, 4, 10, "16,17,7[10],14[COM2],15[COM2,RTCMV3,NONE],18[RTCMV3,4],19[5]"},
      {"INTERNAL", kFormatoRTCA, 7, 10, "16,17,7[10],14[COM2],15[COM2,RTCA,NONE],18[RTCA,0007],19[5]"},
      {"TV340", kFormatoRTCA, 12, 10, "16,17,7[10],14[COM2],15[COM2,RTCA,NONE],18[RTCA,0012],19[5]"},
      {"TV340", kFormatoRTCM, 21, 12, "16,17,7[12],14[COM2],15[COM2,RTCM,NONE],18[RTCM,21],19[5]"},
  };
  for (const auto& c : movil)
    EXPECT_EQ(ListaConfigurarMovil(c.modelo, Estilo(c.formato, false, true, c.mascara), Posicion(c.estacion)), c.lista)
        << c.modelo << " " << c.formato;

  struct Sistemas {
    const char* modelo;
    int banderas;
    std::string lista;
  } sistemas[] = {
      {"INTERNAL", 4, ""},         {"TV340", 4, "8[AUTO]"},        {"TV340", 8 | 16, "8[GP]"},
      {"QZ7", 4 | 16, "29[1,1]"}, {"PLINTARO", 8 | 32, "29[0,0]"}, {"WX4", 4 | 8, "29[1,0]"},
  };
  for (const auto& c : sistemas) {
    ParametrosEstiloGPS e{0, 0, c.banderas, 10};
    EXPECT_EQ(ListaConstelaciones(c.modelo, e), c.lista) << c.modelo << " " << c.banderas;
  }
}

// The antenna table: the shipped file holds only its format, and lines are
// read field by field.
TEST(ReceiverLists, AntennaLines) {
  CObjetoGPSDravon d;
  std::ifstream shipped(plat::testing::SourcePath("resources/Dvc/GPS_Generic/generic.ant"));
  ASSERT_TRUE(shipped.good());
  std::string linea;
  int lineas = 0;
  DefinicionAntena a{};
  while (std::getline(shipped, linea)) {
    ++lineas;
    EXPECT_EQ(d.LeerLineaAntena(&a, linea.c_str()), 0) << linea;
  }
  EXPECT_GT(lineas, 0);

  struct Case {
    const char* linea;
    int resultado;
    const char* nombre;
    int tipo;
    double radio, desfaseA, desfaseB;
  } cases[] = {
      {"ANT-A,1,0.0850,0.0320,x,0.0910", 1, "ANT-A", 1, 0.085, 0.032, 0.091},
      {"ANTENNA-WITH-A-VERY-LONG-NAME-OVER-31,0,0.1,0.2,,0.3", 1, "ANTENNA-WITH-A-VERY-LONG-NAME-O", 0, 0.1, 0.2,
       0.3},
      {"# ANT-B,1,0.1,0.2,x,0.3", 0, "", 0, 0, 0, 0},
      {"A", 0, "", 0, 0, 0, 0},
      {"ANT-C,1,0.1,0.2,x", 0, "", 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    DefinicionAntena r{};
    ASSERT_EQ(d.LeerLineaAntena(&r, c.linea), c.resultado) << c.linea;
    if (!c.resultado) continue;
    EXPECT_STREQ(r.nombre, c.nombre);
    EXPECT_EQ(r.tipo, c.tipo);
    EXPECT_DOUBLE_EQ(r.radio, c.radio);
    EXPECT_DOUBLE_EQ(r.desfaseA, c.desfaseA);
    EXPECT_DOUBLE_EQ(r.desfaseB, c.desfaseB);
  }
  DefinicionAntena r{};
  ASSERT_EQ(d.LeerLineaAntena(&r, "ANT,0,1.5,0.1,x,0.3"), 1);
  EXPECT_DOUBLE_EQ(d.AlturaVerticalAntena(&r, 1.5, 0), 0.0) << "slant height equal to the radius";
}

// Sends through the links: what the receivers heard and what the driver made
// of their answers.
class ReceiverConfig : public ::testing::Test {
 protected:
  ReceiverConfig() {
    plat::ClearRecordedMessageBoxes();
    d_->Iniciar();
    plat::AdvanceClock(3000);
  }
  ~ReceiverConfig() override {
    d_.reset();
    plat::SetMessageBoxHandler(nullptr);
  }
  void Rol(int rol, const char* modelo) {
    d_->SeleccionarRol(rol);
    d_->FijarModelo(modelo);
    enlaces_.base.ClearTranscript();
    enlaces_.rover.ClearTranscript();
  }
  static Lines Ordenes(const plat::testing::ReceiverSim& rx) {
    Lines r;
    for (auto& l : rx.Lines())
      if (l != "\r\n") r.push_back(l);
    return r;
  }
  void Responder(int respuesta) {
    plat::SetMessageBoxHandler([respuesta](HWND, const std::string&, const std::string&, UINT) { return respuesta; });
  }
  std::vector<std::string> Cajas() {
    std::vector<std::string> r;
    for (auto& b : plat::RecordedMessageBoxes()) r.push_back(b.text);
    plat::ClearRecordedMessageBoxes();
    return r;
  }

  plat::testing::VirtualClockScope reloj_;
  plat::testing::TempRoot root_;
  plat::testing::LinkedReceivers enlaces_{root_};
  std::unique_ptr<CObjetoGPSDravon> d_ = std::make_unique<CObjetoGPSDravon>();
};

}  // namespace

TEST_F(ReceiverConfig, BaseSucceedsOnlyWhenEveryCommandIsAcknowledged) {
  const Lines comandos = {"UNDULATION USER 0.0\r\n",
                          "ECUTOFF 10\r\n",
                          "FIX POSITION 41.4016667 -2.1750000 120.500\r\n",
                          "DGPSTXID AUTO ANY\r\n",
                          "LOG COM2 RTCM1006 ONTIME 5\r\n",
                          "LOG COM2 RTCM1003 ONTIME 1\r\n",
                          "LOG COM2 RTCM1007 ONTIME 10\r\n",
                          "LOG COM2 RTCM1011 ONTIME 1\r\n",
                          "COM COM2 9600 N 8 1 N OFF\r\n",
                          "INTERFACEMODE COM2 NONE RTCMV3 OFF\r\n"};
  const auto estilo = Estilo(dravon::kFormatoRTCMV3, false, true);
  const auto posicion = Posicion(-1);
  struct Case {
    const char* name;
    int respuesta;     // to the question whether to save
    bool rechazaUna;   // the receiver refuses the interface command
    int resultado;
    Lines despues;     // after the list
  } cases[] = {
      {"acknowledged, not saved", IDNO, false, 1, {"NMEATALKER AUTO\r\n"}},
      {"acknowledged and saved", IDYES, false, 1, {"NMEATALKER AUTO\r\n", "SAVECONFIG\r\n"}},
      {"one command refused", IDYES, true, -1, {}},
  };
  for (const auto& c : cases) {
    enlaces_.base.DefaultAnswer("<OK\r\n");
    if (c.rechazaUna) enlaces_.base.Answer("INTERFACEMODE COM2 NONE RTCMV3 OFF\r\n", "<ERROR\r\n");
    Rol(0, "TV340");
    Responder(c.respuesta);
    EXPECT_EQ(d_->ConfigurarBase(&estilo, &posicion), c.resultado) << c.name;
    Lines oidas = Ordenes(enlaces_.base);
    Lines primeras(oidas.begin(), oidas.begin() + std::min(oidas.size(), comandos.size()));
    EXPECT_EQ(primeras, comandos) << c.name;
    Lines resto(oidas.begin() + static_cast<long>(primeras.size()), oidas.end());
    if (c.rechazaUna) {
      // The refused command is sent again, and nothing follows the list.
      for (auto& l : resto) EXPECT_EQ(l, comandos.back()) << c.name;
    } else {
      EXPECT_EQ(resto, c.despues) << c.name;
    }
    EXPECT_EQ(Cajas().size(), c.rechazaUna ? 0u : 1u) << c.name;
    enlaces_.base.Answer("INTERFACEMODE COM2 NONE RTCMV3 OFF\r\n", "<OK\r\n");
  }
  // DGPS with a format of RTK data only: refused, nothing sent.
  Rol(0, "QZ7");
  const auto dgps = Estilo(dravon::kFormatoCMR, true, false);
  EXPECT_EQ(d_->ConfigurarBase(&dgps, &posicion), -1);
  EXPECT_TRUE(Ordenes(enlaces_.base).empty());
  EXPECT_EQ(Cajas(), (std::vector<std::string>{"Debe seleccionar RTK en el estilo de trabajo"}));
}

TEST_F(ReceiverConfig, RoverAndRadioResultsFollowTheLink) {
  const auto estilo = Estilo(dravon::kFormatoCMR, false, false, 15);
  const auto posicion = Posicion(-1);
  Rol(1, "QZ7");
  EXPECT_EQ(d_->ConfigurarMovil(&estilo, &posicion), 1);
  EXPECT_EQ(Ordenes(enlaces_.rover), (Lines{"$SETROVER 15\r\n"}));
  EXPECT_TRUE(Ordenes(enlaces_.base).empty());

  enlaces_.rover.SetSilent(true);
  Rol(1, "QZ7");
  EXPECT_EQ(d_->ConfigurarMovil(&estilo, &posicion), 0);
  enlaces_.rover.SetSilent(false);

  // Radio channel and mode go to the current role; a channel text that
  // cannot be sent is refused visibly.
  Rol(1, "QZ7");
  EXPECT_EQ(d_->FijarCanalRadio(0, "5"), 1);
  EXPECT_EQ(d_->FijarModoRadio(2), 1);
  EXPECT_EQ(d_->FijarCanalRadio(0, "5,ECUTOFF 0"), 0);
  EXPECT_EQ(Ordenes(enlaces_.rover), (Lines{"$SETCH 5\r\n", "$SETMODE 2\r\n"}));
  EXPECT_EQ(Cajas(), (std::vector<std::string>{"Error al enviar comando (23)"}));

  // Without GLONASS its satellites leave the tables.
  Rol(1, "TV340");
  d_->ProcesarLinea(prueba::Frase("GLGSV,1,1,01,70,40,100,45,,,,,,,,,,,,").c_str());
  d_->ProcesarLinea(prueba::Frase("GPGGA,120000.00,4124.1,N,00210.5,W,4,08,0.9,100.0,M,50.0,M,,").c_str());
  InstantaneaGPS e;
  d_->LeerInstantanea(&e);
  ASSERT_EQ(e.satelites[70].numero, 70);
  ParametrosEstiloGPS sinGlonass{0, 0, 0, 10};
  EXPECT_EQ(d_->FijarConstelaciones(&sinGlonass), 1);
  EXPECT_EQ(Ordenes(enlaces_.rover), (Lines{"NMEATALKER GP\r\n"}));
  d_->LeerInstantanea(&e);
  EXPECT_EQ(e.satelites[70].numero, 0);
  EXPECT_EQ(e.satelitesVisiblesGLONASS, 0);

  // Other models set the constellations with the receiver's own command.
  Rol(1, "QZ7");
  ParametrosEstiloGPS ambos{0, 0, 4 | 16, 10};
  EXPECT_EQ(d_->FijarConstelaciones(&ambos), 1);
  EXPECT_EQ(Ordenes(enlaces_.rover), (Lines{"$SETCONST 1 1\r\n"}));
}

// Whether the base already holds a fixed position: its answer to the fix
// query, and the user's choice.
TEST_F(ReceiverConfig, CheckingAConfiguredBase) {
  struct Case {
    const char* name;
    std::string respuesta;  // to "LOG FIX"; "" none
    int eleccion;
    int resultado;
    Lines ordenes;
    std::vector<std::string> cajas;
  } cases[] = {
      {"not fixed", "<OK\r\n", IDYES, 1, {"LOG FIX\r\n"}, {}},
      {"fixed, kept", "<OK\r\nFIX POSITION 41.4 2.1 120.5\r\n", IDNO, 0, {"LOG FIX\r\n"},
       {"La base ya ha sido configurada.\n\xBF" "Desea configurarla de nuevo?"}},
      {"fixed, set up again", "<OK\r\nFIX POSITION 41.4 2.1 120.5\r\n", IDYES, 1,
       {"LOG FIX\r\n", "FIX NONE\r\n", "SAVECONFIG\r\n"},
       {"La base ya ha sido configurada.\n\xBF" "Desea configurarla de nuevo?"}},
      {"no answer", "", IDYES, 1, {}, {"Error al enviar comando (9)"}},
  };
  for (const auto& c : cases) {
    Rol(0, "TV340");
    enlaces_.base.Answer("LOG FIX\r\n", c.respuesta);
    Responder(c.eleccion);
    EXPECT_EQ(d_->ComprobarBaseConfigurada(), c.resultado) << c.name;
    Lines oidas = Ordenes(enlaces_.base);
    if (c.respuesta.empty()) EXPECT_GT(oidas.size(), 1u) << c.name << ": the query is sent again";
    else EXPECT_EQ(oidas, c.ordenes) << c.name;
    EXPECT_EQ(Cajas(), c.cajas) << c.name;
  }
}
