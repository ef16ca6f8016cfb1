#pragma once
// The six menus of the main screen as entry lists, built afresh from the
// program's state at every tap. The main screen shows a list as its popup
// menu; each command entry names the handler it runs.
#include <cstddef>
#include <vector>

enum TipoEntradaMenu : int {
  kEntradaOrden = 0,
  kEntradaSeparador = 1,
  kEntradaSubmenu = 2,
  kEntradaTitulo = 3,
  kEntradaFinSubmenu = 4,
};

// Menu callbacks take the main screen and 0.
using ManejadorMenu = void (*)(void* contexto, int argumento);

inline constexpr std::size_t kLongitudTextoMenu = 100;
struct EntradaMenuPrincipal {
  int tipo = kEntradaOrden;
  char texto[kLongitudTextoMenu] = "";
  ManejadorMenu manejador = nullptr;
  const char* nombre = "";  // the handler's name
  int nivel = 0;            // submenu depth
};

// What the menus depend on, read at the moment of the tap.
struct EstadoMenus {
  bool conectado = false;
  char modelo[32] = "";  // as reported; empty without a driver
  bool configurado = false;
  bool logAbierto = false;
  bool interno = false;
  int rol = 0;  // 1 rover, 0 base
};
EstadoMenus LeerEstadoMenus();

using ListaMenu = std::vector<EntradaMenuPrincipal>;
void ConstruirMenuProyecto(ListaMenu& entradas);
void ConstruirMenuDatos(ListaMenu& entradas);
void ConstruirMenuUtilidades(ListaMenu& entradas);
// A reported model is saved as the setting GpsModelo; an empty one is
// replaced by that setting.
void ConstruirMenuEquipo(ListaMenu& entradas, const EstadoMenus& estado);
// False, leaving the list as it was, unless the receiver is connected and
// works as rover or reports itself configured.
bool ConstruirMenuLevantamiento(ListaMenu& entradas, const EstadoMenus& estado);
bool ConstruirMenuReplanteo(ListaMenu& entradas, const EstadoMenus& estado);
