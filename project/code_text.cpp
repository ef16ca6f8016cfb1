#include "project/code_text.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/fields.h"
#include "platform/core/text.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

namespace {

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// On a copy without trailing white space: more than one character, the last
// equal to the first character of the message, a blank before it.
bool TieneSufijo(const char* texto, int fichero, int grupo, int indice) {
  if (!texto) return false;
  std::string t = texto;
  while (!t.empty() && EsBlanco(t.back())) t.pop_back();
  const char* m = ObtenerMensaje(fichero, grupo, indice);
  return t.size() > 1 && m[0] && t.back() == m[0] && t[t.size() - 2] == ' ';
}

void Anadir(char* texto, int grupo, int indice) {
  RecortarCodigo(texto);
  std::string t = std::string(texto) + ObtenerMensaje(1, grupo, indice);
  plat::CopyBounded(texto, kLongitudCodigo, t);
}

}  // namespace

void RecortarDerecha(char* texto) {
  std::size_t n = std::strlen(texto);
  while (n > 0 && EsBlanco(texto[n - 1])) --n;
  texto[n] = '\0';
}

void RecortarIzquierda(char* texto) {
  std::size_t i = 0;
  while (texto[i] && EsBlanco(texto[i])) ++i;
  if (i) std::memmove(texto, texto + i, std::strlen(texto + i) + 1);
}

void RecortarCodigo(char* texto) {
  if (!texto || !*texto) return;
  RecortarDerecha(texto);
  RecortarIzquierda(texto);
}

std::string CodigoRecortado(const std::string& texto) {
  char t[kLongitudCodigo];
  plat::CopyBounded(t, sizeof t, texto.c_str());
  RecortarCodigo(t);
  return t;
}

bool TieneSufijoInicio(const char* texto) { return TieneSufijo(texto, 1, 5, 72); }
bool TieneSufijoFin(const char* texto) { return TieneSufijo(texto, 1, 5, 73); }
bool TieneSufijoCierre(const char* texto) { return TieneSufijo(texto, 1, 8, 205); }

int TieneSufijoCodigo(char* texto) {
  if (!texto || !*texto) return 0;
  RecortarCodigo(texto);
  return TieneSufijoInicio(texto) || TieneSufijoFin(texto) || TieneSufijoCierre(texto) ? 1 : 0;
}

int QuitarSufijoCodigo(char* texto) {
  if (!texto) return 0;
  std::string copia = texto;
  char b[kLongitudCodigo];
  plat::CopyBounded(b, sizeof b, copia);
  RecortarCodigo(b);
  if (!(TieneSufijoInicio(b) || TieneSufijoFin(b) || TieneSufijoCierre(b))) return 0;
  b[std::strlen(b) - 2] = '\0';
  std::memcpy(texto, b, std::strlen(b) + 1);
  return 1;
}

void AnadirSufijoInicio(char* texto) { Anadir(texto, 8, 46); }
void AnadirSufijoFin(char* texto) { Anadir(texto, 8, 47); }
void AnadirSufijoCierre(char* texto) { Anadir(texto, 8, 206); }

void SepararCodigos(const char* texto, CVectorBloques<TextoNombre>& codigos) {
  codigos.Vaciar();
  const std::string t = texto ? std::string(texto).substr(0, 511) : std::string();
  for (const std::string& codigo : plat::SplitFields(t, ",\n")) codigos.Anadir(TextoNombre(codigo.c_str()));
}

void CortarSufCodigo(char* texto) {
  if (!texto || !gConfiguracion.SufCodigo[0]) return;
  std::string separadores = std::string(",\t\n") + gConfiguracion.SufCodigo;
  std::string t = texto;
  std::size_t inicio = t.find_first_not_of(separadores);
  if (inicio == std::string::npos) {
    texto[0] = '\0';
    return;
  }
  std::size_t fin = t.find_first_of(separadores, inicio);
  std::string pieza = t.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
  std::memcpy(texto, pieza.c_str(), pieza.size() + 1);
}

void PuntoCodificado::Iniciar() {
  x = y = z = 0.0;
  indice = -1;
  nombre_[0] = '\0';
  codigos_ = nullptr;
  capacidad_ = 0;
}

void PuntoCodificado::Liberar() {
  std::free(codigos_);
  codigos_ = nullptr;
  capacidad_ = 0;
}

void PuntoCodificado::FijarCodigos(const char* texto) {
  std::size_t n = texto ? std::strlen(texto) + 1 : 1;
  if (n > capacidad_) {
    char* nuevo = static_cast<char*>(std::realloc(codigos_, n));
    if (!nuevo) return;
    codigos_ = nuevo;
    capacidad_ = n;
  }
  std::memcpy(codigos_, texto ? texto : "", n);
}

void PuntoCodificado::FijarNombre(const char* nombre) { plat::CopyBounded(nombre_, sizeof nombre_, nombre ? nombre : ""); }

void PuntoCodificado::FijarCoordenadas(double px, double py, double pz) {
  x = px;
  y = py;
  z = pz;
}

void PuntoCodificado::ObtenerCoordenadas(double& px, double& py, double& pz) const {
  px = x;
  py = y;
  pz = z;
}

int PuntoCodificado::NumeroCodigos() const {
  if (!codigos_) return -1;
  int n = 0;
  const char* p = codigos_;
  while (*p) {
    while (*p == ',') ++p;
    if (!*p) break;
    ++n;
    while (*p && *p != ',') ++p;
  }
  return n;
}

void PuntoCodificado::Codigo(int i, char* texto, std::size_t tamano) const {
  if (tamano) texto[0] = '\0';
  if (!codigos_ || i < 0) return;
  const char* p = codigos_;
  int k = 0;
  while (*p) {
    while (*p == ',') ++p;
    if (!*p) break;
    const char* fin = p;
    while (*fin && *fin != ',') ++fin;
    if (k == i) {
      const char* a = p;
      while (a < fin && (*a == ' ' || *a == '\t')) ++a;
      plat::CopyBounded(texto, tamano, std::string_view(a, static_cast<std::size_t>(fin - a)));
      return;
    }
    ++k;
    p = fin;
  }
}
