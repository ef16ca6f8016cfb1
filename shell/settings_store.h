#pragma once
// The key=value store behind "config.txt": read whole when constructed,
// typed reads and writes by key (case-insensitive), rewritten whole on demand.
// Keys and values are kept whole, however long.
#include <string>

#include "shell/block_vector.h"

struct EntradaConfiguracion {
  std::string seccion;  // in-memory grouping only, never written
  std::string valor;
  std::string clave;
};

class CFicheroConfiguracion {
 public:
  explicit CFicheroConfiguracion(const char* carpeta);
  virtual ~CFicheroConfiguracion() = default;

  // A missing file leaves the store as it is.
  void Leer();
  // 1 written (or nothing to write), 0 when the file could not be replaced
  // (after a box; the old file is kept).
  int Grabar();

  int LeerTexto(const char* seccion, const char* clave, char* texto, std::size_t tamano);
  int LeerTexto(const char* seccion, const char* clave, std::string& texto);
  int LeerEntero(const char* seccion, const char* clave, int& valor);
  int LeerReal(const char* seccion, const char* clave, double& valor);
  int EscribirTexto(const char* seccion, const char* clave, const char* texto);
  int EscribirEntero(const char* seccion, const char* clave, int valor);
  int EscribirReal(const char* seccion, const char* clave, double valor);

  const CVectorBloques<EntradaConfiguracion>& Entradas() const { return entradas_; }
  std::string Ruta() const;

 private:
  EntradaConfiguracion* Buscar(const char* seccion, const char* clave);

  std::string carpeta_;
  CVectorBloques<EntradaConfiguracion> entradas_{128};
};
