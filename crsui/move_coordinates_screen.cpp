/*
 * Keeps file work off the window's thread: listing the records and moving them both run on
 * trabajador_, one job at a time. InicioTrabajo and FinTrabajo bracket each job, swapping the role
 * buttons for the progress controls and back. The worker reaches the window through posted
 * messages handled in WindowProc, and what it leaves in entradas_ and escritos_ is read once
 * FinTrabajo has joined it. Cancelling raises a flag that the job polls; destroying the window
 * asks the worker to stop and waits for it.
 */
#include "crsui/move_coordinates_screen.h"

#include <cstdio>

#include "crsui/observation_shift.h"
#include "platform/core/files.h"
#include "platform/ui/dialog.h"
#include "project/file_browser_screen.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

// Posted by the workers. kMensajePorcentaje: wParam the percentage.
// kMensajeFinLista and kMensajeFinTraslado: wParam the result.
constexpr UINT kMensajePorcentaje = WM_APP + 21;
constexpr UINT kMensajeFinLista = WM_APP + 22;
constexpr UINT kMensajeFinTraslado = WM_APP + 23;

using C = CDlgTrasladarCoordenadas;

// The position here is the role number: 0 base, 1 first, 2 last. kTextosRol, marcas_ and the
// warnings in Trasladar follow the same order, so they have to change together.
const int kRoles[3] = {C::kIdRolBase, C::kIdRolPrimero, C::kIdRolUltimo};
const int kTextosRol[3][2] = {{9, 132}, {1, 89}, {1, 90}};
// Trasladar reads this by position: 0 to 2 latitude, 3 to 5 longitude, each as degrees, minutes,
// seconds. The height is read by its own identifier and is listed so that it is disabled with the
// rest.
const int kEntradas[] = {C::kIdLatGrados, C::kIdLatMinutos, C::kIdLatSegundos, C::kIdLonGrados,
                         C::kIdLonMinutos, C::kIdLonSegundos, C::kIdAltura};
const int kHemisferios[] = {C::kIdNorte, C::kIdSur, C::kIdEste, C::kIdOeste};

// Landscape: the list and the marks on the left, the new base on the right.
const LugarControl kApaisado[] = {
    {C::kIdLista, 3, 14, 179, 36},
    {C::kIdRolBase, 3, 53, 88, 10},
    {C::kIdRolPrimero, 3, 64, 88, 10},
    {C::kIdRolUltimo, 3, 75, 88, 10},
    {C::kIdTrasladar, 3, 92, 88, 14},
    {C::kIdBarra, 3, 53, 88, 10},
    {C::kIdPorcentaje, 3, 65, 88, 9},
    {C::kIdCancelar, 3, 76, 88, 13},
    {C::kIdGrupo, 94, 51, 88, 82},
    {C::kIdEtiquetaLatitud, 97, 60, 42, 9},
    {C::kIdNorte, 141, 59, 18, 10},
    {C::kIdSur, 161, 59, 18, 10},
    {C::kIdLatGrados, 97, 70, 18, 12},
    {C::kIdLatMinutos, 117, 70, 16, 12},
    {C::kIdLatSegundos, 135, 70, 44, 12},
    {C::kIdEtiquetaLongitud, 97, 85, 42, 9},
    {C::kIdEste, 141, 84, 18, 10},
    {C::kIdOeste, 161, 84, 18, 10},
    {C::kIdLonGrados, 97, 95, 18, 12},
    {C::kIdLonMinutos, 117, 95, 16, 12},
    {C::kIdLonSegundos, 135, 95, 44, 12},
    {C::kIdEtiquetaAltura, 97, 110, 82, 9},
    {C::kIdAltura, 97, 119, 60, 12},
};

std::string Texto(HWND ventana, int id) {
  char b[64] = {};
  ::GetDlgItemText(ventana, id, b, sizeof b);
  return b;
}

void Mostrar(HWND ventana, int id, bool si) { ::ShowWindow(::GetDlgItem(ventana, id), si ? SW_SHOW : SW_HIDE); }
void Activar(HWND ventana, int id, bool si) { ::EnableWindow(::GetDlgItem(ventana, id), si ? TRUE : FALSE); }

// Builds the callbacks that a job calls from the worker thread. The percentage is posted, not
// sent, so the worker does not block on a window thread that may itself be waiting in Join. Both
// stop flags are held by reference and must outlive the job.
ProgresoTraslado Progreso(HWND ventana, plat::Worker& w, const std::atomic<bool>& cancelar) {
  ProgresoTraslado p;
  p.porcentaje = [ventana](int porcentaje) {
    ::PostMessage(ventana, kMensajePorcentaje, static_cast<WPARAM>(porcentaje), 0);
  };
  p.cancelado = [&w, &cancelar] { return cancelar.load() || w.StopRequested(); };
  return p;
}

}  // namespace

CDlgTrasladarCoordenadas::CDlgTrasladarCoordenadas(const char* ficheroObservaciones, CWnd* padre)
    : CDlgBase(kPlantilla, padre), fichero_(ficheroObservaciones ? ficheroObservaciones : "") {}

CDlgTrasladarCoordenadas::~CDlgTrasladarCoordenadas() = default;

void CDlgTrasladarCoordenadas::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdLista, lista_);
  DDX_Control(dx, kIdBarra, barra_);
}

BOOL CDlgTrasladarCoordenadas::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 9, 134));
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  for (int i = 0; i < 3; ++i) SetDlgItemText(kRoles[i], ObtenerMensaje(1, kTextosRol[i][0], kTextosRol[i][1]));
  SetDlgItemText(kIdGrupo, ObtenerMensaje(1, 9, 133));
  SetDlgItemText(kIdEtiquetaLatitud, ObtenerMensaje(1, 6, 115));
  SetDlgItemText(kIdEtiquetaLongitud, ObtenerMensaje(1, 6, 116));
  SetDlgItemText(kIdEtiquetaAltura, ObtenerMensaje(1, 9, 151));
  SetDlgItemText(kIdNorte, "N");
  SetDlgItemText(kIdSur, "S");
  SetDlgItemText(kIdEste, "E");
  SetDlgItemText(kIdOeste, "W");
  SetDlgItemText(kIdCancelar, ObtenerMensaje(0, 1, 35));
  SetDlgItemText(kIdTrasladar, ObtenerMensaje(0, 10, 73));
  CheckDlgButton(kIdNorte, BST_CHECKED);
  CheckDlgButton(kIdOeste, BST_CHECKED);
  CheckDlgButton(kIdRolBase, BST_CHECKED);
  Listar();
  return TRUE;
}

void CDlgTrasladarCoordenadas::InicioTrabajo() {
  // Cleared before the worker starts: cancelar_ begins as true and stays true after a cancelled
  // job, and either would make the new job see itself as cancelled.
  cancelar_ = false;
  ocupado_ = true;
  for (int id : kRoles) Mostrar(m_hWnd, id, false);
  Mostrar(m_hWnd, kIdTrasladar, false);
  for (int id : {kIdBarra, kIdPorcentaje, kIdCancelar}) Mostrar(m_hWnd, id, true);
  for (int id : kHemisferios) Activar(m_hWnd, id, false);
  for (int id : kEntradas) Activar(m_hWnd, id, false);
  barra_.SetRange(0, 100);
  barra_.SetStep(1);
  barra_.SetPos(0);
  SetDlgItemText(kIdPorcentaje, "0 %");
}

void CDlgTrasladarCoordenadas::FinTrabajo() {
  // Join comes first: once it returns, the worker writes nothing more and its results can be read
  // without a lock. Posting the end message is a job's last step, so the wait is short.
  trabajador_.Join();
  for (int id : kRoles) Mostrar(m_hWnd, id, true);
  Mostrar(m_hWnd, kIdTrasladar, true);
  for (int id : {kIdBarra, kIdPorcentaje, kIdCancelar}) Mostrar(m_hWnd, id, false);
  for (int id : kHemisferios) Activar(m_hWnd, id, true);
  for (int id : kEntradas) Activar(m_hWnd, id, true);
  ocupado_ = false;
}

void CDlgTrasladarCoordenadas::Listar() {
  lista_.ResetContent();
  entradas_.clear();
  if (plat::FileSize(fichero_) < 0) return MensajeError(ObtenerMensaje(1, 5, 109));
  InicioTrabajo();
  HWND ventana = m_hWnd;
  // The worker fills entradas_ in place while the list box is still empty, so Elegir finds no
  // selection and leaves the vector alone until the thread is joined.
  trabajador_.Start([this, ventana](plat::Worker& w) {
    const ResultadoTraslado r = ListarObservaciones(fichero_.c_str(), &entradas_, Progreso(ventana, w, cancelar_));
    if (!w.StopRequested()) ::PostMessage(ventana, kMensajeFinLista, static_cast<WPARAM>(r), 0);
  });
}

void CDlgTrasladarCoordenadas::Elegir() {
  const int i = lista_.GetCurSel();
  if (i < 0 || i >= static_cast<int>(entradas_.size())) return;
  int rol = 0;
  for (int k = 0; k < 3; ++k)
    if (IsDlgButtonChecked(kRoles[k]) == BST_CHECKED) rol = k;
  // The entry's second word is the point's name.
  const std::string& e = entradas_[static_cast<std::size_t>(i)];
  // In an entry such as "12 P5 41.5", a is 2 and b is 5, so the name is the two characters from
  // position 3, "P5". Without a second space the name runs to the end of the entry; without any
  // space it is empty.
  const std::size_t a = e.find(' ');
  const std::size_t b = a == std::string::npos ? a : e.find(' ', a + 1);
  const std::string nombre = a == std::string::npos ? "" : e.substr(a + 1, b == std::string::npos ? b : b - a - 1);
  char texto[320];
  // The label counts from 1 while marcas_ counts from 0: row 4 with the name P5 ends in "P5(5)"
  // and is stored as 4.
  std::snprintf(texto, sizeof texto, "%s: %s(%ld)", ObtenerMensaje(1, kTextosRol[rol][0], kTextosRol[rol][1]),
                nombre.c_str(), static_cast<long>(i + 1));
  SetDlgItemText(kRoles[rol], texto);
  marcas_[rol] = i;
}

void CDlgTrasladarCoordenadas::Trasladar() {
  if (ocupado_) return;
  const int avisos[3] = {135, 136, 137};
  for (int k = 0; k < 3; ++k)
    if (marcas_[k] < 0) return MensajeAviso(ObtenerMensaje(1, 9, avisos[k]));
  TextosNuevaBase t;
  for (int k = 0; k < 3; ++k) {
    t.latitud[k] = Texto(m_hWnd, kEntradas[k]);
    t.longitud[k] = Texto(m_hWnd, kEntradas[3 + k]);
  }
  t.altura = Texto(m_hWnd, kIdAltura);
  t.sur = IsDlgButtonChecked(kIdSur) == BST_CHECKED;
  t.oeste = IsDlgButtonChecked(kIdOeste) == BST_CHECKED;
  Traslado m;
  // The typed base is checked before anything is asked or written.
  if (int error = LeerNuevaBase(t, &m.latitud, &m.longitud, &m.altura)) return MensajeAviso(ObtenerMensaje(1, 9, error));
  m.base = marcas_[0], m.primero = marcas_[1], m.ultimo = marcas_[2];
  char nombre[CDlgSeleccionFichero::kLongitudRuta] = {}, ruta[CDlgSeleccionFichero::kLongitudRuta] = {};
  if (!SeleccionarFichero(nombre, ruta, "WGS-84", "w84", CDlgSeleccionFichero::kModoGuardar, ObtenerMensaje(0, 2, 66),
                          0, ""))
    return;
  destino_ = ruta;
  if (plat::FileSize(fichero_) < 0) return MensajeError(ObtenerMensaje(1, 5, 109));
  InicioTrabajo();
  HWND ventana = m_hWnd;
  // m is copied into the task because the local one dies when Trasladar returns. destino_ is read
  // through this, and the ocupado_ test above keeps a second move from replacing it meanwhile.
  trabajador_.Start([this, ventana, m](plat::Worker& w) {
    int escritos = 0;
    const ResultadoTraslado r =
        TrasladarObservaciones(fichero_.c_str(), destino_.c_str(), m, Progreso(ventana, w, cancelar_), &escritos);
    escritos_ = escritos;
    if (!w.StopRequested()) ::PostMessage(ventana, kMensajeFinTraslado, static_cast<WPARAM>(r), 0);
  });
}

LRESULT CDlgTrasladarCoordenadas::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kMensajePorcentaje) {
    // The bar advances by ones: standing at 25, it takes 15 steps for a message with 40. A lower
    // percentage leaves the bar where it is, though the text still shows it.
    const int p = static_cast<int>(wParam);
    while (barra_.GetPos() < p) barra_.StepIt();
    char texto[16];
    std::snprintf(texto, sizeof texto, "%d %%", p);
    SetDlgItemText(kIdPorcentaje, texto);
    return 0;
  }
  if (message == kMensajeFinLista) {
    FinTrabajo();
    if (static_cast<ResultadoTraslado>(wParam) == ResultadoTraslado::kSinFichero)
      MensajeError(ObtenerMensaje(1, 5, 109));
    // Runs whatever the result, so a cancelled listing still shows what entradas_ holds by then.
    // Rows are added in vector order because Elegir uses the selected row as the index.
    for (const std::string& e : entradas_) lista_.AddString(e.c_str());
    return 0;
  }
  if (message == kMensajeFinTraslado) {
    FinTrabajo();
    switch (static_cast<ResultadoTraslado>(wParam)) {
      case ResultadoTraslado::kHecho: {
        barra_.SetPos(100);
        char texto[400];
        std::snprintf(texto, sizeof texto, "%s.\n%d %s", ObtenerMensaje(1, 8, 69), escritos_, ObtenerMensaje(1, 1, 26));
        MensajeInformacion(texto);
        break;
      }
      case ResultadoTraslado::kErrorDestino:
        MensajeError((std::string(ObtenerMensaje(1, 5, 165)) + "\n" + destino_).c_str());
        break;
      case ResultadoTraslado::kSinFichero:
      case ResultadoTraslado::kSinBase:
        MensajeError(ObtenerMensaje(1, 5, 109));
        break;
      case ResultadoTraslado::kCancelado:
        break;
    }
    return 0;
  }
  return CDlgBase::WindowProc(message, wParam, lParam);
}

BOOL CDlgTrasladarCoordenadas::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (lParam) {
    const int id = LOWORD(wParam), codigo = HIWORD(wParam);
    if (id == kIdLista && codigo == LBN_SELCHANGE) {
      Elegir();
      return TRUE;
    }
    if (codigo == BN_CLICKED && id == kIdCancelar) {
      // Just raises the flag; the controls come back when the job notices it, ends and its message
      // reaches FinTrabajo.
      cancelar_ = true;
      return TRUE;
    }
    if (codigo == BN_CLICKED && id == kIdTrasladar) {
      Trasladar();
      return TRUE;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

// Closing is ignored during a job, so the user has to cancel it first or wait.
void CDlgTrasladarCoordenadas::OnCancel() {
  if (!ocupado_) CDlgBase::OnCancel();
}

// The stop request has to precede Join, which would otherwise wait for the whole job. Joining
// before the base class goes on keeps the worker from using the window or the members afterwards.
void CDlgTrasladarCoordenadas::OnDestroy() {
  trabajador_.RequestStop();
  trabajador_.Join();
  ocupado_ = false;
  CDlgBase::OnDestroy();
}
