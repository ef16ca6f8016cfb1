// The job data menu's rows: choosing the points file, the alignment from a
// polyline, and each map view's drawing kinds and what it tells at a
// tapped point.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/exchange/format_import_dialog.h"
#include "app/startup/map_view_callbacks.h"
#include "app/startup/menu_handlers.h"
#include "app/tests/browser_steps.h"
#include "app/tests/screen_fixture.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/entidades_lineales.h"
#include "mapview/servicios_mapa.h"
#include "platform/ui/dialog.h"
#include "project/current_job.h"
#include "project/data_files.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/table_screen_hooks.h"
#include "road/fichero_eje.h"
#include "road/proyeccion_eje.h"
#include "road/superficie.h"
#include "road/tests/surface_file.h"
#include "shell/framework/dlg_base.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"

namespace {

namespace ui = plat::automation;
using namespace pasos_navegador;

class FilasDatos : public PantallaTest {
 protected:
  void SetUp() override {
    PantallaTest::SetUp();
    CDlgBase::FijarTecladoPantalla(false);
    Trabajo("Obra");
    // The kinds each view asks for, and a frame around the ground the test
    // taps on so the view has something to fit.
    FijarCargadorVistas([this](CVistaMapa* v, const CVectorBloques<int>& tipos) {
      vista_ = v;
      for (int i = 0; i < tipos.Numero(); ++i) tipos_.push_back(tipos[i]);
      v->CrearCapa("marco");
      v->AnadirEntidad("marco", new CEntidadLinea(CPunto3D(x0_, y0_, 0), CPunto3D(x1_, y1_, 0)));
    });
  }
  void TearDown() override {
    gConfiguracion = RegistroConfiguracion();
    CVistaMapa::BorrarVistaGuardada(1);
    FijarCargadorVistas(nullptr);
    CDlgBase::FijarTecladoPantalla(true);
    PantallaTest::TearDown();
  }
  // Each view fits its own frame, not the one a view before it kept.
  void Ejecutar(ui::Script s, void (*orden)(void*, int)) {
    CVistaMapa::BorrarVistaGuardada(1);
    ui::Run(std::move(s));
    orden(nullptr, 0);
    ui::Advance(1000);
    EXPECT_EQ(ui::StepsLeft(), 0u);
    EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
  }
  static std::string R(const std::string& nombre) { return "\\Msl\\Obra\\" + nombre; }
  std::string Componente(int tipo) {
    char r[kLongitudRutaProyecto] = {};
    ObtenerFicheroProyecto(r, tipo, gFicheroProyecto);
    return r;
  }
  // Opens the view, taps the middle of its drawing with the owner button's
  // mode and keeps the tapped point and the information shown.
  void TocarVista(ui::Script& s) {
    s.Advance(700).Do([this] {
      ASSERT_NE(vista_, nullptr);
      EXPECT_EQ(plat::ui::DialogTemplateId(ui::ActiveDialog()), CDlgVistaGrafica::kPlantilla);
      vista_->AlternarModoPropietario();
      ui::ClickAt(120, 170);
      vista_->ObtenerUltimoPunto(x_, y_);
      InfoEntidad info;
      vista_->ObtenerInfoEntidad(info);
      titulo_ = info.titulo;
    });
    s.ClickAt(10, 10);
  }
  std::string Formato(int f, int g, int i, std::initializer_list<ArgumentoMensaje> a) {
    char t[300];
    FormatearMensaje(t, sizeof t, ObtenerMensaje(f, g, i), a);
    return t;
  }

  CVistaMapa* vista_ = nullptr;
  std::vector<int> tipos_;
  double x0_ = 0, y0_ = 0, x1_ = 100, y1_ = 100;
  double x_ = 0, y_ = 0;
  std::string titulo_ = "-";
};

TEST_F(FilasDatos, APointsFileChosenWhileTheJobHasNoneOpensNothingAndCsvSaysSo) {
  root_.Write(R("campo.csv"), "1,10.000,20.000,30.000,EJE\n");
  ui::Script s;
  Elegir(s, R("campo.csv"));
  s.AnswerBox(IDOK, M(1, 5, 169));
  Ejecutar(std::move(s), MenuSeleccionarPuntos);
  EXPECT_EQ(Componente(kComponentePuntos), R("campo.csv"));
  EXPECT_TRUE(tipos_.empty()) << "no view";
}

TEST_F(FilasDatos, AnotherPointsFileWithDataOpensItsViewAndTheSameOneNothing) {
  root_.Write(R("a.pun"), "");
  root_.Write(R("b.prn"), "1 10.000 20.000 30.000 EJE\n");
  ASSERT_EQ(FijarFicheroProyecto(R("a.pun").c_str(), kComponentePuntos), 1);
  {
    ui::Script s;
    Elegir(s, R("a.pun"));
    Ejecutar(std::move(s), MenuSeleccionarPuntos);
  }
  EXPECT_TRUE(tipos_.empty());
  ui::Script s;
  Elegir(s, R("b.prn"));
  s.Advance(700).Do([] { EXPECT_EQ(plat::ui::DialogTemplateId(ui::ActiveDialog()), CDlgVistaGrafica::kPlantilla); });
  s.ClickAt(10, 10).AnswerBox(IDOK, M(1, 5, 169));
  Ejecutar(std::move(s), MenuSeleccionarPuntos);
  EXPECT_EQ(Componente(kComponentePuntos), R("b.prn"));
  EXPECT_EQ(tipos_, (std::vector<int>{kCargaPuntos, kCargaModificadorLineasCodigo}));
}

TEST_F(FilasDatos, AnAlignmentFromAPolylineNeedsADrawingOrAShapefileBeforeAnyName) {
  ui::Script s;
  s.AnswerBox(IDOK, M(1, 7, 220));
  Ejecutar(std::move(s), MenuEjeDePolilinea);
}

TEST_F(FilasDatos, TheAlignmentFromAPolylineViewLoadsTheDrawingAndTheShapefiles) {
  root_.Write(R("plano.dxf"), "x");
  root_.Write(R("plano.bin"), "cache");
  ASSERT_EQ(FijarFicheroProyecto(R("plano.dxf").c_str(), kComponenteCartografia), 1);
  ui::Script s;
  Nombrar(s, "nuevo");
  Nombrar(s, "nuevo");
  s.Advance(700).ClickAt(10, 10);
  Ejecutar(std::move(s), MenuEjeDePolilinea);
  EXPECT_EQ(tipos_, (std::vector<int>{kCargaCartografia, kCargaShapes}));
  EXPECT_FALSE(ExisteFichero(R("nuevo.eje").c_str())) << "nothing picked, nothing written";
}

TEST_F(FilasDatos, TheAlignmentViewTellsStationAndOffsetInsideTheAlignmentOnly) {
  const VerticeXYZ v[] = {{440000.0, 4474000.0, 0.0}, {440300.0, 4474400.0, 0.0}};
  ASSERT_EQ(EscribirEjeDePolilinea(R("obra.eje").c_str(), v, 2), 1);
  ASSERT_EQ(FijarFicheroProyecto(R("obra.eje").c_str(), kComponenteEje), 1);
  std::vector<RegistroEje> eje;
  ASSERT_EQ(CargarEjeEnLista(eje, R("obra.eje").c_str()), 1);
  x0_ = 440100, y0_ = 4474100, x1_ = 440200, y1_ = 4474200;
  {
    ui::Script s;
    TocarVista(s);
    Ejecutar(std::move(s), MenuVerEje);
  }
  EXPECT_EQ(tipos_, std::vector<int>{kCargaEje});
  RegistroEje p;
  double d = 0;
  const int n = static_cast<int>(eje.size());
  ASSERT_EQ(PKDesplazamientoDePunto(CPunto3D(x_, y_, 0), n, eje.data(), p, d, false, false), 1)
      << x_ << " " << y_ << " " << titulo_;
  EXPECT_EQ(titulo_, Formato(1, 5, 171, {p.PK, x_, y_, d, p.Acimut}));
  EXPECT_EQ(gEjeVista, nullptr) << "the array goes with the view";
  // Beyond its end: nothing to tell.
  x0_ = 441000, y0_ = 4476000, x1_ = 441100, y1_ = 4476100;
  ui::Script s;
  TocarVista(s);
  Ejecutar(std::move(s), MenuVerEje);
  EXPECT_EQ(titulo_, "");
}

TEST_F(FilasDatos, TheGradeLineViewAddsTheCurveOnlyWithinOne) {
  root_.Write(R("obra.ras"), "0.000 100.000 0 0 0\n400.000 110.000 6000.000 300.000 7.500\n800.000 100.000 0 0 0\n");
  ASSERT_EQ(FijarFicheroProyecto(R("obra.ras").c_str(), kComponenteRasante), 1);
  const double e = gExageracionVertical;
  // The first value is the parabola's Kv or the circle's radius.
  struct Caso {
    const char* nombre;
    int tipoAcuerdo;
    double x0, x1;
    bool curva;
    int etiqueta;
  } casos[] = {{"in a parabola", 1, 350, 450, true, 130},
               {"in a circle", 0, 350, 450, true, 133},
               {"off the grade line", 1, 2000, 2100, false, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    gConfiguracion.TipoAcuerdo = c.tipoAcuerdo;
    tipos_.clear();
    x0_ = c.x0, x1_ = c.x1, y0_ = 500, y1_ = 600;
    ui::Script s;
    TocarVista(s);
    Ejecutar(std::move(s), MenuVerRasante);
    EXPECT_EQ(tipos_, std::vector<int>{kCargaPerfilRasante});
    std::string esperado = Formato(1, 9, 46, {x_, y_ / e});
    if (c.curva)
      esperado += " " + M(0, 4, c.etiqueta) + "=6000.000," + M(0, 4, 131) + "=300.000," + M(0, 4, 132) + "=7.500";
    EXPECT_EQ(titulo_, esperado);
  }
}

TEST_F(FilasDatos, TheProfileLikeViewsTellTheTappedStationAndValue) {
  root_.Write(R("obra.per"), "0.000 -2.000 -2.000\n100.000 4.000 -4.000\n");
  root_.Write(R("obra.lon"), "0.000 100.000\n100.000 101.000\n");
  ASSERT_EQ(FijarFicheroProyecto(R("obra.per").c_str(), kComponentePeraltes), 1);
  ASSERT_EQ(FijarFicheroProyecto(R("obra.lon").c_str(), kComponenteLongitudinal), 1);
  const double e = gExageracionVertical;
  struct Vista {
    const char* nombre;
    void (*orden)(void*, int);
    int tipo, grupo, indice;
    double escala;
  } vistas[] = {{"superelevation", MenuVerPeraltes, kCargaPeraltes, 9, 43, 1.0},
                {"longitudinal profile", MenuVerLongitudinal, kCargaPerfilLongitudinal, 9, 45, e}};
  for (const Vista& v : vistas) {
    SCOPED_TRACE(v.nombre);
    tipos_.clear();
    ui::Script s;
    TocarVista(s);
    Ejecutar(std::move(s), v.orden);
    EXPECT_EQ(tipos_, std::vector<int>{v.tipo});
    EXPECT_EQ(titulo_, Formato(1, v.grupo, v.indice, {x_, y_ / v.escala}));
  }
}

TEST_F(FilasDatos, TheSurfaceViewTellsTheElevationOnTheSurfaceOnly) {
  constexpr double X0 = 500000, Y0 = 4400000;
  root_.Write(R("obra.sup"),
              superficie_prueba::Fichero({{X0, Y0, 10}, {X0 + 100, Y0, 20}, {X0, Y0 + 100, 30},
                                          {X0 + 100, Y0 + 100, 25}},
                                         {{0, 1, {1, 2, -1, -1}},
                                          {1, 2, {0, 2, 3, 4}},
                                          {2, 0, {0, 1, -1, -1}},
                                          {1, 3, {4, 1, -1, -1}},
                                          {3, 2, {1, 3, -1, -1}}}));
  ASSERT_EQ(FijarFicheroProyecto(R("obra.sup").c_str(), kComponenteSuperficie), 1);
  x0_ = X0 + 20, y0_ = Y0 + 20, x1_ = X0 + 60, y1_ = Y0 + 60;
  {
    ui::Script s;
    TocarVista(s);
    Ejecutar(std::move(s), MenuVerSuperficie);
  }
  EXPECT_EQ(tipos_, std::vector<int>{kCargaSuperficie});
  CSuperficie sup;
  ASSERT_EQ(sup.Leer(R("obra.sup").c_str()), 1);
  double z = 0;
  ASSERT_EQ(sup.CotaEnPunto(CPunto3D(x_, y_, 0), z), 1) << x_ << " " << y_ << " " << titulo_;
  EXPECT_EQ(titulo_, Formato(1, 5, 181, {x_, y_, z}));
  x0_ = X0 + 500, y0_ = Y0 + 500, x1_ = X0 + 600, y1_ = Y0 + 600;
  ui::Script s;
  TocarVista(s);
  Ejecutar(std::move(s), MenuVerSuperficie);
  EXPECT_EQ(titulo_, "");
}

TEST_F(FilasDatos, ThePointsAndDrawingViewsLoadTheirKinds) {
  root_.Write(R("obra.pun"), "1 10.000 20.000 30.000 EJE\n");
  ASSERT_EQ(FijarFicheroProyecto(R("obra.pun").c_str(), kComponentePuntos), 1);
  root_.Write(R("plano.dxf"), "x");
  ASSERT_EQ(FijarFicheroProyecto(R("plano.dxf").c_str(), kComponenteCartografia), 1);
  struct Vista {
    void (*orden)(void*, int);
    std::vector<int> tipos;
  } vistas[] = {{MenuVerPuntos, {kCargaPuntos, kCargaModificadorLineasCodigo}},
                {MenuVerCartografia, {kCargaCartografia}}};
  for (const Vista& v : vistas) {
    tipos_.clear();
    ui::Script s;
    TocarVista(s);
    Ejecutar(std::move(s), v.orden);
    EXPECT_EQ(tipos_, v.tipos);
    EXPECT_EQ(titulo_, "") << "nothing of their layers near the tap";
  }
}

}  // namespace

namespace {

// The delivered point plug-ins through the import screen; the file chooser
// answers with the paths the case gives.
class ImportarPuntosFila : public FilasDatos {
 protected:
  void SetUp() override {
    FilasDatos::SetUp();
    ASSERT_TRUE(CreateDirectory("\\Tarjeta"));
    FijarSelectorFicheroFormato([this](char* ruta, const char*, const char*, int, int) {
      if (respuestas_.empty()) return 0;
      std::snprintf(ruta, 256, "%s", respuestas_.front().c_str());
      respuestas_.erase(respuestas_.begin());
      return 1;
    });
  }
  void TearDown() override {
    FijarSelectorFicheroFormato({});
    FilasDatos::TearDown();
  }
  // The screen's conversion with the format at that place of its list.
  static void Convertir(ui::Script& s, int formato) {
    s.SelectCombo(CDlgImportarFormato::kIdFormato, formato)
        .Click(CDlgImportarFormato::kIdElegirOrigen)
        .Click(CDlgImportarFormato::kIdElegirDestino)
        .Click(CDlgImportarFormato::kIdImportar)
        .AnswerBox(IDOK, M(0, 9, 144));
    s.ClickAt(228, 10);
  }
  std::vector<std::string> respuestas_;
};

TEST_F(ImportarPuntosFila, AnImportedFileBecomesTheJobsOnlyWhenTheUserSaysSo) {
  root_.Write("\\Tarjeta\\campo.txt", "P1 1.000 2.000 3.000 ARB \r\nP2 4 5 6\n");
  struct Caso {
    const char* destino;
    int respuesta;
    const char* componente;
    bool csv;
  } casos[] = {
      {"\\Msl\\Obra\\campo.pun", IDNO, "", false},
      {"\\Msl\\Obra\\campo.csv", IDYES, "\\Msl\\Obra\\campo.csv", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.destino);
    respuestas_ = {"\\Tarjeta\\campo.txt", c.destino};
    ui::Script s;
    Convertir(s, 1);
    s.AnswerBox(c.respuesta, M(0, 9, 146));
    if (c.csv) s.AnswerBox(IDOK, M(1, 5, 169));
    Ejecutar(std::move(s), MenuImportarPuntos);
    EXPECT_EQ(ContarRegistrosFichero(c.destino), 2);
    EXPECT_EQ(Componente(kComponentePuntos), c.componente);
  }
}

TEST_F(ImportarPuntosFila, AShapefileImportedInPlaceOfTheJobsPointsOpensTheirTable) {
  for (const char* e : {"shp", "shx", "dbf"})
    std::filesystem::copy_file(std::string(FIELDORA_TESTDATA_DIR) + "/shapefiles/3dpoints." + e,
                               root_.Real(std::string("\\Tarjeta\\3dpoints.") + e));
  root_.Write(R("a.pun"), "");
  ASSERT_EQ(FijarFicheroProyecto(R("a.pun").c_str(), kComponentePuntos), 1);
  respuestas_ = {"\\Tarjeta\\3dpoints.shp", R("shp.pun")};
  int tabla = 0;
  ui::Script s;
  Convertir(s, 0);
  s.AnswerBox(IDYES, M(0, 9, 146));
  s.Advance(600).Do([&] { tabla = plat::ui::DialogTemplateId(ui::ActiveDialog()); }).Close();
  Ejecutar(std::move(s), MenuImportarPuntos);
  EXPECT_EQ(Componente(kComponentePuntos), R("shp.pun"));
  EXPECT_EQ(ContarRegistrosFichero(R("shp.pun").c_str()), 6);  // 3dpoints holds six points
  EXPECT_NE(tabla, 0) << "the points table";
}

}  // namespace

namespace {

// The element editors as the table screens reach them, recorded.
class FilasEditores : public FilasDatos {
 protected:
  void SetUp() override {
    FilasDatos::SetUp();
    auto grabar = [this](const char* que) {
      return [this, que](const char* ruta, int elemento, int modo) {
        editados_.push_back(std::string(que) + " " + ruta + " " + std::to_string(elemento) + " " +
                            std::to_string(modo));
      };
    };
    FijarEditorEjesTabla(grabar("alignment"));
    FijarEditorRasanteTabla(grabar("grade line"));
  }
  void TearDown() override {
    FijarEditorEjesTabla(nullptr);
    FijarEditorRasanteTabla(nullptr);
    FilasDatos::TearDown();
  }
  std::vector<std::string> editados_;
};

TEST_F(FilasEditores, ANewAlignmentOrGradeLineOpensItsEditorOnTheEmptyFile) {
  struct Fila {
    void (*orden)(void*, int);
    const char* nombre;
    const char* editado;
  } filas[] = {{MenuNuevoEje, "nuevo.eje", "alignment \\Msl\\Obra\\nuevo.eje -1 1"},
               {MenuNuevaRasante, "nueva.ras", "grade line \\Msl\\Obra\\nueva.ras -1 1"}};
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.nombre);
    editados_.clear();
    ui::Script s;
    Nombrar(s, std::string(f.nombre).substr(0, std::string(f.nombre).find('.')));
    s.AnswerBox(IDOK, M(1, 8, 69));
    Ejecutar(std::move(s), f.orden);
    EXPECT_EQ(editados_, std::vector<std::string>{f.editado});
  }
}

// A chosen alignment is tidied first; one with elements opens in its view,
// an empty one in the editor.
TEST_F(FilasEditores, AChosenAlignmentOpensInItsViewOrEmptyInItsEditor) {
  const VerticeXYZ v[] = {{440000.0, 4474000.0, 0.0}, {440300.0, 4474400.0, 0.0}};
  ASSERT_EQ(EscribirEjeDePolilinea(R("lleno.eje").c_str(), v, 2), 1);
  root_.Write(R("vacio.eje"), "");
  {
    ui::Script s;
    Elegir(s, R("lleno.eje"));
    s.Advance(700).ClickAt(10, 10);
    Ejecutar(std::move(s), MenuSeleccionarEje);
  }
  EXPECT_EQ(tipos_, std::vector<int>{kCargaEje});
  EXPECT_TRUE(editados_.empty());
  ui::Script s;
  Elegir(s, R("vacio.eje"));
  Ejecutar(std::move(s), MenuSeleccionarEje);
  EXPECT_EQ(editados_, std::vector<std::string>{"alignment \\Msl\\Obra\\vacio.eje -1 1"});
  EXPECT_EQ(Componente(kComponenteEje), R("vacio.eje"));
}

}  // namespace
