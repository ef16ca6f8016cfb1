/*
 * Runs the live map on which road cross-sections are measured and corrected, station by station.
 * The logic object holds the current station's points; the methods here ask it to place, store,
 * load or write them, then bring the map layers into line. Preparar comes before the modal
 * display, and the drawing is built later still, when a posted message reaches WindowProc. Until
 * then inicializando_ turns away stores, station changes and closing, and m_ocupado turns them
 * away while a point is being stored.
 */
#include "survey/road_recording/section_survey_screen.h"

#include <cstdio>

#include "gnss/antenna_dialog.h"
#include "gnss/antenna_height_dialog.h"
#include "gnss/current_position.h"
#include "gnss/measuring_bar.h"
#include "gnss/precision_dialog.h"
#include "gnss/precision_warning.h"
#include "gnss/working_values.h"
#include "mapview/barra_botones.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/entidades_lineales.h"
#include "mapview/entidades_punto.h"
#include "mapview/servicios_mapa.h"
#include "platform/core/text.h"
#include "platform/ui/shell.h"
#include "platform/ui/window.h"
#include "project/job_file.h"
#include "project/point_table.h"
#include "project/sections_table.h"
#include "project/typed_access.h"
#include "road/evaluacion_eje.h"
#include "shell/geometry/angulos.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"
#include "shell/settings_record.h"
#include "survey/measure/busy_flag.h"

namespace {

using D = CDlgLevantamientoTransversal;
// The pointer must have become void* from a D*, as it does where this is registered below; a base
// class pointer could hold another address and the cast would not correct it.
D* Pantalla(void* p) { return static_cast<D*>(p); }

// The measured section's line, as a Windows colour value.
constexpr COLORREF kAzul = 0xFF0000;

// Scoped pause of the periodic refresh, so that no tick redraws the map under an open box. Being a
// destructor, the resume also happens on the early returns of the methods that hold one.
struct RefrescoParado {
  explicit RefrescoParado(CDlgBase& d) : d_(d) { d_.SuspenderRefresco(); }
  ~RefrescoParado() { d_.ReanudarRefresco(); }
  CDlgBase& d_;
};

void VerEscalaGuardada(void* v, void*) {
  static_cast<CVistaMapa*>(v)->VerEscalaGuardada();
  static_cast<CVistaMapa*>(v)->Redibujar();
}
void ModoDesplazar(void* v, void*) { static_cast<CVistaMapa*>(v)->ModoDesplazar(); }

}  // namespace

// The global flag set here is cleared by the destructor, so it covers the whole life of the object
// and not just the time its window is open.
CDlgLevantamientoTransversal::CDlgLevantamientoTransversal(CWnd* padre) : CDlgGraficoBase(padre) {
  gPantallaMedicionActiva = true;
  // Four status lines: station, guidance, elevation and points, state.
  Disponer(22, 34, 4);
  FijarTitulo(ObtenerMensaje(1, 3, 80));
  AnadirBotonCancelar();
  AnadirBotonAceptar();
  AnadirBotonTitulo(Menu, this, 0);
  // The bar callbacks receive a CDlgBase pointer and the position callback the derived one. Each
  // void* has to be made from the type its callback casts back to, hence the separate variable.
  CDlgBase* base = this;
  RegistrarRefresco(CrearBarraMedicion, base, 0, ActualizarBarraMedicion, base, 0,
                    [](void* c, int) { Pantalla(c)->MostrarPosicion(); }, this, 0);
  FijarIntervaloRefresco(500);
}

CDlgLevantamientoTransversal::~CDlgLevantamientoTransversal() {
  // Cerrar has normally stopped the worker already; this call covers a screen destroyed without
  // passing through it, such as one whose Preparar failed.
  preparacion_.Parar();
  gPantallaMedicionActiva = false;
}

// Must succeed before the window is shown: CargarDibujo, CrearLineas and DibujarPunto work from
// the paths and widths copied here, while the logic object gets its own through the call at the
// end. A null path is kept as an empty text, and an empty reference path means the sections come
// from the station list.
int CDlgLevantamientoTransversal::Preparar(const char* rutaEje, const char* rutaSecciones, const char* rutaPuntos,
                                           const ListaPKTransversal& lista, double tolerancia, bool pedirCodigo,
                                           const char* rutaReferencia, double excesoIzquierdo, double excesoDerecho) {
  plat::CopyBounded(rutaSecciones_, sizeof rutaSecciones_, rutaSecciones ? rutaSecciones : "");
  plat::CopyBounded(rutaPuntos_, sizeof rutaPuntos_, rutaPuntos ? rutaPuntos : "");
  plat::CopyBounded(rutaReferencia_, sizeof rutaReferencia_, rutaReferencia ? rutaReferencia : "");
  excesoIzquierdo_ = excesoIzquierdo;
  excesoDerecho_ = excesoDerecho;
  return logica_.Preparar(rutaEje, rutaSecciones, rutaPuntos, lista, tolerancia, pedirCodigo, rutaReferencia,
                          excesoIzquierdo, excesoDerecho);
}

BOOL CDlgLevantamientoTransversal::OnInitDialog() {
  // Set before the base class starts up, so that a refresh or key arriving before PrepararPantalla
  // has finished finds the screen closed to it.
  inicializando_ = true;
  SetWindowText(ObtenerMensaje(1, 3, 80));
  CDlgGraficoBase::OnInitDialog();
  plat::CopyBounded(m_estado, sizeof m_estado, "---");
  MostrarEstado();
  // Asks GAPI to send the device's hardware buttons to this program as key messages, which
  // PreTranslateMessage then reads; Cerrar gives them back.
  GXOpenInput();
  // The worker only waits: the drawing and its loader's box are the UI
  // thread's, reached by the message it posts.
  preparacion_.Iniciar(m_hWnd, 500);
  return TRUE;
}

LRESULT CDlgLevantamientoTransversal::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The message is consumed here. It arrives through the queue, so the slow loading runs on the UI
  // thread once OnInitDialog has returned.
  if (message == PreparacionDiferida::kMensaje) {
    PrepararPantalla();
    return 0;
  }
  return CDlgGraficoBase::WindowProc(message, wParam, lParam);
}

// Second half of the start-up. The buttons have to be added before the bar is created, the bar has
// to exist before button 458 is pressed, and inicializando_ falls last because until then the
// layers and the section are incomplete.
void CDlgLevantamientoTransversal::PrepararPantalla() {
  CargarDibujo();
  m_vista.FijarModoPosicion(1);
  m_vista.MostrarNorte();
  m_vista.FijarCapaVisible(ObtenerMensaje(0, 4, 141), 1);
  m_vista.SinBotonesPorDefecto();
  // The first number of each pair is the one PulsarBoton is given elsewhere, for instance 473 to
  // store and 669 for the previous station. Changing one here means changing PreTranslateMessage
  // too.
  m_vista.AnadirBoton(460, 459, VerEscalaGuardada, &m_vista, nullptr, 0, 0);
  m_vista.AnadirBoton(465, 470, ModoDesplazar, &m_vista, nullptr, 0, 0);
  m_vista.AnadirBoton(462, 461, CVistaMapa::AcercarZoom, &m_vista, nullptr, 0, 0);
  m_vista.AnadirBoton(464, 463, CVistaMapa::AlejarZoom, &m_vista, nullptr, 0, 0);
  m_vista.AnadirBoton(469, 468, ComandoVerTodo, &m_vista, nullptr, 0, 0);
  m_vista.AnadirBoton(458, 457, ComandoSeguirPosicion, &m_vista, nullptr, 1, 0);
  m_vista.AnadirBoton(
      486, 488,
      [](void* c, void*) {
        D& d = *Pantalla(c);
        RefrescoParado r(d);
        MostrarAntena(1, &d);
        d.m_vista.Redibujar();
      },
      this, nullptr, 0, 0);
  m_vista.AnadirBoton(473, 474, [](void* c, void*) { Pantalla(c)->OnBotonGrabar(); }, this, nullptr, 0, 0);
  m_vista.AnadirBoton(669, 668, [](void* c, void*) { Pantalla(c)->CambiarPK(0); }, this, nullptr, 0, 0);
  m_vista.AnadirBoton(667, 666, [](void* c, void*) { Pantalla(c)->CambiarPK(1); }, this, nullptr, 0, 0);
  m_vista.CrearBarraBotones();
  m_vista.Regenerar();
  CargarTransversal();
  m_vista.Redibujar();
  m_vista.PulsarBoton(458);
  inicializando_ = false;
}

// Rebuilds the line work from the points file, keeping just the points that pass the code filter.
// Both lists are emptied first, so a points file that cannot be read leaves no lines rather than
// old ones.
void CDlgLevantamientoTransversal::CrearLineas() {
  lineas_.Vaciar();
  codigoTransversal_.Vaciar();
  ListaPuntos puntos{128}, transversales{128};
  if (LeerFicheroPuntos(puntos, rutaPuntos_) != 1) return;
  char rutaCodigos[kLongitudRutaProyecto] = "";
  ListaCodigos codigos;
  int numero = 0;
  if (ObtenerFicheroCodigos(rutaCodigos) == 1) LeerFicheroCodigos(numero, codigos, rutaCodigos);
  BuscarCodigoActual(codigos, codigoTransversal_);
  FiltrarPuntosPorCodigo(puntos, transversales);
  CrearLineasDeFichero(codigoTransversal_, transversales, lineas_, rutaSecciones_);
}

// Loads the whole map, background included. With a reference file the section lines come from it,
// widened by the two excess values; without one they come from the listed stations.
void CDlgLevantamientoTransversal::CargarDibujo() {
  CrearLineas();
  CDlgCargaDibujo carga(this);
  if (rutaReferencia_[0]) {
    carga.FijarSeccion(rutaReferencia_, excesoIzquierdo_, excesoDerecho_);
  } else {
    const ListaPKTransversal& l = logica_.Lista();
    for (int i = 0; i < l.Numero(); ++i) carga.m_estacionesSeccion.Anadir(l[i].PK);
    // One pair of widths serves all the stations, taken from the first; an empty list gives 0.0 on
    // both sides instead of reading element 0.
    carga.FijarSeccion("", l.Numero() ? l[0].Izquierda : 0.0, l.Numero() ? l[0].Derecha : 0.0);
  }
  carga.Cargar(&m_vista,
               {kCargaWms, kCargaImagenes, kCargaCartografia, kCargaShapes, kCargaEje, kCargaModificadorLineasSeccion,
                kCargaPuntos, kCargaModificadorLineasCodigo},
               "");
}

void CDlgLevantamientoTransversal::CargarTransversal() {
  // The layer must exist before DibujarTransversal empties and refills it.
  m_vista.CrearCapa(ObtenerMensaje(0, 4, 146));
  logica_.CargarTransversal();
  DibujarTransversal();
}

// Draws the measured section as straight lines from the axis to its outermost points. It relies on
// the points being sorted by offset, negative on the left. With offsets -6.2, -1.0 and 4.5 it
// draws axis to -6.2 and axis to 4.5; with 1.0 and 4.5 there is a right line alone.
void CDlgLevantamientoTransversal::DibujarTransversal() {
  const char* capa = ObtenerMensaje(0, 4, 146);
  m_vista.VaciarCapa(capa);
  const PuntosTransversal& p = logica_.Medidos();
  if (p.Numero() > 0) {
    const double pk = logica_.Actual().PK;
    RegistroEje* e = logica_.Eje();
    const int n = logica_.NumeroEje();
    CPunto3D axis, izquierda, derecha;
    double acimut = 0.0, radio = 0.0;
    const bool hayEje = PuntoEnEje(n, e, pk, 0.0, axis, acimut, radio) != 0;
    const bool hayIzquierda =
        p[0].Desplazamiento < 0 && PuntoEnEje(n, e, pk, p[0].Desplazamiento, izquierda, acimut, radio) != 0;
    const double ultimo = p[p.Numero() - 1].Desplazamiento;
    const bool hayDerecha = ultimo > 0 && PuntoEnEje(n, e, pk, ultimo, derecha, acimut, radio) != 0;
    auto Linea = [&](const CPunto3D& a, const CPunto3D& b) {
      auto* l = new CEntidadLinea(a, b);
      m_vista.AnadirEntidad(capa, l);
      m_vista.FijarColorEntidad(l, kAzul);
    };
    if (hayEje) {
      if (hayIzquierda) Linea(axis, izquierda);
      if (hayDerecha) Linea(axis, derecha);
    } else if (hayIzquierda && hayDerecha) {
      Linea(izquierda, derecha);
    }
  }
  m_vista.Redibujar();
}

void CDlgLevantamientoTransversal::MostrarPosicion() {
  if (inicializando_ || !m_hWnd) return;
  // A point is being stored, perhaps with a question open: the last text is shown again and the
  // map is left alone.
  if (m_ocupado) {
    MostrarEstado();
    return;
  }
  PosicionGPS p;
  if (!ObtenerPosicionGPS(p)) return;
  plat::CopyBounded(m_estado, sizeof m_estado, logica_.TextoEstado(p));
  // The heading is turned into the local system by taking off its rotation. The difference can
  // drop below zero, as 0.1 less 0.3 does, so it is normalised before use.
  m_vista.ActualizarPosicion(CPunto3D(p.x, p.y, p.z), NormalizarAngulo(gVelocidadGPS.rumbo - RotacionSistemaLocal()));
  MostrarEstado();
}

// Returns 1 once the point is stored and drawn, 0 if the user or a check stopped it. The busy mark
// lasts until return, so the message boxes opened on the way cannot let in a second store, a
// station change or a close.
int CDlgLevantamientoTransversal::GrabarPunto() {
  Ocupacion o(m_ocupado);
  PosicionGPS p;
  if (!ObtenerPosicionGPS(p)) return 0;
  char mensaje[kLongitudMensajePrecision] = "";
  // Starts as IDOK so that a failed precision check stops the store only when the answer was an
  // explicit cancel.
  int respuesta = IDOK;
  if (!ComprobarPrecisionPosicion(mensaje, ObtenerMensaje(1, 4, 26), p.pdop, p.hp, p.vp, p.satelites,
                                  p.textoSolucion, &respuesta, 1, 0) &&
      respuesta == IDCANCEL)
    return 0;
  const SituacionTransversal s = logica_.Situar(p.x, p.y);
  if (s.encontrada) {
    const std::string pregunta = PreguntaGrabarTransversal(s, logica_.Actual(), logica_.Tolerancia());
    if (!pregunta.empty() && !PreguntaSiNo(pregunta.c_str())) return 0;
  }
  const char* codigo = "";
  if (s.encontrada && logica_.PedirCodigo()) {
    // The antenna height box serves as a plain text prompt here: title, label and value are
    // replaced, and its validation is switched off because a code need not be a number.
    CDlgAlturaAntena dlg(this);
    plat::CopyBounded(dlg.Titulo, sizeof dlg.Titulo, ObtenerMensaje(1, 8, 95));
    plat::CopyBounded(dlg.Etiqueta, sizeof dlg.Etiqueta, ObtenerMensaje(1, 2, 61));
    plat::CopyBounded(dlg.Valor, sizeof dlg.Valor, ultimoCodigo_);
    dlg.FijarValidacion(false);
    if (dlg.DoModal() == IDOK) {
      // A refused code is neither stored nor kept for the next point.
      if (!CodigoTransversalAdmisible(dlg.Valor)) return 0;
      plat::CopyBounded(ultimoCodigo_, sizeof ultimoCodigo_, dlg.Valor);
    }
    codigo = ultimoCodigo_;
  }
  RegistroPunto punto;
  std::string dibujo;
  if (!logica_.GrabarPunto(p, codigo, punto, dibujo)) return 0;
  DibujarTransversal();
  DibujarPunto(punto, dibujo);
  return 1;
}

// The guards live here and not in GrabarPunto, which neither tests the busy mark nor pauses the
// refresh itself.
void CDlgLevantamientoTransversal::OnBotonGrabar() {
  if (m_ocupado || inicializando_) return;
  RefrescoParado r(*this);
  GrabarPunto();
}

// Adds a just stored point to the map without reloading it: the point goes to its layer, the line
// work in memory grows by it, and the new end of the line is drawn.
void CDlgLevantamientoTransversal::DibujarPunto(const RegistroPunto& punto, const std::string& codigo) {
  m_vista.AnadirEntidad(ObtenerMensaje(0, 4, 134), new CEntidadPuntoTopografico(CPunto3D(punto.X, punto.Y, punto.Z),
                                                                                 punto.Nombre, codigo.c_str()));
  m_vista.FijarCapaVisible(ObtenerMensaje(0, 4, 137), 0);
  m_vista.FijarCapaVisible(ObtenerMensaje(0, 4, 138), 0);
  AnadirPuntoSeccion(codigoTransversal_, punto, lineas_, rutaSecciones_, logica_.TextoPK());
  char base[256];
  NombreDeRuta(base, rutaSecciones_);
  QuitarExtension(base);
  for (int i = 0; i < lineas_.Numero(); ++i) {
    LineaCodigo& l = lineas_.Elemento(i);
    // A line belongs to this section when its first name is the station text and its second the
    // sections file's bare name, so a file tramo1.tra matches tramo1 in any case.
    if (!plat::EqualsNoCase(l.Nombre, logica_.TextoPK()) || !plat::EqualsNoCase(l.SegundoNombre, base) ||
        !l.TienePolilineas())
      continue;
    CVectorBloques<CPolilineaGrafica>* pl = l.Polilineas();
    const CPolilineaGrafica& ultima = pl->Elemento(pl->Numero() - 1);
    // Only the last segment is new, the earlier ones being drawn already. With 4 vertices it runs
    // from index 2 to 3; a single vertex has no segment yet.
    const int n = ultima.Numero();
    if (n < 2) continue;
    const VerticeGrafico& a = ultima.Elemento(n - 2);
    const VerticeGrafico& b = ultima.Elemento(n - 1);
    auto* e = new CEntidadLinea(CPunto3D(a.x, a.y, a.z), CPunto3D(b.x, b.y, b.z));
    e->FijarColorIndice(l.Color);
    e->FijarGrosor(2);
    m_vista.AnadirEntidad(ObtenerMensaje(0, 4, 144), e);
  }
  m_vista.Redibujar();
}

// Returns 1 without touching the file when the measured points equal those loaded, so leaving an
// unchanged section costs no write.
int CDlgLevantamientoTransversal::GuardarTransversal(bool redibujar) {
  if (MismosPuntosTransversal(logica_.Medidos(), logica_.Cargados())) return 1;
  int r = 0;
  {
    CWaitCursor espera;
    r = logica_.GuardarTransversal();
  }
  // A closing screen draws nothing again.
  if (!r || !redibujar) return r;
  for (int i : {144, 142, 134, 138, 136, 137}) m_vista.BorrarCapa(ObtenerMensaje(0, 4, i));
  CDlgCargaDibujo carga(this);
  carga.Cargar(&m_vista, {kCargaEje, kCargaModificadorLineasSeccion, kCargaPuntos, kCargaModificadorLineasCodigo}, "");
  m_vista.BorrarCapa(ObtenerMensaje(0, 4, 146));
  m_vista.Redibujar();
  return 1;
}

int CDlgLevantamientoTransversal::CambiarPK(int modo, const char* texto) {
  if (inicializando_ || m_ocupado) return 0;
  RefrescoParado r(*this);
  // Must be read before the logic changes station, because afterwards both lists belong to the new
  // section and the comparison says nothing about the one left.
  const bool cambia = !MismosPuntosTransversal(logica_.Medidos(), logica_.Cargados());
  if (!logica_.CambiarPK(modo, texto)) return 0;
  if (cambia) {
    // The section left was written: the drawing follows the file.
    for (int i : {144, 142, 134, 138, 136, 137}) m_vista.BorrarCapa(ObtenerMensaje(0, 4, i));
    CDlgCargaDibujo carga(this);
    carga.Cargar(&m_vista, {kCargaEje, kCargaModificadorLineasSeccion, kCargaPuntos, kCargaModificadorLineasCodigo},
                 "");
    m_vista.BorrarCapa(ObtenerMensaje(0, 4, 146));
  }
  m_vista.CrearCapa(ObtenerMensaje(0, 4, 146));
  DibujarTransversal();
  return 1;
}

void CDlgLevantamientoTransversal::IrAPK() {
  CDlgAlturaAntena dlg(this);
  plat::CopyBounded(dlg.Titulo, sizeof dlg.Titulo, ObtenerMensaje(0, 1, 5));
  plat::CopyBounded(dlg.Etiqueta, sizeof dlg.Etiqueta, ObtenerMensaje(0, 3, 109));
  plat::CopyBounded(dlg.Valor, sizeof dlg.Valor, logica_.TextoPK());
  dlg.FijarValidacion(false);
  // An emptied box changes nothing; mode 3 hands the typed text to the logic to find the station.
  if (dlg.DoModal() == IDOK && dlg.Valor[0]) CambiarPK(3, dlg.Valor);
}

void CDlgLevantamientoTransversal::EditarPuntos() {
  PuntosTransversal& medidos = logica_.Medidos();
  if (medidos.Numero() == 0) {
    MensajeAviso(ObtenerMensaje(1, 8, 99));
    return;
  }
  const int antes = medidos.Numero();
  {
    CTablaTransversales tabla;
    // The table edits its own copy, which replaces the measured list once it has been shown.
    tabla.Secciones().Puntos() = medidos;
    tabla.FijarMostrarUltimos(true);
    tabla.Mostrar(0);
    medidos = tabla.Secciones().Puntos();
  }
  // A changed count is the sign of removed or added points: going from 7 to 6 opens the points
  // table, while altered values alone do not.
  if (medidos.Numero() != antes) {
    // The same points may go from the points file too.
    CTablaPuntos puntos(rutaPuntos_);
    puntos.FijarMostrarUltimos(true);
    puntos.Mostrar(0);
    puntos.Grabar();
  }
  // Sorted again before drawing, since DibujarTransversal takes the first and last elements as the
  // two ends.
  OrdenarPuntosTransversal(medidos.Contiguo(), medidos.Numero());
  DibujarTransversal();
  // Written before the rebuild below, because CrearLineas is given the file paths and not the list
  // in memory.
  GuardarTransversal(false);
  CrearLineas();
  // This removes the section layer as well, which is why it is created again after the loading.
  m_vista.BorrarCapas();
  CargarDibujo();
  m_vista.CrearCapa(ObtenerMensaje(0, 4, 146));
  DibujarTransversal();
}

void CDlgLevantamientoTransversal::Menu(void* c, int) {
  D& d = *Pantalla(c);
  if (d.inicializando_) return;
  d.VaciarMenuEmergente();
  d.AnadirOpcionMenu(3, ObtenerMensaje(0, 9, 2), nullptr, nullptr, 0);
  d.AnadirOpcionMenu(
      0, ObtenerMensaje(1, 9, 10),
      [](void* p, int) {
        RefrescoParado r(*Pantalla(p));
        Pantalla(p)->IrAPK();
      },
      &d, 0);
  char editar[kLongitudBuferMensaje + 2];
  std::snprintf(editar, sizeof editar, " %s", ObtenerMensaje(0, 1, 20));
  d.AnadirOpcionMenu(
      0, editar,
      [](void* p, int) {
        RefrescoParado r(*Pantalla(p));
        Pantalla(p)->EditarPuntos();
      },
      &d, 0);
  d.AnadirOpcionMenu(1, "", nullptr, nullptr, 0);
  d.AnadirOpcionMenu(
      0, ObtenerMensaje(0, 9, 5),
      [](void* p, int) {
        RefrescoParado r(*Pantalla(p));
        MostrarPrecisionGrabacion(Pantalla(p));
        Pantalla(p)->m_vista.Redibujar();
      },
      &d, 0);
  d.AnadirOpcionMenu(1, "", nullptr, nullptr, 0);
  d.AnadirOpcionMenu(
      0, ObtenerMensaje(0, 9, 8),
      [](void* p, int) {
        RefrescoParado r(*Pantalla(p));
        MostrarPropiedadesVista(Pantalla(p)->m_vista);
        Pantalla(p)->m_vista.Redibujar();
      },
      &d, 0);
  d.AnadirOpcionMenu(
      0, ObtenerMensaje(0, 9, 9),
      [](void* p, int) {
        RefrescoParado r(*Pantalla(p));
        CVistaMapa& v = Pantalla(p)->m_vista;
        // Layer 141 keeps the visibility it had before the layers box, whatever was done to it
        // there.
        const int banda = v.CapaVisible(ObtenerMensaje(0, 4, 141));
        MostrarCapasVista(v);
        v.FijarCapaVisible(ObtenerMensaje(0, 4, 141), banda);
        v.Redibujar();
      },
      &d, 0);
  d.MostrarMenuEmergente();
}

BOOL CDlgLevantamientoTransversal::PreTranslateMessage(MSG* msg) {
  // Keys act only in pan mode, and they press the map's own buttons so that both ways share the
  // same guards. The configured quick key is tested first, so it wins if it is also an arrow.
  if (msg && msg->message == WM_KEYDOWN && !inicializando_ && m_vista.ObtenerModo() == kModoDesplazar) {
    const int tecla = static_cast<int>(msg->wParam);
    if (tecla == gConfiguracion.TeclaRapida) {
      m_vista.PulsarBoton(473);
      return TRUE;
    }
    switch (tecla) {
      case VK_LEFT: m_vista.PulsarBoton(669); return TRUE;
      case VK_RIGHT: m_vista.PulsarBoton(667); return TRUE;
      case VK_UP: m_vista.PulsarBoton(462); return TRUE;
      case VK_DOWN: m_vista.PulsarBoton(464); return TRUE;
      default: break;
    }
  }
  return CDlgGraficoBase::PreTranslateMessage(msg);
}

// Common end of both ways out: accepting and cancelling each save the section. Input and worker
// are released first, and a failed save does not keep the screen open.
void CDlgLevantamientoTransversal::Cerrar(bool aceptar) {
  if (inicializando_ || m_ocupado) return;
  GXCloseInput();
  preparacion_.Parar();
  // A section that cannot be written has said so; its points stay in the
  // points and observation files.
  GuardarTransversal(false);
  if (aceptar) CDlgGraficoBase::OnOK();
  else CDlgGraficoBase::OnCancel();
}

void CDlgLevantamientoTransversal::OnOK() { Cerrar(true); }
void CDlgLevantamientoTransversal::OnCancel() { Cerrar(false); }
