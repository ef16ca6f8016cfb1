#pragma once
// The program's fixed folders below its own folder, and the registry values
// that publish them to the receiver driver (which reads them back from its
// own library). Folder texts are single-byte and end in a backslash.
#include <cstddef>

inline constexpr std::size_t kLongitudCarpeta = 256;  // 255 characters

extern char gCarpetaAplicacion[kLongitudCarpeta];
extern char gCarpetaMensajes[kLongitudCarpeta];
extern char gCarpetaSonidos[kLongitudCarpeta];
extern char gCarpetaDispositivos[kLongitudCarpeta];
extern char gCarpetaFormatos[kLongitudCarpeta];
extern char gCarpetaGeodesia[kLongitudCarpeta];
extern char gCarpetaDatos[kLongitudCarpeta];
extern char gCarpetaDatosIdioma[kLongitudCarpeta];

// Message, sound and data folders (with the language), then device, format
// and geodesy folders.
void FijarCarpetasAplicacion(const char* carpetaPrograma, const char* idioma);
void FijarCarpetaMensajes(const char* carpetaPrograma, const char* idioma);
void FijarCarpetaSonidos(const char* carpetaPrograma, const char* idioma);
void FijarCarpetaDatos(const char* carpetaPrograma, const char* idioma);
void FijarCarpetaDispositivos(const char* carpetaPrograma);
void FijarCarpetaFormatos(const char* carpetaPrograma);
void FijarCarpetaGeodesia(const char* carpetaPrograma);

// Configuration key "Software\\Velmira\\<product>\\Cfg"; the buffer holds at
// least kLongitudClaveRegistro characters.
inline constexpr std::size_t kLongitudClaveRegistro = 128;
void ClaveRegistroConfiguracion(char* clave, const char* nombreProducto);

// Each writes one value under the key (created when missing): 1 written, 0
// when the key cannot be created or the value cannot be set.
int GrabarRutaAplicacion(const char* clave, const char* texto);
int GrabarRutaProyecto(const char* clave, const char* texto);
int GrabarRutaMensajes(const char* clave, const char* texto);
int GrabarRutaDispositivos(const char* clave, const char* texto);
int GrabarRutaGeodesia(const char* clave, const char* texto);
int GrabarRutaDatos(const char* clave, const char* texto);
int GrabarIdioma(const char* clave, const char* texto);
