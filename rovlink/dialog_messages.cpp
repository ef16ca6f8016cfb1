#include "rovlink/dialog_messages.h"

#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "rovlink/dialog_module.h"
#include "rovlink/dialog_support.h"

namespace rovlink {

INT_PTR AnswerDialog(const DialogSteps& steps, HWND d, UINT msg, WPARAM wParam) {
  INT_PTR colour;
  if (AnswerColours(msg, wParam, colour, steps.background)) return colour;
  switch (msg) {
    case WM_INITDIALOG:
      if (steps.templateId) RecordDialog(steps.templateId, d);
      InitLibraryDialog(d, steps.okButton);
      SetWindowText(d, UiText8(steps.title).c_str());
      steps.open(d);
      return TRUE;
    case WM_COMMAND:
      return steps.command(d, wParam) ? TRUE : FALSE;
    case WM_CLOSE:
      if (steps.close) steps.close(d, kClosedByBox);
      else EndDialog(d, kClosedByBox);
      return TRUE;
    case WM_DESTROY:
      if (steps.destroyed) steps.destroyed();
      if (steps.templateId) ForgetDialog(steps.templateId, d);
      return FALSE;
  }
  return FALSE;
}

}  // namespace rovlink
