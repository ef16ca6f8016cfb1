/*
 * Reads, searches, formats and rewrites the line-based data files of a project as typed records:
 * bases, points, superelevation, grade line and long profile. Two walks carry the reading:
 * Recorrer passes over lines that do not parse, while LeerRegistroARegistro fails at the first
 * one, so the choice between them decides how a damaged file is treated. The searches go through
 * the file again on each call and return a record index, which the single-record readers take to
 * fetch that record. Writing goes through GrabarArray, which replaces the whole file. Functions
 * return 1 for success and 0 for failure, except RecargarConfiguracion, which returns 0 in any
 * case.
 */
#include "project/typed_access.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/sound.h"
#include "platform/core/text.h"
#include "project/data_files.h"
#include "shell/geometry/angulos.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"
#include "shell/settings_record.h"

namespace {

// m of station: a record this near the station asked for is that station (stations are kept to 0.1 mm).
constexpr double kToleranciaPK = 0.0001;

// Visits every parsed record of the kind; false when the file cannot be opened.
template <typename T, typename F>
bool Recorrer(const char* ruta, int tipo, F&& f) {
  // The index handed to f is the one RecorrerLineas counts, not a count of the records parsed
  // here. f returns false to end the walk early, as a search does at its first match.
  int r = RecorrerLineas(ruta ? ruta : "", [&](char* linea, bool esRegistro, int indice) {
    if (!esRegistro) return true;
    T registro{};
    if (!LeerLineaDatos(tipo, &registro, linea, ruta)) return true;
    return f(registro, indice);
  });
  return r >= 0;
}

// No size is passed, so the caller's array must have room for every record of the file.
template <typename T>
int LeerArray(T* registros, const char* ruta, int tipo) {
  int n = 0;
  return Recorrer<T>(ruta, tipo, [&](const T& r, int) {
           registros[n++] = r;
           return true;
         })
             ? 1
             : 0;
}

template <typename T>
int LeerVector(CVectorBloques<T>& v, const char* ruta, int tipo) {
  return Recorrer<T>(ruta, tipo, [&](const T& r, int) { return v.Anadir(r) >= 0; }) ? 1 : 0;
}

// Record by record: 0 at the first record line that does not parse.
template <typename T, typename F>
int LeerRegistroARegistro(const char* ruta, int tipo, F&& f) {
  // Kept apart from r because the walk can also end early on a line that does not parse, and that
  // must give 0 too. The records before that line have already gone to f, so a caller's array or
  // vector may be partly filled when the result is 0.
  bool ok = true;
  int r = RecorrerLineas(ruta ? ruta : "", [&](char* linea, bool esRegistro, int) {
    if (!esRegistro) return true;
    T registro{};
    if (!LeerLineaDatos(tipo, &registro, linea, ruta)) {
      ok = false;
      return false;
    }
    f(registro);
    return true;
  });
  return r >= 0 && ok ? 1 : 0;
}

// All the lines are formatted before the file is touched: a record that cannot be formatted
// returns 0 and leaves the old file as it was. With n = 0 the file is written empty.
template <typename T>
int GrabarArray(const char* ruta, const T* registros, int n, int tipo) {
  std::string contenido;
  char linea[kLongitudLineaDatos];
  for (int i = 0; i < n; ++i) {
    if (!FormatearLineaDatos(tipo, &registros[i], linea)) return 0;
    contenido += linea;
  }
  return ruta && *ruta && plat::WriteFileAtomically(ruta, contenido) ? 1 : 0;
}

// Both forms write at most kLongitudCadena characters, the ending NUL included, so destino must be
// that long. The text form turns null into an empty string.
void Texto(char* destino, const char* formato, double v) { std::snprintf(destino, kLongitudCadena, formato, v); }
void Texto(char* destino, const char* texto) { plat::CopyBounded(destino, kLongitudCadena, texto ? texto : ""); }

bool EsCorona(const char* t) { return plat::EqualsNoCase(t, "B") || plat::EqualsNoCase(t, "P"); }

int PorNombreBase(const void* a, const void* b) {
  return plat::CompareNoCase(static_cast<const RegistroBase*>(a)->Nombre, static_cast<const RegistroBase*>(b)->Nombre);
}

}  // namespace

int LeerFicheroBases(RegistroBase* r, const char* ruta) { return LeerArray(r, ruta, kDatosBase); }
int LeerFicheroBasesVector(CVectorBloques<RegistroBase>& v, const char* ruta) { return LeerVector(v, ruta, kDatosBase); }
int GrabarFicheroBases(const char* ruta, const RegistroBase* r, int n) { return GrabarArray(ruta, r, n, kDatosBase); }
int LeerFicheroPuntosArray(RegistroPunto* r, const char* ruta) { return LeerArray(r, ruta, kDatosPunto); }
int LeerFicheroPuntos(CVectorBloques<RegistroPunto>& v, const char* ruta) { return LeerVector(v, ruta, kDatosPunto); }
int GrabarFicheroPuntosArray(const char* ruta, const RegistroPunto* r, int n) {
  return GrabarArray(ruta, r, n, kDatosPunto);
}
int GrabarFicheroPuntos(const char* ruta, const CVectorBloques<RegistroPunto>& v) {
  // GrabarArray steps through a plain pointer, so the records are first gathered from the blocks
  // into one contiguous array.
  std::vector<RegistroPunto> a;
  a.reserve(static_cast<std::size_t>(v.Numero()));
  for (int i = 0; i < v.Numero(); ++i) a.push_back(v.Elemento(i));
  return GrabarArray(ruta, a.data(), v.Numero(), kDatosPunto);
}
int LeerFicheroPeraltesArray(RegistroPeralte* r, const char* ruta) { return LeerArray(r, ruta, kDatosPeralte); }
namespace {
template <typename F>
int LeerPeraltes(const char* ruta, F&& guardar) {
  return LeerRegistroARegistro<RegistroPeralte>(ruta, kDatosPeralte, [&](RegistroPeralte p) {
    // A side can hold a crown mark instead of a number, and atof would read that as 0. One marked
    // side is enough to set both to -2.000: "200 B" becomes -2.000 and -2.000.
    // LeerFicheroPeraltesArray leaves the mark as it is.
    if (EsCorona(p.Izquierdo) || EsCorona(p.Derecho) ||
        plat::EqualsNoCase(p.Izquierdo, ObtenerMensaje(0, 4, 129))) {
      std::strcpy(p.Izquierdo, "-2.000");
      std::strcpy(p.Derecho, "-2.000");
    }
    guardar(p);
  });
}
}  // namespace

int LeerFicheroPeraltes(RegistroPeralte* r, const char* ruta) {
  int n = 0;
  return LeerPeraltes(ruta, [&](const RegistroPeralte& p) { r[n++] = p; });
}
int LeerFicheroPeraltes(CVectorBloques<RegistroPeralte>& v, const char* ruta) {
  return LeerPeraltes(ruta, [&](const RegistroPeralte& p) { v.Anadir(p); });
}
int GrabarFicheroPeraltes(const char* ruta, const RegistroPeralte* r, int n) {
  return GrabarArray(ruta, r, n, kDatosPeralte);
}
// Replaces the crown marks as LeerFicheroPeraltes does, but passes over a line that does not parse
// where that one returns 0.
int LeerFicheroPeraltesVector(CVectorBloques<RegistroPeralte>& v, const char* ruta) {
  return Recorrer<RegistroPeralte>(ruta, kDatosPeralte, [&](RegistroPeralte p, int) {
           if (EsCorona(p.Izquierdo) || EsCorona(p.Derecho) ||
               plat::EqualsNoCase(p.Izquierdo, ObtenerMensaje(0, 4, 129))) {
             std::strcpy(p.Izquierdo, "-2.000");
             std::strcpy(p.Derecho, "-2.000");
           }
           return v.Anadir(p) >= 0;
         })
             ? 1
             : 0;
}
int LeerFicheroRasante(ElementoRasante* r, const char* ruta) { return LeerArray(r, ruta, kDatosRasante); }
int LeerFicheroRasanteVector(CVectorBloques<ElementoRasante>& v, const char* ruta) {
  return LeerVector(v, ruta, kDatosRasante);
}
int GrabarFicheroRasante(const char* ruta, const ElementoRasante* r, int n) {
  return GrabarArray(ruta, r, n, kDatosRasante);
}
int LeerFicheroLongitudinalArray(PuntoPerfil* r, const char* ruta) { return LeerArray(r, ruta, kDatosPerfil); }
// Fills the array like LeerFicheroLongitudinalArray, but a line that does not parse makes the
// result 0 instead of being skipped.
int LeerFicheroLongitudinalIndice(PuntoPerfil* r, const char* ruta) {
  int n = 0;
  return LeerRegistroARegistro<PuntoPerfil>(ruta, kDatosPerfil, [&](const PuntoPerfil& p) { r[n++] = p; });
}
int LeerFicheroLongitudinal(CVectorBloques<PuntoPerfil>& v, const char* ruta) {
  return LeerRegistroARegistro<PuntoPerfil>(ruta, kDatosPerfil, [&](const PuntoPerfil& p) { v.Anadir(p); });
}
int GrabarFicheroLongitudinal(const char* ruta, const PuntoPerfil* r, int n) {
  return GrabarArray(ruta, r, n, kDatosPerfil);
}

// Stops at the first base with the name, ignoring case; BuscarPunto goes on to the last match
// instead.
int BuscarBase(const char* nombre, const char* ruta, int& indice) {
  indice = kIndiceNoEncontrado;
  Recorrer<RegistroBase>(ruta, kDatosBase, [&](const RegistroBase& b, int i) {
    if (!plat::EqualsNoCase(b.Nombre, nombre ? nombre : "")) return true;
    indice = i;
    return false;
  });
  return indice >= 0 ? 1 : 0;
}

// Finds the index first and then reads that record in a second pass. Either step failing shows the
// box with the name, unless silencioso is not 0.
int LeerBasePorNombre(RegistroBase& registro, const char* ruta, const char* nombre, int silencioso) {
  int indice = kIndiceNoEncontrado;
  if (BuscarBase(nombre, ruta, indice) && LeerRegistroFichero(ruta, kDatosBase, &registro, indice)) return 1;
  if (!silencioso) {
    std::string texto = std::string(ObtenerMensaje(0, 4, 86)) + " : " + (nombre ? nombre : "");
    MensajeError(texto.c_str());
  }
  return 0;
}

int BuscarPunto(const char* nombre, const char* ruta, int& indice) {
  indice = kIndiceNoEncontrado;
  Recorrer<RegistroPunto>(ruta, kDatosPunto, [&](const RegistroPunto& p, int i) {
    if (plat::EqualsNoCase(p.Nombre, nombre ? nombre : "")) indice = i;
    // Going on after a match makes the last one win: with p5 in record 0 and P5 in record 2, the
    // index is 2.
    return true;
  });
  return indice >= 0 ? 1 : 0;
}

int BuscarPuntoNombreCodigo(const char* nombre, const char* codigo, const char* ruta, int& indice) {
  indice = kIndiceNoEncontrado;
  const char* n = nombre ? nombre : "";
  const char* c = codigo ? codigo : "";
  Recorrer<RegistroPunto>(ruta, kDatosPunto, [&](const RegistroPunto& p, int i) {
    bool igual;
    // An empty code leaves the name to decide and an empty name leaves the code; only when both
    // are given must both match.
    if (!*c) igual = plat::EqualsNoCase(p.Nombre, n);
    else if (!*n) igual = plat::EqualsNoCase(p.Codigo, c);
    else igual = plat::EqualsNoCase(p.Nombre, n) && plat::EqualsNoCase(p.Codigo, c);
    if (igual) indice = i;
    return true;
  });
  return indice >= 0 ? 1 : 0;
}

int BuscarPerfilPK(double pk, const char* ruta, int& indice) {
  indice = kIndiceNoEncontrado;
  int i = 0;
  bool encontrado = false;
  // This walk cannot be stopped at a match, so encontrado keeps the first one. A line that does
  // not parse, even after the match, makes the whole search fail and the index is reset.
  int r = LeerRegistroARegistro<PuntoPerfil>(ruta, kDatosPerfil, [&](const PuntoPerfil& p) {
    if (!encontrado && std::fabs(p.PK - pk) <= kToleranciaPK) {
      indice = i;
      encontrado = true;
    }
    ++i;
  });
  if (!r) indice = kIndiceNoEncontrado;
  return r && encontrado ? 1 : 0;
}

// Gives the record that opens the stretch holding the station, so the records must be in ascending
// order. With records at 0, 100 and 200, the text "150" meets 200 as the first greater station and
// steps back to 1. Before the first record the index is 0, past the last one it is the last. Text
// that is not a number searches for station 0.
int BuscarPeraltePK(const char* texto, const char* ruta, int& indice) {
  indice = kIndiceNoEncontrado;
  double pk = std::atof(texto ? texto : "");
  if (!ExisteFichero(ruta)) return 0;
  std::vector<RegistroPeralte> r;
  if (!LeerRegistroARegistro<RegistroPeralte>(ruta, kDatosPeralte, [&](const RegistroPeralte& p) { r.push_back(p); }) ||
      r.empty())
    return 0;
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (std::fabs(r[i].PK - pk) < kToleranciaPK) {
      indice = static_cast<int>(i);
      return 1;
    }
    if (r[i].PK > pk) {
      indice = i == 0 ? 0 : static_cast<int>(i) - 1;
      return 1;
    }
  }
  indice = static_cast<int>(r.size()) - 1;
  return 1;
}

int BuscarRasantePK(double pk, const char* ruta, int& indice) {
  indice = kIndiceNoEncontrado;
  Recorrer<ElementoRasante>(ruta, kDatosRasante, [&](const ElementoRasante& v, int i) {
    if (std::fabs(v.PK - pk) >= kToleranciaPK) return true;
    indice = i;
    return false;
  });
  return indice >= 0 ? 1 : 0;
}

int BuscarRasanteCercana(const char* texto, const char* ruta, int& indice) {
  indice = kIndiceNoEncontrado;
  double pk = std::atof(texto ? texto : "");
  if (!ExisteFichero(ruta)) return 0;
  std::vector<ElementoRasante> v;
  if (!LeerRegistroARegistro<ElementoRasante>(ruta, kDatosRasante, [&](const ElementoRasante& e) { v.push_back(e); }))
    return 0;
  indice = 0;
  if (v.empty()) return 1;
  // The distance shrinks while the walk nears the station, and the first record that is past it
  // and no nearer ends the search at the one before. For 149 among 0, 100 and 200 the distances
  // are 149, 49 and 51, so the index is 1. For 151 they are 151, 51 and 49: they shrink to the
  // end, and the last record is taken after the loop. A tie goes to the earlier record.
  double minimo = 100000000.0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    double d = std::fabs(v[i].PK - pk);
    if (d < kToleranciaPK) {
      indice = static_cast<int>(i);
      return 1;
    }
    if (d < minimo) {
      minimo = d;
    } else if (v[i].PK > pk) {
      indice = i == 0 ? 0 : static_cast<int>(i) - 1;
      return 1;
    }
  }
  indice = static_cast<int>(v.size()) - 1;
  return 1;
}

int BaseACadenas(char c[6][kLongitudCadena], const char* ruta, int i) {
  RegistroBase r;
  if (!LeerRegistroFichero(ruta, kDatosBase, &r, i)) return 0;
  Texto(c[0], r.Nombre);
  Texto(c[1], "%0.3lf", r.X);
  Texto(c[2], "%0.3lf", r.Y);
  Texto(c[3], "%0.3lf", r.Z);
  // The scale gets seven decimals where the coordinates get three.
  Texto(c[4], "%0.7lf", r.Escala);
  Texto(c[5], r.Codigo);
  return 1;
}

int PuntoACadenas(char c[6][kLongitudCadena], const char* ruta, int i) {
  RegistroPunto r;
  if (!LeerRegistroFichero(ruta, kDatosPunto, &r, i)) return 0;
  Texto(c[0], r.Nombre);
  Texto(c[1], "%0.3lf", r.X);
  Texto(c[2], "%0.3lf", r.Y);
  Texto(c[3], "%0.3lf", r.Z);
  Texto(c[4], r.Codigo);
  Texto(c[5], r.Atributo);
  return 1;
}

int PeralteACadenas(char c[3][kLongitudCadena], const char* ruta, int i) {
  RegistroPeralte r;
  if (!LeerRegistroFichero(ruta, kDatosPeralte, &r, i)) return 0;
  Texto(c[0], "%0.3lf", r.PK);
  const char* corona = ObtenerMensaje(1, 4, 129);
  // Only the first letter of the stored left side is compared, case included. A crown record shows
  // the message on both sides, since atof would turn its mark into 0.000.
  if (corona[0] && r.Izquierdo[0] == corona[0]) {
    Texto(c[1], ObtenerMensaje(0, 4, 129));
    Texto(c[2], ObtenerMensaje(0, 4, 129));
  } else {
    Texto(c[1], "%0.3lf", std::atof(r.Izquierdo));
    Texto(c[2], "%0.3lf", std::atof(r.Derecho));
  }
  return 1;
}

int RasanteACadenas(char c[5][kLongitudCadena], const char* ruta, int i) {
  ElementoRasante r;
  if (!LeerRegistroFichero(ruta, kDatosRasante, &r, i)) return 0;
  double v[5] = {r.PK, r.Cota, r.Kv, r.Tangente, r.Flecha};
  for (int k = 0; k < 5; ++k) Texto(c[k], "%0.3lf", v[k]);
  return 1;
}

int PerfilACadenas(char c[3][kLongitudCadena], const char* ruta, int i) {
  PuntoPerfil r;
  if (!LeerRegistroFichero(ruta, kDatosPerfil, &r, i)) return 0;
  Texto(c[0], "%0.3lf", r.PK);
  Texto(c[1], "%0.3lf", r.Cota);
  Texto(c[2], r.Codigo);
  return 1;
}

void NuevoPunto(RegistroPunto& registro, const char* ruta) {
  registro = RegistroPunto();
  registro.X = registro.Y = registro.Z = kValorNoDefinido;
  long maximo = -10000;
  bool hay = false;
  Recorrer<RegistroPunto>(ruta, kDatosPunto, [&](const RegistroPunto& p, int) {
    // strtol takes the leading digits and gives 0 for a name without any, so "12A" counts as 12
    // and "P3" as 0.
    long v = std::strtol(p.Nombre, nullptr, 10);
    if (v > maximo) maximo = v;
    hay = true;
    return true;
  });
  // hay tells a file without points, which starts at 1, from one whose names are all low numbers.
  // At LONG_MAX the number is not raised, since adding 1 would overflow.
  long siguiente = !hay ? 1L : maximo < LONG_MAX ? maximo + 1 : maximo;
  std::snprintf(registro.Nombre, sizeof registro.Nombre, "%ld", siguiente);
}

int LeerPunto(const char* ruta, int i, RegistroPunto& registro) {
  return LeerRegistroFichero(ruta, kDatosPunto, &registro, i);
}

int CoordenadasPunto(const char* ruta, int i, CPunto3D& punto) {
  RegistroPunto r;
  if (!LeerPunto(ruta, i, r)) return 0;
  punto = CPunto3D(r.X, r.Y, r.Z);
  return 1;
}

int InsertarPuntoOrdenado(const char* ruta, const RegistroPunto& registro, const RegistroConfiguracion* ajustes) {
  if (!InsertarRegistroOrdenado(ruta, kDatosPunto, sizeof registro, &registro, nullptr)) {
    MensajeError(ObtenerMensaje(0, 5, 58));
    return 0;
  }
  if (ajustes)
    ReproducirSonido(ajustes->SonidoGrabacion);
  else
    Pitido(MB_ICONQUESTION);
  return 1;
}

int InsertarBaseOrdenada(const char* ruta, const RegistroBase& registro) {
  // Unlike the points, bases pass their own comparison, by name and ignoring case.
  return InsertarRegistroOrdenado(ruta, kDatosBase, sizeof registro, &registro, PorNombreBase);
}

// Sides for a station, interpolated between the two records around it, which must be in ascending
// order. From 0 up to the first record its own sides hold. A station past the last record returns
// 0 and leaves izquierdo and derecho as they were, so the caller must look at the result first.
int PeraltesEnPK(double pk, double& izquierdo, double& derecho, const RegistroPeralte* r, int n) {
  if (!r || n <= 0) return 0;
  if (pk >= 0 && pk <= r[0].PK) {
    izquierdo = std::atof(r[0].Izquierdo);
    derecho = std::atof(r[0].Derecho);
    return 1;
  }
  for (int i = 1; i < n; ++i) {
    if (r[i - 1].PK <= pk && pk <= r[i].PK) {
      izquierdo = InterpolarLineal(r[i - 1].PK, r[i].PK, std::atof(r[i - 1].Izquierdo), std::atof(r[i].Izquierdo), pk);
      derecho = InterpolarLineal(r[i - 1].PK, r[i].PK, std::atof(r[i - 1].Derecho), std::atof(r[i].Derecho), pk);
      return 1;
    }
  }
  return 0;
}

int PendienteRasanteEnPK(double& pendiente, const ElementoRasante* v, int n, double pk) {
  pendiente = 0.0;
  int inferior = -1, superior = -1;
  // Ends with the last record at or before pk and the first at or after it, which needs ascending
  // stations. For 150 among 0, 100 and 200 these are records 1 and 2; at 100 both are record 1.
  for (int i = 0; i < n; ++i) {
    if (v[i].PK <= pk) inferior = i;
    if (v[i].PK >= pk) {
      superior = i;
      break;
    }
  }
  // Outside the grade line there is no grade: 0.
  if (inferior < 0 || superior < 0) return 1;
  double d = v[inferior].PK - v[superior].PK;
  // Covers a station right on a vertex, where d is 0, as well as two records at the same station.
  // The division below would fail for both, so the grade stays 0.
  if (std::fabs(d) < kToleranciaPK) return 1;
  double g = (v[inferior].Cota - v[superior].Cota) / d;
  // Less than 0.001 counts as level: heights 100 and 100.5 at stations 0 and 1000 give 0.0005, so
  // 0.
  pendiente = std::fabs(g) < 0.001 ? 0.0 : g;
  return 1;
}

int PendienteRasanteEnPKFichero(double& pendiente, const char* ruta, double pk) {
  std::vector<ElementoRasante> v;
  if (!LeerRegistroARegistro<ElementoRasante>(ruta, kDatosRasante, [&](const ElementoRasante& e) { v.push_back(e); })) {
    MensajeError(ObtenerMensaje(0, 5, 62));
    pendiente = 0.0;
    return 0;
  }
  // An empty file passes n = 0, so the pointer is not read and the result is 1 with grade 0.
  return PendienteRasanteEnPK(pendiente, v.data(), static_cast<int>(v.size()), pk);
}

// Takes the first and last record in file order, not the least and greatest station, so the two
// agree only in a file sorted by station. On failure both arguments keep their values.
int PKExtremosRasante(const char* ruta, double& primero, double& ultimo) {
  std::vector<ElementoRasante> v;
  if (!LeerRegistroARegistro<ElementoRasante>(ruta, kDatosRasante, [&](const ElementoRasante& e) { v.push_back(e); }) ||
      v.empty())
    return 0;
  primero = v.front().PK;
  ultimo = v.back().PK;
  return 1;
}

int RecargarConfiguracion(const char*) {
  // Saving comes before reading: the other way round, the file's older values would overwrite
  // changes that exist only in memory.
  GrabarConfiguracion(gConfiguracion);
  LeerConfiguracion(gConfiguracion);
  return 0;
}
