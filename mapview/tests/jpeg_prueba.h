#pragma once
// JPEG files written by the tests with libjpeg: any size, colour model and
// cell pattern, baseline or progressive.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace prueba {

struct Rgb {
  std::uint8_t r, g, b;
};

enum class Modelo { Color, Gris, CmykAdobe };

// Writes a JPEG to a Linux path; celda(x, y) gives each cell's colour (row 0 at the top).
inline bool EscribirJpeg(const std::string& ruta, int ancho, int alto, const std::function<Rgb(int, int)>& celda,
                         Modelo modelo = Modelo::Color, bool progresivo = false, int calidad = 95) {
  FILE* f = std::fopen(ruta.c_str(), "wb");
  if (!f) return false;
  jpeg_compress_struct c;
  jpeg_error_mgr e;
  c.err = jpeg_std_error(&e);
  jpeg_create_compress(&c);
  jpeg_stdio_dest(&c, f);
  c.image_width = static_cast<JDIMENSION>(ancho);
  c.image_height = static_cast<JDIMENSION>(alto);
  c.input_components = modelo == Modelo::Gris ? 1 : modelo == Modelo::CmykAdobe ? 4 : 3;
  c.in_color_space = modelo == Modelo::Gris ? JCS_GRAYSCALE : modelo == Modelo::CmykAdobe ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, calidad, TRUE);
  // Full chroma resolution, so single cells keep their colours.
  for (int i = 0; i < c.num_components; ++i) c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
  if (progresivo) jpeg_simple_progression(&c);
  jpeg_start_compress(&c, TRUE);
  std::vector<JSAMPLE> fila(static_cast<std::size_t>(ancho) * static_cast<std::size_t>(c.input_components));
  while (c.next_scanline < c.image_height) {
    const int y = static_cast<int>(c.next_scanline);
    for (int x = 0; x < ancho; ++x) {
      const Rgb p = celda(x, y);
      JSAMPLE* s = &fila[static_cast<std::size_t>(x) * static_cast<std::size_t>(c.input_components)];
      if (modelo == Modelo::Gris) {
        s[0] = p.r;
      } else if (modelo == Modelo::CmykAdobe) {
        // Adobe writes CMYK inverted: 255 is no ink.
        const int k = 255 - std::max({p.r, p.g, p.b});
        const int d = 255 - k;
        s[0] = static_cast<JSAMPLE>(255 - (d ? (255 * (d - p.r)) / d : 0));
        s[1] = static_cast<JSAMPLE>(255 - (d ? (255 * (d - p.g)) / d : 0));
        s[2] = static_cast<JSAMPLE>(255 - (d ? (255 * (d - p.b)) / d : 0));
        s[3] = static_cast<JSAMPLE>(255 - k);
      } else {
        s[0] = p.r, s[1] = p.g, s[2] = p.b;
      }
    }
    JSAMPROW r = fila.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::fclose(f);
  return true;
}

}  // namespace prueba
