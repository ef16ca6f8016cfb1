#pragma once
// Received text waiting to be cut into lines. When a chunk does not fit, the
// text up to the last line end is dropped (all of it when there is none), and
// a line that still cannot grow is dropped up to its own end: the buffer
// starts again at the next line, so one run-away line never silences the
// receiver.
#include <cstddef>
#include <functional>

class CTextoPendiente {
 public:
  static constexpr std::size_t kMaximo = 4095;

  // Appends a chunk. False when (part of) it was dropped: the text it would
  // make holds no line end within the limit, or it ends such a line.
  bool Anadir(const char* datos, std::size_t n);
  // Passes every complete line from position desde on, without its '\n', to
  // entregar; what precedes desde is consumed, what follows the last line
  // stays pending.
  void CortarLineas(std::size_t desde, const std::function<void(const char* linea)>& entregar);
  void Vaciar();

  const char* Texto() const { return texto_; }
  std::size_t Longitud() const { return longitud_; }

 private:
  char texto_[kMaximo + 1] = {};
  std::size_t longitud_ = 0;
  bool saltando_ = false;  // inside an over-long line: drop up to its '\n'
};
