// Recording an alignment from its screen and its map view over the test
// receiver: the codes and files a walk leaves, the refusals, the quick key,
// the undo, and both screens in both orientations and languages.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "mapview/capa_dibujo.h"
#include "platform/testing/screen_layout.h"
#include "survey/road_recording/alignment_recording_screen.h"
#include "survey/tests/measure_fixture.h"

namespace a = plat::automation;

namespace {

using P = CDlgPerfilLongitudinalRasante;
using V = CDlgGraficoMedicion;

constexpr const char* kEje = "\\Msl\\obra\\Eje1.eje";
constexpr const char* kRasante = "\\Msl\\obra\\Eje1.ras";
constexpr const char* kPerfil = "\\Msl\\obra\\Eje1.lon";

std::string LineaEje(double pk, double x, double y, double acimut) {
  char b[256];
  std::snprintf(b, sizeof b, "%14.3lf\t%13.3lf\t%13.3lf\t%10.4lf\t%10.3lf\t%9.3lf\n", pk, x, y, acimut, 0.0, 0.0);
  return b;
}

class GrabacionEjePantalla : public MedicionTest {
 protected:
  void SetUp() override {
    MedicionTest::SetUp();
    MovilPreparado();
  }
  // A fix some metres north and east of the first.
  void En(int paso) {
    char lat[32], lon[32];
    std::snprintf(lat, sizeof lat, "%0.4f", 4024.0080 + paso * 0.0010);
    std::snprintf(lon, sizeof lon, "%0.4f", 342.2280 - (paso > 1 ? 0.0010 : 0.0));
    Fijo(lat, "N", lon, "W", 650.0 + paso);
  }
  // Runs the screen over the script, which ends it with Cancel.
  void Correr(P& dlg, a::Script s) {
    s.Do([&] { dlg.EndDialog(IDCANCEL); });
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
  static void Ok() { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); }
  std::vector<std::string> Codigos() {
    std::vector<std::string> r;
    for (const RegistroPunto& p : Puntos()) r.push_back(p.Codigo);
    return r;
  }
  // The alignment the job's points give, as the recording writes it.
  std::string EjeEsperado() {
    const std::vector<RegistroPunto> p = Puntos();
    std::string e;
    double pk = 0.0;
    for (std::size_t k = 0; k < p.size(); ++k) {
      if (k > 0) pk += std::hypot(p[k].X - p[k - 1].X, p[k].Y - p[k - 1].Y);
      const std::size_t a = k + 1 < p.size() ? k : k - 1;
      double acimut = std::atan2(p[a + 1].X - p[a].X, p[a + 1].Y - p[a].Y) * 200.0 / M_PI;
      if (acimut < 0) acimut += 400.0;
      char pks[32];
      std::snprintf(pks, sizeof pks, "%0.3lf", pk);
      e += LineaEje(std::atof(pks), p[k].X, p[k].Y, acimut);
    }
    return e;
  }
};

// Three points from the screen: the first opens the alignment with its
// name, the others carry the reserved code and the user code; OK writes
// the alignment, grade line and profile, and the status line follows.
TEST_F(GrabacionEjePantalla, AWalkGivesTheCodesAndTheThreeFiles) {
  P dlg(nullptr);
  ASSERT_EQ(dlg.FijarFicheros(kEje, true, true, false), 1);
  std::vector<std::string> nombres, estados;
  a::Script s;
  s.Advance(600).Do([&] {
    En(0);
    a::SetText(P::kIdNombre, "1");
  });
  s.Click(P::kIdGrabar);
  s.Do([&] {
    nombres.push_back(a::Text(P::kIdNombre));
    En(1);
    dlg.ControlCodigos()->FijarTexto("POZO");
  });
  s.Click(P::kIdGrabar).Do([&] {
    En(2);
    dlg.ControlCodigos()->FijarTexto("");
  });
  s.Click(P::kIdGrabar).Advance(500).Do([&] {
    nombres.push_back(a::Text(P::kIdNombre));
    estados.push_back(a::Text(P::kIdEstado));
  });
  s.Do(Ok);
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  EXPECT_EQ(Codigos(), (std::vector<std::string>{"TEJ I,Eje1", "TEJ,POZO", "TEJ"}));
  EXPECT_EQ(nombres, (std::vector<std::string>{"2", "4"}));
  ASSERT_EQ(Puntos().size(), 3u);
  EXPECT_EQ(Leer(kEje), EjeEsperado());
  const std::vector<RegistroPunto> p = Puntos();
  const double pk1 = std::hypot(p[1].X - p[0].X, p[1].Y - p[0].Y);
  const double pk2 = pk1 + std::hypot(p[2].X - p[1].X, p[2].Y - p[1].Y);
  char rasante[256], perfil[256], estado[64];
  std::snprintf(rasante, sizeof rasante,
                "0.000 %0.3lf 0.000 0.000 0.000\n%0.3lf %0.3lf 0.000 0.000 0.000\n%0.3lf %0.3lf 0.000 0.000 0.000\n",
                p[0].Z, pk1, p[1].Z, pk2, p[2].Z);
  std::snprintf(perfil, sizeof perfil, "0.000 %0.3lf \n%0.3lf %0.3lf POZO\n%0.3lf %0.3lf \n", p[0].Z, pk1, p[1].Z,
                pk2, p[2].Z);
  std::snprintf(estado, sizeof estado, "%s %0.2lf", M(0, 1, 80).c_str(), pk2);
  EXPECT_EQ(Leer(kRasante), rasante);
  EXPECT_EQ(Leer(kPerfil), perfil);
  EXPECT_EQ(estados, std::vector<std::string>{estado});
  // Each observation line carries the alignment's tag.
  ASSERT_EQ(Observaciones().size(), 3u);
  EXPECT_EQ(Campo(Observaciones()[2], 1), "          _022_");
}

// What stops a recording: no position, the precision refused, a name the
// points file cannot hold, a code the control refuses, a closed alignment
// (silently). A name with a blank is stored with '_'.
TEST_F(GrabacionEjePantalla, RefusalsLeaveNoPoint) {
  struct Caso {
    const char* nombre;
    const char* puntos;  // the points file before
    const char* escrito;
    const char* codigo;
    bool posicion;
    int precision;
    std::vector<std::string> cajas;
    std::vector<std::string> codigos;  // after
    const char* guardado;
  } casos[] = {
      {"no position", "", "7", "", false, 0, {}, {}, nullptr},
      {"stored", "", "7", "", true, 0, {}, {"TEJ I,Eje1"}, "7"},
      {"precision refused", "", "7", "", true, IDCANCEL, {}, {}, nullptr},
      {"blank in the name", "", "P 1", "", true, 0, {}, {"TEJ I,Eje1"}, "P_1"},
      {"name the file cannot hold", "", "a:b", "", true, 0, {M(1, 5, 137)}, {}, nullptr},
      {"code refused", "", "7", "A|B", true, 0, {M(1, 5, 137)}, {}, nullptr},
      {"closed alignment",
       "1 0.000 0.000 1.000 TEJ I,Eje1 \n2 0.000 5.000 1.000 TEJ F \n",
       "7",
       "",
       true,
       0,
       {},
       {"TEJ I,Eje1", "TEJ F"},
       nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    root_.Write(kPuntos, c.puntos);
    if (c.precision) gHpMaximo = 0.001;
    respuestaPrecision_ = c.precision ? c.precision : IDOK;
    P dlg(nullptr);
    ASSERT_EQ(dlg.FijarFicheros(kEje, false, false, false), 1);
    a::Script s;
    s.Advance(600).Do([&] {
      if (c.posicion) Madrid();
      a::SetText(P::kIdNombre, c.escrito);
      dlg.ControlCodigos()->FijarTexto(c.codigo);
    });
    s.Click(P::kIdGrabar);
    for (const std::string& caja : c.cajas) s.AnswerBox(IDOK, caja);
    Correr(dlg, std::move(s));
    gHpMaximo = 0.02;
    EXPECT_EQ(Codigos(), c.codigos);
    if (c.guardado) {
      EXPECT_STREQ(Puntos().back().Nombre, c.guardado);
    }
  }
}

// The quick key records once a half second, on the screen and on its map
// view alike.
TEST_F(GrabacionEjePantalla, TheQuickKeyTwiceInHalfASecondRecordsOne) {
  P dlg(nullptr);
  ASSERT_EQ(dlg.FijarFicheros(kEje, false, false, false), 1);
  std::vector<int> puntos;
  auto Contar = [&] { puntos.push_back(static_cast<int>(Puntos().size())); };
  a::Script s;
  s.Advance(600).Do([&] { En(0); }).PressKey(0x70).Do(Contar);
  s.Advance(200).Do([&] { En(1); }).PressKey(0x70).Do(Contar);
  s.Advance(400).PressKey(0x70).Do(Contar);
  // The load's own box ends in a step of its own.
  s.Click(P::kIdGrafico).Advance(1500).Advance(500).Do([&] {
    EXPECT_TRUE(dlg.Vista() && dlg.Vista()->Cargado());
    En(2);
  });
  s.PressKey(0x70).Do(Contar).Advance(100).PressKey(0x70).Do(Contar);
  s.Advance(600).PressKey(0x70).Do(Contar);
  s.Do(Ok).Advance(100);
  Correr(dlg, std::move(s));
  EXPECT_EQ(puntos, (std::vector<int>{1, 1, 2, 3, 3, 4}));
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

// The view shows the running station and draws each point and the line
// to it on the alignment's layer. Undo takes the points back one by one;
// undoing the start needs a new one.
TEST_F(GrabacionEjePantalla, TheMapViewRecordsDrawsAndUndoes) {
  P dlg(nullptr);
  ASSERT_EQ(dlg.FijarFicheros(kEje, true, false, false), 1);
  std::vector<int> lineas;
  std::string estado;
  auto Lineas = [&] {
    CCapaDibujo* capa = dlg.Vista()->m_vista.Dibujo().Capa(M(0, 4, 142).c_str());
    lineas.push_back(capa ? capa->NumeroEntidades() : 0);
  };
  auto Deshacer = [&] { CDlgPerfilLongitudinalRasante::DeshacerPuntoEje(&dlg, &dlg.Vista()->m_vista); };
  a::Script s;
  s.Advance(600).Do([&] { a::SetText(P::kIdNombre, "10"); });
  s.Click(P::kIdGrafico).Advance(1500).Do(Lineas);
  for (int i = 0; i < 2; ++i) {
    s.Do([&, i] { En(i); }).Advance(600).PressKey(0x70);
    s.Do(Lineas);
  }
  s.Advance(500).Do([&] {
    estado = a::Text(V::kIdEstado);
    EXPECT_EQ(Codigos(), (std::vector<std::string>{"TEJ I,Eje1", "TEJ"}));
    EXPECT_STREQ(dlg.NombreGrafico(), "12");
  });
  // Each undo loads the view again: its loader runs while time passes.
  s.Do(Deshacer).Advance(1500).Do([&] {
    EXPECT_EQ(Codigos(), (std::vector<std::string>{"TEJ I,Eje1"}));
    EXPECT_EQ(dlg.Grabacion().Estado(), EstadoGrabacionEje::Abierto);
  });
  s.Do(Deshacer).Advance(1500).Do([&] {
    EXPECT_TRUE(Codigos().empty());
    EXPECT_EQ(dlg.Grabacion().Estado(), EstadoGrabacionEje::InicioNecesario);
  });
  s.Advance(600).PressKey(0x70).Do([&] { EXPECT_EQ(Codigos(), (std::vector<std::string>{"TEJ I,Eje1"})); });
  s.Do(Ok).Advance(100).Do([&] { EXPECT_EQ(a::Text(P::kIdNombre), "13"); });
  Correr(dlg, std::move(s));
  EXPECT_EQ(lineas, (std::vector<int>{0, 0, 1})) << "the first point: no line yet";
  EXPECT_EQ(estado.rfind(M(0, 1, 80) + " ", 0), 0u) << estado;
}

// The view itself, in the profile survey's mode: its load runs once, on
// the screen's own thread, only after half a second; the status line is
// the host's, or says there is no position.
TEST_F(GrabacionEjePantalla, TheViewLoadsOnItsOwnThreadAfterHalfASecond) {
  struct Registro {
    int cargas = 0;
    std::thread::id hilo;
  } r;
  V vista(nullptr);
  vista.modo = 2;
  vista.FijarCarga(
      [](CVistaMapa*, void* c, CDlgGraficoMedicion*) {
        auto* r = static_cast<Registro*>(c);
        ++r->cargas;
        r->hilo = std::this_thread::get_id();
      },
      &r);
  vista.FijarTextoEstado([](void*, const PosicionGPS& p, char* texto, int n) { std::snprintf(texto, n, "X %0.0lf", p.x); },
                         nullptr);
  std::vector<int> cargas;
  std::vector<std::string> estados;
  a::Script s;
  s.Advance(400).Do([&] { cargas.push_back(r.cargas); });
  s.Advance(200).Do([&] { cargas.push_back(r.cargas); });
  s.Advance(500).Do([&] { estados.push_back(a::Text(V::kIdEstado)); });
  s.Do([&] { Madrid(); }).Advance(500).Do([&] {
    estados.push_back(a::Text(V::kIdEstado));
    cargas.push_back(r.cargas);
  });
  s.Do(Ok);
  a::Run(std::move(s));
  EXPECT_EQ(vista.DoModal(), IDOK);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  EXPECT_EQ(cargas, (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(r.hilo, std::this_thread::get_id());
  ASSERT_EQ(estados.size(), 2u);
  EXPECT_EQ(estados[0], M(1, 5, 55));
  EXPECT_EQ(estados[1].rfind("X 4", 0), 0u) << estados[1];
}

// A grade line that cannot be written keeps the old alignment as it was.
TEST_F(GrabacionEjePantalla, AFailedGradeLineKeepsTheOldAlignment) {
  const std::string viejo = LineaEje(0, 9, 9, 50) + LineaEje(5, 12, 13, 50);
  root_.Write(kEje, viejo);
  P dlg(nullptr);
  ASSERT_EQ(dlg.FijarFicheros(kEje, true, false, false), 1);
  std::filesystem::create_directories(root_.Real(kRasante));
  a::Script s;
  s.Advance(600).Do([&] { En(0); }).Click(P::kIdGrabar);
  s.Do([&] { En(1); }).Click(P::kIdGrabar);
  s.Do(Ok).AnswerBox(IDOK, M(1, 9, 16));
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  std::filesystem::remove(root_.Real(kRasante));
  EXPECT_EQ(Leer(kEje), viejo);
  EXPECT_EQ(Puntos().size(), 2u);
}

TEST_F(GrabacionEjePantalla, BothScreensFitBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    const std::string nombre = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    Pantalla(c.idioma, c.ancho, c.alto);
    gRolReceptor = 1;
    driver_->estadoMovil = 4;
    root_.Write(kPuntos, "1 0.000 0.000 1.000 TEJ I,Eje1 \n");
    P dlg(nullptr);
    ASSERT_EQ(dlg.FijarFicheros(kEje, true, true, false), 1);
    a::Script s;
    s.Do([&] { Madrid(); }).Advance(600).Do([&] {
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png("screen-alignment-recording-" + nombre));
    s.Click(P::kIdGrafico);
    s.Advance(600).Do([&] { Madrid(); }).Advance(600).Advance(600).Do([&] {
      EXPECT_TRUE(dlg.Vista() && dlg.Vista()->Cargado());
      EXPECT_EQ(a::Text(V::kIdEstado), M(0, 1, 80) + " 0.00");
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png("screen-alignment-recording-map-" + nombre));
    s.Do(Ok).Advance(100);
    Correr(dlg, std::move(s));
  }
}

}  // namespace
