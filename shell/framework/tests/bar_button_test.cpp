#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "shell/framework/bar_button.h"

namespace {

int gLlamadas = 0;
int gArgumento = 0;
void* gContexto = nullptr;
void Pulsado(void* contexto, int argumento) {
  ++gLlamadas;
  gContexto = contexto;
  gArgumento = argumento;
}

struct Cache {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP b = CreateBitmap(240, 60, 1, 32, nullptr);
  Cache() {
    SelectObject(dc, b);
    RECT r{0, 0, 240, 60};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  ~Cache() {
    DeleteDC(dc);
    DeleteObject(b);
  }
};

}  // namespace

TEST(BotonBarra, SizesPlacesAndStatesByKind) {
  int marca = 0;
  BotonBarra ok(530, 583, 586, Pulsado, &marca, 7);  // title-bar OK
  EXPECT_TRUE(ok.Activo());
  EXPECT_EQ(ok.Ancho(), 28);
  EXPECT_EQ(ok.Alto(), 22);
  ok.Situar(212, 0);
  EXPECT_TRUE(ok.Contiene(212, 0));
  EXPECT_TRUE(ok.Contiene(239, 21));
  EXPECT_FALSE(ok.Contiene(240, 5));
  int cx, cy;
  ok.Centro(cx, cy);
  EXPECT_EQ(cx, 226);
  EXPECT_EQ(cy, 11);
  Cache cache;
  for (int estado : {1, 2, 0}) {
    ok.Dibujar(cache.dc, estado);
    EXPECT_EQ(ok.Estado(), estado);
  }
  gLlamadas = 0;
  ok.Ejecutar();
  EXPECT_EQ(gLlamadas, 1);
  EXPECT_EQ(gContexto, &marca);
  EXPECT_EQ(gArgumento, 7);

  // A text button is never drawn pressed, but its tap runs the callback.
  BotonBarra texto("Medir", 12, 20, 60, RGB(236, 237, 238), Pulsado, nullptr, 3);
  EXPECT_FALSE(texto.Activo());
  texto.Situar(10, 30);
  texto.Dibujar(cache.dc, 1);
  EXPECT_EQ(texto.Estado(), 0);
  EXPECT_EQ(GetPixel(cache.dc, 11, 31), RGB(236, 237, 238));
  EXPECT_EQ(GetPixel(cache.dc, 69, 31), RGB(255, 255, 255));  // its last column is not copied
  texto.Ejecutar();
  EXPECT_EQ(gArgumento, 3);

  BotonBarra uno(2685, Pulsado, nullptr, 0);  // one picture for all states
  EXPECT_FALSE(uno.Activo());
  EXPECT_EQ(uno.Ancho(), 32);

  std::string largo(80, 'T');
  texto.FijarTexto(largo.c_str());
  EXPECT_EQ(std::string(texto.Texto()), std::string(64, 'T'));
}
