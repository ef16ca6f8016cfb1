/*
 * Stakes out points on lines parallel to a base line, or shows where the rover stands against the
 * current parallel. Iniciar stores the pattern and builds the first line; it must succeed before
 * the screen is run. From then on MoverObjetivo makes every change of station or line, working on
 * local copies and keeping them once the new point is found. Actualizar reads the resulting
 * records or target, depending on m_modoNumerico, and storing a target also steps on to the next
 * station.
 */
#include "survey/stakeout/parallel_lines_mode.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "gnss/measuring_bar.h"
#include "gnss/working_values.h"
#include "mapview/barra_botones.h"
#include "mapview/entidades_lineales.h"
#include "mapview/entidades_punto.h"
#include "mapview/servicios_mapa.h"
#include "platform/core/text.h"
#include "road/evaluacion_eje.h"
#include "road/proyeccion_eje.h"
#include "shell/framework/refresh_suspension.h"
#include "shell/geometry/angulos.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"
#include "survey/measure/busy_flag.h"
#include "survey/stakeout/line_stakeout_records.h"
#include "survey/stakeout/line_stakeout_status.h"

namespace {
constexpr const char* kEtiqueta = "_015_";
constexpr const char* kCapaLinea = "_L_";

// The static callbacks get the screen as a void pointer; the cast is unchecked, so they must be
// registered with a pointer to this class.
CDlgReplanteoModoParalelas* Pantalla(void* p) { return static_cast<CDlgReplanteoModoParalelas*>(p); }

}  // namespace

CDlgReplanteoModoParalelas::CDlgReplanteoModoParalelas(CWnd* padre) : CDlgReplanteo(padre) {
  m_modo = 10;
  AnadirBotonCancelar();
  AnadirBotonTitulo(Menu, this, 0);
  FijarTitulo(ObtenerMensaje(1, 1, 96));
  FijarTextoModo();
  Disponer(22, 34, 4);
  CDlgBase* base = this;
  RegistrarRefresco(CrearBarraMedicion, base, 0, ActualizarBarraMedicion, base, 0, nullptr, nullptr, 0);
}

void CDlgReplanteoModoParalelas::FijarTextoModo() {
  RegistroConfiguracion& c = gConfiguracion;
  m_modoNumerico = c.RepLineasModNum;
  // Only a target can be framed, drawn near and stored as the design point.
  m_conPuntoProyecto = m_modoNumerico == kModoLinea ? 0 : 1;
  if (m_modoNumerico == kModoLinea) {
    // Along the line just the map view is allowed, so another saved choice is replaced. Testing
    // first avoids writing the settings on each call.
    if (c.RepLineasModGrCer != kVistaMapa) {
      c.RepLineasModGrCer = kVistaMapa;
      GrabarConfiguracion(c);
    }
  } else {
    ActualizarRumbo();
  }
  // Read after the correction above, so that the screen and the global working mode get the view
  // now in the settings.
  m_modoGrafico = c.RepLineasModGrCer;
  gModoTrabajoReplanteo = {m_modoNumerico, m_modoGrafico, m_modoGrafico};
  CDlgReplanteo::FijarTextoModo();
}

int CDlgReplanteoModoParalelas::Iniciar(const CPunto3D& p1, const CPunto3D& p2, double pkInicial, double intervalo,
                                         double espaciado, int sentido, int tresbolillo) {
  const double d = std::hypot(p2.x - p1.x, p2.y - p1.y);
  if (d < 0.0001) {
    MensajeError(ObtenerMensaje(1, 3, 149));
    return 0;
  }
  m_p1 = p1, m_p2 = p2;
  m_pkInicial = m_pkObjetivo = pkInicial;
  m_intervaloPK = intervalo;
  m_espaciado = espaciado;
  m_sentido = sentido;
  m_tresbolillo = tresbolillo;
  // Starting at 1 makes the first line change in the back-and-forth pattern shift the station
  // backwards.
  m_alternancia = 1;
  m_pendiente = (p2.z - p1.z) / d;
  // With 2 for both arguments MoverObjetivo neither steps nor changes line: it builds the current
  // parallel and puts the target at pkInicial. The fields above must be set first, as it reads
  // them.
  return MoverObjetivo(2, 2);
}

int CDlgReplanteoModoParalelas::CrearLineaParalela(int linea, double espaciado) {
  // Marks the records as being rebuilt until this function returns. Actualizar looks at the flag
  // first and does not project on a half-made line.
  Ocupacion r(m_reconstruyendo);
  const double lado = SignoTolerancia(static_cast<double>(linea));
  const double direccion = NormalizarAngulo(AcimutEntrePuntos(m_p1, m_p2) + 100.0 * lado) * kGonARad;
  const double d = std::fabs(linea * espaciado);
  const CPunto3D mover(d * std::sin(direccion), d * std::cos(direccion), 0.0);
  // Both ends move by the same amount and keep their heights, so the length and the slope hold for
  // every parallel.
  const CPunto3D a(m_p1.x + mover.x, m_p1.y + mover.y, m_p1.z), b(m_p2.x + mover.x, m_p2.y + mover.y, m_p2.z);
  if (!CrearRegistrosLinea(m_lineaEje, a, b)) {
    MensajeError(ObtenerMensaje(1, 3, 154));
    return 0;
  }
  return 1;
}

// movimiento 0 steps back and 1 steps ahead along the line; with any other value, cambioLinea 0
// goes to the previous line and 1 to the next. With neither, the target returns to the initial
// station. Returns 0 after a message on refusal, and the members that hold the target change just
// at the end.
int CDlgReplanteoModoParalelas::MoverObjetivo(int movimiento, int cambioLinea) {
  double pk = m_pkObjetivo;
  int linea = m_linea, alternancia = m_alternancia;
  const double medio = m_intervaloPK / 2.0;
  // The extensions are the same on every parallel: the current line's
  // records give the limits before any rebuild.
  const double primero = -kProlongacionLinea;
  // The target may run onto the extensions: for a 100 m base line the stations go from -1000 to
  // 1100.
  const double ultimo = std::hypot(m_p2.x - m_p1.x, m_p2.y - m_p1.y) + kProlongacionLinea;
  if (movimiento == 0 || movimiento == 1) {
    // With no interval there is nowhere to step to; this counts as success and the target stays.
    if (m_intervaloPK == 0.0) return 1;
    pk = m_pkObjetivo + (movimiento == 1 ? m_intervaloPK : -m_intervaloPK);
    if (pk < primero) return MensajeError(ObtenerMensaje(1, 3, 155)), 0;
    if (pk > ultimo) return MensajeError(ObtenerMensaje(1, 3, 156)), 0;
  } else if (cambioLinea == 0 || cambioLinea == 1) {
    // Without spacing the parallels would all lie on the base line, so the line number stays as it
    // is.
    if (m_espaciado == 0.0) return 1;
    linea = m_linea + (cambioLinea == 1 ? 1 : -1);
    if (m_intervaloPK == 0.0) {
      pk = m_pkInicial;
    } else if (m_sentido == 1) {
      alternancia = m_alternancia ? 0 : 1;
      if (m_alternancia) {
        // Staggered rows shift by half an interval, back and forward in turn: with interval 10,
        // station 40 becomes 35 on the next line and 40 again on the one after.
        if (m_tresbolillo) pk -= medio;
        if (pk < primero) return MensajeError(ObtenerMensaje(1, 3, 158)), 0;
      } else {
        if (m_tresbolillo) pk += medio;
        if (pk > ultimo) return MensajeError(ObtenerMensaje(1, 3, 159)), 0;
      }
    } else if (m_tresbolillo && linea % 2 != 0) {
      pk = m_pkInicial + medio;
      if (pk > ultimo) return MensajeError(ObtenerMensaje(1, 3, 157)), 0;
    } else {
      pk = m_pkInicial;
    }
    // The records must be those of the new line before the point is worked out from them below.
    if (!CrearLineaParalela(linea, m_espaciado)) return 0;
  } else {
    if (!CrearLineaParalela(m_linea, m_espaciado)) return 0;
    pk = m_pkInicial;
  }
  CPunto3D punto;
  double acimut = 0.0, radio = 0.0;
  if (!PuntoEnEje(kRegistrosLinea, m_lineaEje.data(), pk, 0.0, punto, acimut, radio)) {
    MensajeError(ObtenerMensaje(1, 3, 117));
    // The line refused stays the one drawn and guided to.
    if (linea != m_linea) CrearLineaParalela(m_linea, m_espaciado);
    return 0;
  }
  // The height follows the base line's grade at that station, whichever parallel it is: P1 at 10
  // and slope 0.02 give 11 at station 50.
  m_objetivo = CPunto3D(punto.x, punto.y, m_p1.z + m_pendiente * pk);
  // Everything has worked by now, so station, line and alternation are taken together.
  m_pkObjetivo = pk;
  m_linea = linea;
  m_alternancia = alternancia;
  return 1;
}

BOOL CDlgReplanteoModoParalelas::OnInitDialog() {
  CDlgReplanteo::OnInitDialog();
  IniciarPreparacionDiferida();
  return TRUE;
}

void CDlgReplanteoModoParalelas::AnadirBotonesTira() {
  AnadirBotonesVista();
  m_vista.AnadirBoton(515, 516, OnModoCercano, this, nullptr, 0, 0);
  m_vista.AnadirBoton(458, 457, OnAjusteAutomatico, this, nullptr, 1, 0);
  // PreTranslateMessage presses buttons 473, 669 and 667 by these numbers, so a change here must
  // be made there too.
  m_vista.AnadirBoton(473, 474, OnGrabar, this, nullptr, 0, 0);
  m_vista.AnadirBoton(669, 668, OnAtras, this, nullptr, 0, 0);
  m_vista.AnadirBoton(667, 666, OnAdelante, this, nullptr, 0, 0);
}

void CDlgReplanteoModoParalelas::Actualizar() {
  // This comes before anything that reads m_lineaEje, whose records are cleared and refilled
  // during a rebuild.
  if (m_reconstruyendo) {
    std::snprintf(m_estado, sizeof m_estado, "(%s) %s\n", m_textoModo, ObtenerMensaje(1, 3, 153));
    MostrarEstado();
    return;
  }
  if (!ObtenerPosicionGPS(m_posicionGPS)) {
    // With the fix gone, the position and the station flag are dropped too, so that old values are
    // not taken for current ones.
    m_posicion = CPunto3D(kSinValorReplanteo, kSinValorReplanteo, kSinValorReplanteo);
    m_pkMovilValido = 0;
    std::snprintf(m_estado, sizeof m_estado, "(%s) %s\n", m_textoModo, ObtenerMensaje(1, 3, 110));
    MostrarEstado();
    return;
  }
  m_posicion = CPunto3D(m_posicionGPS.x, m_posicionGPS.y, m_posicionGPS.z);
  const bool aLoLargo = m_modoNumerico == kModoLinea;
  // Bearing and direction serve the guidance to a target; along the line there is none, so they
  // are skipped.
  if (!aLoLargo) {
    ActualizarRumbo();
    if (!CalcularDireccion()) {
      MostrarEstado();
      return;
    }
  }
  if (!PrecisionCorrecta(0)) {
    MostrarEstado();
    ActualizarVista();
    return;
  }
  if (aLoLargo) {
    RegistroEje r;
    double desplazamiento = 0.0;
    if (!PKDesplazamientoDePunto(m_posicion, kRegistrosLinea, m_lineaEje.data(), r, desplazamiento, false, false)) {
      m_pkMovilValido = 0;
      std::snprintf(m_estado, sizeof m_estado, "(%s)\n%s", m_textoModo, ObtenerMensaje(1, 5, 54));
      MostrarEstado();
      ActualizarVista();
      return;
    }
    m_pkMovil = r.PK;
    m_desplazamientoMovil = desplazamiento;
    m_pkMovilValido = 1;
    // Passing the address of m_linea makes the status show the parallel's number, such as "L -3".
    // The base line's length and slope serve here because each parallel shares them.
    const EstadoLinea e{m_textoModo, &m_linea, std::hypot(m_p2.x - m_p1.x, m_p2.y - m_p1.y), m_pkMovil,
                        m_desplazamientoMovil, m_posicion.z, m_p1.z + m_pendiente * m_pkMovil};
    m_okTransversal = FormatearEstadoLinea(m_estado, sizeof m_estado, e);
  } else {
    char linea[kLongitudBuferMensaje + 64];
    FormatearMensaje(linea, sizeof linea, ObtenerMensaje(1, 9, 7),
                     {m_textoModo, m_linea, m_pkObjetivo, m_objetivo.Distancia(m_posicion), m_posicion.z});
    std::string guiado;
    GuiarPunto(guiado);
    std::snprintf(m_estado, sizeof m_estado, "%s%s", linea, guiado.c_str());
  }
  MostrarEstado();
  ActualizarVista();
}

void CDlgReplanteoModoParalelas::PrepararVista() {
  EmpezarVistaPlano({kCargaCartografia, kCargaShapes, kCargaEje, kCargaPuntos, kCargaNada});
  AnadirLineaVista(kCapaLinea, m_p1, m_p2);
  // The target is drawn just in the modes that guide to one; along the line the map shows no
  // target.
  if (m_modoNumerico != kModoLinea && m_objetivo.x != kSinValorReplanteo) {
    m_vista.AnadirEntidad(ObtenerMensaje(1, 9, 105), new CEntidadPuntoRombo(m_objetivo, ""));
    m_vista.FijarPuntoObjetivo(m_objetivo);
  }
  m_vista.FijarModoPosicion(1);
  m_vista.MostrarNorte();
  m_vista.Redibujar();
}

int CDlgReplanteoModoParalelas::GrabarParalela() {
  plat::CopyBounded(m_nombre, sizeof m_nombre, ObtenerMensaje(1, 3, 150));
  // Along the line the rover's own station and offset are written. Otherwise it is the target's
  // station, and Dpl is the spacing between lines: "L 2 Dpl 5.000" lies 10 m from the base line.
  if (m_modoNumerico == kModoLinea)
    std::snprintf(m_descripcion, sizeof m_descripcion, "DO %0.3lf L %d Dpl %0.3lf %s", m_pkMovil, m_linea,
                  m_desplazamientoMovil, kEtiqueta);
  else
    std::snprintf(m_descripcion, sizeof m_descripcion, "DO %0.3lf L %d Dpl %0.3lf %s", m_pkObjetivo, m_linea,
                  m_espaciado, kEtiqueta);
  plat::CopyBounded(m_etiqueta, sizeof m_etiqueta, kEtiqueta);
  return GrabarPuntoReplanteado(*this);
}

void CDlgReplanteoModoParalelas::GrabarModo() {
  if (!GrabarParalela() || m_modoNumerico == kModoLinea) return;
  // After a target is stored the next one is a step ahead on the same line; the 0 is ignored
  // because movimiento is 1. If the step is refused, the old target stays.
  if (MoverObjetivo(1, 0)) ActualizarObjetivo();
}

void CDlgReplanteoModoParalelas::CambiarLinea(int siguiente) {
  // Refreshing is suspended until the function ends, so that line and target change without an
  // update in between.
  RefrescoSuspendido s(this);
  // The 2 selects a line change in MoverObjetivo. Along the line the new records are enough, as no
  // target is shown.
  if (MoverObjetivo(2, siguiente) && m_modoNumerico != kModoLinea) ActualizarObjetivo();
}

void CDlgReplanteoModoParalelas::Avanzar(int adelante) {
  // There are no stations to step through along the line, so back and ahead change the parallel
  // instead. CambiarLinea suspends the refresh itself.
  if (m_modoNumerico == kModoLinea) return CambiarLinea(adelante);
  RefrescoSuspendido s(this);
  if (MoverObjetivo(adelante, 0)) ActualizarObjetivo();
}

void CDlgReplanteoModoParalelas::OnAtras(void* p, void*) { Pantalla(p)->Avanzar(0); }
void CDlgReplanteoModoParalelas::OnAdelante(void* p, void*) { Pantalla(p)->Avanzar(1); }
void CDlgReplanteoModoParalelas::OnSiguienteLinea(void* p, int) { Pantalla(p)->CambiarLinea(1); }
void CDlgReplanteoModoParalelas::OnLineaAnterior(void* p, int) { Pantalla(p)->CambiarLinea(0); }

void CDlgReplanteoModoParalelas::OnModoCercano(void* p, void*) {
  CDlgReplanteoModoParalelas& d = *Pantalla(p);
  // Along the line there is no target to look at near.
  if (d.m_modoNumerico == kModoLinea) return;
  RefrescoSuspendido s(&d);
  d.AlternarModoCercano();
}

void CDlgReplanteoModoParalelas::Menu(void* p, int) {
  CDlgReplanteoModoParalelas& d = *Pantalla(p);
  d.EmpezarMenu();
  d.AnadirOpcionMenu(0, ObtenerMensaje(1, 9, 5), OnSiguienteLinea, &d, 0);
  d.AnadirOpcionMenu(0, ObtenerMensaje(1, 9, 6), OnLineaAnterior, &d, 0);
  d.TerminarMenu();
}

BOOL CDlgReplanteoModoParalelas::PreTranslateMessage(MSG* msg) {
  if (msg && msg->message == WM_KEYDOWN) {
    const int modo = m_vista.ObtenerModo();
    // The keys are taken in these two view modes; in others they pass on to the base class.
    if (modo == kModoDesplazar || modo == 0) {
      const int tecla = static_cast<int>(msg->wParam);
      // Tested before the arrows, so a quick key set to one of them stores instead of moving. The
      // comma returns TRUE, which ends the handling of the key here.
      if (tecla == gConfiguracion.TeclaRapida) return m_vista.PulsarBoton(473), TRUE;
      switch (tecla) {
        case VK_LEFT: return CambiarLinea(0), TRUE;
        case VK_RIGHT: return CambiarLinea(1), TRUE;
        // Up and down go through the strip's buttons and so reach Avanzar, which changes line when
        // working along the line.
        case VK_UP: return m_vista.PulsarBoton(667), TRUE;
        case VK_DOWN: return m_vista.PulsarBoton(669), TRUE;
        default: break;
      }
    }
  }
  return CDlgReplanteo::PreTranslateMessage(msg);
}
