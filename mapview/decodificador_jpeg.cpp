// libjpeg is driven with an error manager that returns here by longjmp, so
// a damaged file ends the decode, never the program. Everything between
// setjmp and the library calls is plain data.
#include "mapview/decodificador_jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "mapview/servicios_mapa.h"
#include "platform/core/files.h"
#include "shell/message_catalogue.h"

extern "C" {
#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>
}

namespace {

// libjpeg's own buffers (a progressive file keeps all its coefficients).
constexpr long kMemoriaLibreria = 1024L * 1024L * 1024L;

enum Fallo { kSinFallo = 0, kFalloDatos, kFalloTamano, kFalloMemoria };

// base must stay the first member: libjpeg hands back a pointer to it, and SalirConError casts
// that to the whole struct.
struct GestorErrores {
  jpeg_error_mgr base;
  std::jmp_buf salto;
  int fallo;
};

[[noreturn]] void SalirConError(j_common_ptr cinfo) {
  auto* g = reinterpret_cast<GestorErrores*>(cinfo->err);
  // A cause set beforehand, kFalloTamano or kFalloMemoria, is kept; with none set, the data are
  // blamed.
  if (g->fallo == kSinFallo) g->fallo = kFalloDatos;
  std::longjmp(g->salto, 1);
}

// Warnings that mean the picture is missing or wrong: an early end (the
// library would fill grey), damaged entropy data.
void Aviso(j_common_ptr cinfo, int nivel) {
  if (nivel >= 0) return;
  switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_HUFF_BAD_CODE:
      SalirConError(cinfo);
    default:
      break;
  }
}

// Replaces the library's default, which prints to stderr.
void SinSalida(j_common_ptr) {}

void Texto(char* error, int grupo, int indice, const char* ruta) {
  if (error) std::snprintf(error, kTamanoErrorImagen, "%s\n%s", ObtenerMensaje(0, grupo, indice), ruta ? ruta : "");
}

void CmykABgr(const JSAMPLE* cmyk, std::uint8_t* bgr, JDIMENSION ancho, bool invertido) {
  for (JDIMENSION i = 0; i < ancho; ++i, cmyk += 4, bgr += 3) {
    unsigned c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
    // From here on 255 means no ink, so each colour is just scaled by k: full black ink, 0 0 0
    // 255, turns into 255 255 255 0 and gives 0 in all three channels.
    if (!invertido) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
    bgr[0] = static_cast<std::uint8_t>(y * k / 255);
    bgr[1] = static_cast<std::uint8_t>(m * k / 255);
    bgr[2] = static_cast<std::uint8_t>(c * k / 255);
  }
}

// The decode proper; the file is the caller's. Returns a Fallo.
int Decodificar(FILE* fichero, ImagenJpeg& imagen, bool soloValidar, std::uint64_t maximo) {
  jpeg_decompress_struct cinfo;
  GestorErrores g;
  cinfo.err = jpeg_std_error(&g.base);
  g.base.error_exit = SalirConError;
  g.base.emit_message = Aviso;
  g.base.output_message = SinSalida;
  g.fallo = kSinFallo;
  // Volatile: read after a longjmp.
  JSAMPLE* volatile filaCmyk = nullptr;
  // Has to be set before the first library call that can fail. Errors land here, and the destroy
  // also frees the pool rows; the raster is left for DecodificarJpeg to release.
  if (setjmp(g.salto)) {
    jpeg_destroy_decompress(&cinfo);
    return g.fallo;
  }
  jpeg_create_decompress(&cinfo);
  cinfo.mem->max_memory_to_use = kMemoriaLibreria;
  jpeg_stdio_src(&cinfo, fichero);
  jpeg_read_header(&cinfo, TRUE);
  // Stored before the size test, so the caller gets the real dimensions even of a picture that is
  // too large.
  imagen.anchoOriginal = static_cast<int>(cinfo.image_width);
  imagen.altoOriginal = static_cast<int>(cinfo.image_height);
  // A validation decodes every coefficient too, only into fewer cells.
  const int r = soloValidar ? 8 : ReduccionJpeg(cinfo.image_width, cinfo.image_height, maximo);
  if (r == 0) {
    g.fallo = kFalloTamano;
    SalirConError(reinterpret_cast<j_common_ptr>(&cinfo));
  }
  imagen.reduccion = r;
  cinfo.scale_num = 1;
  cinfo.scale_denom = static_cast<unsigned>(r);
  const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  // libjpeg does not convert CMYK to BGR, so those rows are decoded as CMYK and converted one by
  // one in CmykABgr.
  cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
  jpeg_start_decompress(&cinfo);
  // Read after the start, which applies the scale: 1000 columns at 1/8 give 125.
  const JDIMENSION ancho = cinfo.output_width;
  if (cmyk)
    filaCmyk = static_cast<JSAMPLE*>((*cinfo.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                               static_cast<std::size_t>(ancho) * 4));
  // When only validating, each row overwrites the one before, so no raster is reserved.
  JSAMPLE* filaPrueba = nullptr;
  if (soloValidar)
    filaPrueba = static_cast<JSAMPLE*>((*cinfo.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                                 static_cast<std::size_t>(ancho) * 3));
  else if (!imagen.raster.Reservar(static_cast<int>(ancho), static_cast<int>(cinfo.output_height))) {
    g.fallo = kFalloMemoria;
    SalirConError(reinterpret_cast<j_common_ptr>(&cinfo));
  }
  while (cinfo.output_scanline < cinfo.output_height) {
    const int y = static_cast<int>(cinfo.output_scanline);
    std::uint8_t* destino = soloValidar ? filaPrueba : imagen.raster.Fila(y);
    JSAMPROW fila = cmyk ? filaCmyk : destino;
    if (jpeg_read_scanlines(&cinfo, &fila, 1) != 1) SalirConError(reinterpret_cast<j_common_ptr>(&cinfo));
    // With an Adobe marker the ink values are taken as already inverted.
    if (cmyk) CmykABgr(filaCmyk, destino, ancho, cinfo.saw_Adobe_marker);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return kSinFallo;
}

}  // namespace

int DecodificarJpeg(const char* ruta, ImagenJpeg& imagen, char* error, bool soloValidar, std::uint64_t maximoPixeles) {
  imagen = ImagenJpeg();
  FILE* fichero = ruta ? plat::FOpen(ruta, "rb") : nullptr;
  if (!fichero) {
    Texto(error, 9, 27, ruta);
    return 0;
  }
  const int fallo = Decodificar(fichero, imagen, soloValidar, maximoPixeles);
  // Errors jump no further than Decodificar, so the file is closed whether the decode worked or
  // not.
  std::fclose(fichero);
  if (fallo == kSinFallo) return 1;
  imagen.raster.Liberar();
  if (fallo == kFalloMemoria) {
    // No room for the decoded cells.
    if (error) std::snprintf(error, kTamanoErrorImagen, "%s\n\n%s", ObtenerMensaje(0, 4, 95), ruta);
  } else {
    Texto(error, 9, fallo == kFalloTamano ? 173 : 29, ruta);
  }
  return 0;
}

// Smallest of 1, 2, 4 and 8 that brings the picture within maximo cells, with the sides rounded up
// as in the scaled decode; 0 when even 8 is not enough. 10000 by 8000 with a maximum of 25000000
// gives 2, as 5000 by 4000 is 20000000.
int ReduccionJpeg(std::uint64_t ancho, std::uint64_t alto, std::uint64_t maximo) {
  for (std::uint64_t r = 1; r <= 8; r *= 2)
    if (((ancho + r - 1) / r) * ((alto + r - 1) / r) <= maximo) return static_cast<int>(r);
  return 0;
}

// Runs a whole validating decode, so a file with a good header but damaged data gives 0. The
// outputs are written only on success, and either may be null.
int LeerDimensionesJpeg(int* ancho, int* alto, char* error, const char* rutaJpeg) {
  ImagenJpeg imagen;
  if (!DecodificarJpeg(rutaJpeg, imagen, error, true)) return 0;
  if (ancho) *ancho = imagen.anchoOriginal;
  if (alto) *alto = imagen.altoOriginal;
  return 1;
}
