#include "app/startup/survey_preparation.h"

#include "gnss/rover_setup.h"
#include "shell/framework/dlg_base.h"

int PrepararMovilMedicion(int proposito) {
  // Without parent: the measuring screen, not the menu, is what follows it.
  CDlgConfigurarMovil dlg(nullptr);
  return dlg.PrepararMovil(proposito, 1);
}

RefrescoSuspendido::RefrescoSuspendido(CDlgBase* principal) : principal_(principal) {
  if (principal_) principal_->SuspenderRefresco();
}

RefrescoSuspendido::~RefrescoSuspendido() {
  if (principal_) principal_->ReanudarRefresco();
}
