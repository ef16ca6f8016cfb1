#pragma once
// Passwords and PINs kept in settings files are sealed by the platform's
// protection of stored secrets (one random key per installation, readable by
// its owner only); the name of the setting is bound into the sealed value, so
// it cannot be moved to another setting.
#include <string>

inline constexpr char kPrefijoSellado[] = "PROT1:";

// False when no key can be read or made (nothing is then written in the clear
// by the callers).
bool SellarSecreto(std::string& sellado, const char* nombre, const char* texto);
// A value without the prefix is an older plain value and comes back as it
// stands. False for a sealed value that does not open (another key, altered).
bool AbrirSecreto(std::string& texto, const char* nombre, const char* valor);
bool EsSecretoSellado(const char* valor);

// False (after telling the user, as AvisarClaveNoUtilizable) when a file's
// old content holds sealed values and the key cannot be used: a save would
// drop them unseen. Yields in `reparada` whether the key was just put right.
bool ConservaSellados(const std::string& contenidoAnterior, bool& reparada);
// Tells the user why nothing can be sealed, naming the key file: damaged
// (1,5,164), or not readable and not made (1,5,162).
void AvisarClaveNoUtilizable();
// After values were sealed: tells the user once that other users could read
// the key and that it is now its owner's alone (1,5,166); yaReparada when
// the caller's own check of the key found it so.
void AvisarClaveReparada(bool yaReparada = false);
