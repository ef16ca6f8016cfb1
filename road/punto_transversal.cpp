#include "road/punto_transversal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/text.h"
#include "shell/line_fields.h"

int LeerLineaTransversal(PuntoTransversal& punto, char* linea) {
  if (!linea) return 0;
  char* resto = linea;
  double v[3];
  for (double& x : v) {
    char* c = SiguienteCampoLinea(resto, " \t\r\n");
    if (!c) return 0;
    x = std::atof(c);
  }
  punto.PK = v[0];
  punto.Desplazamiento = v[1];
  punto.Cota = v[2];
  char* codigo = SiguienteCampoLinea(resto, " \t\r\n");
  plat::CopyBounded(punto.Codigo, sizeof punto.Codigo, codigo ? codigo : "");
  return 1;
}

int FormatearTransversal(char* texto, const PuntoTransversal& punto) {
  int n = std::snprintf(texto, kLongitudLineaTransversal, "%8.3lf %8.3lf %8.3lf %s\n", punto.PK, punto.Desplazamiento,
                        punto.Cota, punto.Codigo);
  if (n < 0 || n >= static_cast<int>(kLongitudLineaTransversal)) {
    texto[0] = '\0';
    return 0;
  }
  return 1;
}

int CompararPuntosTransversal(const void* a, const void* b) {
  const auto* p = static_cast<const PuntoTransversal*>(a);
  const auto* q = static_cast<const PuntoTransversal*>(b);
  if (p->PK != q->PK) return p->PK < q->PK ? -1 : 1;
  if (p->Desplazamiento != q->Desplazamiento) return p->Desplazamiento < q->Desplazamiento ? -1 : 1;
  return 0;
}
