#include "gnss/terminal_script_dialog.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "gnss/receiver_forwarders.h"
#include "gnss/list_text_width.h"
#include "gnss/terminal_script.h"
#include "platform/core/files.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"
#include "project/file_browser_screen.h"
#include "shell/control_text.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"

namespace {

// On a landscape screen the log is wider and shorter (dialog units).
const LugarControl kApaisado[] = {
    {CDlgTerminalScript::kIdGrupo, 2, 12, 181, 30},   {CDlgTerminalScript::kIdComando, 6, 23, 173, 80},
    {CDlgTerminalScript::kIdRegistro, 2, 45, 181, 68}, {CDlgTerminalScript::kIdEnviar, 2, 117, 43, 14},
    {CDlgTerminalScript::kIdScript, 48, 117, 43, 14},  {CDlgTerminalScript::kIdBorrar, 94, 117, 43, 14},
    {CDlgTerminalScript::kIdGrabar, 140, 117, 43, 14},
};

}  // namespace

CDlgTerminalScript::CDlgTerminalScript(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  FijarTitulo(ObtenerMensaje(1, 3, 30));
  AnadirBotonAceptar();
}

BOOL CDlgTerminalScript::OnInitDialog() {
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  comando_.SubclassDlgItem(kIdComando, this);
  comando_.LimitText(kLargoOrdenTerminal + 1);
  registro_.SubclassDlgItem(kIdRegistro, this);
  FijarTextoControl(this, kIdGrupo, ObtenerMensaje(1, 3, 34));
  FijarTextoControl(this, kIdEnviar, ObtenerMensaje(1, 3, 35));
  FijarTextoControl(this, kIdScript, ObtenerMensaje(1, 3, 36));
  FijarTextoControl(this, kIdBorrar, ObtenerMensaje(1, 3, 32));
  FijarTextoControl(this, kIdGrabar, ObtenerMensaje(1, 1, 69));
  return TRUE;
}

BOOL CDlgTerminalScript::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kIdEnviar: Enviar(); return TRUE;
    case kIdScript: Script(); return TRUE;
    case kIdGrabar: Grabar(); return TRUE;
    case kIdBorrar: registro_.ResetContent(); return TRUE;
    default: return CDlgBase::OnCommand(wParam, lParam);
  }
}

void CDlgTerminalScript::AnadirRegistro(const std::string& texto) {
  registro_.SetCurSel(registro_.AddString(texto.c_str()));
  masAncho_ = std::max(masAncho_, AnchoTextoLista(registro_, texto));
  registro_.SendMessage(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(masAncho_ + 3));
}

void CDlgTerminalScript::Intercambio(const char* orden) {
  masAncho_ = 0;
  GPSEnviarComandoTerminal(orden);
  CVectorBloques<TextoNombre> respuestas(128);
  const bool hay = GPSLeerRespuestasTerminal(&respuestas) != 0;
  AnadirRegistro(orden);
  if (hay)
    for (int i = 0; i < respuestas.Numero(); ++i) AnadirRegistro(SinFinDeLinea(respuestas.Elemento(i).t));
  AnadirRegistro("");
}

void CDlgTerminalScript::Enviar() {
  std::string texto;
  comando_.GetWindowText(texto);
  if (texto.size() > static_cast<std::size_t>(kLargoOrdenTerminal + 1)) texto.resize(kLargoOrdenTerminal + 1);
  if (texto.empty()) {
    MensajeAviso(ObtenerMensaje(1, 8, 65));
    return;
  }
  Intercambio(texto.c_str());
  comando_.AddString(texto.c_str());
}

void CDlgTerminalScript::Script() {
  char nombre[256], ruta[256];
  if (!SeleccionarFichero(nombre, ruta, "Texto", "txt", 1, "", 0, "")) return;
  std::string contenido;
  if (!plat::ReadWholeFile(ruta, contenido)) {
    MensajeError(ObtenerMensaje(1, 8, 67));
    return;
  }
  std::vector<std::string> ordenes;
  if (int larga = OrdenesScriptTerminal(contenido, &ordenes)) {
    char texto[256];
    FormatearMensaje(texto, sizeof texto, ObtenerMensaje(1, 8, 70), {larga});
    MensajeError(texto);
    return;
  }
  CWaitCursor espera;
  for (const std::string& o : ordenes) Intercambio(o.c_str());
}

void CDlgTerminalScript::Grabar() {
  if (registro_.GetCount() == 0) {
    MensajeAviso(ObtenerMensaje(1, 8, 68));
    return;
  }
  char nombre[256], ruta[256];
  if (!SeleccionarFichero(nombre, ruta, "Texto", "txt", 0, "", 0, "")) return;
  std::string texto;
  for (int i = 0; i < registro_.GetCount(); ++i) {
    std::string linea;
    registro_.GetText(i, linea);
    texto += linea + "\n";
  }
  if (!plat::WriteFileAtomically(ruta, texto)) {
    MensajeError(ObtenerMensaje(1, 8, 67));
    return;
  }
  MensajeInformacion(ObtenerMensaje(1, 8, 69));
}
