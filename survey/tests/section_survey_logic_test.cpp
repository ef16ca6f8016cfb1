/*
 * Follows a cross-section survey from rover position to files. A position is placed against the
 * current station's line, then stored in the section in memory, the points file and the
 * observation file. The section file is written only when the station changes, and the next
 * station's section is then loaded from it. Tests therefore prepare the survey first, store or
 * edit points, and move with CambiarPK before expecting new section rows. Refused operations
 * return 0 and leave the data as it was.
 */
#include "survey/road_recording/section_survey_logic.h"

#include <cstdio>
#include <string>
#include <vector>

#include "gnss/receiver_services.h"
#include "gnss/working_values.h"
#include "platform/testing/unreadable_file.h"
#include "project/tests/project_fixture.h"

namespace {

// A straight north from station -100 (Y 4399900) to 200 (Y 4400200) at
// X 500000: station s lies at Y 4400000 + s.
constexpr const char* kEje = "\\Msl\\Obra\\Eje.eje";
constexpr const char* kSecciones = "\\Msl\\Obra\\Mod.tra";
constexpr const char* kPuntos = "\\Msl\\Obra\\Obra.pun";
constexpr const char* kObservaciones = "\\Msl\\Obra\\Obra.gps";
// The line ends matter: a rewritten section file comes out with plain newlines, so finding this
// exact text again proves that the file was not rewritten, even with equal rows.
const std::string kSeccionesCrlf =
    "  10.000   -6.000  100.000 A\r\n  10.000    0.000  100.200 E\r\n  20.000    0.000  101.000 E\r\n";

// The format is a message text, so it must hold a conversion that fits one double. Results over
// 299 characters are cut.
std::string F(const std::string& formato, double a) {
  char b[300];
  std::snprintf(b, sizeof b, formato.c_str(), a);
  return b;
}
std::string F(const std::string& formato, double a, double b) {
  char t[300];
  std::snprintf(t, sizeof t, formato.c_str(), a, b);
  return t;
}

// Sets the coordinates only; the other fields keep what the default construction gives them.
PosicionGPS En(double x, double y, double z) {
  PosicionGPS p;
  p.x = x, p.y = y, p.z = z;
  return p;
}

// Besides the files, the tests rely on global GPS settings, which are changed for each test and
// must be undone so that later tests do not inherit them.
class LevantamientoSecciones : public ProyectoTest {
 protected:
  void SetUp() override {
    ProyectoTest::SetUp();
    root_.Write(kEje, "-100 500000 4399900 0 0 0\r\n200 500000 4400200 0 0 0\r\n");
    root_.Write(kSecciones, kSeccionesCrlf);
    // The existing point 7 makes 8 the first number given to a stored point.
    root_.Write(kPuntos, "7 1.000 2.000 3.000 MURO \n");
    std::snprintf(gFicheroGPS, sizeof gFicheroGPS, "%s", kObservaciones);
    // The old name must be saved before the next line overwrites it.
    std::snprintf(base_, sizeof base_, "%s", gNombreBase);
    std::snprintf(gNombreBase, sizeof gNombreBase, "BASE1");
    altura_ = gAlturaAntena;
    gAlturaAntena = 1.8;
  }
  void TearDown() override {
    // The path is just emptied, while the base name and antenna height go back to their saved
    // values.
    gFicheroGPS[0] = '\0';
    std::snprintf(gNombreBase, sizeof gNombreBase, "%s", base_);
    gAlturaAntena = altura_;
    ProyectoTest::TearDown();
  }
  static ListaPKTransversal Lista(std::initializer_list<double> estaciones) {
    ListaPKTransversal l;
    for (double pk : estaciones) l.Anadir(PKTransversal{pk, -20, 20});
    return l;
  }
  // Preparar only sets the survey up; CargarTransversal then brings in the points the section file
  // already has for the first listed station. A failed ASSERT leaves this helper before that load.
  void Preparar(LevantamientoTransversal& t, std::initializer_list<double> estaciones) {
    ASSERT_EQ(t.Preparar(kEje, kSecciones, kPuntos, Lista(estaciones), 0.5, false, "", 0, 0), 1);
    t.CargarTransversal();
  }
  static std::vector<std::vector<double>> Filas(const PuntosTransversal& p) {
    std::vector<std::vector<double>> r;
    for (int i = 0; i < p.Numero(); ++i) r.push_back({p[i].PK, p[i].Desplazamiento, p[i].Cota});
    return r;
  }

  char base_[64] = {};
  double altura_ = 0.0;
};

// Every refresh tells how far the rover is from the section line and where
// it is across the road, and what is wrong with storing there.
TEST_F(LevantamientoSecciones, GuidanceAgainstTheSectionLine) {
  LevantamientoTransversal t;
  Preparar(t, {50});
  const std::string cabecera = M(1, 1, 76) + " 50.000\n";
  struct Caso {
    const char* nombre;
    double x, y;
    std::string guia, estado, pregunta;
  } casos[] = {
      {"on the line", 500003, 4400050.2, F(M(1, 8, 78), 3), "", ""},
      {"before it, out of tolerance", 499996, 4400048, F(M(1, 8, 79), 2, -4), M(1, 8, 83),
       M(1, 8, 92) + "\n" + M(1, 8, 94)},
      {"beyond it, outside the widths too", 500025, 4400053, F(M(1, 8, 80), 3, 25), M(1, 8, 82),
       M(1, 8, 91) + "\n" + M(1, 8, 94)},
      {"on the line outside the left width", 499979, 4400050, F(M(1, 8, 78), -21), M(1, 8, 84),
       M(1, 8, 93) + "\n" + M(1, 8, 94)},
  };
  // Station 50 lies at Y 4400050 and X 500000. The point (499996, 4400048) is thus 2 before the
  // line and 4 to the left, giving 2 and -4. At (500025, 4400053) it is 3 beyond and 25 right,
  // past the width of 20; both faults apply, but only the one about the line is shown. An offset
  // of 0.2 still counts as on the line.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const PosicionGPS p = En(c.x, c.y, 101.25);
    const SituacionTransversal s = t.Situar(p.x, p.y);
    ASSERT_TRUE(s.encontrada);
    char puntos[200];
    std::snprintf(puntos, sizeof puntos, M(1, 8, 81).c_str(), 101.25, 0);
    EXPECT_EQ(t.TextoEstado(p), cabecera + c.guia + "\n" + puntos + "\n" + c.estado);
    EXPECT_EQ(PreguntaGrabarTransversal(s, t.Actual(), t.Tolerancia()), c.pregunta);
  }
  // Beyond 1000 m across the road there is no answer, and no store.
  const PosicionGPS lejos = En(501500, 4400050, 100);
  // X 501500 is 1500 from the axis, past the limit of 1000.
  EXPECT_FALSE(t.Situar(lejos.x, lejos.y).encontrada);
  char mil[200];
  std::snprintf(mil, sizeof mil, M(1, 8, 85).c_str(), 1000);
  EXPECT_EQ(t.TextoEstado(lejos), M(1, 1, 76) + " 50.000\n  \n" + mil);
  RegistroPunto r;
  std::string dibujo;
  // The refusal must come before any writing: the checks below find the section empty and the
  // points file unchanged.
  EXPECT_EQ(t.GrabarPunto(lejos, "", r, dibujo), 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{M(1, 8, 90)});
  EXPECT_EQ(t.Medidos().Numero(), 0);
  EXPECT_EQ(root_.Read(kPuntos), "7 1.000 2.000 3.000 MURO \n");
}

TEST_F(LevantamientoSecciones, CodeListsOfTheStoredPoints) {
  struct Caso {
    double pk;
    const char* codigo;
    bool primero;
    const char* lista;
    const char* registro;
  } casos[] = {
      {1050.75, "BORDE", true, "TPT I,Mod,PK 1050,BORDE", "TPT I,BORDE"},
      {1050.75, "", true, "TPT I,Mod,PK 1050", "TPT I"},
      {1050.75, "BORDE", false, "TPT,Mod,PK 1050,BORDE", "TPT,Mod,PK 1050,BORDE"},
      {-10.5, "", false, "TPT,Mod,PK -10", "TPT,Mod,PK -10"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lista);
    // The station loses its decimals towards zero: 1050.75 gives 1050 and -10.5 gives -10. Only
    // the first point of a section gets the "I", and its registro then leaves out the section name
    // and station, which lista keeps.
    const CodigosTransversal r = CodigosPuntoTransversal("TPT", "Mod", c.pk, c.codigo, c.primero);
    EXPECT_EQ(r.lista, c.lista);
    EXPECT_EQ(r.registro, c.registro);
  }
}

// A store adds the point to the section, the points file and the
// observation file; the section reaches its file when the station changes.
TEST_F(LevantamientoSecciones, StoredPointsGoToTheSectionThePointsAndTheObservations) {
  LevantamientoTransversal t;
  Preparar(t, {0, 10});
  // This is the number for the next point, one above the 7 in the file; two stores bring it to 10.
  EXPECT_EQ(t.Numero(), 8);
  RegistroPunto r;
  std::string dibujo;
  ASSERT_EQ(t.GrabarPunto(En(500004, 4400000.1, 99.5), "", r, dibujo), 1);
  EXPECT_EQ(dibujo, "TPT I");
  ASSERT_EQ(t.GrabarPunto(En(499995, 4399999.9, 99.25), "BORDE", r, dibujo), 1);
  EXPECT_EQ(dibujo, "TPT,Mod,PK 0,BORDE");
  EXPECT_EQ(t.Numero(), 10);
  // The point at 4 was stored first, yet the rows are ordered by offset. Both carry station 0, the
  // section's own, although the positions were 0.1 to either side of the line.
  EXPECT_EQ(Filas(t.Medidos()), (std::vector<std::vector<double>>{{0, -5, 99.25}, {0, 4, 99.5}}));
  EXPECT_EQ(root_.Read(kPuntos),
            "7 1.000 2.000 3.000 MURO \n8 500004.000 4400000.100 99.500 TPT I,Mod,PK 0 \n"
            "9 499995.000 4399999.900 99.250 TPT,Mod,PK 0,BORDE \n");
  const std::string gps = root_.Read(kObservaciones);
  EXPECT_NE(gps.find("_002_"), std::string::npos) << gps;
  EXPECT_NE(gps.find("TPT I,Mod,PK 0"), std::string::npos) << gps;
  EXPECT_NE(gps.find("BASE1"), std::string::npos) << gps;
  EXPECT_EQ(root_.Read(kSecciones), kSeccionesCrlf) << "nothing written before the station changes";

  // Moving on writes the section of station 0 ahead of 10, in station order. Its rows hold the
  // code as typed, BORDE or nothing, and not the longer list given to the points file.
  ASSERT_EQ(t.CambiarPK(1), 1);
  EXPECT_EQ(root_.Read(kSecciones),
            "   0.000   -5.000   99.250 BORDE\n   0.000    4.000   99.500 \n  10.000   -6.000  100.000 A\n"
            "  10.000    0.000  100.200 E\n  20.000    0.000  101.000 E\n");
  EXPECT_STREQ(t.TextoPK(), "10.000");
  EXPECT_EQ(Filas(t.Medidos()), (std::vector<std::vector<double>>{{10, -6, 100}, {10, 0, 100.2}}));
  // The next store at 10 continues that section: no start codes.
  ASSERT_EQ(t.GrabarPunto(En(500001, 4400010, 100.1), "", r, dibujo), 1);
  // The two points loaded from the file count, so this store is not the first of its section.
  EXPECT_STREQ(r.Codigo, "TPT,Mod,PK 10");
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
}

// Moving on from a section whose points did not change leaves the file as
// it is; deleting all its points removes it and nothing else.
TEST_F(LevantamientoSecciones, AnUnchangedSectionStaysAndAnEmptiedOneGoes) {
  LevantamientoTransversal t;
  Preparar(t, {10, 20});
  ASSERT_EQ(t.Medidos().Numero(), 2);
  // An argument of 1 goes to the next station and 0 to the previous one.
  ASSERT_EQ(t.CambiarPK(1), 1);
  EXPECT_EQ(root_.Read(kSecciones), kSeccionesCrlf);
  ASSERT_EQ(t.CambiarPK(0), 1);
  EXPECT_EQ(root_.Read(kSecciones), kSeccionesCrlf);
  EXPECT_EQ(t.CambiarPK(0), 0) << "previous at the first station";

  // Medidos gives access to the live section, so emptying it is a change that the next move must
  // write.
  t.Medidos().Vaciar();
  ASSERT_EQ(t.CambiarPK(1), 1);
  EXPECT_EQ(root_.Read(kSecciones), "  20.000    0.000  101.000 E\n");
  EXPECT_EQ(t.CambiarPK(1), 0) << "next at the last station";
  EXPECT_EQ(root_.Read(kSecciones), "  20.000    0.000  101.000 E\n");
}

// A section file that cannot be read is never replaced by the one section
// in hand: the survey stays at its station with its points.
TEST_F(LevantamientoSecciones, AnUnreadableSectionFileIsLeftUntouched) {
  LevantamientoTransversal t;
  Preparar(t, {10, 20});
  RegistroPunto r;
  std::string dibujo;
  ASSERT_EQ(t.GrabarPunto(En(500003, 4400010, 100.4), "", r, dibujo), 1);
  {
    // The lock lasts for this block only, so that the file can be read back below and the move
    // tried again.
    plat::testing::UnreadableFile bloqueo(root_, kSecciones);
    if (!bloqueo.Effective()) GTEST_SKIP() << "the file stays readable here";
    EXPECT_EQ(t.CambiarPK(1), 0);
  }
  EXPECT_EQ(root_.Read(kSecciones), kSeccionesCrlf);
  EXPECT_EQ(Boxes(), std::vector<std::string>{M(1, 8, 113)});
  EXPECT_EQ(t.Indice(), 0);
  // Two points loaded and one stored: the failed move has lost none, which is what lets the later
  // retry write all three.
  EXPECT_EQ(t.Medidos().Numero(), 3);
  ASSERT_EQ(t.CambiarPK(1), 1) << "once readable again";
  EXPECT_EQ(root_.Read(kSecciones),
            "  10.000   -6.000  100.000 A\n  10.000    0.000  100.200 E\n  10.000    3.000  100.400 \n"
            "  20.000    0.000  101.000 E\n");
}

// A listed station a rounding away from the file's section still loads it:
// the write-back would otherwise replace that section unseen.
TEST_F(LevantamientoSecciones, ASectionARoundingAwayIsLoadedAndKept) {
  LevantamientoTransversal t;
  // 10.0004 differs from the file's 10.000 by less than the three decimals can show. Loading the
  // section here is what keeps its two old rows in the file after the store and the move.
  Preparar(t, {10.0004, 20});
  EXPECT_EQ(Filas(t.Medidos()), (std::vector<std::vector<double>>{{10, -6, 100}, {10, 0, 100.2}}));
  RegistroPunto r;
  std::string dibujo;
  ASSERT_EQ(t.GrabarPunto(En(500002, 4400010.0004, 100.3), "", r, dibujo), 1);
  EXPECT_STREQ(r.Codigo, "TPT,Mod,PK 10");
  ASSERT_EQ(t.CambiarPK(1), 1);
  EXPECT_EQ(root_.Read(kSecciones),
            "  10.000   -6.000  100.000 A\n  10.000    0.000  100.200 E\n  10.000    2.000  100.300 \n"
            "  20.000    0.000  101.000 E\n");
}

TEST_F(LevantamientoSecciones, ATypedStationMovesToItsOwnSign) {
  const ListaPKTransversal l = Lista({-20, -10, 0, 10, 20});
  // The expected index is that of the last station not above the value: 5 goes to 0, -15 to -20
  // and 19.9 to 10. Values below the first station take the first, so -30 gives index 0.
  struct Caso {
    double valor;
    int indice;
  } casos[] = {{10, 3}, {-10, 1}, {10.0004, 3}, {5, 2}, {-15, 0}, {-30, 0}, {-20, 0}, {20, 4}, {25, 4}, {19.9, 3}};
  for (const Caso& c : casos) EXPECT_EQ(LevantamientoTransversal::IndicePKTecleado(l, c.valor), c.indice) << c.valor;

  LevantamientoTransversal t;
  // With -10 and 10 both listed, a match that ignored the sign could stop at -10. The two points
  // found afterwards are those of section 10, as -10 has none in the file.
  Preparar(t, {-10, 10, 20});
  ASSERT_EQ(t.CambiarPK(3, "10"), 1);
  EXPECT_STREQ(t.TextoPK(), "10.000");
  EXPECT_EQ(t.Medidos().Numero(), 2);
}

TEST_F(LevantamientoSecciones, ACodeWithBlanksIsRefused) {
  LevantamientoTransversal t;
  Preparar(t, {0});
  RegistroPunto r;
  std::string dibujo;
  // A space, a tab and a trailing newline are each refused before anything is stored: the section
  // stays empty, the points file unchanged and the next number 8.
  for (const char* codigo : {"BOR DE", "BOR\tDE", "BORDE\n"}) {
    plat::ClearRecordedMessageBoxes();
    EXPECT_EQ(t.GrabarPunto(En(500001, 4400000, 99), codigo, r, dibujo), 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{M(1, 8, 114)});
  }
  EXPECT_EQ(t.Medidos().Numero(), 0);
  EXPECT_EQ(root_.Read(kPuntos), "7 1.000 2.000 3.000 MURO \n");
  EXPECT_EQ(t.Numero(), 8);
}

}  // namespace
