// The three graphic views of a stake-out screen: the map, the near view
// round the target and the design cross section at the rover's station.
#include <cmath>
#include <strings.h>

#include "mapview/barra_botones.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/entidad_texto.h"
#include "mapview/entidades_lineales.h"
#include "mapview/entidades_punto.h"
#include "platform/core/clock.h"
#include "project/current_job.h"
#include "shell/geometry/angulos.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"
#include "survey/measure/busy_flag.h"
#include "survey/stakeout/stakeout_screen.h"

namespace {

// In milliseconds, five minutes between two sun orientations of the map.
constexpr DWORD kIntervaloSol = 300000;
constexpr COLORREF kAzul = 0xff0000;
constexpr COLORREF kRojo = 255;
constexpr COLORREF kNegro = 0;
// The colour is chosen by the file's place in the list modulo nine, so the tenth file repeats the
// first colour.
constexpr COLORREF kColoresTransversales[9] = {0x00BFFF, 0x6081, 0x7FFF, 0xBD, 0xFFFF00, 0xFF00FF, 0x808080, 0x2EBD,
                                               0xFFFF};


CEntidadLinea* Linea(double x1, double y1, double x2, double y2, COLORREF color, int grosor) {
  auto* l = new CEntidadLinea(CPunto3D(x1, y1, 0), CPunto3D(x2, y2, 0));
  l->FijarColor(color);
  l->FijarGrosor(grosor);
  return l;
}

// Angles are in gons, clockwise from north, hence sine for x and cosine for y. From (0, 0),
// distance 5 and 100 gons give (5, 0), due east.
CPunto3D Desde(const CPunto3D& c, double distancia, double gons) {
  return CPunto3D(c.x + distancia * std::sin(gons * kGonARad), c.y + distancia * std::cos(gons * kGonARad), 0);
}

// The exact comparison works because the unset value is assigned as it stands, not calculated.
bool Fijado(double v) { return v != kSinValorReplanteo; }

}  // namespace

void CDlgReplanteo::PrepararModoGrafico() {
  // The flag covers the whole rebuild, since loading the job's data may process window messages
  // and a refresh turn would otherwise draw into a half-built view.
  Ocupacion m(m_dibujando);
  m_rumbo = 0.0;
  if (m_modoGrafico == kVistaTransversal) {
    m_vista.FijarRumboVista(0.0);
    m_vista.FijarRotacionAutomatica(0);
    m_vista.DesactivarProgresoDibujo();
    PrepararVistaTransversal();
    m_vista.ActivarProgresoDibujo();
    return;
  }
  if (m_modoGrafico == kVistaCercana) {
    m_vista.FijarRumboVista(0.0);
    m_vista.FijarRotacionAutomatica(0);
    m_vista.DesactivarProgresoDibujo();
    PrepararVistaCercana();
    m_vista.ActivarProgresoDibujo();
    return;
  }
  // From here on it is the map, and only the map is turned to suit the numeric mode. The cross
  // section and the near view returned above with a heading of 0.
  const ReferenciasGuiado r = Referencias();
  const int modo = ModoNumericoEfectivo(r.modoNumerico, r);
  if (modo & kModoNorte) {
    m_vista.FijarRumboVista(0.0);
    m_vista.FijarRotacionAutomatica(0);
  } else if (modo == kModoSol) {
    PosicionGPS p;
    // Without a position the view keeps the heading it had, but the map is still prepared below.
    if (ObtenerPosicionGPS(p)) {
      CopiarPosicionSol(p);
      OrientarAlSol();
    }
  } else if (modo == kModoReferencia) {
    // The reference mode takes the azimuth from the target towards the reference point, while the
    // last-point mode below takes it from the last staked point towards the target. Swapping the
    // arguments would turn the view by half a circle.
    m_vista.FijarRumboVista(NormalizarAngulo(AcimutEntrePuntos(m_objetivo, r.referencia)));
    m_vista.FijarRotacionAutomatica(0);
  } else if (modo == kModoUltimoPunto) {
    m_vista.FijarRumboVista(NormalizarAngulo(AcimutEntrePuntos(r.ultimoReplanteado, m_objetivo)));
    m_vista.FijarRotacionAutomatica(0);
  } else if (modo == kModoRumbo) {
    m_vista.FijarRumboVista(0.0);
    // The images are drawn north up: the map must stay with them.
    m_vista.FijarRotacionAutomatica(m_conImagenes ? 0 : 1);
  }
  PrepararVista();
}

void CDlgReplanteo::OrientarAlSol() {
  m_vista.FijarRumboVista(NormalizarAngulo(AcimutSol()));
  m_vista.FijarRotacionAutomatica(0);
  // Restarts the interval that ActualizarVista measures, so an orientation done while preparing
  // the view also postpones the next one.
  m_ultimoSol = GetTickCount();
}

void CDlgReplanteo::VaciarVista() {
  m_vista.BorrarCapas();
  m_vista.CrearCapa(ObtenerMensaje(0, 4, 141));
  m_vista.FijarCapaVisible(ObtenerMensaje(0, 4, 141), 0);
  m_vista.Regenerar();
}

// Besides setting the panning mode, this undoes what the near view changed: it enables buttons 460
// and 465 again and gives 462 and 464 back to the view's own zoom.
void CDlgReplanteo::FijarVistaDesplazable() {
  m_vista.OcultarPosicion();
  m_vista.BorrarPuntoObjetivo();
  m_vista.FijarModoPorDefecto(kModoDesplazar);
  m_vista.FijarModo(kModoDesplazar);
  m_vista.HabilitarBoton(460);
  m_vista.HabilitarBoton(465);
  m_vista.FijarComandoBoton(464, CVistaMapa::AlejarZoom, &m_vista, nullptr);
  m_vista.FijarComandoBoton(462, CVistaMapa::AcercarZoom, &m_vista, nullptr);
}

void CDlgReplanteo::EmpezarVistaPlano(std::initializer_list<int> tipos) {
  VaciarVista();
  FijarVistaDesplazable();
  m_vista.RestaurarVistaGuardada(1);
  CargarDatosVista(tipos);
}

void CDlgReplanteo::AnadirLineaVista(const char* capa, const CPunto3D& a, const CPunto3D& b) {
  auto* l = new CEntidadLinea(a, b);
  l->FijarColor(0xff0000);
  l->FijarGrosor(1);
  m_vista.AnadirEntidad(capa, l);
}

void CDlgReplanteo::PrepararVista() {
  EmpezarVistaPlano({kCargaWms, kCargaImagenes, kCargaCartografia, kCargaShapes, kCargaEje, kCargaPuntos, kCargaNada});
  // Without a target the map is still shown, just without the marker.
  if (Fijado(m_objetivo.x)) {
    m_vista.AnadirEntidad(ObtenerMensaje(1, 9, 105), new CEntidadPuntoRombo(m_objetivo, ""));
    m_vista.FijarPuntoObjetivo(m_objetivo);
  }
  m_vista.FijarModoPosicion(m_estiloPosicion);
  m_vista.MostrarNorte();
  m_vista.Redibujar();
}

void CDlgReplanteo::CargarDatosVista(std::initializer_list<int> tipos) {
  CVectorBloques<int> lista{128};
  for (int t : tipos) lista.Anadir(t);
  // The extra load option goes last, and 0 means there is none.
  if (m_opcionCarga) lista.Anadir(m_opcionCarga);
  CDlgCargaDibujo carga(this);
  carga.Cargar(&m_vista, lista, "");
}

// The rover is moved on each call, but the window changes only with automatic fitting on, a design
// point set, the target no farther than kDistanciaMaximaObjetivo, and at least one of the two
// points out of sight. While both are visible the surveyor's own zoom is respected.
void CDlgReplanteo::ActualizarVistaMapa() {
  m_vista.ActualizarPosicion(m_posicion, m_rumbo);
  if (!m_ajusteAutomatico || !m_conPuntoProyecto) return;
  const CPunto3D movil(m_posicionGPS.x, m_posicionGPS.y, m_posicionGPS.z);
  if (movil.Distancia(m_objetivo) > kDistanciaMaximaObjetivo) return;
  if (m_vista.PuntoEnVentana(movil) && m_vista.PuntoEnVentana(m_objetivo)) return;
  m_vista.VerVentana(movil, m_objetivo);
  // The window just set has the two points at its corners; zooming out keeps them off the edge.
  m_vista.Alejar();
}

void CDlgReplanteo::PrepararVistaCercana() {
  // With no target there is no centre to draw round, so the view stays exactly as it was.
  if (!Fijado(m_objetivo.x)) return;
  VaciarVista();
  m_vista.OcultarNorte();
  m_vista.OcultarPosicion();
  m_vista.BorrarPuntoObjetivo();
  m_vista.FijarModoPorDefecto(0);
  m_vista.FijarModo(0);
  m_vista.DeshabilitarBoton(460);
  m_vista.DeshabilitarBoton(465);
  m_vista.FijarComandoBoton(464, OnAlejarVistaCercana, this, nullptr);
  m_vista.FijarComandoBoton(462, OnAcercarVistaCercana, this, nullptr);
  // The four marks run inwards from the circle along the axes, an eighth of the radius long. With
  // a radius of 8 they measure 1, and the window set below reaches 8.8 to each side of the target.
  const double r = m_radioCercano, x = m_objetivo.x, y = m_objetivo.y, t = r / 8.0;
  const char* capa = ObtenerMensaje(1, 6, 14);
  auto* circulo = new CEntidadCirculo(CPunto3D(x, y, 0), r);
  circulo->FijarColor(kNegro);
  m_vista.AnadirEntidad(capa, circulo);
  m_vista.AnadirEntidad(capa, Linea(x, y + r, x, y + r - t, kAzul, 1));
  m_vista.AnadirEntidad(capa, Linea(x, y - r, x, y - r + t, kAzul, 1));
  m_vista.AnadirEntidad(capa, Linea(x - r, y, x - r + t, y, kAzul, 1));
  m_vista.AnadirEntidad(capa, Linea(x + r, y, x + r - t, y, kAzul, 1));
  m_vista.AnadirEntidad(ObtenerMensaje(1, 9, 105), new CEntidadPuntoRombo(m_objetivo, ""));
  // The circle fills the view whatever scale the map had.
  m_vista.VerVentana(CPunto3D(x - r * 1.1, y - r * 1.1, 0), CPunto3D(x + r * 1.1, y + r * 1.1, 0));
  m_vista.Redibujar();
}

// Only the layer "_Tmp2_" is emptied and redrawn on each turn; the circle and the target from
// PrepararVistaCercana stay. One of three drawings follows: a cross when both horizontal
// tolerances are met, the rover at its distance when it is inside the circle, or an arrow when it
// is outside.
void CDlgReplanteo::ActualizarVistaCercana() {
  const char* capa = "_Tmp2_";
  m_vista.VaciarCapa(capa);
  m_vista.OcultarPosicion();
  m_vista.BorrarPuntoObjetivo();
  const double d = m_posicion.Distancia(m_objetivo), r = m_radioCercano, q = r / 3.0;
  const CPunto3D& t = m_objetivo;
  // The direction leads to the target, but the drawing starts from the target, so it is turned by
  // half a circle: 350 becomes 550 and then 150 gons. Exactly 400 is left alone, which sine and
  // cosine treat as 0.
  double a = m_direccion + 200.0;
  if (a > 400.0) a -= 400.0;
  if (m_okLongitudinal && m_okTransversal) {
    m_vista.AnadirEntidad(capa, Linea(t.x, t.y + q, t.x, t.y - q, kAzul, 2));
    m_vista.AnadirEntidad(capa, Linea(t.x + q, t.y, t.x - q, t.y, kAzul, 2));
  } else if (d < r) {
    m_vista.FijarModoPosicion(1);
    m_vista.FijarPuntoObjetivo(t);
    m_vista.ActualizarPosicion(Desde(t, d, a), m_rumbo);
  } else {
    // The shaft runs from a third of the radius out to the circle on the rover's side. The head is
    // a triangle with its tip on the target and its base corners 15 gons to either side, so the
    // arrow shows the way in. With a radius of 3 the shaft goes from 1 to 3.
    const CPunto3D cola = Desde(t, q, a), punta = Desde(t, r, a);
    const CPunto3D i = Desde(t, q, NormalizarAngulo(a - 15.0)), j = Desde(t, q, NormalizarAngulo(a + 15.0));
    m_vista.AnadirEntidad(capa, Linea(cola.x, cola.y, punta.x, punta.y, kAzul, 2));
    m_vista.AnadirEntidad(capa, Linea(t.x, t.y, i.x, i.y, kAzul, 2));
    m_vista.AnadirEntidad(capa, Linea(t.x, t.y, j.x, j.y, kAzul, 2));
    m_vista.AnadirEntidad(capa, Linea(i.x, i.y, j.x, j.y, kAzul, 2));
  }
  if (d < gConfiguracion.RepDistMin) {
    char texto[48];
    std::snprintf(texto, sizeof texto, "R. %0.2lf", r);
    auto* e = new CEntidadTexto(CPunto3D(0, 0, 0), texto);
    e->FijarCoordenadasTerreno(0);
    e->FijarFondoTransparente(true);
    e->FijarTamano(16);
    e->FijarNegrita(true);
    m_vista.AnadirEntidad(capa, e);
  }
  m_vista.Redibujar();
}

// The radius is halved down to a sixteenth of RepDistMin. With 8 it goes 4, 2, 1, 0.5 and then
// stays there, though the view is still rebuilt on each press.
void CDlgReplanteo::AcercarVistaCercana() {
  const double minimo = gConfiguracion.RepDistMin * 0.0625;
  if (m_radioCercano > minimo) m_radioCercano = std::fmax(m_radioCercano * 0.5, minimo);
  Ocupacion m(m_dibujando);
  PrepararVistaCercana();
}

// Doubling stops at RepDistMin: with a limit of 5, a radius of 3 becomes 5, not 6.
void CDlgReplanteo::AlejarVistaCercana() {
  const double maximo = gConfiguracion.RepDistMin;
  if (m_radioCercano < maximo) m_radioCercano = std::fmin(m_radioCercano * 2.0, maximo);
  Ocupacion m(m_dibujando);
  PrepararVistaCercana();
}

// The cross section is drawn with the offset from the axis as x and the height as y, so the rover
// is placed at its own offset and height. With the station unset, nothing is touched.
void CDlgReplanteo::PrepararVistaTransversal() {
  if (m_pkMovil == kSinValorReplanteo) return;
  VaciarVista();
  m_vista.OcultarNorte();
  FijarVistaDesplazable();
  Dibujar();
  m_vista.FijarModoPosicion(m_estiloPosicion);
  m_vista.ActualizarPosicion(CPunto3D(m_desplazamientoMovil, m_posicion.z, 0), 0.0);
  m_vista.VerEscalaGuardada();
}

void CDlgReplanteo::Dibujar() {
  for (int i = 0; i < m_ficherosTransversales.Numero(); ++i) {
    const char* fichero = m_ficherosTransversales.Elemento(i).t;
    // The layer is deleted before the current file is skipped, so a file that has just become the
    // current one loses its thin coloured line.
    m_vista.BorrarCapa(fichero);
    if (strcasecmp(fichero, gFicheroTransversalesActual) == 0) continue;
    CTransversales otro;
    CVectorBloques<PuntoTransversal> puntos{128};
    // Each file contributes its own section nearest to the rover's station. One that cannot be
    // read is passed over without a message, and the rest are still drawn.
    if (!otro.LeerIndice(fichero) || !otro.LeerTransversalCercana(puntos, fichero, m_pkMovil)) continue;
    for (int k = 0; k + 1 < puntos.Numero(); ++k) {
      const PuntoTransversal &a = puntos.Elemento(k), &b = puntos.Elemento(k + 1);
      m_vista.AnadirEntidad(fichero, Linea(a.Desplazamiento, a.Cota, b.Desplazamiento, b.Cota,
                                           kColoresTransversales[i % 9], 1));
    }
  }
  const char* ejes = ObtenerMensaje(0, 9, 119);
  const char* lineas = ObtenerMensaje(0, 9, 118);
  const char* puntos = ObtenerMensaje(0, 9, 117);
  m_vista.BorrarCapa(ejes);
  m_vista.BorrarCapa(lineas);
  m_vista.BorrarCapa(puntos);
  CVectorBloques<double> o{128}, z{128};
  CVectorBloques<TextoNombre> codigos{128};
  // The three layers are already gone at this point, so when no section is found the old one does
  // not linger on screen.
  if (!m_transversales.CargarMasCercana(o, z, codigos, m_pkMovil) || o.Numero() == 0) return;
  double suma = 0.0;
  for (int k = 0; k < o.Numero(); ++k) {
    suma += z.Elemento(k);
    if (k + 1 < o.Numero())
      m_vista.AnadirEntidad(lineas, Linea(o.Elemento(k), z.Elemento(k), o.Elemento(k + 1), z.Elemento(k + 1), kNegro, 2));
    auto* p = new CEntidadPunto(CPunto3D(o.Elemento(k), z.Elemento(k), 0));
    p->FijarColor(kRojo);
    p->FijarSimbolo(4);
    p->FijarTamano(3);
    m_vista.AnadirEntidad(puntos, p);
  }
  // A section that ends at the axis still gets a mark: then the first
  // offset gives its length.
  const double ultimo = o.Elemento(o.Numero() - 1);
  // The axis mark is centred on the mean height and is as long as the last offset. Offsets -4, 0,
  // 6 with heights 10, 12, 14 give a mean of 12 and a length of 6, so it runs from 9 to 15.
  // Offsets -4 and 0 give a length of 4.
  const double media = suma / o.Numero(), largo = std::fabs(ultimo != 0.0 ? ultimo : o.Elemento(0));
  m_vista.AnadirEntidad(ejes, Linea(0.0, media - largo * 0.5, 0.0, media + largo * 0.5, kNegro, 1));
}

void CDlgReplanteo::ActualizarVistaTransversal() {
  const CPunto3D marca(m_desplazamientoMovil, m_posicion.z, 0);
  // The section is redrawn only when the station nearest to the rover is no longer the target one.
  // Otherwise just the rover's mark moves and the scale on screen is left alone.
  if (m_pkMovilValido && m_transversales.PKMasCercano(m_pkMovil) != m_pkObjetivo) {
    Dibujar();
    m_vista.ActualizarPosicion(marca, 0.0);
    m_vista.VerEscalaGuardada();
    return;
  }
  m_vista.ActualizarPosicion(marca, 0.0);
}

void CDlgReplanteo::ActualizarVista() {
  Ocupacion m(m_dibujando);
  // The tick count wraps round, but the unsigned subtraction still gives the time elapsed: from
  // 0xFFFFFF00 to 0x100 is 512 ms.
  if (m_modoGrafico == kVistaMapa && Referencias().modoNumerico == kModoSol &&
      GetTickCount() - m_ultimoSol > kIntervaloSol) {
    OrientarAlSol();
    m_vista.Redibujar();
  }
  if (m_modoGrafico == kVistaTransversal) {
    m_vista.DesactivarProgresoDibujo();
    ActualizarVistaTransversal();
    m_vista.ActivarProgresoDibujo();
  } else if (m_modoGrafico == kVistaCercana) {
    // The near view is centred on the design point, so without one it is not updated.
    if (m_conPuntoProyecto) {
      m_vista.DesactivarProgresoDibujo();
      ActualizarVistaCercana();
      m_vista.ActivarProgresoDibujo();
    }
  } else if (m_modoGrafico == kVistaMapa) {
    ActualizarVistaMapa();
  }
}

// Shows a new target without loading the job's data again: on the map only the target's layer is
// replaced, while the near view is rebuilt round the new centre. The cross section is not redrawn
// here. The heading goes back to 0 until ActualizarRumbo sets it again.
void CDlgReplanteo::ActualizarObjetivo() {
  Ocupacion m(m_dibujando);
  m_rumbo = 0.0;
  if (m_modoGrafico == kVistaCercana) {
    PrepararVistaCercana();
  } else if (m_modoGrafico == kVistaMapa) {
    m_vista.VaciarCapa(ObtenerMensaje(1, 9, 105));
    m_vista.AnadirEntidad(ObtenerMensaje(1, 9, 105), new CEntidadPuntoRombo(m_objetivo, ""));
    m_vista.FijarPuntoObjetivo(m_objetivo);
    m_vista.Redibujar();
  }
}
