#include "rovlink/search_dialog.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/text.h"
#include "platform/devices/bluetooth.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "rovlink/dialog_messages.h"
#include "rovlink/dialog_module.h"
#include "rovlink/dialog_support.h"
#include "rovlink/link_state.h"
#include "rovlink/ui_texts.h"

namespace rovlink {

namespace {

constexpr int kFrame1 = 1009, kFrame2 = 1010, kHeading = 1077, kList = 1007;
constexpr int kUpdate = 1008, kToBase = 1011, kToRover = 1012;
constexpr COLORREF kBackground = RGB(236, 238, 238);

// What the last search found, in the order found; read by the buttons.
struct Found {
  std::mutex lock;
  std::vector<std::uint64_t> address;
  std::vector<std::u16string> name;  // as listed, without a link's suffix
};
Found& Table() {
  static Found f;
  return f;
}

DialogThread& SearchThread() {
  static DialogThread t;
  return t;
}
DialogThread& Animation() {
  static DialogThread t;
  return t;
}

std::u16string ToU16(const std::wstring& w) { return std::u16string(w.begin(), w.end()); }
std::string ToCp1252(const std::u16string& s) { return plat::WideToCp1252(std::wstring(s.begin(), s.end())); }

void RunSearchAnimation(plat::Worker& self, HWND d) {
  bool first = true;
  while (self.SleepFor(1000)) {
    first = !first;
    ShowItem(d, kFrame1, first);
    ShowItem(d, kFrame2, !first);
  }
}

void RunDeviceSearch(plat::Worker&, HWND d) {
  EnableItem(d, kUpdate, false);
  Animation().Start([d](plat::Worker& self) { RunSearchAnimation(self, d); });
  SendDlgItemMessage(d, kList, LB_RESETCONTENT, 0, 0);
  std::vector<plat::devices::BtDevice> devices;
  if (!plat::devices::Bluetooth().Inquiry(kMaxFoundDevices, devices)) {
    SendDlgItemMessage(d, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(UiText8(72).c_str()));
  } else {
    Found& t = Table();
    {
      std::lock_guard<std::mutex> g(t.lock);
      t.address.clear();
      t.name.clear();
    }
    std::uint64_t base = Link(kBase).address.load(), rover = Link(kRover).address.load();
    for (std::size_t i = 0; i < devices.size() && i < static_cast<std::size_t>(kMaxFoundDevices); ++i) {
      const auto& dev = devices[i];
      std::u16string name = dev.name.empty() ? ToU16(UiText(70)) : ToU16(plat::Cp1252ToWide(plat::Utf8ToCp1252(dev.name)));
      std::string entry = ToCp1252(name);
      if (dev.address == base) entry += " (Base)";
      else if (dev.address == rover) entry += " (Rover)";
      {
        std::lock_guard<std::mutex> g(t.lock);
        t.address.push_back(dev.address);
        t.name.push_back(name);
      }
      SendDlgItemMessage(d, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    }
  }
  Animation().Stop();
  ShowItem(d, kFrame1, true);
  ShowItem(d, kFrame2, false);
  EnableItem(d, kUpdate, true);
}

void SetDeviceName(ReceiverLink& L, const std::u16string& n) {
  std::lock_guard<std::mutex> g(L.nameLock);
  std::fill(std::begin(L.name), std::end(L.name), u'\0');
  n.copy(L.name, 11);
}

// The chosen device becomes the link's; a link that had it gives it up.
void Assign(HWND d, Role r) {
  int row = static_cast<int>(SendDlgItemMessage(d, kList, LB_GETCURSEL, 0, 0));
  std::uint64_t address;
  std::u16string name;
  {
    Found& t = Table();
    std::lock_guard<std::mutex> g(t.lock);
    if (row < 0 || row >= static_cast<int>(t.address.size())) return;
    address = t.address[static_cast<std::size_t>(row)];
    name = t.name[static_cast<std::size_t>(row)];
  }
  ReceiverLink& L = Link(r);
  L.address = address;
  L.cable = 0;
  MoveLink(r, kBtToConnect);
  SetDeviceName(L, name);
  const Role otherRole = r == kBase ? kRover : kBase;
  ReceiverLink& other = Link(otherRole);
  if (other.address.load() == address) {
    MoveLink(otherRole, kNoReceiver);
    other.address = 0;
    SetDeviceName(other, u"");
  }
  MessageBox(d, UiText8(r == kBase ? 13 : 14).c_str(), UiText8(r == kBase ? 4 : 5).c_str(), MB_OK | MB_ICONINFORMATION);
}

void OnOpen(HWND d) {
  SetUiText(d, kUpdate, 12);
  SetUiText(d, kHeading, 11);
  SetUiText(d, kToBase, 2);
  SetUiText(d, kToRover, 3);
  Found& t = Table();
  std::lock_guard<std::mutex> g(t.lock);
  t.address.clear();
  t.name.clear();
}

bool OnCommand(HWND d, WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case kUpdate:
      // One search at a time: the button is off while one runs.
      SearchThread().Start([d](plat::Worker& self) { RunDeviceSearch(self, d); });
      return true;
    case kToBase: Assign(d, kBase); return true;
    case kToRover: Assign(d, kRover); return true;
    case IDOK: EndDialog(d, IDOK); return true;
    case IDCANCEL: EndDialog(d, kClosedByBox); return true;
  }
  return false;
}

// A search still running would write into a closed screen.
void StopSearch() {
  SearchThread().Stop();
  Animation().Stop();
}

}  // namespace

INT_PTR searchDialogProc(HWND d, UINT msg, WPARAM wParam, LPARAM) {
  static const DialogSteps steps{0, 96, true, OnOpen, OnCommand, nullptr, StopSearch, kBackground};
  return AnswerDialog(steps, d, msg, wParam);
}

}  // namespace rovlink
