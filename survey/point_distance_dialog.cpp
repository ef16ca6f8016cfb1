/*
 * Shows the plan distance, azimuth, grade and coordinate differences from a start point to an end
 * point. Button clicks arrive in OnCommand, which either has Elegir fill one of the two points
 * through the coordinate entry or runs Calcular. Calcular does nothing but warn until both points
 * are marked as chosen. Its results go only to the controls, and a new choice does not refresh
 * them: they change at the next calculation.
 */
#include "survey/point_distance_dialog.h"

#include <cmath>
#include <cstdio>

#include "gnss/coordinate_entry.h"
#include "project/coordinate_labels.h"
#include "shell/control_text.h"
#include "shell/framework/control_places.h"
#include "shell/geometry/angulos.h"
#include "shell/geometry/unidades.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

namespace {

// Landscape: the two points and "Calcular" on the left, the results on the
// right.
constexpr LugarControl kApaisado[] = {
    {1766, 4, 14, 60, 10},   {1021, 4, 24, 60, 12},   {1030, 66, 23, 24, 14},  {1767, 4, 38, 60, 10},
    {1022, 4, 50, 60, 12},   {1031, 66, 49, 24, 14},  {1023, 4, 68, 86, 14},   {1630, 94, 14, 52, 10},
    {1024, 148, 14, 38, 10}, {1503, 94, 27, 52, 10},  {1025, 148, 27, 38, 10}, {1546, 94, 40, 52, 10},
    {1029, 148, 40, 38, 10}, {1768, 94, 53, 52, 10},  {1027, 148, 53, 38, 10}, {1769, 94, 66, 52, 10},
    {1028, 148, 66, 38, 10}, {1770, 94, 79, 52, 10},  {1026, 148, 79, 38, 10},
};

// `formato` must take exactly one double.
void Numero(CWnd* dlg, int id, const char* formato, double v) {
  char t[64];
  std::snprintf(t, sizeof t, formato, v);
  FijarTextoControl(dlg, id, t);
}

}  // namespace

// A rise of 0.9 over 5 gives 18 and prints "18 %"; -0.99 over 5 gives -19.8 and prints "-19 %".
// With -0.02 over 5, truncating -0.4 leaves a negative zero, which the last test replaces so that
// the text reads "0 %". A zero distance skips the division.
void TextoPendientePorcentaje(char* texto, int tamano, double dz, double distancia) {
  double pendiente = distancia == 0.0 ? 0.0 : DividirSeguro(dz, distancia) * 100.0;
  // Decimal inputs leave 17.999999... for 18: micro-percent first, then
  // towards zero, in double so no size of grade overflows.
  pendiente = std::trunc(std::round(pendiente * 1e6) / 1e6);
  if (pendiente == 0.0) pendiente = 0.0;  // no "-0"
  std::snprintf(texto, static_cast<std::size_t>(tamano), "%.0f %%", pendiente);
}

CDlgDistanciaPuntos::CDlgDistanciaPuntos(CWnd* padre) : CDlgBase(kPlantilla, padre) { AnadirBotonCancelar(); }

BOOL CDlgDistanciaPuntos::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 1, 36));
  CDlgBase::OnInitDialog();
  // Only a screen wider than it is tall needs the landscape table; otherwise the template's own
  // places stay.
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  struct Texto {
    int id, grupo, indice;
  } textos[] = {{1766, 1, 89}, {1767, 1, 90}, {1630, 1, 91}, {1503, 1, 84}, {1546, 1, 86}, {kIdCalcular, 1, 87}};
  for (const Texto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(1, t.grupo, t.indice));
  int dx = 162, dy = 163, dz = gConfiguracion.TipoAltitud == kTipoAltitudElipsoidal ? 164 : 165;
  // Local coordinates replace all three labels, so the height label picked just above from the
  // altitude type counts only for the other coordinate types.
  if (gConfiguracion.TipoCoordenadas == kTipoCoordenadasLocales) dx = 166, dy = 167, dz = 168;
  FijarTextoControl(this, 1768, ObtenerMensaje(1, 9, dx));
  FijarTextoControl(this, 1769, ObtenerMensaje(1, 9, dy));
  FijarTextoControl(this, 1770, ObtenerMensaje(1, 9, dz));
  return TRUE;
}

BOOL CDlgDistanciaPuntos::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdElegirInicio:
        Elegir(inicio_, kIdInicio);
        return TRUE;
      case kIdElegirFin:
        Elegir(fin_, kIdFin);
        return TRUE;
      case kIdCalcular:
        Calcular();
        return TRUE;
      default:
        break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

// The entry opens with the point's current coordinates, so after a cancel the next attempt still
// starts from the last accepted pick.
void CDlgDistanciaPuntos::Elegir(Punto& punto, int idNombre) {
  EntradaCoordenadas e;
  e.x = punto.x, e.y = punto.y, e.z = punto.z;
  if (PedirCoordenadas(e) != IDOK) {
    // The coordinates stay, but without a name shown the point counts as
    // not chosen.
    punto.elegido = false;
    FijarTextoControl(this, idNombre, "");
    return;
  }
  punto = {e.x, e.y, e.z, true};
  // A typed point has no name: its source says what it is.
  FijarTextoControl(this, idNombre, e.nombre[0] ? e.nombre : e.fuente);
}

void CDlgDistanciaPuntos::Calcular() {
  if (!inicio_.elegido) return MensajeAviso(ObtenerMensaje(1, 5, 66));
  if (!fin_.elegido) return MensajeAviso(ObtenerMensaje(1, 5, 67));
  // Differences are end minus start, so a climb gives a positive dz and grade. From (100, 200, 50)
  // to (103, 204, 50.9) they are 3, 4 and 0.9, with a distance of 5 because the height takes no
  // part in it.
  const double dx = fin_.x - inicio_.x, dy = fin_.y - inicio_.y, dz = fin_.z - inicio_.z;
  const double d = std::hypot(dx, dy);
  const PuntoXYZ a{inicio_.x, inicio_.y, inicio_.z}, b{fin_.x, fin_.y, fin_.z};
  Numero(this, kIdDistancia, "%0.3lf", d);
  // The azimuth comes in gons and is shown in the configured angle unit; for differences of 3 east
  // and 4 north it is 40.9666 gons.
  Numero(this, kIdAcimut, "%0.4lf", GonsAAngulo(gUnidadAngulos, AcimutEntrePuntos(a, b)));
  char t[64];
  TextoPendientePorcentaje(t, sizeof t, dz, d);
  FijarTextoControl(this, kIdPendiente, t);
  Numero(this, kIdDx, "%0.3lf", dx);
  Numero(this, kIdDy, "%0.3lf", dy);
  Numero(this, kIdDz, "%0.3lf", dz);
}
