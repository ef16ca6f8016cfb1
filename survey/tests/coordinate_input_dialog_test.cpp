// Typed coordinates: handed to the opener or stored as new points.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "survey/coordinate_input_dialog.h"
#include "survey/tests/survey_fixture.h"

namespace a = plat::automation;

namespace {

using D = CDlgEntradaCoordenadas;

class EntradaCoordenadas : public SurveyTest {
 protected:
  int Abrir(a::Script s, D& dlg) {
    a::Run(std::move(s));
    int r = static_cast<int>(dlg.DoModal());
    EXPECT_EQ(a::StepsLeft(), 0u);
    return r;
  }
  static void Campos(a::Script& s, const char* x, const char* y, const char* z) {
    s.SetText(D::kIdX, x).SetText(D::kIdY, y).SetText(D::kIdZ, z);
  }
};

// The first field that is no number keeps the dialog open with the focus on
// it, for OK and "Grabar" alike; negative and large values pass unbounded.
TEST_F(EntradaCoordenadas, RefusesTheFirstBadFieldAndHandsBackAnySize) {
  struct Caso {
    const char *nombre, *x, *y, *z;
    int foco;
  } casos[] = {
      {"x not a number", "12a", "3", "4", D::kIdX},
      {"y empty", "1", "", "4", D::kIdY},
      {"z not a number", "1", "2", "z", D::kIdZ},
      {"x and z bad: x first", "?", "2", "z", D::kIdX},
  };
  for (const Caso& c : casos) {
    for (int boton : {IDOK, D::kIdGrabar}) {
      SCOPED_TRACE(std::string(c.nombre) + (boton == IDOK ? " OK" : " Grabar"));
      D dlg(nullptr);
      a::Script s;
      Campos(s, c.x, c.y, c.z);
      s.Do([boton] { SendMessage(a::ActiveDialog(), WM_COMMAND, MAKEWPARAM(boton, BN_CLICKED), 0); });
      s.AnswerBox(IDOK);
      s.Do([&] {
        ASSERT_NE(a::FindDialog(D::kPlantilla), nullptr) << "still open";
        EXPECT_EQ(::GetFocus(), a::Control(c.foco));
      });
      Campos(s, "-712345678.125", "4476543.5", "-12.25");
      s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); });
      EXPECT_EQ(Abrir(std::move(s), dlg), IDOK);
      EXPECT_DOUBLE_EQ(dlg.x, -712345678.125);
      EXPECT_DOUBLE_EQ(dlg.y, 4476543.5);
      EXPECT_DOUBLE_EQ(dlg.z, -12.25);
      EXPECT_TRUE(Puntos().empty()) << "nothing stored";
      Cajas();
    }
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Each "Grabar" stores one point named after the file's highest number, says
// its name, and leaves the dialog open for the next.
TEST_F(EntradaCoordenadas, StoresPointsInARowWithConsecutiveNames) {
  root_.Write(kPuntos, "7 100.000 200.000 10.000 BORDE\r\nA30 1.000 2.000 3.000\r\n");
  D dlg(nullptr);
  a::Script s;
  Campos(s, "440123.456", "4476000.5", "650.25");
  s.Click(D::kIdGrabar).AnswerBox(IDOK, M(0, 4, 68) + " 8");
  Campos(s, "-5", "-6", "-7");
  s.Click(D::kIdGrabar).AnswerBox(IDOK, M(0, 4, 68) + " 9");
  s.Do([] { EXPECT_NE(a::FindDialog(D::kPlantilla), nullptr); });
  s.Close();
  EXPECT_EQ(Abrir(std::move(s), dlg), IDCANCEL);
  const std::vector<RegistroPunto> p = Puntos();
  ASSERT_EQ(p.size(), 4u);
  EXPECT_STREQ(p[2].Nombre, "8");
  EXPECT_DOUBLE_EQ(p[2].X, 440123.456);
  EXPECT_DOUBLE_EQ(p[2].Y, 4476000.5);
  EXPECT_DOUBLE_EQ(p[2].Z, 650.25);
  EXPECT_STREQ(p[2].Codigo, "");
  EXPECT_STREQ(p[2].Atributo, "");
  EXPECT_STREQ(p[3].Nombre, "9");
  EXPECT_DOUBLE_EQ(p[3].Z, -7.0);
  EXPECT_STREQ(p[0].Codigo, "BORDE") << "the old points stay";
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A points file that cannot be written, or a job without one, stores
// nothing and keeps the dialog and its fields.
TEST_F(EntradaCoordenadas, AFailedStoreKeepsTheDialogAndTheFile) {
  const std::string puntos = root_.Real(kPuntos);
  D dlg(nullptr);
  a::Script s;
  Campos(s, "1", "2", "3");
  s.Do([&] {
    std::filesystem::remove(puntos);
    std::filesystem::create_directory(puntos);  // no file can be opened there
  });
  s.Click(D::kIdGrabar).AnswerBox(IDOK, M(0, 3, 20));
  s.Do([&] {
    EXPECT_EQ(a::Text(D::kIdX), "1");
    std::filesystem::remove(puntos);
    ASSERT_EQ(FijarFicheroProyecto("", kComponentePuntos), 1);
  });
  s.Click(D::kIdGrabar).AnswerBox(IDOK, M(0, 5, 47));
  s.Do([] { EXPECT_EQ(a::Text(D::kIdZ), "3"); });
  s.Close();
  EXPECT_EQ(Abrir(std::move(s), dlg), IDCANCEL);
  EXPECT_FALSE(std::filesystem::exists(puntos));
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
