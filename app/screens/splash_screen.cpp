#include "app/screens/splash_screen.h"

#include <cstdio>
#include <cstring>

#include "platform/gdi/gdi_classes.h"
#include "shell/framework/dlg_base.h"
#include "shell/program_folders.h"

CDlgPresentacion::CDlgPresentacion(CWnd* padre) : CDialog(kPlantilla, padre) {}

BOOL CDlgPresentacion::OnInitDialog() {
  CDialog::OnInitDialog();
  int ancho = 0, alto = 0;
  CDlgBase::TamanoPantalla(ancho, alto, true, m_hWnd);
  CDlgBase::OcultarBarrasSistema(ancho, alto, m_hWnd);
  centroX_ = ancho / 2;
  centroY_ = alto / 2;
  SetTimer(kTemporizador, kDuracionMs);
  return TRUE;
}

void CDlgPresentacion::OnPaint() {
  CPaintDC dc(this);
  RECT cliente;
  GetClientRect(&cliente);
  char ruta[kLongitudCarpeta + 16];
  std::snprintf(ruta, sizeof ruta, "%sini.bmp", gCarpetaDatosIdioma);
  if (HBITMAP imagen = SHLoadDIBitmap(ruta)) {
    HDC memoria = CreateCompatibleDC(dc);
    HGDIOBJ anterior = SelectObject(memoria, imagen);
    BitBlt(dc, 0, 0, cliente.right - cliente.left, cliente.bottom - cliente.top, memoria, 0, 0, SRCCOPY);
    SelectObject(memoria, anterior);
    DeleteDC(memoria);
    DeleteObject(imagen);
  }
  char version[32];
  std::snprintf(version, sizeof version, "v.%s", kVersionPrograma);
  const int largo = static_cast<int>(std::strlen(version));
  HFONT fuente = CreateFont(20, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Sans Serif");
  HGDIOBJ fuenteAnterior = SelectObject(dc, fuente);
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  // The text keeps one place on every repaint: from the centre kept at opening.
  RECT r{centroX_ - 4 * largo, centroY_ + 60, centroX_ - 4 * largo + 120, centroY_ + 320};
  DrawText(dc, version, largo, &r, DT_NOCLIP);
  SelectObject(dc, fuenteAnterior);
  DeleteObject(fuente);
}

void CDlgPresentacion::OnTimer(UINT_PTR id) {
  if (id != kTemporizador) return CDialog::OnTimer(id);
  KillTimer(kTemporizador);
  EndDialog(IDOK);
  CDlgBase::MostrarBarrasSistema(m_hWnd);
}
