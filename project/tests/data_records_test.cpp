#include <cstring>
#include <string>

#include "project/data_files.h"
#include "project/data_records.h"
#include "project/tests/project_fixture.h"
#include "road/elemento_rasante.h"

namespace {

using Registros = ProyectoTest;

struct Punto {
  int ok;
  std::string nombre;
  double x, y, z;
  std::string codigo, atributo;
};

Punto Leer(const std::string& linea, bool prn) {
  char b[kLongitudLineaDatos];
  std::snprintf(b, sizeof b, "%s", linea.c_str());
  RegistroPunto r;
  std::strcpy(r.Simbolo, "S");
  int ok = prn ? LeerLineaPuntoPRN(r, b) : LeerLineaPunto(r, b);
  EXPECT_STREQ(r.Simbolo, ok ? "" : "S") << linea;
  return {ok, r.Nombre, r.X, r.Y, r.Z, r.Codigo, r.Atributo};
}

TEST_F(Registros, PointLineGrammar) {
  struct Caso {
    const char* linea;
    bool prn;
    Punto esperado;
  } casos[] = {
      {"P1 10.5 20 3 ARB,POSTE \n", false, {1, "P1", 10.5, 20, 3, "ARB,POSTE", ""}},
      {"P1,10.5,20,3\tCOD\tATR\n", false, {1, "P1", 10.5, 20, 3, "COD", "ATR"}},
      {"P1 1 2 3   two words  \n", false, {1, "P1", 1, 2, 3, "two words", ""}},
      {"P1 1 2\n", false, {0, "", 0, 0, 0, "", ""}},
      {"P1,1,2,ARB\n", true, {1, "P1", 1, 2, 0, "ARB", ""}},
      {"P1,1,2,12.5 ARB\n", true, {1, "P1", 1, 2, 12.5, "ARB", ""}},
      {"P1 1 2 12.5  ARB x\tATR\n", true, {1, "P1", 1, 2, 12.5, " ARB x", "ATR"}},
      {"P1,1,2,-3.5\n", true, {1, "P1", 1, 2, 0, "-3.5", ""}},
      {"P1,1,2\n", true, {1, "P1", 1, 2, 0, "", ""}},
      {"P1,1\n", true, {0, "", 0, 0, 0, "", ""}},
  };
  for (const Caso& c : casos) {
    Punto p = Leer(c.linea, c.prn);
    EXPECT_EQ(p.ok, c.esperado.ok) << c.linea;
    if (!p.ok) continue;
    EXPECT_EQ(p.nombre, c.esperado.nombre) << c.linea;
    EXPECT_EQ(p.x, c.esperado.x) << c.linea;
    EXPECT_EQ(p.y, c.esperado.y) << c.linea;
    EXPECT_EQ(p.z, c.esperado.z) << c.linea;
    EXPECT_EQ(p.codigo, c.esperado.codigo) << c.linea;
    EXPECT_EQ(p.atributo, c.esperado.atributo) << c.linea;
  }
  EXPECT_EQ(Leer("N" + std::string(70, 'n') + " 1 2 3\n", false).nombre.size(), 63u);
  EXPECT_TRUE(EsFicheroPuntosPRN("\\a\\b.CSV"));
  EXPECT_FALSE(EsFicheroPuntosPRN("\\a.prn\\b.pun"));
}

TEST_F(Registros, PointsRoundTripWithTheirAttribute) {
  struct Caso {
    const char* codigo;
    const char* atributo;
    const char* linea;
  } casos[] = {
      {"ARB", "", "P 1.000 2.000 3.000 ARB \n"},
      {"", "", "P 1.000 2.000 3.000  \n"},
      {"ARB,POSTE", "7", "P 1.000 2.000 3.000 ARB,POSTE\t7\n"},
      {"", "7", "P 1.000 2.000 3.000  \t7\n"},
  };
  for (const Caso& c : casos) {
    RegistroPunto r;
    std::strcpy(r.Nombre, "P");
    r.X = 1;
    r.Y = 2;
    r.Z = 3;
    std::strcpy(r.Codigo, c.codigo);
    std::strcpy(r.Atributo, c.atributo);
    char linea[kLongitudLineaDatos];
    ASSERT_EQ(FormatearPunto(linea, r), 1);
    EXPECT_STREQ(linea, c.linea);
    RegistroPunto leido;
    ASSERT_EQ(LeerLineaPunto(leido, linea), 1);
    EXPECT_STREQ(leido.Codigo, c.codigo) << "the attribute never becomes part of the code";
    EXPECT_STREQ(leido.Atributo, c.atributo);
  }
  // A record that would not fit a line of the file is refused, not cut.
  RegistroPunto largo;
  std::memset(largo.Nombre, 'n', 63);
  std::memset(largo.Codigo, 'c', 256);
  char linea[kLongitudLineaDatos];
  EXPECT_EQ(FormatearPunto(linea, largo), 0);
  EXPECT_STREQ(linea, "");
}

TEST_F(Registros, BaseSuperelevationGradeAndProfileLines) {
  char b[kLongitudLineaDatos];
  auto L = [&](const std::string& s) {
    std::snprintf(b, sizeof b, "%s", s.c_str());
    return b;
  };
  RegistroBase base;
  ASSERT_EQ(LeerLineaBase(L("B1,100,200,30,0 vertice  geodesico\n"), base), 1);
  EXPECT_EQ(base.Escala, 1.0);
  EXPECT_STREQ(base.Codigo, "vertice  geodesico");
  ASSERT_EQ(LeerLineaBase(L(std::string(40, 'b') + " 1 2 3 0.9996\n"), base), 1);
  EXPECT_EQ(std::string(base.Nombre), std::string(32, 'b'));
  EXPECT_EQ(base.Escala, 0.9996);
  EXPECT_STREQ(base.Codigo, "");
  EXPECT_EQ(LeerLineaBase(L("B1 1 2 3\n"), base), 0);
  ASSERT_EQ(FormatearBase(base, b), 1);
  EXPECT_EQ(std::string(b), std::string(32, 'b') + " 1.000 2.000 3.000 0.99960000 \n");

  RegistroPeralte p;
  ASSERT_EQ(LeerLineaPeralte(p, L("120.5 b\n")), 1);
  EXPECT_STREQ(p.Izquierdo, M(0, 4, 129).c_str());
  EXPECT_STREQ(p.Derecho, M(0, 4, 129).c_str());
  ASSERT_EQ(FormatearPeralte(b, p), 1);
  EXPECT_STREQ(b, "120.500 -2.000 -2.000\n");  // a crown station is written as the normal crown
  ASSERT_EQ(LeerLineaPeralte(p, L("130\t-2.5 3.000\n")), 1);
  EXPECT_STREQ(p.Izquierdo, "-2.5");
  EXPECT_STREQ(p.Derecho, "3.000");
  EXPECT_EQ(LeerLineaPeralte(p, L("130 -2.5\n")), 0);
  std::strcpy(p.Izquierdo, "P");
  ASSERT_EQ(FormatearPeralte(b, p), 1);
  EXPECT_STREQ(b, "130.000 -2.000 -2.000\n");

  ElementoRasante v;
  ASSERT_EQ(LeerLineaRasante(v, L("10 100.5 2000 25 0.15\n")), 1);
  EXPECT_EQ(v.Flecha, 0.15);
  EXPECT_EQ(LeerLineaRasante(v, L("10 100.5 2000 25\n")), 0);
  ASSERT_EQ(FormatearRasante(b, v), 1);
  EXPECT_STREQ(b, "10.000 100.500 2000.000 25.000 0.150\n");

  PuntoPerfil pp;
  ASSERT_EQ(LeerLineaPerfil(pp, L("5 99.25\n")), 1);
  EXPECT_STREQ(pp.Codigo, "");
  ASSERT_EQ(LeerLineaPerfil(pp, L("5 99.25 EJE extra\n")), 1);
  EXPECT_STREQ(pp.Codigo, "EJE");
  EXPECT_EQ(LeerLineaPerfil(pp, L("5\n")), 0);
  ASSERT_EQ(FormatearPerfil(b, pp), 1);
  EXPECT_STREQ(b, "5.000 99.250 EJE\n");
}

}  // namespace
