#include "app/startup/survey_preparation.h"

#include "gnss/rover_setup.h"

int PrepararMovilMedicion(int proposito) {
  // Without parent: the measuring screen, not the menu, is what follows it.
  CDlgConfigurarMovil dlg(nullptr);
  return dlg.PrepararMovil(proposito, 1);
}
