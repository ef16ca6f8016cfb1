/*
 * Drives the alignment recorder directly, with no screen or receiver, and compares the files it
 * leaves byte for byte. A GrabacionEje is first given its files with FijarFicheros, and its state
 * then follows from the coded points already in the points file. GrabarPunto appends points there,
 * GenerarFicheros derives the alignment, grade line and profile from them, and BorrarUltimoPunto
 * takes the last one off again. A refusal returns 0, and the recorded message boxes show whether
 * the user was told.
 */
#include "survey/road_recording/alignment_recording_files.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "gnss/receiver_services.h"
#include "gnss/working_values.h"
#include "platform/testing/unreadable_file.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/tests/project_fixture.h"

namespace {

constexpr const char* kEje = "\\Msl\\Obra\\Eje1.eje";
// The tests pass only kEje to FijarFicheros; the grade line and profile must come out beside it
// with the same base name and these extensions.
constexpr const char* kRasante = "\\Msl\\Obra\\Eje1.ras";
constexpr const char* kPerfil = "\\Msl\\Obra\\Eje1.lon";
constexpr const char* kPuntos = "\\Msl\\Obra\\Obra.pun";
constexpr const char* kObservaciones = "\\Msl\\Obra\\Obra.gps";

PosicionGPS En(double x, double y, double z) {
  PosicionGPS p;
  p.x = x, p.y = y, p.z = z;
  return p;
}

// One record exactly as the recorder must write it: fixed widths, tabs between fields and a bare
// line feed. The last two fields stay zero because a walk gives only straights.
std::string LineaEje(double pk, double x, double y, double acimut) {
  char b[256];
  std::snprintf(b, sizeof b, "%14.3lf\t%13.3lf\t%13.3lf\t%10.4lf\t%10.3lf\t%9.3lf\n", pk, x, y, acimut, 0.0, 0.0);
  return b;
}

class GrabacionDeEje : public ProyectoTest {
 protected:
  void SetUp() override {
    ProyectoTest::SetUp();
    // A point that belongs to no alignment comes first in the file, so that the tests can show it
    // is neither counted as part of the walk nor lost on undo.
    root_.Write(kPuntos, "7 1.000 2.000 3.000 MURO \n");
    std::snprintf(gFicheroGPS, sizeof gFicheroGPS, "%s", kObservaciones);
  }
  void TearDown() override {
    // The observations path is a global, so it is emptied here to keep it from reaching later
    // tests.
    gFicheroGPS[0] = '\0';
    ProyectoTest::TearDown();
  }
  // The final false leaves the job's current files alone. A failed ASSERT here ends only this
  // helper, not the calling test.
  void Preparar(GrabacionEje& g, bool rasante = true, bool perfil = true) {
    ASSERT_EQ(g.FijarFicheros(kEje, kPuntos, rasante, perfil, false), 1);
  }
  // The example walk: three corners of a square.
  void TresPuntos(GrabacionEje& g) {
    ASSERT_EQ(g.GrabarPunto("1", "", En(0, 0, 10)), 1);
    ASSERT_EQ(g.GrabarPunto("2", "BORDE", En(0, 100, 11)), 1);
    ASSERT_EQ(g.GrabarPunto("3", "", En(100, 100, 12)), 1);
  }
  // Each point takes the azimuth, in gons, of the leg that leaves it, and the last repeats the leg
  // that reaches it. North to (0,100) is 0, east to (100,100) is 100, so the azimuths read 0, 100,
  // 100 at stations 0, 100 and 200.
  static const std::string& EjeDeTres() {
    static const std::string e = LineaEje(0, 0, 0, 0) + LineaEje(100, 0, 100, 100) + LineaEje(200, 100, 100, 100);
    return e;
  }
};

// A new alignment (no file yet) is found again from its points: its first
// write holds the three straights, the grade line and the profile.
TEST_F(GrabacionDeEje, ThreePointsGiveTheAlignmentGradeLineAndProfile) {
  GrabacionEje g;
  Preparar(g);
  EXPECT_EQ(g.Estado(), EstadoGrabacionEje::InicioNecesario);
  // The point that opens an alignment carries its name after the reserved code; the user's code
  // comes last, and leaves no trailing comma when empty.
  EXPECT_EQ(g.CodigosSiguientePunto("BORDE"), "TEJ I,Eje1,BORDE");
  EXPECT_EQ(g.CodigosSiguientePunto(""), "TEJ I,Eje1");
  TresPuntos(g);
  EXPECT_EQ(g.Estado(), EstadoGrabacionEje::Abierto);
  EXPECT_EQ(g.CodigosSiguientePunto("BORDE"), "TEJ,BORDE");
  EXPECT_EQ(g.CodigosSiguientePunto(""), "TEJ");
  EXPECT_DOUBLE_EQ(g.PK(), 200);
  EXPECT_EQ(root_.Read(kPuntos),
            "7 1.000 2.000 3.000 MURO \n1 0.000 0.000 10.000 TEJ I,Eje1 \n2 0.000 100.000 11.000 TEJ,BORDE \n"
            "3 100.000 100.000 12.000 TEJ \n");
  const std::string gps = root_.Read(kObservaciones);
  EXPECT_NE(gps.find("_022_"), std::string::npos) << gps;
  // Recording touches only the points and observations files; the alignment appears when
  // GenerarFicheros runs.
  EXPECT_FALSE(plat::FileExists(kEje));

  ASSERT_EQ(g.GenerarFicheros(), 1);
  EXPECT_EQ(root_.Read(kEje), EjeDeTres());
  EXPECT_EQ(root_.Read(kRasante),
            "0.000 10.000 0.000 0.000 0.000\n100.000 11.000 0.000 0.000 0.000\n200.000 12.000 0.000 0.000 0.000\n");
  // Only the user's code reaches the profile, never the reserved one; without it the line ends in
  // a blank.
  EXPECT_EQ(root_.Read(kPerfil), "0.000 10.000 \n100.000 11.000 BORDE\n200.000 12.000 \n");
  EXPECT_DOUBLE_EQ(g.PK(), 200);

  // Prepared again, the recorded alignment is found and goes on.
  GrabacionEje otra;
  Preparar(otra);
  EXPECT_EQ(otra.Estado(), EstadoGrabacionEje::Abierto);
  EXPECT_DOUBLE_EQ(otra.PK(), 200);
  EXPECT_DOUBLE_EQ(otra.UltimoX(), 100);
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
}

// Made current, the alignment and the outputs chosen become the job's.
TEST_F(GrabacionDeEje, TheChosenFilesBecomeTheJobs) {
  // With the last argument 1 the paths are entered in the project file, so that file is created
  // first.
  ASSERT_EQ(CrearFicheroProyecto(gFicheroProyecto, kProyectoGPS), 1);
  GrabacionEje g;
  ASSERT_EQ(g.FijarFicheros(kEje, kPuntos, false, true, true), 1);
  // An output that was not chosen has an empty path and is not entered in the job either, hence
  // the 0 below.
  EXPECT_EQ(g.RutaRasante(), "");
  EXPECT_EQ(g.RutaLongitudinal(), kPerfil);
  char ruta[256];
  ASSERT_EQ(ObtenerFicheroProyecto(ruta, kComponenteEje, gFicheroProyecto), 1);
  EXPECT_STREQ(ruta, kEje);
  EXPECT_EQ(ObtenerFicheroProyecto(ruta, kComponenteRasante, gFicheroProyecto), 0);
  ASSERT_EQ(ObtenerFicheroProyecto(ruta, kComponenteLongitudinal, gFicheroProyecto), 1);
  EXPECT_STREQ(ruta, kPerfil);
}

TEST_F(GrabacionDeEje, OnePointGivesAnEmptyAlignment) {
  // The old two-point alignment makes the empty result meaningful: a single point has no leg, and
  // the file must be emptied, not left as it was.
  root_.Write(kEje, LineaEje(0, 5, 5, 0) + LineaEje(10, 5, 15, 0));
  GrabacionEje g;
  Preparar(g, true, false);
  ASSERT_EQ(g.GrabarPunto("1", "", En(3, 4, 10)), 1);
  ASSERT_EQ(g.GenerarFicheros(), 1);
  EXPECT_EQ(root_.Read(kEje), "");
  EXPECT_EQ(root_.Read(kRasante), "");
  EXPECT_FALSE(plat::FileExists(kPerfil));
  EXPECT_DOUBLE_EQ(g.PK(), 0);
  EXPECT_DOUBLE_EQ(g.UltimoX(), 3);
}

// The three files are replaced together or not at all.
TEST_F(GrabacionDeEje, AFailedWriteKeepsEveryOldFile) {
  GrabacionEje g;
  Preparar(g);
  TresPuntos(g);
  // Old contents that the walk could not produce, so a file left half replaced would show.
  const std::string eje = LineaEje(0, 9, 9, 50) + LineaEje(5, 12, 13, 50), rasante = "0.000 1.000 0.000 0.000 0.000\n",
                    perfil = "0.000 1.000 X\n";
  root_.Write(kEje, eje);
  root_.Write(kPerfil, perfil);
  // A folder where the grade line goes cannot be replaced by a file.
  std::filesystem::create_directories(root_.Real(kRasante));
  EXPECT_EQ(g.GenerarFicheros(), 0);
  // The box tells which file failed: the grade line here, the alignment and the profile in the
  // rounds below.
  EXPECT_EQ(Boxes(), std::vector<std::string>{M(1, 9, 16)});
  EXPECT_EQ(root_.Read(kEje), eje);
  EXPECT_EQ(root_.Read(kPerfil), perfil);
  std::filesystem::remove(root_.Real(kRasante));

  // The alignment last: the grade line and profile written before it get
  // their old contents back.
  plat::ClearRecordedMessageBoxes();
  root_.Write(kRasante, rasante);
  std::filesystem::remove(root_.Real(kEje));
  std::filesystem::create_directories(root_.Real(kEje));
  EXPECT_EQ(g.GenerarFicheros(), 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{M(1, 8, 76)});
  EXPECT_EQ(root_.Read(kRasante), rasante);
  EXPECT_EQ(root_.Read(kPerfil), perfil);

  // The profile last of all: the alignment and grade line go back.
  std::filesystem::remove(root_.Real(kEje));
  root_.Write(kEje, eje);
  std::filesystem::remove(root_.Real(kPerfil));
  std::filesystem::create_directories(root_.Real(kPerfil));
  // Boxes accumulate, so each round clears them before comparing the whole list.
  plat::ClearRecordedMessageBoxes();
  EXPECT_EQ(g.GenerarFicheros(), 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{M(1, 8, 116)});
  EXPECT_EQ(root_.Read(kEje), eje);
  EXPECT_EQ(root_.Read(kRasante), rasante);
  std::filesystem::remove(root_.Real(kPerfil));

  // An unreadable points file writes nothing.
  plat::ClearRecordedMessageBoxes();
  {
    plat::testing::UnreadableFile bloqueo(root_, kPuntos);
    // GTEST_SKIP leaves the test at once; the rounds above have been checked by then.
    if (!bloqueo.Effective()) GTEST_SKIP() << "the file stays readable here";
    EXPECT_EQ(g.GenerarFicheros(), 0);
  }
  EXPECT_EQ(Boxes(), std::vector<std::string>{M(1, 7, 4)});
  EXPECT_EQ(root_.Read(kEje), eje);
}

// An end point, or a later start of another alignment, closes it: nothing
// more is recorded, silently.
TEST_F(GrabacionDeEje, AClosedAlignmentRecordsNothing) {
  struct Caso {
    const char* nombre;
    const char* puntos;
  } casos[] = {
      {"end point", "1 0 0 10 TEJ I,Eje1\n2 0 50 10 TEJ\n3 0 90 10 TEJ F\n"},
      {"another started", "1 0 0 10 TEJ I,Eje1\n2 0 50 10 TEJ\n3 0 90 10 TEJ I,Otro\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The points must be in place before Preparar, since the closed state is found from them.
    root_.Write(kPuntos, c.puntos);
    GrabacionEje g;
    Preparar(g);
    EXPECT_EQ(g.Estado(), EstadoGrabacionEje::Cerrado);
    EXPECT_EQ(g.GrabarPunto("4", "", En(0, 120, 10)), 0);
    EXPECT_EQ(root_.Read(kPuntos), c.puntos);
  }
  // The refusal comes before anything is written, so no observation is left either.
  EXPECT_FALSE(plat::FileExists(kObservaciones));
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
}

TEST_F(GrabacionDeEje, UndoGoesBackPointByPointToTheStart) {
  GrabacionEje g;
  Preparar(g);
  TresPuntos(g);
  ASSERT_EQ(g.GenerarFicheros(), 1);
  // This refusal is silent: the list of boxes further down holds only the later one.
  EXPECT_EQ(g.BorrarUltimoPunto(), 0) << "only once undo is allowed";
  g.PermitirDeshacer(true);
  ASSERT_EQ(g.BorrarUltimoPunto(), 1);
  // Undo rewrites the files itself. The second point is now the last, so its azimuth changes from
  // 100 to 0, that of the leg reaching it.
  EXPECT_EQ(root_.Read(kEje), LineaEje(0, 0, 0, 0) + LineaEje(100, 0, 100, 0));
  EXPECT_DOUBLE_EQ(g.PK(), 100);
  ASSERT_EQ(g.BorrarUltimoPunto(), 1);
  EXPECT_EQ(root_.Read(kEje), "");
  // The start point alone still keeps the alignment open, although its file is empty.
  EXPECT_EQ(g.Estado(), EstadoGrabacionEje::Abierto);
  EXPECT_TRUE(g.DeshacerPermitido());
  ASSERT_EQ(g.BorrarUltimoPunto(), 1);
  EXPECT_EQ(g.Estado(), EstadoGrabacionEje::InicioNecesario);
  // Undoing the start also withdraws the permission, which has to be given again below.
  EXPECT_FALSE(g.DeshacerPermitido());
  EXPECT_EQ(root_.Read(kPuntos), "7 1.000 2.000 3.000 MURO \n");
  EXPECT_EQ(g.CodigosSiguientePunto(""), "TEJ I,Eje1") << "the next point starts it again";

  g.PermitirDeshacer(true);
  // The last point left is the MURO one, which is not the alignment's: it is refused with a box
  // and stays.
  EXPECT_EQ(g.BorrarUltimoPunto(), 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{M(0, 10, 39)});
  EXPECT_EQ(root_.Read(kPuntos), "7 1.000 2.000 3.000 MURO \n");
  root_.Write(kPuntos, "");
  plat::ClearRecordedMessageBoxes();
  EXPECT_EQ(g.BorrarUltimoPunto(), 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{M(1, 8, 115)});
  EXPECT_FALSE(g.DeshacerPermitido());
}

// The user's code is what follows the reserved code, or follows the name at a start: "TEJ I,Eje1"
// gives nothing, as Eje1 is the name. A point without the reserved code gives nothing either. The
// reserved code matches in either case, while the user's code keeps its own.
TEST_F(GrabacionDeEje, TheUserCodeOfAPoint) {
  struct Caso {
    const char* codigos;
    const char* usuario;
  } casos[] = {{"TEJ,BORDE", "BORDE"}, {"TEJ I,Eje1", ""}, {"TEJ I,Eje1,BORDE", "BORDE"}, {"MURO,BORDE", ""},
               {"TEJ", ""}, {"tej,Muro", "Muro"}};
  for (const Caso& c : casos) EXPECT_EQ(CodigoUsuarioDePunto(c.codigos, "TEJ"), c.usuario) << c.codigos;
}

}  // namespace
