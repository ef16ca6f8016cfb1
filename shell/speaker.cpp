#include "shell/speaker.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform/core/files.h"
#include "platform/core/sound.h"
#include "platform/core/sync.h"
#include "shell/program_folders.h"

namespace {

constexpr int kLongitudLinea = 100;  // 99 characters and the terminator

// The first field and, when present, the second; blanks and tabs separate.
int Campos(const char* linea, char* primero, std::size_t n1, char* segundo, std::size_t n2) {
  const char* p = linea;
  auto blanco = [](char c) { return c == ' ' || c == '\t'; };
  auto fin = [](char c) { return c == '\0' || c == '\r' || c == '\n'; };
  while (blanco(*p)) ++p;
  if (fin(*p)) return 0;
  std::size_t i = 0;
  while (!fin(*p) && !blanco(*p)) {
    if (i + 1 < n1) primero[i++] = *p;
    ++p;
  }
  primero[i] = '\0';
  while (blanco(*p)) ++p;
  if (fin(*p)) return 1;
  i = 0;
  while (!fin(*p) && !blanco(*p)) {
    if (i + 1 < n2) segundo[i++] = *p;
    ++p;
  }
  segundo[i] = '\0';
  return 2;
}

// Reads a list line by line; the visitor returns false to stop.
template <typename F>
void RecorrerLista(const char* carpeta, const char* nombre, F visita) {
  char ruta[Locutor::kLongitudRuta];
  std::snprintf(ruta, sizeof ruta, "%s%s", carpeta, nombre);
  FILE* f = plat::FOpen(ruta, "r");
  if (!f) return;
  char linea[kLongitudLinea];
  while (std::fgets(linea, sizeof linea, f)) {
    // A line longer than the buffer goes on in the next read: skip its rest.
    if (!std::strchr(linea, '\n') && !std::feof(f)) {
      int c;
      while ((c = std::fgetc(f)) != EOF && c != '\n') {
      }
    }
    if (!visita(linea)) break;
  }
  std::fclose(f);
}

}  // namespace

Locutor::~Locutor() { Esperar(); }

void Locutor::Iniciar() {
  FijarCarpeta(gCarpetaSonidos);
  texto_[0] = '\0';
  limite_ = 3;
  asincrono_ = true;
}

void Locutor::FijarCarpeta(const char* carpeta) {
  std::snprintf(carpeta_, sizeof carpeta_, "%s", carpeta ? carpeta : "");
}

void Locutor::FijarTexto(const char* palabra) { std::snprintf(texto_, sizeof texto_, "%s", palabra ? palabra : ""); }

void Locutor::FijarLimiteDecimales(int limite) { limite_ = limite; }

void Locutor::FijarAsincrono(bool asincrono) { asincrono_ = asincrono; }

bool Locutor::FicheroNumero(char* ruta, int numero) const {
  ruta[0] = '\0';
  const char* carpeta = carpeta_;
  RecorrerLista(carpeta_, "numbers.txt", [&](const char* linea) {
    char campo[kLongitudLinea], resto[kLongitudLinea];
    if (Campos(linea, campo, sizeof campo, resto, sizeof resto) == 0) return true;
    long n = std::strtol(campo, nullptr, 10);
    if (n > numero) return false;
    std::snprintf(ruta, kLongitudRuta, "%s%s.wav", carpeta, campo);
    return true;
  });
  return ruta[0] != '\0';
}

bool Locutor::FicheroPalabra(char* ruta, const char* palabra) const {
  ruta[0] = '\0';
  if (!palabra || !*palabra) return false;
  const char* carpeta = carpeta_;
  RecorrerLista(carpeta_, "words.txt", [&](const char* linea) {
    char campo[kLongitudLinea], fichero[kLongitudLinea];
    if (Campos(linea, campo, sizeof campo, fichero, sizeof fichero) != 2) return true;
    if (strcasecmp(campo, palabra) != 0) return true;
    std::snprintf(ruta, kLongitudRuta, "%s%s.wav", carpeta, fichero);
    return false;
  });
  return ruta[0] != '\0';
}

void Locutor::Reproducir(const char* ruta) const { PlaySound(ruta, nullptr, SND_FILENAME | SND_SYNC | SND_NODEFAULT); }

void Locutor::ComponerNumero(double valor) const {
  char ruta[kLongitudRuta];
  int n = static_cast<int>(valor);
  if (FicheroNumero(ruta, n)) Reproducir(ruta);
  if (n >= limite_) return;
  if (texto_[0] && FicheroPalabra(ruta, texto_)) Reproducir(ruta);
  int h = static_cast<int>((valor - n) * 100.0 + 0.00001);
  if (h < 10 && FicheroNumero(ruta, 0)) Reproducir(ruta);
  if (FicheroNumero(ruta, h)) Reproducir(ruta);
}

void Locutor::Hablar(const char* palabra, double valor, bool soloPalabra) const {
  char ruta[kLongitudRuta];
  if (FicheroPalabra(ruta, palabra)) Reproducir(ruta);
  if (!soloPalabra) ComponerNumero(valor);
}

void Locutor::Pedir(const char* palabra, double valor, bool soloPalabra) {
  if (!asincrono_) {
    Hablar(palabra, valor, soloPalabra);
    return;
  }
  // One playback at a time: a request while it runs is dropped.
  if (ocupado_.load()) return;
  if (hilo_) {
    WaitForSingleObject(hilo_, INFINITE);
    CloseHandle(hilo_);
    hilo_ = nullptr;
  }
  valorPendiente_ = valor;
  std::snprintf(palabraPendiente_, sizeof palabraPendiente_, "%s", palabra ? palabra : "");
  soloPalabraPendiente_ = soloPalabra;
  ocupado_.store(true);
  hilo_ = plat::StartThread([this]() -> DWORD {
    Hablar(palabraPendiente_, valorPendiente_, soloPalabraPendiente_);
    ocupado_.store(false);
    return 0;
  });
  if (!hilo_) ocupado_.store(false);
}

void Locutor::DecirValor(const char* palabra, double valor) { Pedir(palabra, valor, false); }

void Locutor::DecirPalabra(const char* palabra) { Pedir(palabra, 0.0, true); }

void Locutor::Esperar() {
  if (!hilo_) return;
  WaitForSingleObject(hilo_, INFINITE);
  CloseHandle(hilo_);
  hilo_ = nullptr;
}
