/*
 * Runs the life of a stake-out screen: a delayed set-up fills the button strip and the view, then
 * starts a refresh whose turns arrive as window messages and end in Actualizar. Static commands
 * get their screen back from a void pointer, and those that open a dialog or rebuild the view hold
 * off the refresh meanwhile. The flags m_ocupado and m_dibujando also keep turns out while the
 * view is being set up or redrawn. The refresh steps shared by the modes go from position to
 * heading to direction, and a step that fails leaves its reason in m_estado. Closing stops both
 * the refresh and the pending set-up before the base class takes over.
 */
#include "survey/stakeout/stakeout_screen.h"

#include <cstdio>
#include <cstring>

#include "gnss/antenna_dialog.h"
#include "gnss/measuring_bar.h"
#include "gnss/precision_dialog.h"
#include "gnss/stakeout_options_dialog.h"
#include "gnss/work_mode_dialog.h"
#include "gnss/working_values.h"
#include "mapview/barra_botones.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/ui/window.h"
#include "project/job_file.h"
#include "shell/framework/refresh_suspension.h"
#include "shell/geometry/angulos.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"
#include "survey/stakeout/guidance_notices.h"
#include "survey/stakeout/stakeout_view_state.h"
#include "survey/stakeout/sun_azimuth.h"
#include "survey/stakeout/survey_screen_hook.h"

namespace {
CDlgReplanteo* Pantalla(void* p) { return static_cast<CDlgReplanteo*>(p); }
}  // namespace

// The near view starts at RepDistMin, the widest radius AlejarVistaCercana allows. The image list
// is looked up only here, and m_conImagenes later decides whether the map may rotate with the
// heading.
CDlgReplanteo::CDlgReplanteo(CWnd* padre)
    : CDlgGraficoBase(padre), m_radioCercano(gConfiguracion.RepDistMin), m_ultimoSol(GetTickCount()) {
  CVectorBloques<TextoNombre> imagenes{128};
  m_conImagenes = ObtenerListaImagenes(imagenes) == 1 && imagenes.Numero() > 0 ? 1 : 0;
}

CDlgReplanteo::~CDlgReplanteo() {
  refresco_.Finalizar();
  preparacion_.Parar();
}

void CDlgReplanteo::OnDestroy() {
  // However the screen ends, nothing of it runs on.
  refresco_.Finalizar();
  preparacion_.Parar();
  CDlgGraficoBase::OnDestroy();
}

void CDlgReplanteo::FinalizarRefresco() {
  refresco_.Finalizar();
  preparacion_.Parar();
}

// PrepararPantalla holds m_ocupado while it works, so a close request that arrives in the middle
// of it is ignored and the surveyor has to ask again.
void CDlgReplanteo::OnOK() {
  if (m_ocupado) return;
  FinalizarRefresco();
  CDlgGraficoBase::OnOK();
}

void CDlgReplanteo::OnCancel() {
  if (m_ocupado) return;
  FinalizarRefresco();
  CDlgGraficoBase::OnCancel();
}

// Every view change runs on the UI thread, so no rebuild can be half done
// while a command runs: the base suspension is enough.
void CDlgReplanteo::SuspenderRefresco() { CDlgGraficoBase::SuspenderRefresco(); }

LRESULT CDlgReplanteo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == TrabajadorRefresco::kMensaje) {
    // The turn is acknowledged before it is handled, so this happens even when TurnoRefresco then
    // drops it.
    refresco_.TurnoRecibido();
    TurnoRefresco();
    return 0;
  }
  if (message == PreparacionDiferida::kMensaje) {
    PrepararPantalla();
    return 0;
  }
  return CDlgGraficoBase::WindowProc(message, wParam, lParam);
}

void CDlgReplanteo::TurnoRefresco() {
  // A turn that arrives inside a nested modal run of a view rebuild waits
  // for the next one.
  if (!refresco_.Ejecutando() || !TemporizadorActivo() || m_dibujando || m_ocupado || !m_hWnd) return;
  Actualizar();
}

// A numeric mode without a case here leaves m_textoModo as it was. The line mode takes its caption
// from another message group, so it copies the text itself and returns early.
void CDlgReplanteo::FijarTextoModo() {
  int caption = 0;
  switch (m_modoNumerico) {
    case kModoNorte: caption = 54; break;
    case kModoReferencia: caption = 58; break;
    case kModoSol: caption = 56; break;
    case kModoUltimoPunto: caption = 57; break;
    case kModoRumbo: caption = 59; break;
    case kModoPKDesplazamiento: caption = 55; break;
    case kModoLinea:
      plat::CopyBounded(m_textoModo, sizeof m_textoModo, ObtenerMensaje(1, 1, 94));
      return;
    default: return;
  }
  plat::CopyBounded(m_textoModo, sizeof m_textoModo, ObtenerMensaje(1, 4, caption));
}

// Delayed set-up.

void CDlgReplanteo::IniciarPreparacionDiferida() { preparacion_.Iniciar(m_hWnd, 500); }

// The order matters: the buttons are added before the bar is created, the view is prepared while
// m_ocupado blocks turns and closing, and the refresh starts last, so its first turn finds a
// finished view.
void CDlgReplanteo::PrepararPantalla() {
  m_ocupado = 1;
  m_vista.FijarCapaVisible(ObtenerMensaje(0, 4, 141), 0);
  m_vista.SinBotonesPorDefecto();
  AnadirBotonesTira();
  m_vista.CrearBarraBotones();
  m_vista.Regenerar();
  PrepararModoGrafico();
  m_ocupado = 0;
  // Where the mode has added button 458, this press runs OnAjusteAutomatico, which flips
  // m_ajusteAutomatico from its initial 0 to 1, so automatic fitting starts switched on.
  m_vista.PulsarBoton(458);
  refresco_.Iniciar(m_hWnd, static_cast<DWORD>(m_intervaloRefresco));
}

// The button numbers are relied on elsewhere: TeclaReplanteo presses 462 and 464, and the near
// view disables 460 and 465 and gives 462 and 464 its own zoom commands.
void CDlgReplanteo::AnadirBotonesVista() {
  m_vista.AnadirBoton(460, 459, ComandoVerTodo, &m_vista, nullptr, 0, 0);
  m_vista.AnadirBoton(465, 470, ComandoVentanaZoom, &m_vista, nullptr, 0, 0);
  m_vista.AnadirBoton(462, 461, CVistaMapa::AcercarZoom, &m_vista, nullptr, 0, 0);
  m_vista.AnadirBoton(464, 463, CVistaMapa::AlejarZoom, &m_vista, nullptr, 0, 0);
  m_vista.AnadirBoton(486, 488, OnAntena, this, nullptr, 0, 0);
}

void CDlgReplanteo::AnadirBotonesComunes(int conCercano, int conAjuste) {
  AnadirBotonesVista();
  if (conCercano) m_vista.AnadirBoton(515, 516, OnAlternarModoCercano, this, nullptr, 0, 0);
  if (conAjuste) m_vista.AnadirBoton(458, 457, OnAjusteAutomatico, this, nullptr, 1, 0);
  m_vista.AnadirBoton(473, 474, OnGrabar, this, nullptr, 0, 0);
}

// Refresh steps.

ReferenciasGuiado CDlgReplanteo::Referencias() const { return ReferenciasActuales(AcimutSol(), m_rumbo); }

// The azimuth comes from gVistaReplanteo, not from m_posicionGPS, so CopiarPosicionSol must have
// run for the result to follow the rover.
double CDlgReplanteo::AcimutSol() const {
  double a = 0.0;
  LeerFechaHoraReceptor(&a, gVistaReplanteo);
  return a;
}

void CDlgReplanteo::CopiarPosicionSol(const PosicionGPS& p) {
  gVistaReplanteo.latitud = p.latitud;
  gVistaReplanteo.longitud = p.longitud;
  plat::CopyBounded(gVistaReplanteo.fecha, sizeof gVistaReplanteo.fecha, p.fecha);
  plat::CopyBounded(gVistaReplanteo.hora, sizeof gVistaReplanteo.hora, p.hora);
}

// With a design point set, the heading is frozen once the rover is within RepDistMin of it: with
// 5, a rover at 5.0 keeps its last heading and one at 5.1 gets a new one. The rotation of the
// local system is subtracted so that the heading matches the job's coordinates.
void CDlgReplanteo::ActualizarRumbo() {
  if (m_conPuntoProyecto && m_posicion.Distancia(m_objetivo) <= gConfiguracion.RepDistMin) return;
  m_rumbo = NormalizarAngulo(gVelocidadGPS.rumbo - RotacionSistemaLocal());
}

// The sun's place and time are copied first because Referencias works out the sun's azimuth from
// them. On failure the reason goes into m_estado, and showing it is left to the caller.
int CDlgReplanteo::CalcularDireccion() {
  if (m_modoNumerico == kModoSol) CopiarPosicionSol(m_posicionGPS);
  std::string estado;
  if (::CalcularDireccion(m_direccion, estado, m_modoNumerico, m_posicion, m_objetivo, Referencias())) return 1;
  plat::CopyBounded(m_estado, sizeof m_estado, estado.c_str());
  return 0;
}

// The flags kept here also steer the near view, which draws a cross instead of the rover once the
// longitudinal and transversal ones are both set. The height flag does not reach the sound.
void CDlgReplanteo::GuiarPunto(std::string& texto) {
  const RegistroConfiguracion& c = gConfiguracion;
  SentidosGuiado s;
  int l = 0, a = 0, z = 0;
  FormatearGuiado(texto, m_posicion, m_objetivo, c.TolLongitudinal, c.TolTransversal, c.TolVertical, Referencias(), l,
                  a, z, &s);
  m_okLongitudinal = l, m_okTransversal = a, m_okCota = z;
  IniciarVozGuiado(s, c.TolLongitudinal, c.TolTransversal);
  AvisoSonoro(l, a);
}

int CDlgReplanteo::EmpezarActualizacion(int conSalto) {
  char modo[sizeof m_textoModo];
  std::memcpy(modo, m_textoModo, sizeof modo);
  if (!ObtenerPosicionGPS(m_posicionGPS)) {
    // Without a fix nothing of the old one may be stored or guided to.
    m_posicion = CPunto3D(kSinValorReplanteo, kSinValorReplanteo, kSinValorReplanteo);
    // With the station marked invalid, the cross-section view does not redraw itself for a place
    // the rover may have left.
    m_pkMovilValido = 0;
    std::snprintf(m_estado, sizeof m_estado, conSalto ? "(%s)\n%s" : "(%s) %s\n", modo, ObtenerMensaje(1, 3, 110));
    MostrarEstado();
    return 0;
  }
  // The position must be set before the heading, which depends on the distance to the target, and
  // the heading before the direction, which takes m_rumbo through Referencias.
  m_posicion = CPunto3D(m_posicionGPS.x, m_posicionGPS.y, m_posicionGPS.z);
  ActualizarRumbo();
  if (!CalcularDireccion()) {
    MostrarEstado();
    return 0;
  }
  return 1;
}

// Unlike EmpezarActualizacion, this only fills m_estado; the caller has to show it.
int CDlgReplanteo::PrecisionCorrecta(int conSalto) {
  char mensaje[256] = "";
  const PosicionGPS& p = m_posicionGPS;
  if (ComprobarPrecisionPosicion(mensaje, "", p.pdop, p.hp, p.vp, p.satelites, p.textoSolucion, nullptr, 0, 0))
    return 1;
  std::snprintf(m_estado, sizeof m_estado, conSalto ? "(%s)\n%s" : "(%s) %s\n", m_textoModo, mensaje);
  return 0;
}

// Commands.

void CDlgReplanteo::OnAntena(void* p, void*) {
  RefrescoSuspendido s(Pantalla(p));
  MostrarAntena(1, Pantalla(p));
}

void CDlgReplanteo::OnPrecisionGrabacion(void* p, int) {
  RefrescoSuspendido s(Pantalla(p));
  MostrarPrecisionGrabacion(Pantalla(p));
}

void CDlgReplanteo::OnOpciones(void* p, int) {
  CDlgReplanteo& d = *Pantalla(p);
  RefrescoSuspendido s(&d);
  CDlgOpcionesReplanteo dlg(&d);
  dlg.tipo = d.m_modo;
  dlg.DoModal();
  // The value -1 is the initial one, for a screen whose mode has not been set; then there is no
  // caption or view to rebuild. The rebuild runs with the refresh still suspended, however the
  // dialog was closed.
  if (d.m_modo != -1) {
    d.FijarTextoModo();
    d.PrepararModoGrafico();
  }
}

void CDlgReplanteo::OnMedirPunto(void* p, int) {
  CDlgReplanteo& d = *Pantalla(p);
  d.PararTemporizador();
  AbrirPantallaLevantamiento(&d);
  d.IniciarTemporizador();
}

// No suspension is needed: only a flag changes, and the next map update reads it.
void CDlgReplanteo::OnAjusteAutomatico(void* p, void*) {
  CDlgReplanteo& d = *Pantalla(p);
  d.m_ajusteAutomatico = d.m_ajusteAutomatico ? 0 : 1;
}

void CDlgReplanteo::OnPropiedadesVista(void* p, int) {
  RefrescoSuspendido s(Pantalla(p));
  MostrarPropiedadesVista(Pantalla(p)->m_vista);
}

void CDlgReplanteo::OnCapasVista(void* p, int) {
  RefrescoSuspendido s(Pantalla(p));
  MostrarCapasVista(Pantalla(p)->m_vista);
}

void CDlgReplanteo::OnAcercarVistaCercana(void* p, void*) {
  RefrescoSuspendido s(Pantalla(p));
  Pantalla(p)->AcercarVistaCercana();
}

void CDlgReplanteo::OnAlejarVistaCercana(void* p, void*) {
  RefrescoSuspendido s(Pantalla(p));
  Pantalla(p)->AlejarVistaCercana();
}

void CDlgReplanteo::OnAlternarModoCercano(void* p, void*) {
  RefrescoSuspendido s(Pantalla(p));
  Pantalla(p)->AlternarModoCercano();
}

void CDlgReplanteo::OnGrabar(void* p, void*) {
  RefrescoSuspendido s(Pantalla(p));
  Pantalla(p)->GrabarModo();
}

// Any value other than kVistaCercana turns into it, so 4096 becomes 4 and 4 becomes 4096. A null
// pointer means that this type has no near view to switch.
void CDlgReplanteo::AlternarModoCercano() {
  int* cercano = ModosDeTipo(gConfiguracion, m_modo).cercano;
  if (!cercano) return;
  *cercano = *cercano == kVistaCercana ? kVistaMapa : kVistaCercana;
  if (!GrabarConfiguracion(gConfiguracion)) {
    MensajeError(ObtenerMensaje(1, 6, 8));
    return;
  }
  FijarTextoModo();
  PrepararModoGrafico();
}

// A menu is built in three parts: this call empties the old one, the mode adds its own entries,
// and TerminarMenu appends the common ones and shows it.
void CDlgReplanteo::EmpezarMenu() {
  VaciarMenuEmergente();
  AnadirOpcionMenu(3, ObtenerMensaje(0, 9, 2), nullptr, nullptr, 0);
}

void CDlgReplanteo::TerminarMenu() {
  AnadirOpcionMenu(0, ObtenerMensaje(0, 9, 5), OnPrecisionGrabacion, this, 0);
  // The extra bytes make room for the leading space put before the message.
  char opciones[kLongitudBuferMensaje + 2];
  std::snprintf(opciones, sizeof opciones, " %s", ObtenerMensaje(1, 2, 34));
  AnadirOpcionMenu(0, opciones, OnOpciones, this, 0);
  AnadirOpcionMenu(1, "", nullptr, nullptr, 0);
  AnadirOpcionMenu(0, ObtenerMensaje(0, 9, 8), OnPropiedadesVista, this, 0);
  AnadirOpcionMenu(0, ObtenerMensaje(0, 9, 9), OnCapasVista, this, 0);
  AnadirOpcionMenu(1, "", nullptr, nullptr, 0);
  AnadirOpcionMenu(0, ObtenerMensaje(0, 9, 7), OnMedirPunto, this, 0);
  MostrarMenuEmergente();
}

int CDlgReplanteo::TeclaReplanteo(MSG* msg) {
  if (!msg || msg->message != WM_KEYDOWN) return 0;
  const int modo = m_vista.ObtenerModo();
  if (modo != kModoDesplazar && modo != 0) return 0;
  const int tecla = static_cast<int>(msg->wParam);
  // The store key is tested before the arrows, so if it is set to an arrow key, that key stores
  // and no longer zooms.
  if (tecla == gConfiguracion.TeclaRapida) {
    m_vista.PulsarBoton(473);
    return 1;
  }
  // In mode 0, which the near view uses, only the store key works; the arrows are left to others.
  if (modo != kModoDesplazar) return 0;
  if (tecla == VK_UP) {
    m_vista.PulsarBoton(462);
    return 1;
  }
  if (tecla == VK_DOWN) {
    m_vista.PulsarBoton(464);
    return 1;
  }
  return 0;
}

// The record points into the screen's own buffers, so the screen must outlive the call. The
// refresh is suspended before the position is copied, so that the coordinates and the receiver
// data behind p.posicion belong to the same reading. The code buffer is handed over writable and
// stays in the screen for the next prompt.
int GrabarPuntoReplanteado(CDlgReplanteo& d) {
  d.SuspenderRefresco();
  PuntoAGrabar p;
  p.medido = d.m_posicion;
  p.proyecto = d.m_objetivo;
  p.conPuntoProyecto = d.m_conPuntoProyecto;
  p.nombre = d.m_nombre;
  p.descripcion = d.m_descripcion;
  p.etiqueta = d.m_etiqueta;
  p.posicion = &d.m_posicionGPS;
  p.ultimoCodigo = d.m_ultimoCodigo;
  const int r = GrabarPuntoEnFicheros(&d, p);
  d.ReanudarRefresco();
  return r;
}
