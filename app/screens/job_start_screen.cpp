#include "app/screens/job_start_screen.h"

#include "app/startup/job_life_cycle.h"
#include "platform/core/text.h"
#include "project/current_job.h"
#include "project/data_files.h"
#include "shell/control_text.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"
#include "shell/settings_record.h"

CDlgProyectoInicio::CDlgProyectoInicio(CWnd* padre) : CDlgBase(kPlantilla, padre) {}

BOOL CDlgProyectoInicio::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 1, 1));
  // Without a job the surveyor leaves the program from here.
  AnadirBotonAceptar();
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  FijarTextoControl(this, kSeleccionar, ObtenerMensaje(1, 3, 2));
  FijarTextoControl(this, kNuevo, ObtenerMensaje(1, 3, 3));
  FijarTextoControl(this, kUltimo, ObtenerMensaje(1, 3, 1));
  FijarTextoControl(this, kEtiquetaNombre, ObtenerMensaje(0, 6, 22));
  FijarTextoControl(this, kEtiquetaCarpeta, ObtenerMensaje(0, 6, 185));
  const char* ultimo = gConfiguracion.UltimoProyecto;
  if (ultimo[0] && ExisteFichero(ultimo)) {
    char nombre[kLongitudRutaProyecto], carpeta[kLongitudRutaProyecto];
    NombreDeRuta(nombre, ultimo);
    CarpetaDeRuta(carpeta, ultimo);
    FijarTextoControl(this, kNombre, nombre);
    FijarTextoControl(this, kCarpeta, carpeta);
  } else {
    for (int id : {kUltimo, kEtiquetaNombre, kNombre, kEtiquetaCarpeta, kCarpeta})
      if (CWnd* c = GetDlgItem(id)) c->EnableWindow(FALSE);
  }
  return TRUE;
}

BOOL CDlgProyectoInicio::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kNuevo:
      case kSeleccionar:
        // Both start in the file chooser, installed by the program at
        // start-up; without it nothing is chosen and the screen stays.
        if (!SelectorFicheroDisponible()) return TRUE;
        Terminar(LOWORD(wParam) == kNuevo ? CrearCarpetaProyecto() : SeleccionarProyecto());
        return TRUE;
      case kUltimo: {
        // The life cycle reads the path while it changes the settings.
        char ultimo[kLongitudRutaProyecto];
        plat::CopyBounded(ultimo, sizeof ultimo, gConfiguracion.UltimoProyecto);
        Terminar(AbrirProyecto(ultimo));
        return TRUE;
      }
      default:
        break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgProyectoInicio::Terminar(int resultado) {
  if (resultado == 1) EndDialog(kFinProyectoElegido);
}
