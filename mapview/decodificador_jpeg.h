#pragma once
// JPEG decoding for the background images: every colour model to blue,
// green, red cells, reduced by 1/2, 1/4 or 1/8 when the full image would
// pass the decoded-size limit.
#include <cstddef>
#include <cstdint>

#include "mapview/raster_bgr.h"

// The most cells an image is decoded into (64 Mpx).
inline constexpr std::uint64_t kMaximoPixelesDecodificados = 64ull * 1024 * 1024;

struct ImagenJpeg {
  int anchoOriginal = 0;  // cells of the file
  int altoOriginal = 0;
  int reduccion = 1;      // 1, 2, 4 or 8: the file's cells per decoded cell, each way
  RasterBgr raster;       // the decoded cells (left empty when only validating)
};

// Decodes the file (a program path). With soloValidar every row is decoded
// and checked but none kept. 1, or 0 with a catalogue text and the path in
// error (kTamanoErrorImagen bytes).
int DecodificarJpeg(const char* ruta, ImagenJpeg& imagen, char* error, bool soloValidar = false,
                    std::uint64_t maximoPixeles = kMaximoPixelesDecodificados);
// The smallest of 1, 2, 4, 8 that keeps an image of that size within the
// limit once decoded; 0 when none does (the image is not drawn).
int ReduccionJpeg(std::uint64_t ancho, std::uint64_t alto, std::uint64_t maximo = kMaximoPixelesDecodificados);
