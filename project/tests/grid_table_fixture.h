#pragma once
// A job whose tables are shown by the recording grid library: every call
// the program makes is read back as text, and the grid's user is played
// from a script of actions, one block a showing.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/paths.h"
#include "project/code_library.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/table_screen_hooks.h"
#include "project/tests/project_fixture.h"

class GridTableTest : public ProyectoTest {
 protected:
  void SetUp() override {
    ProyectoTest::SetUp();
    carpetaBibliotecas_ = plat::LibraryFolder();
    Biblioteca("grid_recording");
    log_ = root_.path() + "/grid.log";
    guion_ = root_.path() + "/grid.script";
    ::setenv("FIELDORA_GRID_LOG", log_.c_str(), 1);
    ::setenv("FIELDORA_GRID_SCRIPT", guion_.c_str(), 1);
    ASSERT_EQ(CrearFicheroProyecto(gFicheroProyecto, kProyectoGPS), 1);
    ListaCodigos codigos;
    RegistroCodigo c;
    std::snprintf(c.Nombre, sizeof c.Nombre, "ARB");
    std::snprintf(c.Capa, sizeof c.Capa, "arboles");
    c.Color = 3;
    codigos.Anadir(c);
    ASSERT_EQ(GrabarFicheroCodigos(1, codigos, kCodigos), 1);
    ASSERT_EQ(FijarFicheroProyecto(kCodigos, kComponenteCodigos), 1);
    plat::ClearRecordedMessageBoxes();
  }
  void TearDown() override {
    ::unsetenv("FIELDORA_GRID_LOG");
    ::unsetenv("FIELDORA_GRID_SCRIPT");
    plat::SetLibraryFolder(carpetaBibliotecas_);
    plat::SetMessageBoxHandler(nullptr);
    FijarSeleccionPuntosTabla({});
    FijarObservacionesPuntoTabla({});
    FijarSelectorSimboloTabla({});
    FijarEditorEjesTabla({});
    FijarEditorRasanteTabla({});
    ProyectoTest::TearDown();
  }
  // The grid libraries built for the tests, each in a folder of its own.
  static void Biblioteca(const char* carpeta) { plat::SetLibraryFolder(std::string(FIELDORA_BIN_DIR) + "/" + carpeta); }

  // The next question boxes get these answers; any other box its default.
  static void Responder(std::vector<int> respuestas) {
    auto cola = std::make_shared<std::vector<int>>(std::move(respuestas));
    plat::SetMessageBoxHandler([cola](HWND, const std::string&, const std::string&, UINT tipo) {
      bool pregunta = (tipo & 0xF) == MB_YESNO;
      if (pregunta && !cola->empty()) {
        int r = cola->front();
        cola->erase(cola->begin());
        return r;
      }
      return pregunta ? IDYES : IDOK;
    });
  }
  void Guion(const std::string& texto) const {
    std::ofstream(guion_, std::ios::binary) << texto;
  }
  // Every call recorded so far, then forgotten.
  std::vector<std::string> Llamadas() const {
    std::vector<std::string> r;
    std::ifstream in(log_, std::ios::binary);
    std::string l;
    while (std::getline(in, l)) r.push_back(l);
    std::remove(log_.c_str());
    return r;
  }
  // The calls that begin with that word.
  static std::vector<std::string> De(const std::vector<std::string>& llamadas, const std::string& palabra) {
    std::vector<std::string> r;
    for (const auto& l : llamadas)
      if (l.rfind(palabra + " ", 0) == 0 || l == palabra) r.push_back(l);
    return r;
  }
  // The name of each call, cells counted once a row.
  static std::vector<std::string> Nombres(const std::vector<std::string>& llamadas) {
    std::vector<std::string> r;
    for (const auto& l : llamadas) {
      std::string n = l.substr(0, l.find(' '));
      if (n == "RellenarGrid" && !r.empty() && r.back() == n) continue;
      r.push_back(n);
    }
    return r;
  }

  static constexpr const char* kCodigos = "\\Msl\\Obra\\Obra.bdc";
  std::string log_, guion_, carpetaBibliotecas_;
};
