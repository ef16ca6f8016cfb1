#include "gnss/stored_secrets.h"

#include "platform/core/protect.h"
#include "platform/core/text.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"

namespace {

std::string TextoClave(int indice) {
  char t[1024];
  FormatearMensaje(t, sizeof t, ObtenerMensaje(1, 5, indice), {plat::Utf8ToCp1252(plat::InstallationKeyPath())});
  return t;
}

}  // namespace

bool EsSecretoSellado(const char* valor) { return valor && plat::LooksProtected(valor); }

bool SellarSecreto(std::string& sellado, const char* nombre, const char* texto) {
  sellado.clear();
  return plat::ProtectText(texto ? texto : "", sellado, nombre ? nombre : "");
}

bool AbrirSecreto(std::string& texto, const char* nombre, const char* valor) {
  texto.clear();
  if (!EsSecretoSellado(valor)) {
    texto = valor ? valor : "";
    return true;
  }
  return plat::UnprotectText(valor, texto, nombre ? nombre : "");
}

void AvisarClaveNoUtilizable() {
  MensajeError(TextoClave(plat::CheckInstallationKey() == plat::KeyState::WrongLength ? 164 : 162).c_str());
}

void AvisarClaveReparada(bool yaReparada) {
  if (yaReparada || plat::CheckInstallationKey() == plat::KeyState::Repaired) MensajeAviso(TextoClave(166).c_str());
}

bool ConservaSellados(const std::string& contenidoAnterior, bool& reparada) {
  reparada = false;
  if (!plat::HoldsProtected(contenidoAnterior)) return true;
  plat::KeyState estado = plat::CheckInstallationKey();
  reparada = estado == plat::KeyState::Repaired;
  if (plat::KeyUsable(estado)) return true;
  MensajeError(TextoClave(estado == plat::KeyState::WrongLength ? 164 : 162).c_str());
  return false;
}
