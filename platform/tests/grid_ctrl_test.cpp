// The grid control as a screen uses it: taps, drags and keys, in-place
// editing that reports changed texts only, read-only cells, the virtual
// mode and the auto-size hook.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/automation/automation.h"
#include "platform/automation/grid.h"
#include "platform/testing/screen_layout.h"
#include "platform/ui/grid_ctrl.h"

namespace au = plat::automation;

namespace {

struct Host : CWnd {
  std::vector<NM_GRIDVIEW> notes;
  int dispInfoAsked = 0;
  std::function<std::string(int, int)> virtualText;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* r) override {
    auto* h = reinterpret_cast<NMHDR*>(lParam);
    if (h->code == GVN_GETDISPINFO) {
      auto* info = reinterpret_cast<GV_DISPINFO*>(lParam);
      ++dispInfoAsked;
      if (virtualText) info->item.strText = virtualText(info->item.row, info->item.col);
      return TRUE;
    }
    notes.push_back(*reinterpret_cast<NM_GRIDVIEW*>(lParam));
    return CWnd::OnNotify(wParam, lParam, r);
  }
  int Count(UINT code) const {
    int n = 0;
    for (const auto& x : notes) n += x.hdr.code == code;
    return n;
  }
};

// A grid whose auto-size gives every column a width of its own choosing.
struct FixedWidthGrid : CGridCtrl {
  int AutoSizeColumnWidth(int col, int) override { return 50 + 10 * col; }
};

struct Fixture {
  au::Session session;
  Host host;
  explicit Fixture(CGridCtrl& grid, int rows = 6, int cols = 3) {
    host.Create("STATIC", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 240, 320), nullptr, 0);
    grid.Create(CRect(0, 0, 240, 200), &host, 1001);
    grid.SetColumnCount(cols);
    grid.SetRowCount(rows);
    grid.SetFixedRowCount(1);
    for (int c = 0; c < cols; ++c) grid.SetItemText(0, c, ("Col" + std::to_string(c)).c_str());
    for (int r = 1; r < rows; ++r)
      for (int c = 0; c < cols; ++c) grid.SetItemText(r, c, (std::to_string(r) + "." + std::to_string(c)).c_str());
    for (int c = 0; c < cols; ++c) grid.SetColumnWidth(c, 70);
    au::Settle();
  }
};

}  // namespace

TEST(Grid, ATapChoosesACellAndASecondTapEditsIt) {
  CGridCtrl grid;
  Fixture f(grid);
  ASSERT_TRUE(au::TapGridCell(1001, 2, 1, false, f.host.m_hWnd));
  EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1));
  EXPECT_EQ(grid.GetSelectedRange().Count(), 1);
  EXPECT_EQ(f.host.Count(NM_CLICK), 1);
  EXPECT_FALSE(grid.IsEditing());
  au::TapGridCell(1001, 2, 1, false, f.host.m_hWnd);
  ASSERT_TRUE(grid.IsEditing());
  EXPECT_EQ(f.host.Count(GVN_BEGINLABELEDIT), 1);
  HWND editor = au::Control(IDC_INPLACE_CONTROL, f.host.m_hWnd);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(au::WindowTextOf(editor), "2.1");
  SetWindowText(editor, "nuevo");
  au::PressKey(VK_RETURN);
  au::Settle();
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(au::GridCellText(1001, 2, 1, f.host.m_hWnd), "nuevo");
  EXPECT_EQ(f.host.Count(GVN_ENDLABELEDIT), 1);
}

// The end of an edit is told only when the text changed; Escape puts the
// cell's text back and tells nothing either.
TEST(Grid, EndOfEditIsToldForAChangedTextOnly) {
  struct Case {
    const char* typed;
    UINT key;
    const char* cell;
    int ends;
  } cases[] = {
      {"3.0", VK_RETURN, "3.0", 0},
      {"otro", VK_RETURN, "otro", 1},
      {"otro", VK_ESCAPE, "3.0", 0},
      {"", VK_RETURN, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    CGridCtrl grid;
    Fixture f(grid);
    grid.SetFocusCell(3, 0);
    grid.SetSelectedRange(3, 0, 3, 0);
    SetFocus(grid.m_hWnd);
    au::PressKey(VK_RETURN);  // Enter edits the focus cell
    ASSERT_TRUE(grid.IsEditing());
    SetWindowText(au::Control(IDC_INPLACE_CONTROL, f.host.m_hWnd), c.typed);
    au::PressKey(c.key);
    au::Settle();
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.GetItemText(3, 0), c.cell);
    EXPECT_EQ(f.host.Count(GVN_ENDLABELEDIT), c.ends);
  }
}

TEST(Grid, ReadOnlyCellsFixedRowsAndAGridWithoutEditingOpenNoEditor) {
  CGridCtrl grid;
  Fixture f(grid);
  grid.SetItemState(1, 0, GVIS_READONLY);
  au::TapGridCell(1001, 1, 0, false, f.host.m_hWnd);
  au::TapGridCell(1001, 1, 0, false, f.host.m_hWnd);
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(f.host.Count(GVN_BEGINLABELEDIT), 0);
  // The header takes the column and edits nothing.
  au::TapGridCell(1001, 0, 2, false, f.host.m_hWnd);
  EXPECT_EQ(grid.GetFocusCell(), CCellID(0, 2));
  EXPECT_EQ(grid.GetSelectedRange().GetMinRow(), 1);
  EXPECT_EQ(grid.GetSelectedRange().GetMaxRow(), 5);
  grid.SetEditable(FALSE);
  au::TapGridCell(1001, 2, 2, false, f.host.m_hWnd);
  au::TapGridCell(1001, 2, 2, false, f.host.m_hWnd);
  EXPECT_FALSE(grid.IsEditing());
}

TEST(Grid, ADragSelectsTheRangeItCrosses) {
  CGridCtrl grid;
  Fixture f(grid);
  ASSERT_TRUE(au::DragGridCells(1001, 2, 0, 4, 1, f.host.m_hWnd));
  CCellRange r = grid.GetSelectedRange();
  EXPECT_EQ(r.GetMinRow(), 2);
  EXPECT_EQ(r.GetMaxRow(), 4);
  EXPECT_EQ(r.GetMinCol(), 0);
  EXPECT_EQ(r.GetMaxCol(), 1);
  EXPECT_FALSE(grid.IsEditing());
}

TEST(Grid, KeysMoveTheFocusCell) {
  struct Case {
    UINT key;
    CCellID from, to;
  } cases[] = {
      {VK_DOWN, {2, 1}, {3, 1}},  {VK_UP, {2, 1}, {1, 1}},     {VK_UP, {1, 1}, {1, 1}},
      {VK_LEFT, {2, 1}, {2, 0}},  {VK_RIGHT, {2, 2}, {2, 2}},  {VK_HOME, {40, 1}, {1, 1}},
      {VK_END, {2, 0}, {99, 0}},  {VK_NEXT, {1, 0}, {1 + 0, 0}}, {VK_PRIOR, {50, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    CGridCtrl grid;
    Fixture f(grid, 100, 3);
    grid.SetFocusCell(c.from);
    SetFocus(grid.m_hWnd);
    au::PressKey(c.key);
    CCellID at = grid.GetFocusCell();
    if (c.key == VK_NEXT) {
      EXPECT_GT(at.row, 5);  // a page of rows further
    } else if (c.key == VK_PRIOR) {
      EXPECT_LT(at.row, 50);
      EXPECT_GT(at.row, 40);
    } else {
      EXPECT_EQ(at, c.to);
    }
    // The focus cell is in view.
    int r0, r1, c0, c1;
    grid.VisibleCells(r0, r1, c0, c1);
    EXPECT_GE(at.row, r0);
    EXPECT_LE(at.row, r1);
  }
}

// The virtual mode keeps no cells: every text is asked of the parent, and a
// paint asks only for the rows in view, however many rows there are.
TEST(Grid, VirtualModeAsksForTheCellsInViewOnly) {
  CGridCtrl grid;
  au::Session session;
  Host host;
  host.virtualText = [](int r, int c) { return r == 0 ? "T" + std::to_string(c) : std::to_string(r * 10 + c); };
  host.Create("STATIC", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 240, 320), nullptr, 0);
  grid.Create(CRect(0, 0, 240, 200), &host, 1001);
  grid.SetVirtualMode(TRUE);
  grid.SetColumnCount(4);
  grid.SetRowCount(100000);
  grid.SetFixedRowCount(1);
  au::Settle();
  EXPECT_EQ(au::GridCellText(1001, 99999, 3, host.m_hWnd), "999993");
  EXPECT_FALSE(grid.SetItemText(5, 1, "x"));  // nothing to keep it in
  host.dispInfoAsked = 0;
  grid.Invalidate();
  au::Settle();
  int r0, r1, c0, c1;
  grid.VisibleCells(r0, r1, c0, c1);
  EXPECT_GT(host.dispInfoAsked, 0);
  EXPECT_LE(host.dispInfoAsked, (r1 - r0 + 2) * 4);
  grid.SetScrollPos32(SB_VERT, 1 << 30);  // to the end
  EXPECT_EQ(grid.GetTopRow() + (r1 - r0), 99999);
  // A tap on a virtual cell chooses it and edits nothing.
  au::TapGridCell(1001, 99998, 0, false, host.m_hWnd);
  au::TapGridCell(1001, 99998, 0, false, host.m_hWnd);
  EXPECT_EQ(grid.GetFocusCell(), CCellID(99998, 0));
  EXPECT_FALSE(grid.IsEditing());
}

TEST(Grid, AutoSizeTakesTheHookOrTheWidestText) {
  {
    FixedWidthGrid grid;
    Fixture f(grid);
    grid.AutoSizeColumns();
    EXPECT_EQ(grid.GetColumnWidth(0), 50);
    EXPECT_EQ(grid.GetColumnWidth(2), 70);
  }
  CGridCtrl grid;
  Fixture f(grid);
  grid.SetItemText(3, 1, "a rather longer text than the rest");
  grid.AutoSizeColumns();
  HDC dc = GetDC(grid.m_hWnd);
  HGDIOBJ old = SelectObject(dc, grid.CellFont(3, 1));
  SIZE s{};
  std::string t = "a rather longer text than the rest";
  GetTextExtentPoint32(dc, t.c_str(), static_cast<int>(t.size()), &s);
  SelectObject(dc, old);
  ReleaseDC(grid.m_hWnd, dc);
  EXPECT_EQ(grid.GetColumnWidth(1), s.cx + 6);
  EXPECT_TRUE(plat::testing::LayoutFaults(f.host.m_hWnd, 240, 320).empty());
  grid.SetColumnWidth(1, 40);
  std::vector<std::string> faults = plat::testing::LayoutFaults(f.host.m_hWnd, 240, 320);
  ASSERT_FALSE(faults.empty());
  EXPECT_NE(faults[0].find("column 1 cell \"a rather"), std::string::npos) << faults[0];
}

TEST(Grid, DeletingRowsKeepsTheOthersInOrder) {
  CGridCtrl grid;
  Fixture f(grid, 8, 2);
  grid.SetFocusCell(6, 1);
  grid.DeleteRows({2, 3, 5});
  ASSERT_EQ(grid.GetRowCount(), 5);
  std::vector<std::string> left;
  for (int r = 1; r < grid.GetRowCount(); ++r) left.push_back(grid.GetItemText(r, 0));
  EXPECT_EQ(left, (std::vector<std::string>{"1.0", "4.0", "6.0", "7.0"}));
  EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 1));  // the focus follows its row
  EXPECT_EQ(grid.InsertRow(""), 5);
  EXPECT_EQ(grid.GetRowHeight(5), grid.GetRowHeight(4));
}

TEST(Grid, AListCellOffersItsColumnsChoices) {
  CGridCtrl grid;
  Fixture f(grid);
  grid.SetColumnChoices(2, {"A", "B", "C"}, CBS_DROPDOWNLIST);
  grid.SetCellType(2, 2, GridCellKind("CGridCellCombo"));
  grid.SetFocusCell(2, 2);
  grid.SetSelectedRange(2, 2, 2, 2);
  grid.EditCell(2, 2);
  HWND list = au::Control(IDC_INPLACE_CONTROL, f.host.m_hWnd);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(SendMessage(list, CB_GETCOUNT, 0, 0), 3);
  ASSERT_TRUE(au::SelectCombo(IDC_INPLACE_CONTROL, 1, f.host.m_hWnd));
  au::Settle();
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(grid.GetItemText(2, 2), "B");
  EXPECT_EQ(f.host.Count(GVN_ENDLABELEDIT), 1);
}

namespace {

// A grid whose rows past the header are written by their filler, "row.col"
// but for one wide text far down; it notes the rows it fills.
struct LazyGrid : CGridCtrl {
  static constexpr int kWideRow = 7777;
  std::vector<int> filled;
  static std::string Text(int r, int c) {
    return r == kWideRow && c == 1 ? "the one wide text of the table" : std::to_string(r) + "." + std::to_string(c);
  }
  void FillDeferredRow(int row) override {
    filled.push_back(row);
    for (int c = 0; c < GetColumnCount(); ++c) SetItemText(row, c, Text(row, c).c_str());
  }
  void DeferredCell(int row, int col, std::string& text, int& image) const override {
    text = Text(row, col);
    image = -1;
  }
};

int TextWidth(CGridCtrl& grid, const std::string& t) {
  HDC dc = GetDC(grid.m_hWnd);
  HGDIOBJ old = SelectObject(dc, grid.CellFont(0, 0));
  SIZE s{};
  GetTextExtentPoint32(dc, t.c_str(), static_cast<int>(t.size()), &s);
  SelectObject(dc, old);
  ReleaseDC(grid.m_hWnd, dc);
  return static_cast<int>(s.cx);
}

}  // namespace

TEST(Grid, DeferredRowsAreFilledOnlyWhenDrawnOrUsed) {
  LazyGrid grid;
  Fixture f(grid, 10000, 3);
  grid.SetItemText(4, 0, "dropped");
  grid.DeferRows(1);
  grid.AutoSizeColumns();
  grid.Invalidate();
  au::Settle();
  int r0, r1, c0, c1;
  grid.VisibleCells(r0, r1, c0, c1);
  for (int r : grid.filled) EXPECT_TRUE(r >= r0 && r <= r1) << r;
  EXPECT_FALSE(grid.filled.empty());
  EXPECT_EQ(grid.GetItemText(4, 0), "4.0");  // what a row held before is the filler's now
  // Measuring and reading texts fill nothing, and the wide text far down
  // sets its column's width.
  EXPECT_EQ(grid.GetColumnWidth(1), TextWidth(grid, LazyGrid::Text(LazyGrid::kWideRow, 1)) + 6);
  EXPECT_EQ(grid.GetItemText(9000, 2), "9000.2");
  EXPECT_TRUE(grid.IsRowDeferred(9000));
  // A cell written or read for more than its text fills its row first.
  std::size_t before = grid.filled.size();
  grid.SetItemText(5000, 0, "x");
  EXPECT_EQ(grid.GetItemBkColour(6000, 1), CLR_DEFAULT);
  EXPECT_EQ(std::vector<int>(grid.filled.begin() + static_cast<long>(before), grid.filled.end()),
            (std::vector<int>{5000, 6000}));
  EXPECT_EQ(grid.GetItemText(5000, 0), "x");
  EXPECT_EQ(grid.GetItemText(5000, 1), "5000.1");
  // Deleting rows moves the deferral with its rows; an inserted row holds
  // its own cells.
  grid.DeleteRows({2, 3});
  EXPECT_FALSE(grid.IsRowDeferred(4998));
  EXPECT_EQ(grid.GetItemText(4998, 0), "x");
  EXPECT_TRUE(grid.IsRowDeferred(8998));
  int added = grid.InsertRow("new");
  EXPECT_FALSE(grid.IsRowDeferred(added));
  EXPECT_EQ(grid.GetItemText(added, 0), "new");
  // The last page fills the last rows.
  grid.SetScrollPos32(SB_VERT, 1 << 30);
  au::Settle();
  EXPECT_NE(std::find(grid.filled.begin(), grid.filled.end(), added - 1), grid.filled.end());
}

// Texts of like widths beyond what is measured whole: the widest of them,
// in the last row, still sets the width.
TEST(Grid, AutoSizeFitsTheWidestOfManyLikeTexts) {
  CGridCtrl grid;
  Fixture f(grid, 400, 1);
  std::vector<std::string> like = {"400000.000", "400000.00i", "400000.00l", "400000.00j", "400000.00f",
                                   "400000.00t", "400000.00r", "400000.00I", "400000.00:", "400000.00|"};
  std::string widest = like[0];
  for (const std::string& t : like)
    if (TextWidth(grid, t) > TextWidth(grid, widest)) widest = t;
  std::erase(like, widest);
  for (int r = 1; r < 399; ++r) grid.SetItemText(r, 0, like[static_cast<std::size_t>(r) % like.size()].c_str());
  grid.SetItemText(399, 0, widest.c_str());
  grid.AutoSizeColumns(GVS_DATA);
  EXPECT_EQ(grid.GetColumnWidth(0), TextWidth(grid, widest) + 6) << widest;
}
