#include "rovlink/broadcast_dialog.h"

#include <atomic>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "rovlink/answer_fields.h"
#include "rovlink/answer_waits.h"
#include "rovlink/dialog_messages.h"
#include "rovlink/dialog_module.h"
#include "rovlink/dialog_support.h"
#include "rovlink/modem_params.h"

namespace rovlink {

namespace {

struct Broadcast {
  int start, stop, address, port, format, firstFrame;
};
constexpr Broadcast kBroadcasts[2] = {{1006, 1005, 1106, 1107, 1028, 1057}, {1007, 1008, 1110, 1111, 1029, 1065}};
// The second spinner's frames, in the order they are shown.
constexpr int kSecondOrder[] = {1065, 1071, 1072, 1066, 1067, 1068, 1069, 1070};
constexpr int kMaxEntered = 48;

struct BroadcastScreen {
  std::atomic<int> spinner[2] = {0, 0};
  DialogThread worker, animation;
};
BroadcastScreen& Screen() {
  static BroadcastScreen s;
  return s;
}

void HideSet(HWND d, int first) {
  for (int i = 0; i < 8; ++i) ShowItem(d, first + i, false);
}

void RunBroadcastAnimation(plat::Worker& self, HWND d) {
  BroadcastScreen& s = Screen();
  int shown = -1;
  bool second = false;
  for (;;) {
    int id;
    if (s.spinner[0].load() == 1) {
      if (shown >= 0) ShowItem(d, shown, false);
      int next = shown >= 1057 && shown < 1064 ? shown + 1 : 1057;
      id = next;
    } else if (s.spinner[1].load() == 1) {
      if (!second) {
        HideSet(d, 1057);
        second = true;
        shown = -1;
      }
      int at = 0;
      for (int i = 0; i < 8; ++i)
        if (kSecondOrder[i] == shown) at = (i + 1) % 8;
      if (shown >= 0) ShowItem(d, shown, false);
      id = kSecondOrder[at];
    } else {
      break;
    }
    ShowItem(d, id, true);
    shown = id;
    InvalidateRect(d, nullptr, FALSE);
    if (!self.SleepFor(150)) break;
  }
  HideSet(d, 1057);
  HideSet(d, 1065);
}

void ShowState(HWND d, const Broadcast& b, bool running) {
  ShowItem(d, b.start, !running);
  ShowItem(d, b.stop, running);
  EnableItem(d, running ? b.stop : b.start, true);
  for (int id : {b.address, b.port, b.format}) EnableItem(d, id, !running);
}

void RunBroadcastThread(plat::Worker& self, HWND d) {
  BroadcastScreen& s = Screen();
  for (int n = 0; n < 2; ++n) {
    char answer[kAnswerField * 5 + 8];
    char f0[kAnswerField], f1[kAnswerField], f2[kAnswerField], f3[kAnswerField];
    const char* command = n == 0 ? "$GETBC 1" : "$GETBC 2";
    for (;;) {
      if (self.StopRequested() || Lib().stopping.load()) return;
      if (QueryAs(kBase, command, "$GETBC", "<OK", answer, sizeof answer, 10, 1) &&
          splitBroadcastAnswer(answer, f0, f1, f2, f3))
        break;
    }
    const Broadcast& b = kBroadcasts[n];
    s.spinner[n] = 0;
    SetText(d, b.address, f1);
    SetText(d, b.port, f2);
    SendDlgItemMessage(d, b.format, CB_SETCURSEL, std::string(f3) == "CMR" ? 1 : 0, 0);
    ShowState(d, b, std::string(f0) != "0");
  }
}

std::string Entered(HWND d, int id) {
  char text[kMaxEntered + 1] = {};
  GetDlgItemText(d, id, text, sizeof text);
  return text;
}

void OnSwitch(HWND d, int n, bool start) {
  const Broadcast& b = kBroadcasts[n];
  std::string address = Entered(d, b.address), port = Entered(d, b.port);
  // Both go into one blank-separated command line.
  if (!SafeToken(address.c_str(), kMaxEntered) || !SafeToken(port.c_str(), kMaxEntered)) {
    MessageBox(d, UiText8(49).c_str(), UiText8(51).c_str(), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  ReceiverLink& L = Link(kBase);
  L.busy = 1;
  Pause(250);
  EnableItem(d, start ? b.start : b.stop, false);
  const char* word = Selection(d, b.format) == 1 ? "CMR" : "RTCM";
  std::string line = "$SETBC " + std::to_string(n + 1) + (start ? " 1 " : " 0 ") + address + " " + port + " " + word + "\r\n";
  bool confirmed = SendCmdWaitLong(kBase, line.c_str(), "<OK", 5, 1) == 1;
  // Unconfirmed, the broadcast is taken to be as it was: showing it switched
  // would tell the surveyor a broadcast runs that does not.
  if (confirmed)
    ShowState(d, b, start);
  else
    EnableItem(d, start ? b.start : b.stop, true);
  L.busy = 0;
  if (!confirmed) MessageBox(d, UiText8(49).c_str(), UiText8(51).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void OnOpen(HWND d) {
  SetText(d, 1112, "Broadcast 1 :");
  SetText(d, 1116, "Broadcast 2 :");
  for (int id : {1113, 1117}) SetUiText(d, id, 55);
  for (int id : {1114, 1118}) SetUiText(d, id, 56);
  for (int id : {1115, 1119}) SetUiText(d, id, 64);
  for (const Broadcast& b : kBroadcasts) {
    SetUiText(d, b.start, 99);
    SetUiText(d, b.stop, 100);
    for (const char* f : {"RTCM", "CMR"}) SendDlgItemMessage(d, b.format, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f));
    for (int id : {b.address, b.port}) SendDlgItemMessage(d, id, EM_LIMITTEXT, kMaxEntered, 0);
    for (int id : {b.start, b.stop, b.address, b.port, b.format}) EnableItem(d, id, false);
  }
  BroadcastScreen& s = Screen();
  s.spinner[0] = 1;
  s.spinner[1] = 1;
  s.animation.Start([d](plat::Worker& self) { RunBroadcastAnimation(self, d); });
  s.worker.Start([d](plat::Worker& self) { RunBroadcastThread(self, d); });
}

void Stop() {
  BroadcastScreen& s = Screen();
  s.spinner[0] = 0;
  s.spinner[1] = 0;
  s.worker.Stop();
  s.animation.Stop();
}

void Close(HWND d, INT_PTR result) {
  Stop();
  Link(kBase).busy = 0;
  EndDialog(d, result);
}

bool OnCommand(HWND d, WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case 1006: OnSwitch(d, 0, true); return true;
    case 1005: OnSwitch(d, 0, false); return true;
    case 1007: OnSwitch(d, 1, true); return true;
    case 1008: OnSwitch(d, 1, false); return true;
    case IDOK:
    case IDCANCEL:
    case 1002: Close(d, LOWORD(wParam)); return true;
  }
  return false;
}

}  // namespace

INT_PTR broadcastDlg(HWND d, UINT msg, WPARAM wParam, LPARAM) {
  static const DialogSteps steps{kBroadcastDialog, 98, true, OnOpen, OnCommand, Close, Stop};
  return AnswerDialog(steps, d, msg, wParam);
}

}  // namespace rovlink
