// The coordinate entry: typed points, the receiver's position, job points by
// name and from the list, vertices picked on the drawing, and the screens
// that ask for a point through it.
#include <shapefil.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gnss/coordinate_entry.h"
#include "gnss/measuring_bar.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/vista_mapa.h"
#include "platform/testing/screen_layout.h"
#include "project/code_library.h"
#include "project/record_pickers.h"
#include "shell/message_format.h"
#include "survey/coordinate_entry_dialog.h"
#include "survey/point_distance_dialog.h"
#include "survey/tests/survey_fixture.h"

namespace a = plat::automation;

namespace {

using D = CDlgCoordenadas;

// Alphanumeric names, a name twice and CRLF lines, as a controller writes them.
constexpr const char* kPuntosObra =
    "P1 440213.517 4474123.842 650.300 BORDE\r\n"
    "A30 440250.125 4474160.500 651.020 EJE\r\n"
    "P1 440300.000 4474200.000 652.500 BORDE\r\n"
    "1002 440180.250 4474090.750 649.875\r\n";

// The polyline of the job's shapefile layer.
constexpr double kVerticesX[] = {440100.0, 440150.0, 440220.0};
constexpr double kVerticesY[] = {4474100.0, 4474180.0, 4474200.0};

int gActualizadas = 0;

class Coordenadas : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    root_.Write(kPuntos, kPuntosObra);
    ListaCodigos codigos;
    RegistroCodigo c;
    std::snprintf(c.Nombre, sizeof c.Nombre, "%s", "BORDE");
    codigos.Anadir(c);
    ASSERT_EQ(GrabarFicheroCodigos(1, codigos, "\\Msl\\obra\\obra.bdc"), 1);
    ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\obra.bdc", kComponenteCodigos), 1);
    CVistaMapa::BorrarVistaGuardada(0);
  }
  void TearDown() override {
    InstalarBarraMedicion(nullptr, nullptr);
    FijarEntradaCoordenadas(nullptr);
    CVistaMapa::BorrarVistaGuardada(0);
    CVistaMapa::BorrarListaCapasGuardada();
    for (double& d : gDesplazamientosProyecto) d = 0.0;
    SurveyTest::TearDown();
  }
  static int Abrir(D& dlg, a::Script s) {
    a::Run(std::move(s));
    const int r = static_cast<int>(dlg.DoModal());
    EXPECT_EQ(a::StepsLeft(), 0u);
    return r;
  }
  static void Campos(a::Script& s, const char* x, const char* y, const char* z) {
    s.SetText(D::kIdX, x).SetText(D::kIdY, y).SetText(D::kIdZ, z);
  }
  static void Coordenadas3(a::Script& s, const std::string& x, const std::string& y, const std::string& z) {
    s.Do([x, y, z] {
      EXPECT_EQ(a::Text(D::kIdX), x);
      EXPECT_EQ(a::Text(D::kIdY), y);
      EXPECT_EQ(a::Text(D::kIdZ), z);
    });
  }
  static bool SoloLectura(int id) {
    return (static_cast<DWORD>(GetWindowLong(a::Control(id), GWL_STYLE)) & ES_READONLY) != 0;
  }
  static std::string Formato(int f, int g, int i, const char* s) {
    char t[300];
    FormatearMensaje(t, sizeof t, ObtenerMensaje(f, g, i), {s});
    return t;
  }
  // The job's shapefile layer with one polyline.
  void Dibujo() {
    const std::string ruta = "\\Msl\\obra\\linea.shp";
    root_.Write(ruta, "");
    SHPHandle h = SHPCreate(root_.Real("\\Msl\\obra\\linea").c_str(), SHPT_ARC);
    ASSERT_NE(h, nullptr);
    SHPObject* o = SHPCreateSimpleObject(SHPT_ARC, 3, kVerticesX, kVerticesY, nullptr);
    SHPWriteObject(h, -1, o);
    SHPDestroyObject(o);
    SHPClose(h);
    ASSERT_EQ(FijarFicheroProyecto(ruta.c_str(), kComponenteShapes), 1);
  }
  // The map screen once its drawing has loaded.
  static CVistaMapa* Mapa() {
    HWND h = a::FindDialog(CDlgVistaGrafica::kPlantilla);
    auto* d = h ? dynamic_cast<CDlgVistaGrafica*>(CWnd::FromHandlePermanent(h)) : nullptr;
    return d ? &d->m_vista : nullptr;
  }
  static void TocarBoton(CVistaMapa& v, int bitmap) {
    RECT r{};
    GetWindowRect(v.m_hWnd, &r);
    const CBarraBotonesMapa& b = v.BarraPrincipal();
    for (int i = 0; i < b.Numero(); ++i)
      if (b.Elemento(i).idArriba == bitmap) {
        const RECT& q = b.Elemento(i).rect;
        a::ClickAt(r.left + (q.left + q.right) / 2, r.top + (q.top + q.bottom) / 2);
        return;
      }
    ADD_FAILURE() << "no button " << bitmap;
  }
  static void TocarTerreno(CVistaMapa& v, double x, double y) {
    RECT r{};
    GetWindowRect(v.m_hWnd, &r);
    CPunto3D s;
    v.TerrenoAPantalla(s, CPunto3D(x, y, 0.0));
    a::ClickAt(r.left + static_cast<int>(s.x), r.top + v.AltoBarra() + static_cast<int>(s.y));
  }
  static void AceptarMapa(a::Script& s) {
    s.Do([] { SendMessage(a::FindDialog(CDlgVistaGrafica::kPlantilla), WM_COMMAND, IDOK, 0); });
  }
};

// OK at once finds X empty and stays; a decimal comma or two points are no
// number; a leading minus with one point is. The typed point has no name.
TEST_F(Coordenadas, OkRefusesWhatIsNoRealNumberAndStaysOpen) {
  struct Caso {
    const char *nombre, *x, *y, *z;
    std::string aviso;
    int foco;
  } casos[] = {
      {"nothing typed", "", "", "", M(1, 7, 5), D::kIdX},
      {"decimal comma", "1,5", "2", "3", M(1, 5, 140), D::kIdX},
      {"two points", "1", "1.2.3", "3", M(1, 5, 140), D::kIdY},
      {"z empty", "1", "2", "", M(1, 7, 5), D::kIdZ},
  };
  D dlg(nullptr);
  a::Script s;
  for (const Caso& c : casos) {
    Campos(s, c.x, c.y, c.z);
    Aceptar(s);
    s.AnswerBox(IDOK, c.aviso).Do([&c] {
      EXPECT_NE(a::FindDialog(D::kPlantilla), nullptr) << c.nombre;
      EXPECT_EQ(::GetFocus(), a::Control(c.foco)) << c.nombre;
    });
  }
  Campos(s, "-0.5", "4474123.25", "650");
  Aceptar(s);
  EXPECT_EQ(Abrir(dlg, std::move(s)), IDOK);
  EXPECT_DOUBLE_EQ(dlg.x, -0.5);
  EXPECT_DOUBLE_EQ(dlg.y, 4474123.25);
  EXPECT_DOUBLE_EQ(dlg.z, 650.0);
  EXPECT_STREQ(dlg.nombre, "");
  EXPECT_EQ(std::string(dlg.fuente), M(1, 1, 75));
  EXPECT_EQ(Cajas(), (std::vector<std::string>{M(1, 7, 5), M(1, 5, 140), M(1, 5, 140), M(1, 7, 5)}));
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Each source enables its own commands and fields; switching empties the
// coordinates and the names, and Manual gives the typed source back. The
// base controls stay out of reach.
TEST_F(Coordenadas, EachSourceEnablesItsOwnCommandsAndSwitchingEmptiesTheFields) {
  struct Caso {
    const char* nombre;
    int radio;
    bool gps, cad, lista, nombreEditable, coordenadasEditables;
  } casos[] = {
      {"Punto", D::kIdPunto, false, false, true, true, false},
      {"Grafico", D::kIdGrafico, false, true, false, false, false},
      {"Manual", D::kIdManual, true, false, false, false, true},
  };
  D dlg(nullptr);
  a::Script s;
  s.Do([] {
    EXPECT_TRUE(a::IsChecked(D::kIdManual));
    EXPECT_TRUE(a::IsEnabled(D::kIdGPS));
    EXPECT_FALSE(a::IsEnabled(D::kIdLista));
  });
  for (const Caso& c : casos) {
    // A point taken first, so that the switch has something to empty.
    s.Click(D::kIdPunto).SetText(D::kIdNombrePunto, "A30").Click(D::kIdBuscar);
    s.Do([] { EXPECT_EQ(a::Text(D::kIdNombre), "A30"); });
    s.Click(c.radio).Do([&c] {
      SCOPED_TRACE(c.nombre);
      EXPECT_TRUE(a::IsChecked(c.radio));
      EXPECT_EQ(a::IsEnabled(D::kIdGPS), c.gps);
      EXPECT_EQ(a::IsEnabled(D::kIdCAD), c.cad);
      EXPECT_EQ(a::IsEnabled(D::kIdLista), c.lista);
      EXPECT_EQ(a::IsEnabled(D::kIdBuscar), c.lista);
      EXPECT_EQ(SoloLectura(D::kIdNombrePunto), !c.nombreEditable);
      for (int id : {D::kIdX, D::kIdY, D::kIdZ}) EXPECT_EQ(SoloLectura(id), !c.coordenadasEditables);
      for (int id : {D::kIdBase, D::kIdNombreBase, D::kIdListaBase, D::kIdBuscarBase}) {
        EXPECT_FALSE(a::IsEnabled(id));
        EXPECT_FALSE(a::IsVisible(id));
      }
      for (int id : {D::kIdX, D::kIdY, D::kIdZ, D::kIdNombrePunto, D::kIdNombre}) EXPECT_EQ(a::Text(id), "");
    });
  }
  Campos(s, "1", "2", "3");
  Aceptar(s);
  EXPECT_EQ(Abrir(dlg, std::move(s)), IDOK);
  EXPECT_STREQ(dlg.nombre, "") << "the point taken before the switch is gone";
  EXPECT_EQ(std::string(dlg.fuente), M(1, 1, 75));
  EXPECT_DOUBLE_EQ(dlg.x, 1.0);
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// "GPS" takes the receiver's final coordinates, which can still be edited;
// without a fix it says so and changes nothing. The two local-system
// options reach the position: without the job's offsets the point is the
// one the receiver gives without them.
TEST_F(Coordenadas, TheReceiversPositionIsTakenWithTheCallersOptions) {
  {
    D dlg(nullptr);
    a::Script s;
    Campos(s, "5", "6", "7");
    s.Click(D::kIdGPS).AnswerBox(IDOK, M(1, 5, 33));
    Coordenadas3(s, "5", "6", "7");
    s.Close();
    EXPECT_EQ(Abrir(dlg, std::move(s)), IDCANCEL);
  }
  gDesplazamientosProyecto[0] = 10.0, gDesplazamientosProyecto[1] = -20.0, gDesplazamientosProyecto[2] = 1.5;
  Madrid();
  struct Caso {
    const char* nombre;
    int desplazamientos;
  } casos[] = {{"with the offsets", 1}, {"without the offsets", 0}};
  double xs[2] = {};
  for (int k = 0; k < 2; ++k) {
    const Caso& c = casos[k];
    SCOPED_TRACE(c.nombre);
    PosicionGPS esperada;
    esperada.aplicarDesplazamientos = c.desplazamientos;
    ASSERT_EQ(ObtenerPosicionGPS(esperada), 1);
    char ex[32], ey[32];
    std::snprintf(ex, sizeof ex, "%0.3lf", esperada.x);
    std::snprintf(ey, sizeof ey, "%0.3lf", esperada.y);
    D dlg(nullptr);
    dlg.aplicarDesplazamientos = c.desplazamientos;
    a::Script s;
    s.Click(D::kIdGPS).Do([&] {
      EXPECT_EQ(a::Text(D::kIdX), ex);
      EXPECT_EQ(a::Text(D::kIdY), ey);
      EXPECT_EQ(a::Text(D::kIdNombre), "");
    });
    s.SetText(D::kIdZ, "700.125");
    Aceptar(s);
    EXPECT_EQ(Abrir(dlg, std::move(s)), IDOK);
    EXPECT_NEAR(dlg.x, esperada.x, 0.0005);
    EXPECT_DOUBLE_EQ(dlg.z, 700.125) << "edited by hand";
    EXPECT_STREQ(dlg.nombre, "");
    EXPECT_EQ(std::string(dlg.fuente), M(1, 7, 188));
    xs[k] = dlg.x;
  }
  EXPECT_NEAR(xs[0] - xs[1], 10.0, 0.002);
  EXPECT_EQ(Cajas(), std::vector<std::string>{M(1, 5, 33)});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The bottom bar runs only with the receiver allowed and linked; not
// allowed, "GPS" still asks for the position.
TEST_F(Coordenadas, TheBarRunsOnlyWithTheReceiverAllowedAndLinked) {
  InstalarBarraMedicion([](void*, int) {}, [](void*, int) { ++gActualizadas; });
  struct Caso {
    const char* nombre;
    int permitido;
    bool enlazado;
    bool refresca;
  } casos[] = {
      {"allowed and linked", 1, true, true},
      {"not allowed", 0, true, false},
      {"no link", 1, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    gEstadoEnlaceGPS = c.enlazado ? 4 : 3;
    gActualizadas = 0;
    D dlg(nullptr);
    dlg.permitirReceptor = c.permitido;
    a::Script s;
    s.Advance(1600).Do([&] {
      EXPECT_EQ(dlg.TemporizadorActivo(), c.refresca);
      EXPECT_EQ(a::IsEnabled(D::kIdReceptor), c.refresca);
      EXPECT_EQ(gActualizadas > 0, c.refresca);
    });
    s.Click(D::kIdGPS).AnswerBox(IDOK, M(1, 5, 33));
    s.Close();
    EXPECT_EQ(Abrir(dlg, std::move(s)), IDCANCEL);
  }
  gEstadoEnlaceGPS = 4;
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// ">" takes the later of two points of one name, with the typed name in the
// source; an empty or unknown name, or a job without points, take nothing.
TEST_F(Coordenadas, ThePointByNameIsTheLastOfThatName) {
  struct Caso {
    const char* nombre;
    const char* tecleado;
    std::string aviso;
    std::vector<std::string> coordenadas;
    const char* mostrado;
  } casos[] = {
      {"twice in the file", "P1", "", {"440300.000", "4474200.000", "652.500"}, "P1"},
      {"alphanumeric", "A30", "", {"440250.125", "4474160.500", "651.020"}, "A30"},
      {"digits", "1002", "", {"440180.250", "4474090.750", "649.875"}, "1002"},
      {"empty", "", M(1, 7, 186), {"", "", ""}, ""},
      {"not in the file", "P9", M(1, 7, 173), {"", "", ""}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    D dlg(nullptr);
    a::Script s;
    s.Click(D::kIdPunto).SetText(D::kIdNombrePunto, c.tecleado).Click(D::kIdBuscar);
    if (!c.aviso.empty()) s.AnswerBox(IDOK, c.aviso);
    Coordenadas3(s, c.coordenadas[0], c.coordenadas[1], c.coordenadas[2]);
    s.Do([&c] { EXPECT_EQ(a::Text(D::kIdNombre), c.mostrado); });
    if (c.aviso.empty()) Aceptar(s);
    else s.Close();
    const int r = Abrir(dlg, std::move(s));
    if (!c.aviso.empty()) continue;
    EXPECT_EQ(r, IDOK);
    EXPECT_STREQ(dlg.nombre, c.mostrado);
    EXPECT_EQ(std::string(dlg.fuente), Formato(1, 7, 187, c.tecleado));
  }
  // A job without a points file: its own warning, nothing else.
  ASSERT_EQ(FijarFicheroProyecto("", kComponentePuntos), 1);
  D dlg(nullptr);
  a::Script s;
  s.Click(D::kIdPunto).SetText(D::kIdNombrePunto, "P1").Click(D::kIdBuscar).AnswerBox(IDOK, M(0, 5, 47));
  s.Do([] { EXPECT_EQ(a::Text(D::kIdX), ""); }).Close();
  EXPECT_EQ(Abrir(dlg, std::move(s)), IDCANCEL);
  Cajas();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// "..." takes the point chosen in the job's list; the list cancelled
// changes nothing.
TEST_F(Coordenadas, TheListGivesTheChosenPoint) {
  using L = CDlgSeleccionPunto;
  D dlg(nullptr);
  a::Script s;
  s.Click(D::kIdPunto).Click(D::kIdLista);
  s.Do([] { EXPECT_NE(a::FindDialog(L::kPlantilla), nullptr); });
  s.SelectList(L::kIdLista, 1);
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); });
  Coordenadas3(s, "440250.125", "4474160.500", "651.020");
  s.Click(D::kIdLista).SelectList(L::kIdLista, 3);
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDCANCEL, 0); });
  Coordenadas3(s, "440250.125", "4474160.500", "651.020");
  s.Do([] { EXPECT_EQ(a::Text(D::kIdNombre), "A30"); });
  Aceptar(s);
  EXPECT_EQ(Abrir(dlg, std::move(s)), IDOK);
  EXPECT_STREQ(dlg.nombre, "A30");
  EXPECT_EQ(std::string(dlg.fuente), Formato(1, 7, 187, "A30"));
  EXPECT_DOUBLE_EQ(dlg.y, 4474160.5);
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// "CAD" takes the tapped vertex of a polyline of the job's drawing, named
// after its line. Leaving the map with nothing picked, or with an entity
// described without a picked line, changes nothing.
TEST_F(Coordenadas, TheDrawingGivesThePickedVertexOnly) {
  Dibujo();
  char vertice[104];
  FormatearMensaje(vertice, sizeof vertice, ObtenerMensaje(0, 8, 61), {1});
  D dlg(nullptr);
  a::Script s;
  s.Click(D::kIdGrafico).Click(D::kIdCAD).Advance(600).Advance(1500).Do([] {
    CVistaMapa* v = Mapa();
    ASSERT_NE(v, nullptr);
    TocarBoton(*v, 518);
    TocarTerreno(*v, kVerticesX[1] + 0.4, kVerticesY[1] - 0.3);
  });
  AceptarMapa(s);
  Coordenadas3(s, "440150.000", "4474180.000", "0.000");
  s.Do([&] { EXPECT_EQ(a::Text(D::kIdNombre), vertice); });
  // Nothing picked.
  s.Click(D::kIdCAD).Advance(600).Advance(1500).Do([] { ASSERT_NE(Mapa(), nullptr); });
  AceptarMapa(s);
  Coordenadas3(s, "440150.000", "4474180.000", "0.000");
  // An entity described with no picked line, as a host's own pick leaves it.
  s.Click(D::kIdCAD).Advance(600).Advance(1500).Do([] {
    CVistaMapa* v = Mapa();
    ASSERT_NE(v, nullptr);
    InfoEntidad info;
    info.FijarTitulo("Parcela");
    VerticePolilinea p;
    p.FijarEtiqueta("Esquina");
    p.x = 1.0, p.y = 2.0, p.z = 3.0;
    info.vertices.Anadir(p);
    v->MostrarInfoEntidad(info);
  });
  AceptarMapa(s);
  Coordenadas3(s, "440150.000", "4474180.000", "0.000");
  s.Do([&] { EXPECT_EQ(a::Text(D::kIdNombre), vertice); });
  Aceptar(s);
  EXPECT_EQ(Abrir(dlg, std::move(s)), IDOK);
  EXPECT_STREQ(dlg.nombre, vertice);
  EXPECT_EQ(std::string(dlg.fuente), M(1, 3, 42));
  EXPECT_DOUBLE_EQ(dlg.x, 440150.0);
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A point handed in opens as typed coordinates; 0, 0, 0 and the unset
// value open empty.
TEST_F(Coordenadas, AHandedInPointOpensTyped) {
  struct Caso {
    const char* nombre;
    CPunto3D punto;
    std::vector<std::string> textos;
  } casos[] = {
      {"a point", {440213.5174, 4474123.8426, -2.25}, {"440213.517", "4474123.843", "-2.250"}},
      {"zeros", {0.0, 0.0, 0.0}, {"", "", ""}},
      {"unset", {D::kSinValor, D::kSinValor, D::kSinValor}, {"", "", ""}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    D dlg(nullptr);
    dlg.FijarCoordenadas(c.punto);
    a::Script s;
    Coordenadas3(s, c.textos[0], c.textos[1], c.textos[2]);
    s.Do([] { EXPECT_TRUE(a::IsChecked(D::kIdManual)); }).Close();
    EXPECT_EQ(Abrir(dlg, std::move(s)), IDCANCEL);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Installed as the program's coordinate entry, the distance screen picks
// its ends here: a job point by name and a typed point, which reopens as
// typed.
TEST_F(Coordenadas, TheDistanceScreenPicksItsPointsThroughIt) {
  using P = CDlgDistanciaPuntos;
  FijarEntradaCoordenadas(PedirCoordenadasDialogo);
  P dlg(nullptr);
  a::Script s;
  s.Click(P::kIdElegirInicio).Do([] {
    EXPECT_NE(a::FindDialog(D::kPlantilla), nullptr);
    EXPECT_EQ(a::WindowTextOf(a::ActiveDialog()), M(1, 7, 185));
  });
  s.Click(D::kIdPunto).SetText(D::kIdNombrePunto, "A30").Click(D::kIdBuscar);
  Aceptar(s);
  s.Click(P::kIdElegirFin);
  Campos(s, "440253.125", "4474164.500", "651.020");
  Aceptar(s);
  s.Click(P::kIdElegirFin);
  Coordenadas3(s, "440253.125", "4474164.500", "651.020");
  Aceptar(s);
  s.Click(P::kIdCalcular).Do([] {
    EXPECT_EQ(a::Text(P::kIdInicio), "A30");
    EXPECT_EQ(a::Text(P::kIdFin), M(1, 1, 75));
    EXPECT_EQ(a::Text(P::kIdDistancia), "5.000");
  });
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(Coordenadas, FitsBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    const std::string nombre = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    Pantalla(c.idioma, c.ancho, c.alto);
    D dlg(nullptr);
    a::Script s;
    s.Click(D::kIdPunto).SetText(D::kIdNombrePunto, "A30").Click(D::kIdBuscar).Advance(600);
    s.Do([&] {
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png("screen-coordinate-entry-" + nombre)).Close();
    Abrir(dlg, std::move(s));
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
