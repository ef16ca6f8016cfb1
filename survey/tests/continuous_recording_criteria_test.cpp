// When a continuous recording stores: each criterion at its edge, the first
// turn, a reference that follows every due point, one fix never twice.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gnss/current_position.h"
#include "platform/core/text.h"
#include "survey/continuous/recording_criteria.h"

namespace {

// Runs the recording criteria and the code builder from tables, without a screen or a receiver. A
// Turno holds the tick count, the position, the time of the fix and whether that turn must store.
// Toca keeps its reference between calls, so an expected answer depends on the turns before it,
// and reordering or dropping a row can change the later ones.
struct Turno {
  DWORD ms;
  double x, y, z;
  const char* hora;
  bool graba;
};

// The date is constant, so hora is what tells one fix from another: two turns with the same hora
// are one fix read twice. ms and graba are not used here.
PosicionGPS Fix(const Turno& t) {
  PosicionGPS p;
  p.x = t.x, p.y = t.y, p.z = t.z;
  plat::CopyBounded(p.fecha, sizeof p.fecha, "010127(u)");
  plat::CopyBounded(p.hora, sizeof p.hora, t.hora);
  return p;
}

// Sets the limit together with its flag; the other criteria keep their defaults, which the first
// case below expects to store nothing after the first turn.
CriteriosGrabacion Tiempo(double s) {
  CriteriosGrabacion c;
  c.tiempo = s, c.usarTiempo = 1;
  return c;
}
CriteriosGrabacion Distancia(double m) {
  CriteriosGrabacion c;
  c.distancia = m, c.usarDistancia = 1;
  return c;
}
CriteriosGrabacion Desnivel(double m) {
  CriteriosGrabacion c;
  c.desnivel = m, c.usarDesnivel = 1;
  return c;
}

constexpr double X0 = 440000.0, Y0 = 4474000.0;

// In the distance case the turn at +3, +4 is exactly 5 m off and does not store; +5.001 does and
// becomes the reference. From there +9.0 is 3.999 m away, while +10.002 is 5.001 m away and
// stores.
TEST(CriteriosContinua, StoreAtTheirEdgesAndMoveTheReferenceToEachDuePoint) {
  struct Caso {
    const char* nombre;
    CriteriosGrabacion criterios;
    double zInicio;
    std::vector<Turno> turnos;
  } casos[] = {
      {"the first turn stores whatever the criteria", CriteriosGrabacion{}, 0.0,
       {{0, X0, Y0, 0.0, "10:00:00.00(u)", true}, {60000, X0 + 100, Y0, 50.0, "10:01:00.00(u)", false}}},
      {"time 2 s: 2000 ms no, 2001 ms yes, then counted from that store", Tiempo(2.0), 0.0,
       {{0, X0, Y0, 0.0, "10:00:00.00(u)", true},
        {2000, X0, Y0, 0.0, "10:00:02.00(u)", false},
        {2001, X0, Y0, 0.0, "10:00:02.05(u)", true},
        {4001, X0, Y0, 0.0, "10:00:04.05(u)", false},
        {4002, X0, Y0, 0.0, "10:00:04.10(u)", true}}},
      {"distance 5 m: 5.000 no, 5.001 yes, the next measured from it", Distancia(5.0), 0.0,
       {{0, X0, Y0, 0.0, "10:00:00.00(u)", true},
        {50, X0 + 5.0, Y0, 9.0, "10:00:00.05(u)", false},
        {100, X0 + 3.0, Y0 + 4.0, 0.0, "10:00:00.10(u)", false},
        {150, X0 + 5.001, Y0, 0.0, "10:00:00.15(u)", true},
        {200, X0 + 9.0, Y0, 0.0, "10:00:00.20(u)", false},
        {250, X0 + 10.002, Y0, 0.0, "10:00:00.25(u)", true}}},
      {"height: from -1 to +1 is a change of 2", Desnivel(1.5), -1.0,
       {{0, X0, Y0, -1.0, "10:00:00.00(u)", true},
        {50, X0 + 30, Y0, -2.5, "10:00:00.05(u)", false},
        {100, X0, Y0, 1.0, "10:00:00.10(u)", true},
        {150, X0, Y0, -0.5, "10:00:00.15(u)", false},
        {200, X0, Y0, -0.501, "10:00:00.20(u)", true}}},
      {"one fix read twice is stored once", Tiempo(0.1), 0.0,
       {{0, X0, Y0, 0.0, "10:00:00.00(u)", true},
        {200, X0, Y0, 0.0, "10:00:00.00(u)", false},
        {400, X0, Y0, 0.0, "10:00:00.00(u)", false},
        {450, X0, Y0, 0.0, "10:00:00.40(u)", true}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CReferenciaToma r(c.criterios);
    r.Iniciar(X0, Y0, c.zInicio, 0);
    EXPECT_TRUE(r.PrimeraToma());
    for (const Turno& t : c.turnos) {
      SCOPED_TRACE(t.ms);
      EXPECT_EQ(r.Toca(Fix(t), t.ms), t.graba);
    }
    EXPECT_FALSE(r.PrimeraToma());
  }
}

// The tick count wraps after 49 days; the time since the last store does not.
TEST(CriteriosContinua, TimeCountsAcrossTheTickCountWrap) {
  CReferenciaToma r(Tiempo(1.0));
  // This is 256 ms before the wrap: inicio + 1000 comes out as 744, and unsigned 32-bit
  // subtraction turns that back into 1000 ms elapsed.
  const DWORD inicio = 0xFFFFFF00u;
  r.Iniciar(X0, Y0, 0.0, inicio);
  EXPECT_TRUE(r.Toca(Fix({0, X0, Y0, 0.0, "10:00:00.00(u)", true}), inicio));
  EXPECT_FALSE(r.Toca(Fix({0, X0, Y0, 0.0, "10:00:00.50(u)", false}), inicio + 1000u));
  EXPECT_TRUE(r.Toca(Fix({0, X0, Y0, 0.0, "10:00:01.05(u)", true}), inicio + 1001u));
}

// An empty or blank list takes no prefix but still gets the solution text, so "  " with "P_" gives
// "-RTK fijo". Outer spaces go, inner commas stay.
TEST(CriteriosContinua, TheCodeTakesThePrefixAndTheSolutionText) {
  struct Caso {
    const char* lista;
    const char* prefijo;
    int solucion;
    std::string codigo;
  } casos[] = {
      {"", "", 1, "-RTK fijo"},       {"  ", "P_", 1, "-RTK fijo"},      {" MURO,ARB ", "", 0, "MURO,ARB"},
      {"MURO", "P_", 0, "P_MURO"},    {"MURO", "P_", 1, "P_MURO-RTK fijo"}, {"", "P_", 0, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lista);
    char codigo[300];
    CodigoPuntoContinuo(codigo, sizeof codigo, c.lista, c.prefijo, c.solucion, "RTK fijo");
    EXPECT_EQ(codigo, c.codigo);
  }
}

}  // namespace
