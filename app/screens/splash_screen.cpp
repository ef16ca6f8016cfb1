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

namespace {

// The picture is drawn for a portrait screen. A screen it does not cover (a
// landscape one) gets it whole, scaled to the screen's height or width and
// centred; the margins carry on the colours of the picture's edges, so no
// bare strip shows.
void PintarImagen(HDC dc, HBITMAP imagen, const RECT& cliente) {
  BITMAP bm{};
  GetObject(imagen, sizeof bm, &bm);
  const int ancho = cliente.right - cliente.left, alto = cliente.bottom - cliente.top;
  HDC memoria = CreateCompatibleDC(dc);
  HGDIOBJ anterior = SelectObject(memoria, imagen);
  if (bm.bmWidth <= 0 || bm.bmHeight <= 0 || (bm.bmWidth >= ancho && bm.bmHeight >= alto)) {
    BitBlt(dc, 0, 0, ancho, alto, memoria, 0, 0, SRCCOPY);
  } else if (ancho * bm.bmHeight > alto * bm.bmWidth) {
    // Wider than the picture: full height, margins left and right.
    const int w = bm.bmWidth * alto / bm.bmHeight, x = (ancho - w) / 2;
    for (int y = 0; y < alto; ++y) {
      const int fuente = y * bm.bmHeight / alto;
      RECT izquierda{0, y, x, y + 1}, derecha{x + w, y, ancho, y + 1};
      HBRUSH b = CreateSolidBrush(GetPixel(memoria, 0, fuente));
      FillRect(dc, &izquierda, b);
      DeleteObject(b);
      b = CreateSolidBrush(GetPixel(memoria, bm.bmWidth - 1, fuente));
      FillRect(dc, &derecha, b);
      DeleteObject(b);
    }
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, x, 0, w, alto, memoria, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
  } else {
    // Narrower: full width, margins above and below.
    const int h = bm.bmHeight * ancho / bm.bmWidth, y = (alto - h) / 2;
    for (int x = 0; x < ancho; ++x) {
      const int fuente = x * bm.bmWidth / ancho;
      RECT arriba{x, 0, x + 1, y}, abajo{x, y + h, x + 1, alto};
      HBRUSH b = CreateSolidBrush(GetPixel(memoria, fuente, 0));
      FillRect(dc, &arriba, b);
      DeleteObject(b);
      b = CreateSolidBrush(GetPixel(memoria, fuente, bm.bmHeight - 1));
      FillRect(dc, &abajo, b);
      DeleteObject(b);
    }
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, 0, y, ancho, h, memoria, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
  }
  SelectObject(memoria, anterior);
  DeleteDC(memoria);
}

}  // namespace

void CDlgPresentacion::OnPaint() {
  CPaintDC dc(this);
  RECT cliente;
  GetClientRect(&cliente);
  char ruta[kLongitudCarpeta + 16];
  std::snprintf(ruta, sizeof ruta, "%sini.bmp", gCarpetaDatosIdioma);
  if (HBITMAP imagen = SHLoadDIBitmap(ruta)) {
    PintarImagen(dc, imagen, cliente);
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
