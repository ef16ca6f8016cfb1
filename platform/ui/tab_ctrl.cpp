// The tab control: headers of equal width across the top, the selected one
// raised; the pages are the owner's windows placed over the area below.
#include <string>
#include <vector>

#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/internal.h"
#include "platform/ui/tab_ctrl.h"

namespace plat::ui::detail {

namespace {

struct TabData : ControlData {
  std::vector<std::string> items;
  int sel = -1;
};

RECT ItemRect(Window* w, const TabData& d, int i) {
  RECT c{};
  GetClientRect(w->handle, &c);
  const int n = static_cast<int>(d.items.size());
  const int width = n > 0 ? (c.right - c.left) / n : 0;
  return RECT{i * width, 0, i == n - 1 ? c.right : (i + 1) * width, kAltoCabeceraPestana};
}

}  // namespace

LRESULT TabProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = Get(h);
  if (!w) return 0;
  auto& d = ControlDataOf<TabData>(w);
  const int n = static_cast<int>(d.items.size());
  switch (msg) {
    case TCM_INSERTITEM: {
      const TCITEM* item = reinterpret_cast<const TCITEM*>(lParam);
      if (!item) return -1;
      int i = static_cast<int>(wParam);
      if (i < 0 || i > n) i = n;
      d.items.insert(d.items.begin() + i, (item->mask & TCIF_TEXT) && item->pszText ? item->pszText : "");
      if (d.sel < 0) d.sel = 0;
      else if (i <= d.sel && n > 0) ++d.sel;
      w->invalid = true;
      return i;
    }
    case TCM_GETITEM: {
      TCITEM* item = reinterpret_cast<TCITEM*>(lParam);
      const int i = static_cast<int>(wParam);
      if (!item || i < 0 || i >= n) return FALSE;
      if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0)
        plat::CopyBounded(item->pszText, static_cast<std::size_t>(item->cchTextMax), d.items[static_cast<std::size_t>(i)]);
      return TRUE;
    }
    case TCM_GETITEMCOUNT:
      return n;
    case TCM_DELETEALLITEMS:
      d.items.clear();
      d.sel = -1;
      w->invalid = true;
      return TRUE;
    case TCM_GETCURSEL:
      return d.sel;
    case TCM_SETCURSEL: {
      const int i = static_cast<int>(wParam);
      if (i < 0 || i >= n) return -1;
      const int old = d.sel;
      d.sel = i;
      w->invalid = true;
      return old;
    }
    case TCM_GETITEMRECT: {
      const int i = static_cast<int>(wParam);
      if (i < 0 || i >= n || !lParam) return FALSE;
      *reinterpret_cast<RECT*>(lParam) = ItemRect(w, d, i);
      return TRUE;
    }
    case TCM_ADJUSTRECT: {
      RECT* r = reinterpret_cast<RECT*>(lParam);
      if (!r) return 0;
      const int k = wParam ? -1 : 1;
      r->top += k * kAltoCabeceraPestana;
      r->left += k * 2, r->right -= k * 2, r->bottom -= k * 2;
      return 0;
    }
    case WM_LBUTTONDOWN: {
      const int x = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)));
      const int y = static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam)));
      if (y < 0 || y >= kAltoCabeceraPestana) return 0;
      for (int i = 0; i < n; ++i) {
        RECT r = ItemRect(w, d, i);
        if (x < r.left || x >= r.right || i == d.sel) continue;
        if (NotifyParentCode(h, TCN_SELCHANGING)) return 0;
        d.sel = i;
        w->invalid = true;
        NotifyParentCode(h, TCN_SELCHANGE);
        return 0;
      }
      return 0;
    }
    default:
      return DefWindowProc(h, msg, wParam, lParam);
  }
}

}  // namespace plat::ui::detail
