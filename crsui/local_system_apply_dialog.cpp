/*
 * Two screens drive the conversion of a points file. The first gathers three paths, loads the
 * chosen local system as the active localisation and opens the second modally; the second runs
 * AplicarSistemaLocalFichero on a worker and shows its progress. The worker does not touch the
 * controls: it posts two private messages that WindowProc handles on the window's thread, and an
 * atomic flag carries the cancel request the other way. The system has to be loaded before the
 * worker starts, since the conversion uses whichever localisation is active.
 */
#include "crsui/local_system_apply_dialog.h"

#include <cstdio>

#include "crsui/epsg_browser.h"
#include "crsui/local_system_apply.h"
#include "platform/core/text.h"
#include "project/file_browser_screen.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

// Posted by the worker. kMensajeAvance: wParam the percentage, lParam the
// two counts (read in the low, written in the high 32 bits). kMensajeFin:
// wParam the result.
constexpr UINT kMensajeAvance = WM_APP + 11;
constexpr UINT kMensajeFin = WM_APP + 12;

std::string Texto(int fichero, int grupo, int indice) { return ObtenerMensaje(fichero, grupo, indice); }

// Aplicar passes the indexes 54 and 66 of group 2, the same captions OnInitDialog puts on the
// origin and destination boxes, so the warning names the box as the screen does.
std::string Falta(int grupo, int indice) { return Texto(0, 4, 55) + " " + Texto(0, grupo, indice); }

bool TerminaEnBse(const std::string& ruta) {
  // The length is tested first: with a three-character path size() - 4 would wrap round to a huge
  // position and substr would throw.
  return ruta.size() >= 4 && plat::EqualsNoCase(std::string_view(ruta).substr(ruta.size() - 4), ".bse");
}

void MostrarCuentas(HWND ventana, int porcentaje, int leidos, int escritos) {
  char texto[256];
  std::snprintf(texto, sizeof texto, "%d %%", porcentaje);
  ::SetDlgItemText(ventana, CDlgProgresoSistemaLocal::kIdPorcentaje, texto);
  // This catalogue text and the next one are used as printf formats, so every translation must
  // keep exactly one int conversion.
  std::snprintf(texto, sizeof texto, ObtenerMensaje(1, 7, 207), leidos);
  ::SetDlgItemText(ventana, CDlgProgresoSistemaLocal::kIdLeidos, texto);
  std::snprintf(texto, sizeof texto, ObtenerMensaje(1, 7, 208), escritos);
  ::SetDlgItemText(ventana, CDlgProgresoSistemaLocal::kIdEscritos, texto);
}

}  // namespace

CDlgAplicarSistemaLocal::CDlgAplicarSistemaLocal(CWnd* padre) : CDlgBase(kPlantilla, padre) {}

BOOL CDlgAplicarSistemaLocal::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 1, 19));
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  // Taken before Aplicar can load another system, so that OnCancel has something to put back.
  anterior_ = GuardarLocalizacionActiva();
  guardada_ = true;
  SetDlgItemText(kIdGrupoOrigen, ObtenerMensaje(0, 2, 54));
  SetDlgItemText(kIdGrupoDestino, ObtenerMensaje(0, 2, 66));
  SetDlgItemText(kIdGrupoSistema, ObtenerMensaje(1, 2, 37));
  SetDlgItemText(kIdAplicar, ObtenerMensaje(1, 5, 22));
  Mostrar();
  return TRUE;
}

void CDlgAplicarSistemaLocal::Mostrar() {
  SetDlgItemText(kIdOrigen, origen_.c_str());
  SetDlgItemText(kIdDestino, destino_.c_str());
  SetDlgItemText(kIdSistema, sistema_.c_str());
}

BOOL CDlgAplicarSistemaLocal::OnCommand(WPARAM wParam, LPARAM lParam) {
  // A non-zero lParam marks a control's notification; menu and accelerator commands arrive with
  // zero and go on to the base.
  if (lParam && HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdElegirOrigen: ElegirOrigen(); return TRUE;
      case kIdElegirDestino: ElegirDestino(); return TRUE;
      case kIdElegirSistema: ElegirSistema(); return TRUE;
      case kIdAplicar: Aplicar(); return TRUE;
      default: break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgAplicarSistemaLocal::ElegirOrigen() {
  char nombre[CDlgSeleccionFichero::kLongitudRuta] = {}, ruta[CDlgSeleccionFichero::kLongitudRuta] = {};
  if (!SeleccionarFichero(nombre, ruta, "", "pun;bse", CDlgSeleccionFichero::kModoAbrir, ObtenerMensaje(0, 2, 54), 0,
                          ""))
    return;
  origen_ = ruta;
  // The destination's kind follows the origin's.
  destino_.clear();
  Mostrar();
}

void CDlgAplicarSistemaLocal::ElegirDestino() {
  if (origen_.empty()) return;
  // The case is ignored, so an origin "obra.BSE" offers "bse" for the destination; any other
  // ending offers "pun".
  const bool bases = TerminaEnBse(origen_);
  char nombre[CDlgSeleccionFichero::kLongitudRuta] = {}, ruta[CDlgSeleccionFichero::kLongitudRuta] = {};
  if (!SeleccionarFichero(nombre, ruta, bases ? "Bases" : "Puntos", bases ? "bse" : "pun",
                          CDlgSeleccionFichero::kModoGuardar, ObtenerMensaje(0, 2, 66), 0, ""))
    return;
  destino_ = ruta;
  Mostrar();
}

void CDlgAplicarSistemaLocal::ElegirSistema() {
  char nombre[CDlgSeleccionFichero::kLongitudRuta] = {}, ruta[CDlgSeleccionFichero::kLongitudRuta] = {};
  if (!SeleccionarFichero(nombre, ruta, "", "ntr", CDlgSeleccionFichero::kModoAbrir, "", 0, "")) return;
  sistema_ = ruta;
  Mostrar();
}

// The checks run in order and the first that fails warns and leaves the screen open. Loading comes
// last, so a missing or repeated path does not disturb the active localisation.
void CDlgAplicarSistemaLocal::Aplicar() {
  if (origen_.empty()) return MensajeAviso(Falta(2, 54).c_str());
  if (destino_.empty()) return MensajeAviso(Falta(2, 66).c_str());
  // Writing opens the destination empty: the origin must not be reached by it.
  if (MismoFichero(origen_.c_str(), destino_.c_str())) return MensajeAviso(ObtenerMensaje(1, 8, 119));
  if (sistema_.empty()) return MensajeAviso(ObtenerMensaje(1, 9, 86));
  if (!CargarLocalizacionActiva(sistema_.c_str())) return MensajeAviso(ObtenerMensaje(1, 2, 130));
  CDlgProgresoSistemaLocal progreso(origen_.c_str(), destino_.c_str(), this);
  progreso.DoModal();
}

void CDlgAplicarSistemaLocal::OnCancel() {
  if (guardada_) RestaurarLocalizacionActiva(anterior_);
  guardada_ = false;
  CDlgBase::OnCancel();
}

// The paths are copied into members because the worker reads them during the run; a null pointer
// becomes an empty path.
CDlgProgresoSistemaLocal::CDlgProgresoSistemaLocal(const char* origen, const char* destino, CWnd* padre)
    : CDlgBase(kPlantilla, padre), origen_(origen ? origen : ""), destino_(destino ? destino : "") {}

CDlgProgresoSistemaLocal::~CDlgProgresoSistemaLocal() = default;

void CDlgProgresoSistemaLocal::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdBarra, barra_);
}

BOOL CDlgProgresoSistemaLocal::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 1, 19));
  AnadirBotonAceptar();
  CDlgBase::OnInitDialog();
  SetDlgItemText(kIdCancelar, ObtenerMensaje(0, 1, 35));
  // With this range and a step of 1 the bar's position equals the percentage, which the loop in
  // WindowProc relies on.
  barra_.SetRange(0, 100);
  barra_.SetStep(1);
  barra_.SetPos(0);
  MostrarCuentas(m_hWnd, 0, 0, 0);
  // Both flags are set before Start, so the worker's first look at cancelar_ finds this run's
  // value.
  ocupado_ = true;
  cancelar_ = false;
  HWND ventana = m_hWnd;
  trabajador_.Start([this, ventana](plat::Worker& w) {
    ProgresoAplicacion progreso;
    // One message a percentage: a message a line would flood the screen's
    // queue on a large file.
    progreso.avance = [ventana](int porcentaje, int leidos, int escritos) {
      // Casting to 32 bits unsigned first keeps the sign of one count from spilling into the
      // other. With 5 read and 3 written the value is 0x0000000300000005.
      const LPARAM cuentas = static_cast<LPARAM>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(escritos)) << 32) |
                                                 static_cast<std::uint32_t>(leidos));
      ::PostMessage(ventana, kMensajeAvance, static_cast<WPARAM>(porcentaje), cuentas);
    };
    // There are two ways to stop: the cancel button sets cancelar_, and the destruction of the
    // window calls RequestStop.
    progreso.cancelado = [this, &w] { return cancelar_.load() || w.StopRequested(); };
    CuentaAplicacion cuenta;
    const ResultadoAplicacion r = AplicarSistemaLocalFichero(origen_.c_str(), destino_.c_str(), progreso, &cuenta);
    // After RequestStop the window is going away and OnDestroy waits in Join, so there is nobody
    // to tell.
    if (!w.StopRequested()) ::PostMessage(ventana, kMensajeFin, static_cast<WPARAM>(r), 0);
  });
  return TRUE;
}

LRESULT CDlgProgresoSistemaLocal::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kMensajeAvance) {
    const auto cuentas = static_cast<std::uint64_t>(lParam);
    const int porcentaje = static_cast<int>(wParam);
    // The bar steps once per hundredth, as far as the worker has come.
    while (barra_.GetPos() < porcentaje) barra_.StepIt();
    MostrarCuentas(m_hWnd, porcentaje, static_cast<int>(cuentas & 0xffffffffu), static_cast<int>(cuentas >> 32));
    return 0;
  }
  if (message == kMensajeFin) {
    // The worker posts this message as its last act, so Join has little to wait for. Once ocupado_
    // is false, OnOK and OnCancel can close the screen.
    trabajador_.Join();
    ocupado_ = false;
    ::EnableWindow(::GetDlgItem(m_hWnd, kIdCancelar), FALSE);
    switch (static_cast<ResultadoAplicacion>(wParam)) {
      case ResultadoAplicacion::kHecho:
        barra_.SetPos(100);
        break;
      case ResultadoAplicacion::kOrigenVacio:
        MensajeSimple(ObtenerMensaje(1, 7, 204));
        break;
      case ResultadoAplicacion::kOrigenIlegible:
      case ResultadoAplicacion::kErrorDestino:
        MensajeSimple(ObtenerMensaje(1, 7, 203));
        break;
      // The user asked for this, so no message is shown, and the bar and counts stay where the run
      // stopped.
      case ResultadoAplicacion::kCancelado:
        break;
    }
    return 0;
  }
  return CDlgBase::WindowProc(message, wParam, lParam);
}

BOOL CDlgProgresoSistemaLocal::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (lParam && LOWORD(wParam) == kIdCancelar && HIWORD(wParam) == BN_CLICKED) {
    // This just raises the flag; the screen stays busy until the worker notices it and kMensajeFin
    // arrives.
    cancelar_ = true;
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgProgresoSistemaLocal::OnOK() {
  // A close asked for during the run is dropped, not remembered: it has to be asked for again
  // after the end.
  if (!ocupado_) CDlgBase::OnOK();
}

void CDlgProgresoSistemaLocal::OnCancel() {
  if (!ocupado_) CDlgBase::OnCancel();
}

void CDlgProgresoSistemaLocal::OnDestroy() {
  // The thread's function holds this, so the object must outlast it. RequestStop goes first
  // because Join alone would wait for the rest of the file.
  trabajador_.RequestStop();
  trabajador_.Join();
  ocupado_ = false;
  CDlgBase::OnDestroy();
}
