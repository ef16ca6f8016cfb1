#include "shell/control_text.h"

#include "platform/ui/wnd.h"

void FijarTextoControl(CWnd* dialogo, int id, const char* texto) {
  if (!dialogo) return;
  CWnd* control = dialogo->GetDlgItem(id);
  if (control) control->SetWindowText(texto ? texto : "");
}
