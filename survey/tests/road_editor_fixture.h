#pragma once
// The road editors' tests: an editor opened on its file over a script, and
// its screen checked and captured in both languages and orientations.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/testing/screen_layout.h"
#include "survey/tests/survey_fixture.h"

class EditorCarreteraTest : public SurveyTest {
 protected:
  // Runs the script in the editor opened on `ruta`; the script must be used
  // up without failures. The editor's result.
  template <class Dlg>
  static int AbrirEditor(plat::automation::Script s, const char* ruta, int modo, int elemento) {
    Dlg dlg(nullptr);
    std::snprintf(dlg.ruta, sizeof dlg.ruta, "%s", ruta);
    dlg.modo = modo;
    dlg.elemento = elemento;
    plat::automation::Run(std::move(s));
    const int r = static_cast<int>(dlg.DoModal());
    EXPECT_EQ(plat::automation::StepsLeft(), 0u);
    EXPECT_EQ(plat::automation::Failures(), std::vector<std::string>{});
    return r;
  }
  // In each language and orientation the editor `abrir` opens lays out and
  // is captured as "screen-<pantalla>-<language>-<orientation>", then
  // `cerrar` ends it with Cancel.
  void EnCadaPantalla(const std::string& pantalla, const std::function<void(plat::automation::Script&)>& cerrar,
                      const std::function<int(plat::automation::Script)>& abrir) {
    struct Caso {
      const char* idioma;
      int ancho, alto;
    } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
    for (const Caso& c : casos) {
      const std::string nombre =
          "screen-" + pantalla + "-" + c.idioma + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
      SCOPED_TRACE(nombre);
      Pantalla(c.idioma, c.ancho, c.alto);
      plat::automation::Script s;
      s.Do([&] {
        EXPECT_EQ(plat::testing::LayoutFaults(plat::automation::ActiveDialog(), c.ancho, c.alto),
                  std::vector<std::string>{});
      });
      s.Capture(Png(nombre));
      cerrar(s);
      EXPECT_EQ(abrir(std::move(s)), IDCANCEL);
    }
  }
};
