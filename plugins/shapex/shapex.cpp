// Points to and from shapefiles. The import makes one point of every vertex
// of every shape, named and coded from the attribute table; the export
// writes a point shapefile with the point's number, elevation, code and name.
#include <shapefil.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/text.h"
#include "plugins/common/fields.h"
#include "plugins/common/output_text.h"
#include "plugins/common/plugin_export.h"
#include "plugins/plugin_entries.h"
#include "plugins/common/point_lines.h"
#include "platform/core/shapelib_hooks.h"

namespace {

constexpr double kSinValor = -99999999.0;  // the program's unset coordinate
constexpr std::size_t kNombrePunto = 63;   // name room of the program's point record
constexpr std::size_t kCodigoPunto = 256;

// Field names and layout of the table the export writes.
constexpr const char* kCampoNumero = "NUMERO";
constexpr const char* kCampoZ = "Z";
constexpr const char* kCampoCodigo = "CODIGO";
constexpr const char* kCampoNombre = "NOMBRE";
constexpr int kAnchoNumero = 5;
constexpr int kAnchoZ = 8;
constexpr int kDecimalesZ = 3;
constexpr int kAnchoCodigo = 25;
constexpr int kAnchoNombre = 63;

struct CerrarShp {
  SHPHandle h = nullptr;
  ~CerrarShp() {
    if (h) SHPClose(h);
  }
};
struct CerrarDbf {
  DBFHandle h = nullptr;
  ~CerrarDbf() {
    if (h) DBFClose(h);
  }
};

bool TieneZ(int tipo) {
  return tipo == SHPT_POINTZ || tipo == SHPT_ARCZ || tipo == SHPT_POLYGONZ ||
         tipo == SHPT_MULTIPOINTZ || tipo == SHPT_MULTIPATCH;
}

// Separators of the point line would split a name; line ends would split a code.
std::string NombreLimpio(std::string_view texto, std::size_t maximo) {
  std::string n(plugin::Cortar(plugin::Recortar(texto), maximo));
  for (char& c : n)
    if (c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n') c = '_';
  return n;
}

std::string CodigoLimpio(std::string_view texto) {
  std::string c(plugin::Cortar(plugin::Recortar(texto), kCodigoPunto));
  for (char& ch : c)
    if (ch == '\t' || ch == '\r' || ch == '\n') ch = ' ';
  return c;
}

struct Atributos {
  int numero = -1, codigo = -1, z = -1, nombre = -1;
};

Atributos BuscarCampos(DBFHandle dbf) {
  Atributos a;
  int n = DBFGetFieldCount(dbf);
  for (int i = 0; i < n; ++i) {
    char nombre[XBASE_FLDNAME_LEN_READ + 1] = {};
    DBFGetFieldInfo(dbf, i, nombre, nullptr, nullptr);
    std::string_view campo = plugin::Recortar(nombre);
    if (plat::EqualsNoCase(campo, kCampoNumero))
      a.numero = i;
    else if (plat::EqualsNoCase(campo, kCampoCodigo))
      a.codigo = i;
    else if (plat::EqualsNoCase(campo, kCampoZ))
      a.z = i;
    else if (plat::EqualsNoCase(campo, kCampoNombre))
      a.nombre = i;
  }
  return a;
}

bool Presente(DBFHandle dbf, int registro, int campo) {
  return campo >= 0 && registro < DBFGetRecordCount(dbf) && !DBFIsAttributeNULL(dbf, registro, campo);
}

// The point's name: the name field, else the number, else the record's place.
std::string NombreDeRegistro(DBFHandle dbf, const Atributos& a, int i) {
  if (Presente(dbf, i, a.nombre)) {
    const char* t = DBFReadStringAttribute(dbf, i, a.nombre);
    std::string n = NombreLimpio(t ? t : "", kNombrePunto);
    if (!n.empty()) return n;
  }
  if (Presente(dbf, i, a.numero)) {
    double v = DBFReadDoubleAttribute(dbf, i, a.numero);
    if (std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  }
  return std::to_string(i + 1);
}

bool AnadirPunto(plugin::SalidaTexto& salida, const std::string& nombre, double x, double y, double z,
                 const std::string& codigo) {
  char numeros[160];
  int n = std::snprintf(numeros, sizeof numeros, "%5s %11.3lf %11.3lf %8.3lf ", nombre.c_str(), x, y, z);
  if (n < 0 || static_cast<std::size_t>(n) + 1 > plugin::kLineaPrograma) return false;
  // The code gives way so the line stays one the program reads.
  std::size_t sitio = plugin::kLineaPrograma - 1 - static_cast<std::size_t>(n);
  std::string_view c = plugin::RecortarFinal(plugin::Cortar(codigo, sitio));
  salida.Anadir(numeros);
  salida.Anadir(c);
  salida.Anadir("\n");
  return true;
}

}  // namespace

FIELDORA_PLUGIN_ENTRY int ImportarPuntosDeShapex(const char* shapefile, const char* destino) {
  if (shapefile == nullptr || destino == nullptr) return 0;
  CerrarShp shp;
  shp.h = SHPOpenLL(shapefile, "rb", plat::GanchosPrograma());
  if (!shp.h) return 0;  // "Imposible abrir fichero"
  CerrarDbf dbf;
  dbf.h = DBFOpenLL(shapefile, "rb", plat::GanchosPrograma());
  if (!dbf.h) return 0;  // "Imposible abrir base de datos"

  int entidades = 0, tipo = 0;
  SHPGetInfo(shp.h, &entidades, &tipo, nullptr, nullptr);
  Atributos campos = BuscarCampos(dbf.h);
  bool zGeometria = TieneZ(tipo);

  plugin::SalidaTexto salida;
  for (int i = 0; i < entidades; ++i) {
    std::string nombre = NombreDeRegistro(dbf.h, campos, i);
    std::string codigo;
    if (Presente(dbf.h, i, campos.codigo)) {
      const char* t = DBFReadStringAttribute(dbf.h, i, campos.codigo);
      codigo = CodigoLimpio(t ? t : "");
    }
    double zTabla = Presente(dbf.h, i, campos.z) ? DBFReadDoubleAttribute(dbf.h, i, campos.z) : kSinValor;

    SHPObject* forma = SHPReadObject(shp.h, i);
    if (!forma) return 0;
    int vertices = forma->nVertices;
    bool ok = true;
    for (int v = 0; v < vertices && ok; ++v) {
      // Each vertex of a line or polygon is a point of its own name.
      std::string n = nombre;
      if (vertices > 1) {
        std::string sufijo = "-" + std::to_string(v + 1);
        n = NombreLimpio(nombre, kNombrePunto - sufijo.size()) + sufijo;
      }
      double z = zGeometria && forma->padfZ ? forma->padfZ[v] : zTabla;
      ok = AnadirPunto(salida, n, forma->padfX[v], forma->padfY[v], z, codigo);
    }
    SHPDestroyObject(forma);
    if (!ok) return 0;
  }
  return salida.Grabar(destino) ? 1 : 0;
}

namespace {

bool NumeroEntero(const std::string& nombre, double& valor) {
  std::size_t i = nombre.size() > 0 && nombre[0] == '-' ? 1 : 0;
  if (i == nombre.size()) return false;
  for (std::size_t k = i; k < nombre.size(); ++k)
    if (nombre[k] < '0' || nombre[k] > '9') return false;
  // Only what the number field can hold; the name field keeps the rest.
  if (nombre.size() > static_cast<std::size_t>(kAnchoNumero)) return false;
  valor = std::atof(nombre.c_str());
  return true;
}

bool CabeZ(double z) {
  if (z == kSinValor || !std::isfinite(z)) return false;
  char t[64];
  int n = std::snprintf(t, sizeof t, "%.*f", kDecimalesZ, z);
  return n > 0 && n <= kAnchoZ;
}

}  // namespace

FIELDORA_PLUGIN_ENTRY int ExportarPuntosToShapex(const char* origen, const char* shapefile) {
  if (origen == nullptr || shapefile == nullptr) return 0;
  std::vector<plugin::PuntoTexto> puntos;
  if (!plugin::LeerPuntos(origen, puntos)) return 0;

  {
    CerrarShp shp;
    shp.h = SHPCreateLL(shapefile, SHPT_POINT, plat::GanchosPrograma());
    if (!shp.h) return 0;  // "Imposible crear archivo"
    for (const plugin::PuntoTexto& p : puntos) {
      SHPObject* forma = SHPCreateSimpleObject(SHPT_POINT, 1, &p.x, &p.y, nullptr);
      if (!forma) return 0;  // "Memoria insuficiente"
      int id = SHPWriteObject(shp.h, -1, forma);
      SHPDestroyObject(forma);
      if (id < 0) return 0;
    }
  }

  CerrarDbf dbf;
  dbf.h = DBFCreateLL(shapefile, "LDID/87", plat::GanchosPrograma());
  if (!dbf.h) return 0;  // "Imposible crear base de datos"
  int fNumero = DBFAddField(dbf.h, kCampoNumero, FTDouble, kAnchoNumero, 0);
  int fZ = DBFAddField(dbf.h, kCampoZ, FTDouble, kAnchoZ, kDecimalesZ);
  int fCodigo = DBFAddField(dbf.h, kCampoCodigo, FTString, kAnchoCodigo, 0);
  int fNombre = DBFAddField(dbf.h, kCampoNombre, FTString, kAnchoNombre, 0);
  if (fNumero < 0 || fZ < 0 || fCodigo < 0 || fNombre < 0) return 0;

  int registro = 0;
  for (const plugin::PuntoTexto& p : puntos) {
    double numero = 0.0;
    bool ok = NumeroEntero(p.nombre, numero) ? DBFWriteDoubleAttribute(dbf.h, registro, fNumero, numero)
                                             : DBFWriteNULLAttribute(dbf.h, registro, fNumero);
    ok = ok && (CabeZ(p.z) ? DBFWriteDoubleAttribute(dbf.h, registro, fZ, p.z)
                           : DBFWriteNULLAttribute(dbf.h, registro, fZ));
    // Text fields longer than their width are cut by the table, as intended.
    DBFWriteStringAttribute(dbf.h, registro, fCodigo, p.codigo.c_str());
    DBFWriteStringAttribute(dbf.h, registro, fNombre, p.nombre.c_str());
    if (!ok) return 0;
    ++registro;
  }
  return 1;
}

// The program calls these through its entry type.
static_assert(std::is_same_v<decltype(&ImportarPuntosDeShapex), EntradaPlugin>);
static_assert(std::is_same_v<decltype(&ExportarPuntosToShapex), EntradaPlugin>);
