#include "mapview/barra_botones.h"

#include "mapview/vista_mapa.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/resources.h"

namespace {
constexpr int kLado = 24;

void CopiarBitmap(HDC destino, int x, int y, int id) {
  HBITMAP b = LoadBitmap(nullptr, MAKEINTRESOURCE(id));
  if (!b) return;
  // A button picture made for a larger place is drawn again at strip size.
  BITMAP info{};
  if (GetObject(b, sizeof info, &info) && (info.bmWidth != kLado || info.bmHeight != kLado)) {
    DeleteObject(b);
    b = plat::gdi::LoadBitmapAtSize(id, kLado, kLado);
    if (!b) return;
  }
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previo = SelectObject(dc, b);
  BitBlt(destino, x, y, kLado, kLado, dc, 0, 0, SRCCOPY);
  SelectObject(dc, previo);
  DeleteDC(dc);
  DeleteObject(b);
}

bool Contiene(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

CVistaMapa* Vista(void* v) { return static_cast<CVistaMapa*>(v); }
}  // namespace

CBarraBotonesMapa::~CBarraBotonesMapa() {
  if (superficie_) DeleteDC(superficie_);
  if (imagen_) DeleteObject(imagen_);
}

void CBarraBotonesMapa::AnadirBoton(int arriba, int abajo, ComandoBotonMapa comando, void* contexto, void* datos,
                                    int conmuta, int exclusivo) {
  BotonMapa b;
  b.idArriba = arriba;
  b.idAbajo = abajo;
  b.comando = comando;
  b.contexto = contexto;
  b.datos = datos;
  b.conmuta = conmuta ? 1 : 0;
  b.exclusivo = exclusivo ? 1 : 0;
  Anadir(b);
}

void CBarraBotonesMapa::Distribuir(CVistaMapa& vista) {
  if (superficie_) DeleteDC(superficie_);
  if (imagen_) DeleteObject(imagen_);
  superficie_ = nullptr;
  imagen_ = nullptr;
  int w = 0, h = 0;
  vista.ObtenerTamanoVista(w, h);
  const int porFila = w / kLado;
  const int filas = porFila >= 1 ? (Numero() + porFila - 1) / porFila : 0;
  rect_ = RECT{0, 0, w, filas * kLado};
  superficie_ = CreateCompatibleDC(nullptr);
  imagen_ = CreateCompatibleBitmap(nullptr, w > 0 ? w : 1, filas > 0 ? filas * kLado : 1);
  SelectObject(superficie_, imagen_);
  RECT todo{0, 0, w, filas * kLado};
  HBRUSH blanco = CreateSolidBrush(RGB(255, 255, 255));
  FillRect(superficie_, &todo, blanco);
  DeleteObject(blanco);
  const int caben = (h / kLado) * porFila;
  if (caben <= 0) return;
  int x = 0, y = 0;
  for (int i = 0; i < Numero() && i + 1 <= caben; ++i) {
    BotonMapa& b = Elemento(i);
    CopiarBitmap(superficie_, x, y, b.pulsado ? b.idAbajo : b.idArriba);
    b.rect = RECT{x, y, x + kLado, y + kLado};
    if (w < x + 2 * kLado) {
      x = 0;
      y += kLado;
    } else {
      x += kLado;
    }
    if (h < y + kLado) break;
  }
  vista.FijarAltoBarra(rect_.bottom - rect_.top);
}

void CBarraBotonesMapa::Pintar(CVistaMapa& vista) {
  if (!superficie_ || !vista.m_hWnd) return;
  HDC dc = GetDC(vista.m_hWnd);
  BitBlt(dc, 0, 0, rect_.right - rect_.left, rect_.bottom - rect_.top, superficie_, 0, 0, SRCCOPY);
  ReleaseDC(vista.m_hWnd, dc);
}

void CBarraBotonesMapa::ResaltarEnPunto(POINT punto, CVistaMapa& vista) {
  if (!superficie_ || !vista.m_hWnd) return;
  // The first button never shows the momentary look.
  for (int i = 1; i < Numero(); ++i) {
    const BotonMapa& b = Elemento(i);
    if (!Contiene(b.rect, punto)) continue;
    HDC dc = GetDC(vista.m_hWnd);
    BitBlt(dc, 0, 0, rect_.right - rect_.left, rect_.bottom - rect_.top, superficie_, 0, 0, SRCCOPY);
    CopiarBitmap(dc, b.rect.left, b.rect.top, b.idAbajo);
    ReleaseDC(vista.m_hWnd, dc);
  }
}

void CBarraBotonesMapa::PulsarEnPunto(POINT punto) {
  int i = 0;
  while (i < Numero() && !Contiene(Elemento(i).rect, punto)) ++i;
  if (i >= Numero() || !Elemento(i).habilitado) return;
  SoltarExclusivos(i);
  BotonMapa& b = Elemento(i);
  if (b.conmuta) {
    b.pulsado = b.pulsado ? 0 : 1;
    if (superficie_) CopiarBitmap(superficie_, b.rect.left, b.rect.top, b.pulsado ? b.idAbajo : b.idArriba);
  }
  if (b.comando) b.comando(b.contexto, b.datos);
}

void CBarraBotonesMapa::SoltarExclusivos(int excepto) {
  for (int i = 0; i < Numero(); ++i) {
    const BotonMapa& b = Elemento(i);
    if (i != excepto && b.exclusivo && b.pulsado) {
      PulsarBoton(b.idArriba);
      return;
    }
  }
}

void CBarraBotonesMapa::PulsarBoton(int arriba) {
  for (int i = 0; i < Numero(); ++i) {
    BotonMapa& b = Elemento(i);
    if (b.idArriba != arriba) continue;
    if (b.conmuta) {
      b.pulsado = b.pulsado ? 0 : 1;
      if (superficie_) CopiarBitmap(superficie_, b.rect.left, b.rect.top, b.pulsado ? b.idAbajo : b.idArriba);
    }
    if (b.comando) b.comando(b.contexto, b.datos);
    return;
  }
}

void CBarraBotonesMapa::HabilitarBoton(int arriba) {
  for (int i = 0; i < Numero(); ++i)
    if (Elemento(i).idArriba == arriba) {
      Elemento(i).habilitado = 1;
      return;
    }
}

void CBarraBotonesMapa::DeshabilitarBoton(int arriba) {
  for (int i = 0; i < Numero(); ++i)
    if (Elemento(i).idArriba == arriba) {
      Elemento(i).habilitado = 0;
      return;
    }
}

void CBarraBotonesMapa::FijarComando(int arriba, ComandoBotonMapa comando, void* contexto, void* datos) {
  for (int i = 0; i < Numero(); ++i) {
    BotonMapa& b = Elemento(i);
    if (b.idArriba != arriba) continue;
    b.comando = comando;
    b.contexto = contexto;
    b.datos = datos;
    return;
  }
}

void CBarraBotonesMapa::AnadirBotonesVista(CVistaMapa& vista) {
  AnadirBoton(460, 459, ComandoVerTodo, &vista, nullptr, 0, 0);
  AnadirBoton(465, 470, ComandoVentanaZoom, &vista, nullptr, 0, 0);
  AnadirBoton(462, 461, CVistaMapa::AcercarZoom, &vista, nullptr, 0, 0);
  AnadirBoton(464, 463, CVistaMapa::AlejarZoom, &vista, nullptr, 0, 0);
  AnadirBoton(469, 468, ComandoVistaAnterior, &vista, nullptr, 0, 0);
  AnadirBoton(451, 452, ComandoPropiedades, &vista, nullptr, 0, 0);
  AnadirBoton(471, 472, ComandoCapas, &vista, nullptr, 0, 0);
}

void CBarraBotonesMapa::AnadirBotonesMedir(CVistaMapa& vista) {
  AnadirBoton(460, 459, ComandoMedirVerTodo, &vista, nullptr, 0, 0);
  AnadirBoton(465, 470, ComandoMedirVentanaZoom, &vista, nullptr, 0, 0);
  AnadirBoton(462, 461, ComandoMedirAcercar, &vista, nullptr, 0, 0);
  AnadirBoton(464, 463, ComandoMedirAlejar, &vista, nullptr, 0, 0);
  AnadirBoton(745, 746, ComandoModoMedir, &vista, nullptr, 1, 0);
  AnadirBoton(748, 749, ComandoQuitarPuntoMedicion, &vista, nullptr, 0, 0);
  AnadirBoton(754, 755, ComandoMostrarMedicion, &vista, nullptr, 0, 0);
  AnadirBoton(757, 758, ComandoTerminarMedicion, &vista, nullptr, 0, 0);
}

// --- Command functions ---

void ComandoVerTodo(void* v, void*) { Vista(v)->VerEscalaGuardada(); }
void ComandoVentanaZoom(void* v, void*) { Vista(v)->ModoDesplazar(); }
void ComandoVistaAnterior(void* v, void*) { Vista(v)->VistaAnterior(); }
void ComandoModoPropietario(void* v, void*) { Vista(v)->AlternarModoPropietario(); }
void ComandoModoInformacion(void* v, void*) { Vista(v)->AlternarModoInformacion(); }
void ComandoModoLinea(void* v, void*) { Vista(v)->FijarModo(kModoLineaCorte); }
void ComandoSeguirPosicion(void* v, void*) { Vista(v)->FijarSeguirPosicion(Vista(v)->SeguirPosicion() ? 0 : 1); }
void ComandoMedir(void* v, void*) { Vista(v)->EmpezarMedicion(); }

namespace {
// The measuring strip's zoom buttons leave the measure mode first.
void SalirDeMedir(CVistaMapa& v) {
  if (v.ObtenerModo() == kModoMedir) v.PulsarBoton(745);
}
}  // namespace

void ComandoMedirVerTodo(void* v, void*) {
  SalirDeMedir(*Vista(v));
  Vista(v)->VerEscalaGuardada();
}
void ComandoMedirVentanaZoom(void* v, void*) {
  SalirDeMedir(*Vista(v));
  Vista(v)->ModoDesplazar();
}
void ComandoMedirAcercar(void* v, void*) {
  SalirDeMedir(*Vista(v));
  Vista(v)->Acercar();
}
void ComandoMedirAlejar(void* v, void*) {
  SalirDeMedir(*Vista(v));
  Vista(v)->Alejar();
}
void ComandoModoMedir(void* v, void*) {
  CVistaMapa& vista = *Vista(v);
  vista.FijarModo(vista.ObtenerModo() != kModoMedir ? kModoMedir : kModoDesplazar);
  vista.Pintar();
}
void ComandoQuitarPuntoMedicion(void* v, void*) { Vista(v)->QuitarPuntoMedicion(); }
void ComandoMostrarMedicion(void* v, void*) { Vista(v)->MostrarMedicion(); }
void ComandoTerminarMedicion(void* v, void*) { Vista(v)->TerminarMedicion(); }
