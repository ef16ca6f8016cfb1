#include "app/screens/splash_screen.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/gdi/gdi.h"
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

using Pixeles = std::vector<std::uint32_t>;  // 0x00RRGGBB, rows from the top

// The picture shrunk to w x h, each pixel the mean of the ones it covers, so
// its small texts stay legible.
Pixeles Reducir(const Pixeles& px, int sw, int sh, int w, int h) {
  Pixeles out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int j = 0; j < h; ++j) {
    const int y0 = j * sh / h, y1 = std::max(y0 + 1, (j + 1) * sh / h);
    for (int i = 0; i < w; ++i) {
      const int x0 = i * sw / w, x1 = std::max(x0 + 1, (i + 1) * sw / w);
      unsigned r = 0, g = 0, b = 0, n = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) {
          const std::uint32_t c = px[static_cast<std::size_t>(y) * static_cast<std::size_t>(sw) + static_cast<std::size_t>(x)];
          r += (c >> 16) & 0xFF;
          g += (c >> 8) & 0xFF;
          b += c & 0xFF;
        }
      out[static_cast<std::size_t>(j) * static_cast<std::size_t>(w) + static_cast<std::size_t>(i)] =
          ((r / n) << 16) | ((g / n) << 8) | (b / n);
    }
  }
  return out;
}

// The picture is drawn for a portrait screen. A screen it does not cover (a
// landscape one) gets it whole, shrunk to the screen's height or width and
// centred; the margins carry on the colours of the picture's edges, so no
// bare strip shows.
void PintarImagen(HDC dc, HBITMAP imagen, const RECT& cliente) {
  const int ancho = cliente.right - cliente.left, alto = cliente.bottom - cliente.top;
  int sw = 0, sh = 0;
  Pixeles px;
  if (!plat::gdi::BitmapPixels(imagen, sw, sh, px) || sw <= 0 || sh <= 0 || (sw >= ancho && sh >= alto)) {
    HDC memoria = CreateCompatibleDC(dc);
    HGDIOBJ anterior = SelectObject(memoria, imagen);
    BitBlt(dc, 0, 0, ancho, alto, memoria, 0, 0, SRCCOPY);
    SelectObject(memoria, anterior);
    DeleteDC(memoria);
    return;
  }
  // Wider than the picture: full height, margins left and right; else full
  // width, margins above and below.
  const bool apaisada = ancho * sh > alto * sw;
  const int w = apaisada ? sw * alto / sh : ancho, h = apaisada ? alto : sh * ancho / sw;
  const int x = (ancho - w) / 2, y = (alto - h) / 2;
  Pixeles lienzo(static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto));
  auto en = [&](int cx, int cy) -> std::uint32_t& {
    return lienzo[static_cast<std::size_t>(cy) * static_cast<std::size_t>(ancho) + static_cast<std::size_t>(cx)];
  };
  auto fuente = [&](int fx, int fy) {
    return px[static_cast<std::size_t>(fy) * static_cast<std::size_t>(sw) + static_cast<std::size_t>(fx)];
  };
  for (int cy = 0; cy < alto; ++cy)
    for (int cx = 0; cx < ancho; ++cx) {
      if (apaisada) en(cx, cy) = fuente(cx < x ? 0 : sw - 1, cy * sh / alto);
      else en(cx, cy) = fuente(cx * sw / ancho, cy < y ? 0 : sh - 1);
    }
  const Pixeles reducida = Reducir(px, sw, sh, w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) en(x + i, y + j) = reducida[static_cast<std::size_t>(j) * static_cast<std::size_t>(w) + static_cast<std::size_t>(i)];
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = ancho;
  info.bmiHeader.biHeight = -alto;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(ancho), static_cast<DWORD>(alto), 0, 0, 0, static_cast<UINT>(alto),
                    lienzo.data(), &info, DIB_RGB_COLORS);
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
