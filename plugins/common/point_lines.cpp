#include "plugins/common/point_lines.h"

#include "platform/core/text.h"
#include "plugins/common/fields.h"
#include "plugins/common/text_lines.h"

namespace plugin {

namespace {

constexpr std::string_view kSeparadores = " ,\t\r\n";

bool CampoNumero(Campos& c, double& v) {
  std::string_view campo;
  if (!c.Siguiente(kSeparadores, campo)) return false;
  bool usado = false;
  v = Decimal(campo, &usado);
  return usado;
}

bool Cabecera(Campos& c, PuntoTexto& p, const LimitesPunto& l) {
  std::string_view nombre;
  if (!c.Siguiente(kSeparadores, nombre)) return false;
  p.nombre.assign(Cortar(nombre, l.nombre));
  return CampoNumero(c, p.x) && CampoNumero(c, p.y);
}

// The code runs to the next tab; the attribute is the word after it.
void CodigoYAtributo(Campos& c, PuntoTexto& p, const LimitesPunto& l, bool recortarInicio) {
  std::string_view codigo, atributo;
  if (c.Siguiente("\t\r\n", codigo)) {
    codigo = Cortar(codigo, l.codigo);
    codigo = recortarInicio ? Recortar(codigo) : RecortarFinal(codigo);
    p.codigo.assign(codigo);
    if (c.Siguiente(" \t\r\n", atributo)) p.atributo.assign(Cortar(atributo, l.atributo));
  }
}

}  // namespace

bool EsListadoComas(std::string_view path) {
  std::size_t punto = path.find_last_of('.');
  std::string_view ext = punto == std::string_view::npos ? path : path.substr(punto + 1);
  return plat::EqualsNoCase(ext, "prn") || plat::EqualsNoCase(ext, "csv");
}

bool LeerLineaPunto(std::string_view linea, PuntoTexto& p, const LimitesPunto& l) {
  p = PuntoTexto{};
  Campos c(linea);
  if (!Cabecera(c, p, l) || !CampoNumero(c, p.z)) return false;
  CodigoYAtributo(c, p, l, true);
  return true;
}

bool LeerLineaPuntoComas(std::string_view linea, PuntoTexto& p, const LimitesPunto& l) {
  p = PuntoTexto{};
  Campos c(linea);
  if (!Cabecera(c, p, l)) return false;
  std::string_view cuarto;
  if (!c.Siguiente(kSeparadores, cuarto)) return true;
  if (EsNumeroCompleto(cuarto)) {
    p.z = Decimal(cuarto);
    CodigoYAtributo(c, p, l, false);
  } else {
    p.codigo.assign(Cortar(cuarto, l.codigo));
  }
  return true;
}

bool LeerPuntos(const char* programPath, std::vector<PuntoTexto>& puntos, const LimitesPunto& l) {
  LineasTexto lineas;
  if (!lineas.Abrir(programPath)) return false;
  bool comas = EsListadoComas(programPath);
  std::string_view linea;
  PuntoTexto p;
  while (lineas.Siguiente(linea)) {
    bool ok = comas ? LeerLineaPuntoComas(linea, p, l) : LeerLineaPunto(linea, p, l);
    if (ok) puntos.push_back(std::move(p));
  }
  return true;
}

}  // namespace plugin
