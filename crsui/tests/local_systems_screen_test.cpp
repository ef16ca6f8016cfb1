// The local-systems screen on a real EPSG 25830 job: pairs read from point
// files and fitted with every model, what the lists and fields show beside
// the model classes' own results, the typed parameters, the saved file, the
// report and the job's active local system.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "crsui/control_pair_editor.h"
#include "crsui/local_system_fit.h"
#include "crsui/local_systems_screen.h"
#include "crsui/tests/crsui_fixture.h"
#include "geodesy/localsys/active_local_system.h"
#include "geodesy/localsys/plane_models.h"
#include "geodesy/localsys/spatial_models.h"
#include "geodesy/localsys/transform_file.h"
#include "geodesy/localsys/translation_models.h"
#include "gnss/current_position.h"
#include "gnss/receiver_systems.h"
#include "project/current_job.h"
#include "project/file_browser_screen.h"
#include "project/job_crs.h"
#include "project/job_file.h"
#include "platform/testing/screen_layout.h"
#include "platform/core/text.h"

namespace {

using namespace crsui_testing;
using S = CDlgSistemasLocales;
using B = CDlgSeleccionFichero;
using PP = CDlgParPuntos;

// Six pairs: a site grid turned 0.3 degrees, scaled by 1.0002 and lifted
// 12.5 m from the job's ETRS89 / UTM 30N, with millimetres of noise.
struct Pares {
  std::string origen, destino;
  // Builds both files in step: line i of each has the name i + 1, so the targets find their
  // sources. The values are computed, not random, and so are the same in every run.
  Pares(int n = 6) {
    for (int i = 0; i < n; ++i) {
      // The terms in i % 3 and i % 2 push the points off a straight line, which models with more
      // parameters need. The sixth pair (i = 5) is at x = 440000 + 685 + 82 = 440767 and y =
      // 4474000 + 455 - 63 = 4474392.
      const double x = 440000.0 + 137.0 * i + (i % 3) * 41.0, y = 4474000.0 + 91.0 * i - (i % 2) * 63.0,
                   z = 650.0 + 2.0 * i;
      const double g = 0.3 * M_PI / 180.0, s = 1.0002;
      // Runs through -2, 0, 2, -1, 1, -2 mm for the six pairs. Without it a similarity would fit
      // with residuals of practically zero, and a wrong residual column would be hard to notice.
      const double e = 0.001 * ((i * 7) % 5 - 2);
      // The turn and scale act around the first point, which lands on (1000, 2000) before the
      // noise: the first target is 999.998, 2000.002, 662.498.
      const double X = 1000.0 + s * (std::cos(g) * (x - 440000.0) - std::sin(g) * (y - 4474000.0)) + e;
      const double Y = 2000.0 + s * (std::sin(g) * (x - 440000.0) + std::cos(g) * (y - 4474000.0)) - e;
      char l[160];
      std::snprintf(l, sizeof l, "%d %0.4f %0.4f %0.4f\n", i + 1, x, y, z);
      origen += l;
      // The targets are separated by commas and the sources by spaces, so loading the pairs covers
      // both forms.
      std::snprintf(l, sizeof l, "%d,%0.4f,%0.4f,%0.4f\n", i + 1, X, Y, z + 12.5 + e);
      destino += l;
    }
  }
};

// Gives each test a job on disk with its reference system stored, and two files with six matching
// pairs. The screen works on process-wide state (the job's paths, the active local system, the
// last folder), so what SetUp changes is put back or cleared in TearDown. The static helpers queue
// screen steps or read the list controls back as text.
class SistemasLocales : public CatalogoTest {
 protected:
  void SetUp() override {
    CatalogoTest::SetUp();
    epsg_.raiz.Write(std::string(gCarpetaDatos) + ".keep", "");
    epsg_.raiz.Write("\\Msl\\obra\\.keep", "");
    plat::CopyBounded(gCarpetaProyecto, sizeof gCarpetaProyecto, "\\Msl\\obra\\");
    plat::CopyBounded(gFicheroProyecto, sizeof gFicheroProyecto, "\\Msl\\obra\\obra.prj");
    plat::CopyBounded(gFicheroGPS, sizeof gFicheroGPS, "\\Msl\\obra\\obra.gps");
    // The paths above must be set by now: the project file is created at that path, and the
    // reference system is then stored in the job.
    ASSERT_EQ(CrearFicheroProyecto(gFicheroProyecto, kProyectoGPS), 1);
    SistemaCoordenadasProyecto s;
    IniciarSistemaCoordenadasProyecto(s);
    plat::CopyBounded(s.CodigoSRC, sizeof s.CodigoSRC, "25830");
    plat::CopyBounded(s.CodigoTransformacion, sizeof s.CodigoTransformacion, "1149");
    // The name the job gives its local system. Saving a system as "site" has to match it although
    // the case differs.
    plat::CopyBounded(s.SistemaLocal, sizeof s.SistemaLocal, "Site");
    ASSERT_EQ(GrabarSistemaCoordenadasProyecto(s), 1);
    // The screen remembers the folder used last in a static. Cleared, each test starts its pickers
    // without the folder of the test before.
    S::UltimaCarpeta().clear();
    activa_ = GuardarLocalizacionActiva();
    // Saved with the active system because loading or restoring a system may touch both; TearDown
    // sets it last of the two.
    noDisponible_ = gSistemaLocalNoDisponible;
    Pares p;
    epsg_.raiz.Write("\\Msl\\obra\\src.pun", p.origen);
    epsg_.raiz.Write("\\Msl\\obra\\dst.pun", p.destino);
  }
  void TearDown() override {
    RestaurarLocalizacionActiva(activa_);
    gSistemaLocalNoDisponible = noDisponible_;
    S::UltimaCarpeta().clear();
    gCarpetaProyecto[0] = gFicheroProyecto[0] = gFicheroGPS[0] = '\0';
    CatalogoTest::TearDown();
  }
  // Opens a picker, waits for the tree to be filled, clicks the file and confirms. The name is
  // captured by copy, as the step runs after this function has returned.
  static void Elegir(ui::Script& s, int boton, const std::string& fichero) {
    s.Click(boton).Advance(B::kEsperaLlenado + 100).Do([fichero] { ui::ClickTreeItem(B::kIdArbol, fichero); });
    Aceptar(s);
  }
  // The first OK belongs to the screen and opens the picker, the second confirms the name there.
  // Messages about the result come after both, so callers answer them after this call. The
  // extension .ntr is added to the name.
  static void Guardar(ui::Script& s, const std::string& nombre) {
    Aceptar(s);
    s.Advance(B::kEsperaLlenado + 100).SetText(B::kIdNombre, nombre);
    Aceptar(s);
  }
  static void CargarPares(ui::Script& s) {
    Elegir(s, S::kIdFicheroOrigen, "src.pun");
    Elegir(s, S::kIdFicheroDestino, "dst.pun");
  }
  static std::vector<std::string> Campos() {
    std::vector<std::string> r;
    // The ids of fields and labels alternate, so field k is 2 * k past the first: the seventh is
    // kIdCampo0 + 12.
    for (int k = 0; k < kCamposParametros; ++k) r.push_back(ui::Text(S::kIdCampo0 + 2 * k));
    return r;
  }
  // Reads a cell through the list control's own message, so the tests compare what is shown and
  // not the data behind it.
  static std::string Celda(int id, int fila, int columna) {
    char b[256] = {};
    LVITEM it{};
    it.iSubItem = columna;
    it.pszText = b;
    it.cchTextMax = sizeof b;
    SendMessage(ui::Control(id), LVM_GETITEMTEXT, static_cast<WPARAM>(fila), reinterpret_cast<LPARAM>(&it));
    return b;
  }
  static std::vector<std::string> Fila(int id, int fila) {
    std::vector<std::string> r;
    // The number of columns is not known here. LVM_GETCOLUMNWIDTH gives 0 past the last column,
    // which ends the row; a column of width zero would end it as well.
    for (int c = 0; SendMessage(ui::Control(id), LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(c), 0) > 0; ++c)
      r.push_back(Celda(id, fila, c));
    return r;
  }
  static int Filas(int id) { return static_cast<int>(SendMessage(ui::Control(id), LVM_GETITEMCOUNT, 0, 0)); }
  int Correr(S& dlg, ui::Script s) {
    ui::Run(std::move(s));
    int r = static_cast<int>(dlg.DoModal());
    ui::Advance(1000);
    return r;
  }
  // State from before the test, restored by TearDown.
  LocalizacionActivaGuardada activa_;
  int noDisponible_ = 0;
};

// The models write their parameters into buffers passed as pointers. This makes nine, the most one
// of them needs (kind 8), lets the callback fill them and returns the first n as strings.
std::vector<std::string> Textos(int n, const std::function<void(char**)>& llenar) {
  std::vector<std::vector<char>> b(9, std::vector<char>(kLongitudTextoParametro, '\0'));
  char* t[9];
  for (int i = 0; i < 9; ++i) t[i] = b[static_cast<std::size_t>(i)].data();
  llenar(t);
  std::vector<std::string> r;
  for (int i = 0; i < n; ++i) r.push_back(t[i]);
  return r;
}

// The model class of each kind fitted on the same pairs, as the engine has it.
struct Esperado {
  std::vector<std::string> textos;
  double errorMedio;  // the first cell of the errors row
  double residuoX;    // of the first pair
};

// Gets the expected values straight from the model classes, without the screen. Each case makes
// its model and keeps a way to read its texts, because the signatures and the number of parameters
// differ. The fit then runs once for all of them.
Esperado Modelo(int tipo, CListaPuntosControl& l) {
  std::unique_ptr<CTransformacionLocal> m;
  std::function<std::vector<std::string>()> textos;
  // tipo has to be one of the nine kinds with a case below; there is none for 6.
  switch (tipo) {
    case 0:
    case 4: {
      auto* t = new CTraslaciones(&l, tipo == 0 ? kTraslacionPlana : kTraslacionEspacial);
      // The smart pointer owns the model, and the lambda keeps the plain pointer because the base
      // type does not offer the texts. That works as long as textos is called before m goes out of
      // scope, as the return line does.
      m.reset(t);
      textos = [t, tipo] {
        return Textos(tipo == 0 ? 2 : 3, [t](char** b) { t->TextosParametros(b[0], b[1], b[2]); });
      };
      break;
    }
    case 1: {
      auto* t = new CHelmert2D(&l);
      m.reset(t);
      textos = [t] { return Textos(4, [t](char** b) { t->TextosParametros(b[0], b[1], b[2], b[3]); }); };
      break;
    }
    case 2: {
      auto* t = new CAfin2D(&l);
      m.reset(t);
      textos = [t] { return Textos(6, [t](char** b) { t->TextosParametros(b[0], b[1], b[2], b[3], b[4], b[5]); }); };
      break;
    }
    case 3: {
      auto* t = new CProyectiva2D(&l);
      m.reset(t);
      textos = [t] { return Textos(8, [t](char** b) { t->TextosParametros(b); }); };
      break;
    }
    case 5:
    case 9: {
      // Both classes fit through a CHelmert3D pointer and give seven texts in the same order, so
      // they share one case.
      CHelmert3D* t = tipo == 5 ? new CHelmert3D(&l) : new CBursaWolf3D(&l);
      m.reset(t);
      textos = [t] {
        return Textos(7, [t](char** b) { t->TextosParametros(b[0], b[1], b[2], b[3], b[4], b[5], b[6]); });
      };
      break;
    }
    case 7: {
      auto* t = new CHelmert2D1D(&l);
      m.reset(t);
      textos = [t] { return Textos(5, [t](char** b) { t->TextosParametros(b); }); };
      break;
    }
    case 8: {
      auto* t = new CHelmert2D1DPendientes(&l);
      m.reset(t);
      textos = [t] { return Textos(9, [t](char** b) { t->TextosParametros(b); }); };
      break;
    }
    default: break;
  }
  // The fit also stores the residuals in the pairs of l, so ResiduoX has a meaning only after this
  // call.
  EXPECT_TRUE(m->Ajustar()) << tipo;
  double e3, eh, ev;
  m->ObtenerErrorMedio(&e3, &eh, &ev);
  // The spatial kinds show their 3D error in the first cell. The plane kinds, and 7 and 8, which
  // treat the height apart from the plane, start with the horizontal one.
  const bool espacial = tipo == 4 || tipo == 5 || tipo == 9;
  return {textos(), espacial ? e3 : eh, l.Elemento(0).ResiduoX()};
}

// The three decimals of the screen's lists, so that shown and expected values can be compared as
// text.
std::string Tres(double v) {
  char t[64];
  std::snprintf(t, sizeof t, "%0.3lf", v);
  return t;
}

TEST_F(SistemasLocales, EveryKindShowsWhatItsModelFitsOnThePairs) {
  for (int tipo : {0, 1, 2, 3, 4, 5, 7, 8, 9}) {
    SCOPED_TRACE(tipo);
    CListaPuntosControl l;
    ASSERT_TRUE(l.CargarFichero("\\Msl\\obra\\src.pun", false));
    ASSERT_TRUE(l.CargarFichero("\\Msl\\obra\\dst.pun", true));
    // Fitted on a list of its own, read from the same two files, so the screen's pairs and these
    // share no data.
    const Esperado e = Modelo(tipo, l);
    S dlg(nullptr, tipo, 0, "");
    ui::Script s;
    CargarPares(s);
    s.Do([&] {
      EXPECT_EQ(ui::Text(S::kIdEstado), "");
      std::vector<std::string> campos = Campos();
      // Cuts the fields down to those the model uses. For kind 1, with four parameters, the fields
      // from the fifth on are checked in the loop below to be empty, with "-" as their label.
      campos.resize(e.textos.size());
      EXPECT_EQ(campos, e.textos);
      for (std::size_t k = e.textos.size(); k < kCamposParametros; ++k) {
        EXPECT_EQ(ui::Text(S::kIdCampo0 + 2 * static_cast<int>(k)), "");
        EXPECT_EQ(ui::Text(S::kIdEtiqueta0 + 2 * static_cast<int>(k)), "-");
      }
      // The projective model has no translation as such, so its first parameter carries a
      // different label.
      EXPECT_EQ(ui::Text(S::kIdEtiqueta0), M(1, 1, tipo == 3 ? 229 : 165));
      EXPECT_EQ(Filas(S::kIdPares), 6);
      const std::vector<std::string> fila = Fila(S::kIdPares, 0);
      // Plane kinds have no height columns. The control kinds have a second control column before
      // the coordinates, which kind 9 lacks although it is spatial.
      const bool plano = tipo <= 3, control = tipo == 4 || tipo == 5 || tipo == 7 || tipo == 8;
      // Name and control columns, then source, target and residual with two or three coordinates
      // each: 2 + 6 = 8 cells for kind 1, 3 + 9 = 12 for kind 5 and 2 + 9 = 11 for kind 9.
      ASSERT_EQ(fila.size(), (control ? 3u : 2u) + (plano ? 6u : 9u));
      EXPECT_EQ(fila[0], "1");
      EXPECT_EQ(fila[1], M(1, 2, 78));
      EXPECT_EQ(fila[control ? 3 : 2], "440000.000");
      // The residuals close the row, so the X one is counted from the end: second to last in a
      // plane kind, third to last with heights.
      EXPECT_EQ(fila[fila.size() - (plano ? 2 : 3)], Tres(e.residuoX));
      ASSERT_EQ(Filas(S::kIdErrores), 1);
      const std::vector<std::string> errores = Fila(S::kIdErrores, 0);
      EXPECT_EQ(errores.size(), plano ? 3u : (tipo == 7 || tipo == 8 ? 5u : 6u));
      EXPECT_EQ(errores[0], Tres(e.errorMedio));
      EXPECT_NE(errores.back().find("   " + M(1, 1, 176) + " "), std::string::npos) << errores.back();
    });
    // Loading pairs counts as a change, so leaving asks for confirmation first.
    Cancelar(s);
    s.AnswerBox(IDYES, M(1, 1, 163));
    EXPECT_EQ(Correr(dlg, s), IDCANCEL);
  }
  EXPECT_TRUE(ui::Failures().empty());
}

TEST_F(SistemasLocales, PairsTheFitCannotUseAndTheBoundOfFiveHundred) {
  {
    // One pair of a 2D similarity: no fit, nothing shown.
    epsg_.raiz.Write("\\Msl\\obra\\one.pun", "1 440000 4474000 650\n");
    // One pair gives two equations, and the similarity has four parameters, so at least two pairs
    // are needed.
    epsg_.raiz.Write("\\Msl\\obra\\onet.pun", "1 1000 2000 660\n");
    S dlg(nullptr, 1, 0, "");
    ui::Script s;
    Elegir(s, S::kIdFicheroOrigen, "one.pun");
    Elegir(s, S::kIdFicheroDestino, "onet.pun");
    s.Do([] {
      EXPECT_EQ(ui::Text(S::kIdEstado), "  " + M(1, 2, 115));
      EXPECT_EQ(Campos(), std::vector<std::string>(kCamposParametros));
      EXPECT_EQ(Filas(S::kIdErrores), 0);
    });
    Cancelar(s);
    s.AnswerBox(IDYES, M(1, 1, 163));
    Correr(dlg, s);
  }
  {
    // A pair without target is listed empty and left out of the fit.
    Pares p;
    // Cuts the text before the line that starts with "6,". The + 1 keeps the line end of the
    // fifth, which leaves five whole lines.
    epsg_.raiz.Write("\\Msl\\obra\\dst5.pun", p.destino.substr(0, p.destino.find("\n6,") + 1));
    S dlg(nullptr, 1, 0, "");
    ui::Script s;
    Elegir(s, S::kIdFicheroOrigen, "src.pun");
    Elegir(s, S::kIdFicheroDestino, "dst5.pun");
    s.Do([] {
      EXPECT_EQ(ui::Text(S::kIdEstado), "");
      // Coordinates of the source only; target and residual cells stay blank, with no zeros that
      // could pass for measured values.
      EXPECT_EQ(Fila(S::kIdPares, 5),
                (std::vector<std::string>{"6", M(1, 2, 78), "440767.000", "4474392.000", "", "", "", ""}));
      // Cell 6 is the X residual in a plane kind. The fifth pair has one, so the incomplete sixth
      // does not stop the fit of the others.
      EXPECT_NE(Fila(S::kIdPares, 4)[6], "");
    });
    Cancelar(s);
    s.AnswerBox(IDYES, M(1, 1, 163));
    Correr(dlg, s);
  }
  {
    // Names 3, 10 and A: the next is 11; the editor's Cancel takes it back.
    epsg_.raiz.Write("\\Msl\\obra\\names.pun", "3 1 1\n10 2 2\nA 3 3\n");
    S dlg(nullptr, 1, 0, "");
    ui::Script s;
    Elegir(s, S::kIdFicheroOrigen, "names.pun");
    // The proposal is the largest number among the names plus one, 10 + 1. It comes neither from
    // the row count, which would give 4, nor from the last name, which is no number.
    s.Click(S::kIdInsertar).Do([] { EXPECT_EQ(ui::Text(PP::kIdNombre), "11"); });
    Cancelar(s);
    // The row had been added when the editor opened; back to three shows that its Cancel removes
    // it.
    s.Do([] { EXPECT_EQ(Filas(S::kIdPares), 3); });
    Cancelar(s);
    s.AnswerBox(IDYES, M(1, 1, 163));
    Correr(dlg, s);
  }
  {
    // A file of 600 points fills 500 pairs and says so; no 501st.
    std::string mucho;
    for (int i = 0; i < 600; ++i) mucho += "P" + std::to_string(i) + " " + std::to_string(i) + " 7\n";
    epsg_.raiz.Write("\\Msl\\obra\\many.pun", mucho);
    // The message carries the bound, so the expected text is made from the catalogue's format with
    // 500 in it.
    char limite[128];
    std::snprintf(limite, sizeof limite, M(1, 1, 189).c_str(), 500);
    S dlg(nullptr, 1, 0, "");
    ui::Script s;
    Elegir(s, S::kIdFicheroOrigen, "many.pun");
    s.AnswerBox(IDOK, limite).Do([] { EXPECT_EQ(Filas(S::kIdPares), 500); });
    // At the bound, inserting gives the same message and opens no editor.
    s.Click(S::kIdInsertar).AnswerBox(IDOK, limite).Do([] { EXPECT_EQ(Filas(S::kIdPares), 500); });
    Cancelar(s);
    s.AnswerBox(IDYES, M(1, 1, 163));
    Correr(dlg, s);
    // The list outlives the window, so it can still be asked after the dialog has closed.
    EXPECT_EQ(dlg.Pares().Numero(), 500);
  }
  EXPECT_TRUE(ui::Failures().empty());
}

TEST_F(SistemasLocales, TypedParametersAreCheckedWrittenAndReadBack) {
  // The third argument is the mode: 1 means typed parameters, so the point views are hidden and
  // the fields are there from the start.
  S dlg(nullptr, 5, 1, "");
  ui::Script s;
  s.Do([] {
    EXPECT_FALSE(ui::IsVisible(S::kIdVerPuntos));
    EXPECT_FALSE(ui::IsVisible(S::kIdPares));
    EXPECT_TRUE(ui::IsVisible(S::kIdCampo0));
    EXPECT_EQ(ui::Text(S::kIdEtiqueta0 + 2 * 6), M(1, 6, 45));
    EXPECT_EQ(ui::Text(S::kIdEtiqueta0 + 2 * 3), M(1, 1, 168) + " (\xB0 ' '')");
  });
  // The three angles are typed in different ways: with signs, with spaces, and negative with zero
  // degrees, where the minus must survive although -0 equals 0. The literals are split after \xB0
  // because a hex escape would otherwise take the following digit as part of itself. The last
  // value is left empty for the first refusal.
  const std::vector<std::string> valores = {"12.5", "-3.25", "1.125", "0\xB0" "0'1.5''", "0 0 0", "-0\xB0" "0'2''",
                                            ""};
  for (int k = 0; k < 7; ++k) s.SetText(S::kIdCampo0 + 2 * k, valores[static_cast<std::size_t>(k)]);
  char falta[128];
  std::snprintf(falta, sizeof falta, M(1, 1, 164).c_str(), M(1, 6, 45).c_str());
  // The missing parameter is reported by its label, and only after the file has been named.
  Guardar(s, "typed");
  s.AnswerBox(IDOK, falta);
  // Letters are no number.
  s.SetText(S::kIdCampo0 + 12, "1.00001").SetText(S::kIdCampo0, "twelve");
  Guardar(s, "typed");
  s.AnswerBox(IDOK);
  // A refused value leaves the screen open with what was typed, so one field can be mended and the
  // save tried again.
  s.Do([&] { EXPECT_TRUE(ui::FindDialog(S::kPlantilla) != nullptr); });
  s.SetText(S::kIdCampo0, "12.5");
  Guardar(s, "typed");
  s.AnswerBox(IDOK, M(1, 8, 69));
  EXPECT_EQ(Correr(dlg, s), IDOK);
  EXPECT_TRUE(ui::Failures().empty());
  EXPECT_TRUE(plat::EqualsNoCase(dlg.Ruta(), "\\Msl\\obra\\typed.ntr")) << dlg.Ruta();
  int tipo = -1;
  bool porParametros = false;
  CListaPuntosControl puntos;
  CVectorBloques<double> directos(128), inversos(128);
  ASSERT_TRUE(LeerFicheroTransformacion(&tipo, &porParametros, &puntos, &directos, &inversos, dlg.Ruta().c_str()));
  EXPECT_EQ(tipo, 5);
  EXPECT_TRUE(porParametros);
  ASSERT_EQ(directos.Numero(), 7);
  // One arc second in radians, about 4.848e-6. The file holds angles in radians although they are
  // typed in degrees, minutes and seconds.
  const double segundo = M_PI / 180.0 / 3600.0;
  // 1.5'' becomes about 7.27e-6 and -2'' about -9.70e-6. The tolerance of 1e-9 below is some
  // 0.0002'', so a lost sign or a wrong unit cannot slip through.
  const double esperados[7] = {12.5, -3.25, 1.125, 1.5 * segundo, 0.0, -2.0 * segundo, 1.00001};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(directos.Elemento(i), esperados[i], 1e-9) << i;
  // Opened again, the file's parameters come back into the fields.
  S otra(nullptr, 0, 0, dlg.Ruta().c_str());
  ui::Script t;
  t.Do([] {
    EXPECT_EQ(ui::Text(S::kIdCampo0).substr(0, 4), "12.5");
    EXPECT_EQ(ui::Text(S::kIdEtiqueta0 + 12), M(1, 6, 45));
  });
  Cancelar(t);
  EXPECT_EQ(Correr(otra, t), IDCANCEL);
  // The screen was opened with kind 0 and mode 0; the file's own kind and mode take their place.
  EXPECT_EQ(otra.Modo(), 1);
  EXPECT_EQ(otra.Tipo(), 5);
}

// An affine system given by parameters cannot be typed: its file's values
// are shown under their labels and written again as they were.
TEST_F(SistemasLocales, AnAffineSystemByParametersIsWrittenAsItsFileGaveIt) {
  CAfin2D afin(1000.0, -2000.0, 0.001, 0.0002, 1.0001, 0.9999);
  // Writes the parameters with no control points, which makes it a system given by parameters.
  ASSERT_TRUE(afin.GrabarFicheroVacio("\\Msl\\obra\\affine.ntr"));
  S dlg(nullptr, 0, 0, "\\Msl\\obra\\affine.ntr");
  ui::Script s;
  s.Do([] {
    EXPECT_EQ(ui::Text(S::kIdEtiqueta0 + 2 * 4), M(1, 1, 227));
    EXPECT_EQ(ui::Text(S::kIdEtiqueta0 + 2 * 3), M(1, 2, 113) + " (\xB0 ' '')");
    EXPECT_EQ(ui::Text(S::kIdCampo0).substr(0, 10), "1000.00000");
    // The values can be read but not edited, so saving again has nothing typed to check.
    EXPECT_TRUE(GetWindowLong(ui::Control(S::kIdCampo0), GWL_STYLE) & ES_READONLY);
  });
  Guardar(s, "affine2");
  s.AnswerBox(IDOK, M(1, 8, 69));
  EXPECT_EQ(Correr(dlg, s), IDOK);
  EXPECT_EQ(dlg.Tipo(), 2);
  int tipo = -1;
  bool porParametros = false;
  CListaPuntosControl puntos;
  CVectorBloques<double> directos(128), inversos(128);
  ASSERT_TRUE(LeerFicheroTransformacion(&tipo, &porParametros, &puntos, &directos, &inversos,
                                        "\\Msl\\obra\\affine2.ntr"));
  EXPECT_EQ(tipo, 2);
  // The same six numbers the model was built with. The two angles are shown in degrees, minutes
  // and seconds, yet must come back as the radians of the first file.
  const double esperados[6] = {1000.0, -2000.0, 0.001, 0.0002, 1.0001, 0.9999};
  ASSERT_EQ(directos.Numero(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(directos.Elemento(i), esperados[i], 1e-9) << i;
  EXPECT_TRUE(ui::Failures().empty());
}

TEST_F(SistemasLocales, SavedUnderTheJobsNameItIsActiveAndCancelKeepsWhatWasActive) {
  // Something active before: Cancel leaves it.
  LocalizacionActivaGuardada antes{0, {5.0, 6.0}, {-5.0, -6.0}};
  // A plane translation with values that no fit here would give, so it is easy to tell whether it
  // was replaced.
  RestaurarLocalizacionActiva(antes);
  {
    S dlg(nullptr, 1, 0, "");
    ui::Script s;
    // Without changes Cancel asks nothing.
    Cancelar(s);
    EXPECT_EQ(Correr(dlg, s), IDCANCEL);
    EXPECT_EQ(gTipoLocalizacionActiva, 0);
  }
  {
    S dlg(nullptr, 1, 0, "");
    ui::Script s;
    CargarPares(s);
    Cancelar(s);
    // No keeps the screen and its pairs; the second Cancel, answered with Yes, is what closes it.
    s.AnswerBox(IDNO, M(1, 1, 163)).Do([] { EXPECT_NE(ui::FindDialog(S::kPlantilla), nullptr); });
    Cancelar(s);
    s.AnswerBox(IDYES, M(1, 1, 163));
    EXPECT_EQ(Correr(dlg, s), IDCANCEL);
    EXPECT_EQ(gTipoLocalizacionActiva, 0);
    // Checked as an ASSERT because the next line reads the first element. The pairs had been
    // fitted on screen by then, and that alone must not reach the active system.
    ASSERT_EQ(gParametrosLocalizacionDirecta.Numero(), 2);
    EXPECT_EQ(gParametrosLocalizacionDirecta.Elemento(0), 5.0);
  }
  {
    S dlg(nullptr, 1, 0, "");
    ui::Script s;
    CargarPares(s);
    // Differs from the job's "Site" in case only, so this is the job's system and becomes active
    // when saved.
    Guardar(s, "site");
    s.AnswerBox(IDOK, M(1, 8, 69));
    EXPECT_EQ(Correr(dlg, s), IDOK);
    EXPECT_FALSE(dlg.Modificado());
    EXPECT_EQ(gTipoLocalizacionActiva, 1);
    // The four parameters of the similarity have replaced the two of the translation set at the
    // start.
    EXPECT_EQ(gParametrosLocalizacionDirecta.Numero(), 4);
  }
  EXPECT_TRUE(ui::Failures().empty());
}

TEST_F(SistemasLocales, TheReportIsWrittenInEitherLanguage) {
  for (const char* idioma : {"es", "en"}) {
    SCOPED_TRACE(idioma);
    // M reads the installed catalogue, so this has to come before the script is built: the menu
    // entry and the expected texts below are then in the same language as the screen.
    shell_testing::InstallShippedCatalogues(epsg_.raiz, idioma);
    S dlg(nullptr, 5, 0, "");
    ui::Script s;
    CargarPares(s);
    Menu(s);
    s.ChoosePopup(" " + M(1, 9, 138) + "...");
    // A name for each language, so that the second report cannot be taken for the first.
    s.Advance(B::kEsperaLlenado + 100).SetText(B::kIdNombre, std::string("report-") + idioma);
    Aceptar(s);
    s.AnswerBox(IDOK, M(1, 8, 69));
    Cancelar(s);
    s.AnswerBox(IDYES, M(1, 1, 163));
    Correr(dlg, s);
    const std::string html = epsg_.raiz.Read(std::string("\\Msl\\obra\\report-") + idioma + ".htm");
    // Looks for headings and labels, not numbers: these are the parts that change with the
    // language.
    for (const std::string& t : {M(1, 2, 98), M(1, 2, 104), M(1, 1, 168), M(1, 6, 45), M(1, 2, 109) + " (3D)"})
      EXPECT_NE(html.find(t), std::string::npos) << t;
  }
  EXPECT_TRUE(ui::Failures().empty());
}

TEST_F(SistemasLocales, GeographicPointsBecomeSourcesWithoutAFile) {
  // Geographic points are projected into the job's system as they are read, so the projection has
  // to be ready before the file is picked.
  ASSERT_EQ(PrepararSistemasGPS("25830", "1149", "", ""), 1);
  epsg_.raiz.Write("\\Msl\\obra\\obs.w84",
                   "P1,40 24 0.48 N,3 42 13.68 W,700.0,\nP2,40 24 3.00 N,3 42 10.00 W,701.0,x\n");
  epsg_.raiz.Write("\\Msl\\obra\\obst.pun", "P1 100 200 50\n");
  S dlg(nullptr, 4, 0, "");
  ui::Script s;
  Elegir(s, S::kIdFicheroOrigen, "obs.w84");
  Elegir(s, S::kIdFicheroDestino, "obst.pun");
  // P2 has no target but still gets its row.
  s.Do([] { EXPECT_EQ(Filas(S::kIdPares), 2); });
  Cancelar(s);
  s.AnswerBox(IDYES, M(1, 1, 163));
  Correr(dlg, s);
  ASSERT_EQ(dlg.Pares().Numero(), 2);
  double x, y, z;
  // The call takes degrees and minutes in one number: 40 24 0.48 is 40 degrees 24.0080 minutes, so
  // 4024.0080, and 3 42 13.68 W is -342.2280, since 13.68 / 60 = 0.228.
  ASSERT_EQ(ProyectarPosicionGPS(&x, &y, &z, 4024.0080, -342.2280, 700.0), 1);
  EXPECT_STREQ(dlg.Pares().Elemento(0).Nombre(), "P1");
  EXPECT_NEAR(dlg.Pares().Elemento(0).XOrigen(), x, 1e-6);
  EXPECT_NEAR(dlg.Pares().Elemento(0).YOrigen(), y, 1e-6);
  // Guards against both sides being wrong in the same way: 3 degrees 42 minutes west is some 60 km
  // west of the central meridian of zone 30, which has the easting 500000.
  EXPECT_NEAR(x, 440000.0, 5000.0);
  EXPECT_DOUBLE_EQ(dlg.Pares().Elemento(0).XDestino(), 100.0);
  // Nothing was written beside the surveyor's file.
  for (const auto& e : std::filesystem::directory_iterator(epsg_.raiz.Real("\\Msl\\obra")))
    EXPECT_EQ(e.path().filename().string().find('$'), std::string::npos) << e.path();
}

TEST_F(SistemasLocales, RowsAreRemovedByPositionAndNamesStayUnique) {
  CListaPuntosControl l;
  for (const char* n : {"A", "A", "B"}) {
    CPuntoControl p;
    p.FijarNombre(n);
    p.FijarOrigen(l.Numero() * 10.0, l.Numero() * 7.0, 0.0);
    p.FijarDestino(l.Numero() * 10.0 + 1, l.Numero() * 7.0 + 2, 0.0);
    // Anadir takes the second "A" as a pair of its own, which this test needs; the sources get x =
    // 0, 10 and 20 as the list grows.
    l.Anadir(p);
  }
  CHelmert2D h(&l);
  ASSERT_TRUE(h.Ajustar());
  ASSERT_TRUE(h.GrabarFichero("\\Msl\\obra\\dup.ntr"));
  S dlg(nullptr, 0, 0, "\\Msl\\obra\\dup.ntr");
  ui::Script s;
  s.Do([] {
    EXPECT_EQ(Filas(S::kIdPares), 3);
    // Selects the second of the two rows named A, which a removal by name could not tell from the
    // first.
    ui::ClickListRow(S::kIdPares, 1);
  });
  s.Click(S::kIdEliminar).AnswerBox(IDYES, M(1, 1, 187));
  s.Do([] {
    EXPECT_EQ(Filas(S::kIdPares), 2);
    EXPECT_EQ(Celda(S::kIdPares, 0, 0), "A");
    // The source X of the remaining A. Had the first row been removed, this would show 10.000.
    EXPECT_EQ(Celda(S::kIdPares, 0, 2), "0.000");
    // After the removal the second row is B.
    ui::ClickListRow(S::kIdPares, 1);
  });
  // B may not take A's name; it may keep its own.
  s.Click(S::kIdEditar).SetText(PP::kIdNombre, "a");
  Aceptar(s);
  // "a" is refused because names are compared without regard to case. By that rule "b" equals the
  // pair's own old name "B", so the check must leave out the pair being edited.
  s.AnswerBox(IDOK, M(1, 1, 237)).SetText(PP::kIdNombre, "b");
  Aceptar(s);
  s.Do([] { EXPECT_EQ(Celda(S::kIdPares, 1, 0), "b"); });
  Cancelar(s);
  s.AnswerBox(IDYES, M(1, 1, 163));
  Correr(dlg, s);
  EXPECT_TRUE(ui::Failures().empty());
}

// Each view of the screen, and the typed parameters, in both languages and
// orientations.
TEST_F(SistemasLocales, EveryViewFitsBothOrientationsAndLanguages) {
  struct Forma {
    int ancho, alto;
    const char* nombre;
  } formas[] = {{240, 320, "portrait"}, {320, 240, "landscape"}};
  // The pairs come in a file: the file browser's tree is another screen's.
  {
    CListaPuntosControl l;
    ASSERT_TRUE(l.CargarFichero("\\Msl\\obra\\src.pun", false));
    ASSERT_TRUE(l.CargarFichero("\\Msl\\obra\\dst.pun", true));
    // The slopes model fills nine parameters, the most of all kinds, which makes its parameter
    // view the fullest to lay out.
    CHelmert2D1DPendientes m(&l);
    ASSERT_TRUE(m.Ajustar());
    ASSERT_TRUE(m.GrabarFichero("\\Msl\\obra\\slopes.ntr"));
  }
  for (const char* idioma : {"es", "en"}) {
    for (const Forma& f : formas) {
      // The old session is closed before one with another screen size starts, and the catalogue is
      // then installed again in the round's language.
      sesion_.reset();
      sesion_.emplace(f.ancho, f.alto);
      shell_testing::InstallShippedCatalogues(epsg_.raiz, idioma);
      const std::string sufijo = std::string("-") + idioma + "-" + f.nombre + ".png";
      // Queues a layout check and a picture of the current view. The name is captured by copy
      // because the argument may be a temporary that is gone when the step runs; the other
      // captures live until the end of the round.
      auto Comprobar = [&](ui::Script& s, const std::string& nombre) {
        s.Do([&, nombre] {
          SCOPED_TRACE(nombre + sufijo);
          EXPECT_EQ(plat::testing::LayoutFaults(ui::ActiveDialog(), f.ancho, f.alto), std::vector<std::string>{});
        });
        s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-local-systems-" + nombre + sufijo);
      };
      {
        S dlg(nullptr, 1, 0, "\\Msl\\obra\\slopes.ntr");
        ui::Script s;
        s.Do([] {
          EXPECT_EQ(Filas(S::kIdPares), 6);
          ui::ClickListRow(S::kIdPares, 0);
        });
        Comprobar(s, "pairs");
        s.Click(S::kIdVerErrores);
        Comprobar(s, "errors");
        s.Click(S::kIdVerParametros);
        Comprobar(s, "parameters");
        s.Click(S::kIdVerPuntos).Click(S::kIdEditar);
        s.Do([&] {
          EXPECT_EQ(plat::testing::LayoutFaults(ui::ActiveDialog(), f.ancho, f.alto), std::vector<std::string>{});
        });
        // The first Cancel closes the pair editor, the second the screen. Nothing was changed, so
        // no question has to be answered.
        Cancelar(s);
        Cancelar(s);
        Correr(dlg, s);
      }
      {
        // Typed parameters of kind 9, where the fields can be edited and the point views are
        // hidden.
        S dlg(nullptr, 9, 1, "");
        ui::Script s;
        Comprobar(s, "typed");
        Cancelar(s);
        Correr(dlg, s);
      }
    }
  }
  EXPECT_TRUE(ui::Failures().empty());
}

// A file that cannot be read closes the screen at once.
TEST_F(SistemasLocales, AnUnreadableFileClosesTheScreen) {
  epsg_.raiz.Write("\\Msl\\obra\\bad.ntr", "[Nonsense]\n");
  S dlg(nullptr, 1, 0, "\\Msl\\obra\\bad.ntr");
  ui::Script s;
  // No step asks the screen to close: after the message it has to end by itself, and as with
  // Cancel.
  s.AnswerBox(IDOK, M(1, 5, 29));
  EXPECT_EQ(Correr(dlg, s), IDCANCEL);
  EXPECT_TRUE(ui::Failures().empty());
}

}  // namespace
