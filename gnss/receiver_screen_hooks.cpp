#include "gnss/receiver_screen_hooks.h"

#include "gnss/base_source_dialog.h"
#include "gnss/radio_channels_dialog.h"
#include "gnss/rover_setup.h"

PantallasReceptor& GanchosPantallasReceptor() {
  static PantallasReceptor ganchos{[](CDlgBase* p) { PrepararMovil(p, 0, 0); },
                                    AbrirPosicionBase, AbrirCanalesRadio};
  return ganchos;
}

void AbrirPantallaReceptor(const std::function<void(CDlgBase*)>& pantalla, CDlgBase* padre) {
  if (pantalla) pantalla(padre);
}
