#pragma once
// The refresh held while a command changes the target, resumed however the
// command leaves.
#include "survey/stakeout/stakeout_screen.h"

class RefrescoReplanteoSuspendido {
 public:
  explicit RefrescoReplanteoSuspendido(CDlgReplanteo& pantalla) : m_pantalla(pantalla) {
    m_pantalla.SuspenderRefresco();
  }
  ~RefrescoReplanteoSuspendido() { m_pantalla.ReanudarRefresco(); }
  RefrescoReplanteoSuspendido(const RefrescoReplanteoSuspendido&) = delete;
  RefrescoReplanteoSuspendido& operator=(const RefrescoReplanteoSuspendido&) = delete;

 private:
  CDlgReplanteo& m_pantalla;
};
