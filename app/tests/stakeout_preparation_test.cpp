// Before a stake-out the results file is asked for until one is chosen and
// the rover is set up; before measuring only the rover set-up runs, and
// only when it is pending.
#include <functional>
#include <string>
#include <vector>

#include "app/startup/stakeout_preparation.h"
#include "app/startup/survey_preparation.h"
#include "app/tests/receiver_commands_fixture.h"
#include "platform/core/text.h"
#include "project/file_browser_screen.h"

namespace {

namespace a = plat::automation;

class PreparacionReplanteo : public OrdenesReceptorTest {
 protected:
  // Picks a file of the job's folder in the browser, then OK.
  static void Elegir(a::Script& s, const char* fichero) {
    s.Advance(CDlgSeleccionFichero::kEsperaLlenado).Do([fichero] {
      EXPECT_TRUE(a::ClickTreeItem(CDlgSeleccionFichero::kIdArbol, fichero)) << fichero;
    });
    Aceptar(s);
  }
  // The lines of the job file that differ from an earlier text of it.
  static std::vector<std::string> Cambiadas(const std::string& antes, const std::string& despues) {
    std::vector<std::string> a, d, r;
    for (auto [texto, lineas] : {std::pair{&antes, &a}, std::pair{&despues, &d}})
      for (std::size_t i = 0, j; i < texto->size(); i = j + 1) {
        j = texto->find('\n', i);
        if (j == std::string::npos) j = texto->size();
        lineas->push_back(texto->substr(i, j - i));
      }
    if (a.size() != d.size()) return {"line count " + std::to_string(a.size()) + " -> " + std::to_string(d.size())};
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != d[i]) r.push_back(d[i].substr(0, d[i].find('=')));
    return r;
  }
  std::string Resultados() {
    char ruta[kLongitudRutaProyecto] = "";
    ObtenerFicheroProyecto(ruta, kComponenteResultados, gFicheroProyecto);
    return ruta;
  }
};

// No opens nothing and chooses nothing; a cancelled picker lets the
// stake-out go on and the next one asks again; a chosen file becomes the
// job's results file and no further stake-out asks.
TEST_F(PreparacionReplanteo, TheResultsFileIsAskedForUntilOneIsChosen) {
  root_.Write("\\Msl\\Presa\\Replanteo.res", "");
  const std::string antes = Leer(trabajo_);
  struct Paso {
    const char* nombre;
    std::function<void(a::Script&)> guion;
    int resultado;
    std::string resultados;  // gFicheroResultados and the job's component after
  } pasos[] = {
      {"declined", [](a::Script& s) { s.AnswerBox(IDNO, M(1, 5, 193)); }, 0, ""},
      {"picker cancelled",
       [](a::Script& s) { s.AnswerBox(IDYES, M(1, 5, 193)).Advance(CDlgSeleccionFichero::kEsperaLlenado).Close(); }, 1,
       ""},
      {"chosen", [](a::Script& s) { Elegir(s.AnswerBox(IDYES, M(1, 5, 193)), "Replanteo.res"); }, 1,
       "\\Msl\\Presa\\Replanteo.res"},
      {"asked no more", nullptr, 1, "\\Msl\\Presa\\Replanteo.res"},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.nombre);
    a::Script s;
    if (p.guion) p.guion(s);
    a::Run(std::move(s));
    EXPECT_EQ(PrepararReplanteo(), p.resultado);
    EXPECT_EQ(a::StepsLeft(), 0u);
    EXPECT_EQ(std::string(gFicheroResultados), p.resultados);
    EXPECT_EQ(Resultados(), p.resultados);
    // Only the results entry of the job file ever changes.
    EXPECT_EQ(Cambiadas(antes, Leer(trabajo_)),
              p.resultados.empty() ? std::vector<std::string>{} : std::vector<std::string>{"RES"});
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A job that names another results file gets the chosen one in its place;
// a job file that cannot be read stops the stake-out with nothing recorded.
TEST_F(PreparacionReplanteo, AChosenFileReplacesTheJobsOtherResultsFile) {
  root_.Write("\\Msl\\Presa\\Viejo.res", "");
  root_.Write("\\Msl\\Presa\\Nuevo.res", "");
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Presa\\Viejo.res", kComponenteResultados), 1);
  a::Script s;
  Elegir(s.AnswerBox(IDYES, M(1, 5, 193)), "Nuevo.res");
  a::Run(std::move(s));
  EXPECT_EQ(PrepararReplanteo(), 1);
  EXPECT_EQ(Resultados(), "\\Msl\\Presa\\Nuevo.res");
  EXPECT_STREQ(gFicheroResultados, "\\Msl\\Presa\\Nuevo.res");

  gFicheroResultados[0] = '\0';
  const std::string trabajo = Leer(trabajo_);
  root_.Write(trabajo_, "not a job\n");
  a::Script t;
  Elegir(t.AnswerBox(IDYES, M(1, 5, 193)), "Viejo.res");
  t.AnswerBox(IDOK);  // the job file's own complaint
  a::Run(std::move(t));
  EXPECT_EQ(PrepararReplanteo(), 0);
  EXPECT_STREQ(gFicheroResultados, "");
  EXPECT_EQ(Leer(trabajo_), "not a job\n");
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A cancelled rover set-up opens nothing, with or without a results file,
// and the set-up stays pending.
TEST_F(PreparacionReplanteo, ACancelledRoverSetUpStopsTheStakeOut) {
  plat::CopyBounded(gFicheroResultados, sizeof gFicheroResultados, "\\Msl\\Presa\\Replanteo.res");
  gConfigurarMovilPendiente = 1;
  bool visto = false;
  a::Script s;
  s.Do([&] { visto = a::FindDialog(CDlgConfigurarMovil::kPlantilla) != nullptr; }).Close();
  a::Run(std::move(s));
  EXPECT_EQ(PrepararReplanteo(), 0);
  EXPECT_TRUE(visto);
  EXPECT_EQ(gConfigurarMovilPendiente, 1);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The set-up shows when pending (the style changed) and not again once it
// was accepted; the internal receiver never shows it. A ready rover works
// with the survey style.
TEST_F(PreparacionReplanteo, TheRoverSetUpRunsOnlyWhenPending) {
  struct Caso {
    const char* nombre;
    int interno, pendiente;
    bool dialogo;
  } casos[] = {
      {"pending", 0, 1, true},
      {"after a completed set-up", 0, 0, false},
      {"internal receiver", 1, 1, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    gReceptorInterno = c.interno;
    EscribirEstilos();  // the internal receiver has styles of its own
    gConfigurarMovilPendiente = c.pendiente;
    gEstiloActual[0] = '\0';
    control_->configuracionesMovil = 0;
    int dialogos = 0;
    a::Script s;
    if (c.dialogo) {
      s.Do([&] { dialogos += a::FindDialog(CDlgConfigurarMovil::kPlantilla) != nullptr; });
      Aceptar(s);
    }
    a::Run(std::move(s));
    EXPECT_EQ(PrepararMovilMedicion(0), 1);
    EXPECT_EQ(dialogos, c.dialogo ? 1 : 0);
    EXPECT_EQ(control_->configuracionesMovil, c.dialogo ? 1 : 0);
    EXPECT_EQ(a::StepsLeft(), 0u);
    EXPECT_STREQ(gEstiloActual, gConfiguracion.EstiloLevantamiento);
    if (!c.interno) {
      EXPECT_EQ(gConfigurarMovilPendiente, 0);
    }
  }
  gReceptorInterno = 0;
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Without a link the set-up says so and nothing opens.
TEST_F(PreparacionReplanteo, NoLinkNoMeasuring) {
  gEstadoEnlaceGPS = 0;
  a::Script s;
  s.AnswerBox(IDOK, M(1, 5, 103));
  a::Run(std::move(s));
  EXPECT_EQ(PrepararMovilMedicion(0), 0);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
