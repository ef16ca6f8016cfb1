#pragma once
// A configuration screen of the library driven headless, with the selected
// link attached to a scripted receiver.
#include <functional>
#include <string>

#include "platform/automation/automation.h"
#include "platform/core/msgbox.h"
#include "platform/ui/dialog.h"
#include "platform/ui/shell.h"
#include "rovlink/rovlink.h"
#include "rovlink/tests/link_fixture.h"

namespace rovlink::testing {

namespace ui = plat::automation;

class ConfigScreen : public LinkTest {
 protected:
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
