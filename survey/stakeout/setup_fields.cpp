#include "survey/stakeout/setup_fields.h"

#include <cstdio>

#include "shell/control_text.h"
#include "shell/field_validation.h"

void FijarRealControl(CWnd* dlg, int id, const char* formato, double v) {
  char t[64];
  std::snprintf(t, sizeof t, formato, v);
  FijarTextoControl(dlg, id, t);
}

double RealDeControl(CWnd* dlg, int id) {
  char t[300] = "";
  dlg->GetDlgItemText(id, t, sizeof t);
  double v = 0.0;
  EsReal(t, v);
  return v;
}

int LeerRealControl(CWnd* dlg, int id, double& v) {
  char t[300] = "";
  dlg->GetDlgItemText(id, t, sizeof t);
  return t[0] && EsReal(t, v) ? 1 : 0;
}
