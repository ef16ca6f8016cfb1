#include "drivers/dravon/texto_pendiente.h"

#include <cstring>
#include <string>

namespace {

// Moves past the first '\n'; false when there is none.
bool SaltarLinea(const char*& datos, std::size_t& n) {
  const void* fin = std::memchr(datos, '\n', n);
  if (!fin) return false;
  std::size_t salto = static_cast<std::size_t>(static_cast<const char*>(fin) - datos) + 1;
  datos += salto;
  n -= salto;
  return true;
}

}  // namespace

bool CTextoPendiente::Anadir(const char* datos, std::size_t n) {
  if (!datos || n == 0) return true;
  bool entero = true;
  if (saltando_) {
    if (!SaltarLinea(datos, n)) return false;
    saltando_ = false;
    entero = false;
  }
  if (longitud_ + n > kMaximo) {
    entero = false;
    // The text up to the last line end goes; what follows it may still fit.
    bool finVisto = false;
    for (std::size_t i = longitud_; i > 0 && !finVisto; --i)
      if (texto_[i - 1] == '\n') {
        finVisto = true;
        std::memmove(texto_, texto_ + i, longitud_ - i);
        longitud_ -= i;
      }
    if (!finVisto || longitud_ + n > kMaximo) {
      // The unfinished line cannot grow: it goes too, and the chunk's text up
      // to its first '\n' (the rest of that line) with it.
      longitud_ = 0;
      bool sincronizado = SaltarLinea(datos, n);
      if (sincronizado && n > kMaximo) {
        datos += n - kMaximo;
        n = kMaximo;
        sincronizado = SaltarLinea(datos, n);
      }
      if (!sincronizado) {
        saltando_ = true;
        texto_[0] = '\0';
        return false;
      }
    }
  }
  std::memcpy(texto_ + longitud_, datos, n);
  longitud_ += n;
  texto_[longitud_] = '\0';
  return entero;
}

void CTextoPendiente::CortarLineas(std::size_t desde, const std::function<void(const char*)>& entregar) {
  if (desde > longitud_) desde = longitud_;
  std::size_t inicio = desde;
  std::string linea;
  for (std::size_t i = desde; i < longitud_; ++i) {
    if (texto_[i] != '\n') continue;
    linea.assign(texto_ + inicio, i - inicio);
    inicio = i + 1;
    if (entregar) entregar(linea.c_str());
  }
  std::memmove(texto_, texto_ + inicio, longitud_ - inicio);
  longitud_ -= inicio;
  texto_[longitud_] = '\0';
}

void CTextoPendiente::Vaciar() {
  longitud_ = 0;
  saltando_ = false;
  texto_[0] = '\0';
}
