// The component-file operations of the job menus, driven through the file
// browser: choosing, creating and deleting a file of each kind, the results
// as points, and the tidy-up of the job's alignment.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/testing/write_faults.h"
#include "platform/ui/dialog.h"
#include "project/component_operations.h"
#include "project/data_files.h"
#include "project/file_browser_screen.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/tests/project_fixture.h"
#include "project/typed_access.h"
#include "road/fichero_eje.h"
#include "shell/framework/dlg_base.h"

namespace {

namespace ui = plat::automation;
using B = CDlgSeleccionFichero;

struct Clase {
  int tipo;
  const char* nombre;
};
const Clase kClases[] = {{kComponentePuntos, "points"},     {kComponenteEje, "alignment"},
                         {kComponenteRasante, "grade line"}, {kComponentePeraltes, "superelevation"},
                         {kComponenteCodigos, "codes"},      {kComponenteLongitudinal, "profile"},
                         {kComponenteResultados, "results"}, {kComponenteSuperficie, "surface"}};

std::string Ruta(const std::string& nombre) { return "\\Msl\\Obra\\" + nombre; }
std::string Fichero(int tipo, const char* base) { return std::string(base) + "." + ExtensionComponente(tipo); }

class OperacionesComponentes : public ProyectoTest {
 protected:
  void SetUp() override {
    ProyectoTest::SetUp();
    CDlgBase::FijarTecladoPantalla(false);
    ASSERT_EQ(CrearFicheroProyecto(gFicheroProyecto, 1), 1);
  }
  void TearDown() override {
    CDlgBase::FijarTecladoPantalla(true);
    ProyectoTest::TearDown();
  }
  // The browser's steps: a file of the job's folder chosen, a name typed, or
  // the browser left.
  static void Elegir(ui::Script& s, const std::string& fichero) {
    s.Advance(B::kEsperaLlenado + 100).Do([fichero] {
      EXPECT_TRUE(ui::ClickTreeItem(B::kIdArbol, fichero)) << fichero;
    });
    s.ClickAt(228, 10);
  }
  static void Nombrar(ui::Script& s, const std::string& nombre) {
    s.Advance(B::kEsperaLlenado + 100).SetText(B::kIdNombre, nombre);
    s.ClickAt(228, 10);
  }
  template <class F>
  int Ejecutar(ui::Script s, F operacion) {
    ui::Run(std::move(s));
    int r = operacion();
    ui::Advance(1000);
    EXPECT_EQ(ui::StepsLeft(), 0u);
    EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
    return r;
  }
  std::string Componente(int tipo) {
    char r[kLongitudRutaProyecto] = {};
    ObtenerFicheroProyecto(r, tipo, gFicheroProyecto);
    return r;
  }
  std::string Trabajo() { return root_.Read(gFicheroProyecto); }

  ui::Session sesion_;
};

TEST_F(OperacionesComponentes, ChoosingTheSameFileLeavesTheJobAndAnotherReplacesIt) {
  for (const Clase& c : kClases) {
    SCOPED_TRACE(c.nombre);
    const std::string a = Fichero(c.tipo, "a"), b = Fichero(c.tipo, "b");
    root_.Write(Ruta(a), "1\n");
    root_.Write(Ruta(b), "2\n");
    ASSERT_EQ(FijarFicheroProyecto(Ruta(a).c_str(), c.tipo), 1);
    const std::string antes = Trabajo();
    {
      ui::Script s;
      Elegir(s, a);
      EXPECT_EQ(Ejecutar(std::move(s), [&] { return SeleccionarComponente(c.tipo); }), 1);
    }
    EXPECT_EQ(Trabajo(), antes) << "byte for byte";
    ui::Script s;
    Elegir(s, b);
    EXPECT_EQ(Ejecutar(std::move(s), [&] { return SeleccionarComponente(c.tipo); }), 1);
    EXPECT_EQ(Componente(c.tipo), Ruta(b));
    // Only the kind's own line changed.
    const std::string despues = Trabajo();
    EXPECT_EQ(std::count(despues.begin(), despues.end(), '\n'), std::count(antes.begin(), antes.end(), '\n'));
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
  }
}

TEST_F(OperacionesComponentes, ACancelledBrowserChangesNothing) {
  root_.Write(Ruta("a.pun"), "1\n");
  ASSERT_EQ(FijarFicheroProyecto(Ruta("a.pun").c_str(), kComponentePuntos), 1);
  const std::string antes = Trabajo();
  for (auto operacion : {&SeleccionarComponente, &NuevoComponente}) {
    ui::Script s;
    s.Advance(B::kEsperaLlenado + 100).Close();
    EXPECT_EQ(Ejecutar(std::move(s), [&] { return operacion(kComponentePuntos); }), 0);
  }
  ui::Script s;
  s.Advance(B::kEsperaLlenado + 100).Close();
  EXPECT_EQ(Ejecutar(std::move(s), [] { return BorrarComponente(kComponentePuntos); }), 0);
  EXPECT_EQ(Trabajo(), antes);
  EXPECT_EQ(root_.Read(Ruta("a.pun")), "1\n");
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
}

TEST_F(OperacionesComponentes, ANewFileIsEmptyAndRecordedButAnExistingOneIsNeverEmptied) {
  for (const Clase& c : kClases) {
    SCOPED_TRACE(c.nombre);
    plat::ClearRecordedMessageBoxes();
    ui::Script s;
    Nombrar(s, "nuevo");
    s.AnswerBox(IDOK, M(1, 8, 69));
    EXPECT_EQ(Ejecutar(std::move(s), [&] { return NuevoComponente(c.tipo); }), 1);
    const std::string ruta = Ruta(Fichero(c.tipo, "nuevo"));
    EXPECT_EQ(Componente(c.tipo), ruta);
    EXPECT_EQ(root_.Read(ruta), "");
  }
  // The browser asks before a name that is there; a yes still keeps its data.
  root_.Write(Ruta("lleno.pun"), "P1 1.000 2.000 3.000\n");
  const std::string antes = Trabajo();
  ui::Script s;
  Nombrar(s, "lleno");
  s.AnswerBox(IDYES).AnswerBox(IDOK, M(1, 5, 165));
  EXPECT_EQ(Ejecutar(std::move(s), [] { return NuevoComponente(kComponentePuntos); }), 0);
  EXPECT_EQ(root_.Read(Ruta("lleno.pun")), "P1 1.000 2.000 3.000\n");
  EXPECT_EQ(Trabajo(), antes);
}

TEST_F(OperacionesComponentes, DeletingForgetsOnlyTheJobsOwnFileAndNoKeepsIt) {
  for (const Clase& c : kClases) {
    SCOPED_TRACE(c.nombre);
    const std::string a = Fichero(c.tipo, "a"), b = Fichero(c.tipo, "b");
    root_.Write(Ruta(a), "1\n");
    root_.Write(Ruta(b), "2\n");
    ASSERT_EQ(FijarFicheroProyecto(Ruta(a).c_str(), c.tipo), 1);
    const std::string antes = Trabajo();
    struct Paso {
      const char* fichero;
      int respuesta;
      bool borrado;
      const char* queda;
    } pasos[] = {
        {"a", IDNO, false, "a"},  // No keeps the file and the job's entry
        {"b", IDYES, true, "a"},  // another file: the job is left alone
        {"a", IDYES, true, ""},   // the job's own: it forgets it
    };
    for (const Paso& p : pasos) {
      SCOPED_TRACE(p.fichero);
      const std::string f = Fichero(c.tipo, p.fichero);
      ui::Script s;
      Elegir(s, f);
      s.AnswerBox(p.respuesta, "\\Msl\\Obra\\" + f);
      if (p.borrado) s.AnswerBox(IDOK, M(1, 5, 167));
      char borrado[kLongitudRutaProyecto] = "x";
      EXPECT_EQ(Ejecutar(std::move(s), [&] { return BorrarComponente(c.tipo, borrado); }), p.borrado ? 1 : 0);
      EXPECT_EQ(ExisteFichero(Ruta(f).c_str()), p.borrado ? 0 : 1);
      EXPECT_EQ(std::string(borrado), p.borrado ? Ruta(f) : "");
      EXPECT_EQ(Componente(c.tipo), *p.queda ? Ruta(Fichero(c.tipo, p.queda)) : "");
      if (!p.borrado || *p.queda) {
        EXPECT_EQ(Trabajo(), antes);
      }
    }
  }
}

// A job file that cannot be rewritten keeps the old entry: the new one is
// recorded in the same rewrite that drops it.
TEST_F(OperacionesComponentes, AJobFileThatCannotBeWrittenKeepsTheOldEntryAndSaysSo) {
  root_.Write(Ruta("a.eje"), "1\n");
  root_.Write(Ruta("b.eje"), "2\n");
  ASSERT_EQ(FijarFicheroProyecto(Ruta("a.eje").c_str(), kComponenteEje), 1);
  const std::string antes = Trabajo();
  ui::Script s;
  Elegir(s, "b.eje");
  s.AnswerBox(IDOK, M(0, 5, 37));
  EXPECT_EQ(Ejecutar(std::move(s),
                     [] {
                       plat::testing::FileSizeLimit lleno(64);
                       return SeleccionarComponente(kComponenteEje);
                     }),
            0);
  EXPECT_EQ(Trabajo(), antes);
  EXPECT_EQ(Componente(kComponenteEje), Ruta("a.eje"));
}

TEST_F(OperacionesComponentes, ResultsBecomeNumberedPointsCodedWithTheStakedPoint) {
  // Lines as the stake-out store writes them.
  root_.Write(Ruta("r.res"),
              "E1 BORDE\t440100.000\t4474200.000\t612.500\tP7\tBOR\t440100.010\t4474200.020\t612.530\t0.010\t0.020\t"
              "0.030\t\n"
              "E2 EJE\t440110.250\t4474210.750\t613.125\tP8\tEJE\t440110.240\t4474210.760\t613.100\t-0.010\t0.010\t"
              "-0.025\t\n");
  ASSERT_EQ(FijarFicheroProyecto(Ruta("r.res").c_str(), kComponenteResultados), 1);
  root_.Write(Ruta("obra.pun"), "");
  ASSERT_EQ(FijarFicheroProyecto(Ruta("obra.pun").c_str(), kComponentePuntos), 1);
  ui::Script s;
  Nombrar(s, "replanteados");
  s.AnswerBox(IDOK, M(1, 5, 178));
  EXPECT_EQ(Ejecutar(std::move(s), [] { return ResultadosAPuntos(); }), 1);
  CVectorBloques<RegistroPunto> p;
  ASSERT_EQ(LeerFicheroPuntos(p, Ruta("replanteados.pun").c_str()), 1);
  ASSERT_EQ(p.Numero(), 2);
  EXPECT_STREQ(p[0].Nombre, "1");
  EXPECT_STREQ(p[1].Nombre, "2");
  EXPECT_STREQ(p[0].Codigo, "P7(BOR)");
  EXPECT_STREQ(p[1].Codigo, "P8(EJE)");
  EXPECT_DOUBLE_EQ(p[1].X, 440110.25);
  EXPECT_DOUBLE_EQ(p[1].Y, 4474210.75);
  EXPECT_DOUBLE_EQ(p[1].Z, 613.125);
  EXPECT_EQ(Componente(kComponentePuntos), Ruta("obra.pun")) << "the job's points stay";
}

TEST_F(OperacionesComponentes, ResultsWithoutPointsOrWithoutAFileSaySo) {
  {
    ui::Script s;
    s.AnswerBox(IDOK, M(1, 5, 175));
    EXPECT_EQ(Ejecutar(std::move(s), [] { return ResultadosAPuntos(); }), 0);
  }
  root_.Write(Ruta("r.res"), "");
  ASSERT_EQ(FijarFicheroProyecto(Ruta("r.res").c_str(), kComponenteResultados), 1);
  ui::Script s;
  Nombrar(s, "vacio");
  s.AnswerBox(IDOK, M(1, 5, 176));
  EXPECT_EQ(Ejecutar(std::move(s), [] { return ResultadosAPuntos(); }), 0);
  EXPECT_FALSE(ExisteFichero(Ruta("vacio.pun").c_str()));
}

// A long alignment of straights and arcs, some turning by more than 200 gons.
std::string Alineacion(int elementos, bool arcosGrandes) {
  std::string texto;
  double pk = 0.0, x = 440000.0, y = 4474000.0;
  for (int i = 0; i < elementos; ++i) {
    const bool arco = i % 2 == 1;
    const double radio = arco ? 50.0 : 0.0;
    // 100 m of arc of radius 50 turns by 127 gons; 400 m by 509.
    const double longitud = arco && arcosGrandes && i % 10 == 1 ? 400.0 : 100.0;
    char linea[200];
    std::snprintf(linea, sizeof linea, "%0.3f %0.3f %0.3f %0.4f %0.3f %0.3f\n", pk, x, y, 100.0, 0.0, radio);
    texto += linea;
    pk += longitud;
    x += longitud;
  }
  char fin[200];
  std::snprintf(fin, sizeof fin, "%0.3f %0.3f %0.3f %0.4f %0.3f %0.3f\n", pk, x, y, 100.0, 0.0, 0.0);
  return texto + fin;
}

TEST_F(OperacionesComponentes, TheAlignmentIsRewrittenOnlyWhenItsArcsWereSplitAndKeepsItsOldFile) {
  struct Caso {
    const char* nombre;
    bool arcosGrandes;
    bool reescrito;
  } casos[] = {{"arcs within 200 gons", false, false}, {"arcs over 200 gons", true, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string original = Alineacion(1000, c.arcosGrandes);
    root_.Write(Ruta("e.eje"), original);
    std::remove(root_.Real(Ruta("e.tmp")).c_str());
    ASSERT_EQ(FijarFicheroProyecto(Ruta("e.eje").c_str(), kComponenteEje), 1);
    EXPECT_EQ(ComprobarFicheroEje(), 1);
    EXPECT_EQ(ExisteFichero(Ruta("e.tmp").c_str()), c.reescrito ? 1 : 0);
    if (c.reescrito) {
      EXPECT_EQ(root_.Read(Ruta("e.tmp")), original);
      EXPECT_GT(ContarRegistrosEje(Ruta("e.eje")), 1001);
    } else {
      EXPECT_EQ(root_.Read(Ruta("e.eje")), original);
    }
  }
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
}

TEST_F(OperacionesComponentes, AnAlignmentWhoseBackupFailsIsLeftAsItWas) {
  const std::string original = Alineacion(20, true);
  root_.Write(Ruta("e.eje"), original);
  ASSERT_EQ(FijarFicheroProyecto(Ruta("e.eje").c_str(), kComponenteEje), 1);
  // A folder where the backup would go: the copy cannot be made.
  ASSERT_TRUE(CreateDirectory(Ruta("e.tmp").c_str()));
  EXPECT_EQ(ComprobarFicheroEje(), 0);
  EXPECT_EQ(root_.Read(Ruta("e.eje")), original);
  EXPECT_EQ(Boxes(), std::vector<std::string>{M(1, 5, 165)});
}

TEST_F(OperacionesComponentes, AnAlignmentThatDoesNotLoadOrIsMissingFails) {
  EXPECT_EQ(ComprobarFicheroEje(), 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
  root_.Write(Ruta("e.eje"), "0.000 1 2 100 0 0\nnot a record\n");
  ASSERT_EQ(FijarFicheroProyecto(Ruta("e.eje").c_str(), kComponenteEje), 1);
  EXPECT_EQ(ComprobarFicheroEje(), 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{M(1, 5, 52)});
}

}  // namespace
