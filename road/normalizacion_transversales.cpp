#include "road/normalizacion_transversales.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "road/transversales.h"

namespace {

constexpr double kAnchoEje = 0.009;

std::string SinExtension(const char* ruta) {
  std::string s(ruta);
  const std::size_t punto = s.find_last_of('.');
  const std::size_t barra = s.find_last_of("\\/");
  if (punto != std::string::npos && (barra == std::string::npos || punto > barra)) s.erase(punto);
  return s;
}

void Numerar(PuntoTransversal& p, int n) { std::snprintf(p.Codigo, sizeof p.Codigo, "%d", n); }

}  // namespace

int IndicePuntoEje(const CTransversales& s) {
  const auto& p = s.Puntos();
  for (int i = 0; i < p.Numero(); ++i)
    if (p[i].Desplazamiento >= 0 && p[i].Desplazamiento < kAnchoEje) return i;
  return p.Numero();
}

int ContarPuntosDerecha(const CTransversales& s) {
  int n = 0;
  for (int i = 0; i < s.Puntos().Numero(); ++i)
    if (s.Puntos()[i].Desplazamiento > 0) ++n;
  return n;
}

int ComprobarCodigosTransversal(const char* ruta) {
  CTransversales t;
  if (ruta == nullptr || t.LeerFichero(ruta) == 0) return 0;
  const auto& p = t.Puntos();
  const double pk = p[0].PK;
  std::vector<std::string> izquierda, derecha;
  for (int i = 0; i < p.Numero() && p[i].PK == pk; ++i) {
    auto& grupo = p[i].Desplazamiento >= 0 ? derecha : izquierda;
    if (p[i].Codigo[0] == '\0') return 1;
    for (const std::string& c : grupo)
      if (plat::CompareNoCase(c, p[i].Codigo) == 0) return 1;
    grupo.emplace_back(p[i].Codigo);
  }
  return 0;
}

void OrdenarFicheroTransversales(const char* ruta) {
  if (ruta == nullptr || !ComprobarCodigosTransversal(ruta)) return;
  const std::string base = SinExtension(ruta);
  const std::string copia = base + ".tmp";
  const std::string indice = base + ".bin";

  CTransversales a;
  if (a.LeerFichero(ruta) == 0) return;
  // Every point of one station, wherever its lines stand in the file, forms
  // one section; each station is written once.
  std::vector<double> estaciones;
  for (int i = 0; i < a.Puntos().Numero(); ++i) {
    const double pk = a.Puntos()[i].PK;
    bool vista = false;
    for (double s : estaciones)
      if (s == pk) vista = true;
    if (!vista) estaciones.push_back(pk);
  }
  CTransversales r;
  for (double pk : estaciones) {
    CTransversales b;
    a.ExtraerTransversal(pk, b);
    auto& p = b.Puntos();
    const int n = p.Numero();
    const int x = IndicePuntoEje(b);
    // Each side numbered outward from the axis (innermost 1), the axis
    // point 0; every point is kept, further points at the axis included.
    std::vector<int> derecha, izquierda;
    for (int i = 0; i < n; ++i) {
      if (i == x) continue;
      (p[i].Desplazamiento >= 0 ? derecha : izquierda).push_back(i);
    }
    std::stable_sort(derecha.begin(), derecha.end(),
                     [&](int u, int v) { return p[u].Desplazamiento < p[v].Desplazamiento; });
    std::stable_sort(izquierda.begin(), izquierda.end(),
                     [&](int u, int v) { return p[u].Desplazamiento > p[v].Desplazamiento; });
    for (size_t k = 0; k < derecha.size(); ++k) Numerar(p[derecha[k]], static_cast<int>(k) + 1);
    for (size_t k = 0; k < izquierda.size(); ++k) Numerar(p[izquierda[k]], static_cast<int>(k) + 1);
    if (x < n) Numerar(p[x], 0);
    for (int i = 0; i < n; ++i) r.Puntos().Anadir(p[i]);
  }
  r.Ordenar();
  // Keep the previous content beside the file, then replace the file whole:
  // a failed write leaves the original as it was.
  std::string anterior;
  if (!plat::ReadWholeFile(ruta, anterior) || !plat::WriteFileAtomically(copia, anterior)) return;
  if (!r.GrabarFichero(ruta)) return;
  DeleteFile(indice.c_str());
}
