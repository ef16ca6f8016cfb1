#pragma once
// The messages every dialog of the library answers alike: its colours, the
// full-screen face and title on opening, the record of open dialogs, and
// the close box. A screen gives only its own steps.
#include "platform/ui/types.h"
#include "rovlink/dialog_support.h"

namespace rovlink {

struct DialogSteps {
  int templateId;  // recorded while open (so a lost link ends it); 0: never recorded
  int title;       // text table entry of the caption
  bool okButton;   // the title-bar OK
  // After the common opening.
  void (*open)(HWND d);
  // A command of the screen's own; false when it was none of them.
  bool (*command)(HWND d, WPARAM wParam);
  // The close box, with kClosedByBox; null: the dialog ends with it.
  void (*close)(HWND d, INT_PTR result) = nullptr;
  // Before the dialog is forgotten (its threads stop); may be null.
  void (*destroyed)() = nullptr;
  COLORREF background = kDialogBackground;
};

INT_PTR AnswerDialog(const DialogSteps& steps, HWND d, UINT msg, WPARAM wParam);

}  // namespace rovlink
