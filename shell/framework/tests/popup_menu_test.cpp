#include <gtest/gtest.h>

#include "platform/automation/automation.h"
#include "shell/framework/popup_menu.h"

namespace au = plat::automation;

namespace {

std::vector<std::pair<void*, int>> gLlamadas;
void Opcion(void* contexto, int argumento) { gLlamadas.emplace_back(contexto, argumento); }

// The screen that owns the menu: commands without a control come back here.
struct Pantalla : CWnd {
  MenuEmergentePantalla menu;
  std::vector<WPARAM> comandos;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (lParam == 0 && HIWORD(wParam) == 0) {
      comandos.push_back(wParam);
      menu.Ejecutar(LOWORD(wParam));
      return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
  }
};

void Llenar(MenuEmergentePantalla& m, void* ctx) {
  m.AnadirOpcion(3, "Puntos", nullptr, nullptr, 0);  // a title shows nothing
  m.AnadirOpcion(0, "Nuevo", Opcion, ctx, 1);
  m.AnadirOpcion(0, "Abrir", Opcion, ctx, 2);
  m.AnadirOpcion(1, "", nullptr, nullptr, 0);
  m.AnadirOpcion(2, "Exportar", nullptr, nullptr, 0);
  m.AnadirOpcion(0, "KML", Opcion, ctx, 3);
  m.AnadirOpcion(0, "HTML", Opcion, ctx, 4);
  m.AnadirOpcion(4, "Exportar", nullptr, nullptr, 0);
}

}  // namespace

TEST(MenuEmergente, TreeIdsAndTheChosenCallback) {
  au::Session s;
  Pantalla p;
  ASSERT_TRUE(p.Create("STATIC", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 240, 320), nullptr, 0));
  int ctx = 0;
  Llenar(p.menu, &ctx);
  const auto& e = p.menu.Entradas();
  EXPECT_EQ(e[1].id, 10000);
  EXPECT_EQ(e[2].id, 10001);
  EXPECT_EQ(e[5].id, 10002);
  EXPECT_EQ(e[6].id, 10003);
  gLlamadas.clear();
  au::Script script;
  script
      .Do([&] {
            HMENU root = p.menu.Menu(0);
            ASSERT_EQ(GetMenuItemCount(root), 4);  // two commands, a separator, the submenu
            EXPECT_EQ(GetMenuItemID(root, 0), 10000u);
            EXPECT_EQ(GetMenuItemID(root, 2), 30000u);
            HMENU sub = GetSubMenu(root, 3);
            ASSERT_NE(sub, nullptr);
            char caption[32];
            GetMenuString(root, 3, caption, sizeof caption, MF_BYPOSITION);
            EXPECT_STREQ(caption, "Exportar");
            EXPECT_EQ(GetMenuItemID(sub, 0), 10002u);
            EXPECT_EQ(GetMenuItemID(sub, 1), 10003u);
          },
          au::Script::Kind::Popup)
      .ChoosePopup("HTML");
  au::Run(script);
  EXPECT_TRUE(p.menu.Mostrar(p.m_hWnd, 120, 160));
  EXPECT_EQ(p.menu.NumeroMenus(), 2);
  au::Settle();
  ASSERT_EQ(p.comandos, (std::vector<WPARAM>{MAKEWPARAM(10003, 0)}));
  ASSERT_EQ(gLlamadas.size(), 1u);
  EXPECT_EQ(gLlamadas[0], std::make_pair(static_cast<void*>(&ctx), 4));

  // While built, entries are not added and a second show shows nothing.
  int antes = p.menu.Entradas().Numero();
  p.menu.AnadirOpcion(0, "Tarde", Opcion, &ctx, 9);
  EXPECT_EQ(p.menu.Entradas().Numero(), antes);
  EXPECT_FALSE(p.menu.Mostrar(p.m_hWnd, 120, 160));
  p.menu.Vaciar();
  EXPECT_FALSE(p.menu.Construido());
  EXPECT_FALSE(p.menu.Mostrar(p.m_hWnd, 120, 160));  // an empty list shows nothing
  p.menu.AnadirOpcion(0, "Otra", Opcion, &ctx, 5);
  EXPECT_EQ(p.menu.Entradas()[0].id, 10000);  // ids start again
}

TEST(MenuEmergente, ABuildNeedingMoreThanTwentyFivePopupsKeepsTheFirstOnes) {
  au::Session s;
  Pantalla p;
  ASSERT_TRUE(p.Create("STATIC", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 240, 320), nullptr, 0));
  for (int i = 0; i < 30; ++i) {
    p.menu.AnadirOpcion(2, "Sub", nullptr, nullptr, 0);
    p.menu.AnadirOpcion(0, "x", Opcion, nullptr, i);
    p.menu.AnadirOpcion(4, "Sub", nullptr, nullptr, 0);
  }
  p.menu.AnadirOpcion(0, "Fin", Opcion, nullptr, 99);
  au::Script script;
  script.Do([&] { EXPECT_EQ(GetMenuItemCount(p.menu.Menu(0)), 25); }, au::Script::Kind::Popup).ChoosePopup("Fin");
  au::Run(script);
  gLlamadas.clear();
  EXPECT_TRUE(p.menu.Mostrar(p.m_hWnd, 120, 160));
  EXPECT_EQ(p.menu.NumeroMenus(), 25);
  au::Settle();
  ASSERT_EQ(gLlamadas.size(), 1u);
  EXPECT_EQ(gLlamadas[0].second, 99);
}
