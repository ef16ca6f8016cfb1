#pragma once
// Dialogs: templates of our own (ids, kinds, styles, positions in dialog
// units), modal runs that nest, and the dialog manager's helpers.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/msgbox.h"
#include "platform/ui/window.h"

inline constexpr DWORD DS_MODALFRAME = 0x80;
inline constexpr DWORD DS_SETFONT = 0x40;
inline constexpr DWORD DS_CENTER = 0x0800;
inline constexpr DWORD DS_SETFOREGROUND = 0x200;
inline constexpr DWORD DS_CONTROL = 0x0400;

inline constexpr UINT DM_GETDEFID = WM_USER + 0;
inline constexpr UINT DM_SETDEFID = WM_USER + 1;
inline constexpr WORD DC_HASDEFID = 0x534B;

// The dialog class name, as FindWindow sees it.
inline constexpr const char* WC_DIALOG = "#32770";

struct DialogItemTemplate {
  int id = -1;
  std::string className;  // "BUTTON", "EDIT", "STATIC", "COMBOBOX", "LISTBOX", "SysListView32" ...
  std::string text;       // a picture static takes "#<bitmap id>"
  DWORD style = WS_CHILD | WS_VISIBLE;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
};

struct DialogTemplate {
  int id = 0;
  std::string caption;
  DWORD style = WS_POPUP | WS_VISIBLE;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::string fontFace = "Arial";
  int fontSize = 8;
  std::vector<DialogItemTemplate> items;
};

// Templates are kept per module: a plug-in registers its own under its own
// module value and opens them with it; a lookup falls back to the program's
// (module null).
void RegisterDialogTemplate(HINSTANCE module, DialogTemplate tmpl);
const DialogTemplate* FindDialogTemplate(HINSTANCE module, int id);

// Reads templates written as text, one block per template:
//   DIALOG 102 0 0 156 177 "Busqueda"
//   FONT 8 "MS Shell Dlg"
//   STYLE WS_POPUP|WS_VISIBLE
//   CONTROL 1007 LISTBOX "" 5 20 146 100 WS_CHILD|WS_VISIBLE|WS_VSCROLL|WS_TABSTOP
//   END
// Texts are Windows-1252 in double quotes ("" for a quote); styles are names
// joined with '|' or numbers. Returns the number of templates read; a bad
// line is reported in error (with its line number) and reading stops.
int ParseDialogTemplates(std::string_view text, std::vector<DialogTemplate>& out, std::string* error = nullptr);
// Parses and registers; false when the text has an error (nothing registered).
bool LoadDialogTemplates(HINSTANCE module, std::string_view text, std::string* error = nullptr);

// Dialog units to pixels for a template font (same rule everywhere, so a
// 139 x 180 unit screen fills a 240 x 320 one).
BOOL MapDialogRect(HWND dialog, RECT* rect);
RECT DialogUnitsToPixels(int fontSize, int x, int y, int cx, int cy);

INT_PTR DialogBoxParam(HINSTANCE module, const char* templateName, HWND parent, DLGPROC proc, LPARAM param);
inline INT_PTR DialogBox(HINSTANCE module, const char* templateName, HWND parent, DLGPROC proc) {
  return DialogBoxParam(module, templateName, parent, proc, 0);
}
INT_PTR DialogBoxIndirectParam(const DialogTemplate& tmpl, HWND parent, DLGPROC proc, LPARAM param);
HWND CreateDialogParam(HINSTANCE module, const char* templateName, HWND parent, DLGPROC proc, LPARAM param);
inline HWND CreateDialog(HINSTANCE module, const char* templateName, HWND parent, DLGPROC proc) {
  return CreateDialogParam(module, templateName, parent, proc, 0);
}
HWND CreateDialogIndirectParam(const DialogTemplate& tmpl, HWND parent, DLGPROC proc, LPARAM param);
// Ends a modal run with result; from any thread (a timer, a worker).
BOOL EndDialog(HWND dialog, INT_PTR result);
LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL IsDialogMessage(HWND dialog, MSG* msg);

UINT GetDlgItemText(HWND dialog, int id, char* buffer, int size);
BOOL SetDlgItemText(HWND dialog, int id, const char* text);
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

namespace plat::ui {
// Template number a dialog was made from (0 for one built in code).
int DialogTemplateId(HWND dialog);
// Innermost dialog in a modal run, or null.
HWND ActiveModalDialog();
int ModalDepth();
// Text of a window as a std::string.
std::string WindowText(HWND hwnd);
}  // namespace plat::ui
