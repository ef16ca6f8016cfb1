/*
 * Guides the user to the points of a list one at a time and stores each one staked out. Preparar
 * copies the list and picks the first target; TomarObjetivo is where index, coordinates and name
 * change together. Actualizar reads the position and turns it into the status text and the view.
 * The bar, the hot key and GrabarModo all store through GrabarYAvanzar, which then closes the
 * screen or moves on. In nearest selection visitados_ runs parallel to objetivos_ and marks the
 * targets passed with Siguiente.
 */
#include "survey/stakeout/point_stakeout_screen.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "gnss/current_position.h"
#include "gnss/working_values.h"
#include "platform/core/text.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"
#include "survey/stakeout/point_stakeout_bar.h"

namespace {
// With the space put before it the tag takes six characters, the 6 held back from the
// description's size in GrabarYAvanzar; a longer tag needs a larger reserve.
constexpr const char* kEtiqueta = "_011_";
constexpr int kBotonMedir = 528;
}  // namespace

CDlgReplanteoModoPuntos::CDlgReplanteoModoPuntos(CWnd* padre) : CDlgReplanteo(padre) {
  m_conPuntoProyecto = 1;
  m_modo = 0;
  gPaginaBarraReplanteoPuntos = 1;
  FijarTextoModo();
  Disponer(22, 70, 3);
  // Converted to CDlgBase* before it becomes a void*, because the bar's callbacks cast it back to
  // that type.
  CDlgBase* base = this;
  RegistrarRefresco(CrearBarraReplanteoPuntos, base, 0, ActualizarBarraReplanteoPuntos, base, 0, nullptr, nullptr,
                    0);
  FijarTitulo(ObtenerMensaje(1, 1, 26));
}

void CDlgReplanteoModoPuntos::FijarTextoModo() {
  const RegistroConfiguracion& c = gConfiguracion;
  m_modoNumerico = c.RepPtModNum;
  m_modoGrafico = c.RepPtModGrCer;
  gModoTrabajoReplanteo = {m_modoNumerico, m_modoGrafico, m_modoGrafico};
  CDlgReplanteo::FijarTextoModo();
}

int CDlgReplanteoModoPuntos::Preparar(int seleccion, const CVectorBloques<RegistroPunto>& objetivos,
                                      const CVectorBloques<RegistroPunto>&) {
  CWaitCursor espera;
  seleccion_ = seleccion;
  objetivos_.Vaciar();
  visitados_.Vaciar();
  for (int i = 0; i < objetivos.Numero(); ++i) {
    objetivos_.Anadir(objetivos.Elemento(i));
    // One flag per target at the same index; the other selections leave visitados_ empty.
    if (seleccion == kSeleccionCercano) visitados_.Anadir(0);
  }
  if (objetivos_.Numero() == 0) return 0;
  primero_ = 0;
  ultimo_ = objetivos_.Numero() - 1;
  int indice = 0;
  // Nearest selection needs a position already at this point: without one the preparation fails
  // and no target is taken.
  if (seleccion == kSeleccionCercano && !Cercano(indice)) return 0;
  TomarObjetivo(indice);
  return 1;
}

void CDlgReplanteoModoPuntos::TomarObjetivo(int indice) {
  actual_ = indice;
  const RegistroPunto& r = objetivos_.Elemento(indice);
  m_objetivo = CPunto3D(r.X, r.Y, r.Z);
  plat::CopyBounded(m_nombre, sizeof m_nombre, r.Nombre);
}

int CDlgReplanteoModoPuntos::Cercano(int& indice) {
  bool quedan = false;
  // Looked at before the position, so a finished list is reported as such even without a fix.
  for (int i = 0; i < visitados_.Numero(); ++i)
    if (!visitados_.Elemento(i)) quedan = true;
  if (!quedan) {
    MensajeInformacion(ObtenerMensaje(1, 3, 141));
    return 0;
  }
  PosicionGPS p;
  if (!ObtenerPosicionGPS(p)) {
    MensajeError(ObtenerMensaje(1, 3, 142));
    return 0;
  }
  // Of equally near targets the earlier one wins.
  double limite = 100000000.0;
  // Stays -1 when each remaining target lies 100000000 or more away in plan, so callers may use
  // indice only when the result is 1.
  indice = -1;
  for (int i = 0; i < objetivos_.Numero(); ++i) {
    if (visitados_.Elemento(i)) continue;
    const RegistroPunto& r = objetivos_.Elemento(i);
    const double d = std::hypot(r.X - p.x, r.Y - p.y);
    if (d < limite) {
      limite = d;
      indice = i;
    }
  }
  if (indice < 0) {
    MensajeError(ObtenerMensaje(1, 3, 143));
    return 0;
  }
  return 1;
}

void CDlgReplanteoModoPuntos::Anterior() {
  // Steps back in list order even in nearest selection and clears no visited flag. At the first
  // target it stays there.
  if (actual_ - 1 >= primero_) TomarObjetivo(actual_ - 1);
  ActualizarObjetivo();
}

void CDlgReplanteoModoPuntos::Siguiente() {
  if (seleccion_ == kSeleccionCercano) {
    // Marked whether or not the point was stored, since the bar's next command comes here too. If
    // the search below then fails, the current target stays in place.
    if (actual_ >= 0 && actual_ < visitados_.Numero()) visitados_.Elemento(actual_) = 1;
    int indice = actual_;
    if (Cercano(indice)) TomarObjetivo(indice);
  } else if (actual_ + 1 <= ultimo_) {
    TomarObjetivo(actual_ + 1);
  }
  ActualizarObjetivo();
}

BOOL CDlgReplanteoModoPuntos::OnInitDialog() {
  CDlgReplanteo::OnInitDialog();
  // Position and target stay in view from the start.
  m_ajusteAutomatico = 1;
  IniciarPreparacionDiferida();
  return TRUE;
}

// The view's own strip without its menu, with the measuring button.
void CDlgReplanteoModoPuntos::AnadirBotonesTira() {
  m_vista.CrearBarraMedir();
  // Neither 0 nor 1, so the next AjustarBotonMedir is sure to set the button of the newly made
  // strip.
  medirHabilitado_ = -1;
}

void CDlgReplanteoModoPuntos::AjustarBotonMedir() {
  const int habilitar = m_modoGrafico == kVistaCercana ? 0 : 1;
  if (habilitar == medirHabilitado_) return;
  medirHabilitado_ = habilitar;
  if (habilitar) m_vista.HabilitarBoton(kBotonMedir);
  else m_vista.DeshabilitarBoton(kBotonMedir);
}

void CDlgReplanteoModoPuntos::Actualizar() {
  AjustarBotonMedir();
  char modo[sizeof m_textoModo];
  plat::CopyBounded(modo, sizeof modo, m_textoModo);
  if (!ObtenerPosicionGPS(m_posicionGPS)) {
    // Without a fix nothing of the old one may be stored or guided to.
    m_posicion = CPunto3D(kSinValorReplanteo, kSinValorReplanteo, kSinValorReplanteo);
    std::snprintf(m_estado, sizeof m_estado, "(%s) P %s\n%s", modo, m_nombre, ObtenerMensaje(1, 3, 110));
    MostrarEstado();
    return;
  }
  m_posicion = CPunto3D(m_posicionGPS.x, m_posicionGPS.y, m_posicionGPS.z);
  ActualizarRumbo();
  if (!CalcularDireccion()) {
    MostrarEstado();
    ActualizarVista();
    return;
  }
  char mensaje[256] = "";
  const PosicionGPS& p = m_posicionGPS;
  // A nonzero result lets the guidance through; otherwise the text in mensaje takes its place. The
  // distance shown is in plan only: offsets of 3 and 4 give 5, whatever the height difference.
  if (ComprobarPrecisionPosicion(mensaje, "", p.pdop, p.hp, p.vp, p.satelites, p.textoSolucion, nullptr, 0, 0)) {
    char linea[kLongitudBuferMensaje + 64];
    const double d = std::hypot(m_objetivo.x - m_posicion.x, m_objetivo.y - m_posicion.y);
    FormatearMensaje(linea, sizeof linea, ObtenerMensaje(1, 9, 3), {modo, m_nombre, d, m_posicion.z});
    std::string guiado;
    GuiarPunto(guiado);
    std::snprintf(m_estado, sizeof m_estado, "%s%s", linea, guiado.c_str());
  } else {
    std::snprintf(m_estado, sizeof m_estado, "(%s) P %s\n%s", modo, m_nombre, mensaje);
  }
  MostrarEstado();
  ActualizarVista();
}

int CDlgReplanteoModoPuntos::GrabarYAvanzar() {
  SuspenderRefresco();
  char nombre[sizeof m_nombre];
  plat::CopyBounded(nombre, sizeof nombre, m_nombre);
  // Room is kept for the tag, which the exclusion reads after the name.
  FormatearMensaje(m_descripcion, sizeof m_descripcion - 6, ObtenerMensaje(1, 8, 44), {nombre});
  const std::size_t n = std::strlen(m_descripcion);
  std::snprintf(m_descripcion + n, sizeof m_descripcion - n, " %s", kEtiqueta);
  plat::CopyBounded(m_etiqueta, sizeof m_etiqueta, kEtiqueta);
  const int r = GrabarPuntoReplanteado(*this);
  if (r) {
    // These four selections end with one stored point, while the others go on to the next target.
    // A failed store skips the switch and keeps the target.
    switch (seleccion_) {
      case kSeleccionIndividual:
      case kSeleccionManual:
      case kSeleccionGrafico:
      case kSeleccionBase:
        // This branch returns early, so it has to resume the refresh itself.
        ReanudarRefresco();
        OnOK();
        return r;
      default: Siguiente(); break;
    }
  }
  ReanudarRefresco();
  return r;
}

void CDlgReplanteoModoPuntos::GrabarModo() { GrabarYAvanzar(); }

void CDlgReplanteoModoPuntos::ConmutarVista() {
  int& cercano = gConfiguracion.RepPtModGrCer;
  cercano = cercano == kVistaCercana ? kVistaMapa : kVistaCercana;
  // A setting that could not be saved is switched anyway.
  if (!GrabarConfiguracion(gConfiguracion)) MensajeError(ObtenerMensaje(1, 6, 8));
  // Reads the setting just switched back into m_modoGrafico, which AjustarBotonMedir below depends
  // on.
  FijarTextoModo();
  PrepararModoGrafico();
  AjustarBotonMedir();
}

BOOL CDlgReplanteoModoPuntos::PreTranslateMessage(MSG* msg) {
  if (msg && msg->message == WM_KEYDOWN && static_cast<int>(msg->wParam) == gConfiguracion.TeclaRapida) {
    const int modo = m_vista.ObtenerModo();
    // In any other map mode the key does not store and is passed on to the base class.
    if (modo == kModoDesplazar || modo == 0) {
      GrabarYAvanzar();
      return TRUE;
    }
  }
  return CDlgReplanteo::PreTranslateMessage(msg);
}
