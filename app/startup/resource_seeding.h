#pragma once
// The program folder is writable and lives apart from the installed
// program: on start it is filled from the installed resources. Files the
// user may have changed are copied only when missing; the catalogues and the
// recordings, which only the program's own build changes, are refreshed when
// the installed copy is newer.
#include <string>

// The installed resources beside the program's libraries (a build tree), or
// in the installation's data folder; empty when neither exists.
std::string CarpetaRecursosInstalados();

// Copies into the program root; the number of files copied, -1 when the
// source is missing or a file could not be copied (the rest is still copied).
int SembrarCarpetaPrograma(const std::string& origen);
