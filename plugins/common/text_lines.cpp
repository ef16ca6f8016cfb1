/*
 * One string holds the whole text, and Siguiente walks a position through it, handing out views
 * into that string rather than copies, so a line must be used before Abrir or Usar replaces the
 * text or the reader is destroyed.
 */
#include "plugins/common/text_lines.h"

#include "platform/core/files.h"

namespace plugin {

bool LineasTexto::Abrir(const char* programPath) {
  pos_ = 0;
  tenia_fin_ = false;
  texto_.clear();
  if (programPath == nullptr || *programPath == '\0') return false;
  return plat::ReadWholeFile(programPath, texto_);
}

void LineasTexto::Usar(std::string texto) {
  texto_ = std::move(texto);
  pos_ = 0;
  tenia_fin_ = false;
}

bool LineasTexto::Siguiente(std::string_view& linea) {
  if (pos_ >= texto_.size()) return false;
  std::size_t fin = texto_.find('\n', pos_);
  std::size_t siguiente;
  if (fin == std::string::npos) {
    fin = texto_.size();
    siguiente = fin;
    tenia_fin_ = false;
  } else {
    siguiente = fin + 1;
    tenia_fin_ = true;
  }
  std::size_t corte = fin;
  // The corte > pos_ test keeps an empty line from looking at a character before its own start.
  if (corte > pos_ && texto_[corte - 1] == '\r') --corte;
  linea = std::string_view(texto_).substr(pos_, corte - pos_);
  pos_ = siguiente;
  return true;
}

}  // namespace plugin
