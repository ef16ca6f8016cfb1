/*
 * Checks the two ways of filling a list of section stations: at a fixed interval with constant
 * widths, and from the sections of a reference file widened by an excess on each side. In both, an
 * entry holds a station with its left and right limits, the left one negative. A success returns
 * 1; a failure returns 0, empties the list and shows one message. The fixture supplies the axis
 * file, and each reference test writes its own section file.
 */
#include "survey/road_recording/section_stations.h"

#include <string>
#include <vector>

#include "platform/testing/unreadable_file.h"
#include "project/tests/project_fixture.h"

namespace {

// A straight north from station -100 to 200.
constexpr const char* kEje = "\\Msl\\Obra\\Eje.eje";
constexpr const char* kReferencia = "\\Msl\\Obra\\Ref.tra";

class EstacionesTransversales : public ProyectoTest {
 protected:
  void SetUp() override {
    ProyectoTest::SetUp();
    root_.Write(kEje, "-100 500000 4399900 0 0 0\r\n200 500000 4400200 0 0 0\r\n");
  }
  // Rows are station, left, right. The interval test compares them exactly, which suits its
  // stations and widths, as they are all exact in binary.
  static std::vector<std::vector<double>> Filas(const ListaPKTransversal& l) {
    std::vector<std::vector<double>> r;
    for (int i = 0; i < l.Numero(); ++i) r.push_back({l[i].PK, l[i].Izquierda, l[i].Derecha});
    return r;
  }
};

TEST_F(EstacionesTransversales, EveryIntervalAcrossTheWidths) {
  struct Caso {
    const char* nombre;
    double primero, ultimo, intervalo;
    std::vector<double> estaciones;
  } casos[] = {
      {"every 50", -100, 100, 50, {-100, -50, 0, 50, 100}},
      {"interval 0 gives the ends", 10, 130, 0, {10, 130}},
      {"the end plus 0.001 is the end", 20, 200.001, 100, {20, 120, 200}},
      {"a last step shorter than the interval", 0, 125, 50, {0, 50, 100, 125}},
  };
  // From 0 to 125 every 50 gives 0, 50 and 100, then the limit 125 itself. A limit of 200.001 is
  // brought back to the axis end at 200, so no extra station follows it.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ListaPKTransversal l;
    ASSERT_EQ(ListaPorIntervalo(l, kEje, c.primero, c.ultimo, 200, c.intervalo, 12.5, 20), 1);
    std::vector<std::vector<double>> esperado;
    for (double pk : c.estaciones) esperado.push_back({pk, -12.5, 20});
    EXPECT_EQ(Filas(l), esperado);
  }
  EXPECT_EQ(Boxes(), std::vector<std::string>{});

  ListaPKTransversal l;
  // The list starts with an entry so that the count of 0 below proves the failed call emptied it.
  l.Anadir(PKTransversal{1, 2, 3});
  EXPECT_EQ(ListaPorIntervalo(l, "\\Msl\\Obra\\falta.eje", 0, 100, 200, 10, 5, 5), 0);
  EXPECT_EQ(l.Numero(), 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{M(0, 4, 98)});
}

// The reference file's sections, in file order: stations 0.001 apart are one
// section, -5 and +5 are two; a section wholly right of the axis still
// reaches the left excess; stations outside the range are left out.
TEST_F(EstacionesTransversales, TheReferenceSectionsWidenedByTheExcesses) {
  // A section groups rows by distance from its first station: 5.001 joins 5.000, but 5.002 is
  // 0.002 away and starts another. With excesses 2 and 3, offsets -4 and 6 become -6 and 9. At 20
  // the offsets are 1 and 3, so the left limit counts from the axis, 0 - 2 = -2, and the right is
  // 3 + 3 = 6.
  root_.Write(kReferencia,
              "-150.000 -4.000 99.000 A\r\n"
              "-5.000 -3.000 100.000 A\r\n-5.000 2.000 100.100 B\r\n"
              "5.000 -4.000 100.000 A\r\n5.001 6.000 100.200 B\r\n"
              "5.002 1.000 100.300 E\r\n"
              "20.000 1.000 101.000 E\r\n20.000 3.000 101.500 F\r\n"
              "\r\n"
              "250.000 0.000 102.000 E\r\n");
  struct Caso {
    const char* nombre;
    double primero, ultimo;
    std::vector<std::vector<double>> filas;
  } casos[] = {
      {"whole range, last beyond the end",
       -10,
       200.0005,
       {{-5, -5, 5}, {5, -6, 9}, {5.002, -2, 4}, {20, -2, 6}}},
      {"limits inclusive", 5, 5.002, {{5, -6, 9}, {5.002, -2, 4}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ListaPKTransversal l;
    ASSERT_EQ(ListaDeReferencia(l, kReferencia, c.primero, c.ultimo, 200, 2, 3), 1);
    // Fatal on purpose: a longer list would index past the expected rows below.
    ASSERT_EQ(l.Numero(), static_cast<int>(c.filas.size()));
    for (int i = 0; i < l.Numero(); ++i) {
      EXPECT_DOUBLE_EQ(l[i].PK, c.filas[i][0]) << i;
      EXPECT_DOUBLE_EQ(l[i].Izquierda, c.filas[i][1]) << i;
      EXPECT_DOUBLE_EQ(l[i].Derecha, c.filas[i][2]) << i;
    }
  }
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
}

TEST_F(EstacionesTransversales, AReferenceThatCannotBeReadOrKeepsNoStationStartsNothing) {
  // The only station, 300, lies outside the range 0 to 200, so this file reads well and still
  // yields nothing.
  root_.Write(kReferencia, "300.000 0.000 100.000 E\n");
  struct Caso {
    const char* nombre;
    const char* ruta;
    bool bloqueada;
    std::string mensaje;
  } casos[] = {
      {"missing", "\\Msl\\Obra\\falta.tra", false, M(1, 8, 111)},
      {"unreadable", kReferencia, true, M(1, 8, 111)},
      {"no station in range", kReferencia, false, M(1, 8, 112)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    plat::ClearRecordedMessageBoxes();
    ListaPKTransversal l;
    l.Anadir(PKTransversal{1, 2, 3});
    int r = 0;
    // The block ends the lock before the next case, which needs the same file readable to reach
    // its own message.
    if (c.bloqueada) {
      plat::testing::UnreadableFile bloqueo(root_, c.ruta);
      if (!bloqueo.Effective()) GTEST_SKIP() << "the file stays readable here";
      r = ListaDeReferencia(l, c.ruta, 0, 200, 200, 1, 1);
    } else {
      r = ListaDeReferencia(l, c.ruta, 0, 200, 200, 1, 1);
    }
    EXPECT_EQ(r, 0);
    EXPECT_EQ(l.Numero(), 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{c.mensaje});
  }
}

}  // namespace
