#include <string>
#include <vector>

#include "project/job_crs.h"
#include "project/job_file.h"
#include "project/tests/fake_services.h"
#include "project/tests/project_fixture.h"

namespace {

using Bloque = ProyectoTest;

TEST_F(Bloque, BlockLineParsing) {
  struct Caso {
    std::string linea;
    int resultado;
    std::string local, crs, td, vertical, tdv;
    double altura, dx, dy, dz;
  } casos[] = {
      {"-,-,0.000,-,0.000,0.000,0.000,-,-\n", 1, "", "", "", "", "", 0, 0, 0, 0},
      {"obra,25830,1.850,GDS_X,1.500,-2.000,0.250,5782,TDV\n", 1, "obra", "25830", "GDS_X", "5782", "TDV", 1.85, 1.5,
       -2.0, 0.25},
      {"NONE,ninguno,0.000,None,0,0,0,NINGUNO,none\r\n", 1, "", "", "", "", "", 0, 0, 0, 0},
      {"-,-,0.000,-,0.000,0.000,0.000,-\n", 0, "", "", "", "", "", 0, 0, 0, 0},  // eight fields
      {"", 0, "", "", "", "", "", 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SistemaCoordenadasProyecto s;
    plat::ClearRecordedMessageBoxes();
    gDesplazamientosProyecto[0] = 99;
    EXPECT_EQ(LeerLineaSRCProyecto(s, c.linea.c_str()), c.resultado) << c.linea;
    if (c.resultado) {
      EXPECT_TRUE(Boxes().empty());
      EXPECT_STREQ(s.SistemaLocal, c.local.c_str());
      EXPECT_STREQ(s.CodigoSRC, c.crs.c_str());
      EXPECT_STREQ(s.CodigoTransformacion, c.td.c_str());
      EXPECT_STREQ(s.CodigoSRCVertical, c.vertical.c_str());
      EXPECT_STREQ(s.CodigoTransformacionVertical, c.tdv.c_str());
      EXPECT_EQ(s.AlturaAntena, c.altura);
      EXPECT_EQ(gDesplazamientosProyecto[0], c.dx);
      EXPECT_EQ(gDesplazamientosProyecto[1], c.dy);
      EXPECT_EQ(gDesplazamientosProyecto[2], c.dz);
    } else {
      EXPECT_EQ(Boxes(), std::vector<std::string>{M(0, 5, 28)}) << c.linea;
    }
  }
}

TEST_F(Bloque, StoredBlockReadsBackAndSetsTheProgramOffsets) {
  ASSERT_EQ(CrearFicheroProyecto(gFicheroProyecto, kProyectoGPS), 1);
  SistemaCoordenadasProyecto s;
  ASSERT_EQ(LeerSistemaCoordenadasProyecto(s), 1);
  std::snprintf(s.CodigoSRC, sizeof s.CodigoSRC, "25830");
  std::snprintf(s.SistemaLocal, sizeof s.SistemaLocal, "obra");
  s.dX = 1.5;
  s.dY = -2;
  s.dZ = 0.25;
  ASSERT_EQ(GrabarSistemaCoordenadasProyecto(s), 1);
  std::string texto = root_.Read(gFicheroProyecto);
  EXPECT_NE(texto.find(M(0, 6, 147) + "obra,25830,0.000,-,1.500,-2.000,0.250,-,-\n\n0.000,0.000,0.000\n"),
            std::string::npos)
      << texto;
  gDesplazamientosProyecto[0] = gDesplazamientosProyecto[1] = gDesplazamientosProyecto[2] = 0;
  SistemaCoordenadasProyecto leido;
  ASSERT_EQ(LeerSistemaCoordenadasProyecto(leido), 1);
  EXPECT_STREQ(leido.SistemaLocal, "obra");
  EXPECT_EQ(gDesplazamientosProyecto[1], -2.0);

  // A name with a comma would make the job unreadable: it is refused and the file kept.
  std::snprintf(s.SistemaLocal, sizeof s.SistemaLocal, "obra,2");
  EXPECT_FALSE(TextoValidoBloqueSRC(s.SistemaLocal));
  EXPECT_EQ(GrabarSistemaCoordenadasProyecto(s), 0);
  EXPECT_EQ(root_.Read(gFicheroProyecto), texto);
}

TEST_F(Bloque, LegacyVersionsMapTheirSystemNames) {
  auto Job = [&](int version, const std::string& bloque) {
    std::string s = "cab\n" + std::to_string(version) + "\ntipo\nGPS\ncomp\n";
    if (version >= 3) s += M(0, 6, 147) + bloque + "\n\n0.000,0.000,0.000\n";
    root_.Write(gFicheroProyecto, s);
  };
  Job(5, "-,UTM30ED50,0.000,-,0.000,0.000,0.000,EGM08,-");
  fakes::sistemasLegados.clear();
  SistemaCoordenadasProyecto s;
  ASSERT_EQ(LeerSistemaCoordenadasProyecto(s), 1);
  EXPECT_EQ(fakes::sistemasLegados, std::vector<std::string>{"UTM30ED50|EGM08"});
  EXPECT_STREQ(s.CodigoSRC, "EPSG:UTM30ED50");
  EXPECT_STREQ(s.CodigoTransformacion, "TD:UTM30ED50");
  EXPECT_STREQ(s.CodigoSRCVertical, "V:EGM08");
  EXPECT_STREQ(s.CodigoTransformacionVertical, "TDV:EGM08");

  plat::ClearRecordedMessageBoxes();
  Job(6, "local,UTM30ED50,0.000,-,0.000,0.000,0.000,-,-");
  EXPECT_EQ(LeerSistemaCoordenadasProyecto(s), 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{M(1, 2, 97)});

  plat::ClearRecordedMessageBoxes();
  Job(2, "");
  EXPECT_EQ(LeerSistemaCoordenadasProyecto(s), 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{M(1, 3, 100)});

  fakes::sistemasLegados.clear();
  Job(8, "-,UTM30ED50,0.000,-,0.000,0.000,0.000,-,-");
  ASSERT_EQ(LeerSistemaCoordenadasProyecto(s), 1);
  EXPECT_TRUE(fakes::sistemasLegados.empty()) << "version 8 codes are codes";
  EXPECT_STREQ(s.CodigoSRC, "UTM30ED50");
}

}  // namespace
