#pragma once
// Protection of stored secrets (passwords in settings files): authenticated
// encryption under a random key made once per installation and kept in a
// file only its user can read. No key is built into any program or library.
#include <string>
#include <string_view>

namespace plat {

// The text as a protected token ("PROT1:" and Base64); false when no key
// could be made or read. A context (the setting's name, say) is bound into
// the token, so it opens only under the same context.
bool ProtectText(std::string_view plain, std::string& token, std::string_view context = {});
// The plain text of a token; false when it is no token of this
// installation, has been altered or was made under another context.
bool UnprotectText(std::string_view token, std::string& plain, std::string_view context = {});
bool LooksProtected(std::string_view value);

// Base64 of RFC 4648 (standard alphabet, "=" padding, no line breaks).
std::string Base64Encode(std::string_view bytes);
bool Base64Decode(std::string_view text, std::string& bytes);

}  // namespace plat
