#pragma once
// The lines of a text file read whole: LF or CRLF ends removed, and a last
// line without its end is still a line.
#include <cstddef>
#include <string>
#include <string_view>

namespace plugin {

class LineasTexto {
 public:
  // False when the file cannot be read.
  bool Abrir(const char* programPath);
  // Uses text already in memory (the reader keeps its own copy).
  void Usar(std::string texto);
  // Next line without its end; false at the end of the text.
  bool Siguiente(std::string_view& linea);
  // Whether the line just returned ended with a line end.
  bool TeniaFin() const { return tenia_fin_; }

 private:
  std::string texto_;
  std::size_t pos_ = 0;
  bool tenia_fin_ = false;
};

}  // namespace plugin
