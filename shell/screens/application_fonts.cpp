/*
 * Adds the TrueType files of the "fonts\" folder to the system's font table and takes them out
 * again. One flag records which state holds and turns a repeated call in either direction into a
 * no-op. Both directions list the folder afresh and keep no list between calls.
 */
#include "shell/screens/application_fonts.h"

#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "shell/program_folders.h"

namespace {

bool gFuentesRegistradas = false;

// Program paths of the font files now in the folder, whole names however
// long they are.
std::vector<std::string> FicherosFuentes() {
  std::vector<std::string> rutas;
  const std::string carpeta = std::string(gCarpetaAplicacion) + "fonts\\";
  WIN32_FIND_DATA datos{};
  HANDLE h = FindFirstFile((carpeta + "*.ttf").c_str(), &datos);
  // A missing folder or one without a match gives an empty list, and there is no handle to close.
  if (h == INVALID_HANDLE_VALUE) return rutas;
  do {
    if (!(datos.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) rutas.push_back(carpeta + datos.cFileName);
  } while (FindNextFile(h, &datos));
  FindClose(h);
  return rutas;
}

}  // namespace

int RegistrarFuentesAplicacion() {
  if (gFuentesRegistradas) return 1;
  for (const std::string& ruta : FicherosFuentes()) AddFontResource(ruta.c_str());
  // Set even when the folder held no font.
  gFuentesRegistradas = true;
  return 1;
}

int QuitarFuentesAplicacion() {
  if (!gFuentesRegistradas) return 1;
  for (const std::string& ruta : FicherosFuentes())
    if (RemoveFontResource(ruta.c_str())) SendMessage(HWND_BROADCAST, WM_FONTCHANGE, 0, 0);
  gFuentesRegistradas = false;
  return 1;
}

bool FuentesAplicacionRegistradas() { return gFuentesRegistradas; }
