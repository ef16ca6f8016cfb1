// The job and data menu rows that show the job's files as tables, and the
// browse-and-edit loop of the alignment and grade-line tables.
#include <gtest/gtest.h>

#include <functional>

#include "app/startup/menu_handlers.h"
#include "project/job_components.h"
#include "project/tests/grid_table_fixture.h"

namespace {

using GridTableMenus = GridTableTest;

// Every case runs in one job and the calls are compared as whole vectors, so a second label or a
// second showing of the grid fails as surely as a missing one.
TEST_F(GridTableMenus, EachRowOpensItsTable) {
  struct Caso {
    void (*comando)(void*, int);
    // Used only when ruta is set, so the -2 of the codes row never reaches FijarFicheroProyecto.
    int tipo;
    const char* ruta;
    const char* contenido;
    const char* etiqueta;
    // The whole recorded call with its argument: 1 for the alignment and grade-line tables, whose
    // rows lead to an editor, and 0 for the other five.
    const char* modo;
  } casos[] = {
      {MenuTablaCodigos, -2, nullptr, nullptr, "SetEtiqueta CODIGOS_GPS", "MostrarGrid 0"},
      {MenuTablaResultados, kComponenteResultados, "\\Msl\\Obra\\Obra.res",
       "D1 C1\t1.000\t2.000\t3.000\tP1\tK1\t1.100\t2.100\t3.100\t0.100\t0.100\t0.100\t\n", "SetEtiqueta RESULTADOS_GPS",
       "MostrarGrid 0"},
      {MenuTablaPuntos, kComponentePuntos, "\\Msl\\Obra\\Obra.pun", "P1 1 2 3 \n", "SetEtiqueta PUNTOS_GPS",
       "MostrarGrid 0"},
      {MenuTablaEjes, kComponenteEje, "\\Msl\\Obra\\Obra.eje", "0 0 0 100 0 0\n", "SetEtiqueta EJES_GPS",
       "MostrarGrid 1"},
      {MenuTablaRasantes, kComponenteRasante, "\\Msl\\Obra\\Obra.ras", "0 100 0 0 0\n", "SetEtiqueta RASANTES_GPS",
       "MostrarGrid 1"},
      {MenuTablaLongitudinal, kComponenteLongitudinal, "\\Msl\\Obra\\Obra.lon", "0 100 A\n",
       "SetEtiqueta LONGITUDINAL_GPS", "MostrarGrid 0"},
      {MenuTablaPeraltes, kComponentePeraltes, "\\Msl\\Obra\\Obra.per", "0 1.000 1.000\n", "SetEtiqueta PERALTES_GPS",
       "MostrarGrid 0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.etiqueta);
    if (c.ruta) {
      root_.Write(c.ruta, c.contenido);
      ASSERT_EQ(FijarFicheroProyecto(c.ruta, c.tipo), 1);
    }
    // Accepted without a change: each edited table writes its file back.
    Guion("aceptar\n");
    // Drops the calls recorded so far, so that l holds those of this command alone.
    Llamadas();
    c.comando(nullptr, 0);
    auto l = Llamadas();
    EXPECT_EQ(De(l, "SetEtiqueta"), std::vector<std::string>{c.etiqueta});
    EXPECT_EQ(De(l, "MostrarGrid"), std::vector<std::string>{c.modo});
    EXPECT_TRUE(Boxes().empty());
  }
}

// In contenido, null and "" are different cases: null leaves the job with no results entry, while
// "" registers a file that exists but has no records, and each has its own box.
TEST_F(GridTableMenus, AJobWithoutTheFileOrItsRecordsSaysSo) {
  struct Caso {
    void (*comando)(void*, int);
    const char* contenido;  // of the job's results file; null: none
    std::string caja;
  } casos[] = {
      {MenuTablaResultados, nullptr, M(1, 5, 175)},
      {MenuTablaResultados, "", M(1, 5, 179)},
      {MenuTablaLongitudinal, nullptr, M(1, 5, 173)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caja);
    // The cases share one job, so an entry registered by one pass has to go before the next.
    QuitarFicheroProyecto("\\Msl\\Obra\\Obra.res", kComponenteResultados);
    if (c.contenido) {
      root_.Write("\\Msl\\Obra\\Obra.res", c.contenido);
      ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Obra\\Obra.res", kComponenteResultados), 1);
    }
    plat::ClearRecordedMessageBoxes();
    c.comando(nullptr, 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{c.caja});
    EXPECT_TRUE(Llamadas().empty());
  }
}

// The line "---" ends the script for one showing of the table. The first case has three parts, so
// the grid is shown three times and the editor is called twice.
TEST_F(GridTableMenus, TheEditorLoopGetsTheChosenRowAndModeThenReshows) {
  struct Llamada {
    std::string ruta;
    // An empty file gives modo 1, with elemento 0 for alignments and -1 for grade lines. With
    // records, the last alignment row (2 of 0 to 2) gives 2 and row 0 gives 3, while the last
    // grade-line row (1 of 0 to 1) gives 3.
    int elemento, modo;
    // EXPECT_EQ on the two vectors needs this comparison.
    bool operator==(const Llamada&) const = default;
  };
  struct Caso {
    void (*comando)(void*, int);
    int tipo;
    const char* ruta;
    const char* contenido;
    const char* guion;
    std::vector<Llamada> esperadas;
    bool ejes;
  } casos[] = {
      // Row 2, then row 0, then the table closed.
      {MenuTablaEjes, kComponenteEje, "\\Msl\\Obra\\Obra.eje", "0 0 0 100 0 0\n10 0 10 100 0 0\n20 0 20 100 0 0\n",
       "pulsar 2\n---\npulsar 0\n---\naceptar\n", {{"\\Msl\\Obra\\Obra.eje", 2, 2}, {"\\Msl\\Obra\\Obra.eje", 0, 3}}, true},
      {MenuTablaEjes, kComponenteEje, "\\Msl\\Obra\\Vacio.eje", "", "editar 0 0 x\npulsar 0\n---\n",
       {{"\\Msl\\Obra\\Vacio.eje", 0, 1}}, true},
      {MenuTablaRasantes, kComponenteRasante, "\\Msl\\Obra\\Obra.ras", "0 100 0 0 0\n50 101 0 0 0\n",
       "pulsar 1\n---\n", {{"\\Msl\\Obra\\Obra.ras", 1, 3}}, false},
      {MenuTablaRasantes, kComponenteRasante, "\\Msl\\Obra\\Vacia.ras", "", "editar 0 0 5\npulsar 0\n---\n",
       {{"\\Msl\\Obra\\Vacia.ras", -1, 1}}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta);
    root_.Write(c.ruta, c.contenido);
    ASSERT_EQ(FijarFicheroProyecto(c.ruta, c.tipo), 1);
    std::vector<Llamada> vistas;
    // Notes its arguments and leaves the file alone, so the table shown again has the same rows
    // and the row numbers in the rest of the script still hold.
    auto editor = [&](const char* r, int e, int m) { vistas.push_back({r, e, m}); };
    FijarEditorEjesTabla(editor);
    FijarEditorRasanteTabla(editor);
    Guion(c.guion);
    Llamadas();
    c.comando(nullptr, 0);
    EXPECT_EQ(vistas, c.esperadas);
    auto l = Llamadas();
    EXPECT_EQ(De(l, "MostrarGrid").size(), c.esperadas.size() + 1) << "shown again after each editing";
  }
  // Without the editor installed: nothing is shown, and the loop ends.
  FijarEditorEjesTabla({});
  root_.Write("\\Msl\\Obra\\Obra.eje", "0 0 0 100 0 0\n");
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Obra\\Obra.eje", kComponenteEje), 1);
  // Two presses are offered, but the grid must be shown once: a loop that went round again would
  // use the second press and record another MostrarGrid.
  Guion("pulsar 0\n---\npulsar 0\n");
  Llamadas();
  plat::ClearRecordedMessageBoxes();
  MenuTablaEjes(nullptr, 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
  EXPECT_EQ(De(Llamadas(), "MostrarGrid").size(), 1u);
}

}  // namespace
