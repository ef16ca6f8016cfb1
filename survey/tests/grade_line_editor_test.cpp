// The grade-line editor driven through its controls: browsing writes
// nothing, a typed Kv, tangent or sag solves the curve into the file at
// once, vertices are added, moved and deleted with the file kept sorted,
// and a failed write keeps every vertex.
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/write_faults.h"
#include "project/record_search_dialog.h"
#include "shell/settings_record.h"
#include "survey/road_editors/grade_line_editor.h"
#include "survey/tests/road_editor_fixture.h"

namespace a = plat::automation;

namespace {

using D = CDlgEdicionRasante;

constexpr const char* kRasante = "\\Msl\\obra\\obra.ras";
// Grades +0.02 then -0.02: the change of grade at the middle vertex is 0.04.
constexpr const char* kTres = "0.000 100.000 0.000 0.000 0.000\n500.000 110.000 0.000 0.000 0.000\n"
                              "1000.000 100.000 0.000 0.000 0.000\n";

class EditorRasante : public EditorCarreteraTest {
 protected:
  void SetUp() override {
    EditorCarreteraTest::SetUp();
    forma_ = gConfiguracion.TipoAcuerdo;
    gConfiguracion.TipoAcuerdo = 1;
  }
  void TearDown() override {
    gConfiguracion.TipoAcuerdo = forma_;
    EditorCarreteraTest::TearDown();
  }
  int Abrir(a::Script s, int modo, int elemento) { return AbrirEditor<D>(std::move(s), kRasante, modo, elemento); }
  // The navigator and the curve fields as a vertex shows them.
  static void Estado(a::Script& s, const char* pk, bool anterior, bool siguiente, bool curva) {
    s.Do([=] {
      EXPECT_EQ(a::Text(D::kIdPK), pk);
      EXPECT_EQ(a::IsEnabled(D::kIdAnterior), anterior) << pk;
      EXPECT_EQ(a::IsEnabled(D::kIdSiguiente), siguiente) << pk;
      EXPECT_TRUE(a::IsEnabled(D::kIdPrimero));
      EXPECT_TRUE(a::IsEnabled(D::kIdUltimo));
      for (int id : {D::kIdKv, D::kIdTangente, D::kIdFlecha}) EXPECT_EQ(a::IsEnabled(id), curva) << pk << " " << id;
    });
  }
  static std::string Lineas(std::initializer_list<const char*> l) {
    std::string t;
    for (const char* x : l) t += std::string(x) + "\n";
    return t;
  }

  int forma_ = 1;
};

// The editor command opens at the last vertex; moving and OK with fields
// as shown write nothing, not even a file from office software with more
// decimals and CRLF lines.
TEST_F(EditorRasante, BrowsingLeavesTheFileByteIdentical) {
  const std::string texto = "0.0000 100.0000 0 0 0\r\n500.0000 110.1234 0 0 0\r\n1000.0000 100.0000 0 0 0\r\n";
  root_.Write(kRasante, texto);
  a::Script s;
  Estado(s, "1000.000", true, false, false);
  s.Click(D::kIdPrimero);
  Estado(s, "0.000", false, true, false);
  s.Click(D::kIdSiguiente);
  Estado(s, "500.000", true, true, true);
  s.Do([] { EXPECT_EQ(a::Text(D::kIdCota), "110.123"); });
  s.Click(D::kIdAnterior).Click(D::kIdUltimo);
  Estado(s, "1000.000", true, false, false);
  Aceptar(s);
  EXPECT_EQ(Abrir(std::move(s), D::kModoEditor, -1), IDOK);
  EXPECT_EQ(Leer(kRasante), texto);

  root_.Write(kRasante, "0.000 100.000 0.000 0.000 0.000\n");
  a::Script t;
  Estado(t, "0.000", false, false, false);
  t.Close();
  EXPECT_EQ(Abrir(std::move(t), D::kModoEditor, -1), IDCANCEL);
}

// Kv, tangent or sag: the other two recomputed and the vertex written at
// once. Parabola: T = Kv |di| / 2 = 5000 x 0.04 / 2 = 100, sag = T |di| / 4
// = 1. Circle of radius Kv: T = R tan(phi) with tan(phi) = 0.02 here (phi
// half the angle between the grades), sag = sqrt(R^2 + T^2) - R.
TEST_F(EditorRasante, ATypedCurveValueSolvesTheOtherTwoIntoTheFile) {
  struct Caso {
    int forma;
    std::string etiqueta;
    const char *tangente, *flecha, *linea;
  } casos[] = {
      {1, "Kv", "100.000", "1.000", "500.000 110.000 5000.000 100.000 1.000"},
      {0, M(0, 1, 59), "100.000", "1.000", "500.000 110.000 5000.000 100.000 1.000"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.forma);
    gConfiguracion.TipoAcuerdo = c.forma;
    root_.Write(kRasante, kTres);
    a::Script s;
    s.Do([&] { EXPECT_EQ(a::Text(D::kIdEtiquetaKv), c.etiqueta); });
    s.SetText(D::kIdKv, "5000");
    s.Do([&] {
      EXPECT_EQ(a::Text(D::kIdTangente), c.tangente);
      EXPECT_EQ(a::Text(D::kIdFlecha), c.flecha);
      EXPECT_EQ(Leer(kRasante), Lineas({"0.000 100.000 0.000 0.000 0.000", c.linea,
                                        "1000.000 100.000 0.000 0.000 0.000"}));
    });
    // A tangent of 600 passes the neighbouring vertices: refused, the file unchanged.
    std::string antes;
    s.Do([&] { antes = Leer(kRasante); });
    s.SetText(D::kIdKv, "30000").AnswerBox(IDOK, M(0, 3, 77));
    s.Do([&] {
      EXPECT_EQ(a::Text(D::kIdKv), "5000.000");
      EXPECT_EQ(Leer(kRasante), antes);
    });
    s.Close();
    EXPECT_EQ(Abrir(std::move(s), D::kModoTabla, 1), IDCANCEL);
  }
  // Parabolic: Kv = 2 T / |di| and sag = T |di| / 4 from a tangent; from a
  // sag T = 4 sag / |di|.
  gConfiguracion.TipoAcuerdo = 1;
  root_.Write(kRasante, kTres);
  a::Script s;
  s.SetText(D::kIdTangente, "50");
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdKv), "2500.000");
    EXPECT_EQ(a::Text(D::kIdFlecha), "0.500");
  });
  s.SetText(D::kIdFlecha, "2");
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdTangente), "200.000");
    EXPECT_EQ(a::Text(D::kIdKv), "10000.000");
  });
  s.SetText(D::kIdKv, "-5").Do([] { EXPECT_EQ(a::Text(D::kIdKv), "10000.000"); });
  // Cancel undoes nothing already written.
  s.Close();
  EXPECT_EQ(Abrir(std::move(s), D::kModoTabla, 1), IDCANCEL);
  EXPECT_EQ(Leer(kRasante), Lineas({"0.000 100.000 0.000 0.000 0.000", "500.000 110.000 10000.000 200.000 2.000",
                                    "1000.000 100.000 0.000 0.000 0.000"}));
}

// More vertices than the handheld's working array held: vertex 290 of 300.
TEST_F(EditorRasante, ALongGradeLineIsSolvedWhole) {
  std::string texto;
  for (int i = 0; i < 300; ++i) {
    char l[96];
    std::snprintf(l, sizeof l, "%0.3lf %0.3lf 0.000 0.000 0.000\n", i * 10.0, 100.0 + i % 2);
    texto += l;
  }
  root_.Write(kRasante, texto);
  // Grades of +-0.1: di = 0.2, T = 10 x 0.2 / 2 = 1, sag = 1 x 0.2 / 4 = 0.05.
  a::Script s;
  s.Do([] { EXPECT_EQ(a::Text(D::kIdPK), "2900.000"); });
  s.SetText(D::kIdKv, "10");
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdTangente), "1.000");
    EXPECT_EQ(a::Text(D::kIdFlecha), "0.050");
  });
  s.Close();
  EXPECT_EQ(Abrir(std::move(s), D::kModoTabla, 290), IDCANCEL);
  const std::string esperado = texto.replace(texto.find("2900.000 100.000 0.000 0.000 0.000"), 34,
                                             "2900.000 100.000 10.000 1.000 0.050");
  EXPECT_EQ(Leer(kRasante), esperado);
}

// A station moved past its neighbour: the file sorted again, the index kept,
// so ">" shows the vertex now after it. Another vertex's station is refused;
// Cancel of a new vertex goes back to browsing.
TEST_F(EditorRasante, AMovedStationKeepsTheIndexAndTheFileSorted) {
  root_.Write(kRasante, Lineas({"0.000 100.000 0.000 0.000 0.000", "100.000 101.000 0.000 0.000 0.000",
                                "200.000 102.000 0.000 0.000 0.000", "300.000 103.000 0.000 0.000 0.000"}));
  a::Script s;
  s.SetText(D::kIdPK, "250").Click(D::kIdSiguiente);
  Estado(s, "250.000", true, true, true);
  s.Do([&] {
    EXPECT_EQ(Leer(kRasante), Lineas({"0.000 100.000 0.000 0.000 0.000", "200.000 102.000 0.000 0.000 0.000",
                                      "250.000 101.000 0.000 0.000 0.000", "300.000 103.000 0.000 0.000 0.000"}));
  });
  s.SetText(D::kIdPK, "0.00005").Click(D::kIdUltimo).AnswerBox(IDOK, M(0, 3, 73));
  s.Do([] {
    EXPECT_EQ(::GetFocus(), a::Control(D::kIdPK));
    EXPECT_EQ(a::Text(D::kIdCota), "101.000");
  });
  s.SetText(D::kIdPK, "250").Click(D::kIdNuevo);
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdPK), "");
    for (int id : {D::kIdKv, D::kIdTangente, D::kIdFlecha}) EXPECT_FALSE(a::IsEnabled(id));
    for (int id : {D::kIdPrimero, D::kIdAnterior, D::kIdSiguiente, D::kIdUltimo, D::kIdBorrar, D::kIdNuevo,
                   D::kIdBuscar})
      EXPECT_FALSE(a::IsVisible(id)) << id;
  });
  s.SetText(D::kIdPK, "0").SetText(D::kIdCota, "5");
  Aceptar(s);
  s.AnswerBox(IDOK, M(0, 3, 73));
  s.Close();
  Estado(s, "0.000", false, true, false);
  s.Do([] { EXPECT_TRUE(a::IsVisible(D::kIdBuscar)); });
  s.Close();
  EXPECT_EQ(Abrir(std::move(s), D::kModoTabla, 1), IDCANCEL);
  EXPECT_EQ(ContarRegistrosFichero(kRasante), 4);
}

// An empty file opens on a new vertex; OK inserts it in order and stays;
// deleting the only vertex goes back to a new one, and Cancel then closes.
TEST_F(EditorRasante, NewVerticesAndTheLastOneDeleted) {
  root_.Write(kRasante, "");
  a::Script s;
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdKv), "0.000");
    EXPECT_FALSE(a::IsVisible(D::kIdPrimero));
  });
  s.SetText(D::kIdPK, "100").SetText(D::kIdCota, "50");
  Aceptar(s);
  Estado(s, "100.000", false, false, false);
  s.Click(D::kIdNuevo).SetText(D::kIdPK, "20").SetText(D::kIdCota, "48");
  Aceptar(s);
  s.Do([&] {
    EXPECT_EQ(Leer(kRasante), Lineas({"20.000 48.000 0.000 0.000 0.000", "100.000 50.000 0.000 0.000 0.000"}));
  });
  Estado(s, "100.000", true, false, false);
  s.Click(D::kIdBorrar).AnswerBox(IDYES, M(0, 4, 127));
  Estado(s, "20.000", false, false, false);
  s.Click(D::kIdBorrar).AnswerBox(IDYES, M(0, 4, 127));
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdPK), "");
    EXPECT_FALSE(a::IsVisible(D::kIdBorrar));
  });
  s.Close();
  EXPECT_EQ(Abrir(std::move(s), D::kModoNuevo, -1), IDCANCEL);
  EXPECT_EQ(Leer(kRasante), "");
}

// A disk that refuses the rewrite: the save, the curve and the deletion
// each say so, and the file keeps every vertex.
TEST_F(EditorRasante, AFailedWriteKeepsEveryVertex) {
  root_.Write(kRasante, kTres);
  std::unique_ptr<plat::testing::FileSizeLimit> lleno;
  a::Script s;
  s.Do([&] { lleno = std::make_unique<plat::testing::FileSizeLimit>(8); });
  s.SetText(D::kIdCota, "120").Click(D::kIdSiguiente).AnswerBox(IDOK, M(0, 3, 74));
  s.Do([] { EXPECT_EQ(a::Text(D::kIdPK), "500.000"); });
  s.SetText(D::kIdCota, "110").SetText(D::kIdKv, "5000").AnswerBox(IDOK, M(0, 3, 74));
  s.Do([] { EXPECT_EQ(a::Text(D::kIdKv), "0.000"); });
  s.Click(D::kIdBorrar).AnswerBox(IDYES, M(0, 4, 127)).AnswerBox(IDOK, M(0, 3, 72));
  s.Do([&] {
    lleno.reset();
    EXPECT_EQ(a::Text(D::kIdPK), "0.000");
  });
  s.Close();
  EXPECT_EQ(Abrir(std::move(s), D::kModoTabla, 1), IDCANCEL);
  EXPECT_EQ(Leer(kRasante), kTres);

  // A record line that is no vertex would be dropped by a rewrite, and the
  // vertices after it would change their index: edits are refused.
  const std::string conLineaMala = std::string(kTres) + "1500.000 abc\n";
  root_.Write(kRasante, conLineaMala);
  a::Script t;
  t.SetText(D::kIdCota, "120").Click(D::kIdSiguiente).AnswerBox(IDOK, M(0, 3, 74));
  t.SetText(D::kIdCota, "110").SetText(D::kIdKv, "5000").Click(D::kIdSiguiente).AnswerBox(IDOK, M(0, 3, 74));
  t.Close();
  EXPECT_EQ(Abrir(std::move(t), D::kModoTabla, 1), IDCANCEL);
  EXPECT_EQ(Leer(kRasante), conLineaMala);
}

// The search moves to the vertex picked from the file's list.
TEST_F(EditorRasante, TheSearchMovesToThePickedVertex) {
  root_.Write(kRasante, kTres);
  a::Script s;
  s.Click(D::kIdBuscar);
  s.Do([] {
    EXPECT_EQ(plat::ui::DialogTemplateId(a::ActiveDialog()), CDlgBuscarElemento::kPlantilla);
    a::SelectList(CDlgBuscarElemento::kIdLista, 2);
  });
  Aceptar(s);
  Estado(s, "1000.000", true, false, false);
  s.Close();
  EXPECT_EQ(Abrir(std::move(s), D::kModoTabla, 0), IDCANCEL);
  EXPECT_EQ(Leer(kRasante), kTres);
}

// The menu's editor opens on the job's grade line at its last vertex; a job
// without one says so.
TEST_F(EditorRasante, TheMenuOpensTheJobsGradeLine) {
  ASSERT_EQ(FijarFicheroProyecto("", kComponenteRasante), 1);
  a::Script s;
  s.AnswerBox(IDOK, M(0, 5, 42));
  a::Run(std::move(s));
  EXPECT_EQ(EditarRasante(nullptr), 0);
  root_.Write(kRasante, kTres);
  ASSERT_EQ(FijarFicheroProyecto(kRasante, kComponenteRasante), 1);
  a::Script t;
  t.Do([] { EXPECT_EQ(plat::ui::DialogTemplateId(a::ActiveDialog()), D::kPlantilla); });
  Estado(t, "1000.000", true, false, false);
  t.Close();
  a::Run(std::move(t));
  EXPECT_EQ(EditarRasante(nullptr), 1);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(EditorRasante, FitsBothOrientationsAndLanguages) {
  root_.Write(kRasante, kTres);
  // At the first vertex: "<" and the curve fields greyed.
  EnCadaPantalla(
      "grade-line-editor", [](a::Script& s) { s.Close(); },
      [&](a::Script s) { return Abrir(std::move(s), D::kModoTabla, 0); });
}

}  // namespace
