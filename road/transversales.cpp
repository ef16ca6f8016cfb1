#include "road/transversales.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/files.h"

namespace {
constexpr std::size_t kLongitudLinea = 255;
}

CTransversales::~CTransversales() {
  puntos_.LiberarBloques();
  indice_.LiberarBloques();
}

int CTransversales::LeerFichero(const char* ruta) {
  puntos_.Vaciar();
  std::string contenido;
  if (!ruta || !plat::ReadWholeFile(ruta, contenido)) return 0;
  return LeerTexto(contenido);
}

int CTransversales::LeerFicheroComprobado(const char* ruta) {
  puntos_.Vaciar();
  std::string contenido;
  if (!ruta || !*ruta) return -1;
  if (!plat::ReadWholeFile(ruta, contenido)) return plat::FileExists(ruta) ? -1 : 0;
  return LeerTexto(contenido);
}

int CTransversales::LeerTexto(const std::string& contenido) {
  std::size_t pos = 0;
  char linea[kLongitudLinea + 1];
  while (pos < contenido.size()) {
    std::size_t fin = contenido.find('\n', pos);
    std::size_t largo = (fin == std::string::npos ? contenido.size() : fin) - pos;
    // At most 255 characters of a line are taken.
    std::size_t n = largo < kLongitudLinea ? largo : kLongitudLinea;
    contenido.copy(linea, n, pos);
    linea[n] = '\0';
    pos = fin == std::string::npos ? contenido.size() : fin + 1;
    PuntoTransversal p;
    if (LeerLineaTransversal(p, linea)) p.Orden = puntos_.Anadir(p);
  }
  return puntos_.Numero();
}

int CTransversales::GrabarFichero(const char* ruta) {
  std::string contenido;
  char linea[kLongitudLineaTransversal];
  for (int i = 0; i < puntos_.Numero(); ++i) {
    if (!FormatearTransversal(linea, puntos_.Elemento(i))) return 0;
    contenido += linea;
  }
  return ruta && plat::WriteFileAtomically(ruta, contenido) ? 1 : 0;
}

void CTransversales::Ordenar() {
  PuntoTransversal* p = puntos_.Contiguo();
  if (p) std::qsort(p, static_cast<std::size_t>(puntos_.Numero()), sizeof *p, CompararPuntosTransversal);
}

CTransversales::CTransversales(const CTransversales& o) : CTransversales() { *this = o; }

CTransversales& CTransversales::operator=(const CTransversales& o) {
  if (this != &o) {
    indice_.Asignar(o.indice_);
    puntos_.Asignar(o.puntos_);
  }
  return *this;
}
