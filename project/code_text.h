#pragma once
// Text rules of point codes: a code text holds codes separated by commas; a
// line code may end in a suffix (a blank and a letter) that begins, ends or
// closes its line.
#include <cstddef>
#include <string>

#include "shell/block_vector.h"
#include "shell/fixed_text.h"

void RecortarDerecha(char* texto);
void RecortarIzquierda(char* texto);
void RecortarCodigo(char* texto);
// A copy of the text trimmed as RecortarCodigo does, cut to a code buffer.
std::string CodigoRecortado(const std::string& texto);

bool TieneSufijoInicio(const char* texto);
bool TieneSufijoFin(const char* texto);
bool TieneSufijoCierre(const char* texto);
// Trims the text in place; 1 when it ends in any of the three suffixes.
int TieneSufijoCodigo(char* texto);
// 1 when a suffix was removed (the text is then trimmed and without it).
int QuitarSufijoCodigo(char* texto);
// Trim, then append the suffix's text; the buffer holds kLongitudCodigo.
inline constexpr std::size_t kLongitudCodigo = 256;
void AnadirSufijoInicio(char* texto);
void AnadirSufijoFin(char* texto);
void AnadirSufijoCierre(char* texto);

// The fields at commas and newlines (runs count as one, not trimmed).
void SepararCodigos(const char* texto, CVectorBloques<TextoNombre>& codigos);
// When the setting SufCodigo is not empty: the first piece of the text split
// at comma, tab, newline and the characters of SufCodigo. In place.
void CortarSufCodigo(char* texto);

// One point as the line builders read it.
class PuntoCodificado {
 public:
  PuntoCodificado() { Iniciar(); }
  ~PuntoCodificado() { Liberar(); }
  PuntoCodificado(const PuntoCodificado&) = delete;
  PuntoCodificado& operator=(const PuntoCodificado&) = delete;

  void Iniciar();
  void Liberar();
  void FijarCodigos(const char* texto);
  void FijarNombre(const char* nombre);
  void FijarCoordenadas(double x, double y, double z);
  void ObtenerCoordenadas(double& x, double& y, double& z) const;
  const char* Nombre() const { return nombre_; }
  // Fields split at commas (runs count as one); -1 with no code text.
  int NumeroCodigos() const;
  // Field i with its leading blanks and tabs skipped; empty when there is none.
  void Codigo(int i, char* texto, std::size_t tamano) const;

  double x = 0.0, y = 0.0, z = 0.0;
  int indice = -1;

 private:
  char nombre_[256] = {};
  char* codigos_ = nullptr;
  std::size_t capacidad_ = 0;
};
