#include "gnss/geographic_entry.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "gnss/current_position.h"
#include "gnss/receiver_systems.h"
#include "platform/ui/wnd.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"

namespace {

double Numero(CWnd* dlg, int id) {
  char t[64] = "";
  dlg->GetDlgItemText(id, t, sizeof t);
  return std::atof(t);
}

}  // namespace

int ValidarControl(CWnd* dlg, int id, int tipo, double minimo, double maximo) {
  char t[300] = "";
  dlg->GetDlgItemText(id, t, sizeof t);
  LimiteCampo mn, mx;
  if (tipo == kCampoReal) mn.real = minimo, mx.real = maximo;
  else mn.entero = static_cast<int>(minimo), mx.entero = static_cast<int>(maximo);
  if (ValidarCampo(t, tipo, mn, mx)) return 1;
  if (CWnd* c = dlg->GetDlgItem(id)) c->SetFocus();
  return 0;
}

int ValidarCampoGeografico(CWnd* dlg, const CamposGeograficos& c) {
  if (!ValidarControl(dlg, c.grados, kCampoEntero, 0, c.maximo) ||
      !ValidarControl(dlg, c.minutos, kCampoEntero, 0, 59) ||
      !ValidarControl(dlg, c.segundos, kCampoReal, 0.0, 59.9999))
    return 0;
  // 90 degrees and a few minutes is no latitude.
  if (Numero(dlg, c.grados) == c.maximo && (Numero(dlg, c.minutos) > 0 || Numero(dlg, c.segundos) > 0)) {
    char texto[256];
    FormatearMensaje(texto, sizeof texto, ObtenerMensaje(1, 5, 142), {c.maximo});
    MensajeAviso(texto);
    if (CWnd* w = dlg->GetDlgItem(c.minutos)) w->SetFocus();
    return 0;
  }
  return 1;
}

double LeerCampoGeografico(CWnd* dlg, const CamposGeograficos& c) {
  double v = 0.0;
  GradosMinutosSegundosANMEA(&v, static_cast<int>(Numero(dlg, c.grados)), static_cast<int>(Numero(dlg, c.minutos)),
                             Numero(dlg, c.segundos));
  return dlg->IsDlgButtonChecked(c.negativo) == BST_CHECKED ? -std::fabs(v) : std::fabs(v);
}

void MostrarCampoGeografico(CWnd* dlg, const CamposGeograficos& c, double valor) {
  if (valor == kGPSSinValor) {
    for (int id : {c.grados, c.minutos, c.segundos}) FijarTextoControl(dlg, id, "");
    return;
  }
  int g = 0, m = 0;
  double s = 0.0;
  NMEAAGradosMinutosSegundos(std::fabs(valor), &g, &m, &s);
  char t[32];
  std::snprintf(t, sizeof t, "%d", g);
  FijarTextoControl(dlg, c.grados, t);
  std::snprintf(t, sizeof t, "%d", m);
  FijarTextoControl(dlg, c.minutos, t);
  std::snprintf(t, sizeof t, "%0.7lf", s);
  FijarTextoControl(dlg, c.segundos, t);
  dlg->CheckDlgButton(c.positivo, valor < 0 ? BST_UNCHECKED : BST_CHECKED);
  dlg->CheckDlgButton(c.negativo, valor < 0 ? BST_CHECKED : BST_UNCHECKED);
}
