#include "geodesy/epsg_descriptions.h"

#include <gtest/gtest.h>

#include <string>

#include "geodesy/tests/epsg_fixture.h"

namespace {

class Descripciones : public ::testing::Test, protected epsg::Raiz {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Sql("CREATE TABLE area (AREA_CODE INTEGER PRIMARY KEY, AREA_OF_USE TEXT);"
                    "CREATE TABLE datum (DATUM_CODE INTEGER PRIMARY KEY, AREA_OF_USE_CODE INTEGER, REMARKS TEXT, "
                    "REVISION_DATE TEXT);"
                    "INSERT INTO area VALUES (1, 'Spain - mainland, Balearic Islands.'), (2, NULL),"
                    " (3, 'Europe;' || char(10) || 'Norway..North Sea');"
                    "INSERT INTO datum VALUES (6230, 1, '" + std::string(600, 'r') + "', '2011-05-13'),"
                    " (6231, 3, NULL, '2003-01-01'), (6232, 2, NULL, NULL);"));
  }
  std::string Lineas(const CVectorBloques<TextoNombre>& v) {
    std::string s;
    for (int i = 0; i < v.Numero(); ++i) s += std::string("[") + v.Elemento(i).t + "]";
    return s;
  }
};

TEST_F(Descripciones, AreaOfUseLinesAndRemarks) {
  CVectorBloques<TextoNombre> l;
  ASSERT_EQ(AreaUsoDatumEPSG(epsg::kCarpeta, l, "6230"), 1);
  EXPECT_EQ(Lineas(l), "[Spain - mainland][ Balearic Islands]");
  CVectorBloques<TextoNombre> m;
  ASSERT_EQ(AreaUsoDatumEPSG(epsg::kCarpeta, m, "6231"), 1);
  EXPECT_EQ(Lineas(m), "[Europe][Norway][North Sea]");
  CVectorBloques<TextoNombre> n;
  EXPECT_EQ(AreaUsoDatumEPSG(epsg::kCarpeta, n, "6232"), 0);  // NULL area
  EXPECT_EQ(AreaUsoDatumEPSG(epsg::kCarpeta, n, "9999"), 1);  // no such code: untouched
  EXPECT_EQ(n.Numero(), 0);

  CVectorBloques<TextoLargo> t;
  ASSERT_EQ(ObservacionesDatumEPSG(epsg::kCarpeta, t, "6230"), 1);
  ASSERT_EQ(t.Numero(), 2);
  EXPECT_EQ(std::string(t.Elemento(0).t), "2011-05-13");
  EXPECT_EQ(std::string(t.Elemento(1).t), std::string(512, 'r'));
  CVectorBloques<TextoLargo> u;
  ASSERT_EQ(ObservacionesDatumEPSG(epsg::kCarpeta, u, "6231"), 1);
  EXPECT_EQ(u.Numero(), 1);
  EXPECT_EQ(ObservacionesDatumEPSG(epsg::kCarpeta, u, "6232"), 0);  // NULL revision date
  EXPECT_EQ(AreaUsoSRCEPSG("\\Nowhere\\", n, "6230"), 0);
}

TEST(MeridianosOrigen, NamesAndList) {
  struct Caso {
    const char* codigo;
    const char* nombre;
    const char* proj;
  } casos[] = {{"8913", "Oslo", "oslo"}, {"8914", "Paris", "paris"}, {"8999", "Greenwich", "greenwich"},
               {"", "Greenwich", "greenwich"}, {"8905", "Madrid", "madrid"}};
  for (const Caso& c : casos) {
    char nombre[65], proj[32];
    NombreMeridianoOrigen(nombre, c.codigo);
    NombreMeridianoProj(proj, c.codigo);
    EXPECT_STREQ(nombre, c.nombre) << c.codigo;
    EXPECT_STREQ(proj, c.proj) << c.codigo;
  }
  CVectorBloques<TextoNombre> l;
  ListarMeridianosOrigen(l);
  ASSERT_EQ(l.Numero(), 13);
  EXPECT_STREQ(l.Elemento(0).t, "8901 : Greenwich");
  EXPECT_STREQ(l.Elemento(12).t, "8913 : Oslo");
}

}  // namespace
