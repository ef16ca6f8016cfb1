#pragma once
// Speaks a word and a distance by playing recordings one after another. The
// lists "numbers.txt" (number, comment) and "words.txt" (word, file name) in
// the language's sound folder say which file stands for what, so recordings
// can be replaced without touching the program.
#include <atomic>
#include <cstddef>

#include "platform/core/types.h"

class Locutor {
 public:
  static constexpr std::size_t kLongitudCarpeta = 260;
  static constexpr std::size_t kLongitudPalabra = 101;  // 100 characters

  Locutor() = default;
  ~Locutor();  // waits for a playback still running
  Locutor(const Locutor&) = delete;
  Locutor& operator=(const Locutor&) = delete;

  // Sound folder of the language, no connecting word, limit 3, asynchronous.
  void Iniciar();
  // Another sound folder (ending in a backslash).
  void FijarCarpeta(const char* carpeta);
  void FijarTexto(const char* palabra);
  void FijarLimiteDecimales(int limite);
  void FijarAsincrono(bool asincrono);
  void DecirValor(const char* palabra, double valor);
  void DecirPalabra(const char* palabra);
  // Sound file of a whole number or a word (buffers of kLongitudRuta); true when found.
  bool FicheroNumero(char* ruta, int numero) const;
  bool FicheroPalabra(char* ruta, const char* palabra) const;
  // A playback thread is running.
  bool Ocupado() const { return ocupado_.load(); }
  // Waits for the playback thread (for callers that must not leave it behind).
  void Esperar();

  static constexpr std::size_t kLongitudRuta = kLongitudCarpeta + 120;

 private:
  void Reproducir(const char* ruta) const;
  void ComponerNumero(double valor) const;
  void Hablar(const char* palabra, double valor, bool soloPalabra) const;
  void Pedir(const char* palabra, double valor, bool soloPalabra);

  char carpeta_[kLongitudCarpeta] = "";
  char texto_[kLongitudPalabra] = "";
  int limite_ = 3;
  bool asincrono_ = false;
  // The pending request belongs to the playback thread while it runs.
  double valorPendiente_ = 0.0;
  char palabraPendiente_[kLongitudPalabra] = "";
  bool soloPalabraPendiente_ = false;
  std::atomic<bool> ocupado_{false};
  HANDLE hilo_ = nullptr;  // only the caller's thread touches the handle
};
