#pragma once
// The point stake-out over the test receiver: a job points file as a
// controller writes it (alphanumeric names, a name twice, a point with two
// codes, CRLF lines) around where the rover stands, and the job's results
// file that the store appends to and the exclusion reads.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "survey/stakeout/point_stakeout_bar.h"
#include "survey/stakeout/point_stakeout_screen.h"
#include "survey/stakeout/point_stakeout_setup.h"
#include "survey/tests/stakeout_fixture.h"

class PuntosReplanteoTest : public StakeoutTest {
 protected:
  void SetUp() override {
    StakeoutTest::SetUp();
    configuracion_ = gConfiguracion;
    // The close view, which loads nothing; the map is the tests' own choice.
    gConfiguracion.RepPtModGrCer = kVistaCercana;
    gExcluirReplanteados = 0;
    gPaginaBarraReplanteoPuntos = 1;
    // Position i lies i metres east of where the rover stands; the
    // names and codes of the table below.
    static const char* const kNombres[] = {"P1", "A30", "P1", "1002", "P5", "P6", "P7", "P8", "P9", "P10", "P11"};
    static const char* const kCodigos[] = {"BORDE", "EJE", "BORDE", "BORDE,EJE", "borde", "EJE",
                                           "EJE",   "EJE", "EJE",   "EJE",       "EJE"};
    std::string texto;
    for (int i = 0; i < 11; ++i) {
      char linea[160];
      std::snprintf(linea, sizeof linea, "%s %0.3f %0.3f %0.3f %s\r\n", kNombres[i], fin_.x + i, fin_.y,
                    fin_.z + 1.0, kCodigos[i]);
      texto += linea;
    }
    root_.Write(kPuntos, texto);
    root_.Write(kResultados, "");
    ASSERT_EQ(FijarFicheroProyecto(kResultados, kComponenteResultados), 1);
  }
  void TearDown() override {
    gExcluirReplanteados = 0;
    gPaginaBarraReplanteoPuntos = 1;
    gConfiguracion = configuracion_;
    StakeoutTest::TearDown();
  }

  static std::vector<std::string> Nombres(const CVectorBloques<RegistroPunto>& v) {
    std::vector<std::string> r;
    for (int i = 0; i < v.Numero(); ++i) r.push_back(v.Elemento(i).Nombre);
    return r;
  }
  // The results lines of staked points, in order.
  std::vector<std::string> Replanteados() {
    std::vector<std::string> r;
    std::string t = Leer(kResultados), linea;
    for (char c : t) {
      if (c == '\n') {
        if (!linea.empty()) r.push_back(linea);
        linea.clear();
      } else if (c != '\r') {
        linea += c;
      }
    }
    return r;
  }
  // The store and the page buttons of the bar, on the portrait screen.
  static constexpr int kXGrabar = 191 + 23, kYGrabar = 250 + 34;
  static constexpr int kXPagina = 155 + 15, kYPagina = 250 + 35 + 15;
  // Button n (0 to 7) of the bar in the table's order.
  static void Boton(plat::automation::Script& s, int n, int alto = 320) {
    static const int kX[] = {51, 86, 121, 156, 50, 85, 120, 155};
    s.ClickAt(kX[n] + 15, alto - 70 + (n < 4 ? 0 : 35) + 15);
  }

  RegistroConfiguracion configuracion_;
};
