#pragma once
// The set-ups' number fields.
#include "shell/framework/dlg_base.h"

// A set-up field's text from a number.
void FijarRealControl(CWnd* dlg, int id, const char* formato, double v);
// A set-up field's number; 0 when it does not read as one.
double RealDeControl(CWnd* dlg, int id);
// 1 with the number when the field holds one (the station a cross-section
// pick starts from); 0 on an empty field or other text.
int LeerRealControl(CWnd* dlg, int id, double& v);
