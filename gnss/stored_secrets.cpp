#include "gnss/stored_secrets.h"

#include "platform/core/protect.h"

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
