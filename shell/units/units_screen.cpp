/*
 * Lets the user choose the angle and slope units through two radio groups. OnInitDialog turns the
 * stored codes into button positions, DoDataExchange carries them to and from the buttons, and
 * OnOK writes them to the settings record and to the globals, which have to stay equal. Cancel has
 * no handler here, so it writes nothing.
 */
#include "shell/units/units_screen.h"

#include "shell/control_text.h"
#include "shell/geometry/unidades.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

CDlgUnidades::CDlgUnidades(CWnd* padre) : CDlgBase(kPlantilla, padre) {}

void CDlgUnidades::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  // DDX_Radio counts buttons by their order in the group, not by id: 1347 has to come second for
  // gons to be code 1.
  DDX_Radio(dx, kIdSexagesimal, angulos_);
  DDX_Radio(dx, kIdHorizontalVertical, taludes_);
}

BOOL CDlgUnidades::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 9, 10));
  AnadirBotonAceptar();
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  // A stored code outside the buttons is shown as the unit the conversions
  // apply to it: gons for angles, x/y for slopes.
  const int a = gConfiguracion.uAngulos, t = gConfiguracion.uTaludes;
  angulos_ = (a == 0 || a == 2) ? a : 1;
  taludes_ = (t == 1 || t == 2) ? t : 0;
  FijarTextoControl(this, kIdGrupoAngulos, ObtenerMensaje(0, 9, 14));
  FijarTextoControl(this, kIdSexagesimal, ObtenerMensaje(0, 9, 15));
  FijarTextoControl(this, kIdCentesimal, ObtenerMensaje(0, 9, 17));
  FijarTextoControl(this, kIdRadianes, ObtenerMensaje(0, 9, 16));
  FijarTextoControl(this, kIdGrupoTaludes, ObtenerMensaje(0, 9, 103));
  FijarTextoControl(this, kIdHorizontalVertical, ObtenerMensaje(0, 9, 104));
  FijarTextoControl(this, kIdVerticalHorizontal, ObtenerMensaje(0, 9, 105));
  FijarTextoControl(this, kIdPorcentaje, ObtenerMensaje(0, 9, 106));
  UpdateData(FALSE);
  return TRUE;
}

void CDlgUnidades::OnOK() {
  // UpdateData overwrites both members, so the old positions are saved first.
  const int a = angulos_, t = taludes_;
  UpdateData(TRUE);
  // No button checked reads as -1: keep what was there.
  if (angulos_ < 0) angulos_ = a;
  if (taludes_ < 0) taludes_ = t;
  gUnidadTaludes = taludes_;
  gConfiguracion.uTaludes = taludes_;
  gUnidadAngulos = angulos_;
  gConfiguracion.uAngulos = angulos_;
  CDlgBase::OnOK();
}
