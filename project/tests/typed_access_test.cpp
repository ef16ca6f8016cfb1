/*
 * Writes small hand-made data files under a test root and runs the typed readers, writers and
 * searches of the project on them. The round-trip tests read, rewrite and read again, since a
 * rewritten file must be stable even when the input was irregular. The search tests use tables of
 * names or stations with the expected record index, counted from 0. The last test also covers what
 * an insertion leaves behind, its sound and record count, and the saving of the global settings.
 */
#include <string>

#include "platform/core/sound.h"
#include "project/data_files.h"
#include "project/typed_access.h"
#include "project/tests/project_fixture.h"
#include "shell/settings_record.h"

namespace {

using Tipado = ProyectoTest;

// Points and bases that a file holds read back the same once the program
// rewrote them: carriage returns before a line's end or before a NUL byte
// never stay in a field, and a name beginning with '*' is not turned into a
// comment line.
TEST_F(Tipado, RewrittenPointsAndBasesReadBackTheSame) {
  using namespace std::string_literals;
  struct Caso {
    const char* que;
    const char* ruta;
    // A std::string, since two of the contents hold a NUL byte: the s suffix keeps what follows
    // it, where a plain literal would end there.
    std::string contenido;
    const char* nombre;
    const char* codigo;
  } casos[] = {
      {"carriage returns before the line end", "\\Msl\\Obra\\a.pun", "P1 1 2 3 MURO\r\r\n", "P1", "MURO"},
      {"a carriage return before a NUL byte", "\\Msl\\Obra\\b.pun", "P1 1 2 3 MURO\r\0rest\n"s, "P1", "MURO"},
      {"a name beginning with a star", "\\Msl\\Obra\\c.pun", " *P1 1 2 3 MURO\n", "*P1", "MURO"},
      {"an office line with a carriage return before a NUL", "\\Msl\\Obra\\d.prn", "1,100,200,X\r\0\n"s, "1",
       "X"},
      {"a base with a star name", "\\Msl\\Obra\\e.bas", " *B 1 2 3 1.0 BASE\n", "*B", "BASE"},
  };
  for (const Caso& c : casos) {
    root_.Write(c.ruta, c.contenido);
    // The first rewrite may change the layout of the hand-written line, so it is not compared with
    // the input. The second pass reads what the first wrote and must give the same bytes.
    std::string escritos[2];
    for (std::string& escrito : escritos) {
      if (std::string(c.ruta).ends_with(".bas")) {
        CVectorBloques<RegistroBase> v;
        ASSERT_EQ(LeerFicheroBasesVector(v, c.ruta), 1) << c.que;
        ASSERT_EQ(v.Numero(), 1) << c.que;
        EXPECT_STREQ(v[0].Nombre, c.nombre) << c.que;
        EXPECT_STREQ(v[0].Codigo, c.codigo) << c.que;
        ASSERT_EQ(GrabarFicheroBases(c.ruta, &v[0], 1), 1) << c.que;
      } else {
        CVectorBloques<RegistroPunto> v;
        ASSERT_EQ(LeerFicheroPuntos(v, c.ruta), 1) << c.que;
        ASSERT_EQ(v.Numero(), 1) << c.que;
        EXPECT_STREQ(v[0].Nombre, c.nombre) << c.que;
        EXPECT_STREQ(v[0].Codigo, c.codigo) << c.que;
        ASSERT_EQ(GrabarFicheroPuntos(c.ruta, v), 1) << c.que;
      }
      escrito = root_.Read(c.ruta);
    }
    EXPECT_EQ(escritos[1], escritos[0]) << c.que;
  }
}

// A carriage return inside a line reads as a blank: kept in a side that the
// rewrite writes last on its line, the next reading would drop it.
TEST_F(Tipado, ASuperelevationSideWithACarriageReturnReadsBackTheSame) {
  const char* ruta = "\\Msl\\Obra\\c.per";
  // The blank that stands for the first carriage return ends the right side at "-05(!", so the
  // characters after it are not part of the field.
  root_.Write(ruta, "0 -2 -05(!\r2(!\r2\n");
  std::string escritos[2];
  for (std::string& escrito : escritos) {
    RegistroPeralte p[2];
    ASSERT_EQ(LeerFicheroPeraltesArray(p, ruta), 1);
    EXPECT_STREQ(p[0].Derecho, "-05(!");
    ASSERT_EQ(GrabarFicheroPeraltes(ruta, p, 1), 1);
    escrito = root_.Read(ruta);
  }
  EXPECT_EQ(escritos[1], escritos[0]);
}

TEST_F(Tipado, NewPointNamesAndNameSearches) {
  // The numbers read from "7", "12A" and "P3" are 7, 12 and 0, so the next name is 12 + 1 = 13.
  // Names without leading digits count as 0 and give 1, the same name as for a missing file or one
  // with no records.
  struct Caso {
    const char* contenido;  // null: no file
    const char* nombre;
  } casos[] = {{"7 0 0 0 \n12A 0 0 0 \nP3 0 0 0 \n", "13"}, {"A 0 0 0 \nB 0 0 0 \n", "1"}, {nullptr, "1"},
               {"* only a comment\n", "1"}};
  for (const Caso& c : casos) {
    if (c.contenido) root_.Write("\\Msl\\Obra\\n.pun", c.contenido);
    else DeleteFile("\\Msl\\Obra\\n.pun");
    RegistroPunto p;
    NuevoPunto(p, "\\Msl\\Obra\\n.pun");
    EXPECT_STREQ(p.Nombre, c.nombre) << (c.contenido ? c.contenido : "(none)");
    EXPECT_EQ(p.X, kValorNoDefinido);
    EXPECT_STREQ(p.Codigo, "");
  }
  root_.Write("\\Msl\\Obra\\n.pun", "p5 1 1 1 A\nQ 2 2 2 B\nP5 3 3 3 C\n");
  int i = 0;
  EXPECT_EQ(BuscarPunto("P5", "\\Msl\\Obra\\n.pun", i), 1);
  EXPECT_EQ(i, 2) << "the later of p5 and P5";
  EXPECT_EQ(BuscarPunto("Z", "\\Msl\\Obra\\n.pun", i), 0);
  EXPECT_EQ(i, kIndiceNoEncontrado);
  // Record 2 matches the name too but has the code C, so asking for both gives record 0. An empty
  // name then searches by code alone.
  EXPECT_EQ(BuscarPuntoNombreCodigo("p5", "a", "\\Msl\\Obra\\n.pun", i), 1);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(BuscarPuntoNombreCodigo("", "b", "\\Msl\\Obra\\n.pun", i), 1);
  EXPECT_EQ(i, 1);
  CPunto3D c;
  ASSERT_EQ(CoordenadasPunto("\\Msl\\Obra\\n.pun", 2, c), 1);
  EXPECT_EQ(c.z, 3.0);

  root_.Write("\\Msl\\Obra\\b.bse", "M1 1 2 3 1\nm2 4 5 6 0.5 vertice\n");
  RegistroBase b;
  EXPECT_EQ(LeerBasePorNombre(b, "\\Msl\\Obra\\b.bse", "M2", 0), 1);
  EXPECT_EQ(b.X, 4.0);
  EXPECT_EQ(LeerBasePorNombre(b, "\\Msl\\Obra\\b.bse", "M9", 1), 0);
  EXPECT_TRUE(Boxes().empty()) << "quiet";
  EXPECT_EQ(LeerBasePorNombre(b, "\\Msl\\Obra\\b.bse", "M9", 0), 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{M(0, 4, 86) + " : M9"});
  char cad[6][kLongitudCadena];
  ASSERT_EQ(BaseACadenas(cad, "\\Msl\\Obra\\b.bse", 1), 1);
  EXPECT_STREQ(cad[4], "0.5000000");
  EXPECT_STREQ(cad[5], "vertice");
}

TEST_F(Tipado, StationSearchesOnGradeLinesAndSuperelevation) {
  root_.Write("\\Msl\\Obra\\r.ras", "0 100 0 0 0\n100 101 0 0 0\n200 99 0 0 0\n");
  struct Caso {
    // The nearest record wins and a tie goes to the earlier one: 150 is 50 away from both 100 and
    // 200 and gives 1, while 151 gives 2. 100.00005 lies within the tolerance of 100.
    const char* pk;
    int indice;
  } cercana[] = {{"149", 1}, {"150", 1}, {"151", 2}, {"250", 2}, {"-50", 0}, {"100.00005", 1}};
  for (const Caso& c : cercana) {
    // Starts at -1, which is no record's index, so a search that leaves it unset cannot pass.
    int i = -1;
    EXPECT_EQ(BuscarRasanteCercana(c.pk, "\\Msl\\Obra\\r.ras", i), 1) << c.pk;
    EXPECT_EQ(i, c.indice) << c.pk;
  }
  int i = 0;
  EXPECT_EQ(BuscarRasanteCercana("5", "\\Msl\\Obra\\none.ras", i), 0);
  EXPECT_EQ(i, kIndiceNoEncontrado);

  root_.Write("\\Msl\\Obra\\p.per", "0 -2 -2\n100 4 -4\n200 B\n");
  // Here the record that opens the stretch counts, not the nearest one: all stations between 100
  // and 200 belong to record 1. A station before the first record gives 0.
  Caso peralte[] = {{"150", 1}, {"250", 2}, {"-10", 0}, {"100", 1}, {"0.00001", 0}};
  for (const Caso& c : peralte) {
    int k = -1;
    EXPECT_EQ(BuscarPeraltePK(c.pk, "\\Msl\\Obra\\p.per", k), 1) << c.pk;
    EXPECT_EQ(k, c.indice) << c.pk;
  }
  RegistroPeralte r[3];
  ASSERT_EQ(LeerFicheroPeraltes(r, "\\Msl\\Obra\\p.per"), 1);
  // The B of station 200 is read as -2.000 on both sides, so station 150 below can interpolate
  // from 4 to -2 and give 1.
  EXPECT_STREQ(r[2].Izquierdo, "-2.000");
  CVectorBloques<RegistroPeralte> leidos(128);
  ASSERT_EQ(LeerFicheroPeraltes(leidos, "\\Msl\\Obra\\p.per"), 1);
  ASSERT_EQ(leidos.Numero(), 3);
  EXPECT_STREQ(leidos.Elemento(2).Derecho, "-2.000");
  EXPECT_STREQ(leidos.Elemento(1).Izquierdo, r[1].Izquierdo);
  EXPECT_EQ(LeerFicheroPeraltes(leidos, "\\Msl\\Obra\\none.per"), 0);
  struct Interp {
    double pk;
    int resultado;
    double izquierdo, derecho;
  } casos[] = {{50, 1, 1, -3}, {-10, 0, 0, 0}, {0, 1, -2, -2}, {100, 1, 4, -4}, {150, 1, 1, -3}, {250, 0, 0, 0}};
  // At 50, halfway from 0 to 100, the left side is halfway from -2 to 4, which is 1, and the right
  // side is -3. The stations -10 and 250 lie outside the records and give no result.
  for (const Interp& c : casos) {
    double iz = 99, de = 99;
    EXPECT_EQ(PeraltesEnPK(c.pk, iz, de, r, 3), c.resultado) << c.pk;
    if (c.resultado) {
      EXPECT_DOUBLE_EQ(iz, c.izquierdo) << c.pk;
      EXPECT_DOUBLE_EQ(de, c.derecho) << c.pk;
    }
  }
  char cad[3][kLongitudCadena];
  ASSERT_EQ(PeralteACadenas(cad, "\\Msl\\Obra\\p.per", 2), 1);
  // PeralteACadenas reads the record as stored, so B shows as the message text and not as the
  // -2.000 that LeerFicheroPeraltes puts in.
  EXPECT_EQ(std::string(cad[1]), M(0, 4, 129));
  ASSERT_EQ(PeralteACadenas(cad, "\\Msl\\Obra\\p.per", 1), 1);
  EXPECT_STREQ(cad[1], "4.000");

  ElementoRasante v[2] = {{0, 100.0, 0, 0, 0}, {100, 101.0, 0, 0, 0}};
  double g = -1;
  PendienteRasanteEnPK(g, v, 2, 50);
  EXPECT_DOUBLE_EQ(g, 0.01);
  // At a vertex the same record is both the lower and the upper one, so the grade is 0.
  PendienteRasanteEnPK(g, v, 2, 100);
  EXPECT_EQ(g, 0.0);
  // A rise of 0.5 over 1000 is 0.0005, under the 0.001 below which a grade counts as level.
  ElementoRasante llano[2] = {{0, 100.0, 0, 0, 0}, {1000, 100.5, 0, 0, 0}};
  PendienteRasanteEnPK(g, llano, 2, 500);
  EXPECT_EQ(g, 0.0);
  EXPECT_EQ(PendienteRasanteEnPKFichero(g, "\\Msl\\Obra\\r.ras", 150), 1);
  EXPECT_DOUBLE_EQ(g, -0.02);
  double a = 0, b = 0;
  ASSERT_EQ(PKExtremosRasante("\\Msl\\Obra\\r.ras", a, b), 1);
  EXPECT_EQ(b, 200.0);
  int k = 0;
  EXPECT_EQ(BuscarRasantePK(100.00001, "\\Msl\\Obra\\r.ras", k), 1);
  EXPECT_EQ(k, 1);
}

TEST_F(Tipado, WholeFilesInsertionsAndTheSettingsReload) {
  root_.Write("\\Msl\\Obra\\l.lon", "0 100 EJE\n* x\n10 101\n");
  CVectorBloques<PuntoPerfil> perfil;
  ASSERT_EQ(LeerFicheroLongitudinal(perfil, "\\Msl\\Obra\\l.lon"), 1);
  ASSERT_EQ(perfil.Numero(), 2);
  int i = -1;
  // The comment line takes no index: station 10 is record 1, though it stands on the third line.
  EXPECT_EQ(BuscarPerfilPK(10.0001, "\\Msl\\Obra\\l.lon", i), 1) << "0.0001 apart is the same station";
  EXPECT_EQ(i, 1);
  ASSERT_EQ(GrabarFicheroLongitudinal("\\Msl\\Obra\\m.lon", &perfil.Elemento(0), 1), 1);
  EXPECT_EQ(root_.Read("\\Msl\\Obra\\m.lon"), "0.000 100.000 EJE\n");

  CVectorBloques<RegistroPunto> puntos;
  // The second line has no height: its fourth field is not a number and ends up as the code.
  root_.Write("\\Msl\\Obra\\p.csv", "P1,1,2,3.5,ARB\nP2,1,2,PALO\n");
  ASSERT_EQ(LeerFicheroPuntos(puntos, "\\Msl\\Obra\\p.csv"), 1);
  ASSERT_EQ(puntos.Numero(), 2);
  EXPECT_STREQ(puntos[1].Codigo, "PALO");
  ASSERT_EQ(GrabarFicheroPuntos("\\Msl\\Obra\\p.pun", puntos), 1);
  plat::ClearRecordedSounds();
  gConfiguracion = RegistroConfiguracion();
  root_.Write("\\Snd\\es\\warning.wav", "RIFF");
  // Passing the settings makes the insertion play their recording sound; with a null pointer it
  // would beep instead.
  ASSERT_EQ(InsertarPuntoOrdenado("\\Msl\\Obra\\p.pun", puntos[0], &gConfiguracion), 1);
  ASSERT_EQ(plat::RecordedSounds().size(), 1u);
  EXPECT_EQ(plat::RecordedSounds()[0].path, "\\Snd\\es\\warning.wav");
  // P1 was there already: the insertion adds a second record with that name and does not replace
  // the first.
  EXPECT_EQ(ContarRegistrosFichero("\\Msl\\Obra\\p.pun"), 3);

  // Reloading the settings keeps a change not yet saved.
  gConfiguracion.TipoAcuerdo = 0;
  EXPECT_EQ(RecargarConfiguracion("\\Msl\\Obra\\r.ras"), 0);
  EXPECT_EQ(gConfiguracion.TipoAcuerdo, 0);
  // A separate record filled from the file shows that the change was saved, not just left in
  // memory.
  RegistroConfiguracion guardado;
  LeerConfiguracion(guardado);
  EXPECT_EQ(guardado.TipoAcuerdo, 0);
}

}  // namespace
