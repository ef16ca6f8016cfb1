// The three offset-point constructions: their captions, checks and stores.
#include <cmath>

#include "gnss/geographic_entry.h"
#include "project/data_records.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "survey/offset_point_dialogs.h"
#include "survey/offset_points.h"

namespace {

// Marks an absent bound. Real passes it as the upper limit as well, where it would make no sense
// as a number to compare with.
constexpr double kSinLimite = -99999999.0;
// Known points closer than this in plan count as the same point, in the units of the coordinates.
constexpr double kSeparacionMinima = 0.001;

// Landscape: the three known points on the left, the point to store in a
// column of its own on the right.
constexpr LugarControl kDistanciasApaisado[] = {
    {1810, 141, 14, 44, 9}, {1031, 141, 24, 44, 12}, {1642, 141, 40, 44, 9},
    {1370, 141, 50, 44, 60}, {1196, 141, 68, 25, 21}, {1499, 141, 92, 25, 21},
};

struct Texto {
  int id, grupo, indice;
};

// The array size is deduced from the argument, so a row can be added to a table without keeping a
// count beside it.
template <std::size_t N>
void Rotular(CWnd* dlg, const Texto (&textos)[N]) {
  for (const Texto& t : textos) FijarTextoControl(dlg, t.id, ObtenerMensaje(1, t.grupo, t.indice));
}

// Plan distance; the heights are left out. From (0, 0, 0) to (3, 4, 10) it is 5, and two points
// one above the other are 0 apart.
double Separacion(const PuntoXYZ& a, const PuntoXYZ& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// With no minimum given, negative values are accepted; callers pass 0.0 for lengths that may not
// be negative.
bool Real(CWnd* dlg, int id, double minimo = kSinLimite) {
  return ValidarControl(dlg, id, kCampoReal, minimo, kSinLimite) != 0;
}

}  // namespace

// The last two arguments are the group and index of the title, which the base also uses for the
// coordinate entry opened from this dialog.
CDlgAzimutDistancia::CDlgAzimutDistancia(CWnd* padre, const char* ruta, int distanciometro)
    : CDlgPuntoDesplazado(kPlantilla, padre, ruta, distanciometro, 7, 69) {}

BOOL CDlgAzimutDistancia::OnInitDialog() {
  CDlgPuntoDesplazado::OnInitDialog();
  const Texto textos[] = {{2051, 7, 70}, {1630, 1, 91}, {1503, 1, 84}, {1898, 7, 71}};
  Rotular(this, textos);
  // The fields start with valid numbers, so one left untouched passes the check in Grabar as zero.
  FijarTextoControl(this, kIdDistancia, "0.000");
  FijarTextoControl(this, kIdAcimut, "0.0000");
  FijarTextoControl(this, kIdDesnivel, "0.000");
  return TRUE;
}

const CDlgPuntoDesplazado::Medida* CDlgAzimutDistancia::Medidas(int& n) const {
  // Static, because the caller goes on reading the table through the returned pointer.
  static const Medida m[] = {{kIdMedir, kIdDistancia}};
  return n = 1, m;
}

// Projects a point from the one known point by azimuth, distance and height difference. The checks
// run one by one and stop at the first failure, before anything is computed or stored.
void CDlgAzimutDistancia::Grabar() {
  if (!conocidos_[0].fijado) return MensajeAviso(ObtenerMensaje(1, 7, 73));
  char nombre[kLongitudNombrePunto];
  if (!Real(this, kIdAcimut) || !Real(this, kIdDesnivel) || !Real(this, kIdDistancia, 0.0) ||
      !LeerNumero(nombre, sizeof nombre))
    return;
  const PuntoXYZ p =
      PuntoPorAcimutDistancia(conocidos_[0].punto, Leer(kIdDistancia), Leer(kIdAcimut), Leer(kIdDesnivel));
  // Only the azimuth is reset after a store. Distance and height difference stay for the next
  // point, as does the known point; after a failed store nothing is reset.
  if (Almacenar(nombre, p, 7, 72)) FijarTextoControl(this, kIdAcimut, "0.000");
}

CDlgDistanciasPuntos::CDlgDistanciasPuntos(CWnd* padre, const char* ruta, int distanciometro)
    : CDlgPuntoDesplazado(kPlantilla, padre, ruta, distanciometro, 7, 78) {}

BOOL CDlgDistanciasPuntos::OnInitDialog() {
  CDlgPuntoDesplazado::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kDistanciasApaisado);
  const Texto textos[] = {{2052, 7, 79}, {2053, 7, 80}, {2057, 7, 81}, {2055, 7, 82}, {2056, 7, 82},
                          {1630, 7, 82}, {2054, 7, 83}, {kIdIzquierda, 7, 84}, {kIdDerecha, 7, 85}};
  Rotular(this, textos);
  FijarTextoControl(this, kIdD1, "0.000");
  FijarTextoControl(this, kIdD2, "0.000");
  // Left empty and not at zero, because any text in this field makes Grabar use the three-distance
  // solution.
  FijarTextoControl(this, kIdD3, "");
  CheckRadioButton(kIdIzquierda, kIdDerecha, kIdIzquierda);
  return TRUE;
}

const CDlgPuntoDesplazado::Medida* CDlgDistanciasPuntos::Medidas(int& n) const {
  static const Medida m[] = {{kIdMedirD1, kIdD1}, {kIdMedirD2, kIdD2}, {kIdMedirD3, kIdD3}};
  return n = 3, m;
}

// Finds a point from its distances to two or three known points. Two distances give a solution on
// either side of the line, and the radio buttons choose; a third distance replaces that choice.
// The known points are checked before the fields, and nothing is stored until the construction has
// succeeded.
void CDlgDistanciasPuntos::Grabar() {
  const Conocido &p1 = conocidos_[0], &p2 = conocidos_[1], &p3 = conocidos_[2];
  if (!p1.fijado) return MensajeAviso(ObtenerMensaje(1, 7, 89));
  if (!p2.fijado) return MensajeAviso(ObtenerMensaje(1, 7, 90));
  if (Separacion(p1.punto, p2.punto) < kSeparacionMinima) return MensajeAviso(ObtenerMensaje(1, 7, 91));
  char d3[300] = "";
  GetDlgItemText(kIdD3, d3, sizeof d3);
  // The text decides, not its value: "0.000" counts as a third distance and then requires the
  // third known point.
  const bool tres = d3[0] != '\0';
  if (tres) {
    if (!p3.fijado) return MensajeAviso(ObtenerMensaje(1, 7, 92));
    // With three points each pair has to be apart; the first pair was checked above, as both
    // solutions need it.
    if (Separacion(p1.punto, p3.punto) < kSeparacionMinima) return MensajeAviso(ObtenerMensaje(1, 7, 93));
    if (Separacion(p2.punto, p3.punto) < kSeparacionMinima) return MensajeAviso(ObtenerMensaje(1, 7, 94));
  }
  char nombre[kLongitudNombrePunto];
  if (!LeerNumero(nombre, sizeof nombre) || !Real(this, kIdD1, 0.0) || !Real(this, kIdD2, 0.0) ||
      (tres && !Real(this, kIdD3, 0.0)))
    return;
  PuntoXYZ p;
  if (tres) {
    if (!PuntoTresDistancias(p1.punto, p2.punto, p3.punto, Leer(kIdD1), Leer(kIdD2), Leer(kIdD3), p))
      return MensajeError(ObtenerMensaje(1, 7, 86));
  } else {
    PuntoXYZ izquierda, derecha;
    if (!PuntosDosDistancias(p1.punto, p2.punto, Leer(kIdD1), Leer(kIdD2), izquierda, derecha))
      return MensajeError(ObtenerMensaje(1, 7, 87));
    // OnInitDialog checks the left button, so left is what comes out unless the user has chosen
    // right.
    p = IsDlgButtonChecked(kIdDerecha) == BST_CHECKED ? derecha : izquierda;
  }
  // A failed store leaves the distances in place for another try. After a success they are
  // cleared, D3 to empty, which brings back the two-distance solution.
  if (!Almacenar(nombre, p, 7, 88)) return;
  FijarTextoControl(this, kIdD1, "0.000");
  FijarTextoControl(this, kIdD2, "0.000");
  FijarTextoControl(this, kIdD3, "");
}

CDlgPuntoEnLinea::CDlgPuntoEnLinea(CWnd* padre, const char* ruta, int distanciometro)
    : CDlgPuntoDesplazado(kPlantilla, padre, ruta, distanciometro, 1, 94) {}

BOOL CDlgPuntoEnLinea::OnInitDialog() {
  CDlgPuntoDesplazado::OnInitDialog();
  const Texto textos[] = {{2052, 7, 79}, {2053, 7, 80}, {1630, 7, 95}, {1898, 7, 96}};
  Rotular(this, textos);
  FijarTextoControl(this, kIdDistancia, "0.000");
  FijarTextoControl(this, kIdDesnivel, "0.000");
  return TRUE;
}

const CDlgPuntoDesplazado::Medida* CDlgPuntoEnLinea::Medidas(int& n) const {
  static const Medida m[] = {{kIdMedir, kIdDistancia}};
  return n = 1, m;
}

void CDlgPuntoEnLinea::Grabar() {
  const Conocido &p1 = conocidos_[0], &p2 = conocidos_[1];
  if (!p1.fijado) return MensajeAviso(ObtenerMensaje(1, 7, 89));
  if (!p2.fijado) return MensajeAviso(ObtenerMensaje(1, 7, 90));
  // Coincident points give no direction for the line. The test is in plan, so a vertical pair is
  // refused too.
  if (Separacion(p1.punto, p2.punto) < kSeparacionMinima) return MensajeAviso(ObtenerMensaje(1, 7, 97));
  char nombre[kLongitudNombrePunto];
  // The distance has no lower bound here, unlike in the other two constructions: -2.5 passes the
  // check and reaches PuntoEnLinea with its sign.
  if (!Real(this, kIdDesnivel) || !Real(this, kIdDistancia) || !LeerNumero(nombre, sizeof nombre)) return;
  const PuntoXYZ p = PuntoEnLinea(p1.punto, p2.punto, Leer(kIdDistancia), Leer(kIdDesnivel));
  // The height difference is kept for the next point on the same line.
  if (Almacenar(nombre, p, 7, 88)) FijarTextoControl(this, kIdDistancia, "0.000");
}
