/*
 * Guides the user to the crossing of two lines and stores the point reached. Iniciar must succeed
 * before the screen is run, as it sets m_objetivo and the four line ends that the other methods
 * read. After that each update compares the current position with the fixed target and writes the
 * status text, while PrepararVista draws both lines and the target on the map. Storing fills the
 * name, description and label, then hands the whole screen to GrabarPuntoReplanteado.
 */
#include "survey/stakeout/line_intersection_mode.h"

#include <cmath>
#include <cstdio>

#include "gnss/measuring_bar.h"
#include "gnss/working_values.h"
#include "mapview/entidades_lineales.h"
#include "mapview/entidades_punto.h"
#include "mapview/servicios_mapa.h"
#include "platform/core/text.h"
#include "shell/geometry/rectas.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"
#include "survey/stakeout/intersection_elevation.h"

namespace {
constexpr const char* kEtiqueta = "_012_";
constexpr const char* kCapaLineas = "_L_";
}  // namespace

CDlgReplanteoModoInterseccion::CDlgReplanteoModoInterseccion(CWnd* padre) : CDlgReplanteo(padre) {
  m_conPuntoProyecto = 1;
  // Called from a constructor, this runs the version of this class even if a further class
  // overrides it.
  FijarTextoModo();
  m_modo = 2;
  Disponer(22, 34, 3);
  AnadirBotonCancelar();
  CDlgBase* base = this;
  RegistrarRefresco(CrearBarraMedicion, base, 0, ActualizarBarraMedicion, base, 0, nullptr, nullptr, 0);
  AnadirBotonTitulo(Menu, this, 0);
  FijarTitulo(ObtenerMensaje(1, 1, 28));
}

void CDlgReplanteoModoInterseccion::FijarTextoModo() {
  const RegistroConfiguracion& c = gConfiguracion;
  m_modoNumerico = c.RepInterLModNum;
  m_modoGrafico = c.RepInterLModGrCer;
  // The working mode is a global shared with code outside this screen, so it is written again each
  // time the settings are read. The graphic mode fills both of its last two fields.
  gModoTrabajoReplanteo = {m_modoNumerico, m_modoGrafico, m_modoGrafico};
  CDlgReplanteo::FijarTextoModo();
}

int CDlgReplanteoModoInterseccion::Iniciar(const CPunto3D& p1, const CPunto3D& p2, const CPunto3D& p3,
                                           const CPunto3D& p4) {
  CWaitCursor espera;
  // Parallel or coincident lines have no single crossing, even when they
  // share an end.
  const double cruce = (p2.x - p1.x) * (p4.y - p3.y) - (p2.y - p1.y) * (p4.x - p3.x);
  CPunto3D t;
  // The division behind a crossing breaks down as this product nears zero: directions (10,0) and
  // (0,5) give 50, while (10,0) and (20,0) give 0.
  if (std::fabs(cruce) < 1e-12 || !InterseccionRectas(p1, p2, p3, p4, false, false, t)) {
    MensajeError(ObtenerMensaje(1, 3, 146));
    return 0;
  }
  // Members are written from here on, so a refused pair of lines leaves the earlier target and
  // ends untouched. The height may be unset while x and y are good.
  m_objetivo = CPunto3D(t.x, t.y, CotaInterseccion(p1, p2, p3, p4, t));
  m_p1 = p1, m_p2 = p2, m_p3 = p3, m_p4 = p4;
  return 1;
}

BOOL CDlgReplanteoModoInterseccion::OnInitDialog() {
  CDlgReplanteo::OnInitDialog();
  IniciarPreparacionDiferida();
  return TRUE;
}

void CDlgReplanteoModoInterseccion::AnadirBotonesTira() { AnadirBotonesComunes(1, 1); }

void CDlgReplanteoModoInterseccion::Actualizar() {
  if (!EmpezarActualizacion(1)) return;
  // When the precision check fails, m_estado is not rewritten here, but it is still shown and the
  // view still refreshed.
  if (PrecisionCorrecta(1)) {
    char linea[kLongitudBuferMensaje + 64];
    FormatearMensaje(linea, sizeof linea, ObtenerMensaje(1, 9, 2),
                     {m_textoModo, m_objetivo.Distancia(m_posicion), m_posicion.z});
    std::string guiado;
    GuiarPunto(guiado);
    std::snprintf(m_estado, sizeof m_estado, "%s%s", linea, guiado.c_str());
  }
  MostrarEstado();
  ActualizarVista();
}

void CDlgReplanteoModoInterseccion::PrepararVista() {
  EmpezarVistaPlano({kCargaCartografia, kCargaShapes, kCargaEje, kCargaPuntos, kCargaNada});
  AnadirLineaVista(kCapaLineas, m_p1, m_p2);
  AnadirLineaVista(kCapaLineas, m_p3, m_p4);
  // Testing x alone lets a target without a height be drawn, since its place on the map is known.
  if (m_objetivo.x != kSinValorReplanteo) {
    m_vista.AnadirEntidad(ObtenerMensaje(1, 9, 105), new CEntidadPuntoRombo(m_objetivo, ""));
    m_vista.FijarPuntoObjetivo(m_objetivo);
  }
  m_vista.FijarModoPosicion(1);
  m_vista.MostrarNorte();
  m_vista.Redibujar();
}

int CDlgReplanteoModoInterseccion::GrabarInterseccion() {
  plat::CopyBounded(m_nombre, sizeof m_nombre, ObtenerMensaje(1, 3, 147));
  std::snprintf(m_descripcion, sizeof m_descripcion, "%s %s", ObtenerMensaje(1, 3, 147), kEtiqueta);
  plat::CopyBounded(m_etiqueta, sizeof m_etiqueta, kEtiqueta);
  // The texts must be in place before this call, because the store receives the screen itself and
  // not the separate strings.
  return GrabarPuntoReplanteado(*this);
}

void CDlgReplanteoModoInterseccion::GrabarModo() { GrabarInterseccion(); }

void CDlgReplanteoModoInterseccion::Menu(void* p, int) {
  // The cast is unchecked: p has to be the this pointer that the constructor gave to
  // AnadirBotonTitulo.
  auto& d = *static_cast<CDlgReplanteoModoInterseccion*>(p);
  d.EmpezarMenu();
  d.TerminarMenu();
}

BOOL CDlgReplanteoModoInterseccion::PreTranslateMessage(MSG* msg) {
  // The stake-out keys get the message first; returning TRUE marks it as handled, so it is not
  // dispatched further.
  if (TeclaReplanteo(msg)) return TRUE;
  return CDlgReplanteo::PreTranslateMessage(msg);
}
