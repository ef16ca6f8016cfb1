#pragma once
// The file browser's steps in a script: a file tapped by its place in the
// tree, a name typed, the browser left.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/ui/controls.h"
#include "project/file_browser_screen.h"

namespace pasos_navegador {

namespace ui = plat::automation;
using B = CDlgSeleccionFichero;

inline HTREEITEM Siguiente(HWND arbol, HTREEITEM e, UINT como) {
  return reinterpret_cast<HTREEITEM>(SendMessage(arbol, TVM_GETNEXTITEM, como, reinterpret_cast<LPARAM>(e)));
}

// The item at a program path ("\\Msl\\obra\\a.pun"), or null.
inline HTREEITEM Buscar(HWND arbol, const std::string& ruta) {
  std::vector<std::string> partes{"\\"};
  for (std::size_t i = 1; i < ruta.size();) {
    std::size_t j = ruta.find('\\', i);
    if (j == std::string::npos) j = ruta.size();
    partes.push_back(ruta.substr(i, j - i));
    i = j + 1;
  }
  HTREEITEM e = Siguiente(arbol, nullptr, TVGN_ROOT), hallado = nullptr;
  for (const std::string& t : partes) {
    hallado = nullptr;
    for (; e; e = Siguiente(arbol, e, TVGN_NEXT)) {
      char b[300] = {};
      TVITEM it{};
      it.mask = TVIF_TEXT;
      it.hItem = e;
      it.pszText = b;
      it.cchTextMax = sizeof b;
      SendMessage(arbol, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&it));
      if (t == b) {
        hallado = e;
        break;
      }
    }
    if (!hallado) return nullptr;
    e = Siguiente(arbol, hallado, TVGN_CHILD);
  }
  return hallado;
}

// Taps the file at that path and the title bar's OK.
inline void Elegir(ui::Script& s, const std::string& ruta) {
  s.Advance(B::kEsperaLlenado + 100).Do([ruta] {
    HWND arbol = ui::Control(B::kIdArbol);
    HTREEITEM e = Buscar(arbol, ruta);
    ASSERT_NE(e, nullptr) << ruta;
    SendMessage(arbol, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(e));
    RECT r{};
    std::memcpy(&r, &e, sizeof e);
    ASSERT_TRUE(SendMessage(arbol, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)));
    POINT p{r.left + 4, (r.top + r.bottom) / 2};
    ClientToScreen(arbol, &p);
    ui::ClickAt(p.x, p.y);
    EXPECT_EQ(ui::Text(B::kIdNombre), ruta.substr(ruta.rfind('\\') + 1));
  });
  s.ClickAt(228, 10);
}

// Types a name in the job's folder and takes it.
inline void Nombrar(ui::Script& s, const std::string& nombre) {
  s.Advance(B::kEsperaLlenado + 100).SetText(B::kIdNombre, nombre);
  s.ClickAt(228, 10);
}

inline void Cancelar(ui::Script& s) { s.Advance(B::kEsperaLlenado + 100).Close(); }

}  // namespace pasos_navegador
