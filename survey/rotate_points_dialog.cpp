/*
 * The caller hands over the points first through FijarPuntos, which keeps just their marks.
 * Opening the dialog then finds the points file, and OK checks the three fields and turns the
 * marked points in that file. A centre typed by hand and one taken from the coordinate entry both
 * end up in the same text controls, and OK reads it from there.
 */
#include "survey/rotate_points_dialog.h"

#include <cstdio>
#include <cstdlib>

#include "gnss/coordinate_entry.h"
#include "gnss/geographic_entry.h"
#include "project/coordinate_labels.h"
#include "project/current_job.h"
#include "project/job_file.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/geometry/unidades.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "survey/point_moves.h"

namespace {

constexpr double kSinLimite = -99999999.0;

// atof stops at the first character it can't use, so an empty field reads as 0.0 and "12.5abc" as
// 12.5. OnOK therefore validates the fields before it reads them.
double Leer(CWnd* dlg, int id) {
  char t[300] = "";
  dlg->GetDlgItemText(id, t, sizeof t);
  return std::atof(t);
}

}  // namespace

CDlgGirarPuntos::CDlgGirarPuntos(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonAceptar();
  AnadirBotonCancelar();
}

// Copies the block vector into one contiguous array, because PuntosMarcados takes a pointer and a
// count. Each call replaces the marks of the one before.
int CDlgGirarPuntos::FijarPuntos(const CVectorBloques<RegistroPunto>& puntos) {
  std::vector<RegistroPunto> p;
  for (int i = 0; i < puntos.Numero(); ++i) p.push_back(puntos[i]);
  marcados_ = PuntosMarcados(p.data(), static_cast<int>(p.size()));
  return marcados_.empty() ? 0 : 1;
}

BOOL CDlgGirarPuntos::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 2, 53));
  CDlgBase::OnInitDialog();
  // The path found here is the one OnOK rewrites, so without it the dialog closes before it fills
  // its controls.
  if (ObtenerFicheroProyecto(ruta_, 4, gFicheroProyecto) != 1) {
    MensajeError(ObtenerMensaje(0, 3, 84));
    EndDialog(IDCANCEL);
    return TRUE;
  }
  FijarTextoControl(this, kIdGrupoCentro, ObtenerMensaje(0, 2, 54));
  FijarTextoControl(this, kIdTituloAngulo, ObtenerMensaje(0, 2, 55));
  char ex[kLongitudNombreCoordenada], ey[kLongitudNombreCoordenada], ez[kLongitudNombreCoordenada];
  NombresCoordenadas(ex, ey, ez);
  FijarTextoControl(this, 1614, ex);
  FijarTextoControl(this, 1615, ey);
  for (int id : {kIdCentroX, kIdCentroY, kIdAngulo}) FijarTextoControl(this, id, "0.000");
  return TRUE;
}

BOOL CDlgGirarPuntos::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kIdElegir) {
    Elegir();
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgGirarPuntos::Elegir() {
  EntradaCoordenadas e;
  // The dialog has no height control, so the height travels through z_ and is offered again at the
  // next pick; the turn itself uses 0.0.
  e.x = Leer(this, kIdCentroX), e.y = Leer(this, kIdCentroY), e.z = z_;
  if (PedirCoordenadas(e) != IDOK) return;
  z_ = e.z;
  char t[64];
  // Three decimals are what OK will read back: a centre of 1234.56789 turns the points about
  // 1234.568.
  std::snprintf(t, sizeof t, "%0.3lf", e.x);
  FijarTextoControl(this, kIdCentroX, t);
  std::snprintf(t, sizeof t, "%0.3lf", e.y);
  FijarTextoControl(this, kIdCentroY, t);
}

void CDlgGirarPuntos::OnOK() {
  // The first field that fails leaves the dialog open and the file untouched.
  for (int id : {kIdCentroX, kIdCentroY, kIdAngulo})
    if (!ValidarControl(this, id, kCampoReal, kSinLimite, kSinLimite)) return;
  // The turn works in gons, 400 to a full circle, so 90 typed in degrees becomes 100.
  const double gons = AnguloAGons(gUnidadAngulos, Leer(this, kIdAngulo));
  const PuntoXYZ centro(Leer(this, kIdCentroX), Leer(this, kIdCentroY), 0.0);
  if (GirarPuntosFichero(ruta_, marcados_, centro, gons)) MensajeInformacion(ObtenerMensaje(0, 4, 70));
  else MensajeError(ObtenerMensaje(0, 3, 85));
  EndDialog(IDOK);
}
