#include "project/storage_cards.h"

#include <functional>
#include <string>

#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

constexpr const char* kCarpetaPrueba = "t1m2p3";

bool EsTarjetaEscribible(const WIN32_FIND_DATA& d) {
  DWORD a = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_TEMPORARY;
  if ((d.dwFileAttributes & a) != a) return false;
  std::string prueba = std::string("\\") + d.cFileName + "\\" + kCarpetaPrueba;
  if (!CreateDirectory(prueba.c_str())) return false;
  RemoveDirectory(prueba.c_str());
  return true;
}

// Visits every writable card; the visitor returns false to stop.
void RecorrerTarjetas(const std::function<bool(const char*)>& visita) {
  WIN32_FIND_DATA d{};
  HANDLE h = FindFirstFile("\\*.*", &d);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    if (EsTarjetaEscribible(d) && !visita(d.cFileName)) break;
  } while (FindNextFile(h, &d));
  FindClose(h);
}

}  // namespace

int ComprobarTarjetaAlmacenamiento(const char* ruta) {
  if (!ruta) return 0;
  const char* p = ruta;
  while (*p == '\\') ++p;
  const char* fin = p;
  while (*fin && *fin != '\\' && *fin != '\n') ++fin;
  if (*fin != '\\' || fin == p) return 0;  // no folder in the path
  std::string carpeta(p, fin);
  int encontrada = 0;
  RecorrerTarjetas([&](const char* nombre) {
    encontrada = plat::EqualsNoCase(nombre, carpeta) ? 1 : 0;
    return !encontrada;
  });
  return encontrada;
}

int ListarTarjetasAlmacenamiento(CVectorBloques<TextoNombre>& nombres) {
  RecorrerTarjetas([&](const char* nombre) {
    nombres.Anadir(TextoNombre(nombre));
    return true;
  });
  return 1;
}
