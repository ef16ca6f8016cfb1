#pragma once
// The receiver menu screen: six large buttons opening the receiver's
// settings (antenna, NMEA output, radio, NTRIP, recording precision,
// post-processing) above the receiver bar. A role swap on its bar closes it
// with OK.
#include "shell/framework/dlg_base.h"

// Current normal-bitmap ids of the NMEA, radio, NTRIP and post-processing
// buttons, which the bar's refresh greys for the internal receiver.
extern int gIdBotonSalidaNMEA;
extern int gIdBotonRadio;
extern int gIdBotonNtrip;
extern int gIdBotonPostproceso;

class CDlgReceptorGPS : public CDlgBase {
 public:
  static constexpr int kPlantilla = 543;
  explicit CDlgReceptorGPS(CWnd* padre);
};

void CrearBarraPantallaReceptor(CDlgBase* pantalla);
void ActualizarBarraPantallaReceptor(CDlgBase* pantalla);

// The settings dialogs that the screen opens (a test may put its own; a
// null one opens nothing).
struct DialogosReceptor {
  void (*antena)(CDlgBase* padre);
  void (*salidaNMEA)(CDlgBase* padre);
  void (*precision)(CDlgBase* padre);
};
DialogosReceptor& GanchosDialogosReceptor();
