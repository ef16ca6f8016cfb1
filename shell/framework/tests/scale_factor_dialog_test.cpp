// The scale-factor picker: the preset factor's entry, a factor outside the
// list, the choice read back after OK, Cancel, and its pictures.
#include "shell/framework/scale_factor_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/testing/screen_layout.h"
#include "platform/testing/temp_root.h"
#include "platform/ui/window.h"
#include "shell/message_catalogue.h"
#include "shell/testing/shipped_catalogue.h"

namespace auto_ = plat::automation;

namespace {

struct Entorno {
  explicit Entorno(int ancho = 240, int alto = 320, const char* idioma = "es") : sesion(ancho, alto) {
    shell_testing::InstallShippedCatalogues(raiz, idioma);
    for (int n = 0; n < 2; ++n) CargarCatalogoMensajes(n);
  }
  plat::testing::TempRoot raiz;
  shell_testing::CatalogueGuard guarda;
  auto_::Session sesion;
};

// The title bar's OK button, at its right end.
void PulsarAceptar() {
  RECT r{};
  GetWindowRect(auto_::ActiveDialog(), &r);
  auto_::ClickAt(r.right - 10, r.top + 10);
}

int Seleccion() {
  return static_cast<int>(SendMessage(auto_::Control(CDlgFactorEscala::kIdLista), CB_GETCURSEL, 0, 0));
}

TEST(FactorEscala, ThePresetFactorIsSelectedAndTheChoiceComesBackOnOk) {
  Entorno e;
  struct Caso {
    int inicial;
    int seleccionada;  // -1: none
    int eleccion;      // entry chosen, -1: none
    int resultado;
  };
  for (const Caso& c : {Caso{10, 3, -1, 10}, Caso{3, -1, -1, 3}, Caso{1, 0, 4, 20}, Caso{20, 4, 2, 5},
                        Caso{3, -1, 1, 2}}) {
    SCOPED_TRACE(std::to_string(c.inicial) + " " + std::to_string(c.eleccion));
    CDlgFactorEscala dlg(nullptr);
    dlg.m_factor = c.inicial;
    auto_::Script s;
    s.Advance(400).Do([&] {
      EXPECT_EQ(Seleccion(), c.seleccionada);
      if (c.eleccion >= 0) auto_::SelectCombo(CDlgFactorEscala::kIdLista, c.eleccion);
      PulsarAceptar();
    });
    auto_::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_factor, c.resultado);
    EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
  }
}

TEST(FactorEscala, TheListHoldsTheFiveFactorsInOrder) {
  Entorno e;
  CDlgFactorEscala dlg(nullptr);
  auto_::Script s;
  s.Advance(400).Do([&] {
    HWND lista = auto_::Control(CDlgFactorEscala::kIdLista);
    std::vector<std::string> textos;
    for (int i = 0; i < static_cast<int>(SendMessage(lista, CB_GETCOUNT, 0, 0)); ++i) {
      char t[16] = {};
      SendMessage(lista, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t));
      textos.push_back(t);
    }
    EXPECT_EQ(textos, (std::vector<std::string>{"1", "2", "5", "10", "20"}));
  });
  s.Close();
  auto_::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(FactorDeEntrada(7), 5);
  EXPECT_EQ(FactorDeEntrada(-1), 5);
}

TEST(FactorEscala, PicturesInBothOrientationsAndLanguages) {
  struct Caso {
    int ancho, alto;
    const char* idioma;
  };
  for (const Caso& c : {Caso{240, 320, "es"}, Caso{320, 240, "es"}, Caso{240, 320, "en"}, Caso{320, 240, "en"}}) {
    const std::string nombre = std::string(c.idioma) + "_" + std::to_string(c.ancho) + "x" + std::to_string(c.alto);
    SCOPED_TRACE(nombre);
    Entorno e(c.ancho, c.alto, c.idioma);
    CDlgFactorEscala dlg(nullptr);
    dlg.m_factor = 5;
    auto_::Script s;
    s.Advance(400).Do([&] {
      EXPECT_EQ(plat::testing::LayoutFaults(auto_::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
      EXPECT_TRUE(auto_::CapturePng(std::string(FIELDORA_BIN_DIR) + "/factor_escala_" + nombre + ".png"));
    });
    s.Close();
    auto_::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
  }
}

}  // namespace
