/*
 * Takes jobs through opening, choosing, creating and switching, and checks the globals,
 * configuration, registry and files that make a job the current one. Jobs are built on disk
 * without becoming current, and the state is copied before a switch, so a refused one can be
 * compared with it. The file chooser and the properties screen are callbacks that give a path or
 * accept the systems. An earlier job has to be opened first, or a refusal would have nothing to
 * preserve. The last tests follow a switch into the map's remembered view, its layers and the
 * reported base position.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/startup/job_properties.h"
#include "app/tests/app_fixture.h"
#include "geodesy/job_crs_services.h"
#include "geodesy/receiver_job_crs.h"
#include "gnss/rover_setup.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/dlg_vista_grafica.h"
#include "platform/automation/automation.h"
#include "platform/core/files.h"
#include "platform/core/paths.h"
#include "project/code_library.h"
#include "project/job_crs.h"
#include "project/job_file.h"
#include "project/typed_access.h"
#include "shell/message_format.h"

namespace {

// The 37 key lines of versions 5 to 7 (no shapefile lines).
std::string ClavesSinShapes() {
  // Every key is left empty, so a job built from these lines names no data files.
  std::string s;
  for (const char* k : {"BSE", "PUN", "EJE", "RAS", "RES", "PER", "LON", "LEA", "DXF", "SUP", "TNL", "BDC"})
    s += std::string(k) + "=\n";
  for (const char* k : {"TRA", "IMG"})
    for (int i = 1; i <= 10; ++i) s += k + std::to_string(i) + "=\n";
  return s;
}

// A storage card named "Storage Card" in a folder beside the root, gone
// again at the end.
class TarjetaPrueba {
 public:
  // The folder must exist before it is announced as a card. It lies beside the test root and not
  // inside it, so this class has to delete it itself.
  explicit TarjetaPrueba(const plat::testing::TempRoot& raiz) : carpeta_(raiz.path() + "-card") {
    std::filesystem::create_directories(carpeta_);
    plat::SetStorageCards({{"Storage Card", carpeta_}});
  }
  // A test may already have called Quitar. The second call does no harm: the list of cards is
  // simply emptied again, and remove_all does not count a missing folder as an error.
  ~TarjetaPrueba() { Quitar(); }
  void Quitar() {
    plat::SetStorageCards({});
    // With an error code remove_all reports a failure instead of throwing, which matters because
    // the destructor comes through here.
    std::error_code ec;
    std::filesystem::remove_all(carpeta_, ec);
  }

 private:
  std::string carpeta_;
};

class CicloProyecto : public AplicacionTest {
 protected:
  void SetUp() override {
    AplicacionTest::SetUp();
    Catalogos("en");
    FijarCarpetasAplicacion("\\", "en");
  }
  // A current-format job with its systems and offsets.
  std::string Trabajo(const std::string& nombre, const char* crs, double dx = 0, double dy = 0, double dz = 0) {
    // The name "A" gives \Msl\A\A.prj. A name can be used once per test, because creating a folder
    // that exists fails.
    std::string carpeta = "\\Msl\\" + nombre;
    std::string ruta = carpeta + "\\" + nombre + ".prj";
    EXPECT_TRUE(CreateDirectory(carpeta.c_str()));
    EXPECT_EQ(CrearFicheroProyecto(ruta.c_str(), kProyectoGPS), 1);
    // The systems are saved into the job named by gFicheroProyecto, so that global has to point to
    // the new job for a moment. It and the offsets are kept here and put back afterwards, which
    // leaves the previous job current.
    char guardado[kLongitudRutaProyecto];
    std::memcpy(guardado, gFicheroProyecto, sizeof guardado);
    double desplazamientos[3];
    std::memcpy(desplazamientos, gDesplazamientosProyecto, sizeof desplazamientos);
    std::snprintf(gFicheroProyecto, sizeof gFicheroProyecto, "%s", ruta.c_str());
    SistemaCoordenadasProyecto s;
    IniciarSistemaCoordenadasProyecto(s);
    // The code is only stored at this point. One that does not exist, such as 99999, is saved
    // without complaint and fails when the job is opened.
    std::snprintf(s.CodigoSRC, sizeof s.CodigoSRC, "%s", crs);
    std::snprintf(s.CodigoTransformacion, sizeof s.CodigoTransformacion, "GDS_WGE");
    s.dX = dx;
    s.dY = dy;
    s.dZ = dz;
    EXPECT_EQ(GrabarSistemaCoordenadasProyecto(s), 1);
    std::memcpy(gFicheroProyecto, guardado, sizeof guardado);
    std::memcpy(gDesplazamientosProyecto, desplazamientos, sizeof desplazamientos);
    return ruta;
  }
  // What a refused switch must leave untouched. The offsets are compared exactly, since they
  // should be the same values and not recalculated ones.
  struct Estado {
    std::string proyecto, carpeta, gps, resultados, ultimo;
    double d[3];
    bool operator==(const Estado&) const = default;
  };
  // Copies the texts out of the global buffers, so the result keeps its values when a later switch
  // overwrites them.
  static Estado Actual() {
    return {gFicheroProyecto, gCarpetaProyecto, gFicheroGPS, gFicheroResultados, gConfiguracion.UltimoProyecto,
            {gDesplazamientosProyecto[0], gDesplazamientosProyecto[1], gDesplazamientosProyecto[2]}};
  }
  // Grid coordinates of one position through the prepared systems.
  static std::vector<double> Proyectar() {
    double x = 0, y = 0, z = 0;
    // A failed transformation gives an empty vector. Two failures would compare equal, so a test
    // has to make sure first that it got two values.
    if (TransformarPosicionGPS(x, y, z, 2.0, 41.0, 100.0) != 1) return {};
    return {x, y};
  }
};

TEST_F(CicloProyecto, OpeningAnOldJobUpgradesItAndMakesItCurrent) {
  // A version 5 job: it has no shapefile keys and gives its system by name. Opening must raise it
  // to version 8, add the SHP lines and put a code in place of the name.
  root_.Write("\\Msl\\Vieja\\Vieja.prj", "cab\n5\ntipo\nGPS\ncomp\n" + ClavesSinShapes() + M(0, 6, 147) +
                                             "-,UTM HUSO 30 IGN,1.800,-,0.000,0.000,0.000,NINGUNO,-\n\n"
                                             "0.000,0.000,0.000\n");
  // A path from some other job, there to show that opening does not keep it.
  std::snprintf(gFicheroResultados, sizeof gFicheroResultados, "\\Msl\\Otra\\Otra.res");
  ASSERT_EQ(AbrirProyecto("\\Msl\\Vieja\\Vieja.prj"), 1) << ::testing::PrintToString(Cajas());
  EXPECT_STREQ(gFicheroProyecto, "\\Msl\\Vieja\\Vieja.prj");
  EXPECT_STREQ(gCarpetaProyecto, "\\Msl\\Vieja\\");
  EXPECT_STREQ(gFicheroGPS, "\\Msl\\Vieja\\Vieja.gps");
  EXPECT_STREQ(gFicheroResultados, "");  // not the previous job's

  std::string texto = root_.Read("\\Msl\\Vieja\\Vieja.prj");
  EXPECT_EQ(texto.substr(0, 6), "cab\n8\n");
  EXPECT_NE(texto.find("SHP10="), std::string::npos);
  EXPECT_EQ(texto.find("UTM HUSO 30 IGN"), std::string::npos);
  char src[256], tr[256], sv[256], tv[256];
  // The expected code comes from the conversion function itself, so the test holds the upgrade to
  // that function and not to a fixed number.
  SistemaLegadoAEPSG(src, tr, sv, tv, "UTM HUSO 30 IGN", "NINGUNO");
  ASSERT_TRUE(src[0]);
  // The commas make the code match as a whole field and not as part of a longer number.
  EXPECT_NE(texto.find(std::string(",") + src + ","), std::string::npos) << texto;
  EXPECT_STREQ(gConfiguracion.UltimoProyecto, "\\Msl\\Vieja\\Vieja.prj");
  EXPECT_STREQ(gConfiguracion.UltimoSRCProyectado, src);
  EXPECT_EQ(gConfiguracion.TipoCoordenadas, 2);
  EXPECT_EQ(gConfiguracion.TipoAltitud, 1);
  // The last job must reach the configuration file as well as the configuration in memory.
  EXPECT_NE(root_.Read("\\Msl\\config.txt").find("UltimoProyecto=\\Msl\\Vieja\\Vieja.prj"), std::string::npos);
  EXPECT_EQ(Registro("PrjPath"), "\\Msl\\Vieja\\");
  EXPECT_EQ(gTransformacionGPSPreparada, 1);
}

TEST_F(CicloProyecto, AJobThatCannotBeOpenedLeavesThePreviousJobWhole) {
  // Job A has offsets 1, 2, 3 and job B has 10, 20, 30, so offsets taken over from a job that
  // failed to open would show in Estado.
  std::string a = Trabajo("A", "32631", 1.0, 2.0, 3.0);
  ASSERT_EQ(AbrirProyecto(a.c_str()), 1);
  const Estado antes = Actual();
  const std::vector<double> posicion = Proyectar();
  ASSERT_EQ(posicion.size(), 2u);

  std::string b = Trabajo("B", "99999", 10.0, 20.0, 30.0);  // no such system: preparation fails
  // Both jobs are cut short after the header: T is refused for its type, and N for version 9,
  // which is above the current 8.
  root_.Write("\\Msl\\T\\T.prj", "cab\n8\ntipo\nTUNEL\ncomp\n");
  root_.Write("\\Msl\\N\\N.prj", "cab\n9\ntipo\nGPS\ncomp\n");
  struct Caso {
    const char* nombre;
    std::string ruta;
    std::string caja;
  };
  const Caso casos[] = {
      {"systems cannot be prepared", b, M(1, 5, 132)},
      {"tunnel job", "\\Msl\\T\\T.prj", M(0, 7, 6)},
      {"too new", "\\Msl\\N\\N.prj", M(0, 10, 58)},
  };
  // Job A is not reopened between the cases, so each one also depends on the previous refusal
  // having left A whole.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    plat::ClearRecordedMessageBoxes();
    EXPECT_EQ(AbrirProyecto(c.ruta.c_str()), 0);
    ASSERT_FALSE(Cajas().empty());
    EXPECT_EQ(Cajas().back(), c.caja);
    // The globals alone would not prove it: the prepared systems and the registry are separate
    // state, so the next checks look at a projected position and at PrjPath.
    EXPECT_TRUE(Actual() == antes);
    EXPECT_EQ(Proyectar(), posicion);  // the previous job's systems, not half of the new ones
    EXPECT_EQ(Registro("PrjPath"), "\\Msl\\A\\");
  }
}

TEST_F(CicloProyecto, CreatingAJobInItsOwnFolder) {
  std::string a = Trabajo("A", "32631");
  ASSERT_EQ(AbrirProyecto(a.c_str()), 1);
  // One entry for each time the properties screen is reached. Four creations are tried, but the
  // one answered No and the one refused for an existing folder stop earlier, so two entries are
  // expected.
  std::vector<bool> modos;
  bool aceptar = true;
  DialogosProyecto d;
  d.seleccionarFichero = [](char* ruta, const char*, const char* extension, bool guardar, const char*) {
    EXPECT_STREQ(extension, "prj");
    EXPECT_TRUE(guardar);
    // The chosen path only gives the name and the place. The job gets a folder of its own, so
    // \Msl\Presa.prj becomes \Msl\Presa\Presa.prj.
    std::snprintf(ruta, 256, "\\Msl\\Presa.prj");
    return 1;
  };
  d.propiedadesProyecto = [&](bool nuevo) {
    modos.push_back(nuevo);
    // Returning false acts as Cancel on the properties screen.
    if (!aceptar) return false;
    CodigosSRC c;
    std::snprintf(c.SRC, sizeof c.SRC, "32630");
    std::snprintf(c.Transformacion, sizeof c.Transformacion, "GDS_WGE");
    return AceptarPropiedadesProyecto(c, "", nuevo) == 1;
  };
  FijarDialogosProyecto(d);

  // With a storage card but not on it: asked first; No ends it without
  // touching anything.
  TarjetaPrueba tarjeta(root_);
  // The low four bits of the flags give the kind of buttons. Only a Yes/No question gets No; any
  // other box gets OK.
  plat::SetMessageBoxHandler([](HWND, const std::string&, const std::string&, UINT t) {
    return (t & 0xF) == MB_YESNO ? IDNO : IDOK;
  });
  const Estado antes = Actual();
  EXPECT_EQ(CrearCarpetaProyecto(), 0);
  EXPECT_FALSE(plat::FolderExists("\\Msl\\Presa"));
  plat::SetMessageBoxHandler(nullptr);
  // Without the card the question no longer comes, so the next attempts go straight on to creating
  // the folder.
  tarjeta.Quitar();

  // Cancelled properties: the folder and job file stay, the previous job stays current.
  aceptar = false;
  EXPECT_EQ(CrearCarpetaProyecto(), 0);
  EXPECT_TRUE(plat::FileExists("\\Msl\\Presa\\Presa.prj"));
  EXPECT_TRUE(Actual() == antes);

  // The folder exists now: refused before anything changes.
  aceptar = true;
  plat::ClearRecordedMessageBoxes();
  EXPECT_EQ(CrearCarpetaProyecto(), 0);
  EXPECT_EQ(Cajas().back(), M(0, 7, 8));
  EXPECT_TRUE(Actual() == antes);

  // Clears what the cancelled attempt left, so the name is free again. The file goes first,
  // because remove deletes a folder only when it is empty.
  std::remove(root_.Real("\\Msl\\Presa\\Presa.prj").c_str());
  std::remove(root_.Real("\\Msl\\Presa").c_str());
  plat::ClearRecordedMessageBoxes();
  ASSERT_EQ(CrearCarpetaProyecto(), 1);
  EXPECT_EQ(Cajas().back(), M(0, 7, 11));
  EXPECT_EQ(modos, (std::vector<bool>{true, true}));
  EXPECT_STREQ(gFicheroProyecto, "\\Msl\\Presa\\Presa.prj");
  EXPECT_STREQ(gFicheroResultados, "\\Msl\\Presa\\Presa.res");
  EXPECT_STREQ(gConfiguracion.UltimoProyecto, "\\Msl\\Presa\\Presa.prj");
  EXPECT_STREQ(gConfiguracion.UltimoSRCProyectado, "32630");
  EXPECT_TRUE(plat::FileExists("\\Msl\\Presa\\Presa.pun"));
  EXPECT_TRUE(plat::FileExists("\\Msl\\Presa\\Presa.res"));
  char ruta[kLongitudRutaProyecto];
  EXPECT_EQ(ObtenerFicheroProyecto(ruta, kComponentePuntos, gFicheroProyecto), 1);
  EXPECT_STREQ(ruta, "\\Msl\\Presa\\Presa.pun");
  EXPECT_EQ(Registro("PrjPath"), "\\Msl\\Presa\\");
  // The chosen system is also recorded in the new job's observation file.
  EXPECT_NE(root_.Read("\\Msl\\Presa\\Presa.gps").find("32630"), std::string::npos);
}

// The storage-card question comes only on a machine with storage cards and
// for a job that is not on one of them.
TEST_F(CicloProyecto, OnlyAJobOffTheStorageCardsIsQuestioned) {
  // The card is present in the last two cases, and only the chosen path differs between them, so
  // the question must depend on where the job lies.
  struct Caso {
    const char* nombre;
    bool tarjeta;
    const char* elegida;
    bool pregunta;
  };
  const Caso casos[] = {
      {"no storage cards", false, "\\Msl\\Presa.prj", false},
      {"a card, the job elsewhere", true, "\\Msl\\Presa.prj", true},
      {"a card, the job on it", true, "\\Storage Card\\Presa.prj", false},
  };
  DialogosProyecto d;
  std::string elegida;
  d.seleccionarFichero = [&](char* ruta, const char*, const char*, bool, const char*) {
    std::snprintf(ruta, 256, "%s", elegida.c_str());
    return 1;
  };
  d.propiedadesProyecto = [](bool) { return false; };  // stops once the folder is made
  FijarDialogosProyecto(d);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    elegida = c.elegida;
    // The optional limits the card to one pass: its destructor removes the card and its folder
    // before the next case starts.
    std::optional<TarjetaPrueba> tarjeta;
    if (c.tarjeta) tarjeta.emplace(root_);
    plat::ClearRecordedMessageBoxes();
    // Yes to everything, so the folder is made even where the question is asked. The result is
    // still 0, because the properties screen declines.
    plat::SetMessageBoxHandler([](HWND, const std::string&, const std::string&, UINT) { return IDYES; });
    EXPECT_EQ(CrearCarpetaProyecto(), 0);
    plat::SetMessageBoxHandler(nullptr);
    const std::vector<std::string> cajas = Cajas();
    EXPECT_EQ(std::find(cajas.begin(), cajas.end(), M(0, 4, 101)) != cajas.end(), c.pregunta);
    std::string carpeta = c.elegida;
    // Takes off the four characters of ".prj", so \Msl\Presa.prj gives the folder \Msl\Presa.
    carpeta.resize(carpeta.size() - 4);
    EXPECT_TRUE(plat::FolderExists(carpeta.c_str()));  // created either way
    // The first two cases choose the same path, and a folder left by the first would make the
    // second a refusal.
    std::remove(root_.Real(carpeta + "\\Presa.prj").c_str());
    std::remove(root_.Real(carpeta).c_str());
  }
}

// A job whose path is too long for its own files' names (the path without
// its extension and ".pun", ".res", ".gps") is refused before anything is
// made: creating it, choosing it or opening it.
TEST_F(CicloProyecto, AJobPathTooLongForItsFilesIsRefusedBeforeAnythingIsMade) {
  std::string a = Trabajo("A", "32631");
  ASSERT_EQ(AbrirProyecto(a.c_str()), 1);
  const Estado antes = Actual();
  char texto[256];
  FormatearMensaje(texto, sizeof texto, M(0, 7, 83).c_str(), {251});
  const std::string aviso = texto;
  // Makes sure the number really went into the catalogue text before that text is used for
  // comparing.
  ASSERT_NE(aviso.find("251"), std::string::npos);

  // "\\Msl\\<d>\\<n>.prj" becomes the job "\\Msl\\<d>\\<n>\\<n>.prj": d + 2n + 11 characters.
  struct Caso {
    int carpeta;
    bool creado;
  };
  DialogosProyecto d;
  std::string elegida;
  d.seleccionarFichero = [&](char* ruta, const char*, const char*, bool, const char*) {
    std::snprintf(ruta, 256, "%s", elegida.c_str());
    return 1;
  };
  d.propiedadesProyecto = [](bool nuevo) {
    CodigosSRC c;
    std::snprintf(c.SRC, sizeof c.SRC, "32630");
    std::snprintf(c.Transformacion, sizeof c.Transformacion, "GDS_WGE");
    return AceptarPropiedadesProyecto(c, "", nuevo) == 1;
  };
  FijarDialogosProyecto(d);
  const std::string nombre(70, 'n');
  // With 70 characters in the name, a folder of 100 gives 100 + 140 + 11 = 251, the longest job
  // path accepted. A folder of 101 gives 252 and is refused.
  for (const Caso& c : {Caso{100, true}, Caso{101, false}}) {
    SCOPED_TRACE(c.carpeta);
    const std::string carpeta = "\\Msl\\" + std::string(static_cast<std::size_t>(c.carpeta), 'd');
    ASSERT_TRUE(CreateDirectory(carpeta.c_str()));
    elegida = carpeta + "\\" + nombre + ".prj";
    const std::string trabajo = carpeta + "\\" + nombre + "\\" + nombre;
    plat::ClearRecordedMessageBoxes();
    EXPECT_EQ(CrearCarpetaProyecto(), c.creado ? 1 : 0);
    // When the path is refused, the job's folder must not have been made either.
    EXPECT_EQ(plat::FolderExists((carpeta + "\\" + nombre).c_str()), c.creado);
    if (c.creado) {
      EXPECT_EQ(std::string(gFicheroProyecto), trabajo + ".prj");
      EXPECT_EQ(std::string(gFicheroGPS), trabajo + ".gps");
      EXPECT_EQ(std::string(gFicheroResultados), trabajo + ".res");
      EXPECT_TRUE(plat::FileExists((trabajo + ".pun").c_str()));
      const std::vector<std::string> cajas = Cajas();
      EXPECT_EQ(std::find(cajas.begin(), cajas.end(), aviso), cajas.end());
      // Makes A current again, since the refused case that follows is compared with the state
      // taken while A was open.
      ASSERT_EQ(AbrirProyecto(a.c_str()), 1);
    } else {
      ASSERT_FALSE(Cajas().empty());
      EXPECT_EQ(Cajas().back(), aviso);
      EXPECT_TRUE(Actual() == antes);
    }
  }

  // A job file of 252 characters without an extension, opened or chosen.
  const std::string sinExtension = "\\Msl\\" + std::string(101, 'd') + "\\" + std::string(145, 'p');
  ASSERT_EQ(sinExtension.size(), 252u);
  // The version and type are ones the program opens, so the length is what has to cause the
  // refusal.
  root_.Write(sinExtension, "cab\n8\ntipo\nGPS\ncomp\n");
  elegida = sinExtension;
  // The first pass opens the path directly and the second gets it from the chooser; both must end
  // with the same box and the same state.
  for (int eleccion = 0; eleccion < 2; ++eleccion) {
    SCOPED_TRACE(eleccion ? "chosen" : "opened");
    plat::ClearRecordedMessageBoxes();
    EXPECT_EQ(eleccion ? SeleccionarProyecto() : AbrirProyecto(sinExtension.c_str()), 0);
    ASSERT_FALSE(Cajas().empty());
    EXPECT_EQ(Cajas().back(), aviso);
    EXPECT_TRUE(Actual() == antes);
  }
}

TEST_F(CicloProyecto, ChoosingAJobWithoutSystemsAsksForThemAndKeepsRecordedPoints) {
  std::string a = Trabajo("A", "32631");
  ASSERT_EQ(AbrirProyecto(a.c_str()), 1);
  // A job file that ends at the block header, beside an observation file
  // that already holds points.
  root_.Write("\\Msl\\C\\C.prj", "cab\n8\ntipo\nGPS\ncomp\n" + ClavesSinShapes() +
                                     "SHP1=\nSHP2=\nSHP3=\nSHP4=\nSHP5=\nSHP6=\nSHP7=\nSHP8=\nSHP9=\nSHP10=\n" +
                                     M(0, 6, 147));
  const std::string puntos = "P\tx\t01\t02\t-\tP1\t4100.0\t200.0\t100.0\t1.8\t1.2\t9\t8\t0.01\t0.02\t-\tC.pun\tFIX\n";
  // Creating a job also writes to its .gps file, so these points would be lost if the file were
  // begun again instead of continued.
  root_.Write("\\Msl\\C\\C.gps", puntos);

  std::vector<CodigosSRC> elegidos(1);
  DialogosProyecto d;
  d.seleccionarFichero = [](char* ruta, const char*, const char*, bool guardar, const char*) {
    EXPECT_FALSE(guardar);
    std::snprintf(ruta, 256, "\\Msl\\C\\C.prj");
    return 1;
  };
  d.propiedadesProyecto = [&](bool nuevo) {
    // The job file exists, but it has no systems, so the properties screen is opened as for a new
    // job.
    EXPECT_TRUE(nuevo);
    // OK without a system first: warned, and the screen stays.
    plat::ClearRecordedMessageBoxes();
    EXPECT_EQ(AceptarPropiedadesProyecto(CodigosSRC{}, "", nuevo), 0);
    EXPECT_EQ(Cajas().back(), M(1, 6, 173));
    CodigosSRC c;
    std::snprintf(c.SRC, sizeof c.SRC, "32631");
    std::snprintf(c.Transformacion, sizeof c.Transformacion, "GDS_WGE");
    return AceptarPropiedadesProyecto(c, "", nuevo) == 1;
  };
  FijarDialogosProyecto(d);
  ASSERT_EQ(SeleccionarProyecto(), 1) << ::testing::PrintToString(Cajas());
  EXPECT_STREQ(gFicheroProyecto, "\\Msl\\C\\C.prj");
  EXPECT_TRUE(plat::FileExists("\\Msl\\C\\C.pun"));
  EXPECT_TRUE(plat::FileExists("\\Msl\\C\\C.res"));
  std::string gps = root_.Read("\\Msl\\C\\C.gps");
  EXPECT_EQ(gps.substr(0, puntos.size()), puntos);  // appended, not started anew
  // The file must also have grown, which shows that the accepted systems were recorded after the
  // points.
  EXPECT_GT(gps.size(), puntos.size());
}

}  // namespace

namespace {

// A job's points (one line code) and code library, recorded in the current job.
void PuntosDelTrabajo(const std::string& carpeta, double x0, double y0, const char* capa) {
  // The job must already be current, because both files are entered in the current job file at the
  // end. The points run from (x0, y0) in steps of 20 and 10, so the second is at (x0 + 20, y0 +
  // 10), the position the map test looks for.
  std::vector<RegistroPunto> puntos;
  const char* textos[] = {"LIN I", "LIN", "LIN F"};
  for (int i = 0; i < 3; ++i) {
    RegistroPunto p;
    std::snprintf(p.Nombre, sizeof p.Nombre, "%d", i + 1);
    p.X = x0 + 20 * i;
    p.Y = y0 + 10 * i;
    std::snprintf(p.Codigo, sizeof p.Codigo, "%s", textos[i]);
    puntos.push_back(p);
  }
  const std::string pun = carpeta + "\\P.pun", bdc = carpeta + "\\C.bdc";
  ASSERT_EQ(GrabarFicheroPuntosArray(pun.c_str(), puntos.data(), 3), 1);
  ListaCodigos codigos;
  // The code LIN is defined as a line on the given layer. The points use the same code in every
  // job, so the layer name on the map tells whose library was read.
  RegistroCodigo c;
  std::snprintf(c.Nombre, sizeof c.Nombre, "LIN");
  c.Tipo = kCodigoLinea;
  std::snprintf(c.Capa, sizeof c.Capa, "%s", capa);
  std::snprintf(c.Descripcion, sizeof c.Descripcion, "linea");
  codigos.Anadir(c);
  ASSERT_EQ(GrabarFicheroCodigos(1, codigos, bdc.c_str()), 1);
  ASSERT_EQ(FijarFicheroProyecto(pun.c_str(), kComponentePuntos), 1);
  ASSERT_EQ(FijarFicheroProyecto(bdc.c_str(), kComponenteCodigos), 1);
}

// What the map showed when it opened: its window and the names of the layers in its drawing.
struct Mapa {
  CCaja ventana;
  std::vector<std::string> capas;
};

// A map screen of the current job's points and line work, zoomed in before it closes.
Mapa AbrirMapa() {
  Mapa m;
  CDlgVistaGrafica dlg(nullptr);
  dlg.FijarAlCargar(
      [](CVistaMapa* v, void*, CDlgVistaGrafica* d) {
        CDlgCargaDibujo carga(d);
        carga.Cargar(v, {0, 6, 1}, "");
        v->DibujarBarraBotones();
        v->CrearBarraBotones();
        v->Regenerar();
        // The saved scale is asked for only if Regenerar left the scale unset; one already fixed
        // is kept.
        if (v->ObtenerEscala() == kEscalaSinFijar) v->VerEscalaGuardada();
        v->Redibujar();
      },
      nullptr);
  namespace auto_ = plat::automation;
  auto_::Script s;
  // The window and layers are read before Acercar, so they describe the map as it opened. The zoom
  // comes last and changes the view that is remembered on closing.
  s.Advance(600).Advance(1500).Do([&] {
    m.ventana = dlg.m_vista.ObtenerVentana();
    const CDibujo& d = dlg.m_vista.Dibujo();
    for (int i = 0; i < d.Numero(); ++i) m.capas.emplace_back(d.Elemento(i).Nombre());
    dlg.m_vista.Acercar();
  });
  s.Close();
  auto_::Run(std::move(s));
  dlg.DoModal();
  return m;
}

// Points on the edge count as inside.
bool Contiene(const CCaja& c, double x, double y) { return c.XMin() <= x && x <= c.XMax() && c.YMin() <= y && y <= c.YMax(); }

}  // namespace

TEST_F(CicloProyecto, ASwitchedJobOpensTheMapOnItsOwnExtentAndLayers) {
  plat::automation::Session sesion;
  // The saved view and layer list outlive a single map, so they are cleared here and again at the
  // end, to keep other tests from affecting this one and the other way round.
  CVistaMapa::BorrarVistaGuardada(1);
  CVistaMapa::BorrarListaCapasGuardada();
  std::string a = Trabajo("A", "32631");
  ASSERT_EQ(AbrirProyecto(a.c_str()), 1);
  PuntosDelTrabajo("\\Msl\\A", 500000, 4400000, "lineas_a");
  const Mapa primero = AbrirMapa();
  EXPECT_TRUE(Contiene(primero.ventana, 500020, 4400010));
  EXPECT_NE(std::find(primero.capas.begin(), primero.capas.end(), "lineas_a"), primero.capas.end());
  // Without this check the one after opening B would prove nothing, since the scale could have
  // been unset all along.
  EXPECT_NE(gVistaGuardada.escala, kEscalaSinFijar) << "the closed map remembered its view";
  // Set by hand so that opening B has a sections path to clear.
  std::snprintf(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual, "\\Msl\\A\\S.tra");

  std::string b = Trabajo("B", "32631");
  ASSERT_EQ(AbrirProyecto(b.c_str()), 1);
  // Checked before any map of B is opened: the switch itself must forget the view.
  EXPECT_EQ(gVistaGuardada.escala, kEscalaSinFijar);
  EXPECT_STREQ(gFicheroTransversalesActual, "");
  // These points lie 120 km east and 110 km north of those of A, so a window left over from A
  // could not contain them.
  PuntosDelTrabajo("\\Msl\\B", 620000, 4510000, "lineas_b");
  const Mapa segundo = AbrirMapa();
  EXPECT_TRUE(Contiene(segundo.ventana, 620020, 4510010));
  EXPECT_FALSE(Contiene(segundo.ventana, 500020, 4400010));
  EXPECT_EQ(std::find(segundo.capas.begin(), segundo.capas.end(), "lineas_a"), segundo.capas.end())
      << ::testing::PrintToString(segundo.capas);
  EXPECT_NE(std::find(segundo.capas.begin(), segundo.capas.end(), "lineas_b"), segundo.capas.end());
  EXPECT_EQ(plat::automation::Failures(), std::vector<std::string>{});
  CVistaMapa::BorrarVistaGuardada(1);
  CVistaMapa::BorrarListaCapasGuardada();
}

namespace {

// A base reported in one job is no base of the next, whether the switch
// succeeds or not.
TEST_F(CicloProyecto, EveryJobSwitchForgetsTheReportedBase) {
  // Built on disk but not opened, so the first case is a real switch.
  const std::string obra = Trabajo("Obra", "32631");
  struct Caso {
    const char* nombre;
    std::function<int()> cambiar;
    int resultado;
  } casos[] = {
      {"opened", [&] { return AbrirProyecto(obra.c_str()); }, 1},
      {"not opened", [] { return AbrirProyecto("\\Msl\\Nada\\Nada.prj"); }, 0},
      {"choosing without a browser", [] { return SeleccionarProyecto(); }, 0},
      {"creating without a browser", [] { return CrearCarpetaProyecto(); }, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Filled again on each pass, because the previous switch has already cleared it.
    for (double& v : gPosicionBaseRecibida) v = 100.0;
    EXPECT_EQ(c.cambiar(), c.resultado);
    // Holds for the three failing cases as well, so the base is forgotten even when no job is
    // opened.
    for (double v : gPosicionBaseRecibida) EXPECT_EQ(v, kGPSSinValor);
    Cajas();
  }
}

}  // namespace
