// The tab control: its items and selection, the page area below the
// headers, and the two notifications of a tap, the first able to refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/wnd.h"

namespace au = plat::automation;

namespace {

struct Host : CWnd {
  std::vector<UINT> codes;
  std::vector<int> selections;  // the selection each notification saw
  bool refuse = false;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* r) override {
    auto* h = reinterpret_cast<NMHDR*>(lParam);
    if (h->code == TCN_SELCHANGING || h->code == TCN_SELCHANGE) {
      codes.push_back(h->code);
      selections.push_back(static_cast<int>(::SendMessage(h->hwndFrom, TCM_GETCURSEL, 0, 0)));
      *r = h->code == TCN_SELCHANGING && refuse;
      return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, r);
  }
};

struct Fixture {
  au::Session session;
  Host host;
  CTabCtrl tabs;
  Fixture() {
    host.Create("STATIC", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 240, 320), nullptr, 0);
    HWND h = CreateWindow(WC_TABCONTROL, "", WS_CHILD | WS_VISIBLE, 0, 0, 240, 300, host.m_hWnd,
                          reinterpret_cast<HMENU>(static_cast<std::intptr_t>(1522)), nullptr, nullptr);
    tabs.Attach(h);
    for (const char* t : {"Position", "Satellites", "Radio"}) tabs.InsertItem(tabs.GetItemCount(), t);
  }
  ~Fixture() { tabs.Detach(); }
};

TEST(TabCtrl, ItemsSelectionAndPageArea) {
  Fixture f;
  EXPECT_EQ(f.tabs.GetItemCount(), 3);
  EXPECT_EQ(f.tabs.GetCurSel(), 0);
  EXPECT_EQ(f.tabs.SetCurSel(2), 0);
  EXPECT_EQ(f.tabs.GetCurSel(), 2);
  EXPECT_EQ(f.tabs.SetCurSel(3), -1);
  EXPECT_EQ(f.tabs.GetCurSel(), 2);
  // Headers share the width and lie above the page area.
  RECT a{}, c{};
  ASSERT_TRUE(f.tabs.GetItemRect(0, &a));
  ASSERT_TRUE(f.tabs.GetItemRect(2, &c));
  EXPECT_EQ(a.left, 0);
  EXPECT_EQ(c.right, 240);
  EXPECT_EQ(a.right - a.left, 80);
  EXPECT_FALSE(f.tabs.GetItemRect(3, &c));
  RECT page{0, 0, 240, 300};
  f.tabs.AdjustRect(FALSE, &page);
  EXPECT_GE(page.top, a.bottom);
  EXPECT_LE(page.bottom, 300);
  f.tabs.AdjustRect(TRUE, &page);
  EXPECT_EQ(page.top, 0);
  EXPECT_EQ(page.bottom, 300);
  // Setting the selection in code tells nobody.
  EXPECT_TRUE(f.host.codes.empty());
  EXPECT_TRUE(f.tabs.DeleteAllItems());
  EXPECT_EQ(f.tabs.GetCurSel(), -1);
}

TEST(TabCtrl, ATapNotifiesChangingThenChangeAndChangingCanRefuse) {
  Fixture f;
  ASSERT_TRUE(au::SelectTab(1522, 1, f.host.m_hWnd));
  EXPECT_EQ(f.tabs.GetCurSel(), 1);
  EXPECT_EQ(f.host.codes, (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}));
  EXPECT_EQ(f.host.selections, (std::vector<int>{0, 1}));
  // The tab already selected: nothing.
  f.host.codes.clear();
  au::SelectTab(1522, 1, f.host.m_hWnd);
  EXPECT_TRUE(f.host.codes.empty());
  f.host.refuse = true;
  au::SelectTab(1522, 2, f.host.m_hWnd);
  EXPECT_EQ(f.tabs.GetCurSel(), 1);
  EXPECT_EQ(f.host.codes, std::vector<UINT>{TCN_SELCHANGING});
}

}  // namespace
