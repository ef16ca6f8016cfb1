#include "crsui/base_coordinates_screen.h"

#include <cstdio>

#include "gnss/current_position.h"
#include "shell/geometry/sexagesimal.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

namespace {

void Fijar(HWND ventana, int id, const char* texto) { ::SetDlgItemText(ventana, id, texto); }

}  // namespace

void TextoSexagesimalBase(char* texto, std::size_t tamano, double nmea, bool latitud) {
  int g, m;
  double s;
  SepararSexagesimalNMEA(nmea, g, m, s, 4);
  const char* hemisferio = latitud ? (nmea > 0 ? "N" : "S") : (nmea > 0 ? "E" : "W");
  std::snprintf(texto, tamano, "%d\xB0 %d' %0.4lf'' %s", g, m, s, hemisferio);
}

void CDlgCoordenadasBase::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdForma, forma_);
}

BOOL CDlgCoordenadasBase::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 1, 65));
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  forma_.ResetContent();
  forma_.AddString(ObtenerMensaje(1, 3, gConfiguracion.TipoCoordenadas == 2 ? 65 : 23));
  forma_.AddString(ObtenerMensaje(1, 9, 170));
  forma_.SetCurSel(0);
  SetDlgItemText(kIdEtiquetaNombre, ObtenerMensaje(1, 5, 40));
  SetDlgItemText(kIdEtiquetaDistancia, ObtenerMensaje(1, 1, 91));
  SetDlgItemText(kIdOculto1, ObtenerMensaje(1, 1, 67));
  SetDlgItemText(kIdOculto2, ObtenerMensaje(1, 1, 68));
  SetDlgItemText(kIdGrabar, ObtenerMensaje(1, 1, 69));
  Refrescar();
  SetTimer(kTemporizador, kIntervaloMs, nullptr);
  return TRUE;
}

void CDlgCoordenadasBase::Etiquetas(bool geografica) {
  const int tipo = gConfiguracion.TipoCoordenadas;
  const char* filas[4] = {nullptr, nullptr, nullptr, ""};
  if (geografica) {
    filas[0] = ObtenerMensaje(1, 6, 115), filas[1] = ObtenerMensaje(1, 6, 116), filas[2] = ObtenerMensaje(1, 9, 151);
  } else if (tipo == 3) {
    filas[0] = ObtenerMensaje(1, 9, 147), filas[1] = ObtenerMensaje(1, 9, 148), filas[2] = ObtenerMensaje(1, 9, 149);
  } else if (tipo == 2) {
    filas[0] = ObtenerMensaje(1, 9, 152), filas[1] = ObtenerMensaje(1, 9, 153);
    if (gConfiguracion.TipoAltitud == 1) filas[2] = ObtenerMensaje(1, 9, 151);
    if (gConfiguracion.TipoAltitud == 2) filas[2] = ObtenerMensaje(1, 9, 150);
  } else {
    return;
  }
  for (int i = 0; i < 4; ++i)
    if (filas[i]) Fijar(m_hWnd, kIdEtiqueta1 + i, filas[i]);
}

void CDlgCoordenadasBase::Refrescar() {
  const bool geografica = forma_.GetCurSel() == 1;
  const int tipo = gConfiguracion.TipoCoordenadas;
  Etiquetas(geografica);
  double x = 0, y = 0, z = 0, distancia = 0;
  char nombre[kLongitudTextoBase] = {};
  if (!DatosBaseGPS(geografica ? 0 : tipo, &x, &y, &z, &distancia, nombre)) {
    for (int i = 0; i < 4; ++i) Fijar(m_hWnd, kIdValor1 + i, "");
    Fijar(m_hWnd, kIdDistancia, "");
    return;
  }
  char texto[96];
  std::snprintf(texto, sizeof texto, "%0.3lf", distancia);
  Fijar(m_hWnd, kIdDistancia, texto);
  Fijar(m_hWnd, kIdNombre, nombre[0] ? nombre : "-");
  if (geografica) {
    TextoSexagesimalBase(texto, sizeof texto, x, true);
    Fijar(m_hWnd, kIdValor1, texto);
    TextoSexagesimalBase(texto, sizeof texto, y, false);
    Fijar(m_hWnd, kIdValor1 + 1, texto);
    std::snprintf(texto, sizeof texto, "%0.3lf", z);
    Fijar(m_hWnd, kIdValor1 + 2, texto);
    Fijar(m_hWnd, kIdValor1 + 3, "");
  } else if (tipo == 2 || tipo == 3) {
    const double v[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
      std::snprintf(texto, sizeof texto, "%0.3lf", v[i]);
      Fijar(m_hWnd, kIdValor1 + i, texto);
    }
    Fijar(m_hWnd, kIdValor1 + 3, "");
  }
}

BOOL CDlgCoordenadasBase::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (lParam && LOWORD(wParam) == kIdForma && HIWORD(wParam) == CBN_SELCHANGE) {
    Refrescar();
    return TRUE;
  }
  // "Grabar" stays hidden and records nothing.
  if (lParam && LOWORD(wParam) == kIdGrabar) return TRUE;
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgCoordenadasBase::OnTimer(UINT_PTR id) {
  if (id == kTemporizador) return Refrescar();
  CDlgBase::OnTimer(id);
}

void CDlgCoordenadasBase::OnOK() {
  KillTimer(kTemporizador);
  CDlgBase::OnOK();
}

void CDlgCoordenadasBase::OnCancel() {
  KillTimer(kTemporizador);
  CDlgBase::OnCancel();
}
