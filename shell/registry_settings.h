#pragma once
// Settings kept as single registry values, each declared where it is needed
// with a default (and for numbers a range). Declaring reads the value and,
// when it is missing, writes the default, so it can later be changed in the
// registry without a screen. Place: "Software\\Norvikas\\ZUPGPS\\<sub-key>"
// under the machine key, or the user key when that cannot be opened.
#include <string>
#include <vector>

#include "platform/core/types.h"

class CValorRegistro {
 public:
  CValorRegistro(const char* subclave, const char* nombre);

  bool Leer();
  bool Escribir(DWORD tipo, const void* datos, DWORD tamano);

  bool LeerEntero(int& valor);
  bool LeerReal(double& valor);
  bool LeerTexto(std::string& texto);
  bool EscribirEntero(int valor);
  bool EscribirReal(double valor);
  bool EscribirTexto(const char* texto);

  DWORD Tipo() const { return tipo_; }

 private:
  char subclave_[100];
  char nombre_[100];
  DWORD tipo_ = 0;
  std::vector<BYTE> datos_ = std::vector<BYTE>(4);
};

class CParametroEntero {
 public:
  CParametroEntero(const char* subclave, const char* nombre, int porDefecto, int minimo = 0, int maximo = 0);
  // Clamped to the range unless minimum equals maximum.
  int Valor() const;

 private:
  int valor_, porDefecto_, minimo_, maximo_;
  CValorRegistro registro_;
};

class CParametroReal {
 public:
  CParametroReal(const char* subclave, const char* nombre, double porDefecto, double minimo = 0.0, double maximo = 0.0);
  double Valor() const;

 private:
  double valor_, porDefecto_, minimo_, maximo_;
  CValorRegistro registro_;
};

class CParametroTexto {
 public:
  static constexpr std::size_t kLongitudMaxima = 999;

  CParametroTexto(const char* subclave, const char* nombre, const char* porDefecto = nullptr);
  virtual ~CParametroTexto();
  CParametroTexto(const CParametroTexto&) = delete;
  CParametroTexto& operator=(const CParametroTexto&) = delete;

  // Writes a pending change back first.
  const char* Texto();
  // The text for change (up to kLongitudMaxima characters); written back later.
  char* TextoModificable();

 private:
  char texto_[kLongitudMaxima + 1] = {};
  std::string porDefecto_;
  bool modificado_ = false;
  CValorRegistro registro_;
};
