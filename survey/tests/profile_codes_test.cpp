// The codes of profile points: what a store gives from the typed list, and
// the profile state the grouping reads back from them.
#include <string>
#include <vector>

#include "survey/continuous/profile_codes.h"
#include "survey/tests/profile_fixture.h"

namespace a = plat::automation;

namespace {

using CodigosPerfil = PerfilTest;

// The start and end texts are the reserved code with the line suffixes, as
// the first and the closing points are written.
TEST_F(CodigosPerfil, StartAndEndTextsAreTheReservedCodeWithTheLineSuffixes) {
  for (const char* idioma : {"es", "en"}) {
    SCOPED_TRACE(idioma);
    // The language is set before the texts are asked for, since the suffixes come from its
    // messages; the expected text is the same in both.
    Pantalla(idioma, 240, 320);
    const TextosPerfil t = TextosDePerfil(kPerfil);
    EXPECT_EQ(t.reservado, "TPL");
    EXPECT_EQ(t.inicio, "TPL I");
    EXPECT_EQ(t.fin, "TPL F");
    EXPECT_EQ(t.inicio, t.reservado + M(1, 8, 46));
    EXPECT_EQ(t.fin, t.reservado + M(1, 8, 47));
    // The profile's name is its file name without folder and extension.
    EXPECT_EQ(t.nombre, "perfil");
  }
}

// The reserved code in the list decides. With the start pending, " tpl , MURO " is matched without
// regard to case or blanks and becomes the start text, the name and then the feature: TPL
// I,perfil,MURO. Once the profile is open, TPL,MURO stays as it is. A list without the reserved
// code passes through, trimmed.
TEST_F(CodigosPerfil, AStoreTakesTheStartOrTheReservedCodeOrTheListAsTyped) {
  // A fresh state has its start pending and is not closed; the other two are set apart from it
  // below.
  EstadoPerfil pendiente, abierto, cerrado;
  abierto.inicioPendiente = false;
  cerrado.inicioPendiente = false, cerrado.cerrado = true;
  struct Caso {
    const char* lista;
    const EstadoPerfil* estado;
    int resultado;
    std::string codigo;
    // True only when the returned code opens the profile; a refusal or a plain feature code gives
    // false.
    bool abre;
    std::string aviso;
  } casos[] = {
      {"TPL", &pendiente, 1, "TPL I,perfil", true, ""},
      {" tpl , MURO ", &pendiente, 1, "TPL I,perfil,MURO", true, ""},
      {"TPL", &abierto, 1, "TPL", false, ""},
      {"TPL,MURO", &abierto, 1, "TPL,MURO", false, ""},
      {"MURO,ARB", &pendiente, 1, "MURO,ARB", false, ""},
      {" MURO ", &abierto, 1, "MURO", false, ""},
      {"", &abierto, 1, "", false, ""},
      {"TPL,MURO,ARB", &pendiente, 0, "", false, M(0, 10, 63)},
      {"TPL,MURO,ARB", &abierto, 0, "", false, M(0, 10, 63)},
      {"TPL", &cerrado, 0, "", false, M(0, 10, 41)},
      {"MURO", &cerrado, 0, "", false, M(0, 10, 41)},
  };
  const TextosPerfil t = TextosDePerfil(kPerfil);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lista);
    char codigo[300] = "";
    // Starts true so that a false has to be written, on the refusals too.
    bool abre = true;
    EXPECT_EQ(CodigoPuntoPerfil(codigo, sizeof codigo, c.lista, *c.estado, t, abre), c.resultado);
    // After a refusal the buffer's contents are left open.
    if (c.resultado) {
      EXPECT_EQ(codigo, c.codigo);
    }
    EXPECT_EQ(abre, c.abre);
    EXPECT_EQ(Cajas(), c.aviso.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.aviso});
  }
}

// Points stored with those codes are this profile's again when the screen
// comes back: open after its first point, closed by its end mark or by a
// profile begun after it; another profile's points are not its.
TEST_F(CodigosPerfil, StoredCodesAreGroupedBackIntoTheProfileState) {
  struct Caso {
    const char* nombre;
    std::vector<P> puntos;
    // pendiente holds until a point opens this profile; another profile's start does not count.
    bool pendiente, cerrado;
    // A position in the whole points list, not in the group: 3 in the open case, where the MURO at
    // 0 does not belong.
    int ultimo;
    std::vector<int> grupo;
  } casos[] = {
      {"no points", {}, true, false, -1, {}},
      {"none of the profile", {{"1", 10, 0, 100, "MURO"}, {"2", 20, 0, 100, "TPL I,otro"}}, true, false, -1, {}},
      {"open",
       {{"1", 10, 0, 100, "MURO"}, {"2", 20, 0, 100, "TPL I,perfil"}, {"3", 30, 0, 100, "TPL"},
        {"4", 40, 0, 100, "TPL,ARB"}, {"5", 50, 0, 100, "ARB"}},
       false, false, 3, {1, 2, 3}},
      {"open with a feature code on the first",
       {{"1", 20, 0, 100, "TPL I,perfil,MURO"}, {"2", 30, 0, 100, "TPL,MURO"}}, false, false, 1, {0, 1}},
      {"closed by its end mark",
       {{"1", 20, 0, 100, "TPL I,perfil"}, {"2", 30, 0, 100, "TPL F,MURO"}, {"3", 40, 0, 100, "TPL"}},
       false, true, 1, {0, 1}},
      {"closed by the next profile",
       {{"1", 20, 0, 100, "TPL I,perfil"}, {"2", 30, 0, 100, "TPL"}, {"3", 40, 0, 100, "TPL I,otro"},
        {"4", 50, 0, 100, "TPL"}},
       false, true, 1, {0, 1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EscribirPuntos(c.puntos);
    ListaPuntos puntos;
    // With no points there is nothing to read back; the state and the group come from the empty
    // list.
    if (!c.puntos.empty()) {
      ASSERT_EQ(LeerFicheroPuntos(puntos, kPuntos), 1);
    }
    const EstadoPerfil e = LeerEstadoPerfil(puntos, kPerfil);
    EXPECT_EQ(e.inicioPendiente, c.pendiente);
    EXPECT_EQ(e.cerrado, c.cerrado);
    EXPECT_EQ(e.ultimo, c.ultimo);
    ListaPuntos grupo;
    CVectorBloques<int> posiciones;
    double pk = -1;
    AgruparPerfilPorCodigo(grupo, pk, puntos, kPerfil, &posiciones);
    std::vector<int> v;
    for (int i = 0; i < posiciones.Numero(); ++i) v.push_back(posiciones.Elemento(i));
    EXPECT_EQ(v, c.grupo);
    // The points and their positions are filled side by side, one position per point.
    EXPECT_EQ(grupo.Numero(), posiciones.Numero());
  }
}

// A profile made by the store's codes, point after point, groups back whole.
TEST_F(CodigosPerfil, ProfileMadeByStoresGroupsBack) {
  const TextosPerfil t = TextosDePerfil(kPerfil);
  std::vector<P> puntos;
  const char* listas[] = {"TPL,MURO", "MURO", "TPL", "TPL,ARB"};
  // Each turn reads the state from the stored points before making the next code, so the start
  // written in the first turn is what makes the later ones find the profile open.
  for (int i = 0; i < 4; ++i) {
    ListaPuntos leidos;
    if (!puntos.empty()) {
      ASSERT_EQ(LeerFicheroPuntos(leidos, kPuntos), 1);
    }
    const EstadoPerfil e = LeerEstadoPerfil(leidos, kPerfil);
    char codigo[300];
    bool abre = false;
    ASSERT_EQ(CodigoPuntoPerfil(codigo, sizeof codigo, listas[i], e, t, abre), 1);
    EXPECT_EQ(abre, i == 0);
    puntos.push_back({"P", 10.0 * i, 0, 100, codigo});
    EscribirPuntos(puntos);
  }
  EXPECT_EQ(Codigos(), (std::vector<std::string>{"TPL I,perfil,MURO", "MURO", "TPL", "TPL,ARB"}));
  ListaPuntos leidos;
  ASSERT_EQ(LeerFicheroPuntos(leidos, kPuntos), 1);
  const EstadoPerfil e = LeerEstadoPerfil(leidos, kPerfil);
  EXPECT_FALSE(e.inicioPendiente);
  // Position 3 although the profile has three points: the second one stored is a plain MURO, which
  // neither joins the profile nor closes it.
  EXPECT_EQ(e.ultimo, 3);
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
