/*
 * Refers the rover's position to a line and shows its station, offset and height against the
 * grade. Iniciar checks the two ends and builds the records in m_eje, and must return 1 before the
 * screen is run. Each update then takes a position, projects it on those records, keeps the
 * station and offset in members and formats the status from them. GrabarLinea later stores from
 * the same members, with m_pkMovilValido telling whether a projection is there to store.
 */
#include "survey/stakeout/line_stakeout_mode.h"

#include <cmath>
#include <cstdio>

#include "gnss/measuring_bar.h"
#include "gnss/working_values.h"
#include "mapview/entidades_lineales.h"
#include "mapview/entidades_punto.h"
#include "mapview/servicios_mapa.h"
#include "platform/core/text.h"
#include "road/proyeccion_eje.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"
#include "survey/stakeout/guidance_notices.h"
#include "survey/stakeout/line_stakeout_records.h"
#include "survey/stakeout/line_stakeout_status.h"

namespace {
constexpr const char* kEtiqueta = "_014_";
constexpr const char* kCapaLinea = "_L_";
}  // namespace

CDlgReplanteoModoLinea::CDlgReplanteoModoLinea(CWnd* padre) : CDlgReplanteo(padre) {
  m_conPuntoProyecto = 0;
  FijarTextoModo();
  m_modo = 11;
  Disponer(22, 34, 3);
  AnadirBotonCancelar();
  CDlgBase* base = this;
  RegistrarRefresco(CrearBarraMedicion, base, 0, ActualizarBarraMedicion, base, 0, nullptr, nullptr, 0);
  AnadirBotonTitulo(Menu, this, 0);
  FijarTitulo(ObtenerMensaje(1, 1, 94));
  // No position has been projected yet, so GrabarLinea refuses until an update succeeds.
  m_pkMovilValido = 0;
}

void CDlgReplanteoModoLinea::FijarTextoModo() {
  const RegistroConfiguracion& c = gConfiguracion;
  m_modoNumerico = c.RepLineaModNum;
  m_modoGrafico = c.RepLineaModGrCer;
  gModoTrabajoReplanteo = {m_modoNumerico, m_modoGrafico, m_modoGrafico};
  // The caption is written here directly; the base version of this method is not called.
  plat::CopyBounded(m_textoModo, sizeof m_textoModo, ObtenerMensaje(1, 1, 94));
}

int CDlgReplanteoModoLinea::Iniciar(const CPunto3D& p1, const CPunto3D& p2) {
  CWaitCursor espera;
  // Tested before the ends are kept: a line this short has no dependable azimuth to build records
  // from.
  if (std::hypot(p2.x - p1.x, p2.y - p1.y) < 0.0001) {
    MensajeError(ObtenerMensaje(1, 3, 149));
    return 0;
  }
  m_p1 = p1, m_p2 = p2;
  return CrearAlineacionLinea();
}

int CDlgReplanteoModoLinea::CrearAlineacionLinea() {
  if (!CrearRegistrosLinea(m_eje, m_p1, m_p2)) {
    MensajeError(ObtenerMensaje(1, 3, 154));
    return 0;
  }
  const double l = std::hypot(m_p2.x - m_p1.x, m_p2.y - m_p1.y);
  // Rise per metre of plan length: from height 10 to 12 over 100 m gives 0.02. The test on l
  // covers direct calls to this public method, which skip the length check in Iniciar.
  m_pendiente = l > 0.0 ? (m_p2.z - m_p1.z) / l : 0.0;
  return 1;
}

BOOL CDlgReplanteoModoLinea::OnInitDialog() {
  CDlgReplanteo::OnInitDialog();
  IniciarPreparacionDiferida();
  return TRUE;
}

// No near-view toggle and no automatic fit: there is no target to frame.
void CDlgReplanteoModoLinea::AnadirBotonesTira() { AnadirBotonesComunes(0, 0); }

void CDlgReplanteoModoLinea::Actualizar() {
  if (!ObtenerPosicionGPS(m_posicionGPS)) {
    // Nothing of the last fix may be stored once it is gone.
    m_posicion = CPunto3D(kSinValorReplanteo, kSinValorReplanteo, kSinValorReplanteo);
    m_pkMovilValido = 0;
    std::snprintf(m_estado, sizeof m_estado, "(%s)\n%s", m_textoModo, ObtenerMensaje(1, 3, 110));
    MostrarEstado();
    return;
  }
  m_posicion = CPunto3D(m_posicionGPS.x, m_posicionGPS.y, m_posicionGPS.z);
  // Without enough precision the position is kept and drawn, but it is not projected on the line.
  if (!PrecisionCorrecta(1)) {
    MostrarEstado();
    ActualizarVista();
    return;
  }
  RegistroEje r;
  double desplazamiento = 0.0;
  // The count passed is the four filled records, not the size of the vector, which has one more.
  if (!PKDesplazamientoDePunto(m_posicion, kRegistrosLinea, m_eje.data(), r, desplazamiento, false, false)) {
    m_pkMovilValido = 0;
    std::snprintf(m_estado, sizeof m_estado, "(%s)\n%s", m_textoModo, ObtenerMensaje(1, 5, 54));
    MostrarEstado();
    return;
  }
  m_pkMovil = r.PK;
  m_desplazamientoMovil = desplazamiento;
  m_pkMovilValido = 1;
  const EstadoLinea e{m_textoModo, nullptr, std::hypot(m_p2.x - m_p1.x, m_p2.y - m_p1.y), m_pkMovil,
                      m_desplazamientoMovil, m_posicion.z, m_p1.z + m_pendiente * m_pkMovil};
  m_okTransversal = FormatearEstadoLinea(m_estado, sizeof m_estado, e);
  // There is no target along the line, so that part counts as met and the offset alone decides the
  // sound. AvisoSonoro limits the repeats itself, which is why it can be called on every update.
  AvisoSonoro(1, m_okTransversal);
  MostrarEstado();
  ActualizarVista();
}

void CDlgReplanteoModoLinea::PrepararVista() {
  EmpezarVistaPlano({kCargaCartografia, kCargaShapes, kCargaEje, kCargaPuntos, kCargaNada});
  AnadirLineaVista(kCapaLinea, m_p1, m_p2);
  m_vista.FijarModoPosicion(1);
  m_vista.MostrarNorte();
  m_vista.Redibujar();
}

int CDlgReplanteoModoLinea::GrabarLinea() {
  // Without a projected position there is no station to write, so nothing is stored and 0 is
  // returned.
  if (!m_pkMovilValido) return 0;
  plat::CopyBounded(m_nombre, sizeof m_nombre, ObtenerMensaje(1, 1, 94));
  // Station 12.345 with offset -0.02 gives "DO 12.345 Dpl -0.020 _014_".
  std::snprintf(m_descripcion, sizeof m_descripcion, "DO %0.3lf Dpl %0.3lf %s", m_pkMovil, m_desplazamientoMovil,
                kEtiqueta);
  plat::CopyBounded(m_etiqueta, sizeof m_etiqueta, kEtiqueta);
  return GrabarPuntoReplanteado(*this);
}

// The result is dropped: with no target to move on to, the screen carries on the same way either
// way.
void CDlgReplanteoModoLinea::GrabarModo() { GrabarLinea(); }

void CDlgReplanteoModoLinea::Menu(void* p, int) {
  auto& d = *static_cast<CDlgReplanteoModoLinea*>(p);
  d.EmpezarMenu();
  d.TerminarMenu();
}

BOOL CDlgReplanteoModoLinea::PreTranslateMessage(MSG* msg) {
  if (TeclaReplanteo(msg)) return TRUE;
  return CDlgReplanteo::PreTranslateMessage(msg);
}
