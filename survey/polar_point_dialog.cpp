/*
 * Computes a point from a known one by distance and azimuth and can add it to the job's points
 * file. The three steps run in order: Elegir sets the known point, Calcular fills the result
 * fields, and Grabar stores what those fields hold. The flags conocido_ and calculado_ guard the
 * last two steps, and the store button is enabled and disabled together with calculado_.
 */
#include "survey/polar_point_dialog.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gnss/coordinate_entry.h"
#include "gnss/geographic_entry.h"
#include "gnss/rover_setup.h"
#include "project/coordinate_labels.h"
#include "project/current_job.h"
#include "project/data_files.h"
#include "project/job_file.h"
#include "project/typed_access.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

constexpr double kSinLimite = -99999999.0;
constexpr double kPi = 3.14159265358979323846;

// Landscape: the known point, distance and azimuth on the left; the
// results and the point to store on the right.
constexpr LugarControl kApaisado[] = {
    {1553, 4, 14, 60, 10},  {1709, 66, 13, 24, 14}, {1710, 4, 27, 86, 10},  {6012, 4, 40, 40, 10},
    {6013, 46, 39, 44, 12}, {6014, 4, 54, 40, 10},  {6015, 46, 53, 44, 12}, {1269, 4, 69, 86, 14},
    {1831, 94, 14, 92, 9},  {1032, 94, 23, 92, 10}, {1832, 94, 35, 92, 9},  {1033, 94, 44, 92, 10},
    {1833, 94, 56, 92, 9},  {1034, 94, 65, 92, 10}, {6018, 94, 78, 44, 10}, {6019, 94, 88, 44, 12},
    {6016, 140, 78, 46, 10}, {6017, 140, 88, 46, 12}, {1196, 161, 102, 25, 21},
};

double Leer(CWnd* dlg, int id) {
  char t[300] = "";
  dlg->GetDlgItemText(id, t, sizeof t);
  return std::atof(t);
}

}  // namespace

CDlgPolaresRectangulares::CDlgPolaresRectangulares(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
}

BOOL CDlgPolaresRectangulares::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 7, 99));
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  // The button can be subclassed only once its window exists, so this follows the base class call.
  // It starts disabled because there is no result to store yet.
  grabar_.SubclassDlgItem(kIdGrabar, this);
  grabar_.LoadBitmaps(473, 474, 479, 0);
  grabar_.EnableWindow(FALSE);
  struct Texto {
    int id, grupo, indice;
  } textos[] = {{1553, 2, 67}, {6012, 1, 91}, {6014, 1, 84}, {6018, 3, 70}, {6016, 2, 61}, {kIdCalcular, 1, 87}};
  for (const Texto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(1, t.grupo, t.indice));
  char ex[kLongitudNombreCoordenada], ey[kLongitudNombreCoordenada], ez[kLongitudNombreCoordenada];
  // The result labels come from the same naming helper for all three axes instead of fixed
  // catalogue entries.
  NombresCoordenadas(ex, ey, ez);
  FijarTextoControl(this, 1831, ex);
  FijarTextoControl(this, 1832, ey);
  FijarTextoControl(this, 1833, ez);
  FijarTextoControl(this, kIdDistancia, "0.000");
  FijarTextoControl(this, kIdAcimut, "0.000");
  return TRUE;
}

BOOL CDlgPolaresRectangulares::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdElegir:
        Elegir();
        return TRUE;
      case kIdCalcular:
        Calcular();
        return TRUE;
      case kIdGrabar:
        Grabar();
        return TRUE;
      default:
        break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

// The entry opens with the last accepted coordinates. Cancelling only blanks the source text: the
// coordinates and conocido_ keep their values.
void CDlgPolaresRectangulares::Elegir() {
  EntradaCoordenadas e;
  e.x = x_, e.y = y_, e.z = z_;
  if (PedirCoordenadas(e) != IDOK) {
    FijarTextoControl(this, kIdFuente, "");
    return;
  }
  x_ = e.x, y_ = e.y, z_ = e.z;
  conocido_ = true;
  FijarTextoControl(this, kIdFuente, e.fuente[0] ? e.fuente : e.nombre);
}

void CDlgPolaresRectangulares::Calcular() {
  // Without a known point the result would be an offset from (0, 0, 0),
  // and a typo in a field would read as 0: neither may be stored.
  if (!conocido_) return MensajeAviso(ObtenerMensaje(1, 7, 73));
  if (!ValidarControl(this, kIdDistancia, kCampoReal, kSinLimite, kSinLimite) ||
      !ValidarControl(this, kIdAcimut, kCampoReal, kSinLimite, kSinLimite))
    return;
  // The azimuth field is read in gons, 200 to a half turn, and converted to radians for the sine
  // and cosine.
  const double d = Leer(this, kIdDistancia), a = Leer(this, kIdAcimut) * kPi / 200.0;
  // The azimuth is clockwise from north, so the sine goes to X and the cosine to Y. From (1000,
  // 2000) a distance of 50 at 100 gons gives (1050, 2000). The height is carried over from the
  // known point, which makes the distance a horizontal one.
  const double v[3] = {x_ + d * std::sin(a), y_ + d * std::cos(a), z_};
  const int ids[3] = {kIdX, kIdY, kIdZ};
  for (int i = 0; i < 3; ++i) {
    char t[64];
    std::snprintf(t, sizeof t, "%0.3lf", v[i]);
    FijarTextoControl(this, ids[i], t);
  }
  calculado_ = true;
  grabar_.EnableWindow(TRUE);
}

// Each calculation can be stored once. A missing number or a rejected field returns before
// calculado_ is cleared, so the user can correct it and press the button again without
// recalculating.
void CDlgPolaresRectangulares::Grabar() {
  if (!calculado_) return;
  char ruta[kLongitudRutaProyecto];
  if (!ObtenerFicheroPuntos(ruta)) return;
  RegistroPunto r;
  // Fills the record with defaults for this file; the number, code, attribute and coordinates are
  // then replaced from the dialog.
  NuevoPunto(r, ruta);
  char numero[300] = "";
  GetDlgItemText(kIdNumero, numero, sizeof numero);
  if (!numero[0]) return MensajeAviso(ObtenerMensaje(1, 7, 104));
  // The upper limits leave room for the terminating null, so an accepted number or code fits its
  // field uncut. The number needs at least one character, while the code may be blank.
  if (!ValidarControl(this, kIdNumero, kCampoNombre, 1, static_cast<int>(sizeof r.Nombre) - 1) ||
      !ValidarControl(this, kIdCodigo, kCampoNombre, 0, static_cast<int>(sizeof r.Codigo) - 1))
    return;
  std::snprintf(r.Nombre, sizeof r.Nombre, "%s", numero);
  // A blank or tab would split the point's line when it is read back.
  NombrePuntoSeguro(r.Nombre);
  GetDlgItemText(kIdCodigo, r.Codigo, sizeof r.Codigo);
  // An empty attribute does not read as 1, so the new point does not count as marked for
  // PuntosMarcados.
  r.Atributo[0] = '\0';
  // The coordinates are read back from the result fields, so the stored values carry the three
  // decimals shown: 1050.12345 is stored as 1050.123.
  r.X = Leer(this, kIdX), r.Y = Leer(this, kIdY), r.Z = Leer(this, kIdZ);
  // The flag and button are reset before the write, so after a failed write too the point must be
  // calculated again before another attempt.
  calculado_ = false;
  grabar_.EnableWindow(FALSE);
  if (!AnadirRegistroFichero(ruta, kDatosPunto, &r)) return MensajeError(ObtenerMensaje(0, 3, 20));
  char texto[512];
  std::snprintf(texto, sizeof texto, "%s %s", ObtenerMensaje(0, 4, 68), r.Nombre);
  MensajeInformacion(texto);
}
