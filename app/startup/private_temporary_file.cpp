#include "app/startup/private_temporary_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/paths.h"
#include "shell/program_folders.h"

std::string CarpetaTemporal() { return std::string(gCarpetaAplicacion) + "Temporal\\"; }

CFicheroTemporal::~CFicheroTemporal() {
  if (!ruta_.empty()) DeleteFile(ruta_.c_str());
}

bool CFicheroTemporal::Crear(const char* tipo) {
  const std::string carpeta = CarpetaTemporal();
  std::string real;
  if (!plat::ResolvePath(carpeta.substr(0, carpeta.size() - 1), real, plat::Resolve::Create)) return false;
  // Another user's folder of that name is not ours to write in.
  if (::mkdir(real.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st;
  if (::lstat(real.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return false;
  if ((st.st_mode & 077) != 0 && ::chmod(real.c_str(), 0700) != 0) return false;
  plat::RemoveStaleTemporaries(carpeta);
  const std::string plantilla = real + "/." + tipo + ".XXXXXX";
  std::vector<char> nombre(plantilla.begin(), plantilla.end());
  nombre.push_back('\0');
  const int fd = ::mkstemp(nombre.data());
  if (fd < 0) return false;
  ::close(fd);
  ruta_ = carpeta + (nombre.data() + real.size() + 1);
  return true;
}
