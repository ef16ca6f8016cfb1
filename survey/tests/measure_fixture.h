#pragma once
// The point survey over the test receiver: a job with its points file, the
// precision warning answered as the test says, the shared measuring values
// back as they were at the end.
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gnss/precision_warning.h"
#include "gnss/working_values.h"
#include "shell/settings_record.h"
#include "survey/measure/measurement_screen.h"
#include "survey/measure/point_survey_bar.h"
#include "survey/measure/point_survey_screen.h"
#include "survey/tests/survey_fixture.h"

class MedicionTest : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    respuestaPrecision_ = IDOK;
    avisosPrecision_ = 0;
    FijarAvisoPrecision([](const AvisoPrecision&, int*) {
      ++avisosPrecision_;
      return respuestaPrecision_;
    });
    gAlturaAntena = 1.8;
    gMostrarLecturas = 0;
    gPaginaBarraLevantamiento = 0;
    plat::CopyBounded(gEstiloActual, sizeof gEstiloActual, gConfiguracion.EstiloLevantamiento);
    // The shipped code library stands in for the job's.
    std::memcpy(carpetaIdioma_, gCarpetaDatosIdioma, sizeof carpetaIdioma_);
    plat::CopyBounded(gCarpetaDatosIdioma, sizeof gCarpetaDatosIdioma, "\\Msl\\es\\");
    for (const char* idioma : {"es", "en"}) {
      for (const char* f : {"qov.bdc", "qov.smb"}) {
        std::ifstream in(std::string(FIELDORA_BIN_DIR) + "/resources/Msl/" + idioma + "/" + f, std::ios::binary);
        root_.Write(std::string("\\Msl\\") + idioma + "\\" + f,
                    std::string(std::istreambuf_iterator<char>(in), {}));
      }
    }
  }
  void TearDown() override {
    std::memcpy(gCarpetaDatosIdioma, carpetaIdioma_, sizeof carpetaIdioma_);
    FijarAvisoPrecision(nullptr);
    gNumeroEpocas = 1;
    gMostrarLecturas = 0;
    gPaginaBarraLevantamiento = 0;
    gAlturaAntena = 0.0;
    SurveyTest::TearDown();
  }
  // A fixed rover already set up, F1 the hot key: a road screen opens its
  // map view without asking.
  void MovilPreparado() {
    gConfiguracion.TeclaRapida = 0x70;
    gRolReceptor = 1;
    driver_->estadoMovil = 4;
    gConfigurarMovilPendiente = 0;
  }
  // The observation file's lines.
  std::vector<std::string> Observaciones() {
    std::vector<std::string> r;
    std::string t = Leer(gFicheroGPS), linea;
    for (char c : t) {
      if (c == '\n') {
        if (!linea.empty() && linea[0] != '#') r.push_back(linea);
        linea.clear();
      } else if (c != '\r') {
        linea += c;
      }
    }
    return r;
  }
  // Tab-separated field i of a line.
  static std::string Campo(const std::string& linea, int i) {
    std::size_t inicio = 0;
    for (int k = 0; k < i; ++k) {
      inicio = linea.find('\t', inicio);
      if (inicio == std::string::npos) return "";
      ++inicio;
    }
    return linea.substr(inicio, linea.find('\t', inicio) - inicio);
  }
  // The store button of the bar and the page button, on the portrait screen.
  static constexpr int kXGrabar = 191 + 23, kYGrabar = 250 + 34;
  static constexpr int kXPagina = 155 + 15, kYPagina = 250 + 35 + 15;

  char carpetaIdioma_[sizeof gCarpetaDatosIdioma] = {};
  static inline int respuestaPrecision_ = IDOK;
  static inline int avisosPrecision_ = 0;
};
