#include "geodesy/crs_assembly.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "geodesy/tests/epsg_fixture.h"
#include "geodesy/tests/goid_fixture.h"

namespace {

class Ensamblado : public ::testing::Test, protected epsg::Raiz {
 protected:
  void SetUp() override {
    Instalar();
    Escribir("UserEllipsoids.dat", "E_BAD;No flattening;6378000.000;0.00000000\n");
    Escribir("UserGeodeticDatums.dat",
             "D_E;Datum without ellipsoid;E_NONE;8901\nD_T;Target without ellipsoid;E_NONE;8901\n"
             "D_F;Flat datum;E_BAD;8901\n");
    Escribir("UserGeographicCRSs.dat", "U_NONE;On a missing datum;D_NONE\nU_E;On D_E;D_E\nU_F;On D_F;D_F\n");
    Escribir("UserGeodeticDatumShifts.dat",
             "S_NONE;From nowhere;*;D_NONE;6326;0;0;*;1;2;3;0;0;0;0\n"
             "S_T;To nowhere;*;6230;D_NONE;0;0;*;1;2;3;0;0;0;0\n"
             "S_E;From D_E;*;D_E;6326;0;0;*;1;2;3;0;0;0;0\n"
             "S_TE;To D_T;*;6230;D_T;0;0;*;1;2;3;0;0;0;0\n"
             "S_F;From D_F;*;D_F;6326;0;0;*;1;2;3;0;0;0;0\n"
             "S_GRID;By grid;*;6230;6258;2;0;SPED2ETV2.gsb;0;0;0;0;0;0;0\n"
             "S_UP;Leaves the folder;*;6230;6258;2;0;..\\..\\etc\\passwd;0;0;0;0;0;0;0\n");
    Escribir("UserVerticalDatumShifts.dat",
             "VDS_OK;EGM96 as a GOID file;*;6326;5171;0;0;egm.goid;0;0;0;0;0;0;0\n"
             "VDS_MISSING;File missing;*;6326;5171;0;0;missing.goid;0;0;0;0;0;0;0\n"
             "VDS_UP;Leaves the folder;*;6326;5171;0;0;..\\egm.goid;0;0;0;0;0;0;0\n"
             "VDS_OTHER;Other datum;*;6326;5130;0;0;egm.goid;0;0;0;0;0;0;0\n");
    Escribir("egm.goid", goid::Constante(50));
    raiz.Write("\\egm.goid", goid::Constante(50));
  }
  DefinicionSRC Definicion() {
    DefinicionSRC d;
    IniciarDefinicionSRC(d);
    return d;
  }
};

TEST_F(Ensamblado, EachFailureHasItsCode) {
  struct Caso {
    const char* nombre;
    int tipo;
    const char *src, *tr, *srcV, *trV;
    int esperado;
  } casos[] = {
      {"complete", 2, "23030", "1633", "", "", 1},
      {"with a geoid", 2, "23030", "1633", "5773", "VDS_OK", 1},
      {"geocentric ignores vertical codes", 0, "4936", "1149", "nothing", "", 1},
      {"empty CRS code", 2, "", "1633", "", "", -1},
      {"unknown CRS", 2, "99999", "1633", "", "", -1},
      {"CRS of another kind", 1, "23030", "1633", "", "", -1},
      {"empty shift code", 2, "23030", "", "", "", -2},
      {"shift of another datum", 2, "23030", "1149", "", "", -2},
      {"unknown vertical CRS", 2, "23030", "1633", "VCRS_NONE", "VDS_OK", -3},
      {"vertical CRS without its shift", 2, "23030", "1633", "5773", "", -4},
      {"unknown vertical shift", 2, "23030", "1633", "5773", "VDS_NONE", -4},
      {"vertical shift to another datum", 2, "23030", "1633", "5773", "VDS_OTHER", -4},
      {"missing source datum", 1, "U_NONE", "S_NONE", "", "", -5},
      {"missing target datum", 2, "23030", "S_T", "", "", -6},
      {"missing source ellipsoid", 1, "U_E", "S_E", "", "", -7},
      {"source ellipsoid without flattening", 1, "U_F", "S_F", "", "", -7},
      {"missing target ellipsoid", 2, "23030", "S_TE", "", "", -8},
      {"missing geoid file", 2, "23030", "1633", "5773", "VDS_MISSING", -9},
      {"geoid file outside the folder", 2, "23030", "1633", "5773", "VDS_UP", -9},
      {"missing grid file", 2, "23030", "S_GRID", "", "", -10},
      {"grid file outside the folder", 2, "23030", "S_UP", "", "", -10},
  };
  for (const Caso& c : casos) {
    DefinicionSRC d = Definicion();
    EXPECT_EQ(EstructuraSRCDesdeEPSG(d, epsg::kCarpeta, c.tipo, c.src, c.tr, c.srcV, c.trV), c.esperado) << c.nombre;
  }
}

TEST_F(Ensamblado, DefinitionFields) {
  DefinicionSRC d = Definicion();
  d.lat_1 = 77;  // not named by Transverse Mercator: kept
  ASSERT_EQ(EstructuraSRCDesdeEPSG(d, epsg::kCarpeta, 2, "23030", "1633", "5773", "VDS_OK"), 1);
  EXPECT_DOUBLE_EQ(d.semiejeMayor, 6378388.0);
  EXPECT_DOUBLE_EQ(d.inversaAplanamiento, 297.0);
  EXPECT_STREQ(d.meridianoOrigen, "greenwich");
  EXPECT_STREQ(d.rejillaDatum, "");
  EXPECT_DOUBLE_EQ(d.dX, -131.0);
  EXPECT_DOUBLE_EQ(d.rZ, -1.144);
  EXPECT_DOUBLE_EQ(d.escala, 9.39);
  EXPECT_EQ(d.tipo, 2);
  EXPECT_EQ(d.metodo, 1);
  EXPECT_DOUBLE_EQ(d.lon_0, -3);
  EXPECT_DOUBLE_EQ(d.k_0, 0.9996);
  EXPECT_DOUBLE_EQ(d.x_0, 500000);
  EXPECT_DOUBLE_EQ(d.lat_1, 77);
  EXPECT_STREQ(d.ficheroGeoide, "\\Geo\\egm.goid");

  // The same codes again give the same definition; without vertical codes the geoid is emptied.
  DefinicionSRC e = d;
  ASSERT_EQ(EstructuraSRCDesdeEPSG(e, epsg::kCarpeta, 2, "23030", "1633", "5773", "VDS_OK"), 1);
  EXPECT_EQ(std::memcmp(&d, &e, sizeof d), 0);
  ASSERT_EQ(EstructuraSRCDesdeEPSG(e, epsg::kCarpeta, 2, "23030", "1633", "", "VDS_NONE"), 1);
  EXPECT_STREQ(e.ficheroGeoide, "");

  // Lambert one parallel: the latitude of origin goes to lat_1; Paris meridian.
  Escribir("UserGeodeticDatumShifts.dat", "GDS_NTFP;NTF (Paris);*;6807;6326;0;0;*;-168;-60;320;0;0;0;0\n");
  ASSERT_EQ(EstructuraSRCDesdeEPSG(e, epsg::kCarpeta, 2, "27572", "GDS_NTFP", "", ""), 1);
  EXPECT_EQ(e.metodo, 3);
  EXPECT_DOUBLE_EQ(e.lat_1, 46.8);
  EXPECT_STREQ(e.meridianoOrigen, "paris");
  EXPECT_DOUBLE_EQ(e.rX, 0);

  // A grid shift names its file below the geodesy folder.
  Escribir("SPED2ETV2.gsb", "grid");
  ASSERT_EQ(EstructuraSRCDesdeEPSG(e, epsg::kCarpeta, 2, "23030", "15932", "", ""), 1);
  EXPECT_STREQ(e.rejillaDatum, "\\Geo\\SPED2ETV2.gsb");
  EXPECT_DOUBLE_EQ(e.dX, 0);
}

TEST(NombresGeodesia, StayInsideTheFolder) {
  const char* validos[] = {"egm.goid", "grids\\PENR2009.gsb"};
  const char* invalidos[] = {"", "..\\x", "a\\..\\..\\x", "\\etc\\x", "c:x", "a/b", "a\\\\b", "a\\"};
  for (const char* n : validos) EXPECT_TRUE(NombreFicheroGeodesiaValido(n)) << n;
  for (const char* n : invalidos) EXPECT_FALSE(NombreFicheroGeodesiaValido(n)) << n;
}

}  // namespace
