#pragma once
// Sets a dialog control's text, when the dialog has that control.
class CWnd;

void FijarTextoControl(CWnd* dialogo, int id, const char* texto);
