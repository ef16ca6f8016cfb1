#pragma once
// A destination built in memory and written whole at the end, so a failed
// conversion leaves no file and a write error keeps the old one.
#include <cstddef>
#include <string>
#include <string_view>

namespace plugin {

// Longest line (line end included) the program's data-file readers take.
inline constexpr std::size_t kLineaPrograma = 255;

class SalidaTexto {
 public:
  // Appends formatted text with no length limit; returns its length.
  std::size_t Formato(const char* formato, ...) __attribute__((format(printf, 2, 3)));
  // Appends one line for a program file; false (nothing appended) when it
  // would be longer than the readers take.
  bool LineaPrograma(const char* formato, ...) __attribute__((format(printf, 2, 3)));
  void Anadir(std::string_view texto) { datos_.append(texto); }
  bool Vacia() const { return datos_.empty(); }
  const std::string& Datos() const { return datos_; }
  // Writes the file atomically; false when it cannot be written.
  bool Grabar(const char* programPath) const;

 private:
  std::string datos_;
};

}  // namespace plugin
