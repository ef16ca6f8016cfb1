#pragma once
// Driving screens from tests, the way a person uses them. The test thread is
// the UI thread; time is virtual and moves only through Advance().
//
//   plat::automation::Session s;                    // virtual clock, clean state
//   plat::automation::Script script;
//   script.SetText(2407, "P-12")                     // steps run when the
//         .Click(IDOK)                               // innermost modal run is idle
//         .AnswerBox(IDYES, "¿Borrar")               // a box must be answered...
//         .ChoosePopup("Nuevo")                      // ...a popup chosen or dismissed
//         .Advance(600)                              // timers and workers run
//         .Do([] { EXPECT_EQ(Text(2410), "3"); });   // any check
//   plat::automation::Run(script);
//   EXPECT_EQ(dlg.DoModal(), IDOK);
//
// A message box or popup menu the script did not expect, a dialog left
// waiting after the last step, or a step that finds nothing is a failure
// reported to the failure handler (the test main makes it a test failure)
// and the run goes on with a safe answer, so a test never hangs. Every box
// shown is recorded (plat::RecordedMessageBoxes).
//
// The free functions act at once (they also work without a script, on
// modeless windows); "dialog" defaults to ActiveDialog().
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/types.h"

namespace plat::automation {

class Session {
 public:
  explicit Session(int screenWidth = 240, int screenHeight = 320);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
};

void SetFailureHandler(std::function<void(const std::string&)> handler);
void Fail(const std::string& what);
std::vector<std::string> Failures();  // since the session began

// Finding windows.
HWND ActiveDialog();  // innermost modal dialog (a box too), else the active window
HWND FindDialog(int templateId);
HWND FindDialogByCaption(const std::string& caption);
HWND Control(int id, HWND dialog = nullptr);  // searches nested children too

// Reading.
std::string Text(int id, HWND dialog = nullptr);
std::string WindowTextOf(HWND hwnd);
bool IsChecked(int id, HWND dialog = nullptr);
bool IsVisible(int id, HWND dialog = nullptr);
bool IsEnabled(int id, HWND dialog = nullptr);

// Acting.
void SetText(int id, const std::string& text, HWND dialog = nullptr);  // no focus change
void Type(const std::string& text);                                    // to the focus
void PressKey(UINT vk);
// A key held down (Ctrl for the keys pressed meanwhile) until released.
void HoldKey(UINT vk);
void ReleaseKey(UINT vk);
void Click(int id, HWND dialog = nullptr);
void DoubleClick(int id, HWND dialog = nullptr);
void ClickAt(int x, int y);  // screen pixels
void DoubleClickAt(int x, int y);
void Drag(int x0, int y0, int x1, int y1, int steps = 4);
bool SelectCombo(int id, int index, HWND dialog = nullptr);  // open, pick, close
bool SelectComboText(int id, const std::string& text, HWND dialog = nullptr);
bool SelectList(int id, int index, HWND dialog = nullptr);     // list box row click
bool SelectTab(int id, int index, HWND dialog = nullptr);      // tab header tap
bool ClickListRow(int id, int row, bool twice = false, HWND dialog = nullptr);  // list view
bool ClickTreeItem(int id, const std::string& text, bool twice = false, HWND dialog = nullptr);
void Close(HWND dialog = nullptr);  // as the title bar's close
// Runs the clock forward, handling messages between events.
void Advance(std::uint64_t ms);
// Handles everything waiting now.
void Settle();

// Answers for boxes and menus met outside a script.
void QueueMessageBoxAnswer(int answer);
bool ChoosePopup(const std::string& text);  // in the menu being tracked
bool ChoosePopupId(UINT id);
void DismissPopup();
// Texts of the tracked popup menu's entries (submenus as "Sub>Entry").
std::vector<std::string> PopupEntries();

// The screen (or one top-level window) as a PNG, after pending paints.
bool CapturePng(const std::string& linuxPath, HWND topLevel = nullptr);

// What a window shows: controls with ids, classes, texts, states and
// rectangles (screen pixels), one line each, children indented.
std::string Describe(HWND window = nullptr);

class Script {
 public:
  enum class Kind;
  Script& Do(std::function<void()> step);
  // A step for a box or popup menu that is showing (checks on it).
  Script& Do(std::function<void()> step, Kind where);
  Script& SetText(int id, std::string text);
  Script& Type(std::string text);
  Script& Click(int id);
  Script& DoubleClick(int id);
  Script& ClickAt(int x, int y);
  Script& PressKey(UINT vk);
  Script& SelectCombo(int id, int index);
  Script& SelectComboText(int id, std::string text);
  Script& SelectList(int id, int index);
  Script& SelectTab(int id, int index);
  Script& Advance(std::uint64_t ms);
  Script& Close();
  Script& Capture(std::string linuxPath);
  // The box must be showing; expectText, when given, must be part of its text.
  Script& AnswerBox(int answer, std::string expectText = "");
  Script& ChoosePopup(std::string text);
  Script& ChoosePopupId(UINT id);
  Script& DismissPopup();

  // Any: a tap or key a person can give whatever is showing.
  enum class Kind { Dialog, Box, Popup, Any };
  struct Step {
    Kind kind;
    std::function<void()> run;
  };
  std::vector<Step> steps;
};

// Hands the steps to the modal runs that follow (appended to any left).
void Run(Script script);
std::size_t StepsLeft();

}  // namespace plat::automation
