// The drawing class layer: objects own their handles; a paint DC draws into
// its window's surface.
#include <gtest/gtest.h>

#include "platform/automation/automation.h"
#include "platform/display/display.h"
#include "platform/gdi/gdi_classes.h"

TEST(DrawingClasses, MemoryDcObjectsAndAPaintDc) {
  plat::automation::Session s;
  CDC mem;
  ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
  CBitmap bmp;
  ASSERT_TRUE(bmp.CreateBitmap(8, 8, 1, 32, nullptr));
  mem.SelectObject(&bmp);
  mem.FillSolidRect(0, 0, 8, 8, RGB(255, 255, 255));
  CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ old = mem.SelectObject(&pen);
  mem.MoveTo(0, 3);
  mem.LineTo(8, 3);
  mem.SelectObject(old);
  EXPECT_EQ(mem.GetPixel(7, 3), RGB(255, 0, 0));
  EXPECT_EQ(mem.GetPixel(7, 4), RGB(255, 255, 255));
  BITMAP bm;
  bmp.GetBitmap(&bm);
  EXPECT_EQ(bm.bmWidth, 8);
  CBitmap ok;
  EXPECT_TRUE(ok.LoadBitmap(530));  // the title bar's OK picture
  ok.GetBitmap(&bm);
  EXPECT_EQ(bm.bmHeight, 22);

  struct Painted : CWnd {
    void OnPaint() override {
      CPaintDC dc(this);
      CBrush blue(RGB(0, 0, 255));
      CRect r(0, 0, 20, 10);
      dc.FillRect(&r, &blue);
    }
  } w;
  ASSERT_TRUE(w.Create("STATIC", "", WS_POPUP | WS_VISIBLE, CRect(10, 10, 50, 30), nullptr, 0));
  plat::automation::Settle();
  int sw, sh;
  std::vector<std::uint32_t> px;
  plat::display::ComposeScreen(sw, sh, px);
  EXPECT_EQ(px[static_cast<std::size_t>(12 * sw + 12)], 0x0000FFu);  // inside the painted strip
  EXPECT_NE(px[static_cast<std::size_t>(25 * sw + 45)], 0x0000FFu);
}
