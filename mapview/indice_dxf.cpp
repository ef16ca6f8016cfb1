// The index of a DXF: where each LAYER record and each taken entity lies,
// so the conversion reads one entity's groups at a time.
#include <cstdlib>

#include "mapview/cache_dxf.h"
#include "mapview/lector_dxf.h"
#include "platform/core/text.h"

namespace {

bool Es(std::string_view linea, const char* nombre) { return plat::EqualsNoCase(linea, nombre); }

int TipoEntidad(std::string_view nombre) {
  // Most names are told apart by their first letter.
  if (nombre.empty()) return kDxfNinguna;
  const char c = static_cast<char>(nombre[0] & ~0x20);
  if (c != 'T' && c != 'P' && c != 'V' && c != 'L' && c != 'A' && c != 'C') return kDxfNinguna;
  static constexpr struct {
    const char* nombre;
    int tipo;
  } kTipos[] = {{"TEXT", kDxfTexto},   {"POLYLINE", kDxfPolilinea}, {"VERTEX", kDxfVertice},
                {"LWPOLYLINE", kDxfPolilineaLigera}, {"LINE", kDxfLinea}, {"ARC", kDxfArco},
                {"CIRCLE", kDxfCirculo}, {"POINT", kDxfPunto}};
  for (const auto& t : kTipos)
    if (Es(nombre, t.nombre)) return t.tipo;
  return kDxfNinguna;
}

// An open entry is closed at `fin` and appended; with none open an empty
// entry is appended, as the table and section ends always do.
void Cerrar(DibujoDxf& d, EntradaIndiceDxf& abierta, bool& hayAbierta, std::size_t fin) {
  if (!hayAbierta) abierta = EntradaIndiceDxf{0, 0, kDxfNinguna};
  abierta.fin = fin;
  d.indice.push_back(abierta);
  hayAbierta = false;
}

void IndexarCapas(DibujoDxf& d) {
  CLectorDxf& l = d.lector;
  int codigo = 0;
  std::string_view valor;
  for (;;) {
    if (!l.Par(codigo, valor)) return;
    if (codigo == 0 && Es(valor, "ENDSEC")) return;
    if (codigo == 2 && Es(valor, "LAYER")) break;
  }
  EntradaIndiceDxf abierta;
  bool hay = false;
  for (;;) {
    const std::size_t antes = l.Posicion();
    if (!l.Par(codigo, valor)) return;
    if (codigo != 0) continue;
    if (Es(valor, "ENDTAB")) {
      Cerrar(d, abierta, hay, antes);
      return;
    }
    if (Es(valor, "LAYER")) {
      if (hay) Cerrar(d, abierta, hay, antes);
      abierta = EntradaIndiceDxf{l.Posicion(), 0, kDxfCapa};
      hay = true;
    }
  }
}

void IndexarEntidades(DibujoDxf& d) {
  CLectorDxf& l = d.lector;
  EntradaIndiceDxf abierta;
  bool hay = false;
  int codigo = 0;
  std::string_view valor;
  for (;;) {
    const std::size_t antes = l.Posicion();
    if (!l.Par(codigo, valor)) return;
    if (codigo != 0) continue;
    if (Es(valor, "ENDSEC")) {
      Cerrar(d, abierta, hay, antes);
      return;
    }
    const int tipo = TipoEntidad(valor);
    if (hay) Cerrar(d, abierta, hay, antes);
    if (tipo != kDxfNinguna) {
      abierta = EntradaIndiceDxf{l.Posicion(), 0, tipo};
      hay = true;
    }
  }
}

// Drawings of AC1021 and later keep their texts in UTF-8.
void LeerVersion(DibujoDxf& d) {
  std::string_view codigo, valor;
  if (!d.lector.Linea(codigo) || !d.lector.Linea(valor)) return;
  if (valor.size() > 2 && plat::EqualsNoCase(valor.substr(0, 2), "AC"))
    d.utf8 = std::atoi(std::string(valor.substr(2)).c_str()) >= 1021;
}

bool BuscarLinea(CLectorDxf& l, const char* nombre) {
  std::string_view linea;
  while (l.Linea(linea))
    if (Es(linea, nombre)) return true;
  return false;
}

}  // namespace

int IndexarDxf(DibujoDxf& d) {
  CLectorDxf& l = d.lector;
  std::string_view linea;
  for (;;) {
    if (!l.Linea(linea)) return 1;
    if (Es(linea, "$ACADVER")) {
      LeerVersion(d);
      continue;
    }
    if (Es(linea, "TABLES")) {
      IndexarCapas(d);
      if (BuscarLinea(l, "ENTITIES")) IndexarEntidades(d);
      break;
    }
    if (Es(linea, "ENTITIES")) {
      IndexarEntidades(d);
      break;
    }
  }
  return d.indice.empty() ? 2 : 0;
}
