// The job menu's rows for results, code libraries, local systems, surfaces
// and the drawing: what each does to the job and its files, driven through
// the file browser and the boxes.
#include <string>
#include <vector>

#include "app/startup/menu_handlers.h"
#include "app/tests/browser_steps.h"
#include "app/tests/screen_fixture.h"
#include "app/tests/test_driver_screen.h"
#include "gnss/antenna_height_dialog.h"
#include "platform/ui/dialog.h"
#include "project/current_job.h"
#include "project/data_files.h"
#include "project/job_components.h"
#include "project/job_crs.h"
#include "project/job_file.h"
#include "shell/framework/dlg_base.h"
#include "shell/program_folders.h"

namespace {

namespace ui = plat::automation;
using namespace pasos_navegador;

class FilasProyecto : public PantallaTest {
 protected:
  void SetUp() override {
    PantallaTest::SetUp();
    CDlgBase::FijarTecladoPantalla(false);
    Trabajo("Obra");
  }
  void TearDown() override {
    CDlgBase::FijarTecladoPantalla(true);
    PantallaTest::TearDown();
  }
  void Ejecutar(ui::Script s, void (*orden)(void*, int)) {
    ui::Run(std::move(s));
    orden(nullptr, 0);
    ui::Advance(1000);
    EXPECT_EQ(ui::StepsLeft(), 0u);
    EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
  }
  std::string Componente(int tipo) {
    char r[kLongitudRutaProyecto] = {};
    ObtenerFicheroProyecto(r, tipo, gFicheroProyecto);
    return r;
  }
  std::string TrabajoEntero() { return root_.Read(gFicheroProyecto); }
  static std::string R(const std::string& nombre) { return "\\Msl\\Obra\\" + nombre; }
};

TEST_F(FilasProyecto, TheResultsFileStakeOutAppendsToFollowsTheJob) {
  {
    ui::Script s;
    Nombrar(s, "dia1");
    s.AnswerBox(IDOK, M(1, 8, 69));
    Ejecutar(std::move(s), MenuNuevoResultados);
  }
  EXPECT_STREQ(gFicheroResultados, R("dia1.res").c_str());
  EXPECT_EQ(Componente(kComponenteResultados), R("dia1.res"));
  // Chosen: the job's and the one stake-out uses, then its table (none yet).
  root_.Write(R("dia2.res"), "");
  {
    ui::Script s;
    Elegir(s, R("dia2.res"));
    s.AnswerBox(IDOK, M(1, 5, 179));
    Ejecutar(std::move(s), MenuSeleccionarResultados);
  }
  EXPECT_STREQ(gFicheroResultados, R("dia2.res").c_str());
  // Another file deleted: the job's stays.
  {
    ui::Script s;
    Elegir(s, R("dia1.res"));
    s.AnswerBox(IDYES).AnswerBox(IDOK, M(1, 5, 167));
    Ejecutar(std::move(s), MenuBorrarResultados);
  }
  EXPECT_STREQ(gFicheroResultados, R("dia2.res").c_str());
  // The job's own deleted: stake-out has none.
  {
    ui::Script s;
    Elegir(s, R("dia2.res"));
    s.AnswerBox(IDYES).AnswerBox(IDOK, M(1, 5, 167));
    Ejecutar(std::move(s), MenuBorrarResultados);
  }
  EXPECT_STREQ(gFicheroResultados, "");
  EXPECT_EQ(Componente(kComponenteResultados), "");
  // Without a results file there is nothing to convert.
  ui::Script s;
  s.AnswerBox(IDOK, M(1, 5, 175));
  Ejecutar(std::move(s), MenuConvertirResultados);
}

class FilasCodigos : public FilasProyecto {
 protected:
  void SetUp() override {
    FilasProyecto::SetUp();
    root_.Write(R("lib.bdc"), "BORDE\t0\t1\n");
    root_.Write(R("lib.smb"), "BORDE\tA\n");
    ASSERT_EQ(FijarFicheroProyecto(R("lib.bdc").c_str(), kComponenteCodigos), 1);
  }
  // The new-library prompt answered with a name.
  static void Nombre(ui::Script& s, const std::string& nombre) {
    s.Do([] {
      EXPECT_EQ(plat::ui::DialogTemplateId(ui::ActiveDialog()), CDlgAlturaAntena::kPlantilla);
      EXPECT_EQ(ui::Text(CDlgAlturaAntena::kIdEtiqueta), M(0, 6, 22));
      EXPECT_EQ(ui::Text(CDlgAlturaAntena::kIdValor), "Obra") << "the job's name to start with";
    });
    // Its title bar's OK, at the right of the small dialog's bar.
    s.SetText(CDlgAlturaAntena::kIdValor, nombre).Do([] {
      RECT r{};
      GetWindowRect(ui::ActiveDialog(), &r);
      ui::ClickAt(r.right - 12, r.top + 10);
    });
  }
};

TEST_F(FilasCodigos, TheLibrarySavedUnderANewNameTakesItsSymbolsAndBecomesTheJobs) {
  ui::Script s;
  Nombre(s, "Tramo2");
  s.AnswerBox(IDOK, M(0, 10, 14));
  Ejecutar(std::move(s), MenuNuevaBibliotecaCodigos);
  EXPECT_EQ(Componente(kComponenteCodigos), R("Tramo2.bdc"));
  EXPECT_EQ(root_.Read(R("Tramo2.bdc")), "BORDE\t0\t1\n");
  EXPECT_EQ(root_.Read(R("Tramo2.smb")), "BORDE\tA\n");
  EXPECT_EQ(root_.Read(R("lib.bdc")), "BORDE\t0\t1\n");
}

TEST_F(FilasCodigos, TheSameNameAFolderNameOrAFailedCopyLeaveTheJobAsItWas) {
  // Where the copy would go there is a folder: it cannot be written.
  ASSERT_TRUE(CreateDirectory(R("carpeta.bdc").c_str()));
  const std::string antes = TrabajoEntero();
  struct Caso {
    const char* nombre;
    int f, g, i;
  } casos[] = {
      {"lib", 0, 10, 13},  {"../fuera", 1, 5, 137}, {"sub/lib2", 1, 5, 137},
      {"..", 1, 5, 137},   {"carpeta", 0, 10, 46},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ui::Script s;
    Nombre(s, c.nombre);
    s.AnswerBox(IDOK, M(c.f, c.g, c.i));
    Ejecutar(std::move(s), MenuNuevaBibliotecaCodigos);
    EXPECT_EQ(TrabajoEntero(), antes);
  }
  EXPECT_FALSE(ExisteFichero("\\Msl\\fuera.bdc"));
  EXPECT_FALSE(ExisteFichero(R("carpeta.smb").c_str())) << "the symbols wait for the library";
}

TEST_F(FilasCodigos, NoShippedLibraryCanBeDeletedInEitherLanguage) {
  for (const char* idioma : {"es", "en"}) {
    SCOPED_TRACE(idioma);
    const std::string defecto = std::string("\\Msl\\") + idioma + "\\qov.bdc";
    ASSERT_TRUE(ExisteFichero(defecto.c_str()));
    // The browser opens at the job's folder and the folders down to it.
    std::snprintf(gCarpetaProyecto, sizeof gCarpetaProyecto, "\\Msl\\%s\\", idioma);
    ui::Script s;
    Elegir(s, defecto);
    s.AnswerBox(IDOK, M(0, 10, 15));
    Ejecutar(std::move(s), MenuBorrarCodigos);
    EXPECT_TRUE(ExisteFichero(defecto.c_str()));
  }
}

TEST_F(FilasCodigos, DeletingAnotherLibraryTakesItsOwnSymbolsAndNoKeepsBoth) {
  root_.Write(R("otra.bdc"), "EJE\t0\t1\n");
  root_.Write(R("otra.smb"), "EJE\tB\n");
  {
    ui::Script s;
    Elegir(s, R("otra.bdc"));
    s.AnswerBox(IDNO);
    Ejecutar(std::move(s), MenuBorrarCodigos);
  }
  EXPECT_TRUE(ExisteFichero(R("otra.bdc").c_str()));
  EXPECT_TRUE(ExisteFichero(R("otra.smb").c_str()));
  ui::Script s;
  Elegir(s, R("otra.bdc"));
  s.AnswerBox(IDYES).AnswerBox(IDOK, M(1, 5, 167));
  Ejecutar(std::move(s), MenuBorrarCodigos);
  EXPECT_FALSE(ExisteFichero(R("otra.bdc").c_str()));
  EXPECT_FALSE(ExisteFichero(R("otra.smb").c_str()));
  EXPECT_EQ(root_.Read(R("lib.smb")), "BORDE\tA\n") << "the job's symbols stay";
  EXPECT_EQ(Componente(kComponenteCodigos), R("lib.bdc"));
}

TEST_F(FilasCodigos, ChoosingALibraryReplacesTheJobsAndTheSameOneChangesNothing) {
  root_.Write(R("otra.bdc"), "EJE\t0\t1\n");
  const std::string antes = TrabajoEntero();
  {
    ui::Script s;
    Elegir(s, R("lib.bdc"));
    Ejecutar(std::move(s), MenuSeleccionarCodigos);
  }
  EXPECT_EQ(TrabajoEntero(), antes);
  ui::Script s;
  Elegir(s, R("otra.bdc"));
  Ejecutar(std::move(s), MenuSeleccionarCodigos);
  EXPECT_EQ(Componente(kComponenteCodigos), R("otra.bdc"));
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

class FilasSistemaLocal : public FilasProyecto {
 protected:
  void SetUp() override {
    FilasProyecto::SetUp();
    SistemaCoordenadasProyecto s;
    IniciarSistemaCoordenadasProyecto(s);
    ASSERT_EQ(LeerSistemaCoordenadasProyecto(s), 1);
    std::snprintf(s.SistemaLocal, sizeof s.SistemaLocal, "obra");
    ASSERT_EQ(GrabarSistemaCoordenadasProyecto(s), 1);
    LiberarSistemaCoordenadasProyecto(s);
    root_.Write(R("obra.ntr"), "job's own\n");
    root_.Write(R("viejo.ntr"), "old\n");
  }
};

TEST_F(FilasSistemaLocal, TheJobsOwnSystemIsNeverDeletedAnotherAfterAsking) {
  {
    ui::Script s;
    Elegir(s, R("obra.ntr"));
    s.AnswerBox(IDOK, M(1, 5, 25));
    Ejecutar(std::move(s), MenuBorrarSistemaLocal);
  }
  EXPECT_TRUE(ExisteFichero(R("obra.ntr").c_str()));
  {
    ui::Script s;
    Elegir(s, R("viejo.ntr"));
    s.AnswerBox(IDNO, M(1, 5, 26));
    Ejecutar(std::move(s), MenuBorrarSistemaLocal);
  }
  EXPECT_TRUE(ExisteFichero(R("viejo.ntr").c_str()));
  ui::Script s;
  Elegir(s, R("viejo.ntr"));
  s.AnswerBox(IDYES, M(1, 5, 26)).AnswerBox(IDOK, M(1, 5, 167));
  Ejecutar(std::move(s), MenuBorrarSistemaLocal);
  EXPECT_FALSE(ExisteFichero(R("viejo.ntr").c_str()));
}

TEST_F(FilasSistemaLocal, LoadingOneOverTheJobsCopyAsksFirst) {
  // A system of the same name outside the job's folder.
  root_.Write("\\Msl\\obra.ntr", "from the office\n");
  ui::Script s;
  Elegir(s, "\\Msl\\obra.ntr");
  s.AnswerBox(IDNO, M(1, 8, 215));
  Ejecutar(std::move(s), MenuCargarSistemaLocal);
  EXPECT_EQ(root_.Read(R("obra.ntr")), "job's own\n");
}

TEST_F(FilasProyecto, SurfaceAndDrawingRowsWithoutTheirFileSaySo) {
  struct Fila {
    void (*orden)(void*, int);
    int f, g, i;
  } filas[] = {{MenuVerSuperficie, 1, 5, 182}, {MenuVerCartografia, 1, 5, 180}, {MenuBorrarCacheDxf, 1, 5, 180}};
  for (const Fila& f : filas) {
    ui::Script s;
    s.AnswerBox(IDOK, M(f.f, f.g, f.i));
    Ejecutar(std::move(s), f.orden);
  }
}

// The cache goes by the drawing's name; a drawing entry naming any other
// kind of file deletes nothing.
TEST_F(FilasProyecto, OnlyADrawingsCacheIsDeleted) {
  struct Caso {
    const char* dibujo;
    const char* cache;
    bool borrado;
  } casos[] = {
      {"plano.dxf", "plano.bin", true},
      {"plano.DXF", "plano.bin", true},
      {"plano.flx", "plano.bin", true},
      {"obra.pun", "obra.bin", false},
      {"plano.bin", "plano.bin", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dibujo);
    plat::ClearRecordedMessageBoxes();
    root_.Write(R(c.dibujo), "x");
    root_.Write(R(c.cache), "cache");
    ASSERT_EQ(FijarFicheroProyecto(R(c.dibujo).c_str(), kComponenteCartografia), 1);
    ui::Script s;
    if (!c.borrado) s.AnswerBox(IDOK, M(1, 5, 180));
    Ejecutar(std::move(s), MenuBorrarCacheDxf);
    EXPECT_EQ(ExisteFichero(R(c.cache).c_str()), c.borrado ? 0 : 1);
    EXPECT_TRUE(ExisteFichero(R(c.dibujo).c_str()));
    EXPECT_EQ(Componente(kComponenteCartografia), c.borrado ? "" : R(c.dibujo));
  }
}

}  // namespace

namespace {

class FilaSituar : public PantallaConReceptorPrueba {
 protected:
  void TearDown() override {
    gConfiguracion = RegistroConfiguracion();
    PantallaConReceptorPrueba::TearDown();
  }
};

// A linked receiver is not enough: the job must work in a local system.
TEST_F(FilaSituar, LocatingWithoutALocalSystemSaysSoAndOpensNothing) {
  Trabajo("Obra");
  gRolReceptor = 1;
  control_->estadoMovil = 2;
  gEstadoEnlaceGPS = 2;
  gConfiguracion.TipoCoordenadas = 0;
  plat::automation::Script s;
  s.AnswerBox(IDOK, M(1, 7, 35));
  plat::automation::Run(std::move(s));
  MenuSituarSistemaLocal(nullptr, 0);
  EXPECT_EQ(plat::automation::StepsLeft(), 0u);
  EXPECT_TRUE(plat::automation::Failures().empty());
}

}  // namespace
