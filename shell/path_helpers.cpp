#include "shell/path_helpers.h"

#include <cstring>
#include <string>

#include "platform/core/debug.h"
#include "platform/core/files.h"
#include "platform/core/sound.h"
#include "shell/message_boxes.h"
#include "shell/program_folders.h"

namespace {
bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
}  // namespace

void ExtensionDeRuta(char* salida, const char* ruta) {
  const char* punto = std::strrchr(ruta, '.');
  std::memmove(salida, punto ? punto + 1 : ruta, std::strlen(punto ? punto + 1 : ruta) + 1);
}

void QuitarExtension(char* ruta) {
  char* punto = std::strrchr(ruta, '.');
  if (punto) *punto = '\0';
}

void SobrescribirFinal(char* texto, const char* nombre) {
  std::size_t lt = std::strlen(texto), ln = std::strlen(nombre);
  if (ln > lt) return;
  std::memcpy(texto + lt - ln, nombre, ln);
}

void NombreDeRuta(char* salida, const char* ruta) {
  const char* barra = std::strrchr(ruta, '\\');
  const char* desde = barra ? barra + 1 : ruta;
  std::memmove(salida, desde, std::strlen(desde) + 1);
}

void CarpetaDeRuta(char* salida, const char* ruta) {
  const char* barra = std::strrchr(ruta, '\\');
  std::size_t n = barra ? static_cast<std::size_t>(barra - ruta) + 1 : 0;
  std::memmove(salida, ruta, n);
  salida[n] = '\0';
}

void QuitarBlancosFinales(char* texto) {
  std::size_t n = std::strlen(texto);
  while (n > 0 && EsBlanco(texto[n - 1])) --n;
  texto[n] = '\0';
}

void QuitarBlancosIniciales(char* texto) {
  std::size_t i = 0;
  while (texto[i] && EsBlanco(texto[i])) ++i;
  if (!texto[i] || i == 0) return;
  std::memmove(texto, texto + i, std::strlen(texto + i) + 1);
}

void QuitarTodosLosBlancos(char* texto) {
  char* d = texto;
  for (const char* s = texto; *s; ++s)
    if (!EsBlanco(*s)) *d++ = *s;
  *d = '\0';
}

bool ExisteFicheroBinario(const char* ruta) {
  if (!ruta || !*ruta) return false;
  FILE* f = plat::FOpen(ruta, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

FILE* AbrirFicheroObligatorio(const char* ruta) {
  if (!ExisteFicheroBinario(ruta)) {
    std::string texto = "ERROR FATAL: Archivo " + std::string(ruta ? ruta : "") + " no encontrado";
    MensajeError(texto.c_str());
    plat::ExitProcess(1);
  }
  return plat::FOpen(ruta, "r");
}

void CerrarFichero(FILE* fichero) {
  if (fichero) std::fclose(fichero);
}

int ReproducirSonido(const char* nombreFichero) {
  std::string ruta = std::string(gCarpetaSonidos) + (nombreFichero ? nombreFichero : "");
  FILE* f = plat::FOpen(ruta, "rb");
  if (!f) return 0;
  std::fclose(f);
  sndPlaySound(ruta.c_str(), SND_ASYNC);
  return 1;
}
