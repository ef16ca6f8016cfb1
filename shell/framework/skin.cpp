#include "shell/framework/skin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/files.h"
#include "platform/core/msgbox.h"
#include "platform/core/text.h"

EstiloDialogos gEstiloDialogos;

namespace {

constexpr std::size_t kLinea = 256;

// One line of at most 256 characters without its line end; false at the end
// of the file or for an empty line, where reading stops.
bool LeerLinea(FILE* f, std::string& linea) {
  char buf[kLinea + 1];
  if (!std::fgets(buf, sizeof buf, f)) return false;
  linea = buf;
  while (!linea.empty() && (linea.back() == '\n' || linea.back() == '\r')) linea.pop_back();
  if (std::strlen(buf) == kLinea && buf[kLinea - 1] != '\n') {
    // The rest of an over-long line is not a line of its own.
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
    }
  }
  return !linea.empty();
}

// "R=%d": the number after the first '=', kept in 0-255 (its low 8 bits);
// 0 without a value.
int LeerNumeroEstilo(const std::string& linea) {
  std::size_t igual = linea.find('=');
  if (igual == std::string::npos) return 0;
  return std::atoi(linea.c_str() + igual + 1) & 0xFF;
}

// A colour as three lines; each component read changes the colour at once.
bool LeerColor(FILE* f, COLORREF& color) {
  std::string linea;
  int rgb[3] = {GetRValue(color), GetGValue(color), GetBValue(color)};
  for (int& c : rgb) {
    if (!LeerLinea(f, linea)) return false;
    c = LeerNumeroEstilo(linea);
    color = RGB(rgb[0], rgb[1], rgb[2]);
  }
  return true;
}

bool LeerCabecera(FILE* f) {
  std::string linea;
  return LeerLinea(f, linea);
}

bool LeerTexto(FILE* f, char* destino, std::size_t tamano) {
  std::string linea;
  if (!LeerLinea(f, linea)) return false;
  plat::CopyBounded(destino, tamano, linea);
  return true;
}

bool LeerEntero(FILE* f, int& valor) {
  std::string linea;
  if (!LeerLinea(f, linea)) return false;
  valor = std::atoi(linea.c_str());
  return true;
}

void Color(std::string& out, const char* cabecera, COLORREF c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s\nR=%d\nG=%d\nB=%d\n", cabecera, GetRValue(c), GetGValue(c), GetBValue(c));
  out += buf;
}

void Fuente(std::string& out, const char* cabeceraTipo, const char* tipo, const char* cabeceraTamano, int tamano) {
  out += cabeceraTipo;
  out += '\n';
  out += tipo;
  out += '\n';
  out += cabeceraTamano;
  out += '\n';
  out += std::to_string(tamano);
  out += '\n';
}

}  // namespace

int GrabarEstiloDialogosDefecto(const char* ruta) {
  const EstiloDialogos& e = gEstiloDialogos;
  std::string out;
  Color(out, "[Popup background colour]", e.colorFondoEmergente);
  Fuente(out, "[Popup font type]", e.fuenteEmergente, "[Popup font size]", e.tamanoFuenteEmergente);
  Color(out, "[Popup font colour]", e.colorFuenteEmergente);
  Color(out, "[Title bar colour]", e.colorBarraTitulo);
  Color(out, "[Title bar font colour]", e.colorFuenteTitulo);
  Fuente(out, "[Title bar font type]", e.fuenteTitulo, "[Title bar font size]", e.tamanoFuenteTitulo);
  Color(out, "[Window background colour]", e.colorFondoVentana);
  if (!ruta || !*ruta || !plat::WriteFileAtomically(ruta, out)) {
    MessageBox(nullptr, "Error when creating DLG.INI file", "", MB_OK | MB_ICONERROR);
    return 0;
  }
  return 1;
}

void LeerEstiloDialogos(const char* carpeta) {
  std::string ruta;
  if (carpeta && std::strlen(carpeta) + std::strlen("dlg.ini") <= 256) ruta = std::string(carpeta) + "dlg.ini";
  FILE* f = ruta.empty() ? nullptr : plat::FOpen(ruta, "r");
  if (!f) {
    GrabarEstiloDialogosDefecto(ruta.c_str());
    return;
  }
  EstiloDialogos& e = gEstiloDialogos;
  // In the file's fixed order; the first empty line or the end keeps the rest.
  (void)(LeerCabecera(f) && LeerColor(f, e.colorFondoEmergente) && LeerCabecera(f) &&
      LeerTexto(f, e.fuenteEmergente, sizeof e.fuenteEmergente) && LeerCabecera(f) &&
      LeerEntero(f, e.tamanoFuenteEmergente) && LeerCabecera(f) && LeerColor(f, e.colorFuenteEmergente) &&
      LeerCabecera(f) && LeerColor(f, e.colorBarraTitulo) && LeerCabecera(f) && LeerColor(f, e.colorFuenteTitulo) &&
      LeerCabecera(f) && LeerTexto(f, e.fuenteTitulo, sizeof e.fuenteTitulo) && LeerCabecera(f) &&
      LeerEntero(f, e.tamanoFuenteTitulo) && LeerCabecera(f) && LeerColor(f, e.colorFondoVentana));
  std::fclose(f);
}
