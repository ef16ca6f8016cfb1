/*
 * Shows one cross section at a time, with offset as map x and elevation as map y, over the
 * sections other files of the job have at that station. The constructor loads the current file
 * into m_puntos, OnInitDialog chooses the station, and a delayed message builds the button strip
 * before the first drawing. Changing file or editing replaces m_puntos and then runs CargarPuntos
 * and Dibujar. FijarPK moves m_pk and recomputes the rows m_primero to m_ultimo, on which picking
 * and editing work. A tap fills the text fields that the opener functions read after OK.
 */
#include "survey/panels/cross_section_panel.h"

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gnss/antenna_height_dialog.h"
#include "mapview/barra_botones.h"
#include "mapview/entidades_lineales.h"
#include "mapview/entidades_punto.h"
#include "platform/core/text.h"
#include "platform/ui/window.h"
#include "project/current_job.h"
#include "project/grid_table.h"
#include "project/job_file.h"
#include "project/sections_table.h"
#include "shell/field_validation.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/path_helpers.h"

namespace {

constexpr COLORREF kColoresFicheros[9] = {0x00BFFF, 0x006081, 0x007FFF, 0x0000BD, 0xFFFF00,
                                          0xFF00FF, 0x808080, 0x002EBD, 0x00FFFF};
constexpr COLORREF kNegro = 0x000000;
// COLORREF keeps red in its low byte, so this value is red, not blue.
constexpr COLORREF kRojo = 0x0000FF;

CPanelTransversales* Panel(void* p) { return static_cast<CPanelTransversales*>(p); }

CEntidadLinea* Linea(double x1, double y1, double x2, double y2, COLORREF color, int grosor) {
  auto* l = new CEntidadLinea(CPunto3D(x1, y1, 0), CPunto3D(x2, y2, 0));
  l->FijarColor(color);
  l->FijarGrosor(grosor);
  return l;
}

// Compares row by row, so the same points in another order count as different. Numbers must match
// exactly, and the std::string makes the codes compare by their text.
bool MismosPuntos(const CVectorBloques<PuntoTransversal>& a, const CVectorBloques<PuntoTransversal>& b) {
  if (a.Numero() != b.Numero()) return false;
  for (int i = 0; i < a.Numero(); ++i) {
    const PuntoTransversal &p = a.Elemento(i), &q = b.Elemento(i);
    if (p.PK != q.PK || p.Desplazamiento != q.Desplazamiento || p.Cota != q.Cota || std::string(p.Codigo) != q.Codigo)
      return false;
  }
  return true;
}

}  // namespace

int PuntoElegidoTransversal(const CVectorBloques<PuntoTransversal>& puntos, int primero, int ultimo, double x) {
  // CalcularIndices leaves -1 at both ends when the station has no points; such a range stops
  // here.
  if (primero < 0 || ultimo >= puntos.Numero()) return -1;
  int elegido = -1;
  double mejor = 100000000.0;
  // With offsets -5, 0 and 4, a tap at 3 scores 3 for the axis and 1 for offset 4, so 4 wins,
  // while a tap at -1 considers only -5. The strict comparison keeps the earlier point on a tie.
  auto Probar = [&](int i, double d) {
    if (d < mejor) mejor = d, elegido = i;
  };
  for (int i = primero; i <= ultimo; ++i) {
    const double o = puntos.Elemento(i).Desplazamiento;
    if (x == 0.0) {
      if (o == 0.0) return i;
      Probar(i, std::fabs(o));
    } else if (x > 0.0 ? o >= 0.0 : o < 0.0) {
      Probar(i, std::fabs(x - o));
    }
  }
  return elegido;
}

CPanelTransversales::CPanelTransversales(CWnd* padre) : CDlgGraficoBase(padre) {
  Disponer(22, 34, 3);
  AnadirBotonAceptar();
  AnadirBotonCancelar();
  AnadirBotonTitulo(Menu, this, 0);
  FijarTitulo(ObtenerMensaje(0, 2, 12));
  CWaitCursor espera;
  ObtenerListaTransversales(m_ficheros);
  // Each file gets its index up front, because Dibujar reaches the other files through LeerIndice.
  for (int i = 0; i < m_ficheros.Numero(); ++i) {
    CTransversales t;
    t.CrearIndice(m_ficheros.Elemento(i).t);
  }
  // Without files m_puntos stays empty, and OnInitDialog then closes the panel.
  if (m_ficheros.Numero() == 0) return;
  if (!gFicheroTransversalesActual[0])
    plat::CopyBounded(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual, m_ficheros.Elemento(0).t);
  CTransversales t;
  t.LeerFichero(gFicheroTransversalesActual);
  // Sorting brings the points of one station together. CargarPuntos and CalcularIndices both count
  // on finding them in a single run.
  t.Ordenar();
  m_puntos = t.Puntos();
}

CPanelTransversales::~CPanelTransversales() { preparacion_.Parar(); }

// Needs an exact match of the station. On -1 the callers fall back to the first station of the
// file.
int CPanelTransversales::PrimerIndicePK(double pk) const {
  for (int i = 0; i < m_puntos.Numero(); ++i)
    if (m_puntos.Elemento(i).PK == pk) return i;
  return -1;
}

BOOL CPanelTransversales::OnInitDialog() {
  CDlgGraficoBase::OnInitDialog();
  if (m_ficheros.Numero() == 0 || m_puntos.Numero() == 0) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  // m_pk has to be settled before CargarPuntos, which finishes by computing the row range for it.
  m_pk = m_pkPedido != kSinPKPedido && PrimerIndicePK(m_pkPedido) >= 0 ? m_pkPedido : m_puntos.Elemento(0).PK;
  CargarPuntos();
  Preparar();
  return TRUE;
}

void CPanelTransversales::Preparar() {
  // Busy from now until the set-up ran: OK and Cancel wait for the strip.
  m_ocupado = 1;
  preparacion_.Iniciar(m_hWnd, 500);
}

LRESULT CPanelTransversales::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The set-up runs once the delayed message arrives; every other message goes to the base class.
  if (message != PreparacionDiferida::kMensaje) return CDlgGraficoBase::WindowProc(message, wParam, lParam);
  m_vista.FijarCapaVisible(ObtenerMensaje(0, 4, 141), 0);
  m_vista.SinBotonesPorDefecto();
  m_vista.DesactivarProgresoDibujo();
  m_vista.AnadirBoton(460, 459, ComandoVerTodo, &m_vista, nullptr, 0, 0);
  m_vista.AnadirBoton(465, 470, ComandoVentanaZoom, &m_vista, nullptr, 0, 0);
  m_vista.AnadirBoton(462, 461, CVistaMapa::AcercarZoom, &m_vista, nullptr, 0, 0);
  m_vista.AnadirBoton(464, 463, CVistaMapa::AlejarZoom, &m_vista, nullptr, 0, 0);
  m_vista.AnadirBoton(471, 472, ComandoCapas, &m_vista, nullptr, 0, 0);
  m_vista.AnadirBoton(669, 668, OnAnterior, this, nullptr, 0, 0);
  m_vista.AnadirBoton(667, 666, OnSiguiente, this, nullptr, 0, 0);
  // The openers that only pick a point clear m_cambiarFicheros, which keeps this button off their
  // strip.
  if (m_cambiarFicheros && m_ficheros.Numero() > 1) m_vista.AnadirBoton(875, 873, OnFichero, this, nullptr, 0, 0);
  m_vista.FijarBotonPropietario(OnElegir, this, 1);
  m_vista.CrearBarraBotones();
  m_vista.Regenerar();
  // From here OK, Cancel and the arrow keys respond again.
  m_ocupado = 0;
  Dibujar();
  return 0;
}

void CPanelTransversales::CargarPuntos() {
  CWaitCursor espera;
  m_transversales = CTransversales();
  // The station index is built here by run length, from the points in memory: stations 0, 0, 0,
  // 20, 20 give the entries (0, 3 lines) and (20, 2 lines). Points of one station that were not
  // adjacent would make two entries.
  m_transversales.Puntos() = m_puntos;
  // The steps between sections go by the stations the points have.
  auto& indice = m_transversales.Indice();
  for (int i = 0; i < m_puntos.Numero(); ++i) {
    const PuntoTransversal& p = m_puntos.Elemento(i);
    if (indice.Numero() > 0 && indice.Elemento(indice.Numero() - 1).PK == p.PK) {
      ++indice.Elemento(indice.Numero() - 1).Lineas;
      continue;
    }
    EntradaIndiceTransversal e;
    e.PK = p.PK;
    e.Lineas = 1;
    indice.Anadir(e);
  }
  // Mode 2 takes the station as given, so this call serves to recompute the row range after the
  // points changed.
  FijarPK(m_pk, 2);
}

// In modes 0 and 1 the pk argument has no effect, since the step starts from m_pk. A step that
// fails shows its text and leaves both the station and the row range as they were.
int CPanelTransversales::FijarPK(double pk, int modo) {
  double nuevo = pk;
  if (modo != 2) {
    TextosTransversal t;
    const int r =
        modo == 0 ? m_transversales.PKAnterior(m_pk, nuevo, &t) : m_transversales.PKSiguiente(m_pk, nuevo, &t);
    if (!r) {
      std::string texto = t.linea1;
      if (t.linea2[0]) texto += std::string("\n") + t.linea2;
      MensajeError(texto.c_str());
      return 0;
    }
  }
  m_pk = nuevo;
  CalcularIndices();
  return 1;
}

void CPanelTransversales::CalcularIndices() {
  m_primero = m_ultimo = m_eje = -1;
  for (int i = 0; i < m_puntos.Numero(); ++i) {
    const PuntoTransversal& p = m_puntos.Elemento(i);
    if (p.PK != m_pk) {
      // The rows of a station are contiguous, so the first different one after the run ends the
      // search.
      if (m_primero >= 0) break;
      continue;
    }
    if (m_primero < 0) m_primero = i;
    m_ultimo = i;
    if (p.Desplazamiento == 0.0 && m_eje < 0) m_eje = i;
  }
  if (m_eje < 0 && m_primero >= 0) m_eje = (m_primero + m_ultimo) / 2;
}

// Layers are named after the files, so the whole list is walked and not just the files drawn last
// time. The last three names are the layers Dibujar uses for marks, lines and the axis mark.
void CPanelTransversales::BorrarCapas() {
  for (int i = 0; i < m_ficheros.Numero(); ++i) {
    char nombre[260];
    NombreDeRuta(nombre, m_ficheros.Elemento(i).t);
    m_vista.BorrarCapa(nombre);
  }
  m_vista.BorrarCapa(ObtenerMensaje(0, 9, 117));
  m_vista.BorrarCapa(ObtenerMensaje(0, 9, 118));
  m_vista.BorrarCapa(ObtenerMensaje(0, 9, 119));
}

void CPanelTransversales::Dibujar() {
  BorrarCapas();
  for (int i = 0; i < m_ficheros.Numero(); ++i) {
    const char* fichero = m_ficheros.Elemento(i).t;
    // The current file is drawn further down from m_transversales, in its own layers and thicker
    // lines.
    if (strcasecmp(fichero, gFicheroTransversalesActual) == 0) continue;
    char capa[260];
    NombreDeRuta(capa, fichero);
    CTransversales otro;
    CVectorBloques<PuntoTransversal> seccion{128};
    // A file without an index or without this station adds nothing to the drawing.
    if (!otro.LeerIndice(fichero) || !otro.LeerTransversal(seccion, fichero, m_pk)) continue;
    // Each pair of neighbours makes a segment, so a section with a single point draws no line.
    for (int k = 0; k + 1 < seccion.Numero(); ++k) {
      const PuntoTransversal &a = seccion.Elemento(k), &b = seccion.Elemento(k + 1);
      m_vista.AnadirEntidad(capa,
                            Linea(a.Desplazamiento, a.Cota, b.Desplazamiento, b.Cota, kColoresFicheros[i % 9], 1));
    }
  }
  CVectorBloques<double> o{128}, z{128};
  CVectorBloques<TextoNombre> codigos{128};
  if (!m_transversales.CargarMasCercana(o, z, codigos, m_pk) || o.Numero() == 0) {
    // The old layers are already gone, so the view is redrawn even when the current file has no
    // section to show.
    m_vista.Redibujar();
    return;
  }
  const char* lineas = ObtenerMensaje(0, 9, 118);
  const char* marcas = ObtenerMensaje(0, 9, 117);
  // The extremes start from the first point and not from 0, which would otherwise show up as a
  // false minimum or maximum.
  double oMin = o.Elemento(0), oMax = oMin, zMin = z.Elemento(0), zMax = zMin, suma = 0.0;
  const int n = o.Numero();
  for (int k = 0; k < n; ++k) {
    const double ok = o.Elemento(k), zk = z.Elemento(k);
    oMin = std::fmin(oMin, ok), oMax = std::fmax(oMax, ok);
    zMin = std::fmin(zMin, zk), zMax = std::fmax(zMax, zk);
    suma += zk;
    if (k + 1 < n) m_vista.AnadirEntidad(lineas, Linea(ok, zk, o.Elemento(k + 1), z.Elemento(k + 1), kNegro, 2));
    auto* p = new CEntidadPunto(CPunto3D(ok, zk, 0));
    p->FijarColor(kRojo);
    p->FijarSimbolo(4);
    p->FijarTamano(3);
    m_vista.AnadirEntidad(marcas, p);
  }
  const double media = suma / n;
  // A section that ends at the axis measures the mark by its other end.
  const double ultimo = o.Elemento(n - 1);
  // The axis mark is centred on the mean elevation. Offsets from -6 to 0 with a mean of 100 end at
  // the axis, so the length comes from the first point: 6, drawn from 97 to 103.
  const double largo = std::fabs(ultimo != 0.0 ? ultimo : o.Elemento(0));
  m_vista.AnadirEntidad(ObtenerMensaje(0, 9, 119), Linea(0.0, media - largo / 2, 0.0, media + largo / 2, kNegro, 1));
  m_vista.VerEscalaGuardada();
  char nombre[260];
  NombreDeRuta(nombre, gFicheroTransversalesActual);
  QuitarExtension(nombre);
  char resumen[kLongitudBuferMensaje + 64];
  FormatearMensaje(resumen, sizeof resumen, ObtenerMensaje(0, 9, 125), {m_pk, zMax, zMin, oMax, oMin});
  plat::CopyBounded(m_estado, sizeof m_estado, std::string(nombre) + "    " + resumen);
  MostrarEstado();
}

void CPanelTransversales::ElegirPunto() {
  // The start values stand for no tap: if ObtenerUltimoPunto leaves x as it is, nothing is picked
  // and the earlier results remain.
  double x = -99999999.0, y = -99999999.0;
  m_vista.ObtenerUltimoPunto(x, y);
  if (x == -99999999.0) return;
  CalcularIndices();
  // Offsets are drawn as x, so the tapped x can be compared with them directly. The height of the
  // tap plays no part in the choice.
  const int i = PuntoElegidoTransversal(m_puntos, m_primero, m_ultimo, x);
  if (i < 0) return;
  const PuntoTransversal& p = m_puntos.Elemento(i);
  InfoEntidad info;
  char titulo[kLongitudBuferMensaje + 300];
  FormatearMensaje(titulo, sizeof titulo, ObtenerMensaje(0, 9, 123), {p.Desplazamiento, p.Cota, p.Codigo});
  info.FijarTitulo(titulo);
  info.x = p.Desplazamiento;
  info.y = p.Cota;
  m_vista.MostrarInfoEntidad(info);
  plat::CopyBounded(m_codigo, sizeof m_codigo, p.Codigo);
  // The station text doubles as the sign that a point was picked, since the openers test its first
  // character. Both numbers keep three decimals: 1234.5678 reaches the opener as 1234.568.
  std::snprintf(m_pkElegido, sizeof m_pkElegido, "%0.3lf", m_pk);
  std::snprintf(m_desplazamientoElegido, sizeof m_desplazamientoElegido, "%0.3lf", p.Desplazamiento);
}

void CPanelTransversales::IrAPK() {
  CDlgAlturaAntena dlg(this);
  plat::CopyBounded(dlg.Titulo, sizeof dlg.Titulo, ObtenerMensaje(1, 9, 10));
  plat::CopyBounded(dlg.Etiqueta, sizeof dlg.Etiqueta, ObtenerMensaje(1, 1, 76));
  std::snprintf(dlg.Valor, sizeof dlg.Valor, "%0.3lf", m_pk);
  dlg.FijarValidacion(false);
  // A text that is no station brings the prompt back with it.
  for (;;) {
    // An empty text counts as a cancel, and the station stays where it is.
    if (dlg.DoModal() != IDOK || !dlg.Valor[0]) return;
    LimiteCampo sinLimite;
    if (ValidarCampo(dlg.Valor, kCampoReal, sinLimite, sinLimite)) break;
  }
  const double pk = std::atof(dlg.Valor);
  int indice = -1;
  const int n = m_transversales.Puntos().Numero();
  if (n == 0 || !m_transversales.BuscarPK(pk, indice, 0, n - 1)) {
    MensajeAviso(ObtenerMensaje(1, 7, 147));
    return;
  }
  // The station set is that of the point found, not the number typed, so it matches the stored
  // rows exactly as CalcularIndices requires.
  FijarPK(m_transversales.Puntos().Elemento(indice).PK, 2);
  Dibujar();
}

void CPanelTransversales::SiguienteFichero() {
  const int n = m_ficheros.Numero();
  if (n <= 1) {
    m_vista.Pintar();
    return;
  }
  // If the current name is not in the list, actual stays -1 and the next index is 0, the first
  // file. With three files, index 2 is followed by (2 + 1) % 3 = 0.
  int actual = -1;
  for (int i = 0; i < n && actual < 0; ++i)
    if (strcasecmp(m_ficheros.Elemento(i).t, gFicheroTransversalesActual) == 0) actual = i;
  const char* siguiente = m_ficheros.Elemento((actual + 1) % n).t;
  plat::CopyBounded(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual, siguiente);
  CTransversales t;
  if (t.LeerFichero(siguiente) <= 0) {
    m_vista.Pintar();
    return;
  }
  t.Ordenar();
  m_puntos = t.Puntos();
  // The station is kept across files when the new one has it too, which lets the surveyor compare
  // the same section.
  if (PrimerIndicePK(m_pk) < 0) m_pk = m_puntos.Elemento(0).PK;
  CargarPuntos();
  Dibujar();
}

// Edits the current section in a table of its own, then merges the rows with those of the other
// stations and writes the whole file again. Memory changes only after the file was written.
void CPanelTransversales::EditarPuntos() {
  CalcularIndices();
  if (m_primero < 0) return;
  CTablaTransversales tabla;
  for (int i = m_primero; i <= m_ultimo; ++i) tabla.Secciones().Puntos().Anadir(m_puntos.Elemento(i));
  // This is a value and not a reference, so it still holds the rows as they were before the table
  // ran.
  const CVectorBloques<PuntoTransversal> mostrados = tabla.Secciones().Puntos();
  tabla.Mostrar(0);
  // A cancelled or unchanged table leaves the file as it is.
  if (tabla.Modificado != 1 || MismosPuntos(mostrados, tabla.Secciones().Puntos())) return;
  CWaitCursor espera;
  std::vector<PuntoTransversal> todos;
  todos.reserve(static_cast<std::size_t>(m_puntos.Numero()));
  for (int i = 0; i < m_puntos.Numero(); ++i)
    if (i < m_primero || i > m_ultimo) todos.push_back(m_puntos.Elemento(i));
  const auto& filas = tabla.Secciones().Puntos();
  for (int i = 0; i < filas.Numero(); ++i) todos.push_back(filas.Elemento(i));
  // An edited row may carry another station, so appending it is not enough: the sort puts it back
  // into the run of its station.
  OrdenarPuntosTransversal(todos.data(), static_cast<int>(todos.size()));
  CTransversales grabar;
  for (const PuntoTransversal& p : todos) grabar.Puntos().Anadir(p);
  if (!AvisarGrabacion(grabar.GrabarFichero(gFicheroTransversalesActual), gFicheroTransversalesActual)) return;
  // The index belongs to the old contents of the file and has to follow the new ones. A failure
  // here is reported, but the points already saved are still taken over.
  if (!grabar.CrearIndice(gFicheroTransversalesActual)) {
    char m[kLongitudBuferMensaje + 300];
    FormatearMensaje(m, sizeof m, ObtenerMensaje(0, 11, 7), {gFicheroTransversalesActual});
    MensajeError(m);
  }
  m_puntos = grabar.Puntos();
  if (m_puntos.Numero() == 0) return;
  // The edit may have removed the last point of this station.
  if (PrimerIndicePK(m_pk) < 0) m_pk = m_puntos.Elemento(0).PK;
  CargarPuntos();
  Dibujar();
}

BOOL CPanelTransversales::PreTranslateMessage(MSG* msg) {
  // Arrow keys press the strip's own buttons, and only in pan mode, so other modes of the view
  // still receive them. While busy the strip does not exist yet.
  if (msg && msg->message == WM_KEYDOWN && m_vista.ObtenerModo() == kModoDesplazar && !m_ocupado) {
    switch (msg->wParam) {
      case VK_LEFT:
        m_vista.PulsarBoton(669);
        return TRUE;
      case VK_RIGHT:
        m_vista.PulsarBoton(667);
        return TRUE;
      case VK_UP:
        m_vista.PulsarBoton(462);
        return TRUE;
      case VK_DOWN:
        m_vista.PulsarBoton(464);
        return TRUE;
      default:
        break;
    }
  }
  return CDlgGraficoBase::PreTranslateMessage(msg);
}

void CPanelTransversales::Cerrar(int aceptar) {
  // Covers both ways out: until the set-up has run, OK and Cancel do nothing.
  if (m_ocupado) return;
  preparacion_.Parar();
  BorrarCapas();
  if (aceptar)
    CDlgGraficoBase::OnOK();
  else
    CDlgGraficoBase::OnCancel();
}

void CPanelTransversales::OnOK() { Cerrar(1); }
void CPanelTransversales::OnCancel() { Cerrar(0); }

void CPanelTransversales::Menu(void* p, int) {
  CPanelTransversales& d = *Panel(p);
  // The menu is emptied first, so opening it again does not add the options twice.
  d.VaciarMenuEmergente();
  d.AnadirOpcionMenu(3, ObtenerMensaje(0, 9, 2), nullptr, nullptr, 0);
  d.AnadirOpcionMenu(0, ObtenerMensaje(0, 9, 124), OnEditar, p, 0);
  d.AnadirOpcionMenu(0, ObtenerMensaje(1, 9, 10), OnIrAPK, p, 0);
  d.MostrarMenuEmergente();
}

void CPanelTransversales::OnAnterior(void* p, void*) {
  // Redraws only after a successful step; a failed one has already shown its message.
  if (Panel(p)->FijarPK(0.0, 0)) Panel(p)->Dibujar();
}
void CPanelTransversales::OnSiguiente(void* p, void*) {
  if (Panel(p)->FijarPK(0.0, 1)) Panel(p)->Dibujar();
}
void CPanelTransversales::OnFichero(void* p, void*) { Panel(p)->SiguienteFichero(); }
void CPanelTransversales::OnEditar(void* p, int) { Panel(p)->EditarPuntos(); }
void CPanelTransversales::OnIrAPK(void* p, int) { Panel(p)->IrAPK(); }
void CPanelTransversales::OnElegir(CVistaMapa*, void* p) { Panel(p)->ElegirPunto(); }

int ElegirCodigoPanelTransversales(CWnd* padre, char* codigo, std::size_t tamano) {
  CPanelTransversales panel(padre);
  panel.m_cambiarFicheros = 0;
  // OK without a tapped point counts as no choice, and the caller's buffer stays unchanged.
  if (panel.DoModal() != IDOK || !panel.m_pkElegido[0]) return 0;
  plat::CopyBounded(codigo, tamano, panel.m_codigo);
  return 1;
}

int ElegirPuntoPanelTransversales(CWnd* padre, int conPK, double pk, PuntoTransversalElegido& punto) {
  CPanelTransversales panel(padre);
  panel.m_cambiarFicheros = 0;
  // The station has to be set before DoModal, since OnInitDialog reads it. A station the file does
  // not have opens the panel at the first one.
  if (conPK) panel.m_pkPedido = pk;
  if (panel.DoModal() != IDOK || !panel.m_pkElegido[0]) return 0;
  // The numbers come back from the panel's text, so the opener gets the values rounded to three
  // decimals.
  punto.pk = std::atof(panel.m_pkElegido);
  punto.desplazamiento = std::atof(panel.m_desplazamientoElegido);
  plat::CopyBounded(punto.codigo, sizeof punto.codigo, panel.m_codigo);
  return 1;
}
