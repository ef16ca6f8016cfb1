/*
 * Runs the job's properties screen from its opening to OK or Cancel. OnInitDialog fills what is at
 * hand and starts a worker, whose posted message makes WindowProc call MostrarSistemas to load
 * codigos_ from the settings or the job's own block. The description text is more than display:
 * DescribirSRC leaves it empty when the main system has no name, and OnOK refuses to go on while
 * it is empty. The worker holds only the window handle, and OK, Cancel and destruction stop and
 * join it before the base class goes on closing.
 */
#include "app/startup/job_properties_screen.h"

#include <cstdio>
#include <cstring>

#include "app/startup/job_properties.h"
#include "geodesy/epsg_records.h"
#include "gnss/observation_file.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "project/current_job.h"
#include "project/job_crs.h"
#include "project/job_file.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"
#include "shell/settings_record.h"

namespace {

// Posted by the worker when the screen has been up for 750 ms.
constexpr UINT kMensajeDescribir = WM_APP + 2;

// On a landscape screen the fields stand in two columns (dialog units, like
// the template), so everything stays on screen.
const LugarControl kApaisado[] = {
    {CDlgPropiedadesProyecto::kIdEtiquetaProyecto, 3, 15, 179, 9},
    {CDlgPropiedadesProyecto::kIdProyecto, 3, 25, 179, 12},
    {CDlgPropiedadesProyecto::kIdEtiquetaSistemas, 3, 42, 83, 9},
    {CDlgPropiedadesProyecto::kIdCambiarSistemas, 88, 40, 22, 12},
    {CDlgPropiedadesProyecto::kIdDescripcion, 3, 54, 107, 44},
    {CDlgPropiedadesProyecto::kIdEtiquetaLocal, 114, 42, 68, 9},
    {CDlgPropiedadesProyecto::kIdSistemaLocal, 114, 54, 68, 70},
    {CDlgPropiedadesProyecto::kIdEtiquetaCodigos, 3, 103, 179, 9},
    {CDlgPropiedadesProyecto::kIdCodigos, 3, 113, 179, 12},
};

DialogoSistemasProyecto& Dialogo() {
  static DialogoSistemasProyecto d;
  return d;
}

void Copiar(char* destino, std::size_t tamano, const char* texto) { plat::CopyBounded(destino, tamano, texto ? texto : ""); }

void CopiarCodigos(CodigosSRC& c, const char* src, const char* td, const char* srcV, const char* tdV) {
  Copiar(c.SRC, sizeof c.SRC, src);
  Copiar(c.Transformacion, sizeof c.Transformacion, td);
  Copiar(c.SRCVertical, sizeof c.SRCVertical, srcV);
  Copiar(c.TransformacionVertical, sizeof c.TransformacionVertical, tdV);
}

// The system's name, or empty after showing the lookup's error text.
bool NombreSRC(const char* codigo, int tipo, std::string& nombre) {
  CVectorSRCEPSG lista;
  char error[512] = {};
  // A lookup that succeeds with no records counts as a failure, and the first record gives the
  // name when there are several.
  if (lista.CargarConParametros(gCarpetaGeodesia, codigo, tipo, error) && lista.Numero() > 0) {
    nombre = lista[0].nombre;
    return true;
  }
  if (error[0]) MensajeError(error);
  return false;
}

}  // namespace

void FijarDialogoSistemasProyecto(DialogoSistemasProyecto dialogo) { Dialogo() = std::move(dialogo); }

// A vertical system that cannot be named only loses its part of the text, while a main system that
// cannot be named empties it all. With names A and B the result is A, a line with +, and B.
std::string CDlgPropiedadesProyecto::DescribirSRC(const char* src, const char* srcVertical) {
  if (!src || !src[0]) return {};
  std::string texto;
  if (!NombreSRC(src, 2, texto)) return {};
  std::string vertical;
  if (srcVertical && srcVertical[0] && NombreSRC(srcVertical, 3, vertical)) texto += "\r\n+\r\n" + vertical;
  return texto;
}

CDlgPropiedadesProyecto::CDlgPropiedadesProyecto(CWnd* padre) : CDlgBase(kPlantilla, padre) {}

CDlgPropiedadesProyecto::~CDlgPropiedadesProyecto() = default;

void CDlgPropiedadesProyecto::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdSistemaLocal, local_);
}

BOOL CDlgPropiedadesProyecto::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 2, 35));
  AnadirBotonAceptar();
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) {
    ColocarControles(m_hWnd, kApaisado);
  }
  SetDlgItemText(kIdProyecto, gFicheroProyecto);
  // Off until MostrarSistemas has loaded codigos_; a change made earlier would start from unloaded
  // codes and be overwritten by that load.
  GetDlgItem(kIdCambiarSistemas)->EnableWindow(FALSE);
  SetDlgItemText(kIdEtiquetaProyecto, ObtenerMensaje(1, 1, 1));
  SetDlgItemText(kIdEtiquetaSistemas, ObtenerMensaje(1, 9, 180));
  SetDlgItemText(kIdEtiquetaLocal, ObtenerMensaje(1, 9, 177));
  SetDlgItemText(kIdEtiquetaCodigos, ObtenerMensaje(1, 2, 126));
  LlenarSistemasLocales();
  char codigos[kLongitudRutaProyecto];
  if (ObtenerFicheroCodigos(codigos) == 1) SetDlgItemText(kIdCodigos, codigos);
  // A copy of the handle, so the worker never reaches into this object.
  HWND ventana = m_hWnd;
  descripcion_.Start([ventana](plat::Worker& w) {
    // The worker only says when; the screen fills itself on its own thread,
    // so nothing is written into a screen that has closed.
    if (w.SleepFor(kEsperaDescripcion)) ::PostMessage(ventana, kMensajeDescribir, 0, 0);
  });
  return TRUE;
}

// Entry 0 is the choice of no local system, which OnOK passes on as an empty name; the files
// follow from entry 1.
void CDlgPropiedadesProyecto::LlenarSistemasLocales() {
  local_.ResetContent();
  local_.AddString(ObtenerMensaje(1, 6, 13));
  char patron[kLongitudRutaProyecto + 8];
  // Adds no separator, so the folder must already end in one. The 8 extra bytes cover the five
  // characters of *.ntr and the terminator.
  std::snprintf(patron, sizeof patron, "%s*.ntr", gCarpetaProyecto);
  WIN32_FIND_DATA datos;
  HANDLE busqueda = FindFirstFile(patron, &datos);
  if (busqueda != INVALID_HANDLE_VALUE) {
    do {
      // In a do-while, continue still evaluates the condition, so FindNextFile moves on past the
      // folder.
      if (datos.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
      std::string nombre = datos.cFileName;
      // Cuts at the last dot only: obra.v2.ntr is listed as obra.v2.
      std::size_t punto = nombre.rfind('.');
      if (punto != std::string::npos) nombre.erase(punto);
      local_.AddString(nombre.c_str());
    } while (FindNextFile(busqueda, &datos));
    FindClose(busqueda);
  }
  local_.SetCurSel(0);
}

LRESULT CDlgPropiedadesProyecto::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kMensajeDescribir) {
    MostrarSistemas();
    return 0;
  }
  return CDlgBase::WindowProc(message, wParam, lParam);
}

void CDlgPropiedadesProyecto::MostrarSistemas() {
  CWaitCursor espera;
  if (nuevo_) {
    const RegistroConfiguracion& c = gConfiguracion;
    CopiarCodigos(codigos_, c.UltimoSRCProyectado, c.UltimoTdGeodesico, c.UltimoSRCVertical, c.UltimoTdVertical);
    SetDlgItemText(kIdDescripcion, DescribirSRC(codigos_.SRC, codigos_.SRCVertical).c_str());
    GetDlgItem(kIdCambiarSistemas)->EnableWindow(TRUE);
    return;
  }
  SistemaCoordenadasProyecto sistema;
  IniciarSistemaCoordenadasProyecto(sistema);
  // An unreadable block leaves the description empty and the change button off, so OK cannot store
  // anything over it.
  if (!LeerSistemaCoordenadasProyecto(sistema)) return;
  CopiarCodigos(codigos_, sistema.CodigoSRC, sistema.CodigoTransformacion, sistema.CodigoSRCVertical,
                sistema.CodigoTransformacionVertical);
  SetDlgItemText(kIdDescripcion, DescribirSRC(codigos_.SRC, codigos_.SRCVertical).c_str());
  int elegido = 0;
  for (int i = 1; i < local_.GetCount(); ++i) {
    if (plat::EqualsNoCase(local_.GetLBText(i), sistema.SistemaLocal)) {
      elegido = i;
      break;
    }
  }
  local_.SetCurSel(elegido);
  // Recorded points were measured in these systems: they stay.
  CFicheroGPS observaciones;
  GetDlgItem(kIdCambiarSistemas)->EnableWindow(observaciones.TienePuntos() ? FALSE : TRUE);
}

void CDlgPropiedadesProyecto::CambiarSistemas() {
  if (!Dialogo()) return;
  // The hook works on a copy, so leaving it without OK keeps codigos_ as it was.
  CodigosSRC elegidos = codigos_;
  if (!Dialogo()(ObtenerMensaje(1, 9, 180), elegidos)) return;
  codigos_ = elegidos;
  SetDlgItemText(kIdDescripcion, DescribirSRC(codigos_.SRC, codigos_.SRCVertical).c_str());
}

BOOL CDlgPropiedadesProyecto::OnCommand(WPARAM wParam, LPARAM lParam) {
  // A nonzero lParam means the message comes from a control, not from a menu or accelerator with
  // the same id.
  if (lParam && LOWORD(wParam) == kIdCambiarSistemas && HIWORD(wParam) == BN_CLICKED) {
    CambiarSistemas();
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgPropiedadesProyecto::OnOK() {
  // Also true before the worker's message has been handled, which keeps unloaded codes from being
  // stored.
  if (GetDlgItemText(kIdDescripcion).empty()) {
    MensajeAviso(ObtenerMensaje(1, 6, 173));
    return;
  }
  std::string local;
  int i = local_.GetCurSel();
  if (i > 0) local = local_.GetLBText(i);
  if (!AceptarPropiedadesProyecto(codigos_, local.c_str(), nuevo_)) return;
  PararDescripcion();
  CDlgBase::OnOK();
}

void CDlgPropiedadesProyecto::OnCancel() {
  PararDescripcion();
  CDlgBase::OnCancel();
}

// Runs after OK or Cancel too, so PararDescripcion has to tolerate a worker that has already been
// joined.
void CDlgPropiedadesProyecto::OnDestroy() {
  PararDescripcion();
  CDlgBase::OnDestroy();
}

void CDlgPropiedadesProyecto::PararDescripcion() {
  // The request comes first because Join alone would wait out what is left of the 750 ms.
  descripcion_.RequestStop();
  descripcion_.Join();
}
