/*
 * Lets the user pick the two ends of a line, shows its length and azimuth, and opens the line
 * stake-out on OK. Each choice goes through ElegirPuntoLinea, after which MostrarLinea works the
 * figures out again from both points. OnOK checks the line with LineaValida before the screen is
 * built.
 */
#include "survey/stakeout/line_setup_dialog.h"

#include <cmath>
#include <cstdio>

#include "shell/control_text.h"
#include "shell/geometry/angulos.h"
#include "shell/geometry/unidades.h"
#include "shell/message_catalogue.h"
#include "survey/stakeout/line_stakeout_mode.h"

CDlgLinea::CDlgLinea(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgLinea::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 1, 94));
  CDlgBase::OnInitDialog();
  struct Texto {
    int id, fichero, grupo, indice;
  } textos[] = {{kIdGrupo, 1, 7, 189},      {kIdTextoPunto1, 1, 7, 156}, {kIdTextoPunto2, 1, 7, 157},
                {kIdPedirCodigo, 1, 3, 43}, {kIdCancelar, 1, 1, 53}};
  for (const Texto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(t.fichero, t.grupo, t.indice));
  FijarTextoControl(this, kIdFuente1, m_punto1.descripcion.c_str());
  FijarTextoControl(this, kIdFuente2, m_punto2.descripcion.c_str());
  // The points are public members and may have been filled before the dialog opened, so the
  // figures are worked out at once.
  MostrarLinea();
  return TRUE;
}

void CDlgLinea::MostrarLinea() {
  char distancia[kLongitudBuferMensaje + 32], acimut[kLongitudBuferMensaje + 32];
  const CPunto3D &a = m_punto1.punto, &b = m_punto2.punto;
  // The two figures are plan values, so x and y are enough here; LineaValida on OK asks for the
  // heights as well.
  const bool completa =
      a.x != kSinValorReplanteo && a.y != kSinValorReplanteo && b.x != kSinValorReplanteo && b.y != kSinValorReplanteo;
  if (completa) {
    // Plan length, heights ignored: ends at (0,0) and (3,4) show 5.000.
    std::snprintf(distancia, sizeof distancia, "%s   %0.3lf", ObtenerMensaje(0, 4, 115), std::hypot(a.x - b.x, a.y - b.y));
    std::snprintf(acimut, sizeof acimut, "%s      %0.4lf", ObtenerMensaje(0, 4, 114),
                  GonsAAngulo(gUnidadAngulos, AcimutEntrePuntos(a, b)));
  } else {
    std::snprintf(distancia, sizeof distancia, "%s  ", ObtenerMensaje(0, 4, 115));
    std::snprintf(acimut, sizeof acimut, "%s  ", ObtenerMensaje(0, 4, 114));
  }
  FijarTextoControl(this, kIdDistancia, distancia);
  FijarTextoControl(this, kIdAcimut, acimut);
}

BOOL CDlgLinea::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == kIdPunto1 || LOWORD(wParam) == kIdPunto2)) {
    const bool primero = LOWORD(wParam) == kIdPunto1;
    ElegirPuntoLinea(this, primero ? kIdFuente1 : kIdFuente2, ObtenerMensaje(1, 1, 94), primero ? m_punto1 : m_punto2,
                     false);
    MostrarLinea();
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgLinea::OnOK() {
  if (!LineaValida(m_punto1, m_punto2)) return;
  CDlgReplanteoModoLinea pantalla(this);
  // Iniciar can still refuse the line after its own message; the screen is then dropped without
  // being shown.
  if (pantalla.Iniciar(m_punto1.punto, m_punto2.punto)) pantalla.DoModal();
}
