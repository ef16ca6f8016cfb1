// The alignment element editor driven through its controls: elements typed
// in as a chain, a middle edit re-chaining the rest, deletion, and the file
// written only when the user agrees.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/write_faults.h"
#include "project/record_search_dialog.h"
#include "road/fichero_eje.h"
#include "road/tests/alignment_fixture.h"
#include "shell/geometry/unidades.h"
#include "survey/road_editors/alignment_editor.h"
#include "survey/tests/road_editor_fixture.h"

namespace a = plat::automation;

namespace {

using D = CDlgEdicionEjes;

constexpr const char* kEje = "\\Msl\\obra\\obra.eje";

class EditorEjes : public EditorCarreteraTest {
 protected:
  void SetUp() override {
    EditorCarreteraTest::SetUp();
    unidad_ = gUnidadAngulos;
    gUnidadAngulos = 1;  // gons
  }
  void TearDown() override {
    gUnidadAngulos = unidad_;
    EditorCarreteraTest::TearDown();
  }
  int Abrir(a::Script s, int modo, int elemento = -1) { return AbrirEditor<D>(std::move(s), kEje, modo, elemento); }
  // Parameter, radius and length typed in that order, then ">".
  static void Elemento(a::Script& s, const char* A, const char* R, const char* L) {
    s.SetText(D::kIdParametro, A).SetText(D::kIdRadio, R).SetText(D::kIdLongitud, L).Click(D::kIdSiguiente);
  }
  // OK on the closing record: its zero length is refused, the save asked.
  static void AceptarYGuardar(a::Script& s, int respuesta = IDYES) {
    Aceptar(s);
    s.AnswerBox(IDOK, M(0, 9, 69)).AnswerBox(respuesta, M(0, 9, 102));
  }
  std::vector<RegistroEje> Registros() {
    std::vector<RegistroEje> r;
    EXPECT_EQ(CargarEjeDeFichero(r, kEje), 1);
    return r;
  }
  static void Cerca(const RegistroEje& r, const RegistroEje& e, double tolerancia) {
    EXPECT_NEAR(r.PK, e.PK, 0.0005);  // stations are stored to the millimetre
    EXPECT_NEAR(r.X, e.X, tolerancia);
    EXPECT_NEAR(r.Y, e.Y, tolerancia);
    EXPECT_NEAR(std::fmod(r.Acimut - e.Acimut + 600.0, 400.0) - 200.0, 0.0, 1e-3);
  }

  int unidad_ = 1;
};

// A new file: one blank record and only ">"; a zero length refused; a
// straight, an arc refused beyond half its circle and taken within it.
TEST_F(EditorEjes, ANewFileChainsAStraightAndAnArc) {
  root_.Write(kEje, "");
  a::Script s;
  s.Do([] {
    for (int id : {D::kIdPK, D::kIdX, D::kIdY, D::kIdAcimut, D::kIdParametro, D::kIdRadio, D::kIdLongitud})
      EXPECT_EQ(a::Text(id), "0.000") << id;
    EXPECT_TRUE(a::IsVisible(D::kIdSiguiente));
    for (int id : {D::kIdPrimero, D::kIdAnterior, D::kIdUltimo, D::kIdBorrar, D::kIdBuscar, D::kIdNuevo})
      EXPECT_FALSE(a::IsVisible(id)) << id;
  });
  s.Click(D::kIdSiguiente).AnswerBox(IDOK, M(0, 9, 69));
  s.SetText(D::kIdAcimut, "100");
  Elemento(s, "0", "0", "100");
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdPK), "100.000");
    EXPECT_EQ(a::Text(D::kIdX), "100.000");
    EXPECT_EQ(a::Text(D::kIdY), "0.000");
    EXPECT_EQ(a::Text(D::kIdAcimut), "100.000000");
    EXPECT_EQ(a::Text(D::kIdLongitud), "0.000");
    // After a straight: azimuth, parameter, radius and length.
    for (int id : {D::kIdPK, D::kIdX, D::kIdY}) EXPECT_FALSE(a::IsEnabled(id)) << id;
    for (int id : {D::kIdAcimut, D::kIdParametro, D::kIdRadio, D::kIdLongitud}) EXPECT_TRUE(a::IsEnabled(id)) << id;
    for (int id : {D::kIdPrimero, D::kIdAnterior, D::kIdUltimo, D::kIdBorrar, D::kIdBuscar})
      EXPECT_TRUE(a::IsVisible(id)) << id;
  });
  // 50 pi is 157.08 m.
  Elemento(s, "0", "50", "160");
  s.AnswerBox(IDOK, M(0, 9, 70));
  s.SetText(D::kIdLongitud, "150").Click(D::kIdSiguiente);
  s.Do([] { EXPECT_EQ(a::Text(D::kIdPK), "250.000"); });
  AceptarYGuardar(s);
  EXPECT_EQ(Abrir(std::move(s), D::kModoNuevo), IDOK);
  const std::vector<RegistroEje> r = Registros();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_DOUBLE_EQ(r[0].Acimut, 100.0);
  EXPECT_DOUBLE_EQ(r[1].Radio, 50.0);
  // Right-hand arc from (100, 0) heading east: centre (100, -50), 3 rad turned.
  RegistroEje fin;
  fin.PK = 250.0;
  fin.X = 100.0 + 50.0 * std::sin(3.0);
  fin.Y = -50.0 + 50.0 * std::cos(3.0);
  fin.Acimut = 100.0 + 3.0 * 200.0 / fixture::kPi;
  Cerca(r[2], fin, 0.001);
}

// A clothoid after a straight needs A^2 / R; the next record is suggested
// as an arc of its radius; a clothoid leaving the arc for radius 0 takes
// A^2 over the arc's radius. The chain agrees with the integrated fixture.
TEST_F(EditorEjes, ClothoidsTakeTheirLengthsFromParameterAndRadius) {
  root_.Write(kEje, "0 0 0 100 0 0\r\n100 100 0 100 0 0\r\n");
  a::Script s;
  s.SetText(D::kIdParametro, "60").SetText(D::kIdRadio, "120");
  s.Do([] { EXPECT_EQ(a::Text(D::kIdLongitud), "30.000"); });
  s.SetText(D::kIdLongitud, "31").Click(D::kIdSiguiente).AnswerBox(IDOK, M(0, 9, 68));
  s.SetText(D::kIdLongitud, "30").Click(D::kIdSiguiente);
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdPK), "130.000");
    EXPECT_EQ(a::Text(D::kIdRadio), "120.000");
    EXPECT_EQ(a::Text(D::kIdParametro), "0.000");
    // After a curve the azimuth is the curve's.
    EXPECT_FALSE(a::IsEnabled(D::kIdAcimut));
  });
  s.SetText(D::kIdLongitud, "40").Click(D::kIdSiguiente);
  s.SetText(D::kIdParametro, "60").SetText(D::kIdRadio, "0");
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdLongitud), "30.000");
    EXPECT_EQ(a::Text(D::kIdRadio), "0");
  });
  s.Click(D::kIdSiguiente);
  s.Do([] { EXPECT_EQ(a::Text(D::kIdPK), "200.000"); });
  AceptarYGuardar(s);
  EXPECT_EQ(Abrir(std::move(s), D::kModoRegistro), IDOK);
  const fixture::Eje f = fixture::Construir(0, 0, 100, 0,
                                            {{kEjeRecta, 100, 0},
                                             {kEjeClotoide, 30, 120},
                                             {kEjeArco, 40, 120},
                                             {kEjeClotoide, 30, 0}});
  const std::vector<RegistroEje> r = Registros();
  ASSERT_EQ(r.size(), f.registros.size());
  for (std::size_t i = 0; i < r.size(); ++i) {
    SCOPED_TRACE(i);
    Cerca(r[i], f.registros[i], 0.001);
    EXPECT_NEAR(r[i].Parametro, f.registros[i].Parametro, 0.001);
    EXPECT_DOUBLE_EQ(r[i].Radio, f.registros[i].Radio);
  }
}

// A longer arc in the middle of an alignment of every kind moves every
// later record where the integrated alignment puts it, within 1 mm.
TEST_F(EditorEjes, AMiddleEditReChainsTheRest) {
  const fixture::Eje antes = fixture::EjeCompleto();
  ASSERT_EQ(GuardarEje(kEje, antes.registros.data(), static_cast<int>(antes.registros.size())), 1);
  std::vector<fixture::Elemento> elementos = antes.elementos;
  elementos[2].longitud = 100.0;  // the arc of radius 200, 80 m before
  const fixture::Eje despues = fixture::Construir(500000.0, 4400000.0, 50.0, 1000.0, elementos);
  a::Script s;
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdLongitud), "80.000");
    EXPECT_FALSE(a::IsEnabled(D::kIdAcimut));
  });
  s.SetText(D::kIdLongitud, "100").Click(D::kIdSiguiente);
  s.Do([] { EXPECT_EQ(a::Text(D::kIdPK), "1250.000"); });
  Aceptar(s);
  s.AnswerBox(IDYES, M(0, 9, 102));
  EXPECT_EQ(Abrir(std::move(s), D::kModoRegistro, 2), IDOK);
  const std::vector<RegistroEje> r = Registros();
  ASSERT_EQ(r.size(), despues.registros.size());
  for (std::size_t i = 0; i < r.size(); ++i) {
    SCOPED_TRACE(i);
    Cerca(r[i], despues.registros[i], 0.001);
  }
  double suma = 1000.0;
  for (const fixture::Elemento& e : elementos) suma += e.longitud;
  EXPECT_NEAR(r.back().PK, suma, 0.0005);
}

// Deleting re-chains from the record before; the last record deleted
// leaves a blank one. Cancel asks, No keeps the screen, and the file is as
// it was.
TEST_F(EditorEjes, DeletingReChainsAndCancelKeepsTheFile) {
  const std::string texto = "0 0 0 100 0 0\r\n100 100 0 0 0 0\r\n150 100 50 0 0 0\r\n";
  root_.Write(kEje, texto);
  a::Script s;
  s.Click(D::kIdBorrar).AnswerBox(IDYES, M(0, 4, 127));
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdPK), "100.000");
    EXPECT_EQ(a::Text(D::kIdX), "100.000");
    EXPECT_EQ(a::Text(D::kIdY), "0.000");
    EXPECT_EQ(a::Text(D::kIdAcimut), "100.000000");
  });
  s.Click(D::kIdBorrar).AnswerBox(IDNO, M(0, 4, 127));
  s.Click(D::kIdBorrar).AnswerBox(IDYES, M(0, 4, 127));
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdPK), "0.000");
    EXPECT_EQ(a::Text(D::kIdAcimut), "100.000000");
    EXPECT_FALSE(a::IsEnabled(D::kIdAnterior));
  });
  s.Click(D::kIdBorrar).AnswerBox(IDYES, M(0, 4, 127));
  s.Do([] {
    for (int id : {D::kIdPK, D::kIdX, D::kIdY, D::kIdLongitud}) EXPECT_EQ(a::Text(id), "0.000") << id;
    EXPECT_EQ(a::Text(D::kIdAcimut), "0.000000");
  });
  s.Close().AnswerBox(IDNO, M(0, 9, 100));
  s.Do([] { EXPECT_EQ(plat::ui::DialogTemplateId(a::ActiveDialog()), D::kPlantilla); });
  s.Close().AnswerBox(IDYES, M(0, 9, 100));
  EXPECT_EQ(Abrir(std::move(s), D::kModoRegistro, 1), IDCANCEL);
  EXPECT_EQ(Leer(kEje), texto);
}

// The search saves first when the user agrees, then moves to the record
// picked; a No leaves the file as it was.
TEST_F(EditorEjes, TheSearchSavesOnlyWhenAsked) {
  const std::string texto = "0 0 0 100 0 0\r\n100 100 0 0 0 0\r\n150 100 50 0 0 0\r\n";
  root_.Write(kEje, texto);
  a::Script s;
  s.Click(D::kIdBuscar).AnswerBox(IDNO, M(0, 9, 102));
  s.Do([] {
    EXPECT_EQ(plat::ui::DialogTemplateId(a::ActiveDialog()), CDlgBuscarElemento::kPlantilla);
    a::SelectList(CDlgBuscarElemento::kIdLista, 2);
  });
  Aceptar(s);
  s.Do([&] {
    EXPECT_EQ(a::Text(D::kIdPK), "150.000");
    EXPECT_EQ(Leer(kEje), texto);
  });
  s.Click(D::kIdBuscar).AnswerBox(IDYES, M(0, 9, 102));
  s.Close();
  s.Close().AnswerBox(IDYES, M(0, 9, 100));
  EXPECT_EQ(Abrir(std::move(s), D::kModoPrimero, 0), IDCANCEL);
  EXPECT_NE(Leer(kEje), texto);
  const std::vector<RegistroEje> r = Registros();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_DOUBLE_EQ(r[2].Y, 50.0);
}

// A line that is no record: the file is refused untouched rather than
// saved without the records after it. A save that cannot be written says
// so and keeps the screen.
TEST_F(EditorEjes, ABadFileIsRefusedAndAFailedSaveKeepsTheScreen) {
  const std::string malo = "0 0 0 100 0 0\r\n100 abc\r\n150 100 50 0 0 0\r\n";
  root_.Write(kEje, malo);
  a::Script s;
  s.AnswerBox(IDOK, M(1, 5, 52));
  EXPECT_EQ(Abrir(std::move(s), D::kModoRegistro), IDCANCEL);
  EXPECT_EQ(Leer(kEje), malo);

  const std::string bueno = "0 0 0 100 0 0\r\n100 100 0 100 0 0\r\n";
  root_.Write(kEje, bueno);
  std::unique_ptr<plat::testing::FileSizeLimit> lleno;
  a::Script t;
  t.SetText(D::kIdLongitud, "50").Click(D::kIdSiguiente);
  t.Do([&] { lleno = std::make_unique<plat::testing::FileSizeLimit>(8); });
  AceptarYGuardar(t);
  t.AnswerBox(IDOK, M(1, 8, 76));
  t.Do([&] {
    lleno.reset();
    EXPECT_EQ(plat::ui::DialogTemplateId(a::ActiveDialog()), D::kPlantilla);
  });
  t.Close().AnswerBox(IDYES, M(0, 9, 100));
  EXPECT_EQ(Abrir(std::move(t), D::kModoRegistro), IDCANCEL);
  EXPECT_EQ(Leer(kEje), bueno);
}

// The azimuth is typed and shown in the display unit, stored in gons.
TEST_F(EditorEjes, TheAzimuthIsShownInDegreesAndStoredInGons) {
  gUnidadAngulos = 0;  // DD.MMSS
  root_.Write(kEje, "");
  a::Script s;
  s.SetText(D::kIdAcimut, "90");
  Elemento(s, "0", "0", "10");
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdX), "10.000");
    EXPECT_EQ(a::Text(D::kIdY), "0.000");
    EXPECT_EQ(a::Text(D::kIdAcimut), "90.000000");
  });
  s.SetText(D::kIdAcimut, "400").AnswerBox(IDOK, M(0, 9, 65)).SetText(D::kIdAcimut, "90");
  AceptarYGuardar(s);
  EXPECT_EQ(Abrir(std::move(s), D::kModoNuevo), IDOK);
  const std::vector<RegistroEje> r = Registros();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_DOUBLE_EQ(r[0].Acimut, 100.0);
  EXPECT_DOUBLE_EQ(r[1].Acimut, 100.0);
}

// The menu's editor opens on the job's alignment at its last record; a job
// without one says so.
TEST_F(EditorEjes, TheMenuOpensTheJobsAlignment) {
  ASSERT_EQ(FijarFicheroProyecto("", kComponenteEje), 1);
  a::Script s;
  s.AnswerBox(IDOK, M(0, 5, 40));
  a::Run(std::move(s));
  EXPECT_EQ(EditarEje(nullptr), 0);
  root_.Write(kEje, "0 0 0 100 0 0\r\n100 100 0 100 0 0\r\n");
  ASSERT_EQ(FijarFicheroProyecto(kEje, kComponenteEje), 1);
  a::Script t;
  t.Do([] {
    EXPECT_EQ(plat::ui::DialogTemplateId(a::ActiveDialog()), D::kPlantilla);
    EXPECT_EQ(a::Text(D::kIdPK), "100.000");
  });
  t.Close().AnswerBox(IDYES, M(0, 9, 100));
  a::Run(std::move(t));
  EXPECT_EQ(EditarEje(nullptr), 1);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(EditorEjes, FitsBothOrientationsAndLanguages) {
  root_.Write(kEje, "0 0 0 100 0 0\r\n100 100 0 100 60 120\r\n130 129.8 0 107.9577 0 0\r\n");
  EnCadaPantalla(
      "alignment-editor", [](a::Script& s) { s.Close().AnswerBox(IDYES, M(0, 9, 100)); },
      [&](a::Script s) { return Abrir(std::move(s), D::kModoRegistro, 1); });
}

}  // namespace
