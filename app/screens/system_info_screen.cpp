#include "app/screens/system_info_screen.h"

#include <cstdint>
#include <cstdio>

#include "app/screens/system_readings.h"
#include "platform/ui/controls.h"
#include "shell/control_text.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

CDlgInformacionSistema::CDlgInformacionSistema(CWnd* padre) : CDlgBase(kPlantilla, padre) {}

void CDlgInformacionSistema::MostrarBateria(int barra, int texto, int porcentaje) {
  SendDlgItemMessage(barra, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
  SendDlgItemMessage(barra, PBM_SETPOS, 0, 0);
  if (porcentaje < 0) {
    FijarTextoControl(this, texto, ObtenerMensaje(1, 6, 107));
    return;
  }
  char linea[16];
  std::snprintf(linea, sizeof linea, "%d %c", porcentaje, '%');
  FijarTextoControl(this, texto, linea);
  SendDlgItemMessage(barra, PBM_SETPOS, static_cast<WPARAM>(porcentaje), 0);
}

BOOL CDlgInformacionSistema::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 5, 10));
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  FijarTextoControl(this, kIdGrupoBaterias, ObtenerMensaje(1, 5, 11));
  FijarTextoControl(this, kIdEtiquetaPrincipal, ObtenerMensaje(1, 5, 12));
  FijarTextoControl(this, kIdEtiquetaReserva, ObtenerMensaje(1, 5, 13));
  FijarTextoControl(this, kIdEtiquetaEspacio, ObtenerMensaje(1, 6, 106));
  const LecturaBaterias baterias = LeerBaterias();
  MostrarBateria(kIdBarraPrincipal, kIdTextoPrincipal, baterias.principal);
  MostrarBateria(kIdBarraReserva, kIdTextoReserva, baterias.reserva);
  std::uint64_t libre = 0;
  if (LeerEspacioLibre(libre)) FijarTextoControl(this, kIdEspacio, TextoEspacioLibre(libre).c_str());
  else MensajeError(ObtenerMensaje(1, 6, 108));
  return TRUE;
}
