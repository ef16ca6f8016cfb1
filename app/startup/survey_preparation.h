#pragma once
// What every measuring command does around its screen: the rover set-up
// first, and the main screen's own refresh kept off the receiver while a
// screen that talks to it is open.
class CDlgBase;

// 1 when the measuring screen may open: the rover is ready, or the set-up
// dialog ran now and was accepted (it shows only when pending, never with
// the internal receiver). Purpose 1 for stake-out, 0 for anything else.
int PrepararMovilMedicion(int proposito);

// The main screen's refresh suspended for the lifetime of the guard, and
// resumed on every way out; without a main screen it does nothing.
class RefrescoSuspendido {
 public:
  explicit RefrescoSuspendido(CDlgBase* principal);
  ~RefrescoSuspendido();
  RefrescoSuspendido(const RefrescoSuspendido&) = delete;
  RefrescoSuspendido& operator=(const RefrescoSuspendido&) = delete;

 private:
  CDlgBase* principal_;
};
