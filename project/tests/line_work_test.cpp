#include "project/line_work.h"

#include <cstdio>
#include <string>
#include <vector>

#include "project/tests/project_fixture.h"

namespace {

using LineasDeCodigos = ProyectoTest;

RegistroPunto P(const char* nombre, double x, double y, double z, const char* codigo) {
  RegistroPunto p;
  std::snprintf(p.Nombre, sizeof p.Nombre, "%s", nombre);
  p.X = x;
  p.Y = y;
  p.Z = z;
  std::snprintf(p.Codigo, sizeof p.Codigo, "%s", codigo);
  return p;
}

std::vector<std::string> Nombres(const ListaPuntos& l) {
  std::vector<std::string> r;
  for (int i = 0; i < l.Numero(); ++i) r.push_back(l.Elemento(i).Nombre);
  return r;
}

// The first code these screens write for a first point (the reserved code
// and " I") is the start pattern, so the recorded run is found again.
TEST_F(LineasDeCodigos, TheStartAndEndPatternsAreTheCodesTheScreensWrite) {
  EXPECT_EQ(M(0, 10, 31), "%s I");
  EXPECT_EQ(M(0, 10, 32), "%s F");
  EXPECT_EQ(M(0, 10, 34), "%s I");
  EXPECT_EQ(M(0, 10, 35), "%s F");
}

// A new alignment has no file yet: its points are gathered all the same,
// from station 0; with the file the station is its last record's.
TEST_F(LineasDeCodigos, AnAlignmentsPointsAreGatheredWithOrWithoutItsFile) {
  ListaPuntos puntos(128);
  for (const RegistroPunto& p : {P("1", 0, 0, 0, "TEJ I,Otro"), P("2", 1, 0, 0, "TEJ"), P("3", 0, 0, 10, "tej i,Eje"),
                                 P("4", 0, 100, 11, "TEJ,BORDE"), P("5", 5, 5, 5, "MURO"), P("6", 100, 100, 12, "TEJ F"),
                                 P("7", 200, 100, 12, "TEJ"), P("8", 0, 0, 0, "TEJ I,Eje"), P("9", 0, 0, 0, "TEJ I,Otro"),
                                 P("10", 0, 0, 0, "TEJ")})
    puntos.Anadir(p);
  struct Caso {
    const char* contenido;  // nullptr: no file
    double pk;
  } casos[] = {{nullptr, 0.0}, {"", 0.0}, {"0 0 0 0 0 0\n100 0 100 100 0 0\n", 100.0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.contenido ? c.contenido : "no file");
    const char* ruta = "\\Msl\\Obra\\Eje.eje";
    if (c.contenido) root_.Write(ruta, c.contenido);
    ListaPuntos salida(128);
    double pk = -1;
    AgruparEjePorCodigo(salida, pk, puntos, ruta);
    EXPECT_EQ(Nombres(salida), (std::vector<std::string>{"3", "4", "6", "8"}));
    EXPECT_EQ(pk, c.pk);
  }
}

// The first point of every section ("TPT I") belongs to the section's points.
TEST_F(LineasDeCodigos, ASectionsFirstPointIsKept) {
  ListaPuntos puntos(128), salida(128);
  for (const RegistroPunto& p : {P("1", 0, 0, 0, "TPT I,Mod,PK 10"), P("2", 0, 0, 0, "TPT,Mod,PK 10,BORDE"),
                                 P("3", 0, 0, 0, "TPT F"), P("4", 0, 0, 0, "TPTX"), P("5", 0, 0, 0, "TPT_INI,Mod")})
    puntos.Anadir(p);
  FiltrarPuntosPorCodigo(puntos, salida);
  EXPECT_EQ(Nombres(salida), (std::vector<std::string>{"1", "2", "3"}));
}

// One line per station of the section file; a point joins the line of the
// first station whose truncated number its third code names, when its
// second code is the file's name.
TEST_F(LineasDeCodigos, SectionLinesFollowTheStationTheirPointsName) {
  const char* ruta = "\\Msl\\Obra\\Mod.tra";
  root_.Write(ruta, "10 -5 1 A\r\n10 5 1 B\r\n10.5 0 1 E\r\n20 0 1 E\r\n-20 0 1 E\r\n");
  ListaCodigos codigos(128);
  RegistroCodigo tpt;
  std::snprintf(tpt.Nombre, sizeof tpt.Nombre, "TPT");
  tpt.Color = 3;
  codigos.Anadir(tpt);
  ListaPuntos puntos(128);
  for (const RegistroPunto& p : {P("1", 1, 0, 0, "TPT I,Mod,PK 10"), P("2", 2, 0, 0, "TPT,mod,pk 10,BORDE"),
                                 P("3", 3, 0, 0, "TPT I,Mod,PK 20"), P("4", 4, 0, 0, "TPT,Otra,PK 20"),
                                 P("5", 5, 0, 0, "TPT,Mod,PK 20"), P("6", 6, 0, 0, "TPT I,Mod,PK -20"),
                                 P("7", 7, 0, 0, "TPT,Mod,PK 30"), P("8", 8, 0, 0, "TPT")})
    puntos.Anadir(p);
  ListaLineas lineas(128);
  CrearLineasDeFichero(codigos, puntos, lineas, ruta);
  ASSERT_EQ(lineas.Numero(), 4);
  struct Esperado {
    const char* nombre;
    std::vector<double> x;
  } esperado[] = {{"10.000", {1, 2}}, {"10.500", {}}, {"20.000", {3, 5}}, {"-20.000", {6}}};
  for (int k = 0; k < 4; ++k) {
    const LineaCodigo& l = lineas.Elemento(k);
    SCOPED_TRACE(esperado[k].nombre);
    EXPECT_STREQ(l.Nombre, esperado[k].nombre);
    EXPECT_STREQ(l.SegundoNombre, "Mod");
    EXPECT_EQ(l.Color, 3);
    std::vector<double> x;
    if (l.TienePolilineas())
      for (int v = 0; v < l.Polilineas()->Elemento(0).Numero(); ++v) x.push_back(l.Polilineas()->Elemento(0).Elemento(v).x);
    EXPECT_EQ(x, esperado[k].x);
  }
}

}  // namespace
