/*
 * Reads localisation files into a type number, parameter vectors and control points. The whole
 * file is loaded and cut into lines, and the path's extension then decides between the legacy
 * reader and the sectioned one. Both find the type in kTipos and check numbers through Valor. A
 * false result can leave some outputs already changed, so callers should use them only after true.
 */
#include "geodesy/localsys/transform_file.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

// The short name is the one legacy files use; it is null for types that such files cannot hold.
struct NombreTipo {
  int tipo;
  const char* largo;
  const char* corto;
};

// The long names must stay letter for letter what the models write, "Traslations" included, or
// saved files would read back as type -1. There is no type 6.
constexpr NombreTipo kTipos[] = {
    {0, "2D Traslations", nullptr},
    {1, "2D Helmert (4-parameter similarity transformation)", "Helmert"},
    {2, "2D Affine (6-parameter transformation)", "Afin"},
    {3, "2D Projective (8-parameter transformation)", "OchoParametros"},
    {4, "3D Traslations", nullptr},
    {5, "3D Helmert (7-parameter similarity transformation)", "SieteParametros"},
    {7, "2D1D Helmert + Vertical offset", nullptr},
    {8, "2D1D Helmert + Vertical offset and slopes", nullptr},
    {9, "3D Bursa-Wolf (simplified 7-parameter similarity transformation)", nullptr},
};

// A line end at the very end adds no empty line, while an empty line in the middle is kept, since
// the readers treat it as damage. Text after the last line end counts as a line.
std::vector<std::string> Lineas(const std::string& contenido) {
  std::vector<std::string> lineas;
  std::size_t inicio = 0;
  while (inicio < contenido.size()) {
    std::size_t fin = contenido.find('\n', inicio);
    if (fin == std::string::npos) fin = contenido.size();
    std::string l = contenido.substr(inicio, fin - inicio);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lineas.push_back(std::move(l));
    inicio = fin + 1;
  }
  return lineas;
}

// A parameter line: a finite decimal number and nothing else but blanks. A
// damaged value is refused rather than read as 0.
bool Valor(const std::string& linea, double* v) {
  const char* p = linea.c_str();
  char* fin = nullptr;
  double r = std::strtod(p, &fin);
  // An empty line converts nothing, and a number too large for a double becomes infinite; both are
  // refused.
  if (fin == p || !std::isfinite(r)) return false;
  while (*fin == ' ' || *fin == '\t') ++fin;
  if (*fin) return false;
  *v = r;
  return true;
}

bool TerminaEnTRF(const char* ruta) {
  std::size_t n = std::strlen(ruta);
  return n > 4 && plat::EqualsNoCase(ruta + n - 4, ".TRF");
}

// The first line is the name and one value a line follows; further lines are ignored. The outputs
// are written after all values have passed, so a refused file changes nothing. The inverse vector
// and the point list are not passed in at all.
bool LeerLegado(int* tipo, bool* porParametros, CVectorBloques<double>* directos, const std::vector<std::string>& l) {
  if (l.empty()) return false;
  const NombreTipo* t = nullptr;
  for (const auto& k : kTipos)
    if (k.corto && plat::EqualsNoCase(l[0], k.corto)) t = &k;
  if (!t) return false;
  // The short names belong to types 1, 2, 3 and 5, so the last branch, 7, stands for type 5.
  const int cuantos = t->tipo == 1 ? 4 : t->tipo == 2 ? 6 : t->tipo == 3 ? 8 : 7;
  double v[8];
  for (int i = 0; i < cuantos; ++i)
    if (static_cast<std::size_t>(i + 1) >= l.size() || !Valor(l[i + 1], &v[i])) return false;
  *tipo = t->tipo;
  *porParametros = true;
  std::vector<double> p;
  switch (t->tipo) {
    case 1: {  // X = a x + b y + tx, Y = a y - b x + ty
      double a = v[0], b = v[1];
      // 0.9998 and 0.0125 give a rotation of about 0.0125 and a scale of about 0.99988.
      p = {v[2], v[3], std::atan2(b, a), std::sqrt(a * a + b * b)};
      break;
    }
    case 2: {  // X = a1 x + a2 y + tx, Y = b1 x + b2 y + ty
      double a1 = v[0], a2 = v[1], b1 = v[2], b2 = v[3];
      double theta = -std::atan2(b1, a1);
      // The fourth value is how far the two axes turn differently. With a1 = b2 = a, a2 = b and b1
      // = -b both angles are atan2(b, a), so it is 0 and the two scales are equal, as in a
      // Helmert.
      p = {v[4], v[5], theta, std::atan2(a2, b2) - theta, std::sqrt(a1 * a1 + b1 * b1), std::sqrt(a2 * a2 + b2 * b2)};
      break;
    }
    case 3:
      p.assign(v, v + 8);
      break;
    default:  // scale, three rotations, three translations
      p = {v[4], v[5], v[6], v[1], v[2], v[3], v[0]};
      break;
  }
  directos->Vaciar();
  for (double x : p) directos->Anadir(x);
  return true;
}

bool LeerNtr(int* tipo, bool* porParametros, CListaPuntosControl* puntos, CVectorBloques<double>* directos,
             CVectorBloques<double>* inversos, const std::vector<std::string>& l) {
  // The type name is taken from the second line, whatever the first one says.
  if (l.size() < 2 || l[1].empty()) return false;
  TipoTransformacionDesdeNombre(tipo, l[1].c_str());
  std::size_t i = 2;
  while (i < l.size() && l[i].find("[Parameters]") == std::string::npos) ++i;
  if (i >= l.size()) return false;
  directos->Vaciar();
  // A "[" ends the section. Empty lines are let into the loop so that they are refused, not
  // skipped.
  for (++i; i < l.size() && (l[i].empty() || l[i][0] != '['); ++i) {
    double v;
    if (l[i].empty() || !Valor(l[i], &v)) return false;
    directos->Anadir(v);
  }
  // Two is what the smallest of these models, the 2D translation, needs.
  if (i >= l.size() || directos->Numero() < 2) return false;
  // The line that ended the forward values opens the inverse ones; "?" there
  // means no inverse.
  inversos->Vaciar();
  for (++i; i < l.size() && (l[i].empty() || (l[i][0] != '[' && l[i][0] != '?')); ++i) {
    double v;
    if (l[i].empty() || !Valor(l[i], &v)) return false;
    inversos->Anadir(v);
  }
  while (i < l.size() && l[i].find("[Control Points]") == std::string::npos) ++i;
  if (++i >= l.size()) return false;
  char* fin = nullptr;
  long n = std::strtol(l[i].c_str(), &fin, 10);
  if (fin == l[i].c_str() || n < 0) return false;
  // No points means that the model was given by its parameters; the caller's list is left as it
  // was.
  if (n == 0) {
    *porParametros = true;
    return true;
  }
  *porParametros = false;
  ++i;  // column header
  if (i >= l.size()) return false;
  puntos->Vaciar();
  for (long k = 0; k < n; ++k) {
    // The index stands on the header at first, so it moves before each read. A missing line fails
    // the file, but a line that LeerTexto rejects is left out and the list ends up shorter than
    // the count.
    if (++i >= l.size()) return false;
    CPuntoControl p;
    if (!l[i].empty() && p.LeerTexto(l[i].c_str())) puntos->Anadir(p);
  }
  return true;
}

}  // namespace

const char* NombreTipoTransformacion(int tipo) {
  for (const auto& k : kTipos)
    if (k.tipo == tipo) return k.largo;
  return nullptr;
}

int CompararSinMayusculas(const char* a, const char* b) { return plat::CompareNoCase(a ? a : "", b ? b : ""); }

// The type is set to -1 first, so a null or unknown text still leaves a defined value.
void TipoTransformacionDesdeNombre(int* tipo, const char* texto) {
  *tipo = -1;
  if (!texto) return;
  for (const auto& k : kTipos)
    if (CompararSinMayusculas(texto, k.largo) == 0 || (k.corto && CompararSinMayusculas(texto, k.corto) == 0)) {
      *tipo = k.tipo;
      return;
    }
}

bool LeerFicheroTransformacion(int* tipo, bool* porParametros, CListaPuntosControl* puntos,
                               CVectorBloques<double>* directos, CVectorBloques<double>* inversos, const char* ruta) {
  std::string contenido;
  if (!ruta || !plat::ReadWholeFile(ruta, contenido)) return false;
  std::vector<std::string> lineas = Lineas(contenido);
  // The extension decides, not the content: sectioned text under a ".TRF" name is refused, as its
  // first line is no legacy name.
  if (TerminaEnTRF(ruta)) return LeerLegado(tipo, porParametros, directos, lineas);
  return LeerNtr(tipo, porParametros, puntos, directos, inversos, lineas);
}
