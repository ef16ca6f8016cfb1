#include "shell/framework/popup_menu.h"

#include "platform/core/text.h"
#include "shell/framework/skin.h"

CMenuEmergente::CMenuEmergente(COLORREF fuente, COLORREF fondo, COLORREF barra, COLORREF fuenteBarra)
    : colorFuente(fuente), colorFondo(fondo), colorBarra(barra), colorFuenteBarra(fuenteBarra) {
  CreatePopupMenu();
}

void CMenuEmergente::Anadir(const EntradaMenuEmergente& e, HMENU submenu) {
  switch (e.tipo) {
    case 0: AppendMenu(MF_STRING, static_cast<UINT_PTR>(e.id), e.texto); break;
    case 1: AppendMenu(MF_SEPARATOR, 30000, nullptr); break;
    case 4:
      if (submenu) AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), e.texto);
      break;
    default: break;
  }
}

MenuEmergentePantalla::~MenuEmergentePantalla() { Vaciar(); }

void MenuEmergentePantalla::Vaciar() {
  // The root owns its submenus' handles once they are items of it.
  for (int k = numero_ - 1; k >= 0; --k) {
    if (k > 0 && menus_[k]) menus_[k]->Detach();
    delete menus_[k];
    menus_[k] = nullptr;
  }
  entradas_.Vaciar();
  numero_ = 0;
  siguienteId_ = kPrimerId;
}

void MenuEmergentePantalla::AnadirOpcion(int tipo, const char* texto, FuncionMarco fn, void* contexto, int argumento) {
  if (Construido()) return;
  EntradaMenuEmergente e;
  e.tipo = tipo;
  plat::CopyBounded(e.texto, sizeof e.texto, texto ? texto : "");
  e.fn = fn;
  e.contexto = contexto;
  e.argumento = argumento;
  if (tipo == 0) e.id = siguienteId_++;
  entradas_.Anadir(e);
}

// Past the end entry that closes the submenu starting before pos (nested
// ones included), for a build that has no popup left for it.
void MenuEmergentePantalla::SaltarSubmenu(int& pos) {
  int nivel = 1;
  for (; pos < entradas_.Numero(); ++pos) {
    int t = entradas_[pos].tipo;
    if (t == 2) ++nivel;
    if (t == 4 && --nivel == 0) return;
  }
}

void MenuEmergentePantalla::Construir(int& pos, CVectorBloques<int>& pila) {
  if (numero_ >= kMaxMenus) {
    SaltarSubmenu(pos);
    return;
  }
  int k = numero_++;
  menus_[k] = new CMenuEmergente(gEstiloDialogos.colorFuenteEmergente, gEstiloDialogos.colorFondoEmergente,
                                 gEstiloDialogos.colorBarraTitulo, gEstiloDialogos.colorFuenteTitulo);
  pila.Anadir(k);
  while (pos < entradas_.Numero()) {
    const EntradaMenuEmergente& e = entradas_[pos];
    if (e.tipo == 2) {
      ++pos;
      Construir(pos, pila);
      ++pos;  // past the submenu's end entry
      continue;
    }
    if (e.tipo == 4) break;
    if (e.tipo == 0 || e.tipo == 1 || e.tipo == 3) menus_[k]->Anadir(e, nullptr);
    ++pos;
  }
  if (pos < entradas_.Numero()) {
    // A submenu's end: it becomes an item of the popup below it.
    int debajo = pila.Numero() >= 2 ? pila[pila.Numero() - 2] : -1;
    if (debajo >= 0) menus_[debajo]->Anadir(entradas_[pos], menus_[k]->m_hMenu);
    pila.Eliminar(pila.Numero() - 1, 1);
  }
}

bool MenuEmergentePantalla::Mostrar(HWND owner, int x, int y) {
  if (Construido() || entradas_.Numero() == 0) return false;
  CVectorBloques<int> pila;
  int pos = 0;
  Construir(pos, pila);
  ::TrackPopupMenu(menus_[0]->m_hMenu, TPM_CENTERALIGN, x, y, 0, owner, nullptr);
  return true;
}

bool MenuEmergentePantalla::Ejecutar(int id) {
  for (int i = 0; i < entradas_.Numero(); ++i) {
    const EntradaMenuEmergente& e = entradas_[i];
    if (e.tipo == 0 && e.id == id) {
      if (e.fn) e.fn(e.contexto, e.argumento);
      return true;
    }
  }
  return false;
}
