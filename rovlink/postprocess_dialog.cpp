#include "rovlink/postprocess_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "rovlink/answer_fields.h"
#include "rovlink/answer_waits.h"
#include "rovlink/dialog_messages.h"
#include "rovlink/dialog_module.h"
#include "rovlink/dialog_support.h"

namespace rovlink {

namespace {

constexpr int kObsLabel = 1107, kPosLabel = 1108, kAutoLabel = 1109;
constexpr int kObsList = 1028, kPosList = 1112, kAutoList = 1117;
constexpr int kObsValue = 1119, kPosValue = 1120, kAutoValue = 1121;
constexpr int kMemoryLabel = 1114, kMemory = 1115, kFileLabel = 1113, kFile = 1118;
constexpr int kOn = 1005, kOff = 1006;
constexpr int kIntervals[] = {1, 2, 5, 10, 15, 30, 60};
constexpr int kFilePrefix = 12;  // the receiver's folder before the file's own name

DialogThread& Worker() {
  static DialogThread t;
  return t;
}

void ShowRows(HWND d, bool lists, bool file) {
  for (int id : {kObsList, kPosList, kAutoList}) ShowItem(d, id, lists);
  for (int id : {kObsValue, kPosValue, kAutoValue}) ShowItem(d, id, !lists);
  ShowItem(d, kMemoryLabel, true);
  ShowItem(d, kMemory, true);
  ShowItem(d, kFileLabel, file);
  ShowItem(d, kFile, file);
}

// Lists ready for a new recording, or the running one's values in their place.
void ShowRecording(HWND d, bool running, bool file) {
  ShowRows(d, !running, file);
  for (int id : {kObsList, kPosList, kAutoList}) EnableItem(d, id, !running);
  EnableItem(d, kOn, !running);
  EnableItem(d, kOff, running);
}

void SelectInterval(HWND d, int list, const char* seconds) {
  int s = std::atoi(seconds);
  for (int i = 0; i < 7; ++i)
    if (kIntervals[i] == s) SendDlgItemMessage(d, list, CB_SETCURSEL, i, 0);
}

int IntervalOf(HWND d, int list) {
  int i = Selection(d, list);
  return i >= 0 && i < 7 ? kIntervals[i] : kIntervals[0];
}

const char* YesNo(bool yes) { return yes ? "Yes" : "No"; }

void ReadRecordingState(plat::Worker& self, HWND d, Role r) {
  HCURSOR old = WaitCursorOn();
  char answer[512];
  char f0[kAnswerField], f2[kAnswerField], f3[kAnswerField], f4[kAnswerField], f9[kAnswerField], f10[kAnswerField];
  for (;;) {
    if (self.StopRequested() || Lib().stopping.load()) {
      CursorBack(old);
      return;
    }
    if (Query(r, "$STATUSPOST", "<OK", answer, sizeof answer, 5, 1) && splitPostAnswer(answer, f0, f2, f3, f4, f9, f10))
      break;
  }
  SelectInterval(d, kObsList, f3);
  SelectInterval(d, kPosList, f4);
  if (std::strcmp(f2, "0") == 0 || std::strcmp(f2, "1") == 0) SendDlgItemMessage(d, kAutoList, CB_SETCURSEL, f2[0] - '0', 0);
  SetText(d, kMemory, f9);
  bool running = std::strcmp(f0, "1") == 0;
  if (running) {
    SetText(d, kFile, std::strlen(f10) > kFilePrefix ? f10 + kFilePrefix : "");
    SetText(d, kObsValue, std::string(f3) + "s");
    SetText(d, kPosValue, std::string(f4) + "s");
    SetText(d, kAutoValue, YesNo(std::strcmp(f2, "1") == 0));
  }
  ShowRecording(d, running, running);
  CursorBack(old);
}

void OnOpen(HWND d) {
  SetUiText(d, kObsLabel, 104);
  SetUiText(d, kPosLabel, 105);
  SetUiText(d, kAutoLabel, 106);
  SetUiText(d, kMemoryLabel, 107);
  SetUiText(d, kFileLabel, 108);
  SetUiText(d, kOn, 99);
  SetUiText(d, kOff, 100);
  SetUiText(d, kMemory, 69);
  for (int id : {kObsList, kPosList, kAutoList, kOn, kOff}) EnableItem(d, id, false);
  for (int id : {kMemoryLabel, kMemory, kFileLabel, kFile, kObsValue, kPosValue, kAutoValue}) ShowItem(d, id, false);
  for (int list : {kObsList, kPosList}) {
    for (int s : kIntervals) {
      char item[8];
      std::snprintf(item, sizeof item, "%ds", s);
      SendDlgItemMessage(d, list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    SendDlgItemMessage(d, list, CB_SETCURSEL, 0, 0);
  }
  for (const char* item : {"No", "Yes"}) SendDlgItemMessage(d, kAutoList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  SendDlgItemMessage(d, kAutoList, CB_SETCURSEL, 0, 0);
  Role r = SelectedRole();
  Worker().Start([d, r](plat::Worker& self) { ReadRecordingState(self, d, r); });
}

void Report(HWND d, int answer) {
  MessageBox(d, answer == 2 ? "Postprocess Error" : "Postprocess TimeOut", UiText8(75).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

// Runs one start or stop exchange with the link kept from the readers.
int Exchange(const std::string& line) {
  Role r = SelectedRole();
  Link(r).busy = 1;
  Pause(1000);
  int answer = SendCmdWait2Long(r, line.c_str(), "<OK", "<ERROR", 5, 0);
  Link(r).busy = 0;
  return answer;
}

void OnStart(HWND d) {
  HCURSOR old = WaitCursorOn();
  int obs = IntervalOf(d, kObsList), pos = IntervalOf(d, kPosList);
  int automatic = Selection(d, kAutoList) == 1 ? 1 : 0;
  char line[64];
  std::snprintf(line, sizeof line, "$STARTPOST %d %d %d 0\r\n", automatic, obs, pos);
  int answer = Exchange(line);
  CursorBack(old);
  if (answer != 1) {
    Report(d, answer);
    return;
  }
  SetText(d, kObsValue, std::to_string(obs) + "s");
  SetText(d, kPosValue, std::to_string(pos) + "s");
  SetText(d, kAutoValue, YesNo(automatic == 1));
  ShowRecording(d, true, false);
}

void OnStop(HWND d) {
  if (MessageBox(d, UiText8(109).c_str(), UiText8(75).c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  HCURSOR old = WaitCursorOn();
  int answer = Exchange("$ENDPOST\r\n");
  CursorBack(old);
  if (answer != 1) {
    Report(d, answer);
    return;
  }
  ShowRecording(d, false, false);
}

void Close(HWND d, INT_PTR result) {
  Worker().Stop();
  Link(SelectedRole()).busy = 0;
  EndDialog(d, result);
}

bool OnCommand(HWND d, WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case kOn: OnStart(d); return true;
    case kOff: OnStop(d); return true;
    case IDOK:
    case IDCANCEL:
    case 1002: Close(d, LOWORD(wParam)); return true;
  }
  return false;
}

}  // namespace

INT_PTR postprocessDlg(HWND d, UINT msg, WPARAM wParam, LPARAM) {
  static const DialogSteps steps{kPostprocessDialog, 103, true, OnOpen, OnCommand, Close, [] { Worker().Stop(); }};
  return AnswerDialog(steps, d, msg, wParam);
}

}  // namespace rovlink
