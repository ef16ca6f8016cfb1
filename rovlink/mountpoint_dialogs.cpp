// The caster's mountpoints: downloading the list (through the receiver's
// modem or its own client), showing their details and connecting to one.
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "rovlink/answer_waits.h"
#include "rovlink/dialog_messages.h"
#include "rovlink/dialog_module.h"
#include "rovlink/dialog_support.h"
#include "rovlink/ntrip_config.h"
#include "rovlink/ntrip_dialogs.h"
#include "rovlink/supervisor.h"

namespace rovlink {

std::atomic<int> gDownloadRunning{0};

// Goes with the library when it is unloaded: the library's end stops the
// workers that fill it first.
Sourcetable& LastSourcetable() {
  static Sourcetable t;
  return t;
}

namespace {

constexpr int kStatusLine = 1022, kList = 1024, kConnect = 1001, kCancel = 1017;
constexpr int kIdentifier = 1092, kAuthentication = 1089, kFormat = 1093, kSolution = 1094;

Role DialogRole() { return Lib().dialogRole.load() == kBase ? kBase : kRover; }

void ShowDetails(HWND d, int i) {
  const Sourcetable& t = LastSourcetable();
  if (i < 0 || i >= t.count) return;
  const size_t k = static_cast<size_t>(i);
  SetText(d, kIdentifier, t.identifier[k]);
  SetText(d, kAuthentication, t.authentication[k] == "N" ? "None" : "Basic");
  SetText(d, kFormat, t.format[k]);
  SetText(d, kSolution, t.solution[k] == "0" ? "Base simple" : "VRS");
}

int Chosen(HWND d) {
  int i = static_cast<int>(SendDlgItemMessage(d, kList, LB_GETCURSEL, 0, 0));
  return i >= 0 && i < LastSourcetable().count ? i : -1;
}

void OnOpen(HWND d) {
  const int texts[][2] = {{1090, 40}, {1098, 41}, {1099, 42}, {1100, 43}, {1101, 44}, {1000, 45}, {kConnect, 46}, {kCancel, 1}};
  for (const auto& t : texts) SetUiText(d, t[0], t[1]);
  for (int id : {kIdentifier, kAuthentication, kFormat, kSolution}) SetText(d, id, "");
  const Sourcetable& t = LastSourcetable();
  for (int i = 0; i < t.count; ++i)
    SendDlgItemMessage(d, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.mountpoint[static_cast<size_t>(i)].c_str()));
  if (t.count > 0) {
    SendDlgItemMessage(d, kList, LB_SETCURSEL, 0, 0);
    ShowDetails(d, 0);
  }
}

void Box(HWND d, const std::string& text, const std::string& title) {
  MessageBox(d, text.c_str(), title.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

// Through the receiver's modem.
void ModemConnect(HWND d) {
  int i = Chosen(d);
  if (i < 0) return;
  const Sourcetable& t = LastSourcetable();
  const char* word = ReceiverFormatWord(t.format[static_cast<size_t>(i)]);
  Role r = DialogRole();
  DialogStatus status(d);
  PauseSupervisor();
  int result = ConnectCaster(r, t.mountpoint[static_cast<size_t>(i)].c_str(), &status, word);
  ResumeSupervisor();
  if (result == 1) {
    Box(d, "GSM configurado correctamente", "AVISO");
    EndDialog(d, 1);
    return;
  }
  Link(r).busy = 1;
  Pause(200);
  SendCmdWait(r, "$STATUS,ON,10\r\n", "<OK");
  Link(r).busy = 0;
  SetText(d, kStatusLine, "");
  Box(d, result == 2 ? "Usuario o Contrase\xF1" "a incorrectos" : "Error en la conexi\xF3n", "ERROR");
}

// Through the receiver's own client (a base still through its modem).
void ReceiverConnect(HWND d) {
  int i = Chosen(d);
  if (i < 0) return;
  const Sourcetable& t = LastSourcetable();
  const size_t k = static_cast<size_t>(i);
  const char* word = ReceiverFormatWord(t.format[k]);
  NtripSettings& n = Ntrip();
  int server = CurrentServer();
  std::string host = server >= 0 ? n.servers[server].host : "", port = server >= 0 ? n.servers[server].port : "";
  const std::string& mountpoint = t.mountpoint[k];
  DialogStatus status(d);
  PauseSupervisor();
  int result;
  if (DialogRole() == kBase) result = ConnectCaster(kBase, mountpoint.c_str(), &status, word);
  else if (t.authentication[k] != "N")
    result = n.current.user.empty() ? 3
                                    : receiverConnectAuth(mountpoint.c_str(), &status, host.c_str(), port.c_str(),
                                                          n.current.user.c_str(), n.current.password.c_str());
  else result = receiverConnect(mountpoint.c_str(), &status, host.c_str(), port.c_str());
  ResumeSupervisor();
  switch (result) {
    case 1:
      Box(d, UiText8(115), UiText8(50));
      Link(kRover).status.field[13] = 2;
      EndDialog(d, 1);
      return;
    case 2:
      Box(d, "Unauthorized Error.\r\nPlease check User and Password", "ERROR");
      SetText(d, kStatusLine, "");
      EndDialog(d, 0);
      return;
    case 3:
      Box(d, UiText8(47), "ERROR");
      break;
    default:
      Box(d, UiText8(116), "ERROR");
      break;
  }
  SetText(d, kStatusLine, "");
}

template <void (*connect)(HWND)>
bool OnCommand(HWND d, WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case kList:
      if (HIWORD(wParam) == LBN_SELCHANGE) ShowDetails(d, Chosen(d));
      return true;
    case kConnect: connect(d); return true;
    case IDCANCEL:
    case kCancel: EndDialog(d, 0); return true;
  }
  return false;
}

void Close(HWND d, INT_PTR) { EndDialog(d, 0); }

}  // namespace

INT_PTR serverDataDlg(HWND d, UINT msg, WPARAM wParam, LPARAM) {
  static const DialogSteps steps{kModemMountpointDialog, 15, false, OnOpen, OnCommand<ModemConnect>, Close};
  return AnswerDialog(steps, d, msg, wParam);
}

INT_PTR receiverServerDataDlg(HWND d, UINT msg, WPARAM wParam, LPARAM) {
  static const DialogSteps steps{kReceiverMountpointDialog, 15, false, OnOpen, OnCommand<ReceiverConnect>, Close};
  return AnswerDialog(steps, d, msg, wParam);
}

void runListCasterThread(HWND main) {
  gDownloadRunning = 1;
  gCancelDownload = 0;
  EnableItem(main, 1000, false);
  EnableItem(main, kConnect, false);
  PauseSupervisor();
  DialogStatus status(main);
  Sourcetable& t = LastSourcetable();
  NtripSettings& n = Ntrip();
  int server = CurrentServer();
  std::string host = server >= 0 ? n.servers[server].host : "", port = server >= 0 ? n.servers[server].port : "";
  Role r = DialogRole();
  int count;
  if (r == kBase) {
    count = GetSourcetable(kBase, &status, t);
  } else if (Link(kRover).receiverKind.load() == 3) {
    count = getServicesListRv2_Thread(&status, t, host.c_str(), port.c_str());
  } else {
    count = getServicesListHash(&status, t, host.c_str(), port.c_str());
    if (count > 0) SetUiText(main, kStatusLine, 97);
  }
  bool cancelled = gCancelDownload.load() != 0;
  if (cancelled) {
    if (r == kRover) SendCmdWaitN(kRover, "$STATUS,ON,10\r\n", "<OK", 1);
    else SendCmdWait(kBase, "$STATUS,ON,10\r\n", "<OK");
  }
  Link(SelectedRole()).busy = 0;
  ResumeSupervisor();
  if (count < 0) count = 0;
  t.count = count;
  if (cancelled) {
    SetUiText(main, kStatusLine, 124);
  } else if (count > 0) {
    if (DialogBoxParam(ModuleInstance(), MAKEINTRESOURCE(kReceiverMountpointDialog), main, receiverServerDataDlg, 0) != 0)
      EndDialog(main, 1);
    else
      SetText(main, kStatusLine, " ");
  } else {
    SetUiText(main, kStatusLine, 81);
  }
  gDownloadRunning = 0;
  EnableItem(main, 1000, true);
  EnableItem(main, kConnect, true);
}

}  // namespace rovlink
