// Closing a longitudinal profile: the profile file from the points near the
// alignment, the marks of the points by their record positions, the prompt,
// and the undo of the last point.
#include <string>
#include <vector>

#include "gnss/antenna_height_dialog.h"
#include "survey/continuous/profile_codes.h"
#include "survey/tests/profile_fixture.h"

namespace a = plat::automation;

namespace {

using CierrePerfil = PerfilTest;

// Each case closes the profile "perfil" with a tolerance and checks the
// profile file and every point's code afterwards.
TEST_F(CierrePerfil, WritesTheFileAndMarksThePointsByPosition) {
  // The closing puts the records in station order but moves the marks in the order the points were
  // taken. In the equal-stations case the end mark goes to point 4, taken last, although its
  // station 20 is second in the file.
  struct Caso {
    const char* nombre;
    std::vector<P> puntos;
    // Inclusive and blind to the side: with 0.5, offsets 0.5 and -0.5 stay and 0.501 goes.
    double tolerancia;
    // One line per kept point: station, elevation and feature code, the space staying when there
    // is no code.
    std::string fichero;
    std::vector<std::string> codigos;
  } casos[] = {
      {"tolerance 0 keeps the points on the axis",
       {{"1", 10, 0, 100, "TPL I,perfil"}, {"2", 20, 0.002, 101, "TPL,MURO"}, {"3", 30, 0, 102, "TPL"},
        {"4", 40, -0.001, 103, "TPL,ARB"}},
       0.0, "10.000 100.000 \n30.000 102.000 \n",
       {"TPL I,perfil", "MURO", "TPL F", "ARB"}},
      {"a tolerance keeps the points within it, on either side",
       {{"1", 10, 0, 100, "TPL I,perfil"}, {"2", 20, 0.5, 101, "TPL,MURO"}, {"3", 30, -0.5, 102, "TPL"},
        {"4", 40, 0.501, 103, "TPL,ARB"}},
       0.5, "10.000 100.000 \n20.000 101.000 MURO\n30.000 102.000 \n",
       {"TPL I,perfil", "TPL,MURO", "TPL F", "ARB"}},
      {"equal stations by ascending elevation, whatever the order taken",
       {{"1", 10, 0, 100, "TPL I,perfil,MURO"}, {"2", 50, 0, 12.5, "TPL"}, {"3", 50, 0, 11.25, "TPL,ARB"},
        {"4", 20, 0, 101, "TPL"}},
       0.0, "10.000 100.000 \n20.000 101.000 \n50.000 11.250 ARB\n50.000 12.500 \n",
       {"TPL I,perfil,MURO", "TPL", "TPL,ARB", "TPL F"}},
      {"an unmarked first point passes the start to the next",
       {{"1", 10, 3, 100, "TPL I,perfil,MURO"}, {"2", 20, 0, 101, "TPL,ARB"}, {"3", 30, 0, 102, "TPL"},
        {"4", 40, 0, 103, "TPL,POSTE"}},
       0.0, "20.000 101.000 ARB\n30.000 102.000 \n40.000 103.000 POSTE\n",
       {"MURO", "TPL I,perfil,ARB", "TPL", "TPL F,POSTE"}},
      {"an unmarked last point passes the end to the one before; its own mark goes",
       {{"1", 10, 0, 100, "TPL I,perfil"}, {"2", 20, 0, 101, "TPL"}, {"3", 30, 5, 102, "TPL"}}, 0.0,
       "10.000 100.000 \n20.000 101.000 \n", {"TPL I,perfil", "TPL F", ""}},
      {"a point off the alignment's stations is unmarked",
       {{"1", 10, 0, 100, "TPL I,perfil"}, {"2", 20, 0, 101, "TPL"}, {"3", 520, 0, 102, "TPL,MURO"}}, 1.0,
       "10.000 100.000 \n20.000 101.000 \n", {"TPL I,perfil", "TPL F", "MURO"}},
      {"one point left gets no end",
       {{"1", 10, 0, 100, "TPL I,perfil"}, {"2", 20, 2, 101, "TPL,MURO"}}, 0.0, "10.000 100.000 \n",
       {"TPL I,perfil", "MURO"}},
      // Each of A, B, E and F lies in the same whole metre (X, Y and Z
      // rounded up) as a point of the profile.
      {"points of another profile and stray ones in the same metre keep their codes",
       {{"A", 19.6, 0.3, 100.8, "TPL"}, {"B", 9.5, 0.5, 99.5, "TPL I,viejo"}, {"1", 10, 0, 100, "TPL I,perfil"},
        {"2", 20, 0, 101, "TPL"}, {"3", 30, 2, 102, "TPL,MURO"}, {"E", 29.5, 2.2, 101.5, "TPL I,otro"},
        {"F", 19.7, 0.1, 100.9, "TPL"}},
       0.0, "10.000 100.000 \n20.000 101.000 \n",
       {"TPL", "TPL I,viejo", "TPL I,perfil", "TPL F", "MURO", "TPL I,otro", "TPL"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    root_.Write(kPerfil, "");
    EscribirPuntos(c.puntos);
    ListaPuntos puntos;
    ASSERT_EQ(LeerFicheroPuntos(puntos, kPuntos), 1);
    // Starts at the opposite of the expected result, so a call that leaves it alone fails.
    bool cambiados = false;
    // The new marks are read from the list passed in, not from the points file; rewriting that
    // file is checked with CerrarPerfilLongitudinal below.
    EXPECT_EQ(CerrarPerfilEnPuntos(puntos, kPerfil, eje_, c.tolerancia, cambiados), 1);
    EXPECT_TRUE(cambiados);
    EXPECT_EQ(Leer(kPerfil), c.fichero);
    std::vector<std::string> codigos;
    for (int i = 0; i < puntos.Numero(); ++i) codigos.push_back(puntos.Elemento(i).Codigo);
    // Marks must go by position in the list, not by coordinates. A at station 19.6, offset 0.3,
    // elevation 100.8 rounds up to the same metre as point 2 at 20, 0, 101 (X 440020, Y 4474000, Z
    // 101), yet A keeps TPL and point 2 becomes TPL F.
    EXPECT_EQ(codigos, c.codigos);
  }
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

// Without an alignment, or with every point off it, no file is written and
// no code changes.
TEST_F(CierrePerfil, NoRecordsWriteNothingAndChangeNoCode) {
  const std::vector<P> puntos = {{"1", 10, 4, 100, "TPL I,perfil"}, {"2", 20, 4, 101, "TPL"}};
  // The first round runs without an alignment; in the second the points have stations but lie 4 m
  // off, beyond the tolerance of 1.
  for (const EjePerfil& eje : {EjePerfil{}, eje_}) {
    EscribirPuntos(puntos);
    // An old record shows that a closing with nothing to write does not empty the file either.
    root_.Write(kPerfil, "5.000 1.000 \n");
    ListaPuntos leidos;
    ASSERT_EQ(LeerFicheroPuntos(leidos, kPuntos), 1);
    bool cambiados = true;
    EXPECT_EQ(CerrarPerfilEnPuntos(leidos, kPerfil, eje, 1.0, cambiados), 0);
    EXPECT_FALSE(cambiados);
    EXPECT_EQ(std::string(leidos.Elemento(0).Codigo), "TPL I,perfil");
    EXPECT_EQ(std::string(leidos.Elemento(1).Codigo), "TPL");
    EXPECT_EQ(Leer(kPerfil), "5.000 1.000 \n");
  }
}

// The closing the screen runs on leaving: the question, the tolerance as a
// real from 0 (a bad one keeps the prompt), the outcome, and the points
// file rewritten only when a code changed.
TEST_F(CierrePerfil, TheClosingAsksValidatesAndRewritesOnlyChangedPoints) {
  // A line that is not a point: a needless rewrite that dropped it would show in the byte
  // comparison.
  const std::string comentario = "* taken on 01/01/27\n";
  // Point 3 lies 0.4 off, between the two tolerances used: 0.5 keeps it and gives it the end mark,
  // 0 unmarks it and the end passes to point 2.
  const std::vector<P> abierto = {{"1", 10, 0, 100, "TPL I,perfil"}, {"2", 20, 0, 101, "TPL,MURO"},
                                  {"3", 30, 0.4, 102, "TPL"}};
  struct Caso {
    const char* nombre;
    std::vector<P> puntos;
    // Position of the last profile point in the list, from 0; -1 when there is none.
    int ultimo;
    std::vector<std::string> tolerancias;  // typed in turn; the last one is accepted, "" cancels
    bool pregunta, si;
    std::string fichero;
    std::vector<std::string> codigos;  // empty: the points file byte for byte as it was
    std::string aviso;
  } casos[] = {
      {"closed at 0.5", abierto, 2, {"0,5", "-0.1", "0.5"}, true, true,
       "10.000 100.000 \n20.000 101.000 MURO\n30.000 102.000 \n", {"TPL I,perfil", "TPL,MURO", "TPL F"},
       M(0, 4, 74)},
      {"closed at 0 unmarks the point off the axis", abierto, 2, {"0.000"}, true, true,
       "10.000 100.000 \n20.000 101.000 MURO\n", {"TPL I,perfil", "TPL F,MURO", ""}, M(0, 4, 74)},
      {"no change leaves the file as it was",
       {{"1", 10, 0, 100, "TPL I,perfil"}, {"2", 20, 0, 101, "MURO"}}, 1, {"0"}, true, true, "10.000 100.000 \n", {},
       M(0, 4, 74)},
      {"every point off the axis", {{"1", 10, 4, 100, "TPL I,perfil"}, {"2", 20, 4, 101, "TPL"}}, 1, {"0.1"}, true,
       true, "", {}, M(0, 10, 62)},
      {"the answer No", abierto, 2, {}, true, false, "", {}, ""},
      {"the prompt cancelled", abierto, 2, {""}, true, true, "", {}, ""},
      {"a one-point profile is not offered", {{"1", 10, 0, 100, "TPL I,perfil"}}, 0, {}, false, false, "", {}, ""},
      {"nor a last point closed already", {{"1", 10, 0, 100, "TPL I,perfil"}, {"2", 20, 0, 101, "TPL F"}}, 1, {},
       false, false, "", {}, ""},
      {"nor without a last point", abierto, -1, {}, false, false, "", {}, ""},
      {"nor a last point without code", {{"1", 10, 0, 100, "TPL I,perfil"}, {"2", 20, 0, 101, ""}}, 1, {}, false,
       false, "", {}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    root_.Write(kPerfil, "");
    EscribirPuntos(c.puntos, comentario);
    const std::string antes = Leer(kPuntos);
    a::Script s;
    if (c.pregunta) s.AnswerBox(c.si ? IDYES : IDNO, M(0, 10, 64));
    for (std::size_t k = 0; k < c.tolerancias.size(); ++k) {
      // Cancelling ends the prompt for good, so no further tolerance can follow.
      if (c.tolerancias[k].empty()) {
        s.Close();
        break;
      }
      // The tolerance is asked for in the antenna height dialog under another label, hence the
      // checks on both.
      s.Do([] {
        ASSERT_NE(a::FindDialog(CDlgAlturaAntena::kPlantilla), nullptr);
        EXPECT_EQ(a::Text(CDlgAlturaAntena::kIdEtiqueta), M(0, 10, 61));
      });
      if (k == 0) s.Do([] { EXPECT_EQ(a::Text(CDlgAlturaAntena::kIdValor), "0.000"); });
      s.SetText(CDlgAlturaAntena::kIdValor, c.tolerancias[k]);
      Aceptar(s);
      // Each entry but the last is refused with a box, and the focus must return to the field. For
      // 0,5 then -0.1 then 0.5 that makes two refusals, for the comma and the sign, before 0.5
      // goes through.
      if (k + 1 < c.tolerancias.size()) {
        s.AnswerBox(IDOK);
        s.Do([] { EXPECT_EQ(::GetFocus(), a::Control(CDlgAlturaAntena::kIdValor)); });
      }
    }
    // The outcome comes after an accepted tolerance, so its answer is queued last.
    if (!c.aviso.empty()) s.AnswerBox(IDOK, c.aviso);
    a::Run(std::move(s));
    CerrarPerfilLongitudinal(nullptr, kPuntos, kPerfil, eje_, c.ultimo);
    EXPECT_EQ(a::StepsLeft(), 0u);
    EXPECT_EQ(Leer(kPerfil), c.fichero);
    if (c.codigos.empty()) {
      EXPECT_EQ(Leer(kPuntos), antes);
    } else {
      EXPECT_EQ(Codigos(), c.codigos);
    }
    // Called for its side effect: reading the recorded boxes empties them, so they do not pile up
    // over the cases.
    Cajas();
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The undo takes the last point out of the points file and looks for its record by station and
// elevation. Two records share station 20, and only the one at 101.5 may go. A point with no
// matching record is still removed.
TEST_F(CierrePerfil, UndoRemovesTheLastPointAndOnlyItsOwnRecord) {
  const std::string perfil = "10.000 100.000 \n20.000 101.000 \n20.000 101.500 MURO\n30.000 99.000 \n";
  struct Caso {
    const char* nombre;
    std::vector<P> puntos;
    // 1 when the point was removed; 0 when its code is not a profile code, and then both files
    // stay as they were. The refused MURO at station 30, elevation 99 does match a record, so a
    // match alone is not enough.
    int resultado;
    std::string fichero;
    std::string aviso;
  } casos[] = {
      {"its record, not the file's last", {{"1", 10, 0, 100, "TPL I,perfil"}, {"2", 20, 0, 101.5, "TPL,MURO"}}, 1,
       "10.000 100.000 \n20.000 101.000 \n30.000 99.000 \n", ""},
      {"a point without a record removes none", {{"1", 10, 0, 100, "TPL I,perfil"}, {"2", 25, 0, 101, "TPL"}}, 1,
       perfil, ""},
      {"a point off the alignment removes none", {{"1", 10, 0, 100, "TPL I,perfil"}, {"2", 600, 0, 99, "TPL"}}, 1,
       perfil, ""},
      {"not a profile point", {{"1", 10, 0, 100, "TPL I,perfil"}, {"2", 30, 0, 99, "MURO"}}, 0, perfil, M(0, 10, 39)},
      {"a point without code", {{"1", 10, 0, 100, "TPL I,perfil"}, {"2", 30, 0, 99, ""}}, 0, perfil, M(0, 10, 39)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EscribirPuntos(c.puntos);
    root_.Write(kPerfil, perfil);
    const std::string antes = Leer(kPuntos);
    EXPECT_EQ(DeshacerUltimoPuntoPerfil(kPuntos, kPerfil, eje_), c.resultado);
    EXPECT_EQ(Leer(kPerfil), c.fichero);
    if (c.resultado) {
      // The cases that succeed hold two points, so the first one is what remains.
      EXPECT_EQ(Codigos(), std::vector<std::string>{"TPL I,perfil"});
    } else {
      EXPECT_EQ(Leer(kPuntos), antes);
    }
    EXPECT_EQ(Cajas(), c.aviso.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.aviso});
  }
}

}  // namespace
