/*
 * Shows a computed point and stores it when asked. FijarPunto has to be called before the screen
 * runs, since OnInitDialog writes the coordinates into the controls once. Storing works from those
 * controls and not from punto_.
 */
#include "survey/intersection_point_dialog.h"

#include <cstdio>

#include "project/coordinate_labels.h"
#include "shell/control_text.h"
#include "shell/message_catalogue.h"
#include "survey/intersection_point_store.h"

CDlgPuntoInterseccion::CDlgPuntoInterseccion(CWnd* padre) : CDlgBase(kPlantilla, padre) { AnadirBotonCancelar(); }

BOOL CDlgPuntoInterseccion::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 1, 28));
  CDlgBase::OnInitDialog();
  grabar_.SubclassDlgItem(kIdGrabar, this);
  grabar_.LoadBitmaps(473, 474, 479, 0);
  FijarTextoControl(this, 2062, ObtenerMensaje(0, 6, 71));
  FijarTextoControl(this, 1979, ObtenerMensaje(0, 1, 85));
  FijarTextoControl(this, 2066, ObtenerMensaje(0, 1, 63));
  FijarTextoControl(this, kIdGrabar, ObtenerMensaje(0, 1, 49));
  char e[3][kLongitudNombreCoordenada];
  NombresCoordenadas(e[0], e[1], e[2]);
  // Captions, value fields and coordinates are three parallel lists in X, Y, Z order, walked with
  // one index.
  const int titulos[3] = {2063, 2064, 2065}, valores[3] = {kIdX, kIdY, kIdZ};
  const double v[3] = {punto_.x, punto_.y, punto_.z};
  for (int i = 0; i < 3; ++i) {
    char t[64];
    std::snprintf(t, sizeof t, "%0.3lf", v[i]);
    FijarTextoControl(this, titulos[i], e[i]);
    FijarTextoControl(this, valores[i], t);
  }
  FijarTextoControl(this, kIdNumero, "");
  FijarTextoControl(this, kIdCodigo, "");
  return TRUE;
}

BOOL CDlgPuntoInterseccion::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kIdGrabar) {
    // The point is saved with the three decimals shown: 12.34567 is stored as 12.346. The screen
    // stays open whether or not this succeeds.
    GrabarPuntoInterseccion(this, kIdNumero, kIdCodigo, {kIdX, kIdY, kIdZ}, 33);
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}
