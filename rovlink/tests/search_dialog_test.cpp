// The Bluetooth device search, opened from the device screen.
#include <gtest/gtest.h>

#include <memory>

#include "platform/gdi/gdi.h"
#include "platform/testing/receiver_sim/fake_bluetooth.h"
#include "platform/ui/controls.h"
#include "rovlink/tests/config_screen_fixture.h"

namespace rovlink::testing {

namespace {

using plat::testing::FakeBluetooth;

// A handheld whose Bluetooth cannot begin an inquiry.
class NoRadio : public FakeBluetooth {
 public:
  bool Inquiry(int, std::vector<plat::devices::BtDevice>&) override { return false; }
};

void SetName(Role r, const std::u16string& n) {
  std::lock_guard<std::mutex> g(Link(r).nameLock);
  std::fill(std::begin(Link(r).name), std::end(Link(r).name), u'\0');
  n.copy(Link(r).name, 11);
}

std::u16string NameOf(Role r) {
  std::lock_guard<std::mutex> g(Link(r).nameLock);
  return Link(r).name;
}

class DeviceSearch : public ConfigScreen {
 protected:
  ~DeviceSearch() override { plat::devices::SetBluetoothBackend(nullptr); }
  void UseBackend(std::shared_ptr<FakeBluetooth> bt) {
    bt_ = bt;
    plat::devices::SetBluetoothBackend(bt);
  }
  std::shared_ptr<FakeBluetooth> bt_;
};

// What the active dialog answers for its background and its static texts:
// the colours its brushes paint and those it sets for the texts.
struct Colours {
  COLORREF dialog, texts, textBack, textBrush;
};

COLORREF Painted(HDC dc, LRESULT brush) {
  RECT r{0, 0, 1, 1};
  FillRect(dc, &r, reinterpret_cast<HBRUSH>(brush));
  return GetPixel(dc, 0, 0);
}

Colours ActiveColours() {
  HWND d = ui::ActiveDialog();
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP picture = CreateCompatibleBitmap(screen, 1, 1);
  HGDIOBJ old = SelectObject(dc, picture);
  Colours c{};
  WPARAM w = reinterpret_cast<WPARAM>(dc);
  c.dialog = Painted(dc, SendMessage(d, WM_CTLCOLORDLG, w, reinterpret_cast<LPARAM>(d)));
  SetTextColor(dc, RGB(255, 255, 255));
  c.textBrush = Painted(dc, SendMessage(d, WM_CTLCOLORSTATIC, w, reinterpret_cast<LPARAM>(ui::Control(1077))));
  c.texts = GetTextColor(dc);
  c.textBack = GetBkColor(dc);
  SelectObject(dc, old);
  DeleteObject(picture);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return c;
}

}  // namespace

// Found devices are listed with the link that has them; assigning one to
// the other link takes it from the first, and names keep 11 characters
// without the link's suffix.
TEST_F(DeviceSearch, ListsAndAssignsDevices) {
  auto bt = std::make_shared<FakeBluetooth>();
  bt->SetDevices({{7, "R10 base"}, {9, "Receiver 123456"}, {11, ""}});
  UseBackend(bt);
  ReceiverSim rx;
  AttachBluetooth(kBase, rx);
  Link(kBase).address = 7;
  SetName(kBase, u"R10 base");
  Steps([](ui::Script& s) {
    s.Click(1008);  // device screen: search
    s.Do([] {
      EXPECT_EQ(ui::WindowTextOf(ui::ActiveDialog()), "B\xFAsqueda");
      EXPECT_TRUE(ListRows(1007).empty());
    });
    s.Click(1008).Advance(100).Do([] {
      EXPECT_EQ(ListRows(1007), (std::vector<std::string>{"R10 base (Base)", "Receiver 123456", "Desconocido"}));
      EXPECT_TRUE(ui::IsEnabled(1008));
      EXPECT_TRUE(ui::IsVisible(1009));
      EXPECT_FALSE(ui::IsVisible(1010));
    });
    s.SelectList(1007, 0).Click(1012).AnswerBox(IDOK, "Rover asignado correctamente");
    s.SelectList(1007, 1).Click(1011).AnswerBox(IDOK, "Base asignada correctamente");
    s.Click(1008).Advance(100).Do([] {
      EXPECT_EQ(ListRows(1007), (std::vector<std::string>{"R10 base (Rover)", "Receiver 123456 (Base)", "Desconocido"}));
      TapOk();
    });
    s.Do([] {  // back on the device screen
      EXPECT_EQ(ui::Text(1017), "Receiver 12");
      EXPECT_EQ(ui::Text(1016), "R10 base");
      EXPECT_TRUE(ui::IsChecked(1012));
      EXPECT_TRUE(ui::IsChecked(1014));
      TapOk();
    });
  });
  EXPECT_EQ(selectDevices(nullptr), 1);
  EXPECT_EQ(Link(kRover).address.load(), 7u);
  EXPECT_EQ(NameOf(kRover), u"R10 base");
  EXPECT_EQ(Link(kRover).state.load(), kBtToConnect);
  EXPECT_EQ(Link(kBase).address.load(), 9u);
  EXPECT_EQ(NameOf(kBase), u"Receiver 12");
  EXPECT_EQ(Link(kBase).state.load(), kBtToConnect);
  EXPECT_FALSE(Link(kBase).Stream()) << "the search let the Bluetooth link go";
  EXPECT_EQ(Lib().supervisorPause.load(), 0);
}

// Assigning a device that the other link has clears that link.
TEST_F(DeviceSearch, AssigningTakesTheDeviceFromTheOtherLink) {
  auto bt = std::make_shared<FakeBluetooth>();
  bt->SetDevices({{7, "R10"}});
  UseBackend(bt);
  Link(kBase).address = 7;
  Link(kBase).state = kBtToConnect;
  SetName(kBase, u"R10");
  uiLanguage = 0;
  Steps([](ui::Script& s) {
    s.Click(1008).Click(1008).Advance(100);
    s.SelectList(1007, 0).Click(1012).AnswerBox(IDOK, "Rover assigned");
    s.Do(TapOk).Do(TapOk);
  });
  EXPECT_EQ(selectDevices(nullptr), 1);
  EXPECT_EQ(Link(kBase).state.load(), kNoReceiver);
  EXPECT_EQ(Link(kBase).address.load(), 0u);
  EXPECT_EQ(NameOf(kBase), u"");
  EXPECT_EQ(Link(kRover).address.load(), 7u);
}

// Without a working radio the list says so, and the assignment buttons do
// nothing.
TEST_F(DeviceSearch, NoRadioFindsNothingAndSaysSo) {
  UseBackend(std::make_shared<NoRadio>());
  Steps([](ui::Script& s) {
    s.Click(1008).Click(1011).Click(1008).Advance(100).Do([] {
      EXPECT_EQ(ListRows(1007), std::vector<std::string>{"Error inizializando bluetooth"});
      EXPECT_TRUE(ui::IsEnabled(1008));
    });
    s.SelectList(1007, 0).Click(1011).Click(1012);
    s.Close().Close();
  });
  EXPECT_EQ(selectDevices(nullptr), 0);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(Link(kBase).state.load(), kNoReceiver);
}

// Texts are black on the screen's background: the search has its own
// shade, the device screen the library's.
TEST_F(DeviceSearch, DrawsTextsBlackOnItsOwnBackground) {
  UseBackend(std::make_shared<FakeBluetooth>());
  auto expect = [](COLORREF background) {
    Colours c = ActiveColours();
    EXPECT_EQ(c.dialog, background);
    EXPECT_EQ(c.textBrush, background);
    EXPECT_EQ(c.textBack, background);
    EXPECT_EQ(c.texts, RGB(0, 0, 0));
  };
  Steps([&](ui::Script& s) {
    s.Do([&] { expect(RGB(236, 237, 238)); });
    s.Click(1008).Do([&] { expect(RGB(236, 238, 238)); });
    s.Close().Do([&] { expect(RGB(236, 237, 238)); });
    s.Close();
  });
  EXPECT_EQ(selectDevices(nullptr), 0);
}

}  // namespace rovlink::testing
