// The stake-out guidance: components, senses, texts and the direction to
// the target under each reference.
#include <gtest/gtest.h>

#include <string>

#include "gnss/working_values.h"
#include "platform/testing/temp_root.h"
#include "shell/message_catalogue.h"
#include "shell/testing/shipped_catalogue.h"
#include "survey/stakeout/guidance.h"

namespace {

// Checks the arithmetic and wording that turn a rover and a target into directions to walk. Angles
// are in gons, 400 to the circle, clockwise from north. CalcularGuiado splits the distance into a
// part along the reference and a part across it; FormatearGuiado picks the reference by mode
// number and writes the text and the tolerance flags; CalcularDireccion gives one angle for the
// same references. Expected texts are built from the installed catalogue, so the tests pin message
// numbers and order, not wording.
class Guiado : public ::testing::Test {
 protected:
  void SetUp() override { shell_testing::InstallShippedCatalogues(root_, "en"); }
  static std::string M(int g, int i) { return ObtenerMensaje(1, g, i); }
  // The other references keep their initial values, which count as unset. The test of the fallback
  // to north relies on that.
  static ReferenciasGuiado Modo(int modo) {
    ReferenciasGuiado r;
    r.modoNumerico = modo;
    return r;
  }
  plat::testing::TempRoot root_;
  shell_testing::CatalogueGuard catalogos_;
};

TEST_F(Guiado, SensesAndComponentsAroundTheTarget) {
  // v = A + 200 - R: the direction from the target to the rover.
  struct Caso {
    double referencia, acimut, distancia;
    int largo, ancho;
    double dLargo, dAncho;
  } casos[] = {
      {0, 0, 3, 2, 0, 3, 0},       // target due north: v = 200, go forward
      {0, 100, 3, 2, 1, 0, 3},     // due east: v = 300, go right
      {0, 300, 3, 3, 0, 0, 3},     // v exactly 100
      {0, 200, 3, 3, 0, 3, 0},     // v = 400 is 0: ahead of it
      {0, 350, 2, 2, 0, 1.4142135623730951, 1.4142135623730951},
      {0, 150, 2, 3, 1, 1.4142135623730951, 1.4142135623730951},  // v = 350
      {100, 100, 5, 2, 0, 5, 0},   // the reference turns the frame
      {0, 50, 2, 2, 1, 1.4142135623730951, 1.4142135623730951},
  };
  for (const Caso& c : casos) {
    // Start values that are no valid sense or distance show up an output that was not written.
    int largo = -1, ancho = -1;
    double dl = -1, da = -1;
    CalcularGuiado(largo, dl, ancho, da, c.referencia, c.acimut, c.distancia);
    SCOPED_TRACE(c.acimut);
    EXPECT_EQ(largo, c.largo);
    EXPECT_EQ(ancho, c.ancho);
    EXPECT_NEAR(dl, c.dLargo, 1e-9);
    EXPECT_NEAR(da, c.dAncho, 1e-9);
  }
}

TEST_F(Guiado, PointTextsFlagsAndTheLastStakedReversal) {
  const CPunto3D rover(100, 100, 50);
  // The across part is written first, then the along part, then the height. A flag is 1 when its
  // part is within tolerance, and the text then has a word without a figure. A height 0.01 off
  // passes at 0.02, while an unset target height prints a question mark and leaves its flag at 0.
  struct Caso {
    CPunto3D objetivo;
    ReferenciasGuiado r;
    std::string texto;
    int okLargo, okAncho, okCota;
  } casos[] = {
      {{100, 103, 50.1}, Modo(8), M(4, 43) + " " + M(4, 48) + " 3.00 " + M(4, 60) + " 0.10", 0, 1, 0},
      {{103, 100, 49.99}, Modo(8), M(4, 47) + " 3.00 " + M(4, 44) + " " + M(4, 62), 1, 0, 1},
      {{100.005, 100.01, kSinValorReplanteo}, Modo(8), M(4, 43) + " " + M(4, 44) + " " + M(4, 42) + " ?", 1, 1, 0},
      {{100, 97, 48}, Modo(8), M(4, 43) + " " + M(4, 49) + " 3.00 " + M(4, 61) + " 2.00", 0, 1, 0},
  };
  for (const Caso& c : casos) {
    std::string t;
    int l = -1, a = -1, z = -1;
    FormatearGuiado(t, rover, c.objetivo, 0.02, 0.02, 0.02, c.r, l, a, z);
    EXPECT_EQ(t, c.texto);
    EXPECT_EQ(l, c.okLargo) << t;
    EXPECT_EQ(a, c.okAncho) << t;
    EXPECT_EQ(z, c.okCota) << t;
  }
  // Last staked point due north of the rover: the reference is north, and
  // both senses turn round.
  ReferenciasGuiado r = Modo(64);
  r.ultimoReplanteado = {100, 200, 0};
  SentidosGuiado s;
  std::string t;
  int l, a, z;
  // Azimuth 100 against reference 0 gives v = 300, forward and right; turned round, that is back
  // (3) and left (0). The last argument is optional and returns the senses after the turn, as the
  // text shows them.
  FormatearGuiado(t, rover, {103, 100, 50}, 0.02, 0.02, 0.02, r, l, a, z, &s);
  EXPECT_EQ(s.longitudinal, 3);
  EXPECT_EQ(s.transversal, 0);
  EXPECT_EQ(t, M(4, 46) + " 3.00 " + M(4, 44) + " " + M(4, 62));
}

TEST_F(Guiado, UnsetReferencesFallBackToNorth) {
  const CPunto3D rover(100, 100, 50), objetivo(103, 100, 50);
  std::string norte, t;
  int l, a, z;
  FormatearGuiado(norte, rover, objetivo, 0.02, 0.02, 0.02, Modo(8), l, a, z);
  // Mode 16 needs a reference point and mode 64 the last staked point. With that point unset, mode
  // 64 leaves out its reversal as well, or the text would differ from the north one.
  for (int modo : {16, 64}) {
    FormatearGuiado(t, rover, objetivo, 0.02, 0.02, 0.02, Modo(modo), l, a, z);
    EXPECT_EQ(t, norte) << modo;
    double d = -1;
    std::string estado;
    ASSERT_EQ(CalcularDireccion(d, estado, modo, rover, objetivo, Modo(modo)), 1);
    EXPECT_NEAR(d, 100.0, 1e-9) << modo;
  }
}

TEST_F(Guiado, DirectionPerReference) {
  const CPunto3D rover(0, 0, 0), objetivo(10, 0, 0);  // azimuth 100
  ReferenciasGuiado r;
  r.referencia = {0, -10, 0};           // azimuth 200
  r.ultimoReplanteado = {-10, 0, 0};    // azimuth 300
  r.acimutSol = 450.0;                  // 50 once normalised
  r.rumbo = 150.0;
  // The result is the target's azimuth less the reference, brought into the circle. Mode 16 gives
  // 100 - 200 = -100, so 300. Mode 64 adds its half turn: 100 - 300 + 200 = 0. Mode 128 gives 100
  // - 150 = -50, so 350, and a 128 in the record decides this even when the screen's mode is 4.
  struct Caso {
    int modoPantalla, modoRegistro;
    double esperada;
  } casos[] = {
      {8, 8, 100}, {256, 8, 100}, {8192, 8, 100}, {16, 16, 300}, {32, 32, 50}, {64, 64, 0},
      {128, 128, 350}, {4, 128, 350},
      {4, 8, 77},  // any other value without heading keeps what it had
  };
  for (const Caso& c : casos) {
    r.modoNumerico = c.modoRegistro;
    double d = 77;
    std::string estado;
    EXPECT_EQ(CalcularDireccion(d, estado, c.modoPantalla, rover, objetivo, r), 1);
    EXPECT_NEAR(d, c.esperada, 1e-9) << c.modoPantalla;
    EXPECT_EQ(estado, "");
  }
  double d = 77;
  std::string estado;
  // A target more than 10000 m away is refused: the call returns 0, leaves the angle as it was and
  // names the limit in the status text. Exactly 10000 m is still accepted.
  EXPECT_EQ(CalcularDireccion(d, estado, 8, rover, {10000.5, 0, 0}, r), 0);
  EXPECT_EQ(d, 77);
  EXPECT_NE(estado.find("10000"), std::string::npos) << estado;
  EXPECT_EQ(CalcularDireccion(d, estado, 8, rover, {10000.0, 0, 0}, r), 1);
}

TEST_F(Guiado, StationOffsetAndHeightTexts) {
  // With rover and target on opposite sides of the axis, or the target on it, the text shows the
  // rover's own signed offset. On the same side the absolute offsets are compared: 1 against 3
  // gives 2.00 outwards, -4.5 against -3 gives 1.50 inwards.
  struct Caso {
    double pkM, pkO, dM, dO;
    std::string texto;
    int okLargo, okAncho;
  } casos[] = {
      {10, 13, -2.0, 3.0, M(4, 48) + " 3.00  " + M(4, 65) + " -2.00", 0, 0},
      {10, 10.01, 2.0, -3.0, M(4, 45) + "  " + M(4, 65) + " 2.00", 1, 0},
      {15, 10, 1.0, 0.0, M(4, 49) + " 5.00  " + M(4, 65) + " 1.00", 0, 0},
      {10, 10, -2.99, -3.0, M(4, 45) + "  " + M(4, 51), 1, 1},
      {10, 10, 1.0, 3.0, M(4, 45) + "  " + M(4, 52) + " 2.00", 1, 0},
      {10, 10, -4.5, -3.0, M(4, 45) + "  " + M(4, 53) + " 1.50", 1, 0},
  };
  for (const Caso& c : casos) {
    std::string t;
    int l = -1, a = -1;
    // Wide tolerances must not hide the sides of the axis.
    FormatearGuiadoPK(t, c.pkM, c.pkO, c.dM, c.dO, 0.02, c.dO * c.dM < 0 ? 100.0 : 0.02, l, a);
    EXPECT_EQ(t, c.texto);
    EXPECT_EQ(l, c.okLargo) << t;
    EXPECT_EQ(a, c.okAncho) << t;
  }
  // The figure has no sign, as the message carries it: 60 when the design is above the rover, 61
  // when it is below. The label follows the word directly, even when the height is unset.
  struct CasoCota {
    double movil, proyecto;
    std::string texto;
  } cotas[] = {
      {10, kSinValorReplanteo, " " + M(4, 42) + "(1) ?"},
      {10, 10.01, " " + M(4, 62) + "(1)"},
      {10, 10.5, " " + M(4, 60) + "(1) 0.50"},
      {11, 10.5, " " + M(4, 61) + "(1) 0.50"},
  };
  for (const CasoCota& c : cotas) {
    std::string t;
    FormatearDiferenciaCota(t, c.movil, c.proyecto, "(1)", 0.02);
    EXPECT_EQ(t, c.texto);
  }
}

}  // namespace
