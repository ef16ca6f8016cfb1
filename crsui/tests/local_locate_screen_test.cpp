// The locate screen on a real EPSG 25830 job: pairs entered through the
// insert dialog, the residuals listed, the offsets kept, stored or cleared,
// and both dialogs in both languages and orientations.
#include <cstdio>
#include <string>
#include <vector>

#include "crsui/local_locate_screen.h"
#include "crsui/tests/crsui_fixture.h"
#include "gnss/coordinate_entry.h"
#include "platform/core/text.h"
#include "platform/testing/screen_layout.h"
#include "project/current_job.h"
#include "project/job_crs.h"
#include "project/job_file.h"

namespace {

using namespace crsui_testing;
using S = CDlgSituarSistemaLocal;
using I = CDlgInsertarParLocal;

// What the coordinate-entry hook answers next.
EntradaCoordenadas gSiguiente;
int Entrada(EntradaCoordenadas& e) {
  plat::CopyBounded(e.nombre, sizeof e.nombre, gSiguiente.nombre);
  e.x = gSiguiente.x, e.y = gSiguiente.y, e.z = gSiguiente.z;
  return IDOK;
}

class Situar : public CatalogoTest {
 protected:
  void SetUp() override {
    CatalogoTest::SetUp();
    epsg_.raiz.Write("\\Msl\\obra\\.keep", "");
    plat::CopyBounded(gCarpetaProyecto, sizeof gCarpetaProyecto, "\\Msl\\obra\\");
    plat::CopyBounded(gFicheroProyecto, sizeof gFicheroProyecto, "\\Msl\\obra\\obra.prj");
    plat::CopyBounded(gFicheroGPS, sizeof gFicheroGPS, "\\Msl\\obra\\obra.gps");
    epsg_.raiz.Write("\\Msl\\obra\\obra.gps", "# Fieldora observations\n");
    for (int i = 0; i < 3; ++i) antes_[i] = gDesplazamientosProyecto[i];
    Trabajo(0.0, 0.0, 0.0);
    FijarEntradaCoordenadas(Entrada);
  }
  void TearDown() override {
    FijarEntradaCoordenadas(nullptr);
    for (int i = 0; i < 3; ++i) gDesplazamientosProyecto[i] = antes_[i];
    gCarpetaProyecto[0] = gFicheroProyecto[0] = gFicheroGPS[0] = '\0';
    CatalogoTest::TearDown();
  }
  void Trabajo(double dx, double dy, double dz) {
    ASSERT_EQ(CrearFicheroProyecto(gFicheroProyecto, kProyectoGPS), 1);
    SistemaCoordenadasProyecto s;
    IniciarSistemaCoordenadasProyecto(s);
    plat::CopyBounded(s.CodigoSRC, sizeof s.CodigoSRC, "25830");
    plat::CopyBounded(s.CodigoTransformacion, sizeof s.CodigoTransformacion, "1149");
    plat::CopyBounded(s.SistemaLocal, sizeof s.SistemaLocal, "Site");
    s.dX = dx, s.dY = dy, s.dZ = dz;
    ASSERT_EQ(GrabarSistemaCoordenadasProyecto(s), 1);
    ASSERT_EQ(LeerSistemaCoordenadasProyecto(s), 1);  // sets the program's offsets
  }
  // Insertar, the local point from the entry dialog, the measured one typed.
  static void Par(ui::Script& s, const char* nombre, const double medido[3], const double local[3],
                  int ancho = 240) {
    s.Click(S::kIdInsertar).Do([nombre, l = std::vector<double>(local, local + 3)] {
      plat::CopyBounded(gSiguiente.nombre, sizeof gSiguiente.nombre, nombre);
      gSiguiente.x = l[0], gSiguiente.y = l[1], gSiguiente.z = l[2];
    });
    s.Click(I::kIdElegir);
    char t[3][32];
    for (int e = 0; e < 3; ++e) {
      std::snprintf(t[e], sizeof t[e], "%0.3f", medido[e]);
      s.SetText(I::kIdMedida + e, t[e]);
    }
    s.ClickAt(ancho - 12, 10);
  }
  static std::string Celda(int fila, int columna) {
    char b[256] = {};
    LVITEM it{};
    it.iSubItem = columna;
    it.pszText = b;
    it.cchTextMax = sizeof b;
    SendMessage(ui::Control(S::kIdLista), LVM_GETITEMTEXT, static_cast<WPARAM>(fila), reinterpret_cast<LPARAM>(&it));
    return b;
  }
  static int Filas() { return static_cast<int>(SendMessage(ui::Control(S::kIdLista), LVM_GETITEMCOUNT, 0, 0)); }
  std::string Observaciones() { return epsg::Leer(epsg_.raiz.Real("\\Msl\\obra\\obra.gps")); }
  double antes_[3] = {};
};

const double kMedido[3] = {440000.000, 4474000.000, 650.000};
const double kLocalA[3] = {440000.100, 4474000.000, 650.000};
const double kLocalB[3] = {440000.140, 4474000.000, 650.000};
const double kLocalC[3] = {440000.120, 4474000.000, 650.000};

TEST_F(Situar, PairsResidualsAndTheStoredOffsets) {
  ui::Script s;
  s.Do([] {
    EXPECT_EQ(ui::Text(S::kIdCalibracion), "Site");
    // Zero offsets: nothing to keep.
    EXPECT_FALSE(::IsWindowEnabled(ui::Control(S::kIdUtilizar)));
  });
  Aceptar(s);  // no pair yet
  s.AnswerBox(IDOK, M(1, 6, 196));
  Par(s, "P1", kMedido, kLocalA);
  Par(s, "", kMedido, kLocalB);
  s.Do([] {
    ASSERT_EQ(Filas(), 2);
    EXPECT_EQ(Celda(0, 0), "P1");
    EXPECT_EQ(Celda(0, 1), "-0.020");
    EXPECT_EQ(Celda(1, 1), "0.020");
    EXPECT_EQ(ui::Text(S::kIdHorizontal), "0.020");
    EXPECT_EQ(ui::Text(S::kIdVertical), "0.000");
  });
  Par(s, "p1", kMedido, kLocalC);
  s.AnswerBox(IDOK, M(1, 6, 199));
  // A second unnamed point is a point of its own.
  Par(s, "", kMedido, kLocalC);
  s.Do([] { EXPECT_EQ(Filas(), 3); });
  // Eliminar without a selection, then with the last row selected.
  s.Click(S::kIdEliminar).AnswerBox(IDOK, M(1, 5, 34));
  s.Do([] {
    LVITEM it{};
    it.stateMask = LVIS_SELECTED;
    it.state = LVIS_SELECTED;
    SendMessage(ui::Control(S::kIdLista), LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&it));
  });
  s.Click(S::kIdEliminar).AnswerBox(IDYES, M(1, 6, 198));
  s.Do([] { EXPECT_EQ(Filas(), 2); });
  Aceptar(s);
  ui::Run(std::move(s));
  const std::string antes = Observaciones();
  S dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  ui::Advance(1000);
  SistemaCoordenadasProyecto r;
  ASSERT_EQ(LeerSistemaCoordenadasProyecto(r), 1);
  EXPECT_NEAR(r.dX, 0.12, 1e-9);
  EXPECT_NEAR(gDesplazamientosProyecto[0], 0.12, 1e-9);
  const std::string nueva = Observaciones().substr(antes.size());
  EXPECT_NE(nueva.find("  dX: 0.120  dY: 0.000  dZ: 0.000\n"), std::string::npos) << nueva;
}

TEST_F(Situar, CurrentOffsetsKeptOrCleared) {
  struct Caso {
    const char* que;
    int boton, respuesta;
    double dX;  // the job's afterwards
    bool cambia;
  } casos[] = {
      {"keep, no", S::kIdUtilizar, IDNO, 0.5, false},
      {"keep, yes", S::kIdUtilizar, IDYES, 0.5, false},
      {"clear, no", S::kIdBorrar, IDNO, 0.5, false},
      {"clear, yes", S::kIdBorrar, IDYES, 0.0, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Trabajo(0.5, -0.25, 1.0);
    const std::string antes = Observaciones();
    ui::Script s;
    s.Do([] { EXPECT_TRUE(::IsWindowEnabled(ui::Control(S::kIdUtilizar))); });
    s.Click(c.boton).AnswerBox(c.respuesta);
    if (c.respuesta == IDNO) Cancelar(s);
    ui::Run(std::move(s));
    S dlg;
    EXPECT_EQ(dlg.DoModal(), c.respuesta == IDYES ? IDOK : IDCANCEL);
    ui::Advance(1000);
    EXPECT_EQ(ui::StepsLeft(), 0u);
    SistemaCoordenadasProyecto r;
    ASSERT_EQ(LeerSistemaCoordenadasProyecto(r), 1);
    EXPECT_DOUBLE_EQ(r.dX, c.dX);
    EXPECT_EQ(Observaciones() != antes, c.cambia);
    if (c.cambia) {
      EXPECT_NE(Observaciones().find("  dX: 0.000  dY: 0.000  dZ: 0.000\n"), std::string::npos);
    }
  }
}

TEST_F(Situar, AJobThatCannotBeReadIsSaidSoAndChangesNothing) {
  const std::string antes = Observaciones();
  ui::Script s;
  Par(s, "P1", kMedido, kLocalA);
  s.Do([] { plat::CopyBounded(gFicheroProyecto, sizeof gFicheroProyecto, "\\Msl\\obra\\missing.prj"); });
  Aceptar(s);
  s.AnswerBox(IDOK);
  Cancelar(s);
  ui::Run(std::move(s));
  S dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  ui::Advance(1000);
  EXPECT_EQ(gDesplazamientosProyecto[0], 0.0);
  EXPECT_EQ(Observaciones(), antes);
}

TEST_F(Situar, InsertNeedsBothSides) {
  ui::Script s;
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 8, 148));
  s.SetText(I::kIdMedida, "1").SetText(I::kIdMedida + 1, "2").SetText(I::kIdMedida + 2, "3");
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 8, 149));
  s.Click(I::kIdElegir);
  Aceptar(s);
  ui::Run(std::move(s));
  gSiguiente = EntradaCoordenadas{};
  gSiguiente.x = 4.5, gSiguiente.y = 5, gSiguiente.z = 6;
  I dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  ui::Advance(1000);
  EXPECT_EQ(dlg.medido[2], 3.0);
  EXPECT_EQ(dlg.local[0], 4.5);
}

TEST_F(Situar, BothDialogsFitBothOrientationsAndLanguages) {
  struct Forma {
    int ancho, alto;
    const char* nombre;
  } formas[] = {{240, 320, "portrait"}, {320, 240, "landscape"}};
  for (const char* idioma : {"es", "en"}) {
    for (const Forma& f : formas) {
      SCOPED_TRACE(std::string(idioma) + " " + f.nombre);
      sesion_.reset();
      sesion_.emplace(f.ancho, f.alto);
      shell_testing::InstallShippedCatalogues(epsg_.raiz, idioma);
      const std::string sufijo = std::string("-") + idioma + "-" + f.nombre + ".png";
      auto revisar = [f] {
        EXPECT_EQ(plat::testing::LayoutFaults(ui::ActiveDialog(), f.ancho, f.alto), std::vector<std::string>{});
      };
      ui::Script s;
      Par(s, "PUNTO-LARGO-0001", kMedido, kLocalA, f.ancho);
      Par(s, "P2", kMedido, kLocalB, f.ancho);
      s.Do(revisar).Capture(std::string(FIELDORA_BIN_DIR) + "/screen-crs-locate" + sufijo);
      s.Click(S::kIdInsertar);
      s.SetText(I::kIdMedida, "4474567.891").SetText(I::kIdMedida + 1, "9999999.999");
      s.SetText(I::kIdMedida + 2, "-1234.567").SetText(I::kIdLocal, "4474567.891");
      s.Do(revisar).Capture(std::string(FIELDORA_BIN_DIR) + "/screen-crs-locate-pair" + sufijo);
      Cancelar(s);
      Cancelar(s);
      ui::Run(std::move(s));
      S dlg;
      dlg.DoModal();
      ui::Advance(1000);
      EXPECT_EQ(ui::StepsLeft(), 0u);
    }
  }
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

}  // namespace
