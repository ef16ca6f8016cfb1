#pragma once
// Protection of stored secrets (passwords in settings files): authenticated
// encryption under a random key made once per installation and kept in a
// file only its user can read. No key is built into any program or library.
#include <string>
#include <string_view>

namespace plat {

// The text as a protected token ("PROT1:" and Base64); false when no key
// could be made or read.
bool ProtectText(std::string_view plain, std::string& token);
// The plain text of a token; false when it is no token of this
// installation or has been altered.
bool UnprotectText(std::string_view token, std::string& plain);
bool LooksProtected(std::string_view value);

// Base64 of RFC 4648 (standard alphabet, "=" padding, no line breaks).
std::string Base64Encode(std::string_view bytes);
bool Base64Decode(std::string_view text, std::string& bytes);

}  // namespace plat
