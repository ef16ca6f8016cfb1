#include "shell/program_folders.h"

#include <cstdio>
#include <cstring>

#include "platform/core/registry.h"

char gCarpetaAplicacion[kLongitudCarpeta] = "\\";
char gCarpetaMensajes[kLongitudCarpeta] = "";
char gCarpetaSonidos[kLongitudCarpeta] = "";
char gCarpetaDispositivos[kLongitudCarpeta] = "";
char gCarpetaFormatos[kLongitudCarpeta] = "";
char gCarpetaGeodesia[kLongitudCarpeta] = "";
char gCarpetaDatos[kLongitudCarpeta] = "";
char gCarpetaDatosIdioma[kLongitudCarpeta] = "";

namespace {

// The receiver driver reads these sizes back: paths 512 bytes, the language 16.
constexpr DWORD kBytesRuta = 512;
constexpr DWORD kBytesIdioma = 16;

void Componer(char* destino, const char* programa, const char* sub, const char* idioma) {
  const char* p = programa ? programa : "";
  if (idioma && *idioma)
    std::snprintf(destino, kLongitudCarpeta, "%s%s\\%s\\", p, sub, idioma);
  else
    std::snprintf(destino, kLongitudCarpeta, "%s%s\\", p, sub);
}

int GrabarValor(const char* clave, const char* nombre, const char* texto, DWORD bytes) {
  HKEY h = nullptr;
  DWORD disposicion = 0;
  if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, clave, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &h,
                     &disposicion) != ERROR_SUCCESS)
    return 0;
  BYTE datos[kBytesRuta] = {};
  std::size_t n = texto ? strnlen(texto, bytes - 1) : 0;
  if (n) std::memcpy(datos, texto, n);
  LONG r = RegSetValueEx(h, nombre, 0, REG_SZ, datos, bytes);
  RegCloseKey(h);
  return r == ERROR_SUCCESS ? 1 : 0;
}

}  // namespace

void FijarCarpetaMensajes(const char* programa, const char* idioma) { Componer(gCarpetaMensajes, programa, "Msg", idioma); }
void FijarCarpetaSonidos(const char* programa, const char* idioma) { Componer(gCarpetaSonidos, programa, "Snd", idioma); }
void FijarCarpetaDatos(const char* programa, const char* idioma) {
  Componer(gCarpetaDatos, programa, "Msl", nullptr);
  Componer(gCarpetaDatosIdioma, programa, "Msl", idioma);
}
void FijarCarpetaDispositivos(const char* programa) { Componer(gCarpetaDispositivos, programa, "Dvc", nullptr); }
void FijarCarpetaFormatos(const char* programa) { Componer(gCarpetaFormatos, programa, "Fmt", nullptr); }
void FijarCarpetaGeodesia(const char* programa) { Componer(gCarpetaGeodesia, programa, "Geo", nullptr); }

void FijarCarpetasAplicacion(const char* programa, const char* idioma) {
  FijarCarpetaMensajes(programa, idioma);
  FijarCarpetaSonidos(programa, idioma);
  FijarCarpetaDatos(programa, idioma);
  FijarCarpetaDispositivos(programa);
  FijarCarpetaFormatos(programa);
  FijarCarpetaGeodesia(programa);
}

void ClaveRegistroConfiguracion(char* clave, const char* producto) {
  char nombre[64];
  if (!producto || !*producto) producto = "Unknown";
  std::snprintf(nombre, sizeof nombre, "%s", producto);
  std::snprintf(clave, kLongitudClaveRegistro, "Software\\Velmira\\%s\\Cfg", nombre);
}

int GrabarRutaAplicacion(const char* clave, const char* texto) { return GrabarValor(clave, "AppPath", texto, kBytesRuta); }
int GrabarRutaProyecto(const char* clave, const char* texto) { return GrabarValor(clave, "PrjPath", texto, kBytesRuta); }
int GrabarRutaMensajes(const char* clave, const char* texto) { return GrabarValor(clave, "MsgPath", texto, kBytesRuta); }
int GrabarRutaDispositivos(const char* clave, const char* texto) { return GrabarValor(clave, "DvcPath", texto, kBytesRuta); }
int GrabarRutaGeodesia(const char* clave, const char* texto) { return GrabarValor(clave, "GeoPath", texto, kBytesRuta); }
int GrabarRutaDatos(const char* clave, const char* texto) { return GrabarValor(clave, "MslPath", texto, kBytesRuta); }
int GrabarIdioma(const char* clave, const char* texto) { return GrabarValor(clave, "Language", texto, kBytesIdioma); }
