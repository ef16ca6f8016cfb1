#include "shell/framework/scale_factor_dialog.h"

#include <string>

#include "shell/message_catalogue.h"

namespace {
constexpr int kFactores[] = {1, 2, 5, 10, 20};
constexpr int kNumeroFactores = sizeof kFactores / sizeof kFactores[0];
}  // namespace

int FactorDeEntrada(int i) { return i >= 0 && i < kNumeroFactores ? kFactores[i] : 5; }

CDlgFactorEscala::CDlgFactorEscala(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  FijarPantallaCompleta(false);
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgFactorEscala::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 1, 88));
  CDlgBase::OnInitDialog();
  HWND lista = ::GetDlgItem(m_hWnd, kIdLista);
  int elegida = -1;
  for (int i = 0; i < kNumeroFactores; ++i) {
    const std::string t = std::to_string(kFactores[i]);
    ::SendMessage(lista, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.c_str()));
    if (kFactores[i] == m_factor) elegida = i;
  }
  // A factor not in the list shows no entry and stays the factor until one is chosen.
  ::SendMessage(lista, CB_SETCURSEL, static_cast<WPARAM>(elegida), 0);
  return TRUE;
}

BOOL CDlgFactorEscala::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kIdLista && HIWORD(wParam) == CBN_SELCHANGE) {
    m_factor = FactorDeEntrada(static_cast<int>(::SendDlgItemMessage(m_hWnd, kIdLista, CB_GETCURSEL, 0, 0)));
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}
