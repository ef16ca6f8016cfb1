/*
 * Runs the part of a stake-out that is common to modes working along a station list: setting the
 * target, moving between stations, writing the status text and storing the point. A derived mode
 * supplies the offset at a station and the rover's projection, and this class calls them from
 * IrAPK and Actualizar. Every move ends in FijarObjetivoPK, which needs the axis loaded and leaves
 * target point, station and offset in step. Callbacks that move the target hold the refresh until
 * they finish.
 */
#include "survey/stakeout/station_list_stakeout.h"

#include <cstdio>

#include "gnss/measuring_bar.h"
#include "gnss/working_values.h"
#include "platform/core/text.h"
#include "road/evaluacion_eje.h"
#include "shell/framework/refresh_suspension.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"
#include "survey/stakeout/design_elevation.h"
#include "survey/stakeout/station_offset_road_data.h"

CDlgReplanteoListaPK::CDlgReplanteoListaPK(CWnd* padre) : CDlgReplanteo(padre) { m_conPuntoProyecto = 1; }

void CDlgReplanteoListaPK::FijarModos(int numerico, int grafico) {
  m_modoNumerico = numerico;
  m_modoGrafico = grafico;
  gModoTrabajoReplanteo = {m_modoNumerico, m_modoGrafico, m_modoGrafico};
  // The qualified call matters: derived modes override FijarTextoModo to call FijarModos, so a
  // virtual call here would recurse without end.
  CDlgReplanteo::FijarTextoModo();
}

void CDlgReplanteoListaPK::DisponerPantalla(int modo, int lineas, FuncionMarco menu) {
  m_modo = modo;
  Disponer(22, 34, lineas);
  AnadirBotonCancelar();
  CDlgBase* base = this;
  RegistrarRefresco(CrearBarraMedicion, base, 0, ActualizarBarraMedicion, base, 0, nullptr, nullptr, 0);
  AnadirBotonTitulo(menu, this, 0);
}

// Computes everything in locals and assigns the target's point, station and offset last, so a
// failure at any step leaves those three unchanged.
int CDlgReplanteoListaPK::FijarObjetivoPK(double pk, double desplazamiento) {
  CPunto3D p;
  double acimut, radio;
  if (m_eje.empty() || !PuntoEnEje(static_cast<int>(m_eje.size()), m_eje.data(), pk, desplazamiento, p, acimut, radio)) {
    MensajeError(ObtenerMensaje(1, 3, 117));
    return 0;
  }
  double cota = kSinValorReplanteo;
  TextosTransversal textos;
  // A missing design elevation is not an error. The height goes back to the unset value and the
  // target is still usable in plan.
  if (!CotaProyectoEnPKDesplazamiento(cota, textos, m_desfaseCota, pk, desplazamiento, DatosProyecto(*this)))
    cota = kSinValorReplanteo;
  if (!CrearLineaTransversal(pk)) return 0;
  m_objetivo = CPunto3D(p.x, p.y, cota);
  m_pkObjetivo = pk;
  m_desplazamientoObjetivo = desplazamiento;
  return 1;
}

// The offset is asked for again at the new station because it may differ there, as with a code
// whose distance from the axis varies. ActualizarObjetivo runs only after the target has really
// changed.
int CDlgReplanteoListaPK::IrAPK(double pk) {
  double o;
  if (!DesplazamientoEnPK(o, pk) || !FijarObjetivoPK(pk, o)) return 0;
  ActualizarObjetivo();
  return 1;
}

// The neighbour is looked up from the target's station, not the rover's. At either end of the list
// PKVecino finds none and the target stays.
int CDlgReplanteoListaPK::MoverPK(int direccion) {
  double pk;
  return PKVecino(pk, m_pkObjetivo, direccion) && IrAPK(pk) ? 1 : 0;
}

void CDlgReplanteoListaPK::IrAPKVecino(int direccion) {
  RefrescoSuspendido s(this);
  MoverPK(direccion);
}

void CDlgReplanteoListaPK::OnPedirPK(void* p, int) {
  CDlgReplanteoListaPK& d = *static_cast<CDlgReplanteoListaPK*>(p);
  RefrescoSuspendido s(&d);
  // The prompt starts from the current target station, and the entered value goes straight to
  // IrAPK, so it need not be one of the listed stations.
  double pk = d.m_pkObjetivo;
  if (PedirRealReplanteo(&d, ObtenerMensaje(1, 9, 10), ObtenerMensaje(1, 1, 76), pk)) d.IrAPK(pk);
}

// The status text is rebuilt only when the precision check passes; otherwise the text already in
// m_estado is shown again. The view is refreshed in both cases.
void CDlgReplanteoListaPK::Actualizar() {
  if (!EmpezarActualizacion(0)) return;
  if (PrecisionCorrecta(0)) {
    char objetivo[kLongitudBuferMensaje + 64], linea[kLongitudBuferMensaje + 64];
    FormatearMensaje(objetivo, sizeof objetivo, ObtenerMensaje(1, 9, 12), {m_pkObjetivo, m_desplazamientoObjetivo});
    std::string texto = std::string("(") + m_textoModo + ") " + objetivo + DetalleObjetivo() + "\n";
    const RegistroConfiguracion& c = gConfiguracion;
    // Other numeric modes guide to the target as a plain point and do not call ProyectarMovil, so
    // the rover's station members keep their earlier values.
    if (m_modoNumerico != kModoPKDesplazamiento) {
      std::snprintf(linea, sizeof linea, "%s %0.2lf\n", ObtenerMensaje(1, 9, 4), m_posicion.z);
      std::string guiado;
      GuiarPunto(guiado);
      texto += linea + guiado;
    } else if (double pk, o; ProyectarMovil(pk, o)) {
      m_pkMovil = pk, m_desplazamientoMovil = o, m_pkMovilValido = 1;
      FormatearMensaje(linea, sizeof linea, ObtenerMensaje(1, 9, 13), {m_pkMovil, m_posicion.z});
      std::string guiado, cota;
      int l = 0, a = 0;
      FormatearGuiadoPK(guiado, m_pkMovil, m_pkObjetivo, m_desplazamientoMovil, m_desplazamientoObjetivo,
                        c.TolLongitudinal, c.TolTransversal, l, a);
      m_okLongitudinal = l, m_okTransversal = a;
      FormatearDiferenciaCota(cota, m_posicion.z, m_objetivo.z, EtiquetaCotaProyecto(), c.TolVertical);
      texto += std::string(linea) + guiado + " " + cota;
    } else {
      // The station and offset are zeroed and marked invalid together, so an old projection is not
      // taken for the current one.
      m_pkMovil = 0.0, m_desplazamientoMovil = 0.0, m_pkMovilValido = 0;
      texto += ObtenerMensaje(1, 5, 54);
    }
    plat::CopyBounded(m_estado, sizeof m_estado, texto);
  }
  MostrarEstado();
  ActualizarVista();
}

// The tag is stored twice, in its own field and at the end of the description after a space, so a
// description "X" with tag "_016_" becomes "X _016_".
int CDlgReplanteoListaPK::GrabarObjetivo(const char* nombre, const char* descripcion, const char* etiqueta) {
  plat::CopyBounded(m_nombre, sizeof m_nombre, nombre);
  plat::CopyBounded(m_descripcion, sizeof m_descripcion, std::string(descripcion) + " " + etiqueta);
  plat::CopyBounded(m_etiqueta, sizeof m_etiqueta, etiqueta);
  // An unset design elevation stays unset: the results line then shows no
  // cut or fill rather than one against 0.
  return GrabarPuntoReplanteado(*this);
}

BOOL CDlgReplanteoListaPK::OnInitDialog() {
  CDlgReplanteo::OnInitDialog();
  IniciarPreparacionDiferida();
  return TRUE;
}

// PreTranslateMessage presses these buttons by the numbers 669 and 667, so a change here must be
// made there too.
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
    // The arrow keys change station only in pan mode or with no mode set. In other view modes they
    // pass on to the base class.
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
