// The six menus of the main screen, opened from their buttons in both
// languages and on both screens, every submenu opened in turn.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/screens/main_screen.h"
#include "app/tests/test_driver_screen.h"
#include "gnss/tests/fakes/objeto_gps_prueba.h"
#include "platform/core/library.h"
#include "platform/testing/popup_layout.h"
#include "platform/ui/menu.h"

namespace {

namespace a = plat::automation;

class MenusPantallaPrincipal : public PantallaConReceptorPrueba {
 protected:
  // Checks the open windows, then opens each submenu of the innermost one
  // with a tap on its row, walks it and closes it again. Each fault is kept
  // once, with the first path that showed it.
  void Recorrer(const std::string& camino, std::map<std::string, std::string>& fallos, int& abiertos) {
    ++abiertos;
    for (const std::string& f : plat::testing::PopupMenuFaults(ancho_, alto_)) fallos.emplace(f, camino);
    const std::vector<HWND> ventanas = plat::ui::TrackedMenuWindows();
    HMENU m = plat::ui::MenuShownBy(ventanas.back());
    for (int i = 0; i < GetMenuItemCount(m); ++i) {
      if (!GetSubMenu(m, i)) continue;
      char texto[128] = {0};
      GetMenuString(m, static_cast<UINT>(i), texto, sizeof texto, MF_BYPOSITION);
      const std::string sub = camino + ">" + plat::Cp1252ToUtf8(texto);
      RECT r{};
      ASSERT_TRUE(GetMenuItemRect(ventanas.back(), m, static_cast<UINT>(i), &r)) << sub;
      a::ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      ASSERT_EQ(plat::ui::TrackedMenuWindows().size(), ventanas.size() + 1) << sub << " did not open";
      Recorrer(sub, fallos, abiertos);
      a::PressKey(VK_ESCAPE);
    }
  }

};

TEST_F(MenusPantallaPrincipal, EveryMenuAndSubmenuLiesOnTheScreenWithItsTextsWhole) {
  struct Pantalla {
    const char* nombre;
    int ancho, alto;
    // From the job button, the keys that reach each of the others.
    std::vector<UINT> teclas;
  };
  const Pantalla pantallas[] = {
      {"portrait", 240, 320, {0, VK_RIGHT, VK_DOWN, VK_LEFT, VK_DOWN, VK_RIGHT}},
      {"landscape", 320, 240, {0, VK_RIGHT, VK_RIGHT, VK_DOWN, VK_LEFT, VK_LEFT}},
  };
  Trabajo("Presa");
  for (const char* idioma : {"es", "en"}) {
    for (const Pantalla& p : pantallas) {
      SCOPED_TRACE(std::string(idioma) + " " + p.nombre);
      ancho_ = p.ancho;
      alto_ = p.alto;
      sesion_.reset();
      sesion_.emplace(ancho_, alto_);
      for (int n = 0; n < kFicherosMensajes; ++n) LiberarCatalogoMensajes(n);
      Catalogos(idioma);
      // The fullest equipment menu: a TV340 rover, linked from the start
      // (the refresh keeps the link the driver reports).
      gRolReceptor = 1;
      control_->estadoMovil = 2;
      gEstadoEnlaceGPS = 2;
      gEnlaceDriverGPS.Objeto()->FijarModelo("TV340");

      CDlgMenuPrincipal dlg;
      std::map<std::string, std::string> fallos;
      std::set<std::string> primeras;
      int abiertos = 0;
      a::Script s;
      s.Advance(600);
      for (std::size_t k = 0; k < p.teclas.size(); ++k) {
        if (p.teclas[k]) s.PressKey(p.teclas[k]);
        s.PressKey(VK_RETURN);
        s.Do(
            [&, k] {
              primeras.insert(::testing::PrintToString(a::PopupEntries()));
              Recorrer("button " + std::to_string(k + 1), fallos, abiertos);
              a::DismissPopup();
            },
            a::Script::Kind::Popup);
      }
      s.Close().AnswerBox(IDYES, M(1, 4, 39)).AnswerBox(IDNO, M(1, 10, 11));
      a::Run(std::move(s));
      dlg.DoModal();
      EXPECT_TRUE(a::Failures().empty()) << a::Failures().front();
      EXPECT_EQ(primeras.size(), 6u) << "six different menus";
      EXPECT_GE(abiertos, 20);
      for (const auto& [f, camino] : fallos) ADD_FAILURE() << camino << ": " << f;
    }
  }
}

}  // namespace
