#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "geodesy/epsg_records.h"
#include "geodesy/tests/epsg_fixture.h"

namespace {

class FicherosUsuario : public ::testing::Test, protected epsg::Raiz {
 protected:
  void SetUp() override { FicherosVacios(); }
  FiltroConsultaEPSG usuario{kOrigenUsuario, 0, ""};
  char error[kLongitudErrorEPSG] = {};
};

TEST_F(FicherosUsuario, EntriesAreWrittenSortedAndReadBack) {
  CVectorSRCEPSG v;
  SRCEPSG s;
  s.tipo = 2;
  struct Proyectado {
    const char* codigo;
    int metodo;
  } entradas[] = {{"z utm", 0}, {"B_TM", 1}, {"a_lcc2", 2}, {"C_LCC1", 3}, {"d_ster", 4}, {"E_CASS", 5}, {"F_BAD", 7}};
  for (const Proyectado& e : entradas) {
    std::strcpy(s.codigo, e.codigo);
    std::strcpy(s.nombre, "Name; with\nbreak");
    std::strcpy(s.codigoDatum, "6230");
    s.metodo = e.metodo;
    s.husoUTM = 31, s.hemisferio = 's';
    s.lat_0 = 40.5, s.lon_0 = -3.25, s.k_0 = 0.9996, s.x_0 = 500000, s.y_0 = 10, s.lat_1 = 43, s.lat_2 = 45;
    v.Anadir(s);
  }
  ASSERT_EQ(v.GrabarUsuario(epsg::kCarpeta, usuario, 2), 1);
  std::string texto = raiz.Read("\\Geo\\UserProjectedCRSs.dat");
  EXPECT_EQ(texto,
            "a_lcc2;Name, with break;6230;2;40.500000000;-3.250000000;43.000000000;45.000000000;500000.000;10.000\n"
            "B_TM;Name, with break;6230;1;40.500000000;-3.250000000;0.999600000;500000.000;10.000\n"
            "C_LCC1;Name, with break;6230;3;43.000000000;-3.250000000;0.999600000;500000.000;10.000\n"
            "d_ster;Name, with break;6230;4;40.500000000;-3.250000000;0.999600000;500000.000;10.000\n"
            "E_CASS;Name, with break;6230;5;40.500000000;-3.250000000;500000.000;10.000\n"
            "z_utm;Name, with break;6230;0;31;S\n");
  CVectorSRCEPSG leido;
  ASSERT_EQ(leido.Consultar(epsg::kCarpeta, usuario, 2, error), 1);
  ASSERT_EQ(leido.Numero(), 6);
  EXPECT_STREQ(leido.Elemento(5).codigo, "z_utm");
  EXPECT_EQ(leido.Elemento(5).husoUTM, 31);
  EXPECT_EQ(leido.Elemento(5).hemisferio, 'S');
  EXPECT_DOUBLE_EQ(leido.Elemento(2).lat_1, 43);
  EXPECT_EQ(leido.Elemento(0).origen, kOrigenUsuario);
  // Writing with any other origin leaves the file alone.
  FiltroConsultaEPSG todos{0, 0, ""};
  EXPECT_EQ(v.GrabarUsuario(epsg::kCarpeta, todos, 2), 0);
  EXPECT_EQ(raiz.Read("\\Geo\\UserProjectedCRSs.dat"), texto);
}

TEST_F(FicherosUsuario, EmptyFieldsStarsAndRejectedLines) {
  CVectorElipsoidesEPSG e;
  ElipsoideEPSG x;
  std::strcpy(x.codigo, "E1");
  x.semiejeMayor = 6378137, x.inversaAplanamiento = 298.257223563;
  e.Anadir(x);
  ASSERT_EQ(e.GrabarUsuario(epsg::kCarpeta, usuario), 1);
  EXPECT_EQ(raiz.Read("\\Geo\\UserEllipsoids.dat"), "E1;*;6378137.000;298.25722356\n");
  ASSERT_EQ(e.Consultar(epsg::kCarpeta, usuario, error), 1);
  EXPECT_STREQ(e.Elemento(0).nombre, "");

  std::string largo(600, 'x');
  Escribir("UserGeodeticDatumShifts.dat",
           "T1;Grid shift;IGN;6230;6258;2;0;grids\\PENR.gsb;0;0;0;0;0;0;0\n"
           "T2;Too few;IGN;6230;6258;2;0\n" +
               largo + ";0;0;0;0;0;0;0;0;0;0;0;0;0;0\n"
               "T3;Last line;*;6230;6326;1;5;*;1;2;3;4;5;6;7");
  CVectorTransformacionesDatumEPSG t;
  ASSERT_EQ(t.Consultar(epsg::kCarpeta, usuario, 1, error), 1);
  ASSERT_EQ(t.Numero(), 2);
  EXPECT_STREQ(t.Elemento(0).fichero, "grids\\PENR.gsb");
  EXPECT_STREQ(t.Elemento(1).codigo, "T3");
  EXPECT_STREQ(t.Elemento(1).fuenteInformacion, "");
  EXPECT_EQ(t.Elemento(1).reservado, 5);
  EXPECT_DOUBLE_EQ(t.Elemento(1).escala, 7);

  Escribir("UserProjectedCRSs.dat", "P7;Method seven;6230;7;1;2;3;4;5\nP0;Utm;6230;0;30;N\n");
  CVectorSRCEPSG s;
  ASSERT_EQ(s.Consultar(epsg::kCarpeta, usuario, 2, error), 1);
  ASSERT_EQ(s.Numero(), 1);
  EXPECT_STREQ(s.Elemento(0).codigo, "P0");
}

}  // namespace
