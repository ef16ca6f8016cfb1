#pragma once
// A screen's refresh suspended for the lifetime of the guard and resumed on
// every way out (a screen's own override of the pair is what runs); without
// a screen it does nothing.
#include "shell/framework/dlg_base.h"

class RefrescoSuspendido {
 public:
  explicit RefrescoSuspendido(CDlgBase* pantalla) : pantalla_(pantalla) {
    if (pantalla_) pantalla_->SuspenderRefresco();
  }
  ~RefrescoSuspendido() {
    if (pantalla_) pantalla_->ReanudarRefresco();
  }
  RefrescoSuspendido(const RefrescoSuspendido&) = delete;
  RefrescoSuspendido& operator=(const RefrescoSuspendido&) = delete;

 private:
  CDlgBase* pantalla_;
};
