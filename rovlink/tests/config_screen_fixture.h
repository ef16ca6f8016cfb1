#pragma once
// A configuration screen of the library driven headless, with the selected
// link attached to a scripted receiver.
#include <functional>
#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/core/msgbox.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/shell.h"
#include "platform/ui/window.h"
#include "rovlink/rovlink.h"
#include "rovlink/ui_texts.h"
#include "rovlink/tests/link_fixture.h"

namespace rovlink::testing {

namespace ui = plat::automation;

// The rows of the list box id of the active dialog.
inline std::vector<std::string> ListRows(int id) {
  std::vector<std::string> rows;
  HWND list = ui::Control(id);
  int n = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char row[64] = {};
    SendMessage(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(row));
    rows.push_back(row);
  }
  return rows;
}

// Each language on a portrait and on a landscape screen.
struct ScreenCase {
  int language, width, height;
};
inline constexpr ScreenCase kEveryScreen[] = {{1, 240, 320}, {0, 240, 320}, {1, 320, 240}, {0, 320, 240}};

class ConfigScreen : public LinkTest {
 protected:
  static void UseScreen(const ScreenCase& c) {
    uiLanguage = c.language;
    plat::ui::SetScreenSize(c.width, c.height);
  }
  // The role's link on Bluetooth to rx, its receiver of the given kind, and
  // the role selected for the screens.
  void Attach(Role r, ReceiverSim& rx, int kind) {
    AttachBluetooth(r, rx);
    Link(r).receiverKind = kind;
    selectDevice(r);
  }
  static void Steps(const std::function<void(ui::Script&)>& steps) {
    ui::Script script;
    steps(script);
    ui::Run(script);
  }
  // The title bar's OK, which is no control of the dialog.
  static void TapOk() { SendMessage(ui::ActiveDialog(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }
  static std::vector<std::string> BoxTexts() {
    std::vector<std::string> out;
    for (const auto& b : plat::RecordedMessageBoxes()) out.push_back(b.text);
    return out;
  }
  ui::Session session_;
};

}  // namespace rovlink::testing
