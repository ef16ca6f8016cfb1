/*
 * Collects four points for two lines and, on OK, either opens the stake-out screen or works out
 * the crossing and shows it. Each point button fills one entry of m_puntos through
 * ElegirPuntoLinea, and OK goes on once all four are chosen. FijarOpcion must come before the
 * dialog runs, because OnInitDialog hides a control by it and OnOK picks the path by it.
 */
#include "survey/stakeout/intersection_setup_dialog.h"

#include <cmath>

#include "platform/ui/wnd.h"
#include "shell/control_text.h"
#include "shell/geometry/rectas.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "survey/intersection_point_dialog.h"
#include "survey/stakeout/intersection_elevation.h"
#include "survey/stakeout/line_intersection_mode.h"

namespace {
using D = CDlgInterseccionLineas;
struct Boton {
  int boton, etiqueta;
};
constexpr Boton kBotones[4] = {
    {D::kIdPunto1, D::kIdFuente1}, {D::kIdPunto2, D::kIdFuente2}, {D::kIdPunto3, D::kIdFuente3}, {D::kIdPunto4, D::kIdFuente4}};
}  // namespace

CDlgInterseccionLineas::CDlgInterseccionLineas(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgInterseccionLineas::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 1, 28));
  CDlgBase::OnInitDialog();
  struct Texto {
    int id, grupo, indice;
  } textos[] = {{kIdGrupo1, 7, 154},       {kIdGrupo2, 7, 155},       {kIdTexto1Punto1, 7, 156}, {kIdTexto1Punto2, 7, 157},
                {kIdTexto2Punto1, 7, 156}, {kIdTexto2Punto2, 7, 157}, {kIdPedirCodigo, 3, 43},   {kIdCancelar, 1, 53}};
  for (const Texto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(1, t.grupo, t.indice));
  for (int i = 0; i < 4; ++i) FijarTextoControl(this, kBotones[i].etiqueta, m_puntos[i].descripcion.c_str());
  if (opcion_ == 1) ::ShowWindow(::GetDlgItem(m_hWnd, kIdPedirCodigo), SW_HIDE);
  return TRUE;
}

BOOL CDlgInterseccionLineas::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    for (int i = 0; i < 4; ++i)
      if (LOWORD(wParam) == kBotones[i].boton) {
        // A cancelled choice keeps the point and its text: the surveyor
        // sees what OK will use.
        ElegirPuntoLinea(this, kBotones[i].etiqueta, ObtenerMensaje(1, 1, 28), m_puntos[i], false);
        return TRUE;
      }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgInterseccionLineas::OnOK() {
  for (const PuntoLineaReplanteo& p : m_puntos)
    if (!p.elegido) return MensajeError(ObtenerMensaje(1, 7, 158));
  if (opcion_ == 1) return Calcular();
  CDlgReplanteoModoInterseccion pantalla(this);
  // The screen is run just when Iniciar has found a target; otherwise it has shown its message and
  // this dialog stays.
  if (pantalla.Iniciar(m_puntos[0].punto, m_puntos[1].punto, m_puntos[2].punto, m_puntos[3].punto))
    pantalla.DoModal();
}

void CDlgInterseccionLineas::Calcular() {
  const CPunto3D &p1 = m_puntos[0].punto, &p2 = m_puntos[1].punto, &p3 = m_puntos[2].punto, &p4 = m_puntos[3].punto;
  // Parallel lines have no single crossing, even when they share an end.
  const double cruce = (p2.x - p1.x) * (p4.y - p3.y) - (p2.y - p1.y) * (p4.x - p3.x);
  CPunto3D t;
  // cruce is the cross product of the two directions: (10,0) with (0,5) gives 50, (10,0) with
  // (20,0) gives 0. A line whose two ends coincide also gives 0 and is refused.
  if (std::fabs(cruce) < 1e-12 || !InterseccionRectas(p1, p2, p3, p4, false, false, t)) {
    MensajeError(ObtenerMensaje(1, 7, 159));
    // The base version is named outright, since this class's OnOK would come straight back into
    // Calcular.
    CDlgBase::OnOK();
    return;
  }
  CDlgPuntoInterseccion dlg(this);
  dlg.FijarPunto(t.x, t.y, CotaInterseccion(p1, p2, p3, p4, t));
  dlg.DoModal();
}
