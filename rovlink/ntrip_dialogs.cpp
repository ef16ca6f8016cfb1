#include "rovlink/ntrip_dialogs.h"

#include <cstdlib>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "rovlink/dialog_messages.h"
#include "rovlink/dialog_module.h"
#include "rovlink/dialog_support.h"
#include "rovlink/gsm_dialogs.h"
#include "rovlink/modem_params.h"
#include "rovlink/modem_state.h"
#include "rovlink/ntrip_config.h"
#include "rovlink/server_edit_dialog.h"
#include "rovlink/supervisor.h"

namespace rovlink {

namespace {

constexpr int kStatusLine = 1022;
// Main screen.
constexpr int kServerName = 1088, kUserName = 1097, kConfigure = 1000, kConnect = 1001;
// Settings.
constexpr int kServerChoice = 1021, kUserField = 1019, kPasswordField = 1020, kAuthentication = 1025;
constexpr int kOperatorChoice = 1022, kOperatorLabel = 1083, kServerListButton = 1037, kOperatorButton = 1038;
constexpr int kApnButton = 1005, kAccept = 1018, kCancel = 1002, kCancelOther = 1017;
// Server list.
constexpr int kServerNames = 1024, kAdd = 1038, kEdit = 1019, kDelete = 1039;

int gSettingsRead = 0;

DialogThread& ListWorker() {
  static DialogThread t;
  return t;
}

Role DialogRole() { return Lib().dialogRole.load() == kBase ? kBase : kRover; }

void CopyCurrentCredentials() {
  NtripSettings& n = Ntrip();
  int i = CurrentServer();
  if (i < 0) return;
  n.current.user = n.servers[i].user;
  n.current.password = n.servers[i].password;
}

void NoCurrentServer() {
  NtripCurrent& c = Ntrip().current;
  c.server.clear();
  c.user.clear();
  c.password.clear();
  c.hasServer = false;
}

// ---- main screen ----

void ShowCurrent(HWND d) {
  NtripSettings& n = Ntrip();
  int i = CurrentServer();
  if (n.current.hasServer && i >= 0) {
    CopyCurrentCredentials();
    SetText(d, kServerName, n.servers[i].name);
    SetText(d, kUserName, n.current.user);
  } else if (n.current.hasServer) {
    SetText(d, kServerName, "");
    SetText(d, kUserName, n.current.user);
  } else {
    SetUiText(d, kServerName, 88);
    SetUiText(d, kUserName, 88);
    EnableItem(d, kConnect, false);
  }
}

void MainOpen(HWND d) {
  SetUiText(d, 1091, 86);
  SetUiText(d, 1095, 63);
  SetUiText(d, 1096, 65);
  SetUiText(d, kConfigure, 45);
  SetUiText(d, kConnect, 46);
  Role r = DialogRole();
  if (Link(r).receiverKind.load() >= 2 && r == kRover)
    EnableItem(d, kConnect, StatusField(r, 17) == 5 && DataNetwork(StatusField(r, 18)) && StatusField(r, 19) != 0);
  gSettingsRead = readNtripConfig();
  ShowCurrent(d);
}

void MainConnect(HWND d) {
  NtripSettings& n = Ntrip();
  if (Link(kRover).receiverKind.load() >= 2) {
    if (StatusField(kRover, 19) != 0) ListWorker().Start([d](plat::Worker&) { runListCasterThread(d); });
    else MessageBox(d, UiText8(125).c_str(), UiText8(75).c_str(), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // The handheld drives the receiver's modem.
  int i = CurrentServer();
  if (i >= 0) setCaster(n.servers[i].host.c_str(), n.servers[i].port.c_str());
  setCredentials(n.current.user.c_str(), n.current.password.c_str());
  int op = std::atoi(n.current.op.c_str());
  if (op >= 0 && op < n.operatorCount) {
    const GsmOperator& o = n.operators[op];
    setOperator(o.name.c_str(), o.apn.c_str(), o.user.c_str(), o.password.c_str());
  }
  DialogStatus status(d);
  PauseSupervisor();
  int count = GetSourcetable(DialogRole(), &status, LastSourcetable());
  ResumeSupervisor();
  if (count <= 0) return;
  if (DialogBoxParam(ModuleInstance(), MAKEINTRESOURCE(kModemMountpointDialog), d, serverDataDlg, 0) != 0)
    EndDialog(d, 1);
  else
    SetText(d, kStatusLine, " ");
}

// ---- settings ----

void FillServers(HWND d) {
  NtripSettings& n = Ntrip();
  ShowNames(d, kServerChoice, true, n.servers, n.serverCount);
  SendDlgItemMessage(d, kServerChoice, CB_SETCURSEL, std::atoi(n.current.server.c_str()), 0);
}

void FillOperators(HWND d) {
  NtripSettings& n = Ntrip();
  ShowNames(d, kOperatorChoice, true, n.operators, n.operatorCount);
  SendDlgItemMessage(d, kOperatorChoice, CB_SETCURSEL, std::atoi(n.current.op.c_str()), 0);
}

void ShowServerCredentials(HWND d, int i) {
  NtripSettings& n = Ntrip();
  bool ok = i >= 0 && i < n.serverCount;
  SetText(d, kUserField, ok ? n.servers[i].user : "");
  SetText(d, kPasswordField, ok ? n.servers[i].password : "");
}

void SettingsOpen(HWND d) {
  SetUiText(d, 1080, 63);
  SetUiText(d, 1081, 65);
  SetUiText(d, 1082, 89);
  SetUiText(d, kOperatorLabel, 32);
  SetText(d, kAuthentication, "Requiere Autentificaci\xF3n");
  SetUiText(d, kAccept, 0);
  SetUiText(d, kCancel, 1);
  Role r = SelectedRole();
  int kind = Link(r).receiverKind.load();
  if (kind < 2) ShowItem(d, kApnButton, false);
  if (r == kRover && kind >= 2)
    for (int id : {kOperatorLabel, kOperatorChoice, kOperatorButton, kAuthentication}) ShowItem(d, id, false);
  if (!gSettingsRead) gSettingsRead = readNtripConfig();
  if (!gSettingsRead) return;
  NtripSettings& n = Ntrip();
  if (n.current.hasServer) {
    SetText(d, kUserField, n.current.user);
    SetText(d, kPasswordField, n.current.password);
    CheckDlgButton(d, kAuthentication, n.current.auth == "yes" ? BST_CHECKED : BST_UNCHECKED);
  }
  FillServers(d);
  FillOperators(d);
}

void SettingsAccept(HWND d) {
  NtripSettings& n = Ntrip();
  if (n.serverCount > 0) {
    char text[49] = {};
    GetDlgItemText(d, kUserField, text, sizeof text);
    n.current.user = StorableValue(text);
    GetDlgItemText(d, kPasswordField, text, sizeof text);
    n.current.password = StorableValue(text);
    n.current.auth = IsDlgButtonChecked(d, kAuthentication) == BST_CHECKED ? "yes" : "no";
    int chosen = Selection(d, kServerChoice);
    if (chosen >= 0 && chosen < n.serverCount) {
      n.current.server = std::to_string(chosen);
      n.current.hasServer = true;
    }
  } else {
    NoCurrentServer();
  }
  if (Link(SelectedRole()).receiverKind.load() < 2) {
    int op = Selection(d, kOperatorChoice);
    if (op >= 0) n.current.op = std::to_string(op);
  }
  SaveNtripTable(d);
  EndDialog(d, 0);
}

void SettingsServerList(HWND d) {
  DialogBoxParam(ModuleInstance(), MAKEINTRESOURCE(kServerListDialog), d, serverListDlg, 0);
  FillServers(d);
  if (Ntrip().serverCount == 0) ShowServerCredentials(d, -1);
  else ShowServerCredentials(d, CurrentServer() >= 0 ? CurrentServer() : 0);
}

// ---- server list ----

void FillList(HWND d) {
  NtripSettings& n = Ntrip();
  ShowNames(d, kServerNames, false, n.servers, n.serverCount);
  EnableItem(d, kAdd, n.serverCount < kMaxServers);
}

void ListOpen(HWND d) {
  SetUiText(d, kAdd, 33);
  SetUiText(d, kEdit, 34);
  SetUiText(d, kDelete, 35);
  FillList(d);
}

int ListSelection(HWND d) { return static_cast<int>(SendDlgItemMessage(d, kServerNames, LB_GETCURSEL, 0, 0)); }

void RunServerEdit(HWND d, int index) {
  Ntrip().editServer = index;
  DialogBoxParam(ModuleInstance(), MAKEINTRESOURCE(kServerEditDialog), d, CFGServerEdit, 0);
  Ntrip().editServer = -1;
  FillList(d);
}

void ListAdd(HWND d) {
  RunServerEdit(d, -1);
  NtripSettings& n = Ntrip();
  if (n.serverCount == 1) {
    n.current.server = "0";
    n.current.hasServer = true;
    CopyCurrentCredentials();
  }
}

void ListDelete(HWND d) {
  NtripSettings& n = Ntrip();
  int sel = ListSelection(d);
  if (sel < 0 || sel >= n.serverCount) return;
  if (MessageBox(d, UiText8(36).c_str(), UiText8(35).c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  int current = CurrentServer();
  for (int i = sel; i + 1 < n.serverCount; ++i) n.servers[i] = n.servers[i + 1];
  n.servers[--n.serverCount] = NtripServer{};
  FillList(d);
  if (n.serverCount == 0) {
    NoCurrentServer();
  } else if (current == sel) {
    n.current.server = "0";
    CopyCurrentCredentials();
  } else if (current > sel) {
    n.current.server = std::to_string(current - 1);
    CopyCurrentCredentials();
  }
}

}  // namespace

void EnsureNtripSettingsRead() {
  if (!gSettingsRead) gSettingsRead = readNtripConfig();
}

int CurrentServer() {
  NtripSettings& n = Ntrip();
  const std::string& s = n.current.server;
  if (!n.current.hasServer || s.empty()) return -1;
  int i = std::atoi(s.c_str());
  return i >= 0 && i < n.serverCount ? i : -1;
}

void DialogStatus::StatusText(const char* text) { SetText(d_, kStatusLine, text ? text : ""); }

void DialogStatus::SignalIcon(int controlId) {
  for (int id = 1030; id <= 1034; ++id) ShowItem(d_, id, id == controlId);
}

namespace {

bool MainCommand(HWND d, WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case IDOK:
      if (gDownloadRunning.load()) return true;
      SetUiText(d, kStatusLine, 71);
      EndDialog(d, 1);
      return true;
    case IDCANCEL:
    case kCancel:
    case kCancelOther:
      if (gDownloadRunning.load()) {
        gCancelDownload = 1;
        SetUiText(d, kStatusLine, 123);
        return true;
      }
      SetUiText(d, kStatusLine, 71);
      EndDialog(d, 0);
      return true;
    case kConfigure:
      DialogBoxParam(ModuleInstance(), MAKEINTRESOURCE(kNtripSettingsDialog), d, ntripSettingsDlg, 0);
      gSettingsRead = readNtripConfig();
      ShowCurrent(d);
      EnableItem(d, kConnect, CurrentServer() >= 0);
      return true;
    case kConnect:
      MainConnect(d);
      return true;
  }
  return false;
}

void MainClose(HWND d, INT_PTR) {
  if (!gDownloadRunning.load()) EndDialog(d, 0);
}

// The list download ends before the screen it reports to.
void MainDestroyed() {
  gCancelDownload = 1;
  ListWorker().Stop();
  gCancelDownload = 0;
}

bool SettingsCommand(HWND d, WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case kServerChoice:
      if (HIWORD(wParam) == CBN_SELCHANGE) ShowServerCredentials(d, Selection(d, kServerChoice));
      return true;
    case kServerListButton: SettingsServerList(d); return true;
    case kOperatorButton:
      DialogBoxParam(ModuleInstance(), MAKEINTRESOURCE(kOperatorDialog), d, operatorDlg, 0);
      FillOperators(d);
      return true;
    case kApnButton:
      DialogBoxParam(ModuleInstance(), MAKEINTRESOURCE(kOperatorDialog), d, operatorDlg, 0);
      return true;
    case kAccept: SettingsAccept(d); return true;
    case IDCANCEL:
    case kCancel:
    case kCancelOther: EndDialog(d, LOWORD(wParam)); return true;
  }
  return false;
}

bool ListCommand(HWND d, WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case kEdit:
      if (ListSelection(d) >= 0) RunServerEdit(d, ListSelection(d));
      return true;
    case kAdd: ListAdd(d); return true;
    case kDelete: ListDelete(d); return true;
    case IDOK:
    case IDCANCEL:
    case kCancel:
      SaveNtripTable(d);
      EndDialog(d, LOWORD(wParam));
      return true;
  }
  return false;
}

}  // namespace

bool SaveNtripTable(HWND d) {
  int result = writeNtripConfig();
  std::string text = NtripSaveText(result);
  if (!text.empty()) {
    bool warning = result == kSaveKeyRepaired;
    MessageBox(d, text.c_str(), UiText8(warning ? 50 : 51).c_str(), MB_OK | (warning ? MB_ICONWARNING : MB_ICONEXCLAMATION));
  }
  return result == kSaveDone || result == kSaveKeyRepaired;
}

INT_PTR CFGMAIN2(HWND d, UINT msg, WPARAM wParam, LPARAM) {
  static const DialogSteps steps{kNtripMainDialog, 15, true, MainOpen, MainCommand, MainClose, MainDestroyed};
  return AnswerDialog(steps, d, msg, wParam);
}

INT_PTR ntripSettingsDlg(HWND d, UINT msg, WPARAM wParam, LPARAM) {
  static const DialogSteps steps{kNtripSettingsDialog, 15, false, SettingsOpen, SettingsCommand};
  return AnswerDialog(steps, d, msg, wParam);
}

INT_PTR serverListDlg(HWND d, UINT msg, WPARAM wParam, LPARAM) {
  static const DialogSteps steps{kServerListDialog, 15, true, ListOpen, ListCommand};
  return AnswerDialog(steps, d, msg, wParam);
}

}  // namespace rovlink
