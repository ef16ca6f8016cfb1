/*
 * Collects the parameters of a regular grid, has GenerarMalla build its points and appends them to
 * the points file given through FijarFichero, which must be called before accepting. Elegir sets
 * the two end points and Contorno turns picked positions into the vertices that limit the grid.
 * OnOK reads the remaining fields, generates in memory and rewrites the file last. Any failure on
 * that path shows a message and leaves the dialog open.
 */
#include "survey/point_grid_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "gnss/coordinate_entry.h"
#include "gnss/geographic_entry.h"
#include "project/data_files.h"
#include "project/job_file.h"
#include "project/typed_access.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "survey/contour_picker.h"
#include "survey/point_grid.h"

namespace {

constexpr double kSinLimite = -99999999.0;

// Text that is not a number reads as 0, so OnOK validates the fields before it calls this.
double Leer(CWnd* dlg, int id) {
  char t[300] = "";
  dlg->GetDlgItemText(id, t, sizeof t);
  return std::atof(t);
}

}  // namespace

CDlgMallaPuntos::CDlgMallaPuntos(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonAceptar();
  AnadirBotonCancelar();
}

void CDlgMallaPuntos::FijarFichero(const char* ruta) { std::snprintf(ruta_, sizeof ruta_, "%s", ruta); }

BOOL CDlgMallaPuntos::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 1, 24));
  CDlgBase::OnInitDialog();
  FijarTextoControl(this, 2134, ObtenerMensaje(0, 7, 88));
  FijarTextoControl(this, 2135, ObtenerMensaje(0, 7, 89));
  FijarTextoControl(this, 2136, ObtenerMensaje(0, 7, 90));
  FijarTextoControl(this, 1787, ObtenerMensaje(0, 7, 91));
  FijarTextoControl(this, 2137, ObtenerMensaje(0, 7, 92));
  FijarTextoControl(this, 2138, ObtenerMensaje(0, 7, 93));
  FijarTextoControl(this, kIdContorno, ObtenerMensaje(0, 7, 94));
  FijarTextoControl(this, kIdTresbolillo, ObtenerMensaje(0, 7, 95));
  // The contour button stays disabled until the limit box is ticked.
  if (CWnd* c = GetDlgItem(kIdContorno)) c->EnableWindow(FALSE);
  Contar();
  return TRUE;
}

// The catalogue text is itself the format, so in every language it must take exactly one int.
void CDlgMallaPuntos::Contar() {
  char t[64];
  std::snprintf(t, sizeof t, ObtenerMensaje(0, 7, 97), indices_.Numero());
  FijarTextoControl(this, kIdCuenta, t);
}

BOOL CDlgMallaPuntos::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdElegirP:
        Elegir(p_, kIdNombreP);
        return TRUE;
      case kIdElegirQ:
        Elegir(q_, kIdNombreQ);
        return TRUE;
      case kIdContorno:
        Contorno();
        return TRUE;
      case kIdLimitar: {
        const bool marcado = IsDlgButtonChecked(kIdLimitar) == BST_CHECKED;
        // Clearing the box drops both the picked positions and their vertices, because OnOK looks
        // only at contorno_ and never at the box. Ticking it again therefore starts without a
        // contour.
        if (!marcado) {
          indices_.LiberarBloques();
          contorno_.LiberarBloques();
          FijarTextoControl(this, kIdCuenta, "...");
        }
        if (CWnd* c = GetDlgItem(kIdContorno)) c->EnableWindow(marcado ? TRUE : FALSE);
        return TRUE;
      }
      default:
        break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgMallaPuntos::Elegir(PuntoXYZ& punto, int idNombre) {
  EntradaCoordenadas e;
  e.x = punto.x, e.y = punto.y, e.z = punto.z;
  if (PedirCoordenadas(e) != IDOK) {
    FijarTextoControl(this, idNombre, "");
    return;
  }
  punto = PuntoXYZ(e.x, e.y, e.z);
  // A typed point has no name: its source says where it came from.
  FijarTextoControl(this, idNombre, e.nombre[0] ? e.nombre : e.fuente);
}

// `indices_` holds positions in the job's points file, which may differ from the file the grid
// goes to. The old vertices are freed before the count is tested, so they cannot outlive a new
// selection; with fewer than 3 positions the contour stays empty and the grid is not limited.
void CDlgMallaPuntos::Contorno() {
  if (!ElegirContorno(this, indices_)) return;
  Contar();
  contorno_.LiberarBloques();
  if (indices_.Numero() < 3) return;
  char ruta[300];
  CVectorBloques<RegistroPunto> job(128);
  if (!ObtenerFicheroPuntos(ruta) || LeerFicheroPuntos(job, ruta) != 1) return;
  for (int i = 0; i < indices_.Numero(); ++i)
    if (indices_[i] >= 0 && indices_[i] < job.Numero()) contorno_.Anadir(job[indices_[i]]);
}

void CDlgMallaPuntos::OnOK() {
  // Non-numbers would read as 0 and be refused below under another name.
  if (!ValidarControl(this, kIdFilas, kCampoReal, kSinLimite, kSinLimite) ||
      !ValidarControl(this, kIdH, kCampoReal, kSinLimite, kSinLimite) ||
      !ValidarControl(this, kIdV, kCampoReal, kSinLimite, kSinLimite))
    return;
  ParametrosMalla m;
  m.p = p_, m.q = q_;
  // The field is validated as a real number and the cast drops any fraction: 3.9 gives 3 rows.
  m.filas = static_cast<int>(Leer(this, kIdFilas));
  m.h = Leer(this, kIdH), m.v = Leer(this, kIdV);
  m.tresbolillo = IsDlgButtonChecked(kIdTresbolillo) == BST_CHECKED;
  for (int i = 0; i < contorno_.Numero(); ++i)
    m.contorno.emplace_back(contorno_[i].X, contorno_[i].Y, contorno_[i].Z);
  RegistroPunto primero{};
  // The record prepared here is the pattern for the whole grid: its name gives the first number
  // and its other fields are copied to each point.
  NuevoPunto(primero, ruta_);
  std::vector<RegistroPunto> nuevos;
  // With P (0, 0), Q (10, 0), 2 rows and both spacings 5, the first row has points at 0, 5 and 10.
  // A staggered second row has them at 2.5 and 7.5, so 5 points result. If the first name is 12,
  // they are named 12 to 16.
  if (!GenerarMalla(m, primero, ObtenerMensaje(0, 7, 96), nuevos)) {
    MensajeError(ObtenerMensaje(0, 4, 12));
    return;
  }
  CVectorBloques<RegistroPunto> todos(128);
  // A file that exists but cannot be read is not overwritten by the grid alone.
  if (ExisteFichero(ruta_) && LeerFicheroPuntos(todos, ruta_) != 1) {
    MensajeError(ObtenerMensaje(0, 4, 35));
    return;
  }
  for (const RegistroPunto& r : nuevos) todos.Anadir(r);
  // The whole list is written, earlier points first and the new ones after them, so existing
  // positions in the file do not shift.
  if (GrabarFicheroPuntos(ruta_, todos) != 1) {
    MensajeError(ObtenerMensaje(0, 4, 19));
    return;
  }
  char t[300];
  std::snprintf(t, sizeof t, "%s%d", ObtenerMensaje(0, 4, 77), static_cast<int>(nuevos.size()));
  MensajeInformacion(t);
  CDlgBase::OnOK();
}
