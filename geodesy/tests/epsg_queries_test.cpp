// Catalogue queries and lookups on a small database made here, for the cases
// the real data does not show on demand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "geodesy/epsg_records.h"
#include "geodesy/tests/epsg_fixture.h"

namespace {

const char kEsquema[] = R"(
CREATE TABLE "unit of measure" (UOM_CODE INTEGER PRIMARY KEY, UNIT_OF_MEAS_NAME TEXT, UNIT_OF_MEAS_TYPE TEXT, DEPRECATED INTEGER);
CREATE TABLE area (AREA_CODE INTEGER PRIMARY KEY, AREA_NAME TEXT, AREA_OF_USE TEXT, DEPRECATED INTEGER);
CREATE TABLE ellipsoid (ELLIPSOID_CODE INTEGER PRIMARY KEY, ELLIPSOID_NAME TEXT, SEMI_MAJOR_AXIS REAL, UOM_CODE INTEGER,
  INV_FLATTENING REAL, SEMI_MINOR_AXIS REAL, ELLIPSOID_SHAPE INTEGER, REMARKS TEXT, REVISION_DATE TEXT, DEPRECATED INTEGER);
CREATE TABLE datum (DATUM_CODE INTEGER PRIMARY KEY, DATUM_NAME TEXT, DATUM_TYPE TEXT, ELLIPSOID_CODE INTEGER,
  PRIME_MERIDIAN_CODE INTEGER, AREA_OF_USE_CODE INTEGER, REMARKS TEXT, REVISION_DATE TEXT, DEPRECATED INTEGER);
CREATE TABLE "coordinate reference system" (COORD_REF_SYS_CODE INTEGER PRIMARY KEY, COORD_REF_SYS_NAME TEXT,
  AREA_OF_USE_CODE INTEGER, COORD_REF_SYS_KIND TEXT, COORD_SYS_CODE INTEGER, DATUM_CODE INTEGER,
  SOURCE_GEOGCRS_CODE INTEGER, PROJECTION_CONV_CODE INTEGER, REMARKS TEXT, REVISION_DATE TEXT, DEPRECATED INTEGER);
CREATE TABLE "coordinate_operation method" (COORD_OP_METHOD_CODE INTEGER PRIMARY KEY, COORD_OP_METHOD_NAME TEXT, DEPRECATED INTEGER);
CREATE TABLE coordinate_operation (COORD_OP_CODE INTEGER PRIMARY KEY, COORD_OP_NAME TEXT, COORD_OP_TYPE TEXT,
  SOURCE_CRS_CODE INTEGER, TARGET_CRS_CODE INTEGER, AREA_OF_USE_CODE INTEGER, COORD_OP_METHOD_CODE INTEGER,
  REMARKS TEXT, INFORMATION_SOURCE TEXT, REVISION_DATE TEXT, DEPRECATED INTEGER);
CREATE TABLE "coordinate_operation parameter" (PARAMETER_CODE INTEGER PRIMARY KEY, PARAMETER_NAME TEXT);
CREATE TABLE "coordinate_operation parameter usage" (COORD_OP_METHOD_CODE INTEGER, PARAMETER_CODE INTEGER, SORT_ORDER INTEGER);
CREATE TABLE "coordinate_operation parameter value" (COORD_OP_CODE INTEGER, COORD_OP_METHOD_CODE INTEGER,
  PARAMETER_CODE INTEGER, PARAMETER_VALUE REAL, PARAM_VALUE_FILE_REF TEXT, UOM_CODE INTEGER);

INSERT INTO "unit of measure" VALUES (9001,'metre','length',0),(9002,'foot','length',0),(9102,'degree','angle',0),
  (9110,'sexagesimal DMS','angle',0),(9101,'radian','angle',0),(9109,'microradian','angle',0),(9104,'arc-second','angle',0),
  (9201,'unity','scale',0),(9202,'parts per million','scale',0);
INSERT INTO area VALUES (1,'Spain','Spain - onshore, mainland. Balearic Islands.',0),(2,'Portugal','Portugal - mainland',0);
INSERT INTO ellipsoid VALUES (7022,'International 1924',6378388,9001,297,NULL,1,NULL,'2001-01-01',0),
  (7001,'Airy 1830',6377563.396,9001,NULL,6356256.909,1,NULL,NULL,0),
  (7035,'Sphere',6371000,9001,NULL,6371000,0,NULL,NULL,0),
  (7099,'Old ellipsoid',6378000,9001,300,NULL,1,NULL,NULL,1),
  (7005,'Feet ellipsoid',20926000,9002,295,NULL,1,NULL,NULL,0);
INSERT INTO datum VALUES (6230,'European Datum 1950','geodetic',7022,8901,1,'Remarks of ED50','2002-02-02',0),
  (6326,'World Geodetic System 1984','geodetic',7022,8901,1,NULL,'2003-03-03',0),
  (6999,'Old datum','geodetic',7022,8901,1,NULL,'2003-03-03',1),
  (5130,'Alicante','vertical',NULL,NULL,1,NULL,'2003-03-03',0);
INSERT INTO "coordinate reference system" VALUES
  (4230,'ED50',1,'geographic 2D',6422,6230,NULL,NULL,NULL,'2004-04-04',0),
  (4326,'WGS 84',1,'geographic 2D',6422,6326,NULL,NULL,NULL,'2004-04-04',0),
  (23030,'ED50 / UTM zone 30N',1,'projected',4400,NULL,4230,16030,NULL,'2004-04-04',0),
  (23099,'ED50 / Packed grid',2,'projected',4400,NULL,4230,16099,NULL,'2004-04-04',0),
  (23098,'ED50 / Feet grid',2,'projected',4400,NULL,4230,16098,NULL,'2004-04-04',0),
  (23097,'ED50 / Equal area',2,'projected',4400,NULL,4230,16097,NULL,'2004-04-04',0),
  (23096,'ED50 / Old grid',2,'projected',4400,NULL,4230,16030,NULL,'2004-04-04',1);
INSERT INTO "coordinate_operation method" VALUES (9807,'Transverse Mercator',0),(9820,'Lambert Azimuthal Equal Area',0),
  (9603,'Geocentric translations',0),(9606,'Position Vector',0),(9615,'NTv2',0);
INSERT INTO coordinate_operation VALUES
  (16030,'UTM zone 30N','conversion',NULL,NULL,1,9807,NULL,NULL,NULL,0),
  (16099,'Packed grid','conversion',NULL,NULL,1,9807,NULL,NULL,NULL,0),
  (16098,'Feet grid','conversion',NULL,NULL,1,9807,NULL,NULL,NULL,0),
  (16097,'Equal area','conversion',NULL,NULL,1,9820,NULL,NULL,NULL,0),
  (1133,'ED50 to WGS 84 (1)','transformation',4230,4326,1,9603,NULL,NULL,NULL,0),
  (1001,'ED50 to WGS 84 (radians)','transformation',4230,4326,1,9606,NULL,'Some agency',NULL,0),
  (1002,'ED50 to WGS 84 (microradians)','transformation',4230,4326,1,9606,NULL,'Some agency',NULL,0),
  (1003,'ED50 to WGS 84 (missing value)','transformation',4230,4326,1,9606,NULL,'Some agency',NULL,0),
  (1004,'ED50 to WGS 84 (old)','transformation',4230,4326,1,9603,NULL,NULL,NULL,1);
INSERT INTO "coordinate_operation parameter" VALUES (8801,'Latitude of natural origin'),(8802,'Longitude of natural origin'),
  (8805,'Scale factor at natural origin'),(8806,'False easting'),(8807,'False northing'),(8605,'X'),(8606,'Y'),(8607,'Z'),
  (8608,'rX'),(8609,'rY'),(8610,'rZ'),(8611,'dS'),(8656,'File');
INSERT INTO "coordinate_operation parameter usage" VALUES (9807,8801,1),(9807,8802,2),(9807,8805,3),(9807,8806,4),(9807,8807,5),
  (9603,8605,1),(9603,8606,2),(9603,8607,3),(9606,8605,1),(9606,8606,2),(9606,8607,3),(9606,8608,4),(9606,8609,5),(9606,8610,6),(9606,8611,7);
INSERT INTO "coordinate_operation parameter value" VALUES
  (16030,9807,8801,0,NULL,9102),(16030,9807,8802,-3,NULL,9102),(16030,9807,8805,0.9996,NULL,9201),
  (16030,9807,8806,500000,NULL,9001),(16030,9807,8807,0,NULL,9001),
  (16099,9807,8801,40.3,NULL,9110),(16099,9807,8802,-3.3015,NULL,9110),(16099,9807,8805,1,NULL,9201),
  (16099,9807,8806,0,NULL,9001),(16099,9807,8807,0,NULL,9001),
  (16098,9807,8801,40,NULL,9102),(16098,9807,8802,-3,NULL,9102),(16098,9807,8805,1,NULL,9201),
  (16098,9807,8806,1640416.67,NULL,9002),(16098,9807,8807,0,NULL,9001),
  (1133,9603,8605,-87,NULL,9001),(1133,9603,8606,-98,NULL,9001),(1133,9603,8607,-121,NULL,9001),
  (1001,9606,8605,1,NULL,9001),(1001,9606,8606,2,NULL,9001),(1001,9606,8607,3,NULL,9001),
  (1001,9606,8608,0.00001,NULL,9101),(1001,9606,8609,0,NULL,9101),(1001,9606,8610,-0.00002,NULL,9101),(1001,9606,8611,5,NULL,9202),
  (1002,9606,8605,1,NULL,9001),(1002,9606,8606,2,NULL,9001),(1002,9606,8607,3,NULL,9001),
  (1002,9606,8608,10,NULL,9109),(1002,9606,8609,0,NULL,9109),(1002,9606,8610,-20,NULL,9109),(1002,9606,8611,5,NULL,9202),
  (1003,9606,8605,1,NULL,9001),(1003,9606,8606,2,NULL,9001),(1003,9606,8607,3,NULL,9001),
  (1003,9606,8608,1,NULL,9104),(1003,9606,8610,1,NULL,9104),(1003,9606,8611,5,NULL,9202);
)";

class EpsgConsultas : public ::testing::Test, protected epsg::Raiz {
 protected:
  void SetUp() override {
    FicherosVacios();
    ASSERT_TRUE(Sql(kEsquema));
    Escribir("UserGeographicCRSs.dat", "U_GEO;My ed50 copy;6230\nU_OTRO;Another;6230\n");
    Escribir("UserEllipsoids.dat", "7022;International (user);6378388.000;297.00000000\n");
  }
  char error[kLongitudErrorEPSG] = {};

  std::string Codigos(const CVectorSRCEPSG& v) {
    std::string s;
    for (int i = 0; i < v.Numero(); ++i) s += std::string(v.Elemento(i).codigo) + " ";
    return s;
  }
};

TEST_F(EpsgConsultas, FiltersByOriginModeAndDeprecation) {
  struct Caso {
    int origen, modo, tipo;
    const char* texto;
    const char* esperado;
    int modoDespues;
    const char* textoDespues;
  } casos[] = {
      {0, 0, 1, "", "4230 4326 U_GEO U_OTRO ", 0, ""},
      {2, 0, 1, "", "4230 4326 ", 0, ""},
      {1, 0, 1, "", "U_GEO U_OTRO ", 0, ""},
      {0, 1, 1, "u_geo", "U_GEO ", 1, "u_geo"},        // user codes ignore case
      {2, 1, 1, "U_GEO", "", 1, "U_GEO"},              // only in the user file
      {0, 2, 1, "ED50", "4230 ", 2, "ED50"},           // LIKE ignores case; the user file does not
      {0, 2, 1, "ed50 copy", "U_GEO ", 2, "ed50 copy"},
      {0, 3, 1, "balearic", "4230 4326 ", 3, "balearic"},  // area: database only
      {0, 2, 2, "grid", "23098 23099 ", 2, "grid"},    // other projections are not listed
      {2, 0, 2, "DEPRECATED#", "23096 ", 0, ""},
      {2, 2, 2, "DEPRECATED#old", "23096 ", 2, "old"},
      {2, 2, 2, "deprecated#old", "", 2, "deprecated#old"},
      {0, 2, 1, "x' OR 1=1 --", "", 2, "x' OR 1=1 --"},
      {0, 2, 1, "%", "", 2, "%"},
      {0, 2, 1, "a;b", "", 2, "a;b"},
  };
  for (const Caso& c : casos) {
    FiltroConsultaEPSG f;
    IniciarFiltroConsultaEPSGTexto(f, c.origen, c.modo, c.texto);
    CVectorSRCEPSG v;
    ASSERT_EQ(v.Consultar(epsg::kCarpeta, f, c.tipo, error), 1) << c.texto << ": " << error;
    EXPECT_EQ(Codigos(v), c.esperado) << c.origen << "/" << c.modo << " '" << c.texto << "'";
    EXPECT_EQ(f.modo, c.modoDespues) << c.texto;
    EXPECT_STREQ(f.texto, c.textoDespues);
  }
}

TEST_F(EpsgConsultas, MissingUserFileOrDatabase) {
  raiz.Write("\\Geo\\UserGeographicCRSs.dat", "");
  std::remove(raiz.Real("\\Geo\\UserGeographicCRSs.dat").c_str());
  FiltroConsultaEPSG f;
  IniciarFiltroConsultaEPSG(f);
  CVectorSRCEPSG v;
  EXPECT_EQ(v.Consultar(epsg::kCarpeta, f, 1, error), 0);
  EXPECT_STREQ(error, "");
  EXPECT_EQ(Codigos(v), "4230 4326 ");
  // A user file that is missing also stops the lookups before the database.
  EXPECT_EQ(v.CargarConParametros(epsg::kCarpeta, "4230", 1, error), 0);

  std::remove(raiz.Real("\\Geo\\EPSG.db").c_str());
  CVectorElipsoidesEPSG e;
  EXPECT_EQ(e.Consultar("\\Geo\\", f, error), 0);
  EXPECT_EQ(std::string(error).rfind("sqlite3_open_v2 error : ", 0), 0u) << error;
  EXPECT_EQ(e.Numero(), 0);
  ASSERT_TRUE(Sql("CREATE TABLE unrelated (x)"));
  EXPECT_EQ(e.Consultar("\\Geo\\", f, error), 0);
  EXPECT_EQ(std::string(error).rfind("sqlite3_prepare_v2 error : ", 0), 0u) << error;
}

TEST_F(EpsgConsultas, EllipsoidsDatumsAndShifts) {
  FiltroConsultaEPSG f;
  IniciarFiltroConsultaEPSGOrigen(f, 2);
  CVectorElipsoidesEPSG e;
  ASSERT_EQ(e.Consultar(epsg::kCarpeta, f, error), 1);
  // The sphere, the deprecated one and the one in feet are not listed; Airy's
  // flattening comes from its axes.
  ASSERT_EQ(e.Numero(), 2);
  EXPECT_STREQ(e.Elemento(0).codigo, "7001");
  EXPECT_NEAR(e.Elemento(0).inversaAplanamiento, 299.3249646, 1e-5);
  IniciarFiltroConsultaEPSGTexto(f, 0, 3, "spain");
  ASSERT_EQ(e.Consultar(epsg::kCarpeta, f, error), 1);
  EXPECT_EQ(e.Numero(), 2);  // no area condition for ellipsoids, no user entries in mode 3
  // The user entry overrides the database one of the same code.
  ASSERT_EQ(e.BuscarCodigo(epsg::kCarpeta, "7022", error), 1);
  EXPECT_EQ(e.Elemento(0).origen, kOrigenUsuario);
  EXPECT_STREQ(e.Elemento(0).nombre, "International (user)");

  CVectorDatumsEPSG d;
  IniciarFiltroConsultaEPSGOrigen(f, 0);
  ASSERT_EQ(d.Consultar(epsg::kCarpeta, f, 0, error), 1);
  ASSERT_EQ(d.Numero(), 1);
  EXPECT_STREQ(d.Elemento(0).codigo, "5130");
  EXPECT_STREQ(d.Elemento(0).codigoElipsoide, "");

  CVectorTransformacionesDatumEPSG t;
  ASSERT_EQ(t.Consultar(epsg::kCarpeta, f, 1, error), 1);
  ASSERT_EQ(t.Numero(), 4);
  EXPECT_STREQ(t.Elemento(0).codigo, "1133");
  EXPECT_STREQ(t.Elemento(0).fuenteInformacion, "*");
  EXPECT_STREQ(t.Elemento(1).fuenteInformacion, "Some agency");
  // Vertical shifts come from the user file only.
  IniciarFiltroConsultaEPSGOrigen(f, 2);
  ASSERT_EQ(t.Consultar(epsg::kCarpeta, f, 0, error), 1);
  EXPECT_EQ(t.Numero(), 0);
}

TEST_F(EpsgConsultas, ParameterUnitsAndArity) {
  CVectorSRCEPSG s;
  ASSERT_EQ(s.CargarConParametros(epsg::kCarpeta, "23099", 2, error), 1) << error;
  EXPECT_DOUBLE_EQ(s.Elemento(0).lat_0, 40.5);
  EXPECT_DOUBLE_EQ(s.Elemento(0).lon_0, -(3 + 30.0 / 60 + 15.0 / 3600));
  // A false easting in feet is dropped: four values do not fit the method.
  EXPECT_EQ(s.CargarConParametros(epsg::kCarpeta, "23098", 2, error), 0);
  EXPECT_EQ(s.CargarConParametros(epsg::kCarpeta, "23097", 2, error), 0);
  // A geographic system needs no parameters.
  ASSERT_EQ(s.CargarConParametros(epsg::kCarpeta, "4230", 1, error), 1);

  const double arcsec = 648000 / 3.14159265358979;
  CVectorTransformacionesDatumEPSG t;
  ASSERT_EQ(t.CargarConParametros(epsg::kCarpeta, "1001", 1, error), 1);
  EXPECT_NEAR(t.Elemento(0).rX, 0.00001 * arcsec, 1e-12);
  EXPECT_NEAR(t.Elemento(0).rZ, -0.00002 * arcsec, 1e-12);
  ASSERT_EQ(t.CargarConParametros(epsg::kCarpeta, "1002", 1, error), 1);
  EXPECT_NEAR(t.Elemento(0).rX, 10e-6 * arcsec, 1e-12);
  EXPECT_DOUBLE_EQ(t.Elemento(0).escala, 5);
  EXPECT_EQ(t.CargarConParametros(epsg::kCarpeta, "1003", 1, error), 0);  // a value missing
  EXPECT_EQ(t.CargarConParametros(epsg::kCarpeta, "9999", 1, error), 0);
}

}  // namespace
