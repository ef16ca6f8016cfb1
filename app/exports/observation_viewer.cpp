/*
 * Shows an observation file as a tree and runs its exports, with one worker doing the long jobs.
 * Each job sets ocupado_, reports through the callbacks made by Avisos and ends by posting
 * kMensajeFin, on which FinExportacion joins the worker and tells the result. The tree job also
 * sends batches that InsertarLote puts in on the screen's thread. cancelar_ ends a job early but
 * still lets it report, while a stop request from Parar silences it because the screen is closing.
 * The menu options ask their questions first and then start a job through Exportar, except the
 * projected text, which runs at once on the screen's thread.
 */
#include "app/exports/observation_viewer.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "app/exports/report_components_dialog.h"
#include "crsui/move_coordinates_screen.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"
#include "project/current_job.h"
#include "project/file_browser_screen.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

// Posted by a worker when it ends.
constexpr UINT kMensajeFin = WM_APP + 11;
// Sent by the tree filler with a batch of items (lParam: the batch).
constexpr UINT kMensajeLote = WM_APP + 12;
// Points a batch holds: one send carries many inserts to the screen's thread.
constexpr std::size_t kPuntosLote = 512;

// Returned by reference, so FijarTrasladarCoordenadas can replace the stored function; the default
// is made on first use.
std::function<void(const char*, CWnd*)>& PantallaTrasladar() {
  static std::function<void(const char*, CWnd*)> p = [](const char* fichero, CWnd* padre) {
    CDlgTrasladarCoordenadas dlg(fichero, padre);
    dlg.DoModal();
  };
  return p;
}

// The format must hold exactly one %s; results beyond 599 characters are cut.
std::string Formato(const char* formato, const char* texto) {
  char t[600];
  std::snprintf(t, sizeof t, formato, texto);
  return t;
}

// "label : value" of a branch's item.
std::string Linea(int f, int g, int i, const std::string& valor) {
  return std::string(ObtenerMensaje(f, g, i)) + " : " + valor;
}

std::string Numero(const char* formato, double v) {
  char t[64];
  std::snprintf(t, sizeof t, formato, v);
  return t;
}

// A program path chosen with the file browser; empty when cancelled.
std::string Elegir(const char* carpeta, const char* extension, int modo, const char* titulo) {
  char nombre[CDlgSeleccionFichero::kLongitudRuta] = {};
  char ruta[CDlgSeleccionFichero::kLongitudRuta] = {};
  // Any answer but 1 counts as cancelled, and callers test for the empty string.
  if (SeleccionarFichero(nombre, ruta, carpeta, extension, modo, titulo ? titulo : "", 0, "") != 1) return "";
  return ruta;
}

void ErrorConRuta(int f, int g, int i, const std::string& ruta) {
  char t[700];
  std::snprintf(t, sizeof t, "%s\n%s", ObtenerMensaje(f, g, i), ruta.c_str());
  MensajeError(t);
}

void InformarPuntos(long puntos) {
  char t[300];
  std::snprintf(t, sizeof t, "%s.\n%ld %s", ObtenerMensaje(1, 8, 69), puntos, ObtenerMensaje(1, 1, 26));
  MensajeInformacion(t);
}

}  // namespace

// One batch of the tree: "#" headers and points in file order.
struct CDlgExportar::Lote {
  // A header uses just its text and becomes the branch for the points after it; hijos holds the
  // detail lines of a point.
  struct Elemento {
    bool cabecera = false;
    std::string texto;
    std::vector<std::string> hijos;
  };
  std::vector<Elemento> elementos;
};

CDlgExportar::CDlgExportar(const char* nombrePunto, CWnd* padre)
    : CDlgBase(kPlantilla, padre), filtro_(nombrePunto ? nombrePunto : "") {
  FijarTitulo(ObtenerMensaje(0, 8, 145));
  AnadirBotonAceptar();
  AnadirBotonCancelar();
  // Without this button the exports cannot be reached, and MostrarMenu checks the filter again
  // itself.
  if (filtro_.empty()) AnadirBotonTitulo(MostrarMenu, this, 0);
}

// Covers a dialog that goes away without OK, Cancel or OnDestroy having run; Parar may be called
// repeatedly.
CDlgExportar::~CDlgExportar() { Parar(); }

void CDlgExportar::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdArbol, arbol_);
  DDX_Control(dx, kIdBarra, barra_);
}

BOOL CDlgExportar::OnInitDialog() {
  // Only the starting path: OpcionOtroFichero changes ruta_ and leaves gFicheroGPS as it is.
  ruta_ = gFicheroGPS;
  CDlgBase::OnInitDialog();
  SetDlgItemText(kIdCancelar, ObtenerMensaje(0, 1, 35));
  Colocar(false);
  MostrarObservaciones();
  return TRUE;
}

// The tree fills the screen below the title bar; while a worker runs the
// percentage, the bar and the cancel button stand at the foot under it.
void CDlgExportar::Colocar(bool conProgreso) {
  RECT c{};
  ::GetClientRect(m_hWnd, &c);
  const RECT u = DialogUnitsToPixels(9, 2, 2, 50, 14);
  const int margen = u.left, arriba = BarrasPantalla::kAltoTitulo + margen;
  const int alto = u.bottom - u.top, ancho = u.right - u.left;
  // Worked out from the foot upwards, each place depending on the one below. With a client height
  // of 300, margen 4 and alto 24, the button is at 272, the bar at 252, the text at 232, and the
  // tree ends at 228.
  const int botonY = c.bottom - margen - alto;
  const int barraY = botonY - margen - alto * 2 / 3;
  const int textoY = barraY - margen - alto * 2 / 3;
  const int abajo = conProgreso ? textoY - margen : c.bottom - margen;
  ::MoveWindow(arbol_.m_hWnd, margen, arriba, c.right - 2 * margen, abajo - arriba, TRUE);
  ::MoveWindow(::GetDlgItem(m_hWnd, kIdPorcentaje), margen * 2, textoY, c.right - 4 * margen, alto * 2 / 3, TRUE);
  ::MoveWindow(barra_.m_hWnd, margen * 2, barraY, c.right - 4 * margen, alto * 2 / 3, TRUE);
  ::MoveWindow(::GetDlgItem(m_hWnd, kIdCancelar), (c.right - ancho) / 2, botonY, ancho, alto, TRUE);
}

void CDlgExportar::MostrarProgreso(bool mostrar) {
  Colocar(mostrar);
  for (int id : {kIdPorcentaje, kIdBarra, kIdCancelar}) ::ShowWindow(::GetDlgItem(m_hWnd, id), mostrar ? SW_SHOW : SW_HIDE);
  if (mostrar) {
    // A range of 100 with steps of 1 matches the hundredths that AvanceLectura counts.
    barra_.SetRange(0, 100);
    barra_.SetPos(0);
    barra_.SetStep(1);
    SetDlgItemText(kIdPorcentaje, "0 %");
  }
}

// These callbacks run on the worker's thread. They hold a reference to the worker and plain window
// handles taken here, on the screen's thread.
AvisosLectura CDlgExportar::Avisos(plat::Worker& w) {
  AvisosLectura a;
  HWND barra = barra_.m_hWnd, texto = ::GetDlgItem(m_hWnd, kIdPorcentaje);
  a.paso = [barra, &w] {
    // SendMessage waits for the screen's thread, so nothing is sent once a stop is asked for; the
    // same holds for the text below, since setting it also sends a message.
    if (!w.StopRequested()) ::SendMessage(barra, PBM_STEPIT, 0, 0);
  };
  a.texto = [texto, &w](int p) {
    char t[32];
    std::snprintf(t, sizeof t, "%d %%", p);
    if (!w.StopRequested()) ::SetWindowText(texto, t);
  };
  // Two ways to stop: the surveyor's flag, after which the job still reports its end, and the stop
  // request, after which it stays silent.
  a.cancelado = [this, &w] { return cancelar_.load() || w.StopRequested(); };
  return a;
}

// The flags are set here, before the worker starts, so OK cannot close the
// screen between the start and the first line read.
void CDlgExportar::MostrarObservaciones() {
  {
    CWaitCursor espera;
    arbol_.DeleteAllItems();
  }
  // The old handles died with the items, and a null raiz_ tells InsertarLote and FinExportacion
  // that there is no tree.
  raiz_ = padre_ = nullptr;
  // Opened just to find out at once, on the screen's thread, whether it can be read; the worker
  // opens it again.
  FILE* f = plat::FOpen(ruta_, "r");
  if (!f) {
    MensajeError(ObtenerMensaje(1, 5, 109));
    return;
  }
  std::fclose(f);
  raiz_ = padre_ = arbol_.InsertItem(ruta_.c_str());
  cancelar_ = false;
  ocupado_ = true;
  informe_ = 0;
  MostrarProgreso(true);
  HWND ventana = m_hWnd;
  // The worker gets its own copies and so does not share these strings with the screen.
  const std::string ruta = ruta_, filtro = filtro_;
  trabajador_.Start([this, ventana, ruta, filtro](plat::Worker& w) {
    AvisosLectura avisos = Avisos(w);
    Lote lote;
    std::size_t puntos = 0;
    auto Enviar = [&] {
      // The send returns after InsertarLote has run, so the address of a batch on the worker's
      // stack stays good for the whole call and the batch can be emptied right after it.
      if (!lote.elementos.empty() && !w.StopRequested())
        ::SendMessage(ventana, kMensajeLote, 0, reinterpret_cast<LPARAM>(&lote));
      lote.elementos.clear();
      puntos = 0;
    };
    const std::string base = ObtenerMensaje(0, 1, 82), punto = ObtenerMensaje(1, 2, 67);
    CFicheroGPS fichero;
    RegistroGPS r;
    ResultadoLectura leido = LeerLineasObservaciones(ruta.c_str(), avisos, [&](char* linea) {
      if (linea[0] == '#') {
        // Only the line end goes: a last line without one keeps every character.
        std::string t = linea + 1;
        while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
        // Headers travel in the batch without counting towards kPuntosLote, and the name filter
        // does not touch them.
        lote.elementos.push_back({true, std::move(t), {}});
        return;
      }
      if (!fichero.LeerLinea(r, linea)) return;
      if (!filtro.empty() && !plat::EqualsNoCase(r.nombre, filtro)) return;
      Lote::Elemento e;
      char t[400];
      std::snprintf(t, sizeof t, "%s %s  %s %s", r.fecha, r.hora, r.tipo == 'B' ? base.c_str() : punto.c_str(),
                    r.nombre);
      e.texto = t;
      e.hijos = {Linea(0, 8, 131, r.etiqueta),
                 Linea(1, 5, 40, r.nombreBase),
                 Linea(0, 8, 134, TextoGradosObservacion(r.latitud, 'N', 'S')),
                 Linea(0, 8, 135, TextoGradosObservacion(r.longitud, 'E', 'W')),
                 Linea(0, 8, 136, Numero("%0.3lf", r.altura)),
                 Linea(0, 8, 137, Numero("%0.3lf", r.alturaAntena)),
                 Linea(0, 8, 143, r.textoSolucion),
                 Linea(0, 8, 144, Numero("%0.1lf", r.pdop)),
                 Linea(0, 8, 142, std::to_string(r.satelites)),
                 Linea(0, 8, 139, Numero("%0.3lf", r.hp)),
                 Linea(0, 8, 138, Numero("%0.3lf", r.vp)),
                 Linea(1, 2, 61, r.codigo),
                 Linea(1, 2, 60, r.ficheroPuntos)};
      lote.elementos.push_back(std::move(e));
      // The limit counts points: 1200 of them go as 512, 512 and, by the call after the reading,
      // 176.
      if (++puntos >= kPuntosLote) Enviar();
    });
    // Sends the last, partly filled batch. After the surveyor's cancel it goes too, so the tree
    // keeps what was read up to then.
    Enviar();
    // Written before the end message is posted. A cancelled reading stays kHecho here, so the
    // partial tree is shown without an error.
    resultado_ = ResultadoExportacion{};
    if (leido == ResultadoLectura::kSinFichero) resultado_.estado = EstadoExportacion::kSinObservaciones;
    // This must be a post: FinExportacion waits for the worker to end, and a worker held inside a
    // send to it would never do so.
    if (!w.StopRequested()) ::PostMessage(ventana, kMensajeFin, 0, 0);
  });
}

void CDlgExportar::InsertarLote(const Lote& lote) {
  // Batches that arrive while Parar pumps messages are dropped.
  if (detenido_ || !raiz_) return;
  for (const Lote::Elemento& e : lote.elementos) {
    if (e.cabecera) {
      // padre_ lasts from one batch to the next, so points keep going under the latest header;
      // those before the first header hang from the root.
      padre_ = arbol_.InsertItem(e.texto.c_str(), raiz_);
      continue;
    }
    HTREEITEM p = arbol_.InsertItem(e.texto.c_str(), padre_);
    for (const std::string& h : e.hijos) arbol_.InsertItem(h.c_str(), p);
  }
}

LRESULT CDlgExportar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kMensajeLote) {
    // The batch belongs to the worker and may be used only until this returns.
    InsertarLote(*reinterpret_cast<const Lote*>(lParam));
    return 0;
  }
  if (message == kMensajeFin) {
    // An end message handled during Parar's wait must not start a second wait and join on the same
    // worker.
    if (detenido_) return 0;
    FinExportacion();
    return 0;
  }
  return CDlgBase::WindowProc(message, wParam, lParam);
}

void CDlgExportar::FinExportacion() {
  // The message can arrive before the thread has quite finished, so the end is awaited here while
  // messages are still handled.
  if (trabajador_.Running()) plat::ui::WaitPumping(trabajador_.handle(), INFINITE);
  trabajador_.Join();
  MostrarProgreso(false);
  ocupado_ = false;
  // Read after Join, when the worker can no longer be writing it.
  const ResultadoExportacion r = resultado_;
  // The tree job shows no count; it only reports a missing file and opens the root.
  if (informe_ == 0) {
    if (r.estado == EstadoExportacion::kSinObservaciones) MensajeError(ObtenerMensaje(1, 5, 109));
    if (raiz_) arbol_.Expand(raiz_, TVE_EXPAND);
    return;
  }
  switch (r.estado) {
    case EstadoExportacion::kHecho:
      // The report has a fixed message; the list and KML tell the number of points written.
      if (informe_ == 2) MensajeInformacion(ObtenerMensaje(1, 9, 139));
      else InformarPuntos(r.puntos);
      break;
    case EstadoExportacion::kSinObservaciones: MensajeError(ObtenerMensaje(1, 5, 109)); break;
    case EstadoExportacion::kErrorSalida: ErrorConRuta(1, 5, 165, salida_); break;
    case EstadoExportacion::kCancelado: break;  // the old output stays
  }
}

void CDlgExportar::OnOK() {
  // A running job keeps the screen open; the surveyor has to cancel it or let it end first.
  if (ocupado_) return;
  Parar();
  {
    CWaitCursor espera;
    arbol_.DeleteAllItems();
  }
  CDlgBase::OnOK();
}

void CDlgExportar::OnCancel() {
  if (ocupado_) return;
  Parar();
  {
    CWaitCursor espera;
    arbol_.DeleteAllItems();
  }
  CDlgBase::OnCancel();
}

BOOL CDlgExportar::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kIdCancelar && HIWORD(wParam) == BN_CLICKED) {
    // Just raises the flag. The worker sees it before its next line and ends through kMensajeFin,
    // which hides the progress and clears ocupado_.
    cancelar_ = true;
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgExportar::OnDestroy() {
  // Stops the worker before the base class handles the destruction, for a window destroyed by a
  // way other than OK or Cancel.
  Parar();
  CDlgBase::OnDestroy();
}

// The worker is told to stop and waited for while messages are handled, as
// it may be sending to this screen.
void CDlgExportar::Parar() {
  // The flags go up before the wait, because messages handled during it look at detenido_.
  // Afterwards detenido_ goes down so that the screen can work again, and ocupado_ is cleared here
  // since FinExportacion does not run for a stopped job.
  cancelar_ = true;
  detenido_ = true;
  trabajador_.RequestStop();
  if (trabajador_.Running()) plat::ui::WaitPumping(trabajador_.handle(), INFINITE);
  trabajador_.Join();
  detenido_ = false;
  ocupado_ = false;
}

// Shows the error itself, so callers simply return on false.
bool CDlgExportar::HayPuntos() const {
  CFicheroGPS fichero;
  if (fichero.TienePuntos(ruta_.c_str())) return true;
  MensajeError(ObtenerMensaje(1, 5, 179));
  return false;
}

// Callers must have seen ocupado_ false, as there is a single worker and a single resultado_. The
// path is kept in salida_ for the error text in FinExportacion.
void CDlgExportar::Exportar(std::function<ResultadoExportacion(const AvisosLectura&)> trabajo, std::string salida,
                            int informe) {
  salida_ = std::move(salida);
  informe_ = informe;
  cancelar_ = false;
  ocupado_ = true;
  MostrarProgreso(true);
  HWND ventana = m_hWnd;
  // trabajo runs after the menu option has returned, so it must own what it captures; the options
  // capture copies.
  trabajador_.Start([this, ventana, trabajo = std::move(trabajo)](plat::Worker& w) {
    AvisosLectura avisos = Avisos(w);
    resultado_ = trabajo(avisos);
    if (!w.StopRequested()) ::PostMessage(ventana, kMensajeFin, 0, 0);
  });
}

void CDlgExportar::MostrarMenu(void* dlg, int) {
  auto* d = static_cast<CDlgExportar*>(dlg);
  if (d->ocupado_ || !d->filtro_.empty()) return;
  d->VaciarMenuEmergente();
  char titulo[200];
  std::snprintf(titulo, sizeof titulo, "%s %s", ObtenerMensaje(1, 1, 66), ObtenerMensaje(1, 1, 2));
  d->AnadirOpcionMenu(3, titulo, nullptr, nullptr, 0);
  d->AnadirOpcionMenu(0, Formato(" %s...", ObtenerMensaje(0, 1, 1)).c_str(), OpcionOtroFichero, d, 0);
  d->AnadirOpcionMenu(1, "", nullptr, nullptr, 0);
  // A submenu's text goes on its start and on its end, which the framework shows.
  const std::string lista = Formato(" %s", ObtenerMensaje(1, 9, 90)), kml = Formato(" %s", ObtenerMensaje(0, 1, 107)),
                    puntos = Formato(" %s", ObtenerMensaje(0, 1, 7));
  // Kind 2 opens a submenu and kind 4 closes it with the same text, so the pairs must nest: the
  // points submenu lies inside the KML one.
  d->AnadirOpcionMenu(2, lista.c_str(), nullptr, nullptr, 0);
  d->AnadirOpcionMenu(0, Formato(" %s...", ObtenerMensaje(1, 9, 88)).c_str(), OpcionListaGeografica, d, 0);
  // The last number reaches the callback as its second argument: soloFichero for the geographic
  // list, modo for KML.
  d->AnadirOpcionMenu(0, Formato(" %s...", ObtenerMensaje(1, 9, 89)).c_str(), OpcionListaGeografica, d, 1);
  d->AnadirOpcionMenu(4, lista.c_str(), nullptr, nullptr, 0);
  d->AnadirOpcionMenu(2, kml.c_str(), nullptr, nullptr, 0);
  d->AnadirOpcionMenu(2, puntos.c_str(), nullptr, nullptr, 0);
  d->AnadirOpcionMenu(0, Formato(" %s...", ObtenerMensaje(1, 9, 88)).c_str(), OpcionKML, d, 0);
  d->AnadirOpcionMenu(0, Formato(" %s...", ObtenerMensaje(1, 9, 89)).c_str(), OpcionKML, d, 1);
  d->AnadirOpcionMenu(4, puntos.c_str(), nullptr, nullptr, 0);
  d->AnadirOpcionMenu(0, Formato(" %s...", ObtenerMensaje(0, 1, 15)).c_str(), OpcionKML, d, 2);
  d->AnadirOpcionMenu(4, kml.c_str(), nullptr, nullptr, 0);
  d->AnadirOpcionMenu(1, "", nullptr, nullptr, 0);
  d->AnadirOpcionMenu(0, Formato(" %s...", ObtenerMensaje(1, 9, 138)).c_str(), OpcionInforme, d, 0);
  d->AnadirOpcionMenu(1, "", nullptr, nullptr, 0);
  d->AnadirOpcionMenu(0, Formato(" %s...", ObtenerMensaje(1, 9, 134)).c_str(), OpcionTrasladar, d, 0);
  d->AnadirOpcionMenu(1, "", nullptr, nullptr, 0);
  d->AnadirOpcionMenu(0, Formato(" %s", ObtenerMensaje(1, 9, 243)).c_str(), OpcionTextoProyectado, d, 0);
  d->MostrarMenuEmergente();
}

void CDlgExportar::OpcionOtroFichero(void* dlg, int) {
  auto* d = static_cast<CDlgExportar*>(dlg);
  if (d->ocupado_) return;
  std::string ruta = Elegir("GPS", "gps", CDlgSeleccionFichero::kModoAbrir, "");
  if (ruta.empty()) return;
  // Changed once a file has been chosen, so a cancelled browser leaves the current tree and path
  // alone.
  d->ruta_ = ruta;
  d->MostrarObservaciones();
}

void CDlgExportar::OpcionListaGeografica(void* dlg, int soloFichero) {
  auto* d = static_cast<CDlgExportar*>(dlg);
  // Checked before any question, so the surveyor does not choose names for an export with nothing
  // to write.
  if (d->ocupado_ || !d->HayPuntos()) return;
  std::string salida = Elegir("WGS-84", "w84", CDlgSeleccionFichero::kModoGuardar, ObtenerMensaje(0, 1, 108));
  if (salida.empty()) return;
  std::string puntos;
  if (soloFichero) {
    puntos = Elegir("Puntos", "pun", CDlgSeleccionFichero::kModoAbrir, ObtenerMensaje(0, 1, 109));
    // Cancelling the second question gives up the whole export; going on with an empty name would
    // mean every point.
    if (puntos.empty()) return;
  }
  const std::string ruta = d->ruta_;
  d->Exportar(
      [ruta, salida, puntos](const AvisosLectura& a) {
        return EscribirListaGeografica(ruta.c_str(), salida.c_str(), puntos.c_str(), a);
      },
      salida, 1);
}

// modo 0 points of every file, 1 points of one file, 2 a line through one file's points.
void CDlgExportar::OpcionKML(void* dlg, int modo) {
  auto* d = static_cast<CDlgExportar*>(dlg);
  if (d->ocupado_ || !d->HayPuntos()) return;
  std::string salida = Elegir("KML", "kml", CDlgSeleccionFichero::kModoGuardar, ObtenerMensaje(0, 1, 110));
  if (salida.empty()) return;
  std::string puntos;
  if (modo != 0) {
    puntos = Elegir("Puntos", "pun", CDlgSeleccionFichero::kModoAbrir, ObtenerMensaje(0, 1, 109));
    if (puntos.empty()) return;
  }
  const std::string ruta = d->ruta_;
  // Modes 1 and 2 both ask for a point file and differ only in this flag.
  const bool linea = modo == 2;
  d->Exportar(
      [ruta, salida, puntos, linea](const AvisosLectura& a) {
        return EscribirKML(ruta.c_str(), salida.c_str(), puntos.c_str(), linea, a);
      },
      salida, 1);
}

void CDlgExportar::OpcionInforme(void* dlg, int) {
  auto* d = static_cast<CDlgExportar*>(dlg);
  if (d->ocupado_ || !d->HayPuntos()) return;
  CDlgComponentesInforme componentes(d);
  if (componentes.DoModal() != IDOK) return;
  std::vector<int> elegidos;
  // The order of the chosen components is kept, and it becomes the column order of the report.
  for (int i = 0; i < componentes.Componentes.Numero(); ++i) elegidos.push_back(componentes.Componentes[i]);
  std::string salida = Elegir("HTML", "htm", CDlgSeleccionFichero::kModoGuardar, "");
  if (salida.empty()) return;
  const std::string ruta = d->ruta_;
  d->Exportar(
      [ruta, salida, elegidos](const AvisosLectura& a) {
        return EscribirInformeObservaciones(ruta.c_str(), salida.c_str(), elegidos, a);
      },
      salida, 2);
}

void CDlgExportar::OpcionTrasladar(void* dlg, int) {
  auto* d = static_cast<CDlgExportar*>(dlg);
  if (d->ocupado_) return;
  // Tested first because calling an empty std::function throws.
  if (PantallaTrasladar()) PantallaTrasladar()(d->ruta_.c_str(), d);
}

void CDlgExportar::OpcionTextoProyectado(void* dlg, int) {
  auto* d = static_cast<CDlgExportar*>(dlg);
  if (d->ocupado_) return;
  std::string entrada = Elegir("TXT", "txt", CDlgSeleccionFichero::kModoAbrir, ObtenerMensaje(1, 9, 244));
  if (entrada.empty()) return;
  std::string salida = Elegir("TXT", "txt", CDlgSeleccionFichero::kModoGuardar, ObtenerMensaje(1, 9, 245));
  if (salida.empty()) return;
  ResultadoExportacion r;
  {
    CWaitCursor espera;
    // Called directly under a wait cursor, without the worker: it takes no callbacks, so there is
    // no progress or cancel, and resultado_ and informe_ are not touched.
    r = EscribirTextoProyectado(entrada.c_str(), salida.c_str());
  }
  switch (r.estado) {
    case EstadoExportacion::kHecho: InformarPuntos(r.puntos); break;
    // Here the file that did not open is the sentence log, so its own path is shown, not ruta_.
    case EstadoExportacion::kSinObservaciones: ErrorConRuta(1, 8, 67, entrada); break;
    default: ErrorConRuta(1, 5, 165, salida); break;
  }
}

INT_PTR MostrarVisorObservaciones(const char* nombrePunto, CWnd* padre) {
  CDlgExportar dlg(nombrePunto, padre);
  return dlg.DoModal();
}

void FijarTrasladarCoordenadas(std::function<void(const char*, CWnd*)> pantalla) {
  // Takes effect from the next use of the menu option, in whichever viewer it is chosen.
  PantallaTrasladar() = std::move(pantalla);
}
