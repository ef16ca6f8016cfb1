#include "mapview/lector_dxf.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/files.h"

bool LeerFicheroEntero(std::string_view ruta, std::string& datos) {
  const std::int64_t tamano = plat::FileSize(ruta);
  FILE* f = tamano >= 0 ? plat::FOpen(ruta, "rb") : nullptr;
  if (!f) return false;
  datos.assign(static_cast<std::size_t>(tamano), '\0');
  std::size_t leidos = std::fread(datos.data(), 1, datos.size(), f);
  // A file that grew meanwhile is read to its end.
  char resto[65536];
  std::size_t n;
  if (leidos == datos.size())
    while ((n = std::fread(resto, 1, sizeof resto, f)) > 0) datos.append(resto, n);
  else
    datos.resize(leidos);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

void CLectorDxf::Asignar(std::string datos) {
  pos_ = 0;
  if (std::memchr(datos.data(), '\r', datos.size()) == nullptr) {
    datos_ = std::move(datos);
    return;
  }
  std::size_t escrito = 0;
  const std::size_t n = datos.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (datos[i] == '\r' && (i + 1 == n || datos[i + 1] == '\n')) continue;
    datos[escrito++] = datos[i];
  }
  datos.resize(escrito);
  datos_ = std::move(datos);
}

bool CLectorDxf::Linea(std::string_view& linea) {
  if (pos_ >= datos_.size()) return false;
  const char* inicio = datos_.data() + pos_;
  const std::size_t resto = datos_.size() - pos_;
  const void* fin = std::memchr(inicio, '\n', resto);
  const std::size_t largo = fin ? static_cast<std::size_t>(static_cast<const char*>(fin) - inicio) : resto;
  linea = std::string_view(inicio, largo);
  pos_ += fin ? largo + 1 : largo;
  return true;
}

bool CLectorDxf::Par(int& codigo, std::string_view& valor) {
  std::string_view linea;
  if (!Linea(linea) || !Linea(valor)) return false;
  codigo = EnteroDxf(linea);
  return true;
}

namespace {

// strtod and strtol would read on past the line's end over blank lines.
std::size_t CopiarValor(char (&buffer)[80], std::string_view valor) {
  const std::size_t n = valor.size() < sizeof buffer - 1 ? valor.size() : sizeof buffer - 1;
  std::memcpy(buffer, valor.data(), n);
  buffer[n] = '\0';
  return n;
}

}  // namespace

double NumeroDxf(std::string_view valor) {
  char buffer[80];
  CopiarValor(buffer, valor);
  return std::strtod(buffer, nullptr);
}

int EnteroDxf(std::string_view valor) {
  char buffer[80];
  CopiarValor(buffer, valor);
  const long v = std::strtol(buffer, nullptr, 10);
  return v > 0x7fffffffL ? 0x7fffffff : v < -0x7fffffffL ? -0x7fffffff : static_cast<int>(v);
}
