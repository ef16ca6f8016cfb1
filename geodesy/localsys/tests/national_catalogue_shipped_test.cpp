#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "geodesy/localsys/national_catalogue.h"
#include "geodesy/localsys/tests/host_file.h"
#include "geodesy/localsys/saved_systems.h"
#include "platform/core/text.h"
#include "platform/testing/temp_root.h"
#include "platform/testing/test_data.h"

using plat::testing::TempRoot;

namespace {

std::string Entregado(const std::string& nombre) {
  return LeerFicheroReal(plat::testing::SourcePath("resources/Geo/") + nombre);
}

}  // namespace

TEST(ShippedGeodesyData, CatalogueEllipsoidsCountriesAndSavedSystemsRead) {
  TempRoot root;
  const std::string geo = Entregado("Geo.dat");
  ASSERT_GT(geo.size(), 610u);
  EXPECT_EQ(geo.substr(0, 610), CabeceraCatalogoGeo());
  root.Write("/Geo/Geo.dat", geo);
  root.Write("/Geo/Ellip.dat", Entregado("Ellip.dat"));
  root.Write("/Geo/Countries.dat", Entregado("Countries.dat"));
  root.Write("/Geo/sts/Europe-Spain/ETRS89 UTM 30N.sts",
             Entregado("sts/Europe-Spain/ETRS89 UTM 30N.sts"));

  CCatalogoGeo c;
  ASSERT_EQ(c.Cargar("\\Geo\\", nullptr), 1);
  ASSERT_GE(c.Filas.Numero(), 10);
  CVectorElipsoidesCatalogo elipsoides;
  ASSERT_EQ(elipsoides.Cargar("\\Geo\\", nullptr), 1);
  // Every row names a known projection and an ellipsoid of "Ellip.dat", and
  // the countries come sorted, each in one run.
  for (int i = 0; i < c.Filas.Numero(); ++i) {
    const SistemaCatalogo& s = c.Filas.Elemento(i);
    int metodo;
    EXPECT_EQ(MetodoProyeccionDesdeNombre(&metodo, s.Proyeccion), 1) << s.Id;
    bool hay = false;
    for (int k = 0; k < elipsoides.Numero(); ++k) hay = hay || std::string(elipsoides.Elemento(k).Nombre) == s.Elipsoide;
    EXPECT_TRUE(hay) << s.Elipsoide;
    EXPECT_LT(s.Id, 100000);
  }
  for (int i = 1; i < c.Indice.Numero(); ++i)
    EXPECT_LT(plat::CompareNoCase(c.Indice.Elemento(i - 1).Pais, c.Indice.Elemento(i).Pais), 0);
  SistemaCatalogoCompleto ed50;
  ASSERT_EQ(CCatalogoGeo::LeerSistemaCompletoPorId(&ed50, "\\Geo\\", 6), 1);
  EXPECT_STREQ(ed50.Texto[kCampoZona], "30N");
  EXPECT_STREQ(ed50.Texto[kCampoAWgs84], "-87");

  CVectorPaises paises;
  ASSERT_EQ(paises.Cargar("\\Geo\\Countries.dat"), 1);
  EXPECT_GE(paises.Numero(), 4);
  CVectorBloques<TextoNombre> nombres(128);
  int sel;
  CodigosGuardados codigos = {"25830", "", "", ""};
  ListarSistemasGuardados(nullptr, &nombres, &sel, 2, codigos, "\\Geo\\", "", "Europe", "Spain");
  ASSERT_EQ(nombres.Numero(), 1);
  EXPECT_EQ(sel, 0);
}
