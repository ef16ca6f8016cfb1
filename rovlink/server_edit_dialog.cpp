#include "rovlink/server_edit_dialog.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "rovlink/dialog_messages.h"
#include "rovlink/dialog_module.h"
#include "rovlink/dialog_support.h"
#include "rovlink/ntrip_config.h"

namespace rovlink {

namespace {

constexpr int kName = 1019, kHost = 1020, kPort = 1021, kUser = 1031, kPassword = 1032;
constexpr int kAccept = 1018, kCancel = 1002;
constexpr int kMaxEntered = 48;

std::string Entered(HWND d, int id) {
  char text[kMaxEntered + 1] = {};
  GetDlgItemText(d, id, text, sizeof text);
  return StorableValue(text);
}

void OnOpen(HWND d) {
  const int labels[][2] = {{1080, 41}, {1081, 63}, {1082, 56}, {1033, 65}, {1034, 89}};
  for (const auto& l : labels) SetUiText(d, l[0], l[1]);
  SetUiText(d, kAccept, 0);
  SetUiText(d, kCancel, 1);
  for (int id : {kName, kHost, kPort, kUser, kPassword}) SendDlgItemMessage(d, id, EM_LIMITTEXT, kMaxEntered, 0);
  NtripSettings& n = Ntrip();
  if (n.editServer >= 0 && n.editServer < n.serverCount) {
    const NtripServer& s = n.servers[n.editServer];
    SetText(d, kName, s.name);
    SetText(d, kHost, s.host);
    SetText(d, kPort, s.port);
    SetText(d, kUser, s.user);
    SetText(d, kPassword, s.password);
  }
}

void OnAccept(HWND d) {
  NtripSettings& n = Ntrip();
  if (n.serverCount <= kMaxServers) {
    int i = n.editServer;
    if (i < 0 || i >= n.serverCount) i = n.serverCount++;
    NtripServer& s = n.servers[i];
    s.name = Entered(d, kName);
    s.host = Entered(d, kHost);
    s.port = Entered(d, kPort);
    s.user = Entered(d, kUser);
    s.password = Entered(d, kPassword);
  }
  EndDialog(d, 0);
}

void OperatorOpen(HWND d) {
  const int labels[][2] = {{1080, 41}, {1081, 130}, {1033, 65}, {1034, 89}};
  for (const auto& l : labels) SetUiText(d, l[0], l[1]);
  SetUiText(d, kAccept, 0);
  SetUiText(d, kCancel, 1);
  for (int id : {kName, kHost, kUser, kPassword}) SendDlgItemMessage(d, id, EM_LIMITTEXT, kMaxEntered, 0);
  NtripSettings& n = Ntrip();
  if (n.editOperator >= 0 && n.editOperator < n.operatorCount) {
    const GsmOperator& o = n.operators[n.editOperator];
    SetText(d, kName, o.name);
    SetText(d, kHost, o.apn);
    SetText(d, kUser, o.user);
    SetText(d, kPassword, o.password);
  }
}

void OperatorAccept(HWND d) {
  NtripSettings& n = Ntrip();
  if (n.operatorCount < kMaxOperators) {
    int i = n.editOperator;
    if (i < 0 || i >= n.operatorCount) i = n.operatorCount++;
    GsmOperator& o = n.operators[i];
    o.name = Entered(d, kName);
    o.apn = Entered(d, kHost);
    o.user = Entered(d, kUser);
    o.password = Entered(d, kPassword);
  }
  EndDialog(d, 0);
}

// Accept with the screen's own step; cancel ends the dialog.
template <void (*accept)(HWND)>
bool OnCommand(HWND d, WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case kAccept: accept(d); return true;
    case IDCANCEL:
    case kCancel: EndDialog(d, LOWORD(wParam)); return true;
  }
  return false;
}

}  // namespace

std::string StorableValue(const char* text) {
  std::string out;
  for (const char* p = text; p && *p && static_cast<int>(out.size()) < kMaxEntered; ++p)
    if (*p != '<' && *p != '>' && *p != '\r' && *p != '\n') out.push_back(*p);
  return out;
}

INT_PTR CFGServerEdit(HWND d, UINT msg, WPARAM wParam, LPARAM) {
  static const DialogSteps steps{kServerEditDialog, 15, false, OnOpen, OnCommand<OnAccept>};
  return AnswerDialog(steps, d, msg, wParam);
}

INT_PTR CFGOperatorEdit(HWND d, UINT msg, WPARAM wParam, LPARAM) {
  static const DialogSteps steps{kOperatorEditDialog, 129, false, OperatorOpen, OnCommand<OperatorAccept>};
  return AnswerDialog(steps, d, msg, wParam);
}

}  // namespace rovlink
