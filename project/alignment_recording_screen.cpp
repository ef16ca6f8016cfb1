#include "project/alignment_recording_screen.h"

#include "platform/core/files.h"
#include "project/current_job.h"
#include "project/file_browser_screen.h"
#include "project/job_file.h"
#include "shell/control_text.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

PantallaGrabacionEje& Pantalla() {
  static PantallaGrabacionEje pantalla;
  return pantalla;
}

std::string ConExtension(const std::string& ruta, const char* extension) {
  const std::size_t barra = ruta.find_last_of('\\');
  const std::size_t punto = ruta.find_last_of('.');
  const std::string base = punto != std::string::npos && (barra == std::string::npos || punto > barra)
                               ? ruta.substr(0, punto)
                               : ruta;
  return base + "." + extension;
}

std::string NombreConExtension(const std::string& ruta) {
  const std::size_t barra = ruta.find_last_of('\\');
  return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

}  // namespace

void FijarPantallaGrabacionEje(PantallaGrabacionEje pantalla) { Pantalla() = std::move(pantalla); }

CDlgGrabarEje::CDlgGrabarEje(CWnd* padre) : CDlgBase(kPlantilla, padre) {}

void CDlgGrabarEje::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Check(dx, kIdUsarActual, usarActual_);
  DDX_Check(dx, kIdRasante, rasante_);
  DDX_Check(dx, kIdLongitudinal, longitudinal_);
  DDX_Text(dx, kIdNombre, nombre_);
}

BOOL CDlgGrabarEje::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 1, 29));
  AnadirBotonAceptar();
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  char ruta[kLongitudRutaProyecto] = "";
  if (gFicheroProyecto[0] && ObtenerFicheroProyecto(ruta, 1, gFicheroProyecto) != 1) ruta[0] = '\0';
  opciones_.eje = ruta;
  nombre_ = NombreConExtension(opciones_.eje);
  FijarTextoControl(this, kIdUsarActual, ObtenerMensaje(0, 10, 45));
  FijarTextoControl(this, kIdRasante, ObtenerMensaje(0, 10, 43));
  FijarTextoControl(this, kIdLongitudinal, ObtenerMensaje(0, 10, 44));
  FijarTextoControl(this, kIdEtiquetaEje, ObtenerMensaje(0, 10, 42));
  UpdateData(FALSE);
  return TRUE;
}

BOOL CDlgGrabarEje::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kIdElegir && HIWORD(wParam) == BN_CLICKED) {
    ElegirEje();
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgGrabarEje::ElegirEje() {
  UpdateData(TRUE);
  char nombre[CDlgSeleccionFichero::kLongitudRuta] = "", ruta[CDlgSeleccionFichero::kLongitudRuta] = "";
  if (!SeleccionarFichero(nombre, ruta, "", "eje", CDlgSeleccionFichero::kModoGuardar, "", 0, "") || !ruta[0])
    return;
  opciones_.eje = ruta;
  // The browser asked before naming an existing file.
  confirmado_ = ruta;
  nombre_ = NombreConExtension(opciones_.eje);
  UpdateData(FALSE);
}

std::vector<std::string> CDlgGrabarEje::FicherosEscritos(const OpcionesGrabarEje& o) {
  std::vector<std::string> f{o.eje};
  if (o.grabarRasante) f.push_back(ConExtension(o.eje, "ras"));
  if (o.grabarLongitudinal) f.push_back(ConExtension(o.eje, "lon"));
  return f;
}

// The recording empties and rewrites the alignment and its outputs: a file
// holding data is replaced only when the surveyor says so.
bool CDlgGrabarEje::ConfirmarSobrescritura() {
  for (const std::string& ruta : FicherosEscritos(opciones_)) {
    if (ruta == confirmado_ || plat::FileSize(ruta) <= 0) continue;
    const std::string pregunta = std::string(ObtenerMensaje(0, 7, 82)) + "\n" + ruta;
    if (!PreguntaSiNo(pregunta.c_str())) return false;
  }
  return true;
}

void CDlgGrabarEje::OnOK() {
  UpdateData(TRUE);
  opciones_.usarActual = usarActual_ != 0;
  opciones_.grabarRasante = rasante_ != 0;
  opciones_.grabarLongitudinal = longitudinal_ != 0;
  if (opciones_.eje.empty()) {
    MensajeError(ObtenerMensaje(0, 5, 40));
  } else {
    if (!ConfirmarSobrescritura()) return;
    // Installed by the program at start-up.
    if (Pantalla()) Pantalla()(opciones_, this);
  }
  CDlgBase::OnOK();
}
