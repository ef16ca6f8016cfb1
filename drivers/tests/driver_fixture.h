#pragma once
// A Dravon driver on a fresh program root, with what it posts recorded.
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "drivers/dravon/objeto_gps_dravon.h"
#include "drivers/gps/mensaje_gps.h"
#include "platform/testing/temp_root.h"

namespace prueba {

// "$body*HH\r" with the right checksum.
inline std::string Frase(const std::string& cuerpo) {
  unsigned suma = 0;
  for (char ch : cuerpo) suma ^= static_cast<unsigned char>(ch);
  char cola[8];
  std::snprintf(cola, sizeof cola, "*%02X\r", suma);
  return "$" + cuerpo + cola;
}

struct Publicado {
  HWND ventana;
  WPARAM wParam;
  std::string texto;  // the sentence copy, for wParam 0
};

class Buzon {
 public:
  Buzon() {
    FijarPublicadorMensajesGPS([this](HWND v, UINT, WPARAM w, LPARAM l) {
      std::lock_guard<std::mutex> lock(m_);
      Publicado p{v, w, {}};
      if (w == kAvisoSentencia) {
        char* copia = reinterpret_cast<char*>(l);
        p.texto = copia;
        std::free(copia);  // the receiving window owns the copy
      }
      lista_.push_back(p);
      return true;
    });
  }
  ~Buzon() { FijarPublicadorMensajesGPS(nullptr); }
  std::vector<Publicado> Tomar() {
    std::lock_guard<std::mutex> lock(m_);
    auto r = lista_;
    lista_.clear();
    return r;
  }
  std::vector<WPARAM> Avisos() {
    std::vector<WPARAM> r;
    for (auto& p : Tomar())
      if (p.wParam != kAvisoSentencia) r.push_back(p.wParam);
    return r;
  }

 private:
  std::mutex m_;
  std::vector<Publicado> lista_;
};

inline HWND VentanaFalsa(std::uintptr_t n) { return reinterpret_cast<HWND>(n); }

}  // namespace prueba
