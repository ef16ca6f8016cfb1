// The station index of a section file and the reads through it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "road/transversales.h"

namespace {

constexpr std::size_t kLongitudLinea = 255;

// The first token of a line, converted as a decimal number; false when the
// line holds none.
bool PrimerToken(const std::string& linea, double& valor) {
  const std::size_t p = linea.find_first_not_of(" \t\r");
  if (p == std::string::npos) return false;
  valor = std::atof(linea.c_str() + p);
  return true;
}

void Escribir32(std::string& s, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int k = 0; k < 4; ++k) s.push_back(static_cast<char>((u >> (8 * k)) & 0xff));
}

std::int32_t Leer32(const unsigned char* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                   static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

// Appends `lineas` readable lines from byte position `posicion`.
int LeerSeccion(CVectorBloques<PuntoTransversal>& destino, const char* ruta, const EntradaIndiceTransversal& e) {
  std::string contenido;
  if (!plat::ReadWholeFile(ruta, contenido)) return 0;
  if (e.Posicion < 0 || static_cast<std::size_t>(e.Posicion) > contenido.size()) return 0;
  std::size_t pos = static_cast<std::size_t>(e.Posicion);
  char linea[kLongitudLinea + 1];
  for (int k = 0; k < e.Lineas && pos < contenido.size(); ++k) {
    const std::size_t fin = contenido.find('\n', pos);
    const std::size_t largo = (fin == std::string::npos ? contenido.size() : fin) - pos;
    const std::size_t n = largo < kLongitudLinea ? largo : kLongitudLinea;
    contenido.copy(linea, n, pos);
    linea[n] = '\0';
    pos = fin == std::string::npos ? contenido.size() : fin + 1;
    PuntoTransversal p;
    if (LeerLineaTransversal(p, linea)) destino.Anadir(p);
  }
  return 1;
}

}  // namespace

bool CTransversales::RutaIndice(const char* ruta, char* salida, std::size_t tamano) {
  if (ruta == nullptr) return false;
  std::string s(ruta);
  if (s.size() < 3) return false;
  s.replace(s.size() - 3, 3, "bin");
  return plat::CopyBounded(salida, tamano, s);
}

int CTransversales::CrearIndice(const char* ruta) {
  std::string contenido;
  if (ruta == nullptr || !plat::ReadWholeFile(ruta, contenido)) return 0;
  indice_.Vaciar();
  std::size_t pos = 0;
  const std::size_t total = contenido.size();
  auto siguienteLinea = [&](std::size_t desde, std::string& linea) {
    const std::size_t fin = contenido.find('\n', desde);
    const std::size_t hasta = fin == std::string::npos ? total : fin;
    linea.assign(contenido, desde, std::min(hasta - desde, kLongitudLinea));
    return fin == std::string::npos ? total : fin + 1;
  };
  std::string linea;
  while (pos < total) {
    const std::size_t inicio = pos;
    pos = siguienteLinea(pos, linea);
    double pk;
    if (!PrimerToken(linea, pk)) continue;
    std::int32_t cuenta = 1;
    // Lines of the same station (compared exactly) belong to the section.
    while (pos < total) {
      const std::size_t q = pos;
      const std::size_t despues = siguienteLinea(pos, linea);
      double otro;
      if (!PrimerToken(linea, otro)) {
        pos = despues;
        continue;
      }
      if (otro != pk) {
        pos = q;
        break;
      }
      ++cuenta;
      pos = despues;
    }
    EntradaIndiceTransversal e;
    e.PK = pk;
    e.Posicion = static_cast<std::int32_t>(inicio);
    e.Lineas = cuenta;
    indice_.Anadir(e);
  }
  std::string binario;
  for (int i = 0; i < indice_.Numero(); ++i) {
    const EntradaIndiceTransversal& e = indice_[i];
    std::uint64_t bits;
    std::memcpy(&bits, &e.PK, sizeof bits);
    for (int k = 0; k < 8; ++k) binario.push_back(static_cast<char>((bits >> (8 * k)) & 0xff));
    Escribir32(binario, e.Posicion);
    Escribir32(binario, e.Lineas);
  }
  char rutaIndice[512];
  if (!RutaIndice(ruta, rutaIndice, sizeof rutaIndice)) return 0;
  return plat::WriteFileAtomically(rutaIndice, binario) ? 1 : 0;
}

int CTransversales::LeerIndice(const char* ruta) {
  indice_.Vaciar();
  char rutaIndice[512];
  std::string binario;
  if (!RutaIndice(ruta, rutaIndice, sizeof rutaIndice) || !plat::ReadWholeFile(rutaIndice, binario)) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(binario.data());
  for (std::size_t k = 0; k + 16 <= binario.size(); k += 16) {
    EntradaIndiceTransversal e;
    std::uint64_t bits = 0;
    for (int b = 0; b < 8; ++b) bits |= static_cast<std::uint64_t>(p[k + b]) << (8 * b);
    std::memcpy(&e.PK, &bits, sizeof bits);
    e.Posicion = Leer32(p + k + 8);
    e.Lineas = Leer32(p + k + 12);
    indice_.Anadir(e);
  }
  return 1;
}

int CTransversales::LeerTransversal(CVectorBloques<PuntoTransversal>& destino, const char* ruta, double pk) {
  const int n = indice_.Numero();
  if (n == 0 || pk < indice_[0].PK || pk > indice_[n - 1].PK) return 0;
  for (int i = 0; i < n; ++i)
    if (indice_[i].PK == pk) return LeerSeccion(destino, ruta, indice_[i]);
  return 0;
}

int CTransversales::LeerTransversalCercana(CVectorBloques<PuntoTransversal>& destino, const char* ruta, double pk) {
  const int n = indice_.Numero();
  if (n == 0) return 0;
  int k = -1;
  if (pk < indice_[0].PK) {
    k = 0;
  } else if (pk > indice_[n - 1].PK) {
    k = n - 1;
  } else {
    for (int i = 0; i < n && k < 0; ++i)
      if (indice_[i].PK == pk) k = i;
    for (int i = 0; i < n && k < 0; ++i) {
      if (indice_[i].PK > pk) {
        k = (i > 0 && pk - indice_[i - 1].PK <= indice_[i].PK - pk) ? i - 1 : i;
      }
    }
    if (k < 0) k = n - 1;
  }
  return LeerSeccion(destino, ruta, indice_[k]);
}

double CTransversales::PKDeIndice(int i) {
  if (indice_.Numero() == 0) return 0.0;
  return indice_[i].PK;
}

int CTransversales::ExtraerTransversal(double pk, CTransversales& destino) const {
  destino.puntos_.Vaciar();
  for (int i = 0; i < puntos_.Numero(); ++i)
    if (puntos_[i].PK == pk) destino.puntos_.Anadir(puntos_[i]);
  return destino.puntos_.Numero() > 0 ? 1 : 0;
}

int CTransversales::ReemplazarTransversal(const CVectorBloques<PuntoTransversal>& nuevos, double pk, const char* ruta) {
  if (LeerFicheroComprobado(ruta) < 0) return 0;
  const double s = nuevos.Numero() > 0 ? nuevos[0].PK : pk;
  CVectorBloques<PuntoTransversal> resto(128);
  for (int i = 0; i < puntos_.Numero(); ++i)
    if (!(std::fabs(puntos_[i].PK - s) < 0.001)) resto.Anadir(puntos_[i]);
  for (int i = 0; i < nuevos.Numero(); ++i) resto.Anadir(nuevos[i]);
  puntos_.Asignar(resto);
  Ordenar();
  if (!GrabarFichero(ruta)) return 0;
  return CrearIndice(ruta);
}

void OrdenarPuntosTransversal(PuntoTransversal* p, int n) {
  if (p == nullptr || n <= 1) return;
  for (int i = 0; i < n; ++i) p[i].Orden = i;
  // Stable by the recorded position as the last key.
  auto menor = [](const PuntoTransversal& a, const PuntoTransversal& b) {
    if (a.PK != b.PK) return a.PK < b.PK;
    if (a.Desplazamiento != b.Desplazamiento) return a.Desplazamiento < b.Desplazamiento;
    return a.Orden < b.Orden;
  };
  std::sort(p, p + n, menor);
}

int TransversalACadenas(char textos[4][256], const char* ruta, int i) {
  CTransversales t;
  if (i < 0 || t.LeerFichero(ruta) <= i) return 0;
  const PuntoTransversal& p = t.Puntos()[i];
  std::snprintf(textos[0], 256, "%0.3lf", p.PK);
  std::snprintf(textos[1], 256, "%0.3lf", p.Desplazamiento);
  std::snprintf(textos[2], 256, "%0.3lf", p.Cota);
  plat::CopyBounded(textos[3], 256, p.Codigo);
  return 1;
}
