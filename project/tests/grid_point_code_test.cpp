// The point table's selection delete and observations button, and the code
// table's kinds and symbols, played through the recording grid library.
#include <gtest/gtest.h>

#include "project/code_symbols.h"
#include "project/code_table.h"
#include "project/point_table.h"
#include "project/tests/grid_table_fixture.h"

namespace {

using GridTablePoints = GridTableTest;
using GridTableCodes = GridTableTest;

// Six points, of which only the first two have a code; the others end in a blank after the third
// coordinate. Scripts and records count them from 0.
const char* kSeis = "P1 1.000 1.000 1.000 ARB\nP2 2.000 2.000 2.000 ARB\nP3 3.000 3.000 3.000 \n"
                    "P4 4.000 4.000 4.000 \nP5 5.000 5.000 5.000 \nP6 6.000 6.000 6.000 \n";

// The script edits a code, opens the menu's selection and accepts. The installed dialog marks
// records 1 and 4, the question gets a yes, and the grid is told to remove rows 2 and 5, because
// its row 0 holds the titles. Only Grabar then touches the file.
TEST_F(GridTablePoints, DeletingASelectionRemovesThoseRowsAndKeepsEarlierEdits) {
  // A table on a file that is not the job's points file.
  const char* otro = "\\Msl\\Obra\\Otro.pun";
  const char* delTrabajo = "\\Msl\\Obra\\Obra.pun";
  root_.Write(otro, kSeis);
  root_.Write(delTrabajo, "J1 9 9 9 \n");
  // Makes the other file the job's own, to prove that the table saves to the path it was given and
  // leaves the job's points alone.
  ASSERT_EQ(FijarFicheroProyecto(delTrabajo, kComponentePuntos), 1);
  int vistos = 0;
  FijarSeleccionPuntosTabla([&](CVectorBloques<RegistroPunto>& puntos) {
    vistos = puntos.Numero();
    EXPECT_STREQ(puntos[0].Codigo, "EDITADO") << "the dialog sees the table's points";
    // A mark is the text "1" in Atributo, written straight into the table's records.
    std::snprintf(puntos[1].Atributo, sizeof puntos[1].Atributo, "1");
    std::snprintf(puntos[4].Atributo, sizeof puntos[4].Atributo, "1");
    return true;
  });
  // The answer has to be ready before Mostrar, since the question comes up while the script is
  // being played.
  Responder({IDYES});
  Guion("editar 0 4 EDITADO\nmenu\naceptar\n");
  CTablaPuntos t(otro);
  t.Mostrar(0);
  EXPECT_EQ(vistos, 6);
  EXPECT_EQ(De(Llamadas(), "EliminarFila"), std::vector<std::string>{"EliminarFila 2,5,"});
  EXPECT_EQ(root_.Read(otro), kSeis) << "nothing written while the grid is open";
  ASSERT_EQ(t.Grabar(), 1);
  EXPECT_EQ(root_.Read(otro), "P1 1.000 1.000 1.000 EDITADO \nP3 3.000 3.000 3.000  \nP4 4.000 4.000 4.000  \n"
                              "P6 6.000 6.000 6.000  \n");
  EXPECT_EQ(root_.Read(delTrabajo), "J1 9 9 9 \n");
  // The marks serve the deletion only and must not stay in the records that are kept.
  for (int i = 0; i < t.Registros().Numero(); ++i) EXPECT_STREQ(t.Registros()[i].Atributo, "");
}

// Four ways out of the selection that delete nothing: accepted with no mark (a notice), cancelled
// in spite of a mark (no box), answered no (just the question's box) and no dialog installed (no
// box).
TEST_F(GridTablePoints, TheSelectionEndsWithoutDeletingWhenNothingIsMarkedOrNoIsAnswered) {
  const char* ruta = "\\Msl\\Obra\\P.pun";
  struct Caso {
    bool marcar;
    bool aceptar;
    std::vector<int> respuestas;
    std::vector<std::string> cajas;  // none when no dialog is installed
    bool instalar;
  } casos[] = {
      {false, true, {}, {M(0, 4, 10)}, true},
      {true, false, {}, {}, true},
      {true, true, {IDNO}, {M(0, 9, 91)}, true},
      {true, true, {}, {}, false},
  };
  for (const Caso& c : casos) {
    root_.Write(ruta, kSeis);
    // The boxes of the case before would otherwise be counted in this one.
    plat::ClearRecordedMessageBoxes();
    // Removes the dialog of the previous case, so that the last case really runs with none.
    FijarSeleccionPuntosTabla({});
    if (c.instalar)
      FijarSeleccionPuntosTabla([&](CVectorBloques<RegistroPunto>& p) {
        if (c.marcar) std::snprintf(p[0].Atributo, sizeof p[0].Atributo, "1");
        return c.aceptar;
      });
    Responder(c.respuestas);
    Guion("menu\naceptar\n");
    CTablaPuntos t(ruta);
    t.Mostrar(0);
    EXPECT_TRUE(De(Llamadas(), "EliminarFila").empty());
    EXPECT_EQ(t.Registros().Numero(), 6);
    EXPECT_EQ(Boxes(), c.cajas);
  }
}

// Only mode 0 asks the library for the extra button. The script presses row 2, counted from 0,
// which is P3.
TEST_F(GridTablePoints, InfoOnlyInPlainModeOpensTheObservationsOfThePoint) {
  const char* ruta = "\\Msl\\Obra\\P.pun";
  root_.Write(ruta, kSeis);
  std::vector<std::string> vistos;
  FijarObservacionesPuntoTabla([&](const char* n) { vistos.push_back(n); });
  for (int modo : {0, 1}) {
    Guion("pulsar 2\ncancelar\n");
    CTablaPuntos t(ruta);
    t.Mostrar(modo);
    auto l = Llamadas();
    EXPECT_EQ(De(l, "ActivarBoton"), modo == 0 ? std::vector<std::string>{"ActivarBoton 5 Info"}
                                                : std::vector<std::string>{});
  }
  // One P3 for each mode: the scripted press gets its answer even where no button was set, so the
  // mode governs the button and not the reply to a press.
  EXPECT_EQ(vistos, (std::vector<std::string>{"P3", "P3"}));
}

// NUEVO is not in the library, which has only ARB, yet it is saved. The name of 80 letters is cut
// to 63, and the cut text is sent back to the cell so that the grid shows what will be stored.
TEST_F(GridTablePoints, ACodeOutsideTheLibraryAndACutNameAreKept) {
  const char* ruta = "\\Msl\\Obra\\P.pun";
  root_.Write(ruta, "P1 1 1 1 ARB\n");
  std::string largo(80, 'N');
  Guion("editar 0 4 NUEVO\neditar 0 0 " + largo + "\naceptar\n");
  CTablaPuntos t(ruta);
  t.Mostrar(0);
  auto l = Llamadas();
  EXPECT_EQ(De(l, "RellenarCombos"), std::vector<std::string>{std::string("RellenarCombos 4 ") + kCodigos + " 2"});
  EXPECT_EQ(De(l, "ActualizarCelda"), std::vector<std::string>{"ActualizarCelda 1 0 " + largo.substr(0, 63) + "|"});
  ASSERT_EQ(t.Grabar(), 1);
  EXPECT_EQ(root_.Read(ruta), largo.substr(0, 63) + " 1.000 1.000 1.000 NUEVO \n");
}

// The code library of the fixture (one point code "ARB", colour 3) with a
// line code and a symbol for ARB.
class GridTableCodesTest : public GridTableTest {
 protected:
  void SetUp() override {
    // The base goes first: it creates the job and registers the library that is overwritten here
    // with two codes.
    GridTableTest::SetUp();
    ListaCodigos c;
    RegistroCodigo a, m;
    std::snprintf(a.Nombre, sizeof a.Nombre, "ARB");
    std::snprintf(a.Capa, sizeof a.Capa, "arboles");
    a.Color = 3;
    std::snprintf(m.Nombre, sizeof m.Nombre, "MURO");
    std::snprintf(m.Capa, sizeof m.Capa, "muros");
    // Only MURO is given a kind; ARB keeps the default one, which the grid shows as Punto.
    m.Tipo = kCodigoLinea;
    c.Anadir(a);
    c.Anadir(m);
    ASSERT_EQ(GrabarFicheroCodigos(2, c, kCodigos), 1);
    // The symbol file has the library's path with another extension.
    root_.Write(kSimbolos, "ARB, T, Wingdings\n");
    // Kept as written to disk, so tests can restore the library or compare it byte by byte.
    codigos_ = root_.Read(kCodigos);
  }
  static constexpr const char* kSimbolos = "\\Msl\\Obra\\Obra.smb";
  std::string codigos_;
};

// Row 0 is given the line kind's word and becomes kind 1. Row 1 is given a word that names no kind
// and falls back to 0, although MURO started as a line.
TEST_F(GridTableCodesTest, KindsColoursAndTheSymbolColumn) {
  Guion("editar 0 1 " + std::string(M(0, 10, 20)) + "\neditar 1 1 cualquiera\neditar 1 3 7\naceptar\n");
  CTablaCodigos t;
  t.Mostrar(0);
  auto l = Llamadas();
  EXPECT_EQ(De(l, "RellenarCombos"), std::vector<std::string>{"RellenarCombos 1 Punto;L\xednea 3"});
  // The cells were filled before the script's edits, so they show the original values. The text
  // after the bar is the font, which only the symbol column uses.
  EXPECT_EQ(De(l, "RellenarGrid 1"), (std::vector<std::string>{"RellenarGrid 1 0 ARB|", "RellenarGrid 1 1 Punto|",
                                                                "RellenarGrid 1 2 arboles|", "RellenarGrid 1 3 3|",
                                                                "RellenarGrid 1 4 T|Wingdings"}));
  // MURO has no symbol, so both its text and its font are empty.
  EXPECT_EQ(De(l, "RellenarGrid 2").back(), "RellenarGrid 2 4 |");
  EXPECT_EQ(t.Registros()[0].Tipo, 1);
  EXPECT_EQ(t.Registros()[1].Tipo, 0);
  EXPECT_EQ(t.Registros()[1].Color, 7);
}

// Symbols follow their code's name: renaming ARB moves its line in the symbol file and deleting it
// drops the line. In the last two cases the chooser has an answer ready, but a box is shown and
// the symbol file stays as it was.
TEST_F(GridTableCodesTest, SymbolsAreSetClearedMovedAndDeletedWithTheirCode) {
  struct Caso {
    const char* nombre;
    std::string guion;
    std::vector<std::string> elegidos;  // what the chooser answers, in turn
    const char* simbolos;               // the symbol file after OK
    std::vector<std::string> cajas;
  } casos[] = {
      {"set on a new point code", "insertar\neditar 2 0 POSTE\npulsar 2\naceptar\n", {"P"},
       "ARB, T, Wingdings\nPOSTE, P, Symbol\n", {}},
      {"cleared", "pulsar 0\naceptar\n", {""}, "", {}},
      {"moved on rename", "editar 0 0 ARBOL\naceptar\n", {}, "ARBOL, T, Wingdings\n", {}},
      {"deleted with its code", "borrar 0\naceptar\n", {}, "", {}},
      {"line codes have none", "pulsar 1\naceptar\n", {"X"}, "ARB, T, Wingdings\n", {M(0, 10, 24)}},
      {"a nameless code gets none", "insertar\npulsar 2\naceptar\n", {"Q"}, "ARB, T, Wingdings\n", {M(0, 10, 21)}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case saves both files, so both are put back before the next one.
    root_.Write(kCodigos, codigos_);
    root_.Write(kSimbolos, "ARB, T, Wingdings\n");
    plat::ClearRecordedMessageBoxes();
    std::size_t turno = 0;
    FijarSelectorSimboloTabla([&](std::string& s, std::string& f) {
      // Fails if the chooser is asked more often than the case foresees, before reading past the
      // end of the answers.
      ASSERT_LT(turno, c.elegidos.size());
      s = c.elegidos[turno++];
      // The font is given even with an empty symbol, so the "cleared" case shows that an empty
      // text alone removes the symbol.
      f = "Symbol";
    });
    Guion(c.guion);
    CTablaCodigos t;
    t.Mostrar(0);
    Llamadas();
    ASSERT_EQ(t.Grabar(), 1);
    EXPECT_EQ(root_.Read(kSimbolos), c.simbolos);
    EXPECT_EQ(Boxes(), c.cajas);
  }
}

// The script deletes ARB, which has the symbol, and adds a code. After cancelling, both lists are
// back to what was loaded and Grabar gives 1 with nothing written.
TEST_F(GridTableCodesTest, CancelWritesNeitherFile) {
  Guion("borrar 0\ninsertar\neditar 1 0 NUEVO\ncancelar\n");
  CTablaCodigos t;
  t.Mostrar(0);
  EXPECT_EQ(t.Grabar(), 1);
  EXPECT_EQ(root_.Read(kCodigos), codigos_);
  EXPECT_EQ(root_.Read(kSimbolos), "ARB, T, Wingdings\n");
  EXPECT_EQ(t.Registros().Numero(), 2);
  EXPECT_EQ(t.Simbolos().Numero(), 1);
}

// With a library not named .bdc the codes are still saved, but the .smb beside it is left
// untouched, even though its code was deleted, and one box names the library.
TEST_F(GridTableCodesTest, ALibraryThatIsNoBdcIsSavedWithoutSymbols) {
  const char* otra = "\\Msl\\Obra\\codigos.txt";
  root_.Write(otra, codigos_);
  root_.Write("\\Msl\\Obra\\codigos.smb", "ARB, T, Wingdings\n");
  ASSERT_EQ(FijarFicheroProyecto(otra, kComponenteCodigos), 1);
  Guion("borrar 0\naceptar\n");
  CTablaCodigos t;
  t.Mostrar(0);
  ASSERT_EQ(t.Grabar(), 1);
  EXPECT_EQ(root_.Read("\\Msl\\Obra\\codigos.smb"), "ARB, T, Wingdings\n");
  EXPECT_EQ(root_.Read("\\Msl\\Obra\\codigos.txt").find("ARB"), std::string::npos);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].find("codigos.txt"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(GridTableCodes, WithoutALibraryTheTableIsEmptyAndWritesNothing) {
  // Takes the library out of the job, so the table has no file to read or write.
  QuitarFicheroProyecto(kCodigos, kComponenteCodigos);
  Guion("editar 0 0 NUEVO\naceptar\n");
  CTablaCodigos t;
  // The message already comes from the constructor, before the table is shown.
  EXPECT_EQ(Boxes(), std::vector<std::string>{M(0, 10, 11)});
  t.Mostrar(0);
  EXPECT_EQ(De(Llamadas(), "NumDeFilas"), std::vector<std::string>{"NumDeFilas 1"});
  // Here the result is 0, unlike after a cancel, because there is no library to save to.
  EXPECT_EQ(t.Grabar(), 0);
  EXPECT_EQ(Boxes().size(), 1u) << "no second message";
}

}  // namespace
