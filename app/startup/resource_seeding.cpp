#include "app/startup/resource_seeding.h"

#include <filesystem>
#include <system_error>

#include "platform/core/paths.h"

namespace fs = std::filesystem;

namespace {

bool Renovable(const fs::path& relativa) {
  auto primera = relativa.begin();
  if (primera == relativa.end()) return false;
  return *primera == "Msg" || *primera == "Snd";
}

}  // namespace

std::string CarpetaRecursosInstalados() {
  std::error_code ec;
  fs::path biblioteca = plat::LibraryFolder();
  for (const fs::path& p : {biblioteca / "resources", biblioteca / ".." / "share" / "fieldora" / "resources"}) {
    if (fs::is_directory(p, ec)) return fs::weakly_canonical(p, ec).string();
  }
  return {};
}

int SembrarCarpetaPrograma(const std::string& origen) {
  std::error_code ec;
  if (origen.empty() || !fs::is_directory(origen, ec)) return -1;
  const fs::path raiz = plat::RootFolder();
  int copiados = 0;
  bool fallo = false;
  // The data folders the installation provides, empty on a new machine.
  for (const char* carpeta : {"Msl", "Msl/es", "Msl/en", "Fmt"}) {
    std::error_code e2;
    fs::create_directories(raiz / carpeta, e2);
    if (e2) fallo = true;
  }
  for (fs::recursive_directory_iterator it(origen, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    fs::path relativa = fs::relative(it->path(), origen, ec);
    if (ec) break;
    fs::path destino = raiz / relativa;
    std::error_code e2;
    bool existe = fs::exists(destino, e2);
    if (existe && !(Renovable(relativa) && fs::last_write_time(it->path(), e2) > fs::last_write_time(destino, e2)))
      continue;
    fs::create_directories(destino.parent_path(), e2);
    // Through a temporary copy, so a copy cut short never leaves half a file.
    fs::path temporal = destino;
    temporal += ".part";
    if (!fs::copy_file(it->path(), temporal, fs::copy_options::overwrite_existing, e2)) {
      fallo = true;
      continue;
    }
    fs::rename(temporal, destino, e2);
    if (e2) {
      fs::remove(temporal, e2);
      fallo = true;
      continue;
    }
    ++copiados;
  }
  return fallo || ec ? -1 : copiados;
}
