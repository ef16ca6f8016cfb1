// The design-data and results tables: their cells, and what a user's edits
// write back (or not) through the recording grid library.
#include <gtest/gtest.h>

#include <filesystem>


#include "platform/testing/write_faults.h"
#include "project/alignment_table.h"
#include "project/grade_line_table.h"
#include "project/point_table.h"
#include "project/profile_table.h"
#include "project/results_table.h"
#include "project/sections_table.h"
#include "project/superelevation_table.h"
#include "project/tests/grid_table_fixture.h"
#include "shell/geometry/unidades.h"

namespace {

using GridTableCells = GridTableTest;
using GridTableEdits = GridTableTest;

// The texts of one grid row ("RellenarGrid row col text|font" -> "text").
std::vector<std::string> Fila(const std::vector<std::string>& llamadas, int fila) {
  std::vector<std::string> r;
  // The closing blank keeps row 1 from also matching row 10.
  std::string prefijo = "RellenarGrid " + std::to_string(fila) + " ";
  for (const auto& l : llamadas) {
    if (l.rfind(prefijo, 0) != 0) continue;
    std::string resto = l.substr(prefijo.size());
    // Drops the column number, so a cell's place in the result comes from the order of the calls.
    resto = resto.substr(resto.find(' ') + 1);
    // Cuts at the last bar, since the text itself may contain one.
    r.push_back(resto.substr(0, resto.rfind('|')));
  }
  return r;
}

// The kind comes from two fields: no parameter and no radius is Recta, a radius alone is Arco, and
// both make a Clotoide. A length is the difference of the stations as displayed: 0.0004 and
// 10.0006 show as 0.000 and 10.001, giving 10.001, where the raw values would give 10.000. The
// last row has no successor and shows zero.
TEST_F(GridTableCells, AlignmentKindsRoundedLengthsAndTheLastZero) {
  const char* ruta = "\\Msl\\Obra\\E.eje";
  root_.Write(ruta, "0.0004 1000 2000 100 0 0\n10.0006 1000 2010 100 0 50\n25.5 1 2 150 30 -80\n40 1 2 200 0 0\n");
  CTablaEjes t(ruta);
  t.Mostrar(1);
  auto l = Llamadas();
  struct Caso {
    int fila;
    std::vector<std::string> celdas;
  } casos[] = {
      {1, {"Recta", "0.000", "1000.000", "2000.000", "100.0000", "0.000", "0.000", "10.001"}},
      {2, {"Arco", "10.001", "1000.000", "2010.000", "100.0000", "0.000", "50.000", "15.499"}},
      {3, {"Clotoide", "25.500", "1.000", "2.000", "150.0000", "30.000", "-80.000", "14.500"}},
      {4, {"Recta", "40.000", "1.000", "2.000", "200.0000", "0.000", "0.000", "0.000"}},
  };
  for (const Caso& c : casos) EXPECT_EQ(Fila(l, c.fila), c.celdas) << c.fila;
  // Records count from 0 and grid rows from 1, so this is the Clotoide of row 3.
  EXPECT_EQ(t.Registros()[2].Tipo, 2);
  EXPECT_EQ(t.Registros()[1].Tipo, 1);
}

TEST_F(GridTableCells, AzimuthFollowsTheAngleUnitTheTangentStaysALength) {
  root_.Write("\\Msl\\Obra\\E.eje", "0 0 0 100 0 0\n");
  root_.Write("\\Msl\\Obra\\R.ras", "0 100 2000 12.5 0.1\n");
  // The angle unit is global; it is put back at the end for the other tests.
  int antes = gUnidadAngulos;
  struct Caso {
    int unidad;
    // The file holds 100 in every case: unit 1 shows it as it is, unit 0 as 90 degrees and unit 2
    // as 1.5708 radians.
    const char* acimut;
  } casos[] = {{1, "100.0000"}, {0, "90.0000"}, {2, "1.5708"}};
  for (const Caso& c : casos) {
    gUnidadAngulos = c.unidad;
    CTablaEjes e("\\Msl\\Obra\\E.eje");
    e.Mostrar(1);
    CTablaRasantes r("\\Msl\\Obra\\R.ras");
    r.Mostrar(1);
    auto l = Llamadas();
    auto filas = Fila(l, 1);
    // Both tables log their first record as row 1 and the log is read once, so the 8 alignment
    // cells come first and the 5 grade line cells after them.
    ASSERT_EQ(filas.size(), 13u);
    EXPECT_EQ(filas[4], c.acimut) << c.unidad;
    // From the ninth cell on come the grade line's values, the same in the three units: its 12.5
    // is a length and must not be converted.
    EXPECT_EQ(std::vector<std::string>(filas.begin() + 8, filas.end()),
              (std::vector<std::string>{"0.000", "100.000", "2000.000", "12.500", "0.100"}));
  }
  gUnidadAngulos = antes;
}

// B stands for -2.000 on both sides, whether the file has the numbers or the letter. One side
// alone at -2.000 stays a number. The sides are shown as they were written, so 2.5 gains no
// decimals, unlike the station.
TEST_F(GridTableCells, CrownShowsOnlyWhenBothSidesAreMinusTwo) {
  const char* ruta = "\\Msl\\Obra\\P.per";
  root_.Write(ruta, "0 -2.000 -2.000\n10 -2.000 1.500\n20.000 B\n30 2.5 -2.000\n");
  CTablaPeraltes t(ruta);
  t.Mostrar(0);
  auto l = Llamadas();
  struct Caso {
    int fila;
    std::vector<std::string> celdas;
  } casos[] = {
      {1, {"0.000", "B", "B"}},
      {2, {"10.000", "-2.000", "1.500"}},
      {3, {"20.000", "B", "B"}},
      {4, {"30.000", "2.5", "-2.000"}},
  };
  for (const Caso& c : casos) EXPECT_EQ(Fila(l, c.fila), c.celdas) << c.fila;
}

// Name and code share the first cell, two blanks apart. The second set of coordinates in the
// record (1.100, 2.100, 3.100) gets no cell; only the differences do.
TEST_F(GridTableCells, ResultsJoinNameAndCodeAndOfferNoEditingButtons) {
  const char* ruta = "\\Msl\\Obra\\S.res";
  root_.Write(ruta, "D1 C1\t1.000\t2.000\t3.000\tP1\tK1\t1.100\t2.100\t3.100\t0.100\t0.200\t-0.300\t\n");
  CTablaResultados t(ruta);
  t.Mostrar(0);
  auto l = Llamadas();
  EXPECT_EQ(Fila(l, 1), (std::vector<std::string>{"D1  C1", "K1", "1.000", "2.000", "3.000", "P1", "0.100", "0.200",
                                                   "-0.300"}));
  for (const char* b : {"DeshabilitarBInsertar", "DeshabilitarBEliminar", "DeshabilitarBDeshacer", "DeshabilitarBBuscar"})
    EXPECT_EQ(De(l, b), std::vector<std::string>{std::string(b) + " 1"});
  EXPECT_EQ(De(l, "RellenarCombos"), std::vector<std::string>{std::string("RellenarCombos 5 ") + kCodigos + " 2"});
}

// A table made without a path takes its name from the message catalogue and searches column 1, the
// offset, in place of column 0, the station.
TEST_F(GridTableCells, SectionsWithoutAFileNameThemselvesAndSearchTheOffset) {
  struct Caso {
    bool fichero;
    std::string nombre;
    const char* busqueda;
  } casos[] = {{true, "NombreFichero T.trv", "CampoBusqueda 0"}, {false, "NombreFichero " + M(0, 1, 90), "CampoBusqueda 1"}};
  root_.Write("\\Msl\\Obra\\T.trv", "0 -1 100 A\n");
  for (const Caso& c : casos) {
    // The two cases need different constructors, and the pointer lets the rest of the loop serve
    // both.
    std::unique_ptr<CTablaTransversales> t =
        c.fichero ? std::make_unique<CTablaTransversales>("\\Msl\\Obra\\T.trv") : std::make_unique<CTablaTransversales>();
    t->FijarMostrarUltimos(true);
    t->Mostrar(0);
    auto l = Llamadas();
    EXPECT_EQ(De(l, "NombreFichero"), std::vector<std::string>{c.nombre});
    EXPECT_EQ(De(l, "CampoBusqueda"), std::vector<std::string>{c.busqueda});
    EXPECT_EQ(De(l, "MostrarUltimos"), std::vector<std::string>{"MostrarUltimos 1"});
  }
}

// Compares the fast texts with printf at the awkward values: ties at the last decimal, negative
// zero, small negatives that print as -0.000, a carry into a new digit, and 1e300, whose 301
// integer digits are the reason for the large buffers.
TEST(GridTableNumbers, CellNumbersAreWhatPrintfGives) {
  for (double v : {0.0, -0.0, 0.0005, 0.0015, -0.00049, 1234567.8915, -2.5e-7, 1e300, 400000.1235, 99.99995}) {
    char t3[400], t4[400];
    std::snprintf(t3, sizeof t3, "%0.3lf", v);
    std::snprintf(t4, sizeof t4, "%0.4lf", v);
    EXPECT_EQ(Texto3(v), t3) << v;
    EXPECT_EQ(Texto4(v), t4) << v;
  }
}

// New rows go to the end of the table, and in the first pass all four end at station 10. They must
// be written in table order (1, 2, 3, 4 on the left side), so the sort has to keep equal stations
// as they stand; saving again must not shuffle them.
TEST_F(GridTableEdits, SuperelevationIsWrittenInStationOrderEqualOnesAsInTheTable) {
  const char* ruta = "\\Msl\\Obra\\P.per";
  root_.Write(ruta, "20 1.000 1.000\n10 2.000 2.000\n15\n");
  // Two new rows at station 10, then the first row moved to 10 too.
  Guion("insertar\neditar 2 0 10\neditar 2 1 3.000\ninsertar\neditar 3 0 10\neditar 3 1 4.000\neditar 0 0 10\n"
        "editar 3 2 -1.5\naceptar\n");
  for (int vez = 0; vez < 2; ++vez) {
    Llamadas();
    CTablaPeraltes t(ruta);
    // The line "15" has no sides and is not read, so the first pass starts with two rows; the
    // second finds the four it saved.
    ASSERT_EQ(t.Registros().Numero(), vez == 0 ? 2 : 4) << "an unread line is no row";
    t.Mostrar(0);
    ASSERT_EQ(t.Grabar(), 1);
    // The second pass only accepts, without edits.
    if (vez == 0) Guion("aceptar\n");
    EXPECT_EQ(root_.Read(ruta),
              "10.000 1.000 1.000\n10.000 2.000 2.000\n10.000 3.000 0.000\n10.000 4.000 -1.5\n")
        << "saved twice, the same order";
  }
}

// A side takes a number or B and holds ten characters. The long number is cut to "-12345678." and
// accepted; two numbers, a word or an empty text are refused, and the old value comes back.
TEST_F(GridTableEdits, SuperelevationSidesTakeANumberOrTheCrownWord) {
  const char* ruta = "\\Msl\\Obra\\P.per";
  struct Caso {
    const char* escrito;
    const char* guardado;  // null: refused, the cell restored
  } casos[] = {{"1.25", "1.25"}, {"B", "B"}, {"1 5", nullptr}, {"abc", nullptr}, {"", nullptr},
               {"-12345678.25", "-12345678."}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escrito);
    root_.Write(ruta, "0 2.000 3.000\n");
    plat::ClearRecordedMessageBoxes();
    Guion(std::string("editar 0 1 ") + c.escrito + "\naceptar\n");
    CTablaPeraltes t(ruta);
    t.Mostrar(0);
    auto l = Llamadas();
    if (c.guardado) {
      EXPECT_STREQ(t.Registros()[0].Izquierdo, c.guardado);
      EXPECT_TRUE(Boxes().empty());
      bool cortado = std::string(c.guardado) != c.escrito;
      // The grid already shows what was typed, so the cell is sent again only if the stored text
      // differs.
      EXPECT_EQ(De(l, "ActualizarCelda"),
                cortado ? std::vector<std::string>{std::string("ActualizarCelda 1 1 ") + c.guardado + "|"}
                        : std::vector<std::string>{});
    } else {
      EXPECT_STREQ(t.Registros()[0].Izquierdo, "2.000");
      // Row 1 is the first record, under the titles; a refused text is replaced by the value the
      // record still holds.
      EXPECT_EQ(De(l, "ActualizarCelda"), std::vector<std::string>{"ActualizarCelda 1 1 2.000|"});
      EXPECT_EQ(Boxes(), std::vector<std::string>{"Izquierdo: el valor " + std::string(c.escrito) + " no es v\xe1lido."});
    }
  }
}

// The press is on record 1, which is grid row 2. The cells show B on both sides, but the file gets
// -2.000 twice.
TEST_F(GridTableEdits, TheCrownButtonSetsBothSidesOfTheRow) {
  const char* ruta = "\\Msl\\Obra\\P.per";
  root_.Write(ruta, "0 2.000 3.000\n10 1 1\n");
  Guion("pulsar 1\naceptar\n");
  CTablaPeraltes t(ruta);
  t.Mostrar(0);
  EXPECT_EQ(De(Llamadas(), "ActualizarCelda"),
            (std::vector<std::string>{"ActualizarCelda 2 1 B|", "ActualizarCelda 2 2 B|"}));
  ASSERT_EQ(t.Grabar(), 1);
  EXPECT_EQ(root_.Read(ruta), "0.000 2.000 3.000\n10.000 -2.000 -2.000\n");
}

// Moving the second row to station 10 leaves the three at the same station, so the elevation alone
// decides their order: 1, 5, 9.
TEST_F(GridTableEdits, ProfileIsWrittenByStationThenElevation) {
  const char* ruta = "\\Msl\\Obra\\L.lon";
  root_.Write(ruta, "10 5 A\n0 9 B\n10 1 C\n");
  Guion("editar 1 0 10\neditar 1 2 road_edge\naceptar\n");
  CTablaLongitudinal t(ruta);
  t.Mostrar(0);
  ASSERT_EQ(t.Grabar(), 1);
  EXPECT_EQ(root_.Read(ruta), "10.000 1.000 C\n10.000 5.000 A\n10.000 9.000 road_edge\n");
}

// Row 0 does not exist yet; the edit creates it and sets only the elevation, so the station is
// saved as 0.000 and the code stays empty.
TEST_F(GridTableEdits, AnEmptyTablesFirstEditInsertsItsRow) {
  const char* ruta = "\\Msl\\Obra\\L.lon";
  root_.Write(ruta, "");
  Guion("editar 0 1 7.5\naceptar\n");
  CTablaLongitudinal t(ruta);
  t.Mostrar(0);
  ASSERT_EQ(t.Registros().Numero(), 1);
  EXPECT_EQ(t.Registros()[0].Cota, 7.5);
  ASSERT_EQ(t.Grabar(), 1);
  EXPECT_EQ(root_.Read(ruta), "0.000 7.500 \n");
}

// The index is built first, from the old file. The two rows inserted at station -10 are then saved
// ahead of the others, so an index left as it was would lead to the wrong lines. Reading the three
// stations through the index shows that Grabar made it anew.
TEST_F(GridTableEdits, SectionsAreReadRightThroughTheRebuiltIndex) {
  const char* ruta = "\\Msl\\Obra\\T.trv";
  root_.Write(ruta, "0 -1 100 A\n0 1 100 B\n20 -1 101 A\n20 1 101 B\n");
  {
    CTransversales s;
    s.LeerFichero(ruta);
    ASSERT_EQ(s.CrearIndice(ruta), 1);
  }
  // A section added before the others moves every line of the file.
  Guion("insertar\neditar 4 0 -10\neditar 4 1 -2\neditar 4 2 90\neditar 4 3 X\ninsertar\neditar 5 0 -10\n"
        "editar 5 1 2\neditar 5 2 91\naceptar\n");
  CTablaTransversales t(ruta);
  t.Mostrar(0);
  ASSERT_EQ(t.Grabar(), 1);
  CTransversales s;
  // Without an index that loads, the reads below would not prove anything about it.
  ASSERT_EQ(s.LeerIndice(ruta), 1);
  struct Caso {
    double pk;
    std::vector<double> cotas;
  } casos[] = {{-10, {90, 91}}, {0, {100, 100}}, {20, {101, 101}}};
  for (const Caso& c : casos) {
    CVectorBloques<PuntoTransversal> puntos;
    ASSERT_GT(s.LeerTransversal(puntos, ruta, c.pk), 0) << c.pk;
    std::vector<double> cotas;
    for (int i = 0; i < puntos.Numero(); ++i) cotas.push_back(puntos[i].Cota);
    EXPECT_EQ(cotas, c.cotas) << c.pk;
  }
}

// The result is 0 because of the index, but the sections are already on disk by then, sorted by
// station and with the edit: row 0 was station 20, whose elevation becomes 105.
TEST_F(GridTableEdits, AnIndexThatCannotBeRebuiltIsDeletedAndSaidSo) {
  const char* ruta = "\\Msl\\Obra\\T.trv";
  root_.Write(ruta, "20 -1 101 A\n0 -1 100 A\n");
  // The index's place is taken by a folder: it can be neither written nor deleted.
  std::filesystem::create_directories(root_.Real("\\Msl\\Obra\\T.bin"));
  Guion("editar 0 2 105\naceptar\n");
  CTablaTransversales t(ruta);
  t.Mostrar(0);
  EXPECT_EQ(t.Grabar(), 0);
  EXPECT_EQ(root_.Read(ruta), "   0.000   -1.000  100.000 A\n  20.000   -1.000  105.000 A\n") << "the sections are saved";
  EXPECT_EQ(Boxes(), std::vector<std::string>{"No se pudo rehacer el \xedndice de " + std::string(ruta) +
                                               ": se ha borrado y se rehar\xe1 al leer las secciones"});
}

// For each table the script inserts two rows, changes the first and cancels. Memory must be left
// with the one record loaded, the file must be unchanged, and Grabar gives 1 because there is
// nothing to save.
TEST_F(GridTableEdits, CancelWritesNothingAndKeepsWhatWasShown) {
  struct Caso {
    const char* ruta;
    const char* contenido;
    std::function<int(const char*)> editar;  // shows, saves, gives the rows left in memory
  } casos[] = {
      {"\\Msl\\Obra\\P.per", "0 1.000 1.000\n", [](const char* r) {
         CTablaPeraltes t(r);
         t.Mostrar(0);
         EXPECT_EQ(t.Grabar(), 1);
         return t.Registros().Numero();
       }},
      {"\\Msl\\Obra\\L.lon", "0 1 A\n", [](const char* r) {
         CTablaLongitudinal t(r);
         t.Mostrar(0);
         EXPECT_EQ(t.Grabar(), 1);
         return t.Registros().Numero();
       }},
      {"\\Msl\\Obra\\P.pun", "P1 1.000 1.000 1.000 \n", [](const char* r) {
         CTablaPuntos t(r);
         t.Mostrar(0);
         EXPECT_EQ(t.Grabar(), 1);
         EXPECT_EQ(t.Registros()[0].X, 1.0);
         return t.Registros().Numero();
       }},
      {"\\Msl\\Obra\\T.trv", "0 -1 100 A\n", [](const char* r) {
         CTablaTransversales t(r);
         t.Mostrar(0);
         EXPECT_EQ(t.Grabar(), 1);
         return t.Secciones().Puntos().Numero();
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta);
    root_.Write(c.ruta, c.contenido);
    Guion("insertar\ninsertar\neditar 0 0 55\ncancelar\n");
    // Kept insertions would make it three rows.
    EXPECT_EQ(c.editar(c.ruta), 1);
    EXPECT_EQ(root_.Read(c.ruta), c.contenido);
  }
  // The in-memory sections the survey screens read back stay as given.
  CTablaTransversales memoria;
  PuntoTransversal p;
  p.PK = 5;
  memoria.Secciones().Puntos().Anadir(p);
  Guion("borrar 0\ninsertar\ncancelar\n");
  memoria.Mostrar(0);
  ASSERT_EQ(memoria.Secciones().Puntos().Numero(), 1);
  // Deleting one row and inserting another leaves the count at 1, so the station is checked to
  // prove that it is the original record.
  EXPECT_EQ(memoria.Secciones().Puntos()[0].PK, 5.0);
}

TEST_F(GridTableEdits, AFailedWriteKeepsTheFileAndSaysWhich) {
  const char* ruta = "\\Msl\\Obra\\L.lon";
  root_.Write(ruta, "0 1 A\n");
  Guion("editar 0 1 9\naceptar\n");
  CTablaLongitudinal t(ruta);
  t.Mostrar(0);
  {
    // Four bytes are fewer than the new line needs, so the write fails part way. The block ends
    // the limit before the file is read back.
    plat::testing::FileSizeLimit lleno(4);
    EXPECT_EQ(t.Grabar(), 0);
  }
  // The old content must survive whole, not cut to what fitted.
  EXPECT_EQ(root_.Read(ruta), "0 1 A\n");
  EXPECT_EQ(Boxes(), std::vector<std::string>{"No se pudo guardar " + std::string(ruta) +
                                               ": el fichero anterior se conserva"});
}

// In mode 1 a press on a row ends the grid and leaves the choice in EditarFila and
// FilaSeleccionada, counted from 0. The records are emptied at the same time, so the deletion that
// the script still tries after the press finds no rows.
TEST_F(GridTableEdits, ChoosingARowClosesTheBrowserForTheEditor) {
  root_.Write("\\Msl\\Obra\\E.eje", "0 0 0 100 0 0\n10 0 10 100 0 0\n");
  // A line that is no vertex is no row of zeros.
  root_.Write("\\Msl\\Obra\\R.ras", "0 100 0 0 0\n7\n50 101 0 0 0\n");
  Guion("pulsar 1\nborrar 0\n");
  CTablaEjes e("\\Msl\\Obra\\E.eje");
  e.Mostrar(1);
  EXPECT_TRUE(e.EditarFila);
  EXPECT_EQ(e.FilaSeleccionada, 1);
  EXPECT_EQ(e.Registros().Numero(), 0) << "the library's closing checks see no rows";
  // The script has one block for each showing; the empty block before the separator stands for the
  // alignment table's, already played.
  Guion("---\npulsar 1\nborrar 0\n");
  CTablaRasantes r("\\Msl\\Obra\\R.ras");
  r.Mostrar(1);
  EXPECT_TRUE(r.EditarFila);
  EXPECT_EQ(r.FilaSeleccionada, 1);
  auto l = Llamadas();
  // One closing for each of the two tables.
  EXPECT_EQ(De(l, "TerminarGrid").size(), 2u);
  // Loading again clears the choice and reads the rows back from the file: two, because the line
  // "7" is no vertex.
  r.Cargar();
  EXPECT_FALSE(r.EditarFila);
  EXPECT_EQ(r.Registros().Numero(), 2);
}

}  // namespace
