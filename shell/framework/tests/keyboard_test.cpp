#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/ui/dialog.h"
#include "shell/framework/keyboard.h"

namespace auto_ = plat::automation;

namespace {

constexpr int kEdicion = CTecladoPantalla::kIdEdicion;

void Seleccionar(int inicio, int fin) {
  ::SendMessage(auto_::Control(kEdicion), EM_SETSEL, static_cast<WPARAM>(inicio), fin);
}

std::string Edicion() { return auto_::Text(kEdicion); }

}  // namespace

TEST(TecladoPantalla, KeysEditTheSelectionAndTheCaret) {
  auto_::Session sesion;
  gTecladoMayusculas = false;
  CTecladoPantalla t(nullptr);
  t.FijarTexto("P-12");
  t.FijarEtiqueta("Nombre");
  struct Paso {
    int inicio, fin;  // selection before the key
    int tecla;
    const char* espera;
  };
  const Paso pasos[] = {
      {2, 4, 2483, "P-7"},     // a key replaces the selection
      {0, 0, 2514, "P-7"},     // "<-" at the start deletes nothing
      {3, 3, 2514, "P-"},      // "<-" deletes the character before the caret
      {0, 2, 2514, ""},        // "<-" at the start deletes a selection
      {0, 0, 2495, " "},       // space
      {1, 1, 2470, " \xF1"},   // lower-case layout
      {0, 2, 2496, ";"},       // symbol of the lower-case layout
  };
  auto_::Script s;
  s.Do([] { EXPECT_EQ(auto_::Text(2545), "Nombre"); });
  for (const Paso& p : pasos) {
    s.Do([p] { Seleccionar(p.inicio, p.fin); });
    s.Click(p.tecla);
    s.Do([p] { EXPECT_EQ(Edicion(), p.espera) << p.tecla; });
  }
  // The arrows move a caret and grow a selection.
  s.Do([] { auto_::SetText(kEdicion, "abcd"); Seleccionar(2, 2); });
  s.Click(2512).Do([] {
    DWORD a = 0, b = 0;
    ::SendMessage(auto_::Control(kEdicion), EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 1u);
    Seleccionar(1, 2);
  });
  s.Click(2513).Do([] {
    DWORD a = 0, b = 0;
    ::SendMessage(auto_::Control(kEdicion), EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 3u);
  });
  s.Click(CTecladoPantalla::kIdAceptar);
  auto_::Run(std::move(s));
  EXPECT_EQ(t.DoModal(), IDOK);
  EXPECT_EQ(t.Texto(), "abcd");
}

TEST(TecladoPantalla, CapitalsLayoutLastsToTheNextOpening) {
  auto_::Session sesion;
  gTecladoMayusculas = false;
  std::string antes, despues, tecla, segunda;
  {
    CTecladoPantalla t(nullptr);
    auto_::Script s;
    s.Do([&] {
      antes = auto_::Text(2473) + auto_::Text(2496) + auto_::Text(2515);
      Seleccionar(0, 0);
    });
    s.Click(2515).Click(2473).Click(2496).Do([&] {
      despues = auto_::Text(2473) + auto_::Text(2496) + auto_::Text(2515);
      tecla = Edicion();
    });
    s.Click(CTecladoPantalla::kIdCancelar);
    auto_::Run(std::move(s));
    EXPECT_EQ(t.DoModal(), IDCANCEL);
  }
  EXPECT_EQ(antes, "q;ABC");
  EXPECT_EQ(despues, "Q\"abc");
  EXPECT_EQ(tecla, "Q\"");
  CTecladoPantalla t(nullptr);
  auto_::Script s;
  s.Do([&] { segunda = auto_::Text(2473) + auto_::Text(2515); });
  s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-keyboard.png");
  s.Click(CTecladoPantalla::kIdAceptar);
  auto_::Run(std::move(s));
  EXPECT_EQ(t.DoModal(), IDOK);
  EXPECT_EQ(segunda, "Qabc");
  EXPECT_EQ(t.Texto(), "");  // OK with an empty edit gives an empty text
}

TEST(TecladoPantalla, EveryKeyStaysOnScreenInBothOrientations) {
  for (auto [ancho, alto] : {std::pair{240, 320}, std::pair{320, 240}}) {
    SCOPED_TRACE(ancho);
    auto_::Session sesion(ancho, alto);
    CTecladoPantalla t(nullptr);
    auto_::Script s;
    s.Do([&, ancho = ancho, alto = alto] {
      HWND dlg = auto_::ActiveDialog();
      std::vector<RECT> teclas;
      for (HWND h = ::GetWindow(dlg, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        RECT r;
        ::GetWindowRect(h, &r);
        EXPECT_GE(r.left, 0) << ::GetDlgCtrlID(h);
        EXPECT_GE(r.top, 0) << ::GetDlgCtrlID(h);
        EXPECT_LE(r.right, ancho) << ::GetDlgCtrlID(h);
        EXPECT_LE(r.bottom, alto) << ::GetDlgCtrlID(h);
        for (const RECT& o : teclas) {
          RECT i;
          EXPECT_FALSE(::IntersectRect(&i, &r, &o)) << ::GetDlgCtrlID(h) << " overlaps another key";
        }
        teclas.push_back(r);
      }
      EXPECT_EQ(teclas.size(), 64u);
    });
    if (ancho > alto) s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-keyboard-landscape.png");
    s.Click(CTecladoPantalla::kIdCancelar);
    auto_::Run(std::move(s));
    EXPECT_EQ(t.DoModal(), IDCANCEL);
  }
}
