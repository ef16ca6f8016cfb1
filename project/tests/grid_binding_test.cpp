// The grid library as the tables run it: each table's calls from Iniciar to
// the unloading, its exact column text, no library, missing entries.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "project/alignment_table.h"
#include "project/code_table.h"
#include "project/coordinate_labels.h"
#include "project/grade_line_table.h"
#include "project/point_table.h"
#include "project/profile_table.h"
#include "project/results_table.h"
#include "project/sections_table.h"
#include "project/superelevation_table.h"
#include "project/tests/grid_table_fixture.h"

namespace {

using GridTableBinding = GridTableTest;

// Joins the three labels with a bar so that ConEtiquetas can cut them apart again. They are asked
// for at each call, so the expected texts follow whatever NombresCoordenadas gives at that moment.
// A label must not hold a bar itself, or the cut falls in the wrong place.
std::string Etiquetas() {
  char x[kLongitudNombreCoordenada], y[kLongitudNombreCoordenada], z[kLongitudNombreCoordenada];
  NombresCoordenadas(x, y, z);
  return std::string(x) + "|" + y + "|" + z;
}

// Each table shown once on a file of one record, and what the library saw.
struct Caso {
  const char* tabla;
  const char* ruta;
  const char* contenido;
  std::function<void(const char*)> mostrar;
  std::vector<std::string> llamadas;
  std::string campos;  // "X", "Y", "Z" stand for the coordinate labels
};

// Puts the labels in force into an expected column text, so the cases need not fix the axis names.
// With a label "X", "d{X};0;" becomes "dX;0;".
std::string ConEtiquetas(std::string t) {
  std::string e = Etiquetas();
  std::string x = e.substr(0, e.find('|'));
  std::string resto = e.substr(e.find('|') + 1);
  std::string y = resto.substr(0, resto.find('|')), z = resto.substr(resto.find('|') + 1);
  for (auto [de, a] : {std::pair<std::string, std::string>{"{X}", x}, {"{Y}", y}, {"{Z}", z}}) {
    // The search starts again from the beginning after each replacement, so a label that held its
    // own placeholder would never let the loop end.
    for (std::size_t p; (p = t.find(de)) != std::string::npos;) t.replace(p, de.size(), a);
  }
  return t;
}

template <class T>
std::function<void(const char*)> Con(int modo) {
  // The table lives only inside the call: it is built, shown and destroyed there, so the file has
  // to be written before the function is called.
  return [modo](const char* ruta) {
    T t(ruta);
    t.Mostrar(modo);
  };
}


// The order shared by seven of the eight tables: the settings come after Iniciar and before
// Campos, and what needs the columns comes in tras. The code table spells out its own list because
// it fills its combos after NombreFichero.
std::vector<std::string> Secuencia(std::vector<std::string> ajustes, std::vector<std::string> tras = {}) {
  std::vector<std::string> r = {"Iniciar"};
  r.insert(r.end(), ajustes.begin(), ajustes.end());
  r.push_back("Campos");
  r.insert(r.end(), tras.begin(), tras.end());
  r.insert(r.end(), {"NumDeFilas", "NombreFichero", "RellenarGrid", "MostrarGrid", "Descargar"});
  return r;
}

TEST_F(GridTableBinding, EachTableCallsTheLibraryInOrderWithItsExactColumns) {
  // A column is its title and seven numbers, each closed by a semicolon. The word with \xf3 is
  // split into two literals because the "d" after it is a hexadecimal digit and would be taken
  // into the escape; \xf1 before "o" needs no split.
  std::vector<Caso> casos = {
      {"alignment", "\\Msl\\Obra\\E.eje", "0 1000 2000 50 0 0\n", Con<CTablaEjes>(1),
       Secuencia({"SetEtiqueta", "SetEstadoTeclado", "ActivarBoton", "CampoBusqueda"}),
       "Elemento;0;0;0;0;0;1;1;PK;0;1;3;0;0;1;1;{X};0;1;3;0;0;1;1;{Y};0;1;3;0;0;1;1;Acimut;0;1;4;0;0;1;1;"
       "Par\xe1metro;0;1;3;0;0;1;1;Radio;0;1;3;0;0;1;1;Longitud;0;1;3;0;0;1;1;"},
      {"grade line", "\\Msl\\Obra\\R.ras", "0 100 0 0 0\n", Con<CTablaRasantes>(1),
       Secuencia({"SetEtiqueta", "SetEstadoTeclado", "ActivarBoton", "CampoBusqueda"}),
       "PK;0;1;3;0;0;1;1;Cota;0;1;3;0;0;1;1;Radio;0;1;3;0;0;1;1;Tangente;0;1;3;0;0;1;1;Flecha;1;1;3;0;0;1;1;"},
      {"superelevation", "\\Msl\\Obra\\P.per", "0 2.000 -2.000\n", Con<CTablaPeraltes>(0),
       Secuencia({"SetEtiqueta", "SetEstadoTeclado", "ActivarBoton", "CampoBusqueda"}),
       "PK;0;1;3;1;0;1;1;Izquierdo;0;0;0;1;0;1;1;Derecho;0;0;0;1;0;1;1;"},
      {"profile", "\\Msl\\Obra\\L.lon", "0 100 A\n", Con<CTablaLongitudinal>(0),
       Secuencia({"SetEtiqueta", "SetEstadoTeclado", "CampoBusqueda"}),
       "PK;0;1;3;1;0;1;1;Cota;0;1;3;1;0;1;1;C\xf3" "digo;0;0;0;1;1;1;0;"},
      {"sections", "\\Msl\\Obra\\T.trv", "0 -1 100 A\n", Con<CTablaTransversales>(0),
       Secuencia({"SetEtiqueta", "SetEstadoTeclado", "MostrarUltimos", "CampoBusqueda"}),
       "PK;0;1;3;1;0;1;1;Desplazamiento;0;1;3;1;0;1;1;Cota;0;1;3;1;0;1;1;C\xf3" "digo;0;0;0;1;1;1;0;"},
      {"results", "\\Msl\\Obra\\S.res",
       "D1 C1\t1.000\t2.000\t3.000\tP1\tK1\t1.100\t2.100\t3.100\t0.100\t0.100\t0.100\t\n", Con<CTablaResultados>(0),
       Secuencia({"SetEtiqueta", "SetEstadoTeclado", "RellenarCombos", "DeshabilitarBInsertar", "DeshabilitarBEliminar",
                  "DeshabilitarBDeshacer", "DeshabilitarBBuscar"}),
       "Dise\xf1o;0;0;0;0;0;1;1;Info;0;0;0;0;0;1;1;{X};0;1;3;0;0;1;1;{Y};0;1;3;0;0;1;1;{Z};0;1;3;0;0;1;1;"
       "C\xf3" "digo;1;0;0;0;0;1;1;d{X};0;1;3;0;0;1;1;d{Y};0;1;3;0;0;1;1;d{Z};0;1;3;0;0;1;1;"},
      {"points", "\\Msl\\Obra\\P.pun", "P1 1 2 3 ARB\n", Con<CTablaPuntos>(0),
       Secuencia({"NuevaOpcionMenuTitulo", "SetEtiqueta", "MostrarUltimos", "SetEstadoTeclado", "ActivarBoton",
                  "RellenarCombos", "CampoBusqueda"},
                 {"HabilitarMenuCoordenadasRep", "HabilitarMenuElementosRep"}),
       "Puntos;0;0;0;1;0;1;0;{X};0;1;3;1;0;1;1;{Y};0;1;3;1;0;1;1;{Z};0;1;3;1;0;1;1;C\xf3" "digo;1;0;0;1;1;1;1;"},
      {"codes", kCodigos, nullptr,
       [](const char*) {
         // This table takes no path: it opens the code library that the fixture registered in the
         // job.
         CTablaCodigos t;
         t.Mostrar(0);
       },
       {"Iniciar", "SetEtiqueta", "SetEstadoTeclado", "ActivarBoton", "CampoBusqueda", "DeshabilitarEdicionMultiple",
        "Campos", "NumDeFilas", "NombreFichero", "RellenarCombos", "RellenarGrid", "MostrarGrid", "Descargar"},
       "C\xf3" "digo;0;0;0;1;0;0;0;Tipo;1;0;0;1;1;1;1;Capa;0;0;0;1;0;1;0;Color;2;0;0;1;1;1;1;"
       "S\xedmbolo;0;0;0;0;1;1;1;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabla);
    // The code table's case has no content, since the fixture has already written its library with
    // one code.
    if (c.contenido) root_.Write(c.ruta, c.contenido);
    // Reading the log also deletes it, so what follows belongs to this case alone.
    Llamadas();
    c.mostrar(c.ruta);
    auto llamadas = Llamadas();
    // Nombres folds a run of RellenarGrid into one name, so the expected list does not depend on
    // how many cells are filled.
    EXPECT_EQ(Nombres(llamadas), c.llamadas);
    EXPECT_EQ(De(llamadas, "Campos"), std::vector<std::string>{"Campos " + ConEtiquetas(c.campos)});
    // Title row plus the single record.
    EXPECT_EQ(De(llamadas, "NumDeFilas"), std::vector<std::string>{"NumDeFilas 2"});
    EXPECT_TRUE(Boxes().empty());
  }
}

// With no records the row count is still 1, for the titles, and no cell is filled. The library is
// given the file's name without its folder.
TEST_F(GridTableBinding, AnEmptyTableShowsOnlyItsTitleRow) {
  root_.Write("\\Msl\\Obra\\vacio.pun", "");
  CTablaPuntos t("\\Msl\\Obra\\vacio.pun");
  t.Mostrar(0);
  auto llamadas = Llamadas();
  EXPECT_EQ(De(llamadas, "NumDeFilas"), std::vector<std::string>{"NumDeFilas 1"});
  EXPECT_TRUE(De(llamadas, "RellenarGrid").empty());
  EXPECT_EQ(De(llamadas, "NombreFichero"), std::vector<std::string>{"NombreFichero vacio.pun"});
}

TEST_F(GridTableBinding, WithoutTheLibraryTheTableSaysSoOnceAndWritesNothing) {
  // A library dropped into the writable data folder is never loaded.
  root_.Write("\\Msl\\Tablix.so", "not a library");
  root_.Write("\\Msl\\Tablix.dll", "not a library");
  // A folder that does not exist, so loading fails whatever the data folder holds.
  Biblioteca("no_such_folder");
  const char* ruta = "\\Msl\\Obra\\L.lon";
  // The stations are out of order on purpose: saving a profile sorts it and rewrites its numbers
  // with three decimals, so even a save without edits would change this text.
  root_.Write(ruta, "5 1 A\n0 2 B\n");
  Guion("editar 0 1 9\naceptar\n");
  CTablaLongitudinal t(ruta);
  t.Mostrar(0);
  // Having nothing to write counts as success, so the result is 1 and not 0.
  EXPECT_EQ(t.Grabar(), 1);
  EXPECT_EQ(Boxes(), std::vector<std::string>{M(0, 8, 94)});
  EXPECT_EQ(root_.Read(ruta), "5 1 A\n0 2 B\n");
  EXPECT_TRUE(Llamadas().empty());
}

// Runs the same calls against a full library and one that lacks some entries. Where an entry is
// missing the call gives 0, and the entries that are there, such as NombreFichero, go on working.
TEST_F(GridTableBinding, AMissingEntryDoesNothingAndGivesZero) {
  for (const char* carpeta : {"grid_recording", "grid_missing"}) {
    SCOPED_TRACE(carpeta);
    Biblioteca(carpeta);
    bool completa = std::string(carpeta) == "grid_recording";
    // No table is needed, as the link is tried by itself.
    CTablaGrid* nadie = nullptr;
    CEnlaceGrid e;
    e.Iniciar(nadie);
    ASSERT_TRUE(e.Cargado());
    // The recording library answers 9 to a request for 3, so a result that merely repeated the
    // argument or defaulted to zero would be noticed.
    EXPECT_EQ(e.NumDeFilas(3), completa ? 9 : 0);
    EXPECT_EQ(e.NuevaOpcionMenuTitulo("x"), completa ? 1 : 0);
    e.NombreFichero("f");
    e.Descargar();
    EXPECT_FALSE(e.Cargado());
    // After Descargar even the full library's entry gives 0.
    EXPECT_EQ(e.NumDeFilas(3), 0) << "unloaded";
    auto llamadas = Llamadas();
    // NumDeFilas was called twice, but the call after unloading never reached the library, so the
    // full one logs a single call.
    EXPECT_EQ(De(llamadas, "NumDeFilas").size(), completa ? 1u : 0u);
    EXPECT_EQ(De(llamadas, "NombreFichero"), std::vector<std::string>{"NombreFichero f"});
  }
}

TEST_F(GridTableBinding, TwoShowingsLoadTheLibraryAfreshEachTime) {
  root_.Write("\\Msl\\Obra\\P.pun", "P1 1 2 3 ARB\n");
  root_.Write("\\Msl\\Obra\\L.lon", "0 100 A\n");
  {
    // The points table sets a button and a menu title, which the profile table does not; that
    // makes anything left over from it visible in the second showing.
    CTablaPuntos t("\\Msl\\Obra\\P.pun");
    t.Mostrar(0);
  }
  CTablaLongitudinal l("\\Msl\\Obra\\L.lon");
  l.Mostrar(0);
  // One read takes both showings, which are then told apart by their Iniciar.
  auto llamadas = Llamadas();
  EXPECT_EQ(De(llamadas, "Iniciar").size(), 2u);
  EXPECT_EQ(De(llamadas, "Descargar").size(), 2u);
  // The second showing's calls are its own: no button or menu of the first.
  auto segunda = std::vector<std::string>(
      std::find(llamadas.begin() + 1, llamadas.end(), "Iniciar"), llamadas.end());
  EXPECT_TRUE(De(segunda, "ActivarBoton").empty());
  EXPECT_TRUE(De(segunda, "NuevaOpcionMenuTitulo").empty());
}

// Covers the list with no columns, the default column (empty title, 1 as its second number, zeros
// elsewhere) and a negative last number.
TEST(GridTableColumns, TheColumnTextClosesEveryItem) {
  struct Caso {
    std::vector<ColumnaGrid> columnas;
    const char* texto;
  } casos[] = {
      {{}, ""},
      {{ColumnaGrid()}, ";0;1;0;0;0;0;0;"},
      {{ColumnaGrid("A", 1, 2, 3, 4, 5, 6, 7), ColumnaGrid("B b", 0, 0, 0, 0, 0, 0, -1)},
       "A;1;2;3;4;5;6;7;B b;0;0;0;0;0;0;-1;"},
  };
  for (const Caso& c : casos) {
    ListaColumnas l;
    for (const auto& col : c.columnas) l.Anadir(col);
    // Starts with other text to prove that CamposTexto replaces it and does not append; for the
    // empty list it must end up empty.
    std::string t = "old";
    CamposTexto(l, t);
    EXPECT_EQ(t, c.texto);
  }
}

}  // namespace
