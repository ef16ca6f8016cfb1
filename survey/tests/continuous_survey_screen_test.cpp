// The continuous survey over the test receiver and over a real log: the
// recording's turns, its codes, its refusals, the hot key and the closing
// while it runs, the map view's recording, the screen in both languages and
// orientations.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gnss/observation_file.h"
#include "gnss/sounder_binding.h"
#include "mapview/vista_mapa.h"
#include "platform/testing/screen_layout.h"
#include "platform/ui/dialog.h"
#include "survey/continuous/continuous_survey_screen.h"
#include "survey/tests/measure_fixture.h"

namespace a = plat::automation;

namespace {

using C = CDlgLevantamientoContinuo;

class LevantamientoContinuoTest : public MedicionTest {
 protected:
  void Correr(C& dlg, a::Script s) {
    s.Do([&] {
      if (dlg.Grabando()) a::Click(C::kIdDetener);
    });
    s.Advance(100).Do([&] { dlg.EndDialog(IDCANCEL); });
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
  // A fixed RTK fix at this time of day (hhmmss.ss): the recording never
  // takes one fix twice.
  void FijoEn(const char* hora, double norte = 0.0, double altura = 650.0, int q = 4) {
    char lat[32], gga[160];
    std::snprintf(lat, sizeof lat, "%0.6f", 4024.0080 + norte / 1852.0);
    std::snprintf(gga, sizeof gga, "GPGGA,%s,%s,N,00342.2280,W,%d,08,0.9,%0.3f,M,0.0,M,1.0,0001", hora, lat, q,
                  altura);
    Objeto()->ProcesarLinea(Frase("GNGSA,A,3,05,07,09,11,13,15,17,19,,,,,1.8,1.0,1.5").c_str());
    Objeto()->ProcesarLinea(Frase(gga).c_str());
    char rmc[160];
    std::snprintf(rmc, sizeof rmc, "GPRMC,%s,A,%s,N,00342.2280,W,0.0,0.0,010127,,,D", hora, lat);
    Objeto()->ProcesarLinea(Frase(rmc).c_str());
    Objeto()->ProcesarLinea(Frase("GPGST,101500.00,0.5,0.1,0.1,0.0,0.012,0.010,0.020").c_str());
  }
  static std::string Hora(int decimas) {
    char t[32];
    std::snprintf(t, sizeof t, "1015%02d.%02d", decimas / 10 % 60, decimas % 10 * 10);
    return t;
  }
};

// The first turn stores at once; time 1 s with a fix each 100 ms stores a
// point a second, named on, tag "_004_", never two from one fix; the hot
// key stores only while idle, and neither OK nor Cancel closes meanwhile.
TEST_F(LevantamientoContinuoTest, ARecordingStoresOnTimeAndKeepsTheScreenOpen) {
  gConfiguracion.TeclaRapida = 0x70;
  C dlg(nullptr);
  ASSERT_EQ(dlg.Configurar(0.0, 1.0, 0.0, 0, 1, 0, 0), 1);
  std::vector<int> puntos;
  auto Contar = [&] { puntos.push_back(static_cast<int>(Puntos().size())); };
  HWND pantalla = nullptr;
  a::Script s;
  s.Do([&] { FijoEn(Hora(0).c_str()); }).Advance(600).Do([&] {
    pantalla = a::ActiveDialog();
    a::SetText(C::kIdNombre, "10");
    dlg.ControlCodigos()->FijarTexto("POZO");
  });
  s.PressKey(0x70).Do(Contar);
  s.Do([&] { a::Click(C::kIdIniciar); }).Advance(20).Do([&] {
    EXPECT_EQ(dlg.Grabando(), 1);
    EXPECT_FALSE(a::IsVisible(C::kIdIniciar));
    EXPECT_TRUE(a::IsVisible(C::kIdDetener));
    EXPECT_FALSE(a::IsEnabled(C::kIdGrabar));
  });
  // 3 s of fixes, each 100 ms, then 0.6 s without: stores at 0, 1.05, 2.1
  // and 3.15 s, the last from the last fix.
  for (int i = 1; i <= 30; ++i) s.Do([&, i] { FijoEn(Hora(i).c_str(), 0.01 * i); }).Advance(100);
  s.Advance(600).Do(Contar).PressKey(0x70).Do(Contar);
  s.Do([&] {
    SendMessage(pantalla, WM_COMMAND, IDOK, 0);
    SendMessage(pantalla, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(IsWindow(pantalla));
  });
  // No new fix: the last one is never stored again.
  s.Advance(3000).Do(Contar);
  s.Do([&] { a::Click(C::kIdDetener); }).Advance(100).Do([&] {
    EXPECT_EQ(dlg.Grabando(), 0);
    EXPECT_TRUE(a::IsVisible(C::kIdIniciar));
    EXPECT_TRUE(a::IsEnabled(C::kIdGrabar));
  });
  Correr(dlg, std::move(s));
  EXPECT_EQ(puntos, (std::vector<int>{1, 5, 5, 5})) << "the hot key while idle, then one a second";
  const std::vector<RegistroPunto> p = Puntos();
  const std::vector<std::string> obs = Observaciones();
  ASSERT_EQ(obs.size(), p.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    EXPECT_EQ(std::string(p[i].Nombre), std::to_string(10 + i));
    EXPECT_STREQ(p[i].Codigo, "POZO");
    EXPECT_EQ(Campo(obs[i], 1), "          _004_") << i;
  }
}

// The point's code: the prefix of the settings before a typed code, the
// solution text after; an empty code with the solution text gives "-".
TEST_F(LevantamientoContinuoTest, TheCodeTakesThePrefixAndTheSolutionText) {
  struct Caso {
    const char* codigo;
    const char* prefijo;
    int solucion;
    std::string esperado;  // "*" stands for the solution text
  } casos[] = {{"", "", 1, "-*"}, {"POZO", "", 1, "POZO-*"}, {"POZO", "c", 0, "cPOZO"}, {"", "c", 0, ""},
               {"POZO", "c", 1, "cPOZO-*"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.esperado);
    root_.Write(kPuntos, "");
    plat::CopyBounded(gConfiguracion.SufCodigo, sizeof gConfiguracion.SufCodigo, c.prefijo);
    C dlg(nullptr);
    ASSERT_EQ(dlg.Configurar(0.0, 100.0, 0.0, 0, 1, 0, c.solucion), 1);
    std::string solucion;
    a::Script s;
    s.Do([&] { FijoEn(Hora(0).c_str()); }).Advance(600).Do([&] {
      PosicionGPS p;
      ASSERT_EQ(ObtenerPosicionGPS(p), 1);
      solucion = p.textoSolucion;
      dlg.ControlCodigos()->FijarTexto(c.codigo);
      a::Click(C::kIdIniciar);
    });
    s.Advance(200);
    Correr(dlg, std::move(s));
    gConfiguracion.SufCodigo[0] = '\0';
    std::string esperado = c.esperado;
    if (const std::size_t i = esperado.find('*'); i != std::string::npos) esperado.replace(i, 1, solucion);
    ASSERT_EQ(Puntos().size(), 1u);
    EXPECT_EQ(std::string(Puntos()[0].Codigo), esperado);
  }
}

// A recording does not start without a position or with a reserved code;
// the precision warning's stop answer ends it, its ignore answer skips the
// point and goes on.
TEST_F(LevantamientoContinuoTest, RefusalsAndThePrecisionWarningsAnswers) {
  C dlg(nullptr);
  // Time 0: every new fix is due.
  ASSERT_EQ(dlg.Configurar(0.0, 0.0, 0.0, 0, 1, 0, 0), 1);
  std::vector<int> grabando;
  char reservado[256];
  std::snprintf(reservado, sizeof reservado, ObtenerMensaje(0, 10, 38), "TPL");
  a::Script s;
  s.Advance(600).Do([&] {
    a::Click(C::kIdIniciar);
    grabando.push_back(dlg.Grabando());
    FijoEn(Hora(0).c_str());
    dlg.ControlCodigos()->FijarTexto("TPL");
    a::Click(C::kIdIniciar);
  });
  s.AnswerBox(IDOK, reservado).Do([&] {
    grabando.push_back(dlg.Grabando());
    dlg.ControlCodigos()->FijarTexto("");
    gHpMaximo = 0.001;
    respuestaPrecision_ = IDCANCEL;
    a::Click(C::kIdIniciar);
  });
  for (int i = 1; i <= 5; ++i) s.Do([&, i] { FijoEn(Hora(i).c_str()); }).Advance(100);
  s.Do([&] {
    grabando.push_back(dlg.Grabando());
    respuestaPrecision_ = -2000;
    FijoEn(Hora(6).c_str());
  });
  s.Advance(200).Do([&] { grabando.push_back(dlg.Grabando()); });
  Correr(dlg, std::move(s));
  gHpMaximo = 0.02;
  EXPECT_EQ(grabando, (std::vector<int>{0, 0, 1, 0}));
  EXPECT_TRUE(Puntos().empty());
  EXPECT_EQ(avisosPrecision_, 7) << "the first turn, five fixes, the stop";
}

// A lost fix during a recording stores nothing and shows as lost; the next
// fix stores again.
TEST_F(LevantamientoContinuoTest, ALostFixStoresNothingAndShowsSo) {
  gConfiguracion.TipoCoordenadas = 2;
  C dlg(nullptr);
  ASSERT_EQ(dlg.Configurar(0.0, 0.0, 0.0, 0, 1, 0, 0), 1);
  std::vector<int> puntos;
  std::string perdido;
  a::Script s;
  s.Do([&] { FijoEn(Hora(0).c_str()); }).Advance(600).Do([&] { a::Click(C::kIdIniciar); });
  s.Advance(200).Do([&] {
    puntos.push_back(static_cast<int>(Puntos().size()));
    Objeto()->ProcesarLinea(Frase("GPGGA," + Hora(1) + ",,,,,0,00,99.9,,M,,M,,").c_str());
    Objeto()->ProcesarLinea(Frase("GPRMC," + Hora(1) + ",V,,,,,,,010127,,,N").c_str());
  });
  s.Advance(200).Do([&] {
    puntos.push_back(static_cast<int>(Puntos().size()));
    perdido = a::Text(C::kIdX);
    FijoEn(Hora(2).c_str());
  });
  s.Advance(200).Do([&] { puntos.push_back(static_cast<int>(Puntos().size())); });
  Correr(dlg, std::move(s));
  EXPECT_EQ(puntos, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(perdido, M(1, 8, 3));
}

// A points file that refuses every point is told once per recording; the
// observation lines go on.
TEST_F(LevantamientoContinuoTest, APointsFileErrorIsToldOncePerRecording) {
  C dlg(nullptr);
  ASSERT_EQ(dlg.Configurar(0.0, 0.0, 0.0, 0, 1, 0, 0), 1);
  root_.Write(gFicheroGPS, "");
  a::Script s;
  s.Advance(600).Do([&] {
    std::filesystem::remove(root_.Real(kPuntos));
    std::filesystem::create_directory(root_.Real(kPuntos));
    FijoEn(Hora(0).c_str());
    a::Click(C::kIdIniciar);
  });
  s.AnswerBox(IDOK, M(1, 8, 51));
  for (int i = 1; i <= 4; ++i) s.Do([&, i] { FijoEn(Hora(i).c_str()); }).Advance(200);
  Correr(dlg, std::move(s));
  std::filesystem::remove(root_.Real(kPuntos));
  EXPECT_EQ(Observaciones().size(), 5u);
  EXPECT_EQ(Cajas(), std::vector<std::string>{M(1, 8, 51)});
}

// From the map view the strip's toggle starts and stops; meanwhile the view
// does not close; each stored point is drawn. Distance 1 m: a fix 0.5 m on
// stores nothing, 1.5 m on does.
TEST_F(LevantamientoContinuoTest, TheMapViewsToggleRecordsAndKeepsTheViewOpen) {
  C dlg(nullptr);
  ASSERT_EQ(dlg.Configurar(1.0, 0.0, 0.0, 1, 0, 0, 0), 1);
  std::vector<int> entidades;
  HWND vista = nullptr;
  a::Script s;
  s.Do([&] { FijoEn(Hora(0).c_str()); }).Advance(600).Do([&] {
    a::SetText(C::kIdNombre, "1");
  });
  s.Click(C::kIdGrafico);
  // The drawing loader closes on a timer turn after its worker.
  for (int i = 0; i < 6; ++i) s.Advance(500);
  s.Do([&] {
    ASSERT_NE(dlg.Grafico().vista, nullptr);
    vista = a::ActiveDialog();
    EXPECT_EQ(plat::ui::DialogTemplateId(vista), 472);
    entidades.push_back(dlg.Grafico().vista->NumeroEntidades());
    FijoEn(Hora(1).c_str());
    dlg.Grafico().vista->PulsarBoton(C::kBotonGrabacionGrafica);
  });
  s.Advance(200).Do([&] {
    EXPECT_EQ(dlg.Grabando(), 1);
    entidades.push_back(dlg.Grafico().vista->NumeroEntidades());
    SendMessage(vista, WM_COMMAND, IDOK, 0);
    SendMessage(vista, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(IsWindow(vista));
    FijoEn(Hora(2).c_str(), 0.5);
  });
  s.Advance(200).Do([&] {
    entidades.push_back(dlg.Grafico().vista->NumeroEntidades());
    FijoEn(Hora(3).c_str(), 1.5);
  });
  s.Advance(200).Do([&] {
    entidades.push_back(dlg.Grafico().vista->NumeroEntidades());
    EXPECT_STREQ(dlg.NombreGrafico(), "3");
    dlg.Grafico().vista->PulsarBoton(C::kBotonGrabacionGrafica);
  });
  s.Advance(200).Do([&] {
    EXPECT_EQ(dlg.Grabando(), 0);
    SendMessage(vista, WM_COMMAND, IDOK, 0);
  });
  s.Advance(200).Do([&] {
    EXPECT_FALSE(IsWindow(vista));
    EXPECT_EQ(a::Text(C::kIdNombre), "3");
  });
  Correr(dlg, std::move(s));
  ASSERT_EQ(entidades.size(), 4u);
  EXPECT_EQ(entidades[1] - entidades[0], 1) << "the first turn";
  EXPECT_EQ(entidades[2], entidades[1]) << "0.5 m on";
  EXPECT_EQ(entidades[3] - entidades[2], 1) << "1.5 m on";
  ASSERT_EQ(Puntos().size(), 2u);
  EXPECT_STREQ(Puntos()[1].Nombre, "2");
}

// A map-view store the points file refuses draws nothing and keeps the name.
TEST_F(LevantamientoContinuoTest, AMapViewStoreTheFileRefusesDrawsNothing) {
  C dlg(nullptr);
  ASSERT_EQ(dlg.Configurar(0.0, 0.0, 0.0, 0, 1, 0, 0), 1);
  int antes = -1, despues = -1;
  a::Script s;
  s.Do([&] { FijoEn(Hora(0).c_str()); }).Advance(600).Do([&] {
    a::SetText(C::kIdNombre, "7");
  });
  s.Click(C::kIdGrafico);
  // The drawing loader closes on a timer turn after its worker.
  for (int i = 0; i < 6; ++i) s.Advance(500);
  s.Do([&] {
    FijoEn(Hora(1).c_str());
    std::filesystem::remove(root_.Real(kPuntos));
    std::filesystem::create_directory(root_.Real(kPuntos));
    antes = dlg.Grafico().vista->NumeroEntidades();
    dlg.Grafico().vista->PulsarBoton(C::kBotonGrabacionGrafica);
  });
  s.AnswerBox(IDOK, M(1, 8, 51));
  for (int i = 2; i <= 4; ++i) s.Do([&, i] { FijoEn(Hora(i).c_str()); }).Advance(200);
  s.Do([&] {
    despues = dlg.Grafico().vista->NumeroEntidades();
    EXPECT_STREQ(dlg.NombreGrafico(), "7");
    dlg.Grafico().vista->PulsarBoton(C::kBotonGrabacionGrafica);
  });
  s.Advance(200).Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); }).Advance(200);
  Correr(dlg, std::move(s));
  std::filesystem::remove(root_.Real(kPuntos));
  EXPECT_EQ(despues, antes);
}

// On a sounding handheld (marker file, sounder on) the menu switches the
// depth files, written beside the points file while on, and on a
// dual-frequency sounder shows the other frequency.
TEST_F(LevantamientoContinuoTest, TheSounderMenuSwitchesTheFrequencyAndTheDepthFiles) {
  Carpeta("ES_Bueno");
  EstadoDispositivoPrueba* estado = EstadoDispositivo("ES_Bueno.dll");
  ASSERT_NE(estado, nullptr);
  gConfiguracion.EcosondaEstaActiva = 1;
  plat::CopyBounded(gConfiguracion.EcosondaMarca, sizeof gConfiguracion.EcosondaMarca, "Bueno");
  gConfiguracion.EcosondaAltura = 0.3;
  gConfiguracion.EcosondaTipo = 0;
  gConfiguracion.EcosondaProfAMostrar = 0;
  ASSERT_EQ(CargarDriverSonda(), 1);
  estado->valor = -2.0;
  estado->silencio = 1;
  root_.Write("\\OstrelvaES", "");
  const std::string activar = "Activar Grabaci\xf3n Ecosonda", desactivar = "Desactivar Grabaci\xf3n Ecosonda";
  C dlg(nullptr);
  ASSERT_EQ(dlg.Configurar(0.0, 0.0, 0.0, 0, 1, 0, 0), 1);
  std::vector<int> estados;
  a::Script s;
  s.Do([&] { FijoEn(Hora(0).c_str()); }).Advance(600).Do([&] { dlg.MenuEcosonda(); });
  s.ChoosePopup(activar).Do([&] {
    estados.push_back(gFicherosProfundidad);
    FijoEn(Hora(1).c_str());
  });
  s.Advance(600).Do([&] {
    PosicionGPS p;
    EXPECT_EQ(ObtenerPosicionGPS(p), 1) << p.sinProfundidad;
    a::Click(C::kIdIniciar);
  });
  s.Advance(200).Do([&] { FijoEn(Hora(2).c_str()); }).Advance(200);
  // A dual-frequency sounder: the frequency entry comes first.
  s.Do([&] { a::Click(C::kIdDetener); }).Advance(100).Do([&] {
    gConfiguracion.EcosondaTipo = 1;
    dlg.MenuEcosonda();
  });
  s.ChoosePopup("Mostrar Frecuencia B").Do([&] {
    estados.push_back(gConfiguracion.EcosondaProfAMostrar);
    dlg.MenuEcosonda();
  });
  s.ChoosePopup(desactivar).Do([&] { estados.push_back(gFicherosProfundidad); });
  s.Do([&] { dlg.MenuEcosonda(); }).ChoosePopup("Mostrar Frecuencia A").Do([&] {
    estados.push_back(gConfiguracion.EcosondaProfAMostrar);
    dlg.MenuEcosonda();
  });
  s.ChoosePopup(activar).Do([&] { estados.push_back(gFicherosProfundidad); });
  Correr(dlg, std::move(s));
  gFicherosProfundidad = 0;
  gConfiguracion.EcosondaEstaActiva = 0;
  gConfiguracion.EcosondaTipo = 0;
  gConfiguracion.EcosondaProfAMostrar = 0;
  EXPECT_EQ(estados, (std::vector<int>{1, 1, 0, 0, 1}));
  EXPECT_EQ(Puntos().size(), 2u);
  const std::string profundidades = Leer("\\Msl\\obra\\obra.txA");
  EXPECT_EQ(std::count(profundidades.begin(), profundidades.end(), '\n'), 2) << profundidades;
}

TEST_F(LevantamientoContinuoTest, TheScreenFitsBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  gNumeroEpocas = 5;
  for (const Caso& c : casos) {
    const std::string nombre = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    Pantalla(c.idioma, c.ancho, c.alto);
    C dlg(nullptr);
    ASSERT_EQ(dlg.Configurar(0.0, 100.0, 0.0, 0, 1, 0, 0), 1);
    a::Script s;
    s.Do([&] { Madrid(); }).Advance(600).Do([&] {
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png("screen-continuous-survey-" + nombre));
    s.Do([&] { a::Click(C::kIdIniciar); }).Advance(200).Do([&] {
      EXPECT_EQ(dlg.Grabando(), 1);
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png("screen-continuous-survey-recording-" + nombre));
    Correr(dlg, std::move(s));
  }
}

}  // namespace

namespace {

// GPSD's nmea-rtk.log (DGPS, then RTK fixed, 10 Hz) replayed into the
// receiver driver an epoch each 100 ms, on a job in EPSG 32615; cs2cs
// projects every epoch of the log, and the test runs each criterion over
// those coordinates to find the epochs that must be stored.
class LevantamientoContinuoLog : public LevantamientoContinuoTest {
 protected:
  struct Epoca {
    std::vector<std::string> frases;
    double x = 0, y = 0;
    int calidad = 0;
  };
  static std::vector<Epoca> Epocas() {
    std::vector<Epoca> r;
    std::ifstream in(std::string(FIELDORA_TESTDATA_DIR) + "/nmea/nmea-rtk.log");
    const std::string entrada = std::filesystem::temp_directory_path() / "continuous_log_latlon.txt";
    std::ofstream latlon(entrada);
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      if (l.empty() || l[0] != '$') continue;
      if (l.compare(3, 4, "GGA,") == 0) {
        std::vector<std::string> c;
        std::istringstream s(l);
        for (std::string f; std::getline(s, f, ',');) c.push_back(f);
        const double lat = std::atof(c[2].substr(0, 2).c_str()) + std::atof(c[2].substr(2).c_str()) / 60.0;
        const double lon = std::atof(c[4].substr(0, 3).c_str()) + std::atof(c[4].substr(3).c_str()) / 60.0;
        char t[96];
        std::snprintf(t, sizeof t, "%.10f %.10f\n", c[3] == "S" ? -lat : lat, c[5] == "W" ? -lon : lon);
        latlon << t;
        r.emplace_back();
        r.back().calidad = std::atoi(c[6].c_str());
      }
      if (!r.empty()) r.back().frases.push_back(l);
    }
    latlon.close();
    FILE* p = popen(("/usr/bin/cs2cs -f %.4f EPSG:4326 EPSG:32615 < " + entrada).c_str(), "r");
    if (!p) return {};
    for (Epoca& e : r) {
      double z = 0;
      if (std::fscanf(p, "%lf %lf %lf", &e.x, &e.y, &z) != 3) r.clear();
      if (r.empty()) break;
    }
    pclose(p);
    std::filesystem::remove(entrada);
    return r;
  }
};

TEST_F(LevantamientoContinuoLog, TimeAndDistanceStoreTheLogsEpochsAtTheirProjectedPositions) {
  ASSERT_EQ(PrepararSistemasGPS("32615", "GDS_WGE", "", ""), 1);
  gConfiguracion.TipoCoordenadas = 2;
  gHpMaximo = gVpMaximo = 1000.0;
  gPDOPMaximo = 99.0;
  gSatelitesMinimos = 0;
  const std::vector<Epoca> epocas = Epocas();
  ASSERT_GT(epocas.size(), 100u);
  struct Caso {
    const char* nombre;
    double distancia, tiempo;
  } casos[] = {{"time 1 s", 0.0, 1.0}, {"distance 1 m", 1.0, 0.0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    root_.Write(kPuntos, "");
    root_.Write(gFicheroGPS, "");
    avisosPrecision_ = 0;
    C dlg(nullptr);
    ASSERT_EQ(dlg.Configurar(c.distancia, c.tiempo, 0.0, c.distancia > 0, c.tiempo > 0, 0, 0), 1);
    a::Script s;
    s.Do([&] {
      for (const std::string& f : epocas[0].frases) Objeto()->ProcesarLinea((f + "\r").c_str());
    });
    s.Advance(600).Do([&] { a::Click(C::kIdIniciar); });
    for (std::size_t i = 1; i < epocas.size(); ++i)
      s.Advance(100).Do([&, i] {
        for (const std::string& f : epocas[i].frases) Objeto()->ProcesarLinea((f + "\r").c_str());
      });
    s.Advance(100);
    Correr(dlg, std::move(s));

    // Each stored point is an epoch of the log, in order.
    const std::vector<RegistroPunto> puntos = Puntos();
    ASSERT_GE(puntos.size(), 5u);
    std::vector<std::size_t> indices;
    int dgps = 0;
    for (const RegistroPunto& p : puntos) {
      // The nearest epoch after the last one matched: the receiver barely
      // moves at first, so an earlier epoch may lie within millimetres.
      std::size_t k = epocas.size();
      double mejor = 0.002;
      for (std::size_t j = indices.empty() ? 0 : indices.back() + 1; j < epocas.size(); ++j)
        if (const double d = std::hypot(epocas[j].x - p.X, epocas[j].y - p.Y); d <= mejor) mejor = d, k = j;
      ASSERT_LT(k, epocas.size()) << p.Nombre << " " << p.X << " " << p.Y;
      indices.push_back(k);
      dgps += epocas[k].calidad == 2;
    }
    EXPECT_EQ(indices.front(), 0u) << "the first turn";
    EXPECT_EQ(avisosPrecision_, dgps) << "each DGPS point through the warning";
    EXPECT_GT(dgps, 0);
    EXPECT_LT(dgps, static_cast<int>(puntos.size()));
    if (c.tiempo > 0) {
      // A turn each 50 ms: the first after 1 s takes the fix of 1 s or the next.
      for (std::size_t i = 1; i < indices.size(); ++i) {
        EXPECT_GE(indices[i] - indices[i - 1], 10u) << i;
        EXPECT_LE(indices[i] - indices[i - 1], 11u) << i;
      }
      EXPECT_GE(indices.size(), epocas.size() / 11);
    } else {
      // Every fix is seen: the stored ones are exactly those more than 1 m
      // from the last stored.
      std::vector<std::size_t> esperados{0};
      for (std::size_t k = 1; k < epocas.size(); ++k)
        if (std::hypot(epocas[k].x - epocas[esperados.back()].x, epocas[k].y - epocas[esperados.back()].y) > 1.0)
          esperados.push_back(k);
      EXPECT_EQ(indices, esperados);
    }
    const std::vector<std::string> obs = Observaciones();
    ASSERT_EQ(obs.size(), puntos.size());
    EXPECT_EQ(Campo(obs[0], 1), "          _004_");
  }
}

}  // namespace
