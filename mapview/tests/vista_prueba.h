#pragma once
// A map view on a headless screen with the shipped catalogues, and helpers
// to read its layer surface.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mapview/vista_mapa.h"
#include "platform/automation/automation.h"
#include "platform/gdi/gdi.h"
#include "platform/testing/temp_root.h"
#include "platform/ui/window.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"
#include "shell/testing/shipped_catalogue.h"

namespace prueba {

constexpr std::uint32_t kBlanco = 0xFFFFFF, kNegro = 0x000000, kRojo = 0xFF0000, kAzul = 0x0000FF;

inline std::vector<std::uint32_t> Pixeles(HBITMAP b, int& w, int& h) {
  std::vector<std::uint32_t> px;
  plat::gdi::BitmapPixels(b, w, h, px);
  return px;
}

// The program-wide map state each test starts from and leaves behind.
struct EstadoGlobal {
  EstadoGlobal() { Limpiar(); }
  ~EstadoGlobal() { Limpiar(); }
  static void Limpiar() {
    CVistaMapa::BorrarVistaGuardada(1);
    gVistaGuardada = VistaGuardada{};
    CVistaMapa::BorrarListaCapasGuardada();
  }
};

class Pantalla {
 public:
  explicit Pantalla(int ancho = 240, int alto = 320, const std::string& idioma = "es")
      : sesion_(ancho, alto), ancho_(ancho), alto_(alto) {
    shell_testing::InstallShippedCatalogues(raiz_, idioma);
    for (int n = 0; n < 2; ++n) CargarCatalogoMensajes(n);
    anfitrion_.Create("STATIC", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, ancho, alto), nullptr, 0);
  }
  ~Pantalla() {
    vista_.reset();
    anfitrion_.DestroyWindow();
    for (int n = 0; n < 2; ++n) LiberarCatalogoMensajes(n);
  }

  // A view over the whole screen, attached and regenerated.
  CVistaMapa& Vista(int ancho = -1, int alto = -1) {
    vista_ = std::make_unique<CVistaMapa>();
    vista_->Create("STATIC", "", WS_CHILD | WS_VISIBLE,
                   CRect(0, 0, ancho < 0 ? ancho_ : ancho, alto < 0 ? alto_ : alto), &anfitrion_, 900);
    vista_->Regenerar();
    return *vista_;
  }
  void Soltar() { vista_.reset(); }
  const plat::testing::TempRoot& Raiz() const { return raiz_; }

  std::uint32_t En(int x, int y) const {
    int w = 0, h = 0;
    auto px = Pixeles(vista_->ImagenCapas(), w, h);
    if (x < 0 || y < 0 || x >= w || y >= h) return kBlanco;
    return px[static_cast<std::size_t>(y * w + x)];
  }
  // Pixels of the layer surface that are not background.
  int Tinta(HBITMAP b = nullptr) const {
    int w = 0, h = 0;
    auto px = Pixeles(b ? b : vista_->ImagenCapas(), w, h);
    int n = 0;
    for (auto p : px) n += p != kBlanco;
    return n;
  }
  int Tinta(int x0, int y0, int x1, int y1) const {
    int w = 0, h = 0;
    auto px = Pixeles(vista_->ImagenCapas(), w, h);
    int n = 0;
    for (int y = y0 < 0 ? 0 : y0; y < y1 && y < h; ++y)
      for (int x = x0 < 0 ? 0 : x0; x < x1 && x < w; ++x) n += px[static_cast<std::size_t>(y * w + x)] != kBlanco;
    return n;
  }

 private:
  EstadoGlobal estado_;
  plat::automation::Session sesion_;
  plat::testing::TempRoot raiz_;
  CWnd anfitrion_;
  std::unique_ptr<CVistaMapa> vista_;
  int ancho_, alto_;
};

// Centres a window of the given width (metres) on (x, y) at the drawing area's aspect.
inline void Encuadrar(CVistaMapa& v, double x, double y, double ancho) {
  CCaja c;
  c.Fijar(x - ancho / 2, y - ancho / 2, x + ancho / 2, y + ancho / 2);
  v.FijarVentana(c);
  v.AjustarEscala();
  v.AjustarVentanaAEscala();
  // width decides: the scale from the width alone
  v.FijarEscala(v.AnchoDibujo() / ancho);
  v.AjustarVentanaAEscala();
}

}  // namespace prueba
