#pragma once
// Passwords and PINs kept in settings files are sealed with AES-256-GCM under
// a random key of this installation ("secretos.key" in the program folder,
// readable by its owner only). A sealed value reads "sel1:" and base64 text;
// the name of its setting is bound into it, so it cannot be moved to another.
#include <string>

inline constexpr char kPrefijoSellado[] = "sel1:";

// False when no key can be read or made (nothing is then written in the clear
// by the callers).
bool SellarSecreto(std::string& sellado, const char* nombre, const char* texto);
// A value without the prefix is an older plain value and comes back as it
// stands. False for a sealed value that does not open (another key, altered).
bool AbrirSecreto(std::string& texto, const char* nombre, const char* valor);
bool EsSecretoSellado(const char* valor);
