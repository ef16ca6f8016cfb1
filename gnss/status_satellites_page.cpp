/*
 * Shows the receiver's satellites in one of three views: a sky plot, a list or signal bars. Vista
 * shows the controls of the chosen view and hides the others; the three-second timer then redraws
 * the plot or the bars, while the list is filled only on entry and by its update button.
 * DibujarCielo leaves in marcas_ where it put each satellite, and TocarCielo searches those marks
 * to describe the one nearest to a tap. The receiver's slots are read anew for each drawing.
 */
#include <cstdio>
#include <string>

#include "gnss/receiver_forwarders.h"
#include "gnss/status_pages.h"
#include "gnss/working_values.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/controls.h"
#include "shell/control_text.h"
#include "shell/geometry/objetos_graficos.h"
#include "shell/message_catalogue.h"

namespace {

// Blue stands for GPS and red for GLONASS in both drawings; red also marks the elevation mask, and
// green the L2 bars.
constexpr COLORREF kRojo = RGB(255, 0, 0), kAzul = RGB(0, 0, 255), kVerde = RGB(0, 160, 0);
constexpr COLORREF kNegro = RGB(0, 0, 0), kBlanco = RGB(255, 255, 255);

// The controls of each view; the count line shows in all.
constexpr int kControlesCielo[] = {CPaginaSatelitesGPS::kIdAreaCielo, CPaginaSatelitesGPS::kIdInfo};
// Vista passes the length of each of these arrays as a plain number, so adding a control here
// means changing its count there.
constexpr int kControlesLista[] = {CPaginaSatelitesGPS::kIdListaSatelites, CPaginaSatelitesGPS::kIdActualizar};
constexpr int kControlesBarras[] = {CPaginaSatelitesGPS::kIdAreaBarras, 1584, 1585, 1586, 1587, 1588,
                                    CPaginaSatelitesGPS::kIdLeyenda};

void Cuenta(int& usados, int& vistos) {
  int ug = 0, vg = 0, ur = 0, vr = 0;
  GPSContarSatelites(&ug, &vg, &ur, &vr);
  usados = ug + ur, vistos = vg + vr;
}

std::string Nombre(const SateliteGPS& s) {
  char t[32];
  // Both catalogue texts must take one integer, the satellite number.
  std::snprintf(t, sizeof t, ObtenerMensaje(1, 8, s.glonass ? 7 : 6), s.numero);
  return t;
}

}  // namespace

BOOL CPaginaSatelitesGPS::OnInitDialog() {
  CDialog::OnInitDialog();
  FijarTextoControl(this, kIdCielo, ObtenerMensaje(1, 4, 86));
  FijarTextoControl(this, kIdLista, ObtenerMensaje(1, 2, 55));
  FijarTextoControl(this, kIdBarras, ObtenerMensaje(1, 8, 25));
  FijarTextoControl(this, kIdActualizar, ObtenerMensaje(0, 8, 119));
  const char* escala[] = {"0", "16", "32", "48", "64"};
  // The scale labels must keep consecutive ids, 1584 to 1588.
  for (int i = 0; i < 5; ++i) FijarTextoControl(this, 1584 + i, escala[i]);
  FijarTextoControl(this, kIdLeyenda, "SNR L1|L2(db*Mz)");
  // LlenarLista does nothing until the list is attached here.
  lista_.SubclassDlgItem(kIdListaSatelites, this);
  area_.SubclassDlgItem(kIdAreaCielo, this);
  // The handler captures the page; area_ is a member of it, so the handler does not outlive what
  // it points to.
  area_.alTocar = [this](CPoint p) { TocarCielo(p); };
  Vista(0);
  return TRUE;
}

void CPaginaSatelitesGPS::Iniciar() {
  FijarTextoControl(this, kIdInfo, "");
  FijarTextoControl(this, kIdCuenta, "");
  // The timer is set once however often the page is started. Nothing is drawn here, so the plot
  // appears with the first tick.
  if (!iniciada_) SetTimer(kTemporizador, 3000);
  iniciada_ = true;
}

void CPaginaSatelitesGPS::Vista(int vista) {
  vista_ = vista;
  auto Mostrar = [this](const int* ids, int n, bool si) {
    for (int i = 0; i < n; ++i)
      if (CWnd* c = GetDlgItem(ids[i])) c->ShowWindow(si ? SW_SHOW : SW_HIDE);
  };
  Mostrar(kControlesCielo, 2, vista == 0);
  Mostrar(kControlesLista, 2, vista == 1);
  Mostrar(kControlesBarras, 7, vista == 2);
  if (vista == 1) {
    // Has the columns built again on each entry to the list.
    columnas_ = true;
    LlenarLista();
  }
}

BOOL CPaginaSatelitesGPS::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kIdCielo: Vista(0); return TRUE;
    case kIdLista: Vista(1); return TRUE;
    case kIdBarras: Vista(2); return TRUE;
    case kIdActualizar:
      columnas_ = true;
      LlenarLista();
      return TRUE;
    default: return CDialog::OnCommand(wParam, lParam);
  }
}

void CPaginaSatelitesGPS::OnTimer(UINT_PTR id) {
  if (id != kTemporizador || !GPSConectado(0)) return;
  // The list is left alone, so its rows do not change while they are being read.
  if (vista_ == 0) DibujarCielo();
  else if (vista_ == 2) DibujarBarras();
}

void CPaginaSatelitesGPS::DibujarCielo() {
  HWND area = ::GetDlgItem(m_hWnd, kIdAreaCielo);
  if (!area) return;
  lienzo_.Vaciar();
  lienzo_.Asociar(area, 1);
  lienzo_.PintarFondo();
  lienzo_.FijarMargen(27);
  RECT c{};
  ::GetClientRect(area, &c);
  const int ancho = c.right - c.left, alto = c.bottom - c.top;
  // The horizon circle fits the shorter side: an area of 200 by 160 gives a radius of 80.
  radio_ = (ancho < alto ? ancho : alto) / 2;
  const int cx = ancho / 2, cy = alto / 2;
  const CPunto3D centro(cx, cy, 0.0);
  auto Circulo = [&](int r, COLORREF color, int estilo) {
    auto* o = new CCirculoGrafico(r, 1, color, estilo);
    o->FijarCentro(centro);
    lienzo_.Anadir(o);
  };
  Circulo(radio_, kNegro, 0);
  // The radius grows with the angle from the zenith, 90 degrees being the rim: with a radius of
  // 180, n = 60 gives 120, the circle of 30 degrees elevation. The product comes before the
  // division because integer 60 / 90 would be 0.
  for (int n : {80, 60, 40, 20}) Circulo(n * radio_ / 90, kNegro, 0);
  // A mask of 15 degrees lies at 75/90 of the radius. Values outside 0 to 89 draw no circle.
  if (gMascaraElevacion >= 0 && gMascaraElevacion <= 89) Circulo((90 - gMascaraElevacion) * radio_ / 90, kRojo, 2);
  for (int a = 0; a < 360; a += 45) {
    const double g = a * M_PI / 180.0;
    // Sine goes to x and cosine to y, so angles run from the positive y axis towards positive x,
    // as azimuths do.
    lienzo_.Anadir(new CLineaGrafica(centro, CPunto3D(cx + radio_ * std::sin(g), cy + radio_ * std::cos(g), 0.0), 1,
                                     kNegro, 1, 1, 1));
  }
  // The marks must match the drawing just made; old ones would answer taps with satellites that
  // have moved or gone.
  marcas_.clear();
  for (int i = 0; i < kSatelitesEstado; ++i) {
    const SateliteGPS s = GPSSatelite(i);
    if (!s.numero) continue;
    int x = 0, y = 0;
    PuntoCieloGPS(s.azimut, s.elevacion, radio_, cx, cy, &x, &y);
    // The slot number is kept, not the satellite, so a tap reads the slot's data of that moment.
    marcas_.push_back({x, y, i});
    lienzo_.Anadir(new CTextoGrafico(CPunto3D(x, y, 0.0), Nombre(s).c_str(), s.glonass ? kRojo : kAzul, 1,
                                     DT_LEFT | DT_TOP | DT_SINGLELINE, 13, s.usado ? 1 : 0, 0.0, 0));
  }
  lienzo_.Encuadrar(1);
  int usados = 0, vistos = 0;
  Cuenta(usados, vistos);
  char texto[96];
  std::snprintf(texto, sizeof texto, "%s: %d/%d", ObtenerMensaje(1, 2, 56), usados, vistos);
  FijarTextoControl(this, kIdCuenta, texto);
}

void CPaginaSatelitesGPS::TocarCielo(CPoint p) {
  // Taps count only in the sky view and once a plot with satellites has been drawn.
  if (vista_ != 0 || marcas_.empty() || !lienzo_.Ventana()) return;
  CPunto3D t;
  // The marks are in the canvas's own coordinates, so the tap is converted before it is compared.
  lienzo_.PantallaATerreno(p.x, p.y, t);
  double mejor = 100000000.0;
  int elegido = -1;
  for (const Marca& m : marcas_) {
    // Squared distances are enough for a comparison: for a tap at (20, 20), marks at (10, 10) and
    // (40, 50) give 200 and 1300, and the first is taken. There is no touch radius, so a tap far
    // from every mark still picks one, and on a tie the earlier mark stays.
    const double d = (m.x - t.x) * (m.x - t.x) + (m.y - t.y) * (m.y - t.y);
    if (d < mejor) mejor = d, elegido = m.indice;
  }
  if (elegido < 0) return;
  const SateliteGPS s = GPSSatelite(elegido);
  char posicion[64];
  std::snprintf(posicion, sizeof posicion, ObtenerMensaje(1, 8, 10), static_cast<int>(s.azimut),
                static_cast<int>(s.elevacion));
  std::string texto = std::string(ObtenerMensaje(1, 8, s.glonass ? 9 : 8)) + std::to_string(s.numero) +
                      (s.usado ? "+  " : "   ") + posicion;
  FijarTextoControl(this, kIdInfo, texto.c_str());
}

void CPaginaSatelitesGPS::LlenarLista() {
  if (!lista_.m_hWnd) return;
  if (columnas_) {
    // The column at position 0 is removed until none is left, as the others move up each time.
    while (lista_.DeleteColumn(0)) {
    }
    const int titulos[6][2] = {{8, 21}, {8, 22}, {6, 117}, {8, 18}, {8, 19}, {8, 23}};
    for (int c = 0; c < 6; ++c)
      lista_.InsertColumn(c, ObtenerMensaje(1, titulos[c][0], titulos[c][1]), LVCFMT_LEFT, c == 5 ? 150 : 40);
    columnas_ = false;
  }
  lista_.DeleteAllItems();
  // Without a connection the list stays empty and the count line keeps its last text.
  if (!GPSConectado(0)) return;
  int fila = 0;
  char t[32];
  for (int i = 0; i < kSatelitesEstado; ++i) {
    const SateliteGPS s = GPSSatelite(i);
    if (s.numero < 1) continue;
    // InsertItem gives back the row really used, and the other columns must be written to that
    // row. A "+" marks a satellite in use.
    fila = lista_.InsertItem(fila, (Nombre(s) + (s.usado ? "+" : "")).c_str());
    std::snprintf(t, sizeof t, "%d", static_cast<int>(s.azimut));
    lista_.SetItemText(fila, 1, t);
    std::snprintf(t, sizeof t, "%d", static_cast<int>(s.elevacion));
    lista_.SetItemText(fila, 2, t);
    std::snprintf(t, sizeof t, "%d", s.senalRuido);
    lista_.SetItemText(fila, 3, t);
    lista_.SetItemText(fila, 4, TextoSenalL2(SenalL2(s)).c_str());
    lista_.SetItemText(fila, 5, TextoEstadoSeguimiento(EstadoSeguimiento(s)).c_str());
    ++fila;
  }
  int usados = 0, vistos = 0;
  Cuenta(usados, vistos);
  std::snprintf(t, sizeof t, ObtenerMensaje(1, 8, 24), usados, vistos);
  FijarTextoControl(this, kIdCuenta, t);
}

void CPaginaSatelitesGPS::DibujarBarras() {
  HWND area = ::GetDlgItem(m_hWnd, kIdAreaBarras);
  if (!area) return;
  SateliteGPS satelites[kSatelitesEstado];
  // One copy serves the whole drawing: the indices from ciclo_ refer to this array, so choice and
  // bars come from the same readings.
  for (int i = 0; i < kSatelitesEstado; ++i) satelites[i] = GPSSatelite(i);
  int usados = 0, vistos = 0;
  Cuenta(usados, vistos);
  // ciclo_ lives in the page because it carries its place from one tick to the next.
  const std::vector<int> grupo = ciclo_.Siguientes(satelites, vistos);
  HDC dc = ::GetDC(area);
  RECT c{};
  ::GetClientRect(area, &c);
  const int w = c.right - c.left;
  HBRUSH fondo = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  FillRect(dc, &c, fondo);
  DeleteObject(fondo);
  // Each call frees the brush it creates; the black one is a stock object and is not deleted.
  auto Rect = [dc](int x0, int y0, int x1, int y1, COLORREF color) {
    HBRUSH b = CreateSolidBrush(color);
    RECT r{x0, y0, x1, y1};
    FillRect(dc, &r, b);
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    DeleteObject(b);
  };
  int arriba = 2;
  for (int i : grupo) {
    const SateliteGPS& s = satelites[i];
    // Each row takes 13 pixels, 8 here and 5 at the end of the loop, so rows start at 10, 23, 36.
    arriba += 8;
    for (int k = 0; k < 4; ++k) {
      // Four grid lines divide the width right of the numbers: with w = 225 they stand at 25, 75,
      // 125 and 175. Each piece overlaps the next row's, so the lines look unbroken.
      const int x = 25 + k * (w - 25) / 4;
      MoveToEx(dc, x, arriba - 4, nullptr);
      LineTo(dc, x, arriba + 12);
    }
    // The upper half is the first signal, white when the satellite is not in use; the lower half
    // is drawn only when there is an L2 signal.
    Rect(25, arriba, 25 + LargoBarraSenal(w, s.senalRuido), arriba + 5,
         !s.usado ? kBlanco : (s.glonass ? kRojo : kAzul));
    if (!SinSenalL2(SenalL2(s))) Rect(25, arriba + 5, 25 + LargoBarraSenal(w, SenalL2(s)), arriba + 10, kVerde);
    char n[16];
    std::snprintf(n, sizeof n, "%d", s.numero);
    RECT tr{0, arriba - 2, 24, arriba + 12};
    DrawText(dc, n, -1, &tr, DT_LEFT | DT_SINGLELINE);
    arriba += 5;
  }
  ::ReleaseDC(area, dc);
  char t[64];
  std::snprintf(t, sizeof t, ObtenerMensaje(1, 8, 24), usados, vistos);
  FijarTextoControl(this, kIdCuenta, t);
}
