#pragma once
// A file of unique name in the program's own temporary folder (made for
// the running user alone), deleted when the object goes. Names follow the
// pattern the rewrites use, so a crash's leftovers go with the next run's
// first temporary.
#include <string>

class CFicheroTemporal {
 public:
  CFicheroTemporal() = default;
  ~CFicheroTemporal();
  CFicheroTemporal(const CFicheroTemporal&) = delete;
  CFicheroTemporal& operator=(const CFicheroTemporal&) = delete;

  // Makes the empty file ".<tipo>.XXXXXX"; false when the folder or the
  // file cannot be made.
  bool Crear(const char* tipo);
  // Its program path; empty before Crear succeeds.
  const char* Ruta() const { return ruta_.c_str(); }

 private:
  std::string ruta_;
};

// The program path of the folder, with its trailing backslash.
std::string CarpetaTemporal();
