/*
 * Runs the points-file import without a screen and counts what its callbacks receive. Each test
 * writes a file under the fixture's root, passes step, text and stop functions, and compares the
 * return value, the points read and the calls made. Functions a test does not need are passed as
 * null.
 */
#include <string>
#include <vector>

#include "project/points_import.h"
#include "project/tests/project_fixture.h"

namespace {

using Importacion = ProyectoTest;

TEST_F(Importacion, ProgressReachesOneHundredAndEveryPointIsRead) {
  struct Caso {
    const char* ruta;
    std::string contenido;
    int puntos;
  } casos[] = {
      {"\\Msl\\a.pun", "P1 1 2 3 A\nP2 4 5 6 B\nP3 7 8 9 \n", 3},
      {"\\Msl\\a.csv", "P1,1,2,ARB\nbad\nP3,1,2,3.5,X\n", 2},
      {"\\Msl\\b.pun", std::string(5000, 'x') + "\nP2 1 1 1\n", 1},
  };
  for (const Caso& c : casos) {
    root_.Write(c.ruta, c.contenido);
    CVectorBloques<RegistroPunto> puntos;
    int pasos = 0;
    std::vector<std::string> textos;
    ProgresoImportacion progreso{[&] { ++pasos; }, [&](const char* t) { textos.push_back(t); }, nullptr};
    ASSERT_EQ(ImportarPuntosFichero(c.ruta, puntos, progreso), 1) << c.ruta;
    EXPECT_EQ(puntos.Numero(), c.puntos) << c.ruta;
    // The step count is 100 whatever the number of lines, so a progress bar with that range fills
    // up even for three lines.
    EXPECT_EQ(pasos, 100) << c.ruta;
    ASSERT_FALSE(textos.empty());
    EXPECT_EQ(textos.back(), M(0, 6, 78) + " 100 %");
  }
  root_.Write("\\Msl\\vacio.pun", "");
  CVectorBloques<RegistroPunto> puntos;
  int pasos = 0;
  EXPECT_EQ(ImportarPuntosFichero("\\Msl\\vacio.pun", puntos, {[&] { ++pasos; }, nullptr, nullptr}), 1);
  EXPECT_EQ(puntos.Numero(), 0);
  EXPECT_EQ(pasos, 0);
  EXPECT_EQ(ImportarPuntosFichero("\\Msl\\none.pun", puntos, {}), 0);
}

// A stop ends the reading after the line in hand and says the file was not read whole.
TEST_F(Importacion, AStopEndsTheReadingAfterTheCurrentLine) {
  root_.Write("\\Msl\\c.pun", "P1 1 2 3\nP2 1 2 3\nP3 1 2 3\nP4 1 2 3\n");
  CVectorBloques<RegistroPunto> puntos;
  int lineas = 0;
  // The stop function returns true on its second call, when P2 is already stored, so two points
  // stay although the result is 0.
  EXPECT_EQ(ImportarPuntosFichero("\\Msl\\c.pun", puntos, {nullptr, nullptr, [&] { return ++lineas == 2; }}), 0);
  EXPECT_EQ(puntos.Numero(), 2);
}

}  // namespace
