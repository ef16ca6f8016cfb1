/*
 * Collects and checks the input for staking out a line and its parallels, then runs the screen on
 * it. OnInitDialog fills the fields from gValoresLineasParalelas, OnCommand lets the user pick
 * either end point, and OnOK validates the entries, reads them back and hands them to the
 * stake-out screen. The remembered values change only once that screen has accepted the new ones,
 * so a refused entry is not offered the next time.
 */
#include "survey/stakeout/parallel_lines_setup.h"

#include <cstdio>
#include <cstdlib>

#include "gnss/geographic_entry.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/message_catalogue.h"
#include "survey/stakeout/parallel_lines_mode.h"

ValoresLineasParalelas gValoresLineasParalelas;

namespace {
// Three decimals are also the precision kept, since OK reads the text back: 12.34567 is shown as
// 12.346 and stored as 12.346.
void Numero(CWnd* dlg, int id, double v) {
  char t[64];
  std::snprintf(t, sizeof t, "%0.3lf", v);
  FijarTextoControl(dlg, id, t);
}

// An empty or non-numeric field reads as 0, because atof gives 0 when it finds no number; OnOK
// runs the validation first.
double Leer(CWnd* dlg, int id) {
  char t[300] = "";
  dlg->GetDlgItemText(id, t, sizeof t);
  return std::atof(t);
}
}  // namespace

CDlgLineasParalelas::CDlgLineasParalelas(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgLineasParalelas::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 1, 96));
  CDlgBase::OnInitDialog();
  struct Texto {
    int id, grupo, indice;
  } textos[] = {{kIdGrupo, 7, 189},           {kIdTextoPunto1, 7, 156},    {kIdTextoPunto2, 7, 157},
                {kIdTextoPKInicial, 7, 176},  {kIdTextoIntervalo, 3, 53},  {kIdTextoEspaciado, 7, 197},
                {kIdTextoSentido, 7, 198},    {kIdTextoTresbolillo, 7, 199}, {kIdPedirCodigo, 3, 43},
                {kIdCancelar, 1, 53}};
  for (const Texto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(1, t.grupo, t.indice));
  FijarTextoControl(this, kIdFuente1, m_punto1.descripcion.c_str());
  FijarTextoControl(this, kIdFuente2, m_punto2.descripcion.c_str());
  const ValoresLineasParalelas& v = gValoresLineasParalelas;
  sentido_.SubclassDlgItem(kIdSentido, this);
  tresbolillo_.SubclassDlgItem(kIdTresbolillo, this);
  // The order of the entries matters in both lists: the index of the choice is what is stored and
  // passed on as 0 or 1.
  sentido_.AddString(ObtenerMensaje(1, 7, 193));
  sentido_.AddString(ObtenerMensaje(1, 7, 194));
  sentido_.SetCurSel(v.sentido);
  tresbolillo_.AddString(ObtenerMensaje(1, 7, 195));
  tresbolillo_.AddString(ObtenerMensaje(1, 7, 196));
  tresbolillo_.SetCurSel(v.tresbolillo);
  Numero(this, kIdPKInicial, v.pkInicial);
  Numero(this, kIdIntervalo, v.intervalo);
  Numero(this, kIdEspaciado, v.espaciado);
  return TRUE;
}

BOOL CDlgLineasParalelas::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == kIdPunto1 || LOWORD(wParam) == kIdPunto2)) {
    const bool primero = LOWORD(wParam) == kIdPunto1;
    ElegirPuntoLinea(this, primero ? kIdFuente1 : kIdFuente2, ObtenerMensaje(1, 1, 96), primero ? m_punto1 : m_punto2,
                     true);
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgLineasParalelas::OnOK() {
  if (!LineaValida(m_punto1, m_punto2)) return;
  if (!ValidarControl(this, kIdPKInicial, kCampoReal, -99999999.0, -99999999.0) ||
      !ValidarControl(this, kIdEspaciado, kCampoReal, 0.0, -99999999.0) ||
      !ValidarControl(this, kIdIntervalo, kCampoReal, 0.0, -99999999.0))
    return;
  ValoresLineasParalelas v;
  v.pkInicial = Leer(this, kIdPKInicial);
  v.intervalo = Leer(this, kIdIntervalo);
  v.espaciado = Leer(this, kIdEspaciado);
  // With nothing selected GetCurSel gives -1, which becomes 0 here.
  v.sentido = sentido_.GetCurSel() == 1 ? 1 : 0;
  v.tresbolillo = tresbolillo_.GetCurSel() == 1 ? 1 : 0;
  CDlgReplanteoModoParalelas pantalla(this);
  // On a refusal this dialog stays open with its entries. The base OnOK is not called, so it also
  // stays open after the screen has closed.
  if (!pantalla.Iniciar(m_punto1.punto, m_punto2.punto, v.pkInicial, v.intervalo, v.espaciado, v.sentido,
                        v.tresbolillo))
    return;
  gValoresLineasParalelas = v;
  pantalla.DoModal();
}
