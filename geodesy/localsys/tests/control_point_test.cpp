#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "geodesy/localsys/control_point.h"
#include "platform/core/msgbox.h"
#include "platform/testing/temp_root.h"

using plat::testing::TempRoot;

TEST(ControlPoint, NewPointIsUnsetAndUsed) {
  CPuntoControl p;
  EXPECT_STREQ(p.Nombre(), "");
  EXPECT_FALSE(p.OrigenPlanoValido());
  EXPECT_FALSE(p.DestinoPlanoValido());
  EXPECT_EQ(p.ResiduoZ(), kNoDefinido);
  EXPECT_TRUE(p.Usado() && p.ControlHorizontal() && p.ControlVertical());
  p.FijarNombre("0123456789012345678901234567890123456789");
  EXPECT_STREQ(p.Nombre(), "01234567890123456789012345678901");
  p.FijarOrigen(1, 2, kNoDefinido);
  EXPECT_TRUE(p.OrigenPlanoValido());
  EXPECT_FALSE(p.OrigenCompletoValido());
}

TEST(ControlPoint, LineRoundTripAndFlags) {
  CPuntoControl p;
  p.FijarNombre("B-12");
  p.FijarOrigen(450123.123456, 4400456.5, 101.25);
  p.FijarDestino(1000.5, 2000.25, kNoDefinido);
  p.FijarResiduoX(-0.00123);
  p.FijarControlVertical(false);
  char linea[kLongitudLineaControl];
  ASSERT_TRUE(p.FormatearTexto(linea));
  EXPECT_STREQ(linea, "B-12 1 1 0 450123.12346 4400456.50000 101.25000 1000.50000 2000.25000 ? -0.00123 ? ?");

  CPuntoControl q;
  ASSERT_TRUE(q.LeerTexto(linea));
  EXPECT_STREQ(q.Nombre(), "B-12");
  EXPECT_NEAR(q.XOrigen(), 450123.12346, 1e-9);
  EXPECT_EQ(q.ZDestino(), kNoDefinido);
  EXPECT_EQ(q.ResiduoX(), -0.00123);
  EXPECT_FALSE(q.ControlVertical());

  struct Case {
    const char* line;
    bool ok, used, horizontal, vertical;
  } cases[] = {
      {"P 2 1 0 1 2 3 4 5 6 ? ? ?", true, false, true, false},
      {"? 1 0 1 1 2 3 4 5 6 ? ? ?\n", true, true, false, true},
      {"P 1 1 1 1 2 3 4 5 6 ? ?", false, false, false, false},  // 12 tokens
      {"P 1 1 1 1 2 3 4 5 six ? ? ?", false, false, false, false},  // damaged number
      {"P\t1 1 1 1 2 3 4 5 6 ? ? ?", false, false, false, false},  // a tab is no separator
  };
  for (const auto& c : cases) {
    CPuntoControl r;
    EXPECT_EQ(r.LeerTexto(c.line), c.ok) << c.line;
    if (!c.ok) continue;
    EXPECT_EQ(r.Usado(), c.used) << c.line;
    EXPECT_EQ(r.ControlHorizontal(), c.horizontal) << c.line;
    EXPECT_EQ(r.ControlVertical(), c.vertical) << c.line;
  }
  CPuntoControl sinNombre;
  ASSERT_TRUE(sinNombre.LeerTexto("? 1 1 1 1 2 3 4 5 6 ? ? ?"));
  EXPECT_STREQ(sinNombre.Nombre(), "");

  // A value too long for the caller's buffer is refused, not overrun.
  p.FijarXOrigen(1e300);
  char corta[64];
  EXPECT_FALSE(p.FormatearTexto(corta, sizeof corta));
  EXPECT_STREQ(corta, "");
}

TEST(ControlList, NameEditingActsOnFirstMatch) {
  CListaPuntosControl lista;
  double x = 1, y = 2, z = 3;
  lista.FijarOrigenPunto("a", &x, &y, &z);
  lista.FijarDestinoPunto("B", &x, &y, &z);
  x = 10;
  lista.FijarDestinoPunto("A", &x, &y, &z);
  ASSERT_EQ(lista.NumeroElementos(), 2);
  EXPECT_EQ(lista.Elemento(0).XDestino(), 10);
  EXPECT_EQ(lista.Elemento(0).XOrigen(), 1);

  CPuntoControl nuevo;
  nuevo.FijarNombre("b");
  nuevo.FijarOrigen(7, 8, 9);
  nuevo.FijarUsado(false);
  lista.AnadirOActualizar(nuevo);
  ASSERT_EQ(lista.NumeroElementos(), 2);
  EXPECT_EQ(lista.Elemento(1).XOrigen(), 7);
  EXPECT_EQ(lista.Elemento(1).XDestino(), kNoDefinido);  // copied across with the rest
  EXPECT_TRUE(lista.Elemento(1).Usado());               // flags stay

  lista.Eliminar(5);  // ignored
  lista.EliminarNombre("A");
  ASSERT_EQ(lista.NumeroElementos(), 1);
  EXPECT_STREQ(lista.Elemento(0).Nombre(), "B");

  plat::ClearRecordedMessageBoxes();
  lista.Eliminar(3, 1);
  EXPECT_EQ(lista.Elemento(1).XOrigen(), kNoDefinido);
  auto cajas = plat::RecordedMessageBoxes();
  ASSERT_EQ(cajas.size(), 2u);
  EXPECT_EQ(cajas[0].text, "\xCDndice fuera de rango");
  EXPECT_EQ(cajas[1].text, "Sub\xEDndice invalido");
  EXPECT_EQ(lista.NumeroElementos(), 1);
}

TEST(ControlList, SourceAndTargetFilesPairByName) {
  TempRoot root;
  root.Write("/Msl/src.txt", "P1 450000.0 4400000.0 100.0\r\nP2,450100.5,4400050.25\n\njunk\nP3 abc 1\n"
                             "0123456789012345678901234567890123456789 1 2 3\n");
  root.Write("/Msl/dst.txt", "p2 100.5 50.25 12\nP1 0 0 10\nP9 1 1\n");
  CListaPuntosControl lista;
  ASSERT_TRUE(lista.CargarFichero("\\Msl\\src.txt", false));
  ASSERT_TRUE(lista.CargarFichero("\\Msl\\dst.txt", true));
  ASSERT_EQ(lista.NumeroElementos(), 4);
  EXPECT_STREQ(lista.Elemento(0).Nombre(), "P1");
  EXPECT_EQ(lista.Elemento(0).ZDestino(), 10.0);
  EXPECT_EQ(lista.Elemento(1).ZOrigen(), kNoDefinido);
  EXPECT_EQ(lista.Elemento(1).XDestino(), 100.5);
  EXPECT_EQ(lista.Elemento(1).ZDestino(), 12.0);
  EXPECT_EQ(std::strlen(lista.Elemento(2).Nombre()), 32u);
  EXPECT_STREQ(lista.Elemento(3).Nombre(), "P9");
  EXPECT_FALSE(lista.Elemento(3).OrigenPlanoValido());
  EXPECT_FALSE(lista.CargarFichero("\\Msl\\missing.txt", false));
}

TEST(ControlList, LargeFileIsReadWhole) {
  TempRoot root;
  std::string texto;
  for (int i = 0; i < 750; ++i) texto += "N" + std::to_string(i) + " " + std::to_string(i) + " 1\n";
  root.Write("/Msl/big.txt", texto);
  CListaPuntosControl lista;
  ASSERT_TRUE(lista.CargarFichero("\\Msl\\big.txt", false));
  EXPECT_EQ(lista.NumeroElementos(), 750);
  EXPECT_EQ(lista.Elemento(749).XOrigen(), 749.0);
}

// Coordinates merge into the pairs by name, ignoring case, the first pair of
// a name taking them; a bound adds no pair beyond it and counts the rest.
TEST(ControlList, NamedCoordinatesMergeWithinTheBound) {
  struct Caso {
    const char* nombre;
    int maximo;
    int pares, fuera;
  };
  const Caso casos[] = {{"no bound", -1, 5, 0}, {"bound above", 10, 5, 0}, {"bound of four", 4, 4, 1},
                        {"bound below the list", 1, 2, 3}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CListaPuntosControl lista;
    for (const char* n : {"A", "a"}) {
      CPuntoControl p;
      p.FijarNombre(n);
      lista.Anadir(p);
    }
    std::vector<CoordenadaNombrada> nuevas = {{"a", 1, 2, 3}, {"B", 4, 5, 6}, {"C", 7, 8, 9}, {"D", 1, 1, 1}};
    EXPECT_EQ(lista.FundirCoordenadas(nuevas, true, c.maximo), c.fuera);
    EXPECT_EQ(lista.NumeroElementos(), c.pares);
    EXPECT_EQ(lista.Elemento(0).XDestino(), 1.0);
    EXPECT_FALSE(Definido(lista.Elemento(1).XDestino()));
    EXPECT_FALSE(Definido(lista.Elemento(0).XOrigen()));
  }
}
