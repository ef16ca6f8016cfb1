#include "plugins/common/output_text.h"

#include <cstdarg>
#include <cstdio>

#include "platform/core/files.h"

namespace plugin {

namespace {

std::size_t AnadirFormato(std::string& datos, const char* formato, va_list args) {
  char corto[256];
  va_list copia;
  va_copy(copia, args);
  int n = std::vsnprintf(corto, sizeof corto, formato, copia);
  va_end(copia);
  if (n < 0) return 0;
  if (static_cast<std::size_t>(n) < sizeof corto) {
    datos.append(corto, static_cast<std::size_t>(n));
  } else {
    std::size_t antes = datos.size();
    datos.resize(antes + static_cast<std::size_t>(n) + 1);
    std::vsnprintf(datos.data() + antes, static_cast<std::size_t>(n) + 1, formato, args);
    datos.resize(antes + static_cast<std::size_t>(n));
  }
  return static_cast<std::size_t>(n);
}

}  // namespace

std::size_t SalidaTexto::Formato(const char* formato, ...) {
  va_list args;
  va_start(args, formato);
  std::size_t n = AnadirFormato(datos_, formato, args);
  va_end(args);
  return n;
}

bool SalidaTexto::LineaPrograma(const char* formato, ...) {
  std::size_t antes = datos_.size();
  va_list args;
  va_start(args, formato);
  std::size_t n = AnadirFormato(datos_, formato, args);
  va_end(args);
  if (n > kLineaPrograma) {
    datos_.resize(antes);
    return false;
  }
  return true;
}

bool SalidaTexto::Grabar(const char* programPath) const {
  if (programPath == nullptr || *programPath == '\0') return false;
  return plat::WriteFileAtomically(programPath, datos_);
}

}  // namespace plugin
