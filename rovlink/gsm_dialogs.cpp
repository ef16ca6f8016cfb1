#include "rovlink/gsm_dialogs.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "rovlink/answer_fields.h"
#include "rovlink/answer_waits.h"
#include "rovlink/broadcast_dialog.h"
#include "rovlink/dialog_messages.h"
#include "rovlink/dialog_module.h"
#include "rovlink/dialog_support.h"
#include "rovlink/modem_params.h"
#include "rovlink/modem_state.h"
#include "rovlink/ntrip_config.h"
#include "rovlink/ntrip_dialogs.h"
#include "rovlink/receiver_tables.h"
#include "rovlink/server_edit_dialog.h"

namespace rovlink {

namespace {

constexpr int kFirstButton = 1005, kSecondButton = 1006, kList = 1024;

SpinnerWork& Sim() {
  static SpinnerWork s;
  return s;
}
SpinnerWork& NtripState() {
  static SpinnerWork s;
  return s;
}
SpinnerWork& Carrier() {
  static SpinnerWork s;
  return s;
}

std::string NetworkText(int type) { return DataNetwork(type) ? NetworkName(type) : UiText8(61); }
std::string SignalText(int level) {
  char text[16];
  std::snprintf(text, sizeof text, "%i/5", level == 9 ? 0 : level);
  return text;
}
void Enable(HWND d, std::initializer_list<int> ids, bool on) {
  for (int id : ids) EnableItem(d, id, on);
}

// ---- base: SIM and server state ----

// IP, port and the users list; the state texts.
constexpr int kIp = 1088, kPort = 1097, kIpLabel = 1095, kPortLabel = 1096;
constexpr int kState = 1092, kNetwork = 1089, kSignal = 1093, kStateLabels[] = {1098, 1099, 1100};

void NoUsers(HWND d) {
  SendDlgItemMessage(d, kList, LB_RESETCONTENT, 0, 0);
  SendDlgItemMessage(d, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(UiText8(101).c_str()));
}

void RunSimStatusThread(plat::Worker& self, HWND d) {
  SpinnerWork& s = Sim();
  for (int turn = 0; !self.StopRequested(); ++turn) {
    int state = StatusField(kBase, 17), network = StatusField(kBase, 18);
    int stateText = state == 0 ? 58 : state == 1 ? 59 : state == 5 ? 60 : -1;
    if (stateText >= 0) SetUiText(d, kState, stateText);
    SetText(d, kNetwork, NetworkText(network));
    SetText(d, kSignal, SignalText(state == 0 ? 0 : StatusField(kBase, 19)));
    Enable(d, {kState, kNetwork, kSignal, kStateLabels[0], kStateLabels[1], kStateLabels[2]}, true);
    if (DataNetwork(network)) {
      if (turn % 3 == 0) {
        char ip[kAnswerField * 20];
        if (Query(kBase, "$GETIP", "<OK", ip, sizeof ip, 3, 1)) {
          SetText(d, kIp, ip);
          Enable(d, {kIp, kPort}, true);
          s.spinner = 0;
        }
      }
      Enable(d, {kIpLabel, kPortLabel}, true);
      ReceiverTable users;
      if (BGetUserList(users) > 0) {
        SendDlgItemMessage(d, kList, LB_RESETCONTENT, 0, 0);
        for (int i = 0; i < users.count; ++i) {
          std::string line = users.first[static_cast<size_t>(i)] + "," + users.second[static_cast<size_t>(i)];
          SendDlgItemMessage(d, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        }
      } else {
        NoUsers(d);
      }
      EnableItem(d, kList, true);
    } else {
      Enable(d, {kIp, kPort, kList}, false);
      NoUsers(d);
    }
    if (!self.SleepFor(2000)) return;
  }
}

void SimDisableTexts(HWND d) { Enable(d, {kIp, kPort, kState, kNetwork, kSignal, kList}, false); }

void SimOpen(HWND d) {
  const int texts[][2] = {{1091, 63}, {kIpLabel, 55}, {kPortLabel, 56}, {1090, 87}, {1098, 52}, {1099, 53}, {1100, 54},
                          {kFirstButton, 32}, {kSecondButton, 98}};
  for (const auto& t : texts) SetUiText(d, t[0], t[1]);
  SetUiText(d, kIp, 69);
  SetText(d, kPort, "2101");
  for (int id : {kState, kNetwork, kSignal}) SetUiText(d, id, 69);
  NoUsers(d);
  SimDisableTexts(d);
  Sim().Start(d, [d](plat::Worker& self) { RunSimStatusThread(self, d); });
}

void SimClose(HWND d, INT_PTR result) {
  Sim().Stop();
  Link(kBase).busy = 0;
  EndDialog(d, result);
}

// ---- rover: the running NTRIP connection ----

constexpr int kServer = 1088, kMountpoint = 1097, kUser = 1092, kData = 1089;
constexpr int kRoverNetwork = 1093, kRoverSignal = 1094, kRoverIp = 1103;

void RunNtripThread(plat::Worker& self, HWND d) {
  SpinnerWork& s = NtripState();
  int kind = Link(kRover).receiverKind.load();
  bool accepted = false, ipShown = false;
  int nextQuery = 0;
  for (int turn = 0; !self.StopRequested(); ++turn) {
    int state = StatusField(kRover, 17), network = StatusField(kRover, 18);
    if (state == 0 || state == 1) {
      SetUiText(d, kRoverNetwork, state == 0 ? 58 : 59);
      SetText(d, kRoverSignal, "");
    } else {
      SetText(d, kRoverNetwork, NetworkText(network));
      SetText(d, kRoverSignal, SignalText(StatusField(kRover, 19)));
    }
    if (turn >= nextQuery) {
      if (!(kind == 2 && accepted)) {
        char answer[kAnswerField * 25];
        char f0[kAnswerField], f4[kAnswerField], f2[kAnswerField], f5[kAnswerField];
        if (Query(kRover, "$GETNTRIP", "<OK", answer, sizeof answer, kind == 2 ? 5 : 3, 1) &&
            splitNtripAnswer(answer, f0, f4, f2, f5)) {
          accepted = true;
          nextQuery = turn + 5;
          SetText(d, kServer, f0);
          SetText(d, kMountpoint, f4);
          SetText(d, kUser, f2);
          if (std::strcmp(f5, "-1") == 0) SetUiText(d, kData, 69);
          else SetText(d, kData, std::string(f5) + " Bytes");
          Enable(d, {kServer, kMountpoint, kUser, kData}, true);
        } else {
          nextQuery = turn + 1;
        }
      }
      if (!(kind == 2 && ipShown)) {
        if (kind == 2 || kind == 3) {
          char ip[kAnswerField * 20];
          if (Query(kRover, "$GETIP", "<OK", ip, sizeof ip, kind == 2 ? 10 : 3, 1)) SetText(d, kRoverIp, ip);
          else if (!ipShown) SetText(d, kRoverIp, "0.0.0.0");
        } else {
          SetUiText(d, kRoverIp, 69);
        }
        ipShown = true;
        Enable(d, {kRoverIp, kRoverNetwork, kRoverSignal}, true);
      }
      if (accepted && ipShown) s.spinner = 0;
    }
    if (!self.SleepFor(1000)) return;
  }
}

void NtripOpen(HWND d) {
  const int texts[][2] = {{1091, 62}, {1095, 63}, {1096, 64}, {1098, 65}, {1099, 66}, {1090, 87},
                          {1100, 53}, {1101, 54}, {1102, 55}, {kFirstButton, 45}, {kSecondButton, 67}};
  for (const auto& t : texts) SetUiText(d, t[0], t[1]);
  for (int id : {kServer, kMountpoint, kUser, kData, kRoverNetwork, kRoverSignal, kRoverIp}) {
    SetUiText(d, id, 69);
    EnableItem(d, id, false);
  }
  NtripState().Start(d, [d](plat::Worker& self) { RunNtripThread(self, d); }, "runNtripAnimation Thread starts...\r\n");
}

void NtripConfigure(HWND d) {
  NtripState().Stop();
  Link(kRover).busy = 0;
  DialogBoxParam(ModuleInstance(), MAKEINTRESOURCE(kNtripMainDialog), d, CFGMAIN2, 0);
  EndDialog(d, 0);
}

void NtripDisconnect(HWND d) {
  if (MessageBox(d, UiText8(110).c_str(), UiText8(75).c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  NtripState().Stop();
  EndRoverNtrip();
  EndDialog(d, 0);
}

void NtripClose(HWND d, INT_PTR result) {
  NtripState().Stop();
  Link(kRover).busy = 0;
  EndDialog(d, result);
}

// ---- access profiles ----

constexpr int kAdd = 1038, kEdit = 1019, kDelete = 1039, kApply = 1008;
constexpr int kApn = 1020, kApnUser = 1031, kApnPassword = 1032;

void ShowProfile(HWND d, const std::string& apn, const std::string& user, const std::string& password) {
  SetText(d, kApn, apn);
  SetText(d, kApnUser, user);
  SetText(d, kApnPassword, password);
  Enable(d, {kApn, kApnUser, kApnPassword}, true);
}

void RunCarrierThread(plat::Worker& self, HWND d, Role r) {
  char answer[kCarrierField * 6];
  char f0[kCarrierField], f1[kCarrierField], f2[kCarrierField];
  for (;;) {
    if (self.StopRequested() || Lib().stopping.load()) return;
    if (Query(r, "$CARRIER", "<OK", answer, sizeof answer, 5, 1) && splitCarrierAnswer(answer, f0, f1, f2)) break;
  }
  ShowProfile(d, f0, f1, f2);
  Carrier().spinner = 0;
}

// A single profile is the current one; none leaves none.
void FillProfiles(HWND d) {
  NtripSettings& n = Ntrip();
  ShowNames(d, kList, false, n.operators, n.operatorCount);
  if (n.operatorCount == 1) n.current.op.assign(1, '0');
  if (n.operatorCount == 0) n.current.op.clear();
}

int ChosenProfile(HWND d) {
  int i = static_cast<int>(SendDlgItemMessage(d, kList, LB_GETCURSEL, 0, 0));
  return i >= 0 && i < Ntrip().operatorCount ? i : -1;
}

void OperatorOpen(HWND d) {
  const int texts[][2] = {{kAdd, 33}, {kEdit, 34}, {kDelete, 35}, {kApply, 90}, {1091, 86}, {1095, 130}, {1096, 65}, {1098, 89}};
  for (const auto& t : texts) SetUiText(d, t[0], t[1]);
  for (int id : {kApn, kApnUser, kApnPassword}) {
    SetUiText(d, id, 69);
    EnableItem(d, id, false);
  }
  EnsureNtripSettingsRead();
  FillProfiles(d);
  Role r = SelectedRole();
  if (Link(r).receiverKind.load() >= 2) {
    Carrier().Start(d, [d, r](plat::Worker& self) { RunCarrierThread(self, d, r); });
    return;
  }
  ShowItem(d, kApply, false);
  for (int i = 0; i < 8; ++i) ShowItem(d, 1057 + i, false);
  NtripSettings& n = Ntrip();
  int op = n.current.op.empty() ? -1 : std::atoi(n.current.op.c_str());
  if (op >= 0 && op < n.operatorCount) ShowProfile(d, n.operators[op].apn, n.operators[op].user, n.operators[op].password);
}

// The command that sets the profile on the receiver's modem; empty when
// none can be formed (a password without a user, or a value that would
// break the command line).
std::string CarrierCommand(const GsmOperator& o, bool kind2) {
  auto fits = [](const std::string& v) { return v.empty() || SafeToken(v.c_str(), kMaxValueChars); };
  if (!SafeToken(o.apn.c_str(), kMaxValueChars) || !fits(o.user) || !fits(o.password)) return {};
  char first = kind2 ? ',' : ' ', second = kind2 ? ':' : ' ';
  if (!o.user.empty() && !o.password.empty()) return "$CARRIER " + o.apn + first + o.user + second + o.password + "\r\n";
  if (!o.user.empty()) return "$CARRIER " + o.apn + first + o.user + "\r\n";
  if (!o.password.empty()) return {};
  return kind2 ? "$CARRIER " + o.apn + ",:\r\n" : "$CARRIER " + o.apn + "\r\n";
}

void OperatorApply(HWND d) {
  NtripSettings& n = Ntrip();
  int i = ChosenProfile(d);
  if (i < 0) {
    MessageBox(d, UiText8(93).c_str(), UiText8(75).c_str(), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  Role r = SelectedRole();
  bool kind2 = Link(r).receiverKind.load() == 2;
  if (MessageBox(d, UiText8(kind2 ? 126 : 91).c_str(), UiText8(32).c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  const GsmOperator o = n.operators[i];
  std::string command = CarrierCommand(o, kind2);
  int answered = 0;
  if (!command.empty()) {
    Link(r).busy = 1;
    Pause(250);
    answered = SendCmdWaitLong(r, command.c_str(), "<OK", 10, 1);
    Link(r).busy = 0;
  }
  if (!answered) {
    MessageBox(d, UiText8(94).c_str(), UiText8(75).c_str(), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  MessageBox(d, UiText8(kind2 ? 128 : 92).c_str(), UiText8(75).c_str(), MB_OK | MB_ICONINFORMATION);
  ShowProfile(d, o.apn, o.user, o.password);
  n.current.op = std::to_string(i);
  SaveNtripTable(d);
  if (kind2) {
    Link(r).busy = 1;
    Pause(250);
    SendCmd(r, "$GPS_OFF\r\n");
    Link(r).busy = 0;
  }
}

void RunOperatorEdit(HWND d, int index) {
  Ntrip().editOperator = index;
  DialogBoxParam(ModuleInstance(), MAKEINTRESOURCE(kOperatorEditDialog), d, CFGOperatorEdit, 0);
  Ntrip().editOperator = -1;
  FillProfiles(d);
  SaveNtripTable(d);
}

void OperatorDelete(HWND d) {
  NtripSettings& n = Ntrip();
  int i = ChosenProfile(d);
  if (i < 0) return;
  if (MessageBox(d, UiText8(39).c_str(), UiText8(35).c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  int current = n.current.op.empty() ? -1 : std::atoi(n.current.op.c_str());
  for (int k = i; k + 1 < n.operatorCount; ++k) n.operators[k] = n.operators[k + 1];
  n.operators[--n.operatorCount] = GsmOperator{};
  ShowNames(d, kList, false, n.operators, n.operatorCount);
  // The current profile stays the same entry (the first when it was the
  // one deleted), so the stored index never points past the list.
  if (n.operatorCount == 0) n.current.op.clear();
  else if (current == i) n.current.op.assign(1, '0');
  else if (current > i) n.current.op = std::to_string(current - 1);
  SaveNtripTable(d);
}

void OperatorClose(HWND d, INT_PTR result, bool save) {
  if (save) SaveNtripTable(d);
  Carrier().Stop();
  Link(SelectedRole()).busy = 0;
  EndDialog(d, result);
}

// The status thread rests while a screen reached from it is open.
void SimSubscreen(HWND d, int templateId, DLGPROC proc) {
  Sim().Stop();
  DialogBoxParam(ModuleInstance(), MAKEINTRESOURCE(templateId), d, proc, 0);
  SimDisableTexts(d);
  Sim().Start(d, [d](plat::Worker& self) { RunSimStatusThread(self, d); });
}

bool SimCommand(HWND d, WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case kFirstButton: SimSubscreen(d, kOperatorDialog, operatorDlg); return true;
    case kSecondButton: SimSubscreen(d, kBroadcastDialog, broadcastDlg); return true;
    case IDOK:
    case IDCANCEL:
    case 1002: SimClose(d, LOWORD(wParam)); return true;
  }
  return false;
}

bool NtripCommand(HWND d, WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case kFirstButton: NtripConfigure(d); return true;
    case kSecondButton: NtripDisconnect(d); return true;
    case IDOK:
    case IDCANCEL:
    case 1002: NtripClose(d, LOWORD(wParam)); return true;
  }
  return false;
}

bool OperatorCommand(HWND d, WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case kApply: OperatorApply(d); return true;
    case kEdit:
      if (ChosenProfile(d) >= 0) RunOperatorEdit(d, ChosenProfile(d));
      return true;
    case kAdd: RunOperatorEdit(d, -1); return true;
    case kDelete: OperatorDelete(d); return true;
    case IDOK:
    case IDCANCEL:
    case 1002: OperatorClose(d, LOWORD(wParam), true); return true;
  }
  return false;
}

}  // namespace

INT_PTR simStatusDlg(HWND d, UINT msg, WPARAM wParam, LPARAM) {
  static const DialogSteps steps{kSimStatusDialog, 57, true, SimOpen, SimCommand, SimClose, [] { Sim().Stop(); }};
  return AnswerDialog(steps, d, msg, wParam);
}

INT_PTR CFGMain10(HWND d, UINT msg, WPARAM wParam, LPARAM) {
  static const DialogSteps steps{kNtripStatusDialog, 57, true, NtripOpen, NtripCommand, NtripClose,
                                 [] { NtripState().Stop(); }};
  return AnswerDialog(steps, d, msg, wParam);
}

INT_PTR operatorDlg(HWND d, UINT msg, WPARAM wParam, LPARAM) {
  static const DialogSteps steps{kOperatorDialog, 129, true, OperatorOpen, OperatorCommand,
                                 [](HWND d, INT_PTR result) { OperatorClose(d, result, false); }, [] { Carrier().Stop(); }};
  return AnswerDialog(steps, d, msg, wParam);
}

}  // namespace rovlink
