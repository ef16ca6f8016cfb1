/*
 * Guides the rover to the catch point of a side slope, turn by turn. Iniciar must succeed before
 * the screen is shown, as it loads the alignment and the sections. Actualizar then turns each
 * usable fix into station, offset and side, intersects the catch line with the rover's height,
 * works out the reference height and writes the status text. The station, offset, validity flag
 * and reference height it leaves in the members are what GrabarTalud stores, and the section view
 * follows the same station. Sections are handled in a plane with offset as x and elevation as y.
 */
#include "survey/stakeout/slope_stakeout_screen.h"

#include <cstdio>
#include <string>
#include <strings.h>

#include "gnss/measuring_bar.h"
#include "gnss/working_values.h"
#include "mapview/barra_botones.h"
#include "mapview/entidades_lineales.h"
#include "mapview/entidades_punto.h"
#include "platform/core/text.h"
#include "road/proyeccion_eje.h"
#include "shell/framework/refresh_suspension.h"
#include "shell/geometry/rectas.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"
#include "survey/stakeout/design_elevation.h"
#include "survey/stakeout/guidance_notices.h"
#include "survey/stakeout/slope_catch_line.h"
#include "survey/stakeout/slope_manual_section.h"

namespace {

constexpr const char* kEtiqueta = "_020_";
// COLORREF keeps red in the low byte: 0x0000FF is red and 0xFF0000 blue.
constexpr COLORREF kNegro = 0, kRojo = 0x0000FF, kAzul = 0xFF0000;
// Texts of this mode hold at most 64 characters.
constexpr std::size_t kLongitudCodigo = 65;

CDlgReplanteoModoTaludes* Pantalla(void* p) { return static_cast<CDlgReplanteoModoTaludes*>(p); }

bool Fijado(double v) { return v != kSinValorReplanteo; }

// The axis point, whatever the side: "0" or "Eje".
bool CodigoEje(const char* c) { return strcasecmp(c, "0") == 0 || strcasecmp(c, "Eje") == 0; }

// An empty wanted code matches nothing, so points without a code are not marked by it.
bool MismoCodigo(const char* a, const char* b) { return a[0] != '\0' && strcasecmp(a, b) == 0; }

CEntidadLinea* Linea(double x1, double y1, double x2, double y2, COLORREF color, int grosor) {
  auto* l = new CEntidadLinea(CPunto3D(x1, y1, 0), CPunto3D(x2, y2, 0));
  l->FijarColor(color);
  l->FijarGrosor(grosor);
  return l;
}

}  // namespace

CDlgReplanteoModoTaludes::CDlgReplanteoModoTaludes(CWnd* padre)
    : CDlgReplanteo(padre), m_pkDibujado(kSinValorReplanteo), m_cotaReferencia(kSinValorReplanteo) {
  // No design point: the heading follows the rover every turn.
  m_conPuntoProyecto = 0;
  // No station yet, so GrabarTalud refuses until a fix has been projected onto the alignment.
  m_pkMovilValido = 0;
  FijarTextoModo();
  m_modo = 6;
  m_pkMovil = kSinValorReplanteo;
  Disponer(22, 34, 4);
  AnadirBotonCancelar();
  CDlgBase* base = this;
  RegistrarRefresco(CrearBarraMedicion, base, 0, ActualizarBarraMedicion, base, 0, nullptr, nullptr, 0);
  AnadirBotonTitulo(Menu, this, 0);
  FijarTitulo(ObtenerMensaje(1, 9, 130));
}

void CDlgReplanteoModoTaludes::FijarTextoModo() {
  const RegistroConfiguracion& c = gConfiguracion;
  m_modoNumerico = c.RepCTModNum;
  m_modoGrafico = c.RepCTModGrCer;
  gModoTrabajoReplanteo = {m_modoNumerico, m_modoGrafico, m_modoGrafico};
  CDlgReplanteo::FijarTextoModo();
}

int CDlgReplanteoModoTaludes::Iniciar(int tipoReferencia, const char* codigoReferencia, int seccionManual,
                                      int automatica, double cotaEje, double ancho, double talud, int porCodigos,
                                      const char* codigoInicial, const char* codigoFinal) {
  CWaitCursor espera;
  m_tipoReferencia = tipoReferencia;
  plat::CopyBounded(m_codigoReferencia, sizeof m_codigoReferencia, codigoReferencia ? codigoReferencia : "");
  if (!LeerEjeProyecto()) return 0;
  if (seccionManual) {
    // A fixed axis height needs no grade line, so this branch loads one only for "Aut.". Setting
    // out by codes is not taken over for the manual section: m_porCodigos stays 0.
    if (automatica && !LeerRasanteProyecto()) return 0;
    SeccionManualTaludes s;
    s.cotaEje = cotaEje, s.automatica = automatica, s.ancho = ancho, s.talud = talud;
    // An empty set (a grade line that misses the whole alignment) has
    // nothing to guide to: it has said so.
    if (!CrearSeccionManual(m_transversales, s, m_eje.data(), static_cast<int>(m_eje.size()), m_rasante.data(),
                            static_cast<int>(m_rasante.size())))
      return 0;
  } else {
    m_porCodigos = porCodigos ? 1 : 0;
    if (m_porCodigos && codigoInicial && codigoFinal && codigoInicial[0] && codigoFinal[0]) {
      plat::CopyBounded(m_codigoInicial, kLongitudCodigo, codigoInicial);
      plat::CopyBounded(m_codigoFinal, kLongitudCodigo, codigoFinal);
    }
    if (!LeerTransversalesProyecto()) {
      // A job without section files gets the loader's word too.
      if (m_ficherosTransversales.Numero() == 0) MensajeError(ObtenerMensaje(0, 3, 21));
      return 0;
    }
    if (!LeerRasanteProyecto()) return 0;
  }
  // CrearSeccionManual returns 1 only with points, so index 0 exists for the manual section.
  // Starting both stations there gives Dibujar a section before the first fix.
  m_pkMovil = m_pkDibujado = m_transversales.Puntos()[0].PK;
  return 1;
}

BOOL CDlgReplanteoModoTaludes::OnInitDialog() {
  CDlgReplanteo::OnInitDialog();
  IniciarPreparacionDiferida();
  return TRUE;
}

void CDlgReplanteoModoTaludes::AnadirBotonesTira() {
  AnadirBotonesVista();
  m_vista.AnadirBoton(515, 516, OnAlternarVista, this, nullptr, 0, 0);
  m_vista.AnadirBoton(473, 474, OnGrabar, this, nullptr, 0, 0);
}

// The :: picks the free function, as the member has the same name. On 0, m_lineaA and m_lineaB
// still hold the line of an earlier turn, so a caller must test the result before using them.
int CDlgReplanteoModoTaludes::CalcularLineaTalud() {
  return ::CalcularLineaTalud(m_pkMovil, m_posicion.z, m_lado, m_porCodigos, m_codigoInicial, m_codigoFinal,
                              m_transversales, m_rasante.data(), static_cast<int>(m_rasante.size()), m_lineaA,
                              m_lineaB, nullptr);
}

void CDlgReplanteoModoTaludes::Actualizar() {
  const RegistroConfiguracion& c = gConfiguracion;
  char modo[sizeof m_textoModo];
  plat::CopyBounded(modo, sizeof modo, m_textoModo);
  if (!ObtenerPosicionGPS(m_posicionGPS)) {
    // Nothing of the last fix may be stored.
    m_posicion.z = kSinValorReplanteo;
    m_pkMovilValido = 0;
    std::snprintf(m_estado, sizeof m_estado, "(%s) %s\n", modo, ObtenerMensaje(1, 3, 110));
    MostrarEstado();
    return;
  }
  m_posicion = CPunto3D(m_posicionGPS.x, m_posicionGPS.y, m_posicionGPS.z);
  ActualizarRumbo();
  if (!PrecisionCorrecta(0)) {
    MostrarEstado();
    ActualizarVista();
    return;
  }
  const double z = m_posicion.z;
  RegistroEje r;
  double o = 0.0;
  if (m_eje.size() < 2 ||
      !PKDesplazamientoDePunto(m_posicion, static_cast<int>(m_eje.size()), m_eje.data(), r, o, false, false)) {
    m_pkMovil = m_desplazamientoMovil = 0.0;
    // Station and offset were zeroed, and the lowered flag keeps that 0 from passing for a real
    // station in GrabarTalud and ActualizarVistaTransversal.
    m_pkMovilValido = 0;
    std::snprintf(m_estado, sizeof m_estado, "(%s) %s %0.2lf\n%s", modo, ObtenerMensaje(1, 9, 4), z,
                  ObtenerMensaje(1, 5, 54));
    MostrarEstado();
    ActualizarVista();
    return;
  }
  m_pkMovil = r.PK;
  m_desplazamientoMovil = o;
  m_pkMovilValido = 1;
  // An offset of exactly 0 counts as the right side; -2.5 gives 0, the left.
  m_lado = o < 0.0 ? 0 : 1;
  char linea[kLongitudBuferMensaje + 64];
  FormatearMensaje(linea, sizeof linea, ObtenerMensaje(1, 9, 12), {m_pkMovil, o});
  std::string texto = "(" + std::string(modo) + ") " + linea + "\n";

  // In or out to where the catch line meets the rover's height.
  const int hayLinea = CalcularLineaTalud();
  PuntoXYZ corte;
  std::string desplazamiento;
  // The rover's height is a horizontal line in the section plane, and corte.x is the offset to
  // reach. With A (4, 10), B (104, 60) and z = 12 the line rises 0.5 per metre, so corte.x is 4 +
  // 2 / 0.5 = 8; a rover at offset 6 has 2 m to go outwards.
  if (hayLinea &&
      InterseccionRectas(m_lineaA, m_lineaB, PuntoXYZ(-100.0, z, 0), PuntoXYZ(100.0, z, 0), true, false, corte)) {
    int ok = 0;
    FormatearGuiadoDesplazamiento(desplazamiento, o, corte.x, c.TolTransversal, ok);
    m_okTransversal = ok;
    AvisoSonoro(1, ok);
  } else {
    m_okTransversal = 0;
    desplazamiento = ObtenerMensaje(1, 3, 128);
  }
  texto += desplazamiento + "\n";
  std::snprintf(linea, sizeof linea, "%s %0.2lf ", ObtenerMensaje(1, 9, 4), z);
  texto += linea;

  // The reference height.
  m_cotaReferencia = kSinValorReplanteo;
  char etiqueta[kLongitudCodigo + 4] = "(A)";
  DatosProyectoReplanteo datos;
  datos.transversales = &m_transversales;
  datos.rasante = m_rasante.data();
  datos.numeroRasante = static_cast<int>(m_rasante.size());
  TextosTransversal textos;
  double cota = 0.0;
  // The reference is chosen in this order: the point with the given code, the line between the two
  // codes, the design height at the rover's offset. A code that gives no height does not fall
  // through to the others; m_cotaReferencia then stays unset.
  if (m_tipoReferencia == 1 && m_codigoReferencia[0]) {
    std::snprintf(etiqueta, sizeof etiqueta, "(%s)", m_codigoReferencia);
    // The sections code their axis point "0": "Eje" names the same point.
    const bool eje = CodigoEje(m_codigoReferencia);
    // The axis belongs to neither side, so 2 is passed in place of 0 or 1.
    if (CotaProyectoEnPKCodigo(cota, textos, m_desfaseCota, m_pkMovil, eje ? "0" : m_codigoReferencia,
                               eje ? 2 : m_lado, datos))
      m_cotaReferencia = cota;
  } else if (m_porCodigos) {
    // The catch line is now cut by a vertical at the rover's offset. With A (4, 10), B (104, 60)
    // and o = 6, corte.y is 10 + 2 * 0.5 = 11, so a rover at height 12 stands 1 m above it.
    if (hayLinea && InterseccionRectas(m_lineaA, m_lineaB, PuntoXYZ(o, -100.0, 0), PuntoXYZ(o, 100.0, 0), true,
                                       false, corte))
      m_cotaReferencia = corte.y;
  } else if (CotaProyectoEnPKDesplazamiento(cota, textos, m_desfaseCota, m_pkMovil, o, datos)) {
    m_cotaReferencia = cota;
  }
  std::string altura;
  FormatearDiferenciaCota(altura, z, m_cotaReferencia, etiqueta, c.TolVertical);
  texto += altura;
  plat::CopyBounded(m_estado, sizeof m_estado, texto.c_str());
  MostrarEstado();
  ActualizarVista();
}

int CDlgReplanteoModoTaludes::GrabarTalud() {
  if (!m_pkMovilValido) return 0;
  plat::CopyBounded(m_nombre, sizeof m_nombre, ObtenerMensaje(1, 1, 32));
  char etiqueta[kLongitudCodigo + 4];
  if (m_tipoReferencia == 1) std::snprintf(etiqueta, sizeof etiqueta, "(%s)", m_codigoReferencia);
  else plat::CopyBounded(etiqueta, sizeof etiqueta, "(A)");
  // If m_descripcion holds N bytes, texto has at most N - 9 characters; the space and the five of
  // the tag make N - 3, so the tag is not cut off.
  char texto[sizeof m_descripcion - 8];  // room for the tag
  const double z = m_posicion.z;
  // A valid station does not imply a reference height, so the height part is left out when either
  // value is unset. The difference is rover minus reference: 12.30 against 12.00 gives 0.30,
  // positive above the reference.
  if (Fijado(z) && Fijado(m_cotaReferencia))
    FormatearMensaje(texto, sizeof texto, ObtenerMensaje(1, 3, 136),
                     {m_pkMovil, m_desplazamientoMovil, etiqueta, z - m_cotaReferencia});
  else
    FormatearMensaje(texto, sizeof texto, ObtenerMensaje(1, 9, 15), {m_pkMovil, m_desplazamientoMovil});
  std::snprintf(m_descripcion, sizeof m_descripcion, "%s %s", texto, kEtiqueta);
  plat::CopyBounded(m_etiqueta, sizeof m_etiqueta, kEtiqueta);
  return GrabarPuntoReplanteado(*this);
}

void CDlgReplanteoModoTaludes::GrabarModo() { GrabarTalud(); }

// Moves the rover's mark each turn but redraws only when another section becomes the nearest. With
// sections at 0 and 20, going from 8 to 9 just moves the mark; going on to 11 draws section 20.
void CDlgReplanteoModoTaludes::ActualizarVistaTransversal() {
  const CPunto3D marca(m_desplazamientoMovil, m_posicion.z, 0);
  if (m_pkMovilValido) {
    const double pk = m_transversales.PKMasCercano(m_pkMovil);
    if (pk != m_pkDibujado) {
      // The caller holds the drawing flag for the whole update.
      m_pkDibujado = pk;
      Dibujar();
      m_vista.ActualizarPosicion(marca, 0.0);
      m_vista.VerEscalaGuardada();
      return;
    }
  }
  m_vista.ActualizarPosicion(marca, 0.0);
}

void CDlgReplanteoModoTaludes::Dibujar() {
  // The base draws the job's other section files and the axis mark; the
  // section itself is joined and marked the way this mode needs.
  CDlgReplanteo::Dibujar();
  const char* lineas = ObtenerMensaje(0, 9, 118);
  const char* puntos = ObtenerMensaje(0, 9, 117);
  // Emptied after the base has drawn: whatever these two layers hold by then would show along with
  // the section added below.
  m_vista.VaciarCapa(lineas);
  m_vista.VaciarCapa(puntos);
  CVectorBloques<double> o{128}, z{128};
  CVectorBloques<TextoNombre> codigos{128};
  if (!m_transversales.CargarMasCercana(o, z, codigos, m_pkMovil) || o.Numero() == 0) return;
  const bool conReferencia = m_tipoReferencia == 1;
  int inicial = -1, final = -1;
  for (int k = 0; k < o.Numero(); ++k) {
    const double x = o.Elemento(k), y = z.Elemento(k);
    const char* codigo = codigos.Elemento(k).t;
    if (k + 1 < o.Numero())
      m_vista.AnadirEntidad(lineas, Linea(x, y, o.Elemento(k + 1), z.Elemento(k + 1), kNegro, 1));
    const bool esInicial = m_porCodigos && MismoCodigo(m_codigoInicial, codigo);
    const bool esFinal = m_porCodigos && MismoCodigo(m_codigoFinal, codigo);
    const bool esReferencia = conReferencia && MismoCodigo(m_codigoReferencia, codigo);
    // When several points carry the code, the last one is kept for the joining line.
    if (esInicial) inicial = k;
    if (esFinal) final = k;
    // Setting out by codes shows only the points named by a code; otherwise each point gets its
    // red symbol, and the label stays with the named ones.
    if (m_porCodigos && !esInicial && !esFinal && !esReferencia) continue;
    auto* p = new CEntidadPunto(CPunto3D(x, y, 0));
    p->FijarColor(kRojo);
    p->FijarSimbolo(4);
    p->FijarTamano(3);
    m_vista.AnadirEntidad(puntos, p);
    if (!esInicial && !esFinal && !esReferencia) continue;
    auto* e = new CEntidadPuntoEtiqueta(CPunto3D(x, y, 0), codigo);
    e->FijarAlturaEtiqueta(12);
    e->FijarPosicionEtiqueta(3);
    e->FijarColor(kNegro);
    e->FijarColorEtiqueta(esReferencia ? kAzul : kNegro);
    m_vista.AnadirEntidad(puntos, e);
  }
  if (inicial >= 0 && final >= 0)
    m_vista.AnadirEntidad(lineas, Linea(o.Elemento(inicial), z.Elemento(inicial), o.Elemento(final),
                                        z.Elemento(final), kAzul, 2));
}

void CDlgReplanteoModoTaludes::OnAlternarVista(void* p, void*) {
  CDlgReplanteoModoTaludes& d = *Pantalla(p);
  RefrescoSuspendido s(&d);
  // A reference into the settings, so the assignment below changes them at once; antes restores
  // the old view if they cannot be saved.
  int& modo = gConfiguracion.RepCTModGrCer;
  const int antes = modo;
  modo = modo == kVistaTransversal ? kVistaMapa : kVistaTransversal;
  if (!GrabarConfiguracion(gConfiguracion)) {
    modo = antes;
    MensajeError(ObtenerMensaje(1, 6, 8));
    return;
  }
  // FijarTextoModo copies the new view into m_modoGrafico, so it goes before the view is prepared.
  d.FijarTextoModo();
  d.PrepararModoGrafico();
}

void CDlgReplanteoModoTaludes::Menu(void* p, int) {
  CDlgReplanteoModoTaludes& d = *Pantalla(p);
  d.EmpezarMenu();
  d.TerminarMenu();
}

BOOL CDlgReplanteoModoTaludes::PreTranslateMessage(MSG* msg) {
  if (TeclaReplanteo(msg)) return TRUE;
  return CDlgReplanteo::PreTranslateMessage(msg);
}

void EjecutarReplanteoTaludes(CWnd* padre, const ValoresTaludes& v, int seccionManual) {
  CDlgReplanteoModoTaludes dlg(padre);
  // DoModal creates the window, so the data Iniciar loads is in place before OnInitDialog runs.
  if (!dlg.Iniciar(v.tipoReferencia, v.codigoReferencia, seccionManual, v.manual.automatica, v.manual.cotaEje,
                   v.manual.ancho, v.manual.talud, v.porCodigos, v.codigoInicial, v.codigoFinal))
    return;
  dlg.DoModal();
}
