#pragma once
// The drawing cache a DXF is converted into: eight sections (layers, texts,
// lines, arcs, polylines, light-weight polylines, circles, points), each an
// int32 count and that many fixed-layout little-endian records.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/geometry/arcos_polilinea.h"

inline constexpr double kDxfSinFijar = -99999999.0;
inline constexpr int kDxfLongitudNombre = 36;  // field of a layer name
inline constexpr int kDxfMaximoCaracteres = 32;
inline constexpr int kDxfLongitudTexto = 40;

inline constexpr std::size_t kTamanoRegistroCapa = 44;
inline constexpr std::size_t kTamanoRegistroTexto = 128;
inline constexpr std::size_t kTamanoRegistroLinea = 88;
inline constexpr std::size_t kTamanoCabeceraPolilinea = 44;
inline constexpr std::size_t kTamanoVertice = 32;
inline constexpr std::size_t kTamanoRegistroPunto = 64;

// Kinds of the DXF index; the cache sections follow kSeccionesCache.
enum TipoEntradaDxf : int {
  kDxfNinguna = -1,
  kDxfCapa = 0,
  kDxfTexto = 1,
  kDxfLinea = 2,
  kDxfPolilinea = 3,
  kDxfPolilineaLigera = 4,
  kDxfArco = 5,
  kDxfVertice = 6,
  kDxfCirculo = 7,
  kDxfPunto = 8,
};
inline constexpr int kSeccionesCache[8] = {kDxfCapa,    kDxfTexto,           kDxfLinea,   kDxfArco,
                                           kDxfPolilinea, kDxfPolilineaLigera, kDxfCirculo, kDxfPunto};

// Little-endian record writing.
void PonerEntero(std::string& s, std::int32_t v);
void PonerDoble(std::string& s, double v);
// A NUL-terminated field of `tamano` bytes holding at most 32 characters.
void PonerNombre(std::string& s, std::string_view texto, std::size_t tamano);
// A polyline record: header, vertex count and vertices.
void PonerPolilinea(std::string& s, const char* capa, int color, const VerticeDxf* v, int n);
