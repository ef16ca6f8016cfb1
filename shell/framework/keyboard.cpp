#include "shell/framework/keyboard.h"

#include <algorithm>
#include <cstring>

#include "platform/core/text.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_classes.h"
#include "shell/framework/bitmap_button.h"
#include "shell/framework/control_places.h"
#include "shell/framework/dlg_base.h"

bool gTecladoMayusculas = false;

namespace {

constexpr int kIzquierda = 2512, kDerecha = 2513, kBorrar = 2514, kMayusculas = 2515, kEspacio = 2495;

enum Grupo { kLetra, kNumero, kSimbolo, kEdicion };

struct Tecla {
  int id;
  const char* mayuscula;  // Windows-1252
  const char* minuscula;
  Grupo grupo;
};

// Captions by layout; a key types its caption.
const Tecla kTeclas[] = {
    {2473, "Q", "q", kLetra}, {2479, "W", "w", kLetra}, {2459, "E", "e", kLetra}, {2474, "R", "r", kLetra},
    {2476, "T", "t", kLetra}, {2481, "Y", "y", kLetra}, {2477, "U", "u", kLetra}, {2463, "I", "i", kLetra},
    {2471, "O", "o", kLetra}, {2472, "P", "p", kLetra}, {2455, "A", "a", kLetra}, {2475, "S", "s", kLetra},
    {2458, "D", "d", kLetra}, {2460, "F", "f", kLetra}, {2461, "G", "g", kLetra}, {2462, "H", "h", kLetra},
    {2465, "J", "j", kLetra}, {2466, "K", "k", kLetra}, {2467, "L", "l", kLetra}, {2470, "\xD1", "\xF1", kLetra},
    {2482, "Z", "z", kLetra}, {2480, "X", "x", kLetra}, {2457, "C", "c", kLetra}, {2478, "V", "v", kLetra},
    {2456, "B", "b", kLetra}, {2469, "N", "n", kLetra}, {2468, "M", "m", kLetra}, {kEspacio, " ", " ", kLetra},
    {2483, "7", "7", kNumero}, {2484, "8", "8", kNumero}, {2485, "9", "9", kNumero}, {2486, "4", "4", kNumero},
    {2487, "5", "5", kNumero}, {2488, "6", "6", kNumero}, {2489, "1", "1", kNumero}, {2490, "2", "2", kNumero},
    {2491, "3", "3", kNumero}, {2492, "0", "0", kNumero}, {2493, ".", ".", kNumero}, {2494, "-", "-", kNumero},
    {2496, "\"", ";", kSimbolo}, {2497, "'", ":", kSimbolo}, {2498, ",", ",", kSimbolo}, {2508, "\xBF", "(", kSimbolo},
    {2499, "?", ")", kSimbolo}, {2500, "\xA1", "<", kSimbolo}, {2501, "!", ">", kSimbolo}, {2509, "_", "*", kSimbolo},
    {2502, "~", "+", kSimbolo}, {2503, "/", "/", kSimbolo}, {2504, "\\", "\\", kSimbolo}, {2510, "[", "@", kSimbolo},
    {2505, "]", "|", kSimbolo}, {2506, "#", "$", kSimbolo}, {2507, "^", "%", kSimbolo}, {2511, "\xC7", "=", kSimbolo},
};

// On a landscape screen the number block moves beside the letters and the
// symbols into two rows below the space bar, so every key stays on screen
// (dialog units, like the template).
const LugarControl kApaisado[] = {
    {2483, 145, 48, 13, 11}, {2484, 160, 48, 13, 11}, {2485, 175, 48, 13, 11},
    {2486, 145, 62, 13, 11}, {2487, 160, 62, 13, 11}, {2488, 175, 62, 13, 11},
    {2489, 145, 76, 13, 11}, {2490, 160, 76, 13, 11}, {2491, 175, 76, 13, 11},
    {2492, 145, 90, 13, 11}, {2493, 160, 90, 13, 11}, {2494, 175, 90, 13, 11},
    {2496, 0, 120, 13, 10},   {2497, 15, 120, 13, 10},  {2498, 30, 120, 13, 10},  {2508, 45, 120, 13, 10},
    {2499, 60, 120, 13, 10},  {2500, 75, 120, 13, 10},  {2501, 90, 120, 13, 10},  {2509, 105, 120, 13, 10},
    {2502, 0, 131, 13, 10},   {2503, 15, 131, 13, 10},  {2504, 30, 131, 13, 10},  {2510, 45, 131, 13, 10},
    {2505, 60, 131, 13, 10},  {2506, 75, 131, 13, 10},  {2507, 90, 131, 13, 10},  {2511, 105, 131, 13, 10},
};

const Tecla* BuscarTecla(int id) {
  for (const Tecla& t : kTeclas)
    if (t.id == id) return &t;
  return nullptr;
}

COLORREF ColorDe(int id) {
  if (id >= kIzquierda && id <= kMayusculas) return RGB(253, 216, 66);
  const Tecla* t = BuscarTecla(id);
  if (!t) return RGB(189, 189, 189);
  switch (t->grupo) {
    case kNumero: return RGB(102, 198, 255);
    case kSimbolo: return RGB(174, 174, 174);
    default: return RGB(189, 189, 189);
  }
}

}  // namespace

CTecladoPantalla::CTecladoPantalla(CWnd* padre) : CDialog(kPlantilla, padre) {}

void CTecladoPantalla::FijarEtiqueta(const char* etiqueta) {
  plat::CopyBounded(etiqueta_, sizeof etiqueta_, etiqueta ? etiqueta : "");
}

BOOL CTecladoPantalla::OnInitDialog() {
  int ancho = 0, alto = 0;
  CDlgBase::TamanoPantalla(ancho, alto, true, m_hWnd);
  MoveWindow(0, 0, ancho, alto, FALSE);
  CDialog::OnInitDialog();
  CDlgBase::OcultarBarrasSistema(ancho, alto, m_hWnd);
  if (!aceptar_.m_hWnd) aceptar_.SubclassDlgItem(kIdAceptar, this);
  if (!cancelar_.m_hWnd) cancelar_.SubclassDlgItem(kIdCancelar, this);
  aceptar_.LoadBitmaps(530, 583, 586);
  cancelar_.LoadBitmaps(532, 581, 584);
  // The title-bar pictures are a little wider than their place.
  aceptar_.SizeToContent();
  cancelar_.SizeToContent();
  ancho_ = ancho;
  if (ancho > alto) Apaisar(ancho);
  AplicarDisposicion();
  HWND edicion = ::GetDlgItem(m_hWnd, kIdEdicion);
  if (!texto_.empty()) ::SetWindowText(edicion, texto_.c_str());
  ::SetFocus(edicion);
  ::PostMessage(edicion, WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
  if (etiqueta_[0]) SetDlgItemText(kIdEtiqueta, etiqueta_);
  return FALSE;  // the focus is set
}

void CTecladoPantalla::Apaisar(int ancho) {
  ColocarControles(m_hWnd, kApaisado);
  RECT ok;
  ::GetWindowRect(aceptar_.m_hWnd, &ok);
  ::MoveWindow(aceptar_.m_hWnd, ancho - (ok.right - ok.left), 0, ok.right - ok.left, ok.bottom - ok.top, FALSE);
}

void CTecladoPantalla::AplicarDisposicion() {
  for (const Tecla& t : kTeclas) {
    if (t.id == kEspacio) continue;
    SetDlgItemText(t.id, gTecladoMayusculas ? t.mayuscula : t.minuscula);
  }
  SetDlgItemText(kMayusculas, gTecladoMayusculas ? "abc" : "ABC");
  for (const Tecla& t : kTeclas)
    if (HWND h = ::GetDlgItem(m_hWnd, t.id)) ::InvalidateRect(h, nullptr, FALSE);
}

void CTecladoPantalla::EnfocarEdicion() { ::SetFocus(::GetDlgItem(m_hWnd, kIdEdicion)); }

BOOL CTecladoPantalla::OnCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && lParam) {
    if (id == kIdAceptar) {
      OnOK();
      return TRUE;
    }
    if (id == kIdCancelar) {
      OnCancel();
      return TRUE;
    }
    if (id == kIzquierda || id == kDerecha) {
      Mover(id == kIzquierda ? -1 : 1);
      return TRUE;
    }
    if (id == kBorrar) {
      Borrar();
      return TRUE;
    }
    if (id == kMayusculas) {
      gTecladoMayusculas = !gTecladoMayusculas;
      AplicarDisposicion();
      EnfocarEdicion();
      return TRUE;
    }
    if (BuscarTecla(id)) {
      Escribir(id);
      return TRUE;
    }
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CTecladoPantalla::Escribir(int id) {
  const Tecla* t = BuscarTecla(id);
  if (!t) return;
  SendDlgItemMessage(kIdEdicion, EM_REPLACESEL, TRUE,
                     reinterpret_cast<LPARAM>(gTecladoMayusculas ? t->mayuscula : t->minuscula));
  EnfocarEdicion();
}

void CTecladoPantalla::Mover(int sentido) {
  DWORD inicio = 0, fin = 0;
  SendDlgItemMessage(kIdEdicion, EM_GETSEL, reinterpret_cast<WPARAM>(&inicio), reinterpret_cast<LPARAM>(&fin));
  DWORD largo = static_cast<DWORD>(::GetWindowTextLength(::GetDlgItem(m_hWnd, kIdEdicion)));
  if (sentido < 0 && inicio > 0) {
    if (inicio == fin) fin = inicio - 1;
    --inicio;
    SendDlgItemMessage(kIdEdicion, EM_SETSEL, inicio, static_cast<LPARAM>(fin));
  } else if (sentido > 0 && inicio < largo) {
    if (inicio == fin) ++inicio;
    fin = std::min(fin + 1, largo);
    SendDlgItemMessage(kIdEdicion, EM_SETSEL, inicio, static_cast<LPARAM>(fin));
  }
  SendDlgItemMessage(kIdEdicion, EM_SCROLLCARET, 0, 0);
  EnfocarEdicion();
}

void CTecladoPantalla::Borrar() {
  DWORD inicio = 0, fin = 0;
  SendDlgItemMessage(kIdEdicion, EM_GETSEL, reinterpret_cast<WPARAM>(&inicio), reinterpret_cast<LPARAM>(&fin));
  if (inicio > 0) --inicio;
  SendDlgItemMessage(kIdEdicion, EM_SETSEL, inicio, static_cast<LPARAM>(fin));
  SendDlgItemMessage(kIdEdicion, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(""));
  EnfocarEdicion();
}

void CTecladoPantalla::OnOK() {
  texto_ = plat::ui::WindowText(::GetDlgItem(m_hWnd, kIdEdicion));
  EndDialog(IDOK);
}

void CTecladoPantalla::OnPaint() {
  CPaintDC dc(this);
  RECT franja{0, 0, ancho_ > 240 ? ancho_ : 240, 22};
  HBRUSH gris = ::CreateSolidBrush(RGB(174, 174, 174));
  ::FillRect(dc, &franja, gris);
  ::DeleteObject(gris);
}

void CTecladoPantalla::OnDrawItem(int id, DRAWITEMSTRUCT* item) {
  if (!item || id == kIdAceptar || id == kIdCancelar) {
    CDialog::OnDrawItem(id, item);
    return;
  }
  COLORREF color = ColorDe(id);
  HBRUSH relleno = ::CreateSolidBrush(color);
  RECT r = item->rcItem;
  ::FillRect(item->hDC, &r, relleno);
  ::DeleteObject(relleno);
  ::DrawEdge(item->hDC, &r, (item->itemState & ODS_SELECTED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  std::string texto = plat::ui::WindowText(item->hwndItem);
  ::SetBkColor(item->hDC, color);
  ::SetBkMode(item->hDC, OPAQUE);
  ::SetTextColor(item->hDC, RGB(0, 0, 0));
  ::DrawText(item->hDC, texto.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
