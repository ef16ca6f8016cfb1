// Distance, azimuth and grade between two picked points.
#include <deque>
#include <string>
#include <vector>

#include "gnss/coordinate_entry.h"
#include "platform/core/text.h"
#include "shell/geometry/unidades.h"
#include "survey/point_distance_dialog.h"
#include "survey/tests/survey_fixture.h"

namespace a = plat::automation;

namespace {

using D = CDlgDistanciaPuntos;

// What the coordinate entry answers, in order: a name, a source text for a
// typed point, or a cancel.
struct Respuesta {
  int codigo;
  const char *nombre, *fuente;
  double x, y, z;
};
std::deque<Respuesta> gRespuestas;

int EntradaGuionizada(EntradaCoordenadas& e) {
  if (gRespuestas.empty()) return IDCANCEL;
  const Respuesta r = gRespuestas.front();
  gRespuestas.pop_front();
  if (r.codigo != IDOK) return r.codigo;
  plat::CopyBounded(e.nombre, sizeof e.nombre, r.nombre);
  plat::CopyBounded(e.fuente, sizeof e.fuente, r.fuente);
  e.x = r.x, e.y = r.y, e.z = r.z;
  return IDOK;
}

class DistanciaPuntos : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    unidad_ = gUnidadAngulos;
    gUnidadAngulos = 1;  // gons
    FijarEntradaCoordenadas(EntradaGuionizada);
  }
  void TearDown() override {
    FijarEntradaCoordenadas(nullptr);
    gRespuestas.clear();
    gUnidadAngulos = unidad_;
    SurveyTest::TearDown();
  }
  std::vector<std::string> Calcular(a::Script s) {
    std::vector<std::string> r;
    s.Click(D::kIdElegirInicio).Click(D::kIdElegirFin).Click(D::kIdCalcular);
    s.Do([&] {
      for (int id : {D::kIdInicio, D::kIdFin, D::kIdDistancia, D::kIdAcimut, D::kIdPendiente, D::kIdDx, D::kIdDy,
                     D::kIdDz})
        r.push_back(a::Text(id));
    });
    s.Close();
    D dlg(nullptr);
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::StepsLeft(), 0u);
    return r;
  }
  int unidad_ = 0;
};

// 3 m east and 4 m north with rises of 1, 0.9 and -0.9 m; the grade is
// cut towards zero, coincident points have none, and points micrometres
// apart give a bounded figure instead of an overflowing cast.
TEST_F(DistanciaPuntos, GivesDistanceAzimuthAndWholePercentGrade) {
  const double x0 = 440213.517, y0 = 4474123.842, z0 = 650.3;
  struct Caso {
    const char* nombre;
    double dx, dy, dz;
    std::vector<std::string> esperado;  // distance, azimuth, grade, dx, dy, dz
  } casos[] = {
      {"rise 1", 3, 4, 1, {"5.000", "40.9666", "20 %", "3.000", "4.000", "1.000"}},
      {"rise 0.9", 3, 4, 0.9, {"5.000", "40.9666", "18 %", "3.000", "4.000", "0.900"}},
      {"fall 0.9", 3, 4, -0.9, {"5.000", "40.9666", "-18 %", "3.000", "4.000", "-0.900"}},
      {"fall 0.99 west", -3, -4, -0.99, {"5.000", "240.9666", "-19 %", "-3.000", "-4.000", "-0.990"}},
      {"same point", 0, 0, 0, {"0.000", "0.0000", "0 %", "0.000", "0.000", "0.000"}},
      {"same plan point, higher", 0, 0, 2, {"0.000", "0.0000", "0 %", "0.000", "0.000", "2.000"}},
      {"micrometres apart", 0.000001, 0, 1, {"0.000", "0.0000", "1000000 %", "0.000", "0.000", "1.000"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    gRespuestas = {{IDOK, "P1", "", x0, y0, z0}, {IDOK, "P2", "", x0 + c.dx, y0 + c.dy, z0 + c.dz}};
    std::vector<std::string> r = Calcular(a::Script());
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[0], "P1");
    EXPECT_EQ(r[1], "P2");
    EXPECT_EQ(std::vector<std::string>(r.begin() + 2, r.end()), c.esperado);
  }
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A typed point has no name: its source text stands for it and it counts
// as chosen. A cancelled pick empties the name, so that end is missing.
TEST_F(DistanciaPuntos, ATypedPointCountsAndACancelledPickDoesNot) {
  gRespuestas = {{IDOK, "", "Tecleado", 0, 0, 0}, {IDOK, "B7", "", 0, 10, 0}};
  std::vector<std::string> r = Calcular(a::Script());
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(r[0], "Tecleado");
  EXPECT_EQ(r[2], "10.000");

  struct Caso {
    const char* nombre;
    std::deque<Respuesta> respuestas;
    std::string aviso;
  } casos[] = {
      {"start cancelled", {{IDCANCEL, "", "", 0, 0, 0}, {IDOK, "B7", "", 0, 10, 0}}, M(1, 5, 66)},
      {"end cancelled", {{IDOK, "A", "", 0, 0, 0}, {IDCANCEL, "", "", 0, 0, 0}}, M(1, 5, 67)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    gRespuestas = c.respuestas;
    a::Script s;
    s.Click(D::kIdElegirInicio).Click(D::kIdElegirFin).Click(D::kIdCalcular).AnswerBox(IDOK, c.aviso);
    s.Do([] { EXPECT_EQ(a::Text(D::kIdDistancia), ""); });
    s.Close();
    D dlg(nullptr);
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::StepsLeft(), 0u);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Until the coordinate entry is installed a pick chooses nothing, silently.
TEST_F(DistanciaPuntos, WithoutTheCoordinateEntryAPickChoosesNothing) {
  FijarEntradaCoordenadas(nullptr);
  a::Script s;
  s.Click(D::kIdElegirInicio);
  s.Click(D::kIdCalcular).AnswerBox(IDOK, M(1, 5, 66));
  s.Close();
  D dlg(nullptr);
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
