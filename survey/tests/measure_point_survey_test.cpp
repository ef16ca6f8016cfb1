// Storing points on the point survey: numbering, the store's refusals, the
// points file and the observation line, the hot key and the closing step.
#include <filesystem>
#include <string>
#include <vector>

#include "gnss/antenna_height_dialog.h"
#include "gnss/sounder_binding.h"
#include "platform/core/text.h"
#include "survey/measure/next_point_number.h"
#include "survey/measure/reserved_code_check.h"
#include "survey/tests/measure_fixture.h"

namespace a = plat::automation;

namespace {

using L = CDlgLevantamiento;

class Levantamiento : public MedicionTest {
 protected:
  // Runs the screen over the script, which ends it; the screen's texts are
  // read inside the script.
  void Correr(L& dlg, a::Script s) {
    s.Do([&] { dlg.EndDialog(IDCANCEL); });
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
  void Codigo(L& dlg, const char* codigo) { dlg.ControlCodigos()->FijarTexto(codigo); }
};

TEST_F(Levantamiento, TheNextNumberFollowsTheLargestNumericName) {
  struct Caso {
    const char* contenido;
    long esperado;
  } casos[] = {
      {"", 1},
      {"1 10.0 20.0 1.0\n7 11.0 21.0 1.0\nA3 12.0 22.0 1.0\n", 8},
      {"A3 12.0 22.0 1.0\n", 1},
      {"12B 12.0 22.0 1.0\n99999999999999999999999 1.0 2.0 3.0\n", 9223372036854775807L},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.contenido);
    root_.Write(kPuntos, c.contenido);
    EXPECT_EQ(SiguienteNumeroFichero(kPuntos), c.esperado);
  }
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(SiguienteNumeroFichero("\\Msl\\obra\\falta.pun"), 0);
  EXPECT_EQ(Cajas(), std::vector<std::string>{M(1, 7, 4)});
}

// Any code of the list is looked at without its suffix and without regard
// to case: "TPL I" or "P1,TPL" would join the point to a grouping.
TEST_F(Levantamiento, ReservedCodesAreFoundAnywhereInTheList) {
  struct Caso {
    const char* lista;
    int mensaje;
  } casos[] = {{"TPL", 38},   {"tpl", 38}, {"TPL I", 38}, {"P1,TPL", 38}, {"BORD,tej F", 36},
               {"TPT C", 37}, {"P1", 0},   {"TPLX", 0},   {"", 0}};
  for (const Caso& c : casos) {
    std::string reservado;
    EXPECT_EQ(CodigoReservado(c.lista, reservado), c.mensaje) << c.lista;
  }
}

// What each store leaves: the points and observation lines, the boxes and
// the next name.
TEST_F(Levantamiento, StoresAndTheirRefusals) {
  struct Caso {
    const char* nombre;
    const char* nombreEscrito;
    const char* codigo;
    bool posicion;
    int precision;  // the warning's answer; 0 no warning wanted
    std::vector<std::string> cajas;
    int puntos, observaciones;
    const char* siguiente;
  } casos[] = {
      {"no position", "5", "POZO", false, 0, {}, 0, 0, "5"},
      {"stored", "5", "POZO", true, 0, {}, 1, 1, "6"},
      {"precision refused", "5", "POZO", true, IDCANCEL, {}, 0, 0, "5"},
      {"precision accepted", "5", "POZO", true, IDOK, {}, 1, 1, "6"},
      {"profile code in lower case", "5", "tpl", true, 0, {"TPL"}, 0, 0, "5"},
      {"alignment code in a list", "5", "POZO,TEJ I", true, 0, {"TEJ"}, 0, 0, "5"},
      {"a blank in the name", "P 1", "", true, 0, {}, 1, 1, "P_2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    root_.Write(kPuntos, "");
    root_.Write(gFicheroGPS, "");
    if (c.precision) gHpMaximo = 0.001;
    respuestaPrecision_ = c.precision ? c.precision : IDOK;
    avisosPrecision_ = 0;
    L dlg(nullptr);
    ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
    std::string siguiente;
    a::Script s;
    s.Advance(600).Do([&] {
      if (c.posicion) Madrid();
      a::SetText(L::kIdNombre, c.nombreEscrito);
      Codigo(dlg, c.codigo);
    });
    s.ClickAt(kXGrabar, kYGrabar);
    for (const std::string& r : c.cajas) {
      char texto[256];
      std::snprintf(texto, sizeof texto, ObtenerMensaje(0, 10, r == "TPL" ? 38 : 36), r.c_str());
      s.AnswerBox(IDOK, texto);
    }
    s.Advance(100).Do([&] { siguiente = a::Text(L::kIdNombre); });
    Correr(dlg, std::move(s));
    gHpMaximo = 0.02;
    EXPECT_EQ(static_cast<int>(Puntos().size()), c.puntos);
    EXPECT_EQ(static_cast<int>(Observaciones().size()), c.observaciones);
    EXPECT_EQ(siguiente, c.siguiente);
    EXPECT_EQ(avisosPrecision_, c.precision ? 1 : 0);
    if (c.puntos && !Puntos().empty() && !Observaciones().empty()) {
      EXPECT_STREQ(Puntos()[0].Codigo, c.codigo);
      const std::string obs = Observaciones()[0];
      EXPECT_EQ(Campo(obs, 1), "          _005_");
      EXPECT_EQ(Campo(obs, 4), "-");
      EXPECT_EQ(Campo(obs, 5), Puntos()[0].Nombre);
      EXPECT_EQ(Campo(obs, 9), " 1.800");
      EXPECT_EQ(Campo(obs, 15), c.codigo[0] ? c.codigo : "-") << "one epoch: no count";
    }
  }
}

// The observation line is written when the points file refuses the point
// (here a folder stands where the file was); the surveyor hears of it.
TEST_F(Levantamiento, APointsFileThatRefusesStillGetsTheObservationLine) {
  L dlg(nullptr);
  ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
  root_.Write(gFicheroGPS, "");
  a::Script s;
  s.Advance(600).Do([&] {
    std::filesystem::remove(root_.Real(kPuntos));
    std::filesystem::create_directory(root_.Real(kPuntos));
    Madrid();
    a::SetText(L::kIdNombre, "20");
  });
  s.ClickAt(kXGrabar, kYGrabar).AnswerBox(IDOK, M(1, 8, 51));
  Correr(dlg, std::move(s));
  std::filesystem::remove(root_.Real(kPuntos));
  EXPECT_TRUE(Puntos().empty());
  ASSERT_EQ(Observaciones().size(), 1u);
  EXPECT_EQ(Campo(Observaciones()[0], 5), "20");
}

// Five epochs: the code of the observation carries the count, the group
// shows the deviations.
TEST_F(Levantamiento, AveragedPointsCarryTheirEpochCount) {
  gNumeroEpocas = 5;
  root_.Write(gFicheroGPS, "");
  L dlg(nullptr);
  ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
  std::string desviaciones;
  bool grupo = false;
  a::Script s;
  s.Advance(600).Do([&] {
    grupo = a::IsVisible(L::kIdGrupo);
    a::SetText(L::kIdNombre, "1");
    Codigo(dlg, "POZO");
  });
  s.ClickAt(kXGrabar, kYGrabar);
  for (int i = 0; i < 12; ++i) s.Do([&] { Madrid(); }).Advance(500);
  s.Advance(1000).Do([&] { desviaciones = a::Text(L::kIdDesviaciones); });
  Correr(dlg, std::move(s));
  EXPECT_TRUE(grupo);
  ASSERT_EQ(Observaciones().size(), 1u);
  EXPECT_EQ(Campo(Observaciones()[0], 15), "POZO(5E)");
  EXPECT_EQ(desviaciones.rfind("Sx ", 0), 0u) << desviaciones;
  EXPECT_EQ(desviaciones.find('?'), std::string::npos) << desviaciones;
}

// A height that does not read as a number is not taken: the store and the
// closing refuse with the field's warning, and the style keeps its height.
TEST_F(Levantamiento, AnAntennaTextThatIsNoNumberIsRefused) {
  L dlg(nullptr);
  ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
  a::Script s;
  s.Advance(600).Do([&] {
    Madrid();
    a::SetText(L::kIdAntena, "1,5");
    EXPECT_DOUBLE_EQ(gAlturaAntena, 1.8);
  });
  s.ClickAt(kXGrabar, kYGrabar).AnswerBox(IDOK, M(1, 5, 140));
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); }).AnswerBox(IDOK, M(1, 5, 140));
  s.Do([&] { a::SetText(L::kIdAntena, "1.55"); });
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); });
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  EXPECT_TRUE(Puntos().empty());
  EXPECT_DOUBLE_EQ(gAlturaAntena, 1.55);
  EstiloGPS e;
  IniciarEstiloGPS(e);
  char ruta[kLongitudRutaEstilo];
  RutaFicheroEstiloActual(ruta);
  FijarRutaEstiloGPS(e, ruta);
  ASSERT_EQ(LeerEstiloGPS(e), 1);
  EXPECT_DOUBLE_EQ(e.alturaAntena, 1.55);
}

// Within 500 ms of opening or of the last accepted press the key stores
// nothing; it is swallowed either way.
TEST_F(Levantamiento, TheHotKeyWaitsHalfASecond) {
  gConfiguracion.TeclaRapida = 0x70;
  L dlg(nullptr);
  ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
  std::vector<int> puntos;
  auto Contar = [&] { puntos.push_back(static_cast<int>(Puntos().size())); };
  a::Script s;
  s.Do([&] { Madrid(); }).Advance(300).PressKey(0x70).Do(Contar);
  s.Advance(300).PressKey(0x70).Do(Contar);
  s.Advance(200).PressKey(0x70).Do(Contar);
  s.Advance(600).Do([&] { Madrid(); }).PressKey(0x70).Do(Contar);
  Correr(dlg, std::move(s));
  EXPECT_EQ(puntos, (std::vector<int>{0, 1, 1, 2}));
}

// OK and Cancel while a store runs (here: its averaging) keep the screen.
TEST_F(Levantamiento, OkAndCancelDuringAStoreKeepTheScreen) {
  gNumeroEpocas = 3;
  L dlg(nullptr);
  ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
  HWND pantalla = nullptr;
  a::Script s;
  s.Advance(600).Do([&] { pantalla = a::ActiveDialog(); });
  s.ClickAt(kXGrabar, kYGrabar);
  s.Do([&] {
    EXPECT_NE(a::ActiveDialog(), pantalla);
    SendMessage(pantalla, WM_COMMAND, IDOK, 0);
    SendMessage(pantalla, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(IsWindow(pantalla));
    EXPECT_EQ(dlg.Ocupado(), 1);
  });
  for (int i = 0; i < 8; ++i) s.Do([&] { Madrid(); }).Advance(500);
  s.Advance(1000).Do([&] { EXPECT_EQ(dlg.Ocupado(), 0); });
  Correr(dlg, std::move(s));
  EXPECT_EQ(Puntos().size(), 1u);
}

// With grid coordinates the labels are the job's own names, not latitude
// and longitude; the depth joins the third label.
TEST_F(Levantamiento, TheLabelsAreTheJobsCoordinateNames) {
  gConfiguracion.TipoCoordenadas = 2;
  gConfiguracion.TipoAltitud = 1;
  L dlg(nullptr);
  ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
  std::vector<std::string> textos;
  a::Script s;
  s.Do([&] { Madrid(); }).Advance(600).Do([&] {
    for (int id : {L::kIdEtiquetaX, L::kIdEtiquetaY, L::kIdEtiquetaZ, L::kIdX}) textos.push_back(a::Text(id));
  });
  Correr(dlg, std::move(s));
  ASSERT_EQ(textos.size(), 4u);
  EXPECT_EQ(textos[0], M(1, 9, 152));
  EXPECT_EQ(textos[1], M(1, 9, 153));
  EXPECT_EQ(textos[2], M(1, 9, 151));
  EXPECT_NE(textos[3], M(1, 8, 3));
  EXPECT_NE(textos[3].find('.'), std::string::npos);
}

// The graphic-allowed flag of the stake-out screens greys the map button;
// the screen opens on bar page 0 with its epoch group hidden for one epoch.
TEST_F(Levantamiento, WithoutTheMapViewItsButtonIsDisabled) {
  L dlg(nullptr);
  dlg.SinGrafico();
  ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
  a::Script s;
  s.Advance(600).Do([&] {
    EXPECT_FALSE(a::IsEnabled(L::kIdGrafico));
    EXPECT_FALSE(a::IsVisible(L::kIdGrupo));
    EXPECT_FALSE(a::IsVisible(L::kIdFin));
    EXPECT_EQ(a::Text(L::kIdNombre), "1");
    EXPECT_EQ(a::Text(L::kIdAntena), "1.800");
  });
  Correr(dlg, std::move(s));
}

// A job without a points file asks; No leaves the screen unopened.
TEST_F(Levantamiento, AJobWithoutAPointsFileAsksForOne) {
  ASSERT_EQ(FijarFicheroProyecto("", kComponentePuntos), 1);
  L dlg(nullptr);
  a::Script s;
  s.AnswerBox(IDNO, M(1, 8, 48));
  a::Run(std::move(s));
  EXPECT_EQ(dlg.AsegurarFicheroPuntos(), 0);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace

namespace {

// With the echo sounder on, the third label carries the depth; a silent
// sounder shows "?" and the position is still shown.
TEST_F(Levantamiento, TheThirdLabelCarriesTheSounderDepth) {
  gConfiguracion.TipoCoordenadas = 2;
  gConfiguracion.TipoAltitud = 1;
  Carpeta("ES_Bueno");
  EstadoDispositivoPrueba* estado = EstadoDispositivo("ES_Bueno.dll");
  ASSERT_NE(estado, nullptr);
  gConfiguracion.EcosondaEstaActiva = 1;
  plat::CopyBounded(gConfiguracion.EcosondaMarca, sizeof gConfiguracion.EcosondaMarca, "Bueno");
  gConfiguracion.EcosondaAltura = 0.3;
  ASSERT_EQ(CargarDriverSonda(), 1);
  estado->valor = -2.0;
  estado->silencio = 1;
  L dlg(nullptr);
  ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
  std::vector<std::string> etiquetas, valores;
  a::Script s;
  s.Do([&] { Madrid(); }).Advance(600).Do([&] {
    etiquetas.push_back(a::Text(CDlgLevantamiento::kIdEtiquetaZ));
    valores.push_back(a::Text(CDlgLevantamiento::kIdX));
    estado->silencio = 10;
    Madrid();
  });
  s.Advance(500).Do([&] {
    etiquetas.push_back(a::Text(CDlgLevantamiento::kIdEtiquetaZ));
    valores.push_back(a::Text(CDlgLevantamiento::kIdX));
  });
  Correr(dlg, std::move(s));
  gConfiguracion.EcosondaEstaActiva = 0;
  EXPECT_EQ(etiquetas, (std::vector<std::string>{M(1, 9, 151) + " - 2.30", M(1, 9, 151) + " - ?"}));
  ASSERT_EQ(valores.size(), 2u);
  EXPECT_NE(valores[1], M(1, 8, 3)) << "the position stays on screen";
}

// The post-processing menu: a name first, then start; once recording, stop
// only. A stored point is wrapped in an occupation of that name.
TEST_F(Levantamiento, ThePostProcessingMenuNamesStartsAndStopsTheRecording) {
  {
    EstiloGPS e;
    IniciarEstiloGPS(e);
    char ruta[kLongitudRutaEstilo];
    RutaFicheroEstiloActual(ruta);
    FijarRutaEstiloGPS(e, ruta);
    ASSERT_EQ(LeerEstiloGPS(e), 1);
    e.postproceso = 1;
    ASSERT_EQ(GrabarEstiloGPS(e), 1);
  }
  L dlg(nullptr);
  ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
  a::Script s;
  s.Advance(600).Do([&] { dlg.MenuPostproceso(); });
  s.ChoosePopup(M(0, 1, 25));
  s.Do([] {
    a::SetText(CDlgAlturaAntena::kIdValor, "OCC1");
    SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0);
  });
  s.Do([&] {
    EXPECT_STREQ(dlg.NombreOcupacion(), "OCC1");
    dlg.MenuPostproceso();
  });
  s.ChoosePopup(M(1, 2, 58));
  s.Do([&] {
    EXPECT_EQ(dlg.GrabacionBruta(), 1);
    Madrid();
    a::SetText(CDlgLevantamiento::kIdNombre, "40");
  });
  s.ClickAt(kXGrabar, kYGrabar);
  s.Do([&] { dlg.MenuPostproceso(); });
  s.ChoosePopup(M(1, 3, 12));
  s.Do([&] { EXPECT_EQ(dlg.GrabacionBruta(), 0); });
  Correr(dlg, std::move(s));
  EXPECT_EQ(Puntos().size(), 1u);
}

}  // namespace

namespace {

// Each point the points file takes is counted until the receiver starts
// again.
TEST_F(Levantamiento, StoredPointsAreCountedUntilTheReceiverStartsAgain) {
  gPuntosGrabados = 0;
  L dlg(nullptr);
  ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
  a::Script s;
  s.Advance(600).Do([&] { Madrid(); });
  s.ClickAt(kXGrabar, kYGrabar);
  Correr(dlg, std::move(s));
  EXPECT_EQ(gPuntosGrabados, 1);
  IniciarValoresTrabajoGPS();
  EXPECT_EQ(gPuntosGrabados, 0);
}

}  // namespace
