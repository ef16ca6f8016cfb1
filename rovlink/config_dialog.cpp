#include "rovlink/config_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "rovlink/answer_fields.h"
#include "rovlink/answer_waits.h"
#include "rovlink/dialog_messages.h"
#include "rovlink/dialog_module.h"
#include "rovlink/dialog_support.h"
#include "rovlink/gsm_dialogs.h"
#include "rovlink/ntrip_dialogs.h"
#include "rovlink/modem_state.h"
#include "rovlink/ntrip_client.h"
#include "rovlink/radio_dialog.h"

namespace rovlink {

namespace {

// Each picture has four looks, one control each.
struct Looks {
  int normal, active, pressed, unavailable;
};
constexpr Looks kGsm{123, 124, 105, 132}, kRadio{126, 127, 125, 155};
enum class Look { Normal, Active, Pressed, Unavailable };

constexpr int kChooseNtrip = 1053, kChooseRadio = 1054, kAccept = 1018, kCancel = 1002, kStatusLine = 1022;
constexpr int kGsmLine1 = 1065, kGsmLine2 = 1066, kNetwork = 1131, kSignalFirst = 1030;
constexpr int kSensitivity = 1067, kChannel = 1068, kFormatPower = 1069, kProtocol = 1070;
constexpr int kInfoTexts[] = {kGsmLine1, kGsmLine2, kNetwork, kSensitivity, kChannel, kFormatPower, kProtocol};
constexpr int kLabels[] = {1045, 1046, 1047, 1048};

struct ConfigScreen {
  SpinnerWork reading;
  std::atomic<int> configRead{0};
};
ConfigScreen& Screen() {
  static ConfigScreen s;
  return s;
}


bool NoRadio(Role r) { return StatusField(r, 15) == -1 && StatusField(r, 16) == -1; }
void ShowLook(HWND d, const Looks& p, Look look) {
  ShowItem(d, p.normal, look == Look::Normal);
  ShowItem(d, p.active, look == Look::Active);
  ShowItem(d, p.pressed, look == Look::Pressed);
  ShowItem(d, p.unavailable, look == Look::Unavailable);
}

void SetChoice(HWND d, bool ntrip) {
  CheckDlgButton(d, kChooseNtrip, ntrip ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(d, kChooseRadio, ntrip ? BST_UNCHECKED : BST_CHECKED);
}
void ShowChoice(HWND d, bool on) {
  ShowItem(d, kChooseNtrip, on);
  ShowItem(d, kChooseRadio, on);
}

void ApplyLooks(HWND d, Role r) {
  if (r == kRover) {
    bool ntrip = StatusField(r, 13) == 2;
    ShowLook(d, kGsm, ntrip ? Look::Active : Look::Normal);
    ShowLook(d, kRadio, ntrip ? Look::Normal : Look::Active);
    SetChoice(d, ntrip);
    ShowChoice(d, true);
    if (!ntrip && (StatusField(r, 17) != 5 || !DataNetwork(StatusField(r, 18)))) ShowChoice(d, false);
    if (NoRadio(r)) {
      ShowLook(d, kRadio, Look::Unavailable);
      ShowChoice(d, false);
    }
    return;
  }
  ShowChoice(d, false);
  ShowLook(d, kGsm, StatusField(r, 17) == 0 ? Look::Unavailable : Look::Normal);
  ShowLook(d, kRadio, NoRadio(r) ? Look::Unavailable : Look::Normal);
}

const char* ProtocolName(int code) {
  switch (code) {
    case 0: return "TrimTalk";
    case 1: return "Transp. TimeOut";
    case 2: return "Packet Switched";
    case 5: return "TrimMarkII/IIe";
    case 6: return "Transp. Char";
    case 7: return "SATEL";
    case 8: return "TT450S";
    case 9: return "TRIMMARK 3";
  }
  return nullptr;
}

void ShowGsm(HWND d, Role r, const char* line1, const char* line2) {
  if (r == kBase && Link(r).receiverKind.load() < 2) {
    SetUiText(d, kGsmLine1, 69);
    return;
  }
  int state = StatusField(r, 17), network = StatusField(r, 18);
  int missing = state == 0 ? 58 : state == 1 ? 59 : (state == 5 && !DataNetwork(network)) ? 61 : -1;
  if (missing >= 0) {
    SetUiText(d, kGsmLine1, missing);
    SetText(d, kGsmLine2, "");
    return;
  }
  SetText(d, kGsmLine1, line1);
  SetText(d, kGsmLine2, line2);
  int signal = StatusField(r, 19);
  if (signal >= 0 && signal <= 4) ShowItem(d, kSignalFirst + signal, true);
  SetText(d, kNetwork, NetworkName(network));
}

void ShowRadio(HWND d, Role r, const char* channelText, const char* frequency, const char* protocolText) {
  int channel = std::atoi(channelText), protocol = std::atoi(protocolText);
  if (channel == -1) {
    SetUiText(d, kChannel, 69);
    SetText(d, kSensitivity, "");
    SetText(d, kProtocol, "");
    if (r == kRover) SetText(d, kFormatPower, "");
    else SetUiText(d, kFormatPower, 69);
    return;
  }
  if (protocol > 9 || channel == 255) {
    SetUiText(d, kChannel, 102);
    for (int id : {kSensitivity, kProtocol, kFormatPower}) SetText(d, id, "");
    return;
  }
  char text[80];
  std::snprintf(text, sizeof text, "%i, %s Hz", channel, frequency);
  SetText(d, kChannel, text);
  if (r == kRover) {
    SetText(d, kFormatPower, "");
  } else {
    static const char* const kPower[] = {"%s, 0.1W", "%s, 0.5W", "%s, 1W", "%s, 2W"};
    int format = StatusField(r, 21), power = StatusField(r, 16);
    const char* formatText = format == 0 ? "CMR+" : format == 1 ? "RTCM 3.0" : "";
    if (format == 2 || power < 0 || power > 3) {
      SetText(d, kFormatPower, "");
    } else {
      std::snprintf(text, sizeof text, kPower[power], formatText);
      SetText(d, kFormatPower, text);
    }
  }
  int sensitivity = StatusField(r, 15);
  if (sensitivity >= 0 && sensitivity <= 3) SetUiText(d, kSensitivity, 22 + sensitivity);
  if (const char* name = ProtocolName(protocol)) SetText(d, kProtocol, name);
}

void RunConfigThread(plat::Worker& self, HWND d, Role r) {
  ConfigScreen& s = Screen();
  s.configRead = 0;
  SetUiText(d, kStatusLine, 77);
  for (int i = 0; i < 5; ++i) ShowItem(d, kSignalFirst + i, false);
  char answer[512];
  char f[6][kAnswerField];
  for (;;) {
    if (self.StopRequested() || Lib().stopping.load()) return;
    int got = Query(r, r == kRover ? "$GETRINFO" : "$GETBINFO", "<OK", answer, sizeof answer, 5, 1);
    if (got && std::strlen(answer) < 150 && splitInfoAnswer(answer, f[0], f[1], f[2], f[3], f[4], f[5])) break;
  }
  s.reading.spinner = 0;
  ShowGsm(d, r, f[3], r == kBase ? f[4] : f[5]);
  ShowRadio(d, r, f[0], f[1], f[2]);
  SetText(d, kStatusLine, "");
  s.configRead = 1;
}

void StartReading(HWND d) {
  Role r = SelectedRole();
  Screen().reading.Start(d, [d, r](plat::Worker& self) { RunConfigThread(self, d, r); },
                         "STARTING runConfigAnimationThread!!\r\n", "EXIT runConfigAnimaationThread!!\r\n");
}

void StopReading() { Screen().reading.Stop(); }

void OnOpen(HWND d) {
  SetUiText(d, kAccept, 0);
  SetUiText(d, kCancel, 1);
  SetUiText(d, kChooseNtrip, 15);
  SetUiText(d, kChooseRadio, 16);
  const int labels[] = {112, 111, 113, 43};
  for (int i = 0; i < 4; ++i) SetUiText(d, kLabels[i], labels[i]);
  for (int id : kInfoTexts) SetText(d, id, "");
  SetText(d, kStatusLine, "");
  for (int i = 0; i < 5; ++i) ShowItem(d, kSignalFirst + i, false);
  ApplyLooks(d, SelectedRole());
  StartReading(d);
}

// Back to the receiver: its status lines again, then the screen closes.
void Finish(HWND d, Role r, INT_PTR result) {
  Link(r).busy = 0;
  SendCmd(r, "$STATUS,ON,10\r\n");
  Pause(500);
  EndDialog(d, result);
}

// The receiver's modem can carry data.
bool GsmUsable(Role r) {
  int state = StatusField(r, 17);
  if (state == 0 || state == 1) return false;
  if (state == 5 && !DataNetwork(StatusField(r, 18))) return false;
  return StatusField(r, 19) != 0;
}

INT_PTR Open(HWND d, int templateId, DLGPROC proc) {
  return DialogBoxParam(ModuleInstance(), MAKEINTRESOURCE(templateId), d, proc, 0);
}

void OnGsmPicture(HWND d) {
  Role r = SelectedRole();
  SetText(d, kStatusLine, "");
  StopReading();
  ShowLook(d, kGsm, Look::Pressed);
  Pause(100);
  ReceiverLink& L = Link(r);
  if (r == kRover) {
    if (L.receiverKind.load() < 2) {
      ApplyLooks(d, r);
      L.busy = 0;
      return;
    }
    if (GsmUsable(r)) {
      if (StatusField(r, 13) == 2) {
        Open(d, kNtripStatusDialog, CFGMain10);
      } else if (Open(d, kNtripMainDialog, CFGMAIN2) != 1) {
        L.busy = 0;
        ApplyLooks(d, r);
        return;
      }
      L.busy = 0;
      SendCmd(r, "$STATUS,ON,10\r\n");
    } else {
      Open(d, kNtripSettingsDialog, ntripSettingsDlg);
      L.busy = 0;
    }
    EndDialog(d, IDOK);
    return;
  }
  bool sim = L.receiverKind.load() != 2;
  INT_PTR result = sim ? Open(d, kSimStatusDialog, simStatusDlg) : Open(d, kOperatorDialog, operatorDlg);
  if (result != IDOK) {
    ShowLook(d, kGsm, Look::Normal);
    if (sim) {
      for (int id : kInfoTexts) SetText(d, id, "");
      if (NoRadio(r)) ShowLook(d, kRadio, Look::Unavailable);
      StartReading(d);
    }
    return;
  }
  L.busy = 0;
  SendCmd(r, "$STATUS,ON,10\r\n");
  EndDialog(d, IDOK);
}

void OnRadioPicture(HWND d) {
  Role r = SelectedRole();
  SetText(d, kStatusLine, "");
  StopReading();
  ShowLook(d, kRadio, Look::Pressed);
  Pause(100);
  SetUiText(d, kStatusLine, 76);
  INT_PTR result = DialogBoxParam(ModuleInstance(), MAKEINTRESOURCE(kRadioDialog), d, NMAIN6, 0);
  SetText(d, kStatusLine, "");
  if (result == IDCANCEL || result == kCancel) {
    Link(kBase).busy = 0;
    Link(kRover).busy = 0;
    if (!Screen().configRead.load()) StartReading(d);
    if (r == kRover) {
      bool ntrip = StatusField(r, 13) == 2;
      ShowLook(d, kRadio, ntrip ? Look::Normal : Look::Active);
      SetChoice(d, ntrip);
    } else {
      ShowLook(d, kRadio, Look::Normal);
    }
    return;
  }
  Finish(d, r, IDOK);
}

bool Ask(HWND d, int entry) { return MessageBox(d, UiText8(entry).c_str(), UiText8(75).c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES; }

// Switches the rover's correction source as the choice buttons say.
void SwitchSource(HWND d) {
  ReceiverLink& L = Link(kRover);
  int kind = L.receiverKind.load();
  bool ntrip = IsDlgButtonChecked(d, kChooseNtrip) == BST_CHECKED;
  bool radio = IsDlgButtonChecked(d, kChooseRadio) == BST_CHECKED;
  auto wait = [](const char* line, int seconds, int resends) { SendCmdWaitLong(kRover, line, "<OK", seconds, resends); };
  if (StatusField(kRover, 13) == 0 && ntrip && Ask(d, 73)) {
    HCURSOR old = WaitCursorOn();
    L.busy = 1;
    if (kind == 2) {
      int result = receiverSetSource();
      if (result == 1) L.status.field[13] = 2;
      else if (result == 2)
        MessageBox(d, "Unauthorized Error.\r\nPlease check User and Password", "ERROR", MB_OK | MB_ICONEXCLAMATION);
      else MessageBox(d, UiText8(116).c_str(), "ERROR", MB_OK | MB_ICONEXCLAMATION);
    } else {
      Pause(100);
      wait("$SETKNTRIP\r\n", 5, 0);
      Pause(100);
      wait("$SETSOURCE 1\r\n", 10, 0);
      L.status.field[13] = 2;
    }
    L.busy = 0;
    CursorBack(old);
  }
  if (StatusField(kRover, 13) == 2 && radio && Ask(d, 74)) {
    HCURSOR old = WaitCursorOn();
    EndRoverNtrip();
    CursorBack(old);
  }
  if (StatusField(kRover, 13) == 1) {
    if (radio) {
      L.busy = 1;
      if (kind == 2) {
        wait("FIX NONE\r\n", 5, 0);
        Pause(100);
      } else {
        Pause(200);
        wait("$SETSOURCE 0\r\n", 10, 0);
        Pause(100);
        wait("$SETKNTRIP\r\n", 5, 0);
        Pause(1000);
        L.status.field[13] = 0;
      }
      L.busy = 0;
    } else if (ntrip && Ask(d, 73)) {
      L.busy = 1;
      Pause(100);
      if (kind == 2) {
        wait("$SETSOURCE 1\r\n", 10, 0);
      } else {
        wait("$SETKNTRIP\r\n", 5, 1);
        Pause(100);
        wait("$SETSOURCE 1\r\n", 10, 0);
        Pause(1000);
      }
      L.status.field[13] = 2;
      L.busy = 0;
    }
  }
}

void OnAccept(HWND d) {
  Role r = SelectedRole();
  SetText(d, kStatusLine, "");
  StopReading();
  if (r == kRover) SwitchSource(d);
  CursorBack(nullptr);
  Finish(d, r, IDOK);
}

void OnCancel(HWND d, INT_PTR result) {
  SetText(d, kStatusLine, "");
  StopReading();
  Finish(d, SelectedRole(), result);
}

bool OnCommand(HWND d, WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case 123:
    case 124: OnGsmPicture(d); return true;
    case 126:
    case 127: OnRadioPicture(d); return true;
    case kAccept: OnAccept(d); return true;
    case IDCANCEL:
    case kCancel: OnCancel(d, LOWORD(wParam)); return true;
  }
  return false;
}

}  // namespace

INT_PTR CFGMain1(HWND d, UINT msg, WPARAM wParam, LPARAM) {
  static const DialogSteps steps{kConfigDialog, 95, false, OnOpen, OnCommand, OnCancel, StopReading};
  return AnswerDialog(steps, d, msg, wParam);
}

}  // namespace rovlink
