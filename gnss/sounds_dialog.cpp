/*
 * Fills five lists with the wave files of the sounds folder, plays a choice on request and stores
 * the choices on OK. Eventos ties each list to its text in the settings record, and both the
 * opening and OnOK go through it, so list, button, label and setting share one index. Nothing is
 * written to the record before OnOK.
 */
#include "gnss/sounds_dialog.h"

#include <cstddef>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "shell/control_text.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"
#include "shell/program_folders.h"
#include "shell/settings_record.h"

namespace {

struct Evento {
  // Points into the settings record itself, so a copy through it changes the setting.
  char* ajuste;
  int etiqueta, f, g, i;
};

// The settings of the events, in the order of the lists.
void Eventos(RegistroConfiguracion& c, Evento (&e)[CDlgSonidos::kEventos]) {
  e[0] = {c.SonidoMejorCalidad, 1791, 1, 2, 39};
  e[1] = {c.SonidoPeorCalidad, 1792, 1, 2, 40};
  e[2] = {c.SonidoErrorFatal, 1793, 1, 2, 41};
  e[3] = {c.SonidoGrabacion, 1794, 1, 2, 42};
  e[4] = {c.SonidoPtReplanteado, 1553, 1, 1, 41};
}

// Taken from one setting but used as the bound for all five, so their fields must keep the same
// size.
constexpr std::size_t kLongitudSonido = sizeof RegistroConfiguracion{}.SonidoMejorCalidad;

}  // namespace

CDlgSonidos::CDlgSonidos(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgSonidos::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 2, 38));
  CDlgBase::OnInitDialog();
  nombres_ = {"-"};
  WIN32_FIND_DATA datos;
  HANDLE busqueda = FindFirstFile((std::string(gCarpetaSonidos) + "*.wav").c_str(), &datos);
  if (busqueda != INVALID_HANDLE_VALUE) {
    do {
      // A longer name would be stored cut and name no file.
      if (std::char_traits<char>::length(datos.cFileName) < kLongitudSonido) nombres_.push_back(datos.cFileName);
    } while (FindNextFile(busqueda, &datos));
    FindClose(busqueda);
  }
  Evento eventos[kEventos];
  Eventos(gConfiguracion, eventos);
  for (int e = 0; e < kEventos; ++e) {
    listas_[e].SubclassDlgItem(kIdListas[e], this);
    botones_[e].SubclassDlgItem(kIdBotones[e], this);
    botones_[e].LoadBitmaps(733, 734, 735);
    botones_[e].SizeToContent();
    // Row 0 is "-": it stays chosen when the stored name matches no file found, and OK then stores
    // "-".
    int elegido = 0;
    for (std::size_t n = 0; n < nombres_.size(); ++n) {
      listas_[e].AddString(nombres_[n].c_str());
      // The position in nombres_ serves as the row number, which needs lists that keep the order
      // of insertion.
      if (plat::EqualsNoCase(nombres_[n], eventos[e].ajuste)) elegido = static_cast<int>(n);
    }
    listas_[e].SetCurSel(elegido);
    FijarTextoControl(this, eventos[e].etiqueta, ObtenerMensaje(eventos[e].f, eventos[e].g, eventos[e].i));
  }
  return TRUE;
}

BOOL CDlgSonidos::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    for (int e = 0; e < kEventos; ++e) {
      if (LOWORD(wParam) != kIdBotones[e]) continue;
      const int sel = listas_[e].GetCurSel();
      // With nothing chosen GetCurSel is negative; the click is still taken, without a sound.
      if (sel >= 0) ReproducirSonido(listas_[e].GetLBText(sel).c_str());
      return TRUE;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgSonidos::OnOK() {
  Evento eventos[kEventos];
  Eventos(gConfiguracion, eventos);
  for (int e = 0; e < kEventos; ++e) {
    const int sel = listas_[e].GetCurSel();
    if (sel >= 0) plat::CopyBounded(eventos[e].ajuste, kLongitudSonido, listas_[e].GetLBText(sel));
  }
  // The settings writer tells of a failed save itself.
  GrabarConfiguracion(gConfiguracion);
  CDlgBase::OnOK();
}
