// The device screen, driven as a person uses it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "platform/automation/automation.h"
#include "platform/core/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "rovlink/device_dialog.h"
#include "rovlink/dialog_module.h"
#include "rovlink/library_files.h"
#include "rovlink/progress_wait.h"
#include "rovlink/rovlink.h"
#include "rovlink/tests/link_fixture.h"

namespace rovlink::testing {

namespace {

namespace ui = plat::automation;

void SetDeviceName(Role r, const std::u16string& n) {
  std::lock_guard<std::mutex> g(Link(r).nameLock);
  std::fill(std::begin(Link(r).name), std::end(Link(r).name), u'\0');
  n.copy(Link(r).name, 11);
}

// The title bar's OK, which is no control of the dialog.
std::function<void()> TapOk() {
  return [] { SendMessage(ui::ActiveDialog(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); };
}

struct LinkSetup {
  int state, cable;
  std::u16string name;
  std::uint64_t address;
};

class DeviceScreen : public LinkTest {
 protected:
  void SetLinks(const LinkSetup& base, const LinkSetup& rover) {
    for (auto [r, s] : {std::pair{kBase, &base}, std::pair{kRover, &rover}}) {
      Link(r).state = s->state;
      Link(r).cable = s->cable;
      Link(r).address = s->address;
      SetDeviceName(r, s->name);
    }
  }
  // Runs the screen with the steps and returns selectDevices' result.
  int RunScreen(const std::function<void(ui::Script&)>& steps) {
    ui::Script script;
    steps(script);
    ui::Run(script);
    return selectDevices(nullptr);
  }
  bool Exists(const std::string& path) {
    std::FILE* f = std::fopen(root_.Real(path).c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
  }
  ui::Session session_;
};

}  // namespace

// What the screen shows when it opens, in both languages and both faces.
TEST_F(DeviceScreen, OpensWithTheLinksAsTheyAre) {
  struct Case {
    int language, useInternal;
    LinkSetup base, rover;
    const char *baseName, *roverName;
  } cases[] = {
      {1, 0, {kBtToConnect, 0, u"R10", 7}, {kNoReceiver, 0, u"", 0}, "R10", "Sin asignar"},
      {0, 0, {kCableToInit, 1, u"", 0}, {kBtReady, 0, u"", 9}, "No name", "No name"},
      {0, 0, {kCableToInit, 1, u"Cab", 0}, {kNoReceiver, 0, u"R20", 9}, "Cab", "Not assigned"},
      {1, 1, {kNoReceiver, 0, u"", 0}, {kCableReady, 0, u"R20", 9}, "Sin asignar", "R20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.baseName);
    uiLanguage = c.language;
    Lib().useInternal = c.useInternal;
    Lib().internalPort = 3;
    Lib().internalBaudIndex = 4;
    SetLinks(c.base, c.rover);
    int result = RunScreen([&](ui::Script& s) {
      s.Do([&] {
        EXPECT_EQ(ui::Text(1017), c.baseName);
        EXPECT_EQ(ui::Text(1016), c.roverName);
        EXPECT_EQ(ui::WindowTextOf(ui::ActiveDialog()), c.language ? "Seleccion de los dispositivos" : "Device selection");
        EXPECT_EQ(ui::Text(1056), "v2.0.387");
        EXPECT_EQ(ui::IsChecked(1123), c.useInternal == 1);
        EXPECT_EQ(ui::IsChecked(1013), c.base.cable == 1);
        EXPECT_EQ(ui::IsChecked(1012), c.base.cable == 0);
        EXPECT_EQ(ui::IsChecked(1015), c.rover.cable == 1);
        bool ext = c.useInternal == 0;
        for (int id : {1075, 1076, 1012, 1013, 1014, 1015, 1016, 1017}) EXPECT_EQ(ui::IsVisible(id), ext) << id;
        for (int id : {1125, 1028, 1128, 1124}) EXPECT_EQ(ui::IsVisible(id), !ext) << id;
        EXPECT_EQ(ui::IsVisible(1020), ext && c.base.cable == 1);
        EXPECT_EQ(ui::IsVisible(1021), ext && c.base.cable == 0);
        EXPECT_EQ(ui::Text(1028), "COM3");
        EXPECT_EQ(ui::Text(1128), "115200");
      });
      s.Close();
    });
    EXPECT_EQ(result, 0);  // closed, not accepted
    EXPECT_EQ(Link(kBase).state.load(), c.base.state);
    EXPECT_EQ(Link(kRover).state.load(), c.rover.state);
    EXPECT_FALSE(Exists("\\btaddrs"));
  }
}

// OK applies the Bluetooth/cable choices and stores the devices.
TEST_F(DeviceScreen, OkAppliesTheLinkChoicesAndStoresThem) {
  struct Case {
    const char* what;
    LinkSetup base, rover;
    int click;  // radio button the user taps
    int baseState, baseCable, roverState, roverCable;
  } cases[] = {
      {"rover to cable", {kBtReady, 0, u"R10", 7}, {kBtToConnect, 0, u"R20", 9}, 1015, kBtReady, 0, kCableToInit, 1},
      {"cable moves the other link to Bluetooth", {kNoReceiver, 0, u"", 0}, {kCableToInit, 1, u"", 0}, 1013,
       kCableToInit, 1, kNoReceiver, 0},
      {"a delivering link keeps its connection", {kCableReady, 0, u"R10", 7}, {kNoReceiver, 0, u"", 0}, 1013,
       kCableReady, 0, kNoReceiver, 0},
      {"Bluetooth without a name has no receiver", {kCableReady, 1, u"", 0}, {kBtToConnect, 0, u"R20", 9}, 1012,
       kNoReceiver, 0, kBtToConnect, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetLinks(c.base, c.rover);
    int result = RunScreen([&](ui::Script& s) {
      s.Click(c.click);
      s.Do([&] {
        if (c.click == 1013) {
          EXPECT_TRUE(ui::IsChecked(1014));
          EXPECT_FALSE(ui::IsChecked(1015));
          EXPECT_TRUE(ui::IsVisible(1019));
          EXPECT_TRUE(ui::IsVisible(1020));
        }
      });
      s.Do(TapOk());
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Link(kBase).state.load(), c.baseState);
    EXPECT_EQ(Link(kBase).cable.load(), c.baseCable);
    EXPECT_EQ(Link(kRover).state.load(), c.roverState);
    EXPECT_EQ(Link(kRover).cable.load(), c.roverCable);
    StoredDevices d;
    ASSERT_TRUE(ReadBtAddrsFile(d));
    EXPECT_EQ(d.cable[0], c.baseCable);
    EXPECT_EQ(d.cable[1], c.roverCable);
    EXPECT_EQ(d.address[0], c.base.address);
    EXPECT_EQ(d.name[0], c.base.name);
    EXPECT_EQ(d.name[1], c.rover.name);
  }
}

// Switching between the internal receiver and external ones hands over
// through the flags the supervisor acts on.
TEST_F(DeviceScreen, OkSwitchesBetweenInternalAndExternalReceivers) {
  struct Case {
    const char* what;
    int wasInternal, checkInternal, port, baud;  // port list and baud list rows chosen
    const char* file;                            // internalGPS.txt afterwards; nullptr: not written
    int useInternal, configured, baseState, roverState, external;
  } cases[] = {
      {"to internal", 0, 1, 2, 4, "1,3,4\r\n", 1, 0, kNoReceiver, kCableToInit, 0},
      {"internal, same settings", 1, 1, 0, 0, nullptr, 1, 1, kNoReceiver, kCableReady, 0},
      {"internal, other baud", 1, 1, 0, 2, "1,1,2\r\n", 1, 0, kNoReceiver, kCableReady, 0},
      {"back to external", 1, 0, 0, 0, "0,1,0\r\n", 0, 1, kBtToConnect, kCableToInit, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove(root_.Real("\\internalGPS.txt").c_str());
    Lib().useInternal = c.wasInternal;
    Lib().internalPort = 1;
    Lib().internalBaudIndex = 0;
    Lib().internalConfigured = c.wasInternal;
    Lib().externalReceivers = !c.wasInternal;
    Lib().externalRoverReading = !c.wasInternal;
    // The cable port the switch back opens is not there.
    ASSERT_TRUE(plat::devices::MapSerialPort("COM1", root_.Real("\\no-port")));
    SetLinks({c.wasInternal ? kNoReceiver : kBtReady, 0, u"R10", 7},
             {kCableReady, 1, u"", 0});
    std::uint64_t start = plat::NowMs();
    int result = RunScreen([&](ui::Script& s) {
      if (c.checkInternal != c.wasInternal) s.Click(1123);
      s.Do([&] { EXPECT_EQ(ui::IsVisible(1028), c.checkInternal == 1); });
      if (c.checkInternal) s.SelectCombo(1028, c.port).SelectCombo(1128, c.baud);
      s.Do(TapOk());
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Lib().useInternal.load(), c.useInternal);
    EXPECT_EQ(Lib().internalConfigured.load(), c.configured);
    EXPECT_EQ(Link(kBase).state.load(), c.baseState);
    EXPECT_EQ(Link(kRover).state.load(), c.roverState);
    EXPECT_EQ(Lib().externalReceivers.load(), c.external);
    EXPECT_EQ(Lib().externalRoverReading.load(), c.external);
    if (c.file) EXPECT_EQ(root_.Read("\\internalGPS.txt"), c.file);
    else EXPECT_FALSE(Exists("\\internalGPS.txt"));
    if (c.checkInternal != c.wasInternal) {
      EXPECT_GE(plat::NowMs() - start, 350u);  // the hand-over pauses
    }
  }
}

// A reader still on the rover link is waited for at most 2 s.
TEST_F(DeviceScreen, SwitchWaitsForTheRoverReaderAtMostTwoSeconds) {
  SetLinks({kBtReady, 0, u"R10", 7}, {kBtReady, 0, u"R20", 9});
  Link(kRover).reading = 1;
  std::uint64_t start = plat::NowMs();
  EXPECT_EQ(RunScreen([](ui::Script& s) { s.Click(1123).Do(TapOk()); }), 1);
  EXPECT_EQ(Link(kRover).reading.load(), 0);
  EXPECT_GE(plat::NowMs() - start, 2000u + 350u);
  EXPECT_EQ(Lib().useInternal.load(), 1);
}

// The progress bar steps once per started second, a second apart.
TEST_F(DeviceScreen, ProgressWaitStepsOncePerStartedSecond) {
  DialogTemplate t;
  t.cx = 139;
  t.cy = 180;
  t.items.push_back({kProgressBar, PROGRESS_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 5, 5, 120, 10});
  struct Case {
    int ms, steps;
  } cases[] = {{0, 0}, {1, 1}, {1000, 1}, {1001, 2}, {15000, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ms);
    ui::Script script;
    script.Do([&] {
      HWND d = ui::ActiveDialog();
      SendDlgItemMessage(d, kProgressBar, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
      SendDlgItemMessage(d, kProgressBar, PBM_SETSTEP, 1, 0);
      std::uint64_t start = plat::NowMs();
      waitWithProgress(d, c.ms);
      EXPECT_EQ(SendDlgItemMessage(d, kProgressBar, PBM_GETPOS, 0, 0), c.steps);
      EXPECT_EQ(plat::NowMs() - start, static_cast<std::uint64_t>(c.steps) * 1000u);
      EndDialog(d, IDOK);
    });
    ui::Run(script);
    EXPECT_EQ(DialogBoxIndirectParam(t, nullptr, [](HWND, UINT m, WPARAM, LPARAM) -> INT_PTR { return m == WM_INITDIALOG; }, 0),
              IDOK);
  }
}

}  // namespace rovlink::testing
