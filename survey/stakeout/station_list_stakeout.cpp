#include "survey/stakeout/station_list_stakeout.h"

#include "road/evaluacion_eje.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "survey/stakeout/design_elevation.h"
#include "survey/stakeout/station_offset_road_data.h"

int CDlgReplanteoListaPK::FijarObjetivoPK(double pk, double desplazamiento) {
  CPunto3D p;
  double acimut, radio;
  if (m_eje.empty() || !PuntoEnEje(static_cast<int>(m_eje.size()), m_eje.data(), pk, desplazamiento, p, acimut, radio)) {
    MensajeError(ObtenerMensaje(1, 3, 117));
    return 0;
  }
  double cota = kSinValorReplanteo;
  TextosTransversal textos;
  if (!CotaProyectoEnPKDesplazamiento(cota, textos, m_desfaseCota, pk, desplazamiento, DatosProyecto(*this)))
    cota = kSinValorReplanteo;
  if (!CrearLineaTransversal(pk)) return 0;
  m_objetivo = CPunto3D(p.x, p.y, cota);
  m_pkObjetivo = pk;
  m_desplazamientoObjetivo = desplazamiento;
  return 1;
}

BOOL CDlgReplanteoListaPK::OnInitDialog() {
  CDlgReplanteo::OnInitDialog();
  IniciarPreparacionDiferida();
  return TRUE;
}

void CDlgReplanteoListaPK::AnadirBotonesTira() {
  AnadirBotonesComunes(1, 1);
  m_vista.AnadirBoton(669, 668, OnPKAnterior, this, nullptr, 0, 0);
  m_vista.AnadirBoton(667, 666, OnPKSiguiente, this, nullptr, 0, 0);
}

void CDlgReplanteoListaPK::OnPKAnterior(void* p, void*) { static_cast<CDlgReplanteoListaPK*>(p)->IrAPKVecino(0); }

void CDlgReplanteoListaPK::OnPKSiguiente(void* p, void*) { static_cast<CDlgReplanteoListaPK*>(p)->IrAPKVecino(1); }

BOOL CDlgReplanteoListaPK::PreTranslateMessage(MSG* msg) {
  if (TeclaReplanteo(msg)) return TRUE;
  if (msg && msg->message == WM_KEYDOWN) {
    const int modo = m_vista.ObtenerModo();
    if (modo == kModoDesplazar || modo == 0) {
      if (msg->wParam == VK_LEFT) {
        m_vista.PulsarBoton(669);
        return TRUE;
      }
      if (msg->wParam == VK_RIGHT) {
        m_vista.PulsarBoton(667);
        return TRUE;
      }
    }
  }
  return CDlgReplanteo::PreTranslateMessage(msg);
}
