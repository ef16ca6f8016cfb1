#pragma once
// The set-ups' number fields.
#include "shell/framework/dlg_base.h"

// A set-up field's text from a number.
void FijarRealControl(CWnd* dlg, int id, const char* formato, double v);
// A set-up field's number; 0 when it does not read as one.
double RealDeControl(CWnd* dlg, int id);
