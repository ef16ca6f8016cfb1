/*
 * Rebuilds a recorded alignment's state and its output files from the coded points in the job's
 * points file. FijarFicheros sets the paths and has to come first, since the other methods read
 * them. GrabarPunto appends one coded point and moves the state, last position and station on in
 * memory. GenerarFicheros and CargarEstado instead gather the alignment's points again through
 * Reunir and derive their results from that list. BorrarUltimoPunto takes the last point out of
 * the file, has the outputs written again and then reloads the state.
 */
#include "survey/road_recording/alignment_recording_files.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gnss/observation_file.h"
#include "gnss/receiver_services.h"
#include "gnss/working_values.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "project/code_text.h"
#include "project/data_files.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/line_work.h"
#include "project/typed_access.h"
#include "shell/geometry/angulos.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/path_helpers.h"
#include "shell/settings_record.h"
#include "survey/road_editors/straights_writer.h"

namespace {

std::vector<std::string> Campos(const char* codigos) {
  CVectorBloques<TextoNombre> c(128);
  SepararCodigos(codigos ? codigos : "", c);
  std::vector<std::string> r;
  for (int i = 0; i < c.Numero(); ++i) r.emplace_back(static_cast<const char*>(c[i]));
  return r;
}

// The code patterns are catalogue texts filled in with the configured reserved code: 31 is matched
// as the start of an alignment, 32 as the end that closes it.
std::string Patron(int indice) {
  char b[128];
  FormatearMensaje(b, sizeof b, ObtenerMensaje(0, 10, indice), {gConfiguracion.codReservEje});
  return b;
}

bool EsInicio(const std::vector<std::string>& c) { return !c.empty() && plat::EqualsNoCase(c[0], Patron(31)); }

// A dot counts as the start of an extension only after the last backslash, so a dotted folder
// survives: "C:\a.b\eje" with "ras" gives "C:\a.b\eje.ras", while "C:\a.b\eje.x" loses its ".x"
// first.
std::string ConExtension(const std::string& ruta, const char* extension) {
  const std::size_t barra = ruta.find_last_of('\\');
  const std::size_t punto = ruta.find_last_of('.');
  const bool tiene = punto != std::string::npos && (barra == std::string::npos || punto > barra);
  return (tiene ? ruta.substr(0, punto) : ruta) + "." + extension;
}

double Plano(double x0, double y0, double x1, double y1) { return std::hypot(x1 - x0, y1 - y0); }

// What a file held before it was rewritten, to put back when a later file
// of the same set fails.
struct Anterior {
  std::string ruta, contenido;
  bool existia = false;
};

// When the file cannot be read, existia stays false and Restaurar deletes the file instead of
// writing content back.
Anterior Guardar(const std::string& ruta) {
  Anterior a;
  a.ruta = ruta;
  a.existia = plat::ReadWholeFile(ruta, a.contenido);
  return a;
}

void Restaurar(const Anterior& a) {
  if (a.existia) plat::WriteFileAtomically(a.ruta, a.contenido);
  else DeleteFile(a.ruta.c_str());
}

// Orders by station, then by height, so that two points at the same station come out in a defined
// order; qsort promises none for items that compare equal.
int CompararPuntoPerfil(const void* a, const void* b) {
  const auto* p = static_cast<const PuntoPerfil*>(a);
  const auto* q = static_cast<const PuntoPerfil*>(b);
  if (p->PK != q->PK) return p->PK < q->PK ? -1 : 1;
  if (p->Cota != q->Cota) return p->Cota < q->Cota ? -1 : 1;
  return 0;
}

}  // namespace

// A start point without a user code is a two-code list too, with the alignment's name second. Its
// first code carries the start mark and so differs from the bare reserved code, which keeps the
// name from being returned as a user code. With "EJ" reserved, "EJ,ARB" gives "ARB" and "EJ I,A1"
// gives an empty text.
std::string CodigoUsuarioDePunto(const char* codigos, const char* reservado) {
  const std::vector<std::string> c = Campos(codigos);
  if (c.size() == 2 && plat::EqualsNoCase(c[0], reservado ? reservado : "")) return c[1];
  if (c.size() == 3) return c[2];
  return "";
}

// The first loop keeps the last matching start, so an alignment started again under its own name
// is judged from its latest start. After that point a start counts whatever name it carries.
bool OtroEjeIniciado(const CVectorBloques<RegistroPunto>& puntos, const char* nombreEje) {
  int inicio = -1;
  for (int i = 0; i < puntos.Numero(); ++i) {
    const std::vector<std::string> c = Campos(puntos[i].Codigo);
    if (EsInicio(c) && c.size() > 1 && plat::EqualsNoCase(c[1], nombreEje ? nombreEje : "")) inicio = i;
  }
  if (inicio < 0) return false;
  for (int i = inicio + 1; i < puntos.Numero(); ++i)
    if (EsInicio(Campos(puntos[i].Codigo))) return true;
  return false;
}

void GrabacionEje::Reiniciar() {
  ultimo_[0] = ultimo_[1] = ultimo_[2] = kSinFijar;
  pk_ = 0.0;
  estado_ = EstadoGrabacionEje::InicioNecesario;
}

int GrabacionEje::FijarFicheros(const char* rutaEje, const char* rutaPuntos, bool rasante, bool longitudinal,
                                bool hacerActual) {
  rutaEje_ = rutaEje ? rutaEje : "";
  rutaPuntos_ = rutaPuntos ? rutaPuntos : "";
  char nombre[256];
  NombreDeRuta(nombre, rutaEje_.c_str());
  QuitarExtension(nombre);
  nombre_ = nombre;
  // An empty path stands for an output that is not wanted; GenerarFicheros tests for it before
  // writing the profile or restoring the grade line.
  rutaRasante_ = rasante ? ConExtension(rutaEje_, "ras") : "";
  rutaLongitudinal_ = longitudinal ? ConExtension(rutaEje_, "lon") : "";
  if (hacerActual) {
    if (!FijarFicheroProyecto(rutaEje_.c_str(), kComponenteEje)) return 0;
    if (rasante && !FijarFicheroProyecto(rutaRasante_.c_str(), kComponenteRasante)) return 0;
    if (longitudinal && !FijarFicheroProyecto(rutaLongitudinal_.c_str(), kComponenteLongitudinal)) return 0;
  }
  CargarEstado();
  return 1;
}

// Besides gathering the points it updates pk_, and sets the state to closed when another alignment
// was started later; otherwise the state stays as the caller had it. With an unreadable points
// file both stay untouched and the list is empty.
bool GrabacionEje::Reunir(CVectorBloques<RegistroPunto>& reunidos, bool avisar) {
  CVectorBloques<RegistroPunto> puntos(128);
  reunidos.Vaciar();
  if (!LeerFicheroPuntos(puntos, rutaPuntos_.c_str())) {
    if (avisar) MensajeError(ObtenerMensaje(1, 7, 4));
    return false;
  }
  double pk = 0.0;
  AgruparEjePorCodigo(reunidos, pk, puntos, rutaEje_.c_str());
  pk_ = pk;
  if (OtroEjeIniciado(puntos, nombre_.c_str())) estado_ = EstadoGrabacionEje::Cerrado;
  return true;
}

int GrabacionEje::CargarEstado() {
  Reiniciar();
  CVectorBloques<RegistroPunto> reunidos(128);
  // Reunir may already have set a station or the closed state, so without points of this alignment
  // everything is reset a second time.
  if (!Reunir(reunidos, false) || reunidos.Numero() == 0) {
    Reiniciar();
    return 0;
  }
  const RegistroPunto& u = reunidos[reunidos.Numero() - 1];
  ultimo_[0] = u.X, ultimo_[1] = u.Y, ultimo_[2] = u.Z;
  bool cerrado = estado_ == EstadoGrabacionEje::Cerrado;
  for (int i = 0; i < reunidos.Numero() && !cerrado; ++i) {
    const std::vector<std::string> c = Campos(reunidos[i].Codigo);
    cerrado = !c.empty() && plat::EqualsNoCase(c[0], Patron(32));
  }
  estado_ = cerrado ? EstadoGrabacionEje::Cerrado : EstadoGrabacionEje::Abierto;
  return reunidos.Numero();
}

// With "EJ" reserved, the name "A1" and the user code "ARB", the first point gets "EJ I,A1,ARB"
// and later ones "EJ,ARB"; without a user code these are "EJ I,A1" and "EJ".
std::string GrabacionEje::CodigosSiguientePunto(const char* codigoUsuario) const {
  const char* r = gConfiguracion.codReservEje;
  const bool con = codigoUsuario && *codigoUsuario;
  char t[600];
  if (estado_ == EstadoGrabacionEje::InicioNecesario) {
    if (con) std::snprintf(t, sizeof t, "%s I,%s,%s", r, nombre_.c_str(), codigoUsuario);
    else std::snprintf(t, sizeof t, "%s I,%s", r, nombre_.c_str());
  } else if (con) {
    std::snprintf(t, sizeof t, "%s,%s", r, codigoUsuario);
  } else {
    std::snprintf(t, sizeof t, "%s", r);
  }
  return t;
}

int GrabacionEje::GrabarPunto(const char* nombre, const char* codigoUsuario, const PosicionGPS& p) {
  if (estado_ == EstadoGrabacionEje::Cerrado) return 0;
  RegistroPunto r;
  plat::CopyBounded(r.Nombre, sizeof r.Nombre, nombre ? nombre : "");
  r.X = p.x;
  r.Y = p.y;
  r.Z = p.z;
  // The code list depends on the state, so it has to be composed before the state turns to open
  // further down.
  plat::CopyBounded(r.Codigo, sizeof r.Codigo, CodigosSiguientePunto(codigoUsuario));
  char linea[kLongitudLineaDatos];
  if (!FormatearPunto(linea, r)) MensajeError(ObtenerMensaje(1, 8, 51));
  else if (!AnadirRegistroFichero(rutaPuntos_.c_str(), kDatosPunto, &r)) MensajeError(ObtenerMensaje(1, 8, 62));
  else ReproducirSonido(gConfiguracion.SonidoGrabacion);
  CFicheroGPS().GrabarPunto('P', "_022_", r.Nombre, r.Codigo, gNombreBase, rutaPuntos_.c_str(), gAlturaAntena, p);
  // The first point has no predecessor and adds nothing. After that the horizontal distance is
  // added: from (0,0) to (3,4) the station grows by 5, whatever the heights.
  if (ultimo_[0] != kSinFijar) pk_ += Plano(ultimo_[0], ultimo_[1], p.x, p.y);
  ultimo_[0] = p.x, ultimo_[1] = p.y, ultimo_[2] = p.z;
  if (estado_ == EstadoGrabacionEje::InicioNecesario) estado_ = EstadoGrabacionEje::Abierto;
  return 1;
}

int GrabacionEje::GenerarFicheros() {
  CVectorBloques<RegistroPunto> puntos(128);
  const EstadoGrabacionEje estado = estado_;
  // An unreadable points file would write the alignment empty.
  if (!Reunir(puntos, true)) return 0;
  // Reunir may have marked the alignment closed; writing files must not change the state, so the
  // caller's one is put back.
  estado_ = estado;
  const int n = puntos.Numero();
  if (n > 0) {
    const RegistroPunto& u = puntos[n - 1];
    ultimo_[0] = u.X, ultimo_[1] = u.Y, ultimo_[2] = u.Z;
  }

  // Under two points there is no straight: the alignment is empty.
  std::vector<VerticeXYZ> vertices;
  for (int k = 0; n >= 2 && k < n; ++k) vertices.push_back(VerticeXYZ{puntos[k].X, puntos[k].Y, puntos[k].Z});
  DestinoRectas destino;
  destino.rutaEje = rutaEje_.c_str();
  destino.rutaRasante = rutaRasante_.c_str();
  destino.continuarEje = false;
  // Both copies have to be taken before the call below replaces the files, or there would be
  // nothing to return to when the profile fails.
  const Anterior eje = Guardar(rutaEje_), rasante = Guardar(rutaRasante_);
  RectasEscritas escritas;
  if (!EscribirRectasYRasante(destino, vertices.data(), static_cast<int>(vertices.size()), &escritas)) return 0;

  if (!rutaLongitudinal_.empty()) {
    std::vector<PuntoPerfil> perfil;
    for (std::size_t j = 0; j < escritas.puntos.size(); ++j) {
      // The vertices were added in the order of puntos from index 0, so a vertex index also finds
      // the point with its height and codes.
      const RegistroPunto& p = puntos[escritas.puntos[j]];
      PuntoPerfil pp;
      pp.PK = escritas.pks[j];
      pp.Cota = p.Z;
      plat::CopyBounded(pp.Codigo, sizeof pp.Codigo, CodigoUsuarioDePunto(p.Codigo, gConfiguracion.codReservEje));
      perfil.push_back(pp);
    }
    if (!perfil.empty()) std::qsort(perfil.data(), perfil.size(), sizeof(PuntoPerfil), CompararPuntoPerfil);
    std::string longitudinal;
    char linea[kLongitudLineaDatos];
    for (const PuntoPerfil& pp : perfil)
      if (FormatearLineaDatos(kDatosPerfil, &pp, linea)) longitudinal += linea;
    // The three files change together: a profile that cannot be written
    // gives the alignment and the grade line their old contents back.
    if (!plat::WriteFileAtomically(rutaLongitudinal_, longitudinal)) {
      Restaurar(eje);
      if (!rutaRasante_.empty()) Restaurar(rasante);
      MensajeError(ObtenerMensaje(1, 8, 116));
      return 0;
    }
  }
  pk_ = n >= 2 ? escritas.pkFinal : 0.0;
  return 1;
}

// Works on the last point of the whole points file, so it refuses when a point of another kind was
// stored after the alignment's. Undoing this alignment's start point, or reaching an empty file,
// also switches further undo off.
int GrabacionEje::BorrarUltimoPunto() {
  if (!deshacer_) return 0;
  CVectorBloques<RegistroPunto> puntos(128);
  if (!LeerFicheroPuntos(puntos, rutaPuntos_.c_str())) {
    MensajeError(ObtenerMensaje(1, 7, 4));
    return 0;
  }
  if (puntos.Numero() == 0) {
    MensajeError(ObtenerMensaje(1, 8, 115));
    deshacer_ = false;
    return 0;
  }
  const std::vector<std::string> c = Campos(puntos[puntos.Numero() - 1].Codigo);
  char primero[kLongitudCodigo] = "";
  if (!c.empty()) plat::CopyBounded(primero, sizeof primero, c[0]);
  // A start point's first code has a suffix after the reserved code; with it removed, start points
  // and plain ones pass the same comparison.
  QuitarSufijoCodigo(primero);
  if (!plat::EqualsNoCase(primero, gConfiguracion.codReservEje)) {
    MensajeError(ObtenerMensaje(0, 10, 39));
    return 0;
  }
  if (EsInicio(c) && c.size() > 1 && plat::EqualsNoCase(c[1], nombre_)) deshacer_ = false;
  puntos.Eliminar(puntos.Numero() - 1, 1);
  if (!GrabarFicheroPuntos(rutaPuntos_.c_str(), puntos)) return 0;
  GenerarFicheros();
  // The state follows the points left: an undone end point opens the
  // alignment again, an undone start needs a new one.
  CargarEstado();
  if (estado_ == EstadoGrabacionEje::InicioNecesario) deshacer_ = false;
  return 1;
}
