// Background images of 8000 x 8000 cells at full extent on a 240 x 320
// screen: the JPEG decoded once and only its visible cells stretched, beside
// stretching its whole bitmap; the JPEG 2000 read at the screen's level,
// beside decoding it whole.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/mapview/entorno_bench.h"
#include "mapview/decodificador_jpeg.h"
#include "mapview/imagen_visible.h"
#include "mapview/tests/jpeg_prueba.h"
#include "platform/devices/raster_sdk.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr int kLado = 8000;

struct Datos {
  std::string jpg, jp2;
  ImagenJpeg imagen;
  bool jp2Hecho = false;
};

Datos& Preparar() {
  static Datos* d = [] {
    bench_mapa::PrepararRaiz();
    auto* n = new Datos;
    n->jpg = plat::RootFolder() + "/orto.jpg";
    n->jp2 = plat::RootFolder() + "/orto.jp2";
    prueba::EscribirJpeg(n->jpg, kLado, kLado, [](int x, int y) {
      return prueba::Rgb{static_cast<std::uint8_t>(x / 32), static_cast<std::uint8_t>(y / 32),
                         static_cast<std::uint8_t>(((x / 500) + (y / 500)) % 2 ? 200 : 40)};
    }, prueba::Modelo::Color, false, 80);
    FILE* f = std::fopen((plat::RootFolder() + "/orto.jgw").c_str(), "w");
    std::fputs("0.25\n0\n0\n-0.25\n500000.125\n4500000.125\n", f);
    std::fclose(f);
    char error[600];
    DecodificarJpeg("\\orto.jpg", n->imagen, error);
    const std::string orden = "gdal_translate -q -of JP2OpenJPEG -a_srs EPSG:25830 -co QUALITY=25 '" + n->jpg +
                              "' '" + n->jp2 + "' > /dev/null 2>&1";
    n->jp2Hecho = std::system(orden.c_str()) == 0;
    return n;
  }();
  return *d;
}

struct Pantalla {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateCompatibleBitmap(nullptr, 240, 320);
  HGDIOBJ previo = SelectObject(dc, bmp);
  ~Pantalla() {
    SelectObject(dc, previo);
    DeleteDC(dc);
    DeleteObject(bmp);
  }
};

// The image's 2000 m fitted to the 240 pixels' width, as the map at full extent.
void JpegRedibujoCeldasVisibles(benchmark::State& state) {
  Datos& d = Preparar();
  Pantalla p;
  const RECT recorte{0, 0, 240, 320};
  for (auto _ : state) benchmark::DoNotOptimize(DibujarParteVisibleImagen(p.dc, recorte, d.imagen.raster, 0, 40, 240, 280));
}
BENCHMARK(JpegRedibujoCeldasVisibles)->Unit(benchmark::kMillisecond);

// The reference: the same picture stretched from a bitmap of the whole image.
void JpegRedibujoMapaDeBitsEntero(benchmark::State& state) {
  Datos& d = Preparar();
  Pantalla p;
  HDC mem = CreateCompatibleDC(p.dc);
  HBITMAP entero = CreateCompatibleBitmap(p.dc, kLado, kLado);
  HGDIOBJ previo = SelectObject(mem, entero);
  const RECT todo{0, 0, kLado, kLado};
  DibujarParteVisibleImagen(mem, todo, d.imagen.raster, 0, 0, kLado, kLado);
  for (auto _ : state) StretchBlt(p.dc, 0, 40, 240, 240, mem, 0, 0, kLado, kLado, SRCCOPY);
  SelectObject(mem, previo);
  DeleteDC(mem);
  DeleteObject(entero);
}
BENCHMARK(JpegRedibujoMapaDeBitsEntero)->Unit(benchmark::kMillisecond);

void Jp2DibujoAExtensionCompleta(benchmark::State& state) {
  Datos& d = Preparar();
  if (!d.jp2Hecho) {
    state.SkipWithError("gdal_translate is not installed");
    return;
  }
  Pantalla p;
  CNCSRenderer r;
  r.Open("\\orto.jp2", false, false);
  const int bandas[3] = {0, 1, 2};
  const RECT rect{0, 40, 240, 280};
  for (auto _ : state) {
    r.SetView(3, bandas, 240, 240, 500000.0, 4500000.25, 502000.0, 4498000.25);
    r.ReadImage(240, 240);
    r.DrawImage(p.dc, &rect, 500000.0, 4500000.25, 502000.0, 4498000.25);
  }
  state.counters["level"] = r.LastRead().level;
}
BENCHMARK(Jp2DibujoAExtensionCompleta)->Unit(benchmark::kMillisecond);

// The reference: the whole image decoded at full resolution.
void Jp2DecodificacionEntera(benchmark::State& state) {
  Datos& d = Preparar();
  if (!d.jp2Hecho) {
    state.SkipWithError("gdal_translate is not installed");
    return;
  }
  CNCSRenderer r;
  r.Open("\\orto.jp2", false, false);
  const int bandas[3] = {0, 1, 2};
  for (auto _ : state) {
    r.SetView(3, bandas, kLado, kLado, 500000.0, 4500000.25, 502000.0, 4498000.25);
    r.ReadImage(kLado, kLado);
  }
}
BENCHMARK(Jp2DecodificacionEntera)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
