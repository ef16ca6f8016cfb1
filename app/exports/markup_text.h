#pragma once
// Texts put into HTML and KML pages: names, codes and paths are the
// surveyor's, so they are always escaped, and placeholders are replaced in
// one pass so that a replacement is never read again as a placeholder.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// & < > and " as entities.
std::string EscaparMarcado(std::string_view texto);

// Each placeholder of the template replaced by its text as it stands (the
// caller escapes what needs it).
std::string SustituirMarcadores(std::string_view plantilla,
                                const std::vector<std::pair<std::string_view, std::string>>& sustituciones);
