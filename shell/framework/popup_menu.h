#pragma once
// The popup menu of a screen: a flat list of entries in which submenus are
// marked by start and end entries, turned into a tree of popup menus when
// shown; a chosen command runs its entry's callback.
#include "platform/ui/wnd.h"
#include "shell/block_vector.h"
#include "shell/framework/callbacks.h"

struct EntradaMenuEmergente {
  // 0 command, 1 separator, 2 submenu start, 3 title, 4 submenu end; -1 empty.
  int tipo = -1;
  int id = 0;  // commands only
  char texto[65] = "";
  FuncionMarco fn = nullptr;
  void* contexto = nullptr;
  int argumento = 0;
};

// One popup menu of a build. It is handed the skin's colours, which the
// system-drawn menu does not use.
class CMenuEmergente : public CMenu {
 public:
  CMenuEmergente(COLORREF fuente, COLORREF fondo, COLORREF barra, COLORREF fuenteBarra);
  // Command: a string item; separator: id 30000; submenu end: the given
  // submenu as a popup item captioned with the entry's text; starts and
  // titles add nothing.
  void Anadir(const EntradaMenuEmergente& entrada, HMENU submenu);

  COLORREF colorFuente, colorFondo, colorBarra, colorFuenteBarra;
};

// What a screen keeps for its popup menu (the entry list, the popups of the
// last build, their count and the next automatic command id).
class MenuEmergentePantalla {
 public:
  static constexpr int kMaxMenus = 25;
  static constexpr int kPrimerId = 10000;

  MenuEmergentePantalla() = default;
  ~MenuEmergentePantalla();
  MenuEmergentePantalla(const MenuEmergentePantalla&) = delete;
  MenuEmergentePantalla& operator=(const MenuEmergentePantalla&) = delete;

  // Destroys the last build's menus and empties the list.
  void Vaciar();
  // Ignored while a built menu exists; a command gets the next automatic id.
  void AnadirOpcion(int tipo, const char* texto, FuncionMarco fn, void* contexto, int argumento);
  // Builds the tree and tracks its root centred at (x, y) with owner; false
  // (nothing shown) when a built menu exists or the list is empty. The
  // choice reaches owner as WM_COMMAND(id, 0, 0).
  bool Mostrar(HWND owner, int x, int y);
  // Runs the first command entry with this id; false when there is none.
  bool Ejecutar(int id);
  bool Construido() const { return menus_[0] != nullptr; }
  int NumeroMenus() const { return numero_; }
  HMENU Menu(int k) const { return (k >= 0 && k < numero_ && menus_[k]) ? menus_[k]->m_hMenu : nullptr; }
  const CVectorBloques<EntradaMenuEmergente>& Entradas() const { return entradas_; }

 private:
  void Construir(int& pos, CVectorBloques<int>& pila);
  void SaltarSubmenu(int& pos);

  CVectorBloques<EntradaMenuEmergente> entradas_{128};
  CMenuEmergente* menus_[kMaxMenus] = {};
  int numero_ = 0;
  int siguienteId_ = kPrimerId;
};
