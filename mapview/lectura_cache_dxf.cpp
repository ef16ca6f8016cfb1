// Loading a drawing cache into the view. The cache is outside input: a
// count is trusted only as far as the bytes left can hold its records, and
// loading ends at the first record that is cut short.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "mapview/cache_dxf.h"
#include "mapview/entidad_texto.h"
#include "mapview/lector_dxf.h"
#include "mapview/entidades_lineales.h"
#include "mapview/entidades_punto.h"
#include "mapview/servicios_mapa.h"
#include "mapview/vista_mapa.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/ui/wnd.h"
#include "shell/message_catalogue.h"

namespace {

class LectorCache {
 public:
  explicit LectorCache(const std::string& d) : d_(d) {}
  std::size_t Resto() const { return d_.size() - pos_; }
  std::size_t Leidos() const { return pos_; }
  bool Entero(std::int32_t& v) {
    if (Resto() < 4) return false;
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(d_[pos_ + i])) << (8 * i);
    v = static_cast<std::int32_t>(u);
    pos_ += 4;
    return true;
  }
  double Doble() {
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(static_cast<unsigned char>(d_[pos_ + i])) << (8 * i);
    pos_ += 8;
    double v;
    std::memcpy(&v, &u, sizeof v);
    return v;
  }
  // A text field, cut at its terminator and at 32 characters.
  std::string Nombre(std::size_t tamano) {
    const char* p = d_.data() + pos_;
    std::size_t n = 0;
    while (n < tamano && n < kDxfMaximoCaracteres && p[n]) ++n;
    pos_ += tamano;
    return std::string(p, n);
  }
  void Saltar(std::size_t n) { pos_ += n; }

 private:
  const std::string& d_;
  std::size_t pos_ = 0;
};

std::string Clave(const std::string& nombre) {
  std::string c = nombre;
  for (char& ch : c) ch = static_cast<char>(plat::ToUpper1252(static_cast<unsigned char>(ch)));
  return c;
}

bool Fijado(double v) { return v != kDxfSinFijar && std::isfinite(v); }

class CargaCache {
 public:
  CargaCache(const std::string& datos, CVistaMapa& vista, CWnd* dialogo, int idTexto, CProgressCtrl* barra)
      : l_(datos), total_(datos.size()), vista_(vista), dialogo_(dialogo), idTexto_(idTexto), barra_(barra) {}

  void Cargar() {
    if (barra_) {
      barra_->SetPos(0);
      barra_->SetRange(0, 100);
      barra_->SetStep(1);
    }
    if (!Capas()) return;
    if (!Textos()) return;
    if (!Lineas()) return;
    for (int s = 0; s < 4; ++s)
      if (!Polilineas()) return;
    Puntos();
  }

 private:
  // The section's count; a count the bytes left cannot hold marks a
  // damaged cache, whose records would be read out of other data.
  bool Cuenta(std::size_t tamano, const char* mensaje, std::int64_t& n) {
    std::int32_t c = 0;
    if (!l_.Entero(c)) return false;
    Estado(mensaje, c, mensaje == ObtenerMensaje(0, 1, 101));
    if (c < 0 || static_cast<std::uint64_t>(c) > l_.Resto() / tamano) return false;
    n = c;
    return true;
  }

  void Estado(const char* mensaje, std::int32_t n, bool capas = false) {
    if (!dialogo_) return;
    char texto[400];
    if (capas) std::snprintf(texto, sizeof texto, "%s (%d %s)...", mensaje, static_cast<int>(n), ObtenerMensaje(0, 1, 102));
    else std::snprintf(texto, sizeof texto, "%s (%d)...", mensaje, static_cast<int>(n));
    dialogo_->SetDlgItemText(idTexto_, texto);
  }

  void Progreso() {
    if (!barra_ || total_ == 0) return;
    const int pos = static_cast<int>(static_cast<std::uint64_t>(l_.Leidos()) * 100u / total_);
    if (pos == ultimo_) return;
    ultimo_ = pos;
    barra_->SetPos(pos);
  }

  int ColorCapa(const std::string& capa) const {
    auto it = capas_.find(Clave(capa));
    return it == capas_.end() || it->second == -1 ? 0 : it->second;
  }

  bool Capas() {
    std::int64_t n;
    if (!Cuenta(kTamanoRegistroCapa, ObtenerMensaje(0, 1, 101), n)) return false;
    for (std::int64_t i = 0; i < n; ++i) {
      const std::string nombre = l_.Nombre(kDxfLongitudNombre);
      std::int32_t color = -1;
      l_.Entero(color);
      l_.Saltar(4);
      if (!nombre.empty() && color != -1 && capas_.emplace(Clave(nombre), color).second)
        vista_.CrearCapa(nombre.c_str());
      Progreso();
    }
    return true;
  }

  bool Textos() {
    std::int64_t n;
    if (!Cuenta(kTamanoRegistroTexto, ObtenerMensaje(0, 1, 103), n)) return false;
    for (std::int64_t i = 0; i < n; ++i) {
      const std::string capa = l_.Nombre(kDxfLongitudNombre);
      l_.Saltar(4);
      const double x = l_.Doble(), y = l_.Doble(), z = l_.Doble(), rotacion = l_.Doble();
      const std::string texto = l_.Nombre(kDxfLongitudTexto);
      const double altura = l_.Doble();
      std::int32_t color = -1;
      l_.Entero(color);
      l_.Saltar(4);
      if (Fijado(x) && Fijado(y) && std::isfinite(z) && altura > 0.0 && std::isfinite(altura) && !texto.empty()) {
        auto* t = new CEntidadTexto(CPunto3D{x, y, z}, texto.c_str());
        t->FijarAlturaTerreno(altura);
        t->FijarRotacion(std::isfinite(rotacion) ? rotacion : 0.0);
        t->FijarColorIndice(color == -1 ? ColorCapa(capa) : color);
        t->UsarAlturaTerreno(true);
        vista_.AnadirEntidad(capa.c_str(), t);
      }
      Progreso();
    }
    return true;
  }

  bool Lineas() {
    std::int64_t n;
    if (!Cuenta(kTamanoRegistroLinea, ObtenerMensaje(0, 1, 104), n)) return false;
    for (std::int64_t i = 0; i < n; ++i) {
      const std::string capa = l_.Nombre(kDxfLongitudNombre);
      std::int32_t color = -1;
      l_.Entero(color);
      double p[6];
      for (double& d : p) d = l_.Doble();
      if (Fijado(p[0]) && Fijado(p[1]) && Fijado(p[3]) && Fijado(p[4]) && std::isfinite(p[2]) &&
          std::isfinite(p[5])) {
        auto* e = new CEntidadPolilinea;
        e->FijarColorIndice(color == -1 ? ColorCapa(capa) : color);
        e->AnadirVertice(CPunto3D{p[0], p[1], p[2]}, vista_);
        e->AnadirVertice(CPunto3D{p[3], p[4], p[5]}, vista_);
        vista_.AnadirEntidad(capa.c_str(), e);
      }
      Progreso();
    }
    return true;
  }

  bool Polilineas() {
    std::int32_t c = 0;
    if (!l_.Entero(c)) return false;
    Estado(ObtenerMensaje(0, 1, 105), c);
    constexpr std::size_t kMinimo = kTamanoCabeceraPolilinea + 4;
    if (c < 0 || static_cast<std::uint64_t>(c) > l_.Resto() / kMinimo) return false;
    for (std::int32_t i = 0; i < c; ++i) {
      if (l_.Resto() < kMinimo) return false;
      const std::string capa = l_.Nombre(kDxfLongitudNombre);
      std::int32_t color = -1, v = 0;
      l_.Entero(color);
      l_.Saltar(4);
      l_.Entero(v);
      if (v < 0 || static_cast<std::uint64_t>(v) > l_.Resto() / kTamanoVertice) return false;
      CEntidadPolilinea* e = nullptr;
      for (std::int32_t k = 0; k < v; ++k) {
        const double x = l_.Doble(), y = l_.Doble(), z = l_.Doble();
        l_.Saltar(8);
        if (!Fijado(x) || !Fijado(y) || !std::isfinite(z)) continue;
        if (!e) {
          e = new CEntidadPolilinea;
          e->FijarColorIndice(color == -1 ? ColorCapa(capa) : color);
        }
        e->AnadirVertice(CPunto3D{x, y, z}, vista_);
      }
      if (e) vista_.AnadirEntidad(capa.c_str(), e);
      Progreso();
    }
    return true;
  }

  void Puntos() {
    std::int64_t n;
    if (!Cuenta(kTamanoRegistroPunto, ObtenerMensaje(0, 1, 106), n)) return;
    for (std::int64_t i = 0; i < n; ++i) {
      const std::string capa = l_.Nombre(kDxfLongitudNombre);
      l_.Saltar(4);
      const double x = l_.Doble(), y = l_.Doble(), z = l_.Doble();
      if (Fijado(x) && Fijado(y) && std::isfinite(z)) {
        auto* p = new CEntidadPunto(CPunto3D{x, y, z});
        p->FijarSimbolo(2);
        vista_.AnadirEntidad(capa.c_str(), p);
      }
      Progreso();
    }
  }

  LectorCache l_;
  std::uint64_t total_;
  CVistaMapa& vista_;
  CWnd* dialogo_;
  int idTexto_;
  CProgressCtrl* barra_;
  int ultimo_ = -1;
  std::unordered_map<std::string, int> capas_;
};

}  // namespace

int CImportadorDxf::CargarCache(const char* rutaDxf, CVistaMapa& vista, CWnd* dialogo, int idTexto,
                                CProgressCtrl* barra) {
  if (!rutaDxf) return 0;
  const std::size_t n = std::strlen(rutaDxf);
  if (n < 3) return 0;
  const std::string cache = std::string(rutaDxf, n - 3) + "bin";
  std::string datos;
  if (!LeerFicheroEntero(cache, datos)) return 0;
  CargaCache carga(datos, vista, dialogo, idTexto, barra);
  carga.Cargar();
  return 1;
}
