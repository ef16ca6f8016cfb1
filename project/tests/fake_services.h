#pragma once
#include <string>
#include <vector>

namespace fakes {
extern std::vector<std::string> sistemasLegados;
}  // namespace fakes
