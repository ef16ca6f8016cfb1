/*
 * Builds the live-position panel's popup menu and carries out its entries. Every entry receives
 * the same MenuPanelPosicion as an untyped context, so the state one entry changes is what the
 * next opening of the menu shows. The entries that open dialogs hold the panel's refresh
 * meanwhile.
 */
#include "project/position_panel_menu.h"

#include <string>

#include "platform/core/text.h"
#include "project/file_browser_screen.h"
#include "shell/framework/dlg_base.h"
#include "shell/message_catalogue.h"
#include "shell/screens/text_tree_screen.h"

namespace {

MenuPanelPosicion& Panel(void* panel) { return *static_cast<MenuPanelPosicion*>(panel); }

std::string ConBlanco(int f, int g, int i) { return std::string(" ") + ObtenerMensaje(f, g, i); }

void Entrada(CDlgBase* d, int tipo, const std::string& texto, FuncionMarco fn, void* panel) {
  d->AnadirOpcionMenu(tipo, texto.c_str(), fn, panel, 0);
}

// Runs fn with the panel's refresh held, so no tick writes under a dialog.
template <class Fn>
void SinRefresco(MenuPanelPosicion& p, Fn fn) {
  // An early return inside fn leaves only fn, so the refresh is still resumed afterwards.
  if (p.pantalla) p.pantalla->SuspenderRefresco();
  fn();
  if (p.pantalla) p.pantalla->ReanudarRefresco();
}

void ElegirFichero(void* panel, int modo) {
  MenuPanelPosicion& p = Panel(panel);
  SinRefresco(p, [&] {
    char nombre[CDlgSeleccionFichero::kLongitudRuta] = "", ruta[CDlgSeleccionFichero::kLongitudRuta] = "";
    // A cancelled choice or an empty path keeps the previous file and recording state.
    if (!SeleccionarFichero(nombre, ruta, "", "txt", modo, "", 0, "") || !ruta[0]) return;
    plat::CopyBounded(p.fichero, sizeof p.fichero, ruta);
    // Choosing a file, existing or new, also switches recording on.
    p.grabando = true;
  });
}

}  // namespace

int ReferenciaInicialPanel(const MenuPanelPosicion& panel) {
  if (panel.rasanteCargada) return 1;
  return panel.superficieCargada ? 2 : 0;
}

void PanelPosicionRefrescar(void* panel, int) {
  MenuPanelPosicion& p = Panel(panel);
  if (p.actualizar) p.actualizar();
}

void PanelPosicionMenuTitulo(void* panel, int) {
  MenuPanelPosicion& p = Panel(panel);
  CDlgBase* d = p.pantalla;
  if (!d) return;
  // The menu is rebuilt at each opening, because its entries and their wording depend on what is
  // loaded and on the current state.
  d->VaciarMenuEmergente();
  Entrada(d, 3, ObtenerMensaje(0, 9, 2), nullptr, panel);
  if (p.superficieCargada) {
    // With a surface but no axis, the menu ends after its title entry.
    if (!p.ejeCargado) {
      d->MostrarMenuEmergente();
      return;
    }
    if (p.rasanteCargada) {
      // Offered only when surface, axis and grade line are all loaded, as otherwise there are no
      // two references to switch between.
      Entrada(d, 0, p.referencia == 1 ? ConBlanco(1, 9, 111) : ConBlanco(1, 9, 110), PanelPosicionCambiarReferencia,
              panel);
      Entrada(d, 1, "", nullptr, panel);
    }
  }
  if (p.ejeCargado) {
    // The submenu's caption is its end entry's.
    Entrada(d, 2, ConBlanco(0, 1, 11), nullptr, panel);
    Entrada(d, 0, p.grabando ? ConBlanco(1, 9, 41) : ConBlanco(1, 9, 40), PanelPosicionConmutarGrabacion, panel);
    Entrada(d, 1, "", nullptr, panel);
    Entrada(d, 0, ConBlanco(0, 1, 1), PanelPosicionAbrirFichero, panel);
    Entrada(d, 0, ConBlanco(0, 1, 5), PanelPosicionNuevoFichero, panel);
    Entrada(d, 0, ConBlanco(0, 9, 34), PanelPosicionVerFichero, panel);
    // Closes the submenu opened by the type 2 entry above, so the two must stay paired.
    Entrada(d, 4, ConBlanco(0, 1, 11), nullptr, panel);
  }
  d->MostrarMenuEmergente();
}

void PanelPosicionCambiarReferencia(void* panel, int) {
  MenuPanelPosicion& p = Panel(panel);
  // Both 2 and 0 lead to 1, so a panel with no reference goes to the grade line first.
  p.referencia = p.referencia == 1 ? 2 : 1;
}

void PanelPosicionConmutarGrabacion(void* panel, int) {
  MenuPanelPosicion& p = Panel(panel);
  p.grabando = !p.grabando;
}

void PanelPosicionAbrirFichero(void* panel, int) { ElegirFichero(panel, CDlgSeleccionFichero::kModoAbrir); }

void PanelPosicionNuevoFichero(void* panel, int) { ElegirFichero(panel, CDlgSeleccionFichero::kModoGuardar); }

void PanelPosicionVerFichero(void* panel, int) {
  MenuPanelPosicion& p = Panel(panel);
  SinRefresco(p, [&] {
    // With no file chosen yet, nothing opens.
    if (!p.fichero[0]) return;
    CDlgArbolTexto dlg;
    dlg.FijarRuta(p.fichero);
    dlg.DoModal();
  });
}
