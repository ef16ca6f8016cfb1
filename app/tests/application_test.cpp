#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/tests/app_fixture.h"
#include "gnss/rover_setup.h"
#include "gnss/working_values.h"
#include "platform/core/files.h"
#include "platform/testing/write_faults.h"
#include "project/job_crs.h"
#include "project/job_crs_block.h"
#include "project/job_file.h"

namespace {

using Arranque = AplicacionTest;

struct CasoPrimeraVez {
  const char* nombre;
  bool es, en, apaisada;
  const char* idioma;
  const char* teclado;
};

TEST_F(Arranque, FirstRunChoosesTheLanguageWritesTheRegistryAndSavesTheDefaults) {
  const CasoPrimeraVez casos[] = {
      {"both markers", true, true, false, "es", "1"},
      {"only en", false, true, false, "en", "1"},
      {"only es", true, false, false, "es", "1"},
      {"no marker", false, false, false, "es", "1"},
      {"landscape screen", false, true, true, "en", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::remove(root_.Real("\\Msl\\config.txt").c_str());
    std::remove(root_.Real("\\es.txt").c_str());
    std::remove(root_.Real("\\en.txt").c_str());
    if (c.es) root_.Write("\\es.txt", "");
    if (c.en) root_.Write("\\en.txt", "");
    gConfiguracion = RegistroConfiguracion();
    PantallasAplicacion p;
    bool splash = false;
    p.presentacion = [&] { splash = true; };
    p.pantallaApaisada = [&] { return c.apaisada; };
    FijarPantallasAplicacion(p);

    EXPECT_EQ(IniciarAplicacion(), 0);  // no last job and no start screen
    EXPECT_TRUE(splash);
    EXPECT_STREQ(gConfiguracion.Idioma, c.idioma);
    std::string config = root_.Read("\\Msl\\config.txt");
    EXPECT_NE(config.find(std::string("Idioma=") + c.idioma), std::string::npos);
    EXPECT_NE(config.find(std::string("MostrarTeclado=") + c.teclado), std::string::npos);
    // The reserved codes come from the catalogue of the chosen language.
    EXPECT_EQ(std::string(gConfiguracion.codReservEje), M(0, 10, 30));
    EXPECT_EQ(std::string(gNombresComponentes[4]), M(0, 4, 153));
    EXPECT_EQ(std::string(gNombresComponentes[12]), M(0, 4, 154));

    const std::string idioma = c.idioma;
    EXPECT_EQ(Registro("AppPath"), "\\");
    EXPECT_EQ(Registro("MsgPath"), "\\Msg\\" + idioma + "\\");
    EXPECT_EQ(Registro("DvcPath"), "\\Dvc\\");
    EXPECT_EQ(Registro("GeoPath"), "\\Geo\\");
    EXPECT_EQ(Registro("MslPath"), "\\Msl\\");
    EXPECT_EQ(Registro("Language"), idioma);
    EXPECT_EQ(Registro("PrjPath"), "<no value>");
    EXPECT_STREQ(gCarpetaSonidos, ("\\Snd\\" + idioma + "\\").c_str());
    EXPECT_TRUE(gEnlaceDriverGPS.Cargado());
    gEnlaceDriverGPS.Descargar();
    for (int n = 0; n < kFicherosMensajes; ++n) LiberarCatalogoMensajes(n);
  }
}

TEST_F(Arranque, ALaterRunTakesTheLanguageFromTheSettings) {
  root_.Write("\\Msl\\config.txt", "Idioma=en\r\nMostrarTeclado=1\r\n");
  root_.Write("\\es.txt", "");
  PantallasAplicacion p;
  p.pantallaApaisada = [] { return true; };
  FijarPantallasAplicacion(p);
  EXPECT_EQ(IniciarAplicacion(), 0);
  EXPECT_STREQ(gConfiguracion.Idioma, "en");
  EXPECT_EQ(Registro("Language"), "en");
  EXPECT_EQ(gConfiguracion.MostrarTeclado, 1);  // only a first run looks at the screen
}

// Hidden temporaries that crashed rewrites of an earlier run left in the
// program's folders go at start-up; the files they were to replace stay.
TEST_F(Arranque, StartUpRemovesTheLeftoversOfCrashedRewrites) {
  const char* restos[] = {"\\Msl\\.config.txt.Ab12Cd", "\\Msl\\Obra\\.obra.pun.zz99ZZ", "\\.protect.key.q1w2e3",
                          "\\Geo\\.Geo.dat.000000"};
  root_.Write("\\Msl\\Obra\\obra.pun", "P1 1 2 3\n");
  for (const char* r : restos) {
    root_.Write(r, std::string(4096, 'x'));
    plat::testing::Backdate(root_.Real(r));
  }
  EXPECT_EQ(IniciarAplicacion(), 0);
  for (const char* r : restos) EXPECT_FALSE(std::filesystem::exists(root_.Real(r))) << r;
  EXPECT_EQ(root_.Read("\\Msl\\Obra\\obra.pun"), "P1 1 2 3\n");
}

TEST_F(Arranque, ADriverThatCannotBeLoadedEndsTheProgram) {
  for (const char* marca : {"Ausente", "..\\..\\x"}) {
    SCOPED_TRACE(marca);
    root_.Write("\\Msl\\config.txt", std::string("Idioma=en\r\nGpsMarca=") + marca + "\r\n");
    bool principal = false, inicio = false;
    PantallasAplicacion p;
    p.menuPrincipal = [&] { principal = true; };
    p.inicioProyecto = [&] {
      inicio = true;
      return -1000;
    };
    FijarPantallasAplicacion(p);
    plat::ClearRecordedMessageBoxes();
    EXPECT_EQ(EjecutarAplicacion("\\Fieldora.exe"), 0);
    EXPECT_FALSE(principal);
    EXPECT_FALSE(inicio);
    ASSERT_FALSE(Cajas().empty());
    EXPECT_EQ(Cajas().back(), "The receiver driver cannot be loaded");
    for (int n = 0; n < kFicherosMensajes; ++n) EXPECT_FALSE(CatalogoMensajesCargado(n));
  }
}

TEST_F(Arranque, TheLastJobOrTheJobStartScreenLeadsToTheMainScreen) {
  Catalogos();
  ASSERT_TRUE(CreateDirectory("\\Msl\\Obra"));
  ASSERT_EQ(CrearFicheroProyecto("\\Msl\\Obra\\Obra.prj", kProyectoGPS), 1);
  std::snprintf(gFicheroProyecto, sizeof gFicheroProyecto, "\\Msl\\Obra\\Obra.prj");
  SistemaCoordenadasProyecto s;
  IniciarSistemaCoordenadasProyecto(s);
  std::snprintf(s.CodigoSRC, sizeof s.CodigoSRC, "32631");
  std::snprintf(s.CodigoTransformacion, sizeof s.CodigoTransformacion, "GDS_WGE");
  ASSERT_EQ(GrabarSistemaCoordenadasProyecto(s), 1);
  gFicheroProyecto[0] = '\0';
  for (int n = 0; n < kFicherosMensajes; ++n) LiberarCatalogoMensajes(n);

  struct Caso {
    const char* nombre;
    const char* ultimo;
    int finInicio;
    bool inicio, principal;
  };
  const Caso casos[] = {
      {"last job opens", "\\Msl\\Obra\\Obra.prj", 0, false, true},
      {"last job missing, a job chosen", "\\Msl\\Nada\\Nada.prj", -1000, true, true},
      {"last job missing, screen left", "\\Msl\\Nada\\Nada.prj", 2, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    root_.Write("\\Msl\\config.txt", std::string("Idioma=es\r\nRepPtModNum=64\r\nRepPtModGrCer=4\r\nUltimoProyecto=") +
                                          c.ultimo + "\r\n");
    gPuntoReferenciaReplanteo = {"R", 1.0, 2.0, 3.0};
    gUltimoPuntoReplanteado = {4.0, 5.0, 6.0};
    bool principal = false, inicio = false;
    PantallasAplicacion p;
    p.menuPrincipal = [&] { principal = true; };
    p.inicioProyecto = [&] {
      inicio = true;
      return c.finInicio;
    };
    FijarPantallasAplicacion(p);
    gAvisoPerdidaDatos = 2;  // a silent receiver was noticed before this start
    gPosicionBaseRecibida[0] = 4024.1;  // and a base reported
    gDesplazamientosProyecto[1] = 5.0;
    EXPECT_EQ(EjecutarAplicacion("\\Fieldora.exe"), c.principal ? 1 : 0);
    EXPECT_EQ(gAvisoPerdidaDatos, 0) << "a receiver start may sound again";
    // The stake-out codes come from the settings; no point is kept.
    EXPECT_EQ(gModoTrabajoReplanteo.numerico, 64);
    EXPECT_EQ(gModoTrabajoReplanteo.cercano, 4);
    EXPECT_EQ(gModoTrabajoReplanteo.lejano, 4096);
    EXPECT_STREQ(gPuntoReferenciaReplanteo.nombre, "");
    EXPECT_EQ(gPuntoReferenciaReplanteo.x, -99999999.0);
    EXPECT_EQ(gUltimoPuntoReplanteado.z, -99999999.0);
    EXPECT_EQ(gPosicionBaseRecibida[0], kGPSSinValor);
    EXPECT_EQ(gDesplazamientosProyecto[1], 0.0);
    EXPECT_EQ(inicio, c.inicio);
    EXPECT_EQ(principal, c.principal);
    if (!c.inicio) {
      EXPECT_STREQ(gFicheroProyecto, "\\Msl\\Obra\\Obra.prj");
      EXPECT_STREQ(gFicheroGPS, "\\Msl\\Obra\\Obra.gps");
      EXPECT_EQ(Registro("PrjPath"), "\\Msl\\Obra\\");
      // Without a linked receiver the role is base.
      EXPECT_EQ(gRolReceptor, 0);
    }
    gEnlaceDriverGPS.Descargar();
  }
  gModoTrabajoReplanteo = {8, 4096, 4096};
}

TEST_F(Arranque, SeedingKeepsTheUsersFilesAndRefreshesTheCatalogues) {
  const std::string recursos = std::string(FIELDORA_BIN_DIR) + "/resources";
  root_.Write("\\Geo\\UserProjectedCRSs.dat", "mine\n");
  root_.Write("\\Msg\\es\\COMUN.MSG", "1,1,\"old\"\n");
  // An older copy of a catalogue is replaced; a user definition file stays.
  std::filesystem::last_write_time(root_.Real("\\Msg\\es\\COMUN.MSG"),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365));
  EXPECT_GE(SembrarCarpetaPrograma(recursos), 1);
  EXPECT_EQ(root_.Read("\\Geo\\UserProjectedCRSs.dat"), "mine\n");
  EXPECT_NE(root_.Read("\\Msg\\es\\COMUN.MSG"), "1,1,\"old\"\n");
  EXPECT_EQ(SembrarCarpetaPrograma(recursos), 0);  // nothing left to copy
  EXPECT_EQ(SembrarCarpetaPrograma(root_.Real("\\NoSuchFolder")), -1);
}

}  // namespace
