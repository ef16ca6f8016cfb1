#include "rovlink/radio_dialog.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "rovlink/answer_waits.h"
#include "rovlink/dialog_messages.h"
#include "rovlink/dialog_module.h"
#include "rovlink/dialog_support.h"
#include "rovlink/progress_wait.h"
#include "rovlink/receiver_tables.h"

namespace rovlink {

namespace {

constexpr int kProtocolList = 1023, kChannelList = 1024, kSensitivityList = 1025, kPowerList = 1026, kFormatList = 1027;
constexpr int kLabels[] = {1040, 1041, 1042, 1043, 1044};
constexpr int kLists[] = {kProtocolList, kChannelList, kSensitivityList, kPowerList, kFormatList};
constexpr int kAccept = 1018, kCancel = 1002, kProgressText = 1074;

constexpr const char* kProtocols[] = {"Transparent EOT time-out", "Transparent EOT character", "Packet Switched",
                                      "TrimMarkII/IIe", "TrimTalk 450S", "SATEL", "TT450S (HW)", "TRIMMARK 3"};

// The entry after the eight protocols, shown only for a receiver code that
// has none of them.
constexpr int kUnlistedEntry = 8;

// What the receiver had when the screen opened, as list positions and codes.
struct Current {
  Role role = kRover;
  int kind = 0;
  int protocolCode = 0;
  int protocolIndex = 0, channel = 0, sensitivity = 0, power = 0, format = 0;
};

struct RadioScreen {
  std::mutex lock;
  Current now;
  ReceiverTable channels;
  SpinnerWork work;
};
RadioScreen& Screen() {
  static RadioScreen s;
  return s;
}

}  // namespace

std::atomic<int> iCONFIG_RADIO_OK{0};

namespace {

bool TwoEntryRadio(int kind) { return kind < 2; }

// A code has a row when its list position leads back to it; any other
// would select, and then send back, a protocol the receiver does not use.
bool ListedProtocol(int code) {
  int index = radioProtocolToIndex(code);
  return index >= 0 && index < kUnlistedEntry && indexToRadioProtocol(index) == code;
}

// Kinds 0 and 1 know two protocols, numbered as their list.
int ProtocolIndexOf(int kind, int code) {
  if (TwoEntryRadio(kind)) return code;
  return ListedProtocol(code) ? radioProtocolToIndex(code) : kUnlistedEntry;
}
// The receiver's own code stands behind the unlisted entry.
int ProtocolCodeOf(const Current& c, int index) {
  if (TwoEntryRadio(c.kind)) return index;
  return index == kUnlistedEntry ? c.protocolCode : indexToRadioProtocol(index);
}
bool UnlistedChosen(const Current& c, int index) { return !TwoEntryRadio(c.kind) && index == kUnlistedEntry; }

void Add(HWND d, int list, const std::string& text) {
  SendDlgItemMessage(d, list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}
void Select(HWND d, int list, int index) { SendDlgItemMessage(d, list, CB_SETCURSEL, index, 0); }

void ShowRow(HWND d, int row, bool on) {
  ShowItem(d, kLabels[row], on);
  ShowItem(d, kLists[row], on);
}

void EnableInput(HWND d, bool on) {
  for (int id : kLists) EnableItem(d, id, on);
  EnableItem(d, kAccept, on);
  EnableItem(d, kCancel, on);
}

void RunRadioListThread(plat::Worker& self, HWND d, Current c) {
  RadioScreen& s = Screen();
  SetText(d, kProgressText, "");
  if (TwoEntryRadio(c.kind))
    for (int row : {2, 3, 4}) ShowRow(d, row, false);
  if (TwoEntryRadio(c.kind)) {
    Add(d, kProtocolList, "TrimTalk");
    Add(d, kProtocolList, "Transparent");
  } else {
    for (const char* p : kProtocols) Add(d, kProtocolList, p);
    if (c.protocolIndex == kUnlistedEntry) Add(d, kProtocolList, "? (" + std::to_string(c.protocolCode) + ")");
  }
  Select(d, kProtocolList, c.protocolIndex);
  for (int entry : {22, 23, 24}) Add(d, kSensitivityList, UiText8(entry));
  Select(d, kSensitivityList, c.sensitivity);
  if (c.kind == 2) {
    Add(d, kPowerList, "0.5 W");
    Add(d, kPowerList, "2 W");
    Select(d, kPowerList, c.power == 1 ? 0 : 1);
  } else {
    for (const char* p : {"0.1 W", "0.5 W", "1 W"}) Add(d, kPowerList, p);
    Select(d, kPowerList, c.power);
  }
  Add(d, kFormatList, "CMR+");
  Add(d, kFormatList, "RTCM 3.0");
  if (c.kind == 3) Add(d, kFormatList, UiText8(26));
  Select(d, kFormatList, c.format);
  if (!TwoEntryRadio(c.kind)) {
    ReceiverTable t;
    for (;;) {
      if (self.StopRequested() || Lib().stopping.load()) return;
      if ((c.role == kBase ? BGetChannelList(t) : RGetChannelList(t)) >= 1) break;
    }
    for (int i = 0; i < t.count; ++i) Add(d, kChannelList, t.first[static_cast<size_t>(i)] + " - " + t.second[static_cast<size_t>(i)] + " Hz");
    {
      std::lock_guard<std::mutex> g(s.lock);
      s.channels = t;
    }
    iCONFIG_RADIO_OK = 1;
    Select(d, kChannelList, c.channel - 1);
  }
  s.work.spinner = 0;
  EnableInput(d, true);
}

void OnOpen(HWND d) {
  RadioScreen& s = Screen();
  const int labelTexts[] = {111, 112, 113, 114, 43};
  for (int i = 0; i < 5; ++i) SetUiText(d, kLabels[i], labelTexts[i]);
  SetUiText(d, kAccept, 0);
  SetUiText(d, kCancel, 1);

  Current c;
  c.role = SelectedRole();
  const ReceiverLink& L = Link(c.role);
  c.kind = L.receiverKind.load();
  c.protocolCode = L.status.field[8].load();
  c.protocolIndex = ProtocolIndexOf(c.kind, c.protocolCode);
  c.channel = L.status.field[5].load();
  c.sensitivity = L.status.field[15].load();
  c.power = L.status.field[16].load();
  c.format = L.status.field[21].load();
  {
    std::lock_guard<std::mutex> g(s.lock);
    s.now = c;
    s.channels = ReceiverTable{};
  }

  EnableInput(d, false);
  ShowItem(d, kProgressBar, false);
  ShowItem(d, kProgressText, false);
  for (int i = 0; i < 8; ++i) ShowItem(d, 1057 + i, false);
  if (c.role == kRover) ShowRow(d, 4, false);
  iCONFIG_RADIO_OK = 0;
  s.work.Start(d, [d, c](plat::Worker& self) { RunRadioListThread(self, d, c); });
}

void StartProgress(HWND d, int steps) {
  SendDlgItemMessage(d, kProgressBar, PBM_SETRANGE, 0, MAKELPARAM(0, steps));
  SendDlgItemMessage(d, kProgressBar, PBM_SETSTEP, 1, 0);
  SendDlgItemMessage(d, kProgressBar, PBM_SETPOS, 0, 0);
}
void ShowProgress(HWND d, int textEntry) {
  SetUiText(d, kProgressText, textEntry);
  ShowItem(d, kProgressBar, true);
  ShowItem(d, kProgressText, true);
}
void Step(HWND d) { SendDlgItemMessage(d, kProgressBar, PBM_STEPIT, 0, 0); }
void HideProgress(HWND d) {
  ShowItem(d, kProgressBar, false);
  ShowItem(d, kProgressText, false);
}

struct Chosen {
  int protocolIndex, channel, sensitivity, power, powerIndex, format;
  bool channelChosen;
};

Chosen Take(HWND d, const Current& c) {
  RadioScreen& s = Screen();
  Chosen x{};
  // A list without a choice keeps the receiver's value: nothing invalid is sent.
  x.protocolIndex = Selection(d, kProtocolList);
  if (x.protocolIndex < 0) x.protocolIndex = c.protocolIndex;
  int row = Selection(d, kChannelList);
  {
    std::lock_guard<std::mutex> g(s.lock);
    x.channelChosen = row >= 0 && row < s.channels.count;
    x.channel = x.channelChosen ? std::atoi(s.channels.first[static_cast<size_t>(row)].c_str()) : c.channel;
  }
  if (TwoEntryRadio(c.kind)) {
    x.sensitivity = c.sensitivity;
    x.power = c.power;
    x.format = c.format;
    // The entry's position is what these receivers take as the channel.
    if (x.channelChosen) x.channel = row + 1;
    return x;
  }
  x.sensitivity = Selection(d, kSensitivityList);
  if (x.sensitivity < 0) x.sensitivity = c.sensitivity;
  x.powerIndex = Selection(d, kPowerList);
  if (x.powerIndex < 0) x.powerIndex = c.kind == 2 ? (c.power == 1 ? 0 : 1) : c.power;
  x.power = c.kind == 2 ? (x.powerIndex == 0 ? 1 : 3) : x.powerIndex;
  x.format = Selection(d, kFormatList);
  if (x.format < 0) x.format = c.format;
  return x;
}

void SendSetRadio(Role r, const Current& c, const Chosen& x) {
  char line[80];
  if (c.kind == 2)
    std::snprintf(line, sizeof line, "$SETRADIO %i %i %i %i\r\n", ProtocolCodeOf(c, x.protocolIndex), x.channel,
                  x.sensitivity, x.power);
  else
    std::snprintf(line, sizeof line, "$SETRADIO %i %i %i %i\r\n", x.channel, x.protocolIndex, x.sensitivity, x.powerIndex);
  SendCmd(r, line);
}

void RecordRadio(Role r, const Current& c, const Chosen& x) {
  StatusValues& st = Link(r).status;
  st.field[8] = ProtocolCodeOf(c, x.protocolIndex);
  st.field[5] = x.channel;
  st.field[15] = x.sensitivity;
  st.field[16] = x.power;
}

// Kinds 0 and 1 take the channel and the protocol one at a time.
void ApplyTwoEntryRadio(HWND d, Role r, const Current& c, const Chosen& x) {
  ReceiverLink& L = Link(r);
  L.busy = 1;
  char line[40];
  if (x.channelChosen && x.channel != c.channel) {
    std::snprintf(line, sizeof line, "$SETCH %i\r\n", x.channel - 1);
    SendCmd(r, line);
    L.status.field[5] = x.channel;
    waitWithProgress(d, 10000);
  }
  if (x.protocolIndex >= 0 && x.protocolIndex != c.protocolIndex) {
    std::snprintf(line, sizeof line, "$SETMODE %i\r\n", x.protocolIndex);
    SendCmd(r, line);
    L.status.field[8] = ProtocolCodeOf(c, x.protocolIndex);
    waitWithProgress(d, 10000);
  }
  L.busy = 0;
}

// Returns false when the screen stays open.
bool ApplyRover(HWND d, const Current& c, const Chosen& x, bool toRadio, bool radioChanged) {
  ReceiverLink& L = Link(kRover);
  HCURSOR old = nullptr;
  if (!TwoEntryRadio(c.kind)) {
    StartProgress(d, toRadio ? 18 : 15);
    if (radioChanged) {
      SendSetRadio(kRover, c, x);
      ShowProgress(d, 117);
      waitWithProgress(d, 15000);
      RecordRadio(kRover, c, x);
      L.status.field[21] = x.format;
    }
  } else if (radioChanged) {
    ApplyTwoEntryRadio(d, kRover, c, x);
  }
  if (toRadio) {
    SetUiText(d, kProgressText, 118);
    ShowItem(d, kProgressText, true);
    if (!radioChanged) old = WaitCursorOn();
    L.busy = 1;
    Pause(100);
    if (c.kind == 2) {
      if (radioChanged) Step(d);
      SendCmdWaitLong(kRover, "#STOPCONNECTION\r\n", "<OK", 5, 0);
      if (radioChanged) Step(d);
    } else {
      SendCmdWaitLong(kRover, "$SETSOURCE 0\r\n", "<OK", 10, 0);
      SendCmdWaitLong(kRover, "$SETKNTRIP\r\n", "<OK", 5, 0);
      Pause(1000);
    }
    L.status.field[13] = 0;
    L.busy = 0;
  }
  HideProgress(d);
  CursorBack(old);
  return true;
}

bool ApplyBase(HWND d, const Current& c, const Chosen& x, bool radioChanged) {
  ReceiverLink& L = Link(kBase);
  if (TwoEntryRadio(c.kind)) {
    if (radioChanged) ApplyTwoEntryRadio(d, kBase, c, x);
    HideProgress(d);
    return true;
  }
  bool formatChanged = x.format != c.format;
  int steps = 18 - (formatChanged ? 0 : 3) - (radioChanged ? 0 : 15);
  StartProgress(d, steps);
  if (radioChanged || formatChanged) ShowProgress(d, 117);
  if (formatChanged) {
    Step(d);
    L.busy = 1;
    Pause(100);
    char line[40];
    std::snprintf(line, sizeof line, "$SETRADIOOUT %i\r\n", x.format);
    Step(d);
    int answer = c.kind == 2 ? SendCmdWait2Long(kBase, line, "<OK", "<Error", 5, 0)
                             : SendCmdWaitLong(kBase, line, "<OK", 5, 0);
    Step(d);
    L.busy = 0;
    if (answer != 1) {
      HideProgress(d);
      EnableItem(d, kAccept, true);
      EnableItem(d, kCancel, true);
      MessageBox(d, UiText8(28).c_str(), UiText8(4).c_str(), MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
    L.status.field[21] = x.format;
  }
  if (radioChanged) {
    SendSetRadio(kBase, c, x);
    waitWithProgress(d, 15000);
    RecordRadio(kBase, c, x);
  }
  HideProgress(d);
  return true;
}

void OnAccept(HWND d) {
  RadioScreen& s = Screen();
  Current c;
  {
    std::lock_guard<std::mutex> g(s.lock);
    c = s.now;
  }
  EnableItem(d, kAccept, false);
  EnableItem(d, kCancel, false);
  Chosen x = Take(d, c);
  bool radioChanged = x.protocolIndex != c.protocolIndex || x.channel != c.channel || x.sensitivity != c.sensitivity ||
                      x.power != c.power;
  // Kind 3 takes the protocol as a list position, and the receiver's own
  // code has none: nothing is sent until a listed protocol is chosen.
  if (radioChanged && c.kind == 3 && UnlistedChosen(c, x.protocolIndex)) {
    EnableItem(d, kAccept, true);
    EnableItem(d, kCancel, true);
    MessageBox(d, UiText8(28).c_str(), UiText8(c.role == kRover ? 5 : 4).c_str(), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  bool toRadio = false;
  if (c.role == kRover && !TwoEntryRadio(c.kind) && Link(kRover).status.field[13].load() == 2)
    toRadio = MessageBox(d, UiText8(74).c_str(), UiText8(75).c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
  bool changed = radioChanged;
  if (c.role == kRover) {
    ApplyRover(d, c, x, toRadio, radioChanged);
  } else {
    if (!ApplyBase(d, c, x, radioChanged)) return;
    changed = radioChanged || (!TwoEntryRadio(c.kind) && x.format != c.format);
  }
  if (changed)
    MessageBox(d, UiText8(27).c_str(), UiText8(c.role == kRover ? 5 : 4).c_str(), MB_OK | MB_ICONINFORMATION);
  EndDialog(d, 0);
}

void StopWork() { Screen().work.Stop(); }

void Close(HWND d, INT_PTR result) {
  StopWork();
  Link(SelectedRole()).busy = 0;
  EndDialog(d, result);
}

bool OnCommand(HWND d, WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case kAccept: OnAccept(d); return true;
    case IDCANCEL:
    case kCancel: Close(d, LOWORD(wParam)); return true;
  }
  return false;
}

}  // namespace

INT_PTR NMAIN6(HWND d, UINT msg, WPARAM wParam, LPARAM) {
  static const DialogSteps steps{kRadioDialog, 16, false, OnOpen, OnCommand, Close, StopWork};
  return AnswerDialog(steps, d, msg, wParam);
}

}  // namespace rovlink
