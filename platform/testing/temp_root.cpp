#include "platform/testing/temp_root.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/paths.h"
#include "platform/core/registry.h"

namespace plat::testing {

TempRoot::TempRoot() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "fieldora-test-XXXXXX").string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) std::abort();
  path_ = buf.data();
  SetRootFolder(path_);
  SetRegistryFile(path_ + "/registry.dat");
}

TempRoot::~TempRoot() {
  std::error_code ec;
  // Make read-only folders of a test removable again.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
  SetRegistryFile("");
}

std::string TempRoot::Real(const std::string& programPath) const {
  std::string p = programPath;
  for (char& c : p)
    if (c == '\\') c = '/';
  if (!p.empty() && p[0] != '/') p = "/" + p;
  return path_ + p;
}

void TempRoot::Write(const std::string& programPath, const std::string& content) const {
  std::filesystem::path real = Real(programPath);
  std::filesystem::create_directories(real.parent_path());
  std::ofstream out(real, std::ios::binary);
  out << content;
}

std::string TempRoot::Read(const std::string& programPath) const {
  std::ifstream in(Real(programPath), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace plat::testing
