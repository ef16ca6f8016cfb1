/*
 * Walks a list of stations, measures points against the section line of the current one and keeps
 * each section in step with its file. Preparar loads the alignment and sets the first line, and
 * CargarTransversal must follow it to read the points already in the file. GrabarPunto then adds
 * points in memory and to the points file, while the section file changes only through
 * GuardarTransversal, which CambiarPK calls before moving. The current index, the section line and
 * the two point lists have to describe the same station between calls.
 */
#include "survey/road_recording/section_survey_logic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gnss/observation_file.h"
#include "gnss/receiver_services.h"
#include "gnss/working_values.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "project/data_files.h"
#include "project/typed_access.h"
#include "road/fichero_eje.h"
#include "road/lista_pk.h"
#include "road/proyeccion_eje.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/path_helpers.h"
#include "shell/settings_record.h"
#include "survey/measure/next_point_number.h"

namespace {

constexpr double kMitadLinea = 1000.0;
// The window in which a file's section belongs to a station, as the
// write-back replaces it.
constexpr double kVentanaSeccion = 0.001;

std::string Formato(int f, int g, int i, std::initializer_list<ArgumentoMensaje> argumentos) {
  char b[512];
  FormatearMensaje(b, sizeof b, ObtenerMensaje(f, g, i), argumentos);
  return b;
}

std::string Texto(const char* formato, const char* a, const char* b, const char* c, int d, const char* e) {
  char t[600];
  // The format must have exactly as many placeholders as arguments passed: five with a code, four
  // when e is null.
  if (e) std::snprintf(t, sizeof t, formato, a, b, c, d, e);
  else std::snprintf(t, sizeof t, formato, a, b, c, d);
  return t;
}

}  // namespace

int LineaDeTransversal(RegistroEje linea[2], double pk, RegistroEje* eje, int n) {
  return LineaTransversalEnPK(linea, pk, -kMitadLinea, kMitadLinea, eje, n);
}

SituacionTransversal SituarEnTransversal(RegistroEje linea[2], double x, double y) {
  SituacionTransversal s;
  RegistroEje r;
  double d = 0.0;
  // The section line is handled as a small alignment of two records, so the station found along it
  // is the offset across the road.
  if (PKDesplazamientoDePunto(CPunto3D(x, y, 0.0), 2, linea, r, d, false, false)) {
    s.encontrada = true;
    s.a = r.PK;
    s.d = d;
  }
  return s;
}

// A distance equal to the tolerance still counts as within it.
bool FueraDeTolerancia(const SituacionTransversal& s, double tolerancia) { return std::fabs(s.d) > tolerancia; }

bool FueraDeAnchos(const SituacionTransversal& s, const PKTransversal& pk) {
  // Each side is tested against its own limit and a point on the axis is never outside. With
  // limits -5 and 7, an offset of -5.2 is outside and 7 is inside.
  return (s.a < 0 && s.a < pk.Izquierda) || (s.a > 0 && s.a > pk.Derecha);
}

std::string TextoGuiaTransversal(const SituacionTransversal& s, double tolerancia) {
  if (std::fabs(s.d) < tolerancia) return Formato(1, 8, 78, {s.a});
  if (s.d > 0) return Formato(1, 8, 79, {s.d, s.a});
  return Formato(1, 8, 80, {std::fabs(s.d), s.a});
}

std::string TextoEstadoTransversal(const SituacionTransversal& s, const PKTransversal& pk, double tolerancia,
                                   const char* textoPK, double cota, int puntos) {
  std::string t = std::string(ObtenerMensaje(1, 1, 76)) + " " + (textoPK ? textoPK : "");
  // Stops here because the offset and distance are still zero and would read as a point exactly on
  // the line.
  if (!s.encontrada) return t + "\n  \n" + Formato(1, 8, 85, {static_cast<int>(kMitadLinea)});
  t += "\n" + TextoGuiaTransversal(s, tolerancia) + "\n" + Formato(1, 8, 81, {cota, puntos}) + "\n";
  const bool fuera = FueraDeTolerancia(s, tolerancia), anchos = FueraDeAnchos(s, pk);
  if (fuera && anchos) t += ObtenerMensaje(1, 8, 82);
  else if (fuera) t += ObtenerMensaje(1, 8, 83);
  else if (anchos) t += ObtenerMensaje(1, 8, 84);
  return t;
}

std::string PreguntaGrabarTransversal(const SituacionTransversal& s, const PKTransversal& pk, double tolerancia) {
  const bool fueraTolerancia = FueraDeTolerancia(s, tolerancia), fueraAnchos = FueraDeAnchos(s, pk);
  if (!fueraTolerancia && !fueraAnchos) return "";
  // Message 91 covers both conditions, 92 the tolerance alone and 93 the widths alone; 94 is added
  // below in each case.
  const int indice = fueraTolerancia && fueraAnchos ? 91 : fueraTolerancia ? 92 : 93;
  return std::string(ObtenerMensaje(1, 8, indice)) + "\n" + ObtenerMensaje(1, 8, 94);
}

bool CodigoTransversalAdmisible(const char* codigo) {
  // A null or empty code passes, since a point may be stored without one.
  if (codigo && std::strpbrk(codigo, " \t\r\n")) {
    MensajeAviso(ObtenerMensaje(1, 8, 114));
    return false;
  }
  return true;
}

CodigosTransversal CodigosPuntoTransversal(const char* reservado, const char* seccion, double pk, const char* codigo,
                                           bool primero) {
  const char* palabra = ObtenerMensaje(0, 10, 40);
  const int entero = static_cast<int>(pk);  // truncated, as the line work reads it back
  const bool conCodigo = codigo && *codigo;
  CodigosTransversal c;
  if (primero) {
    c.lista = Texto(conCodigo ? "%s I,%s,%s %d,%s" : "%s I,%s,%s %d", reservado, seccion, palabra, entero,
                    conCodigo ? codigo : nullptr);
    char registro[300];
    if (conCodigo) std::snprintf(registro, sizeof registro, "%s I,%s", reservado, codigo);
    else FormatearMensaje(registro, sizeof registro, ObtenerMensaje(0, 10, 34), {reservado});
    c.registro = registro;
  } else {
    c.lista = Texto(conCodigo ? "%s,%s,%s %d,%s" : "%s,%s,%s %d", reservado, seccion, palabra, entero,
                    conCodigo ? codigo : nullptr);
    c.registro = c.lista;
  }
  return c;
}

bool MismosPuntosTransversal(const PuntosTransversal& a, const PuntosTransversal& b) {
  // Compares index by index with exact numbers, so the same points in another order count as a
  // change. GuardarTransversal relies on this to decide whether to write.
  if (a.Numero() != b.Numero()) return false;
  for (int i = 0; i < a.Numero(); ++i)
    if (a[i].PK != b[i].PK || a[i].Desplazamiento != b[i].Desplazamiento || a[i].Cota != b[i].Cota ||
        !plat::EqualsNoCase(a[i].Codigo, b[i].Codigo))
      return false;
  return true;
}

int LevantamientoTransversal::Preparar(const char* rutaEje, const char* rutaSecciones, const char* rutaPuntos,
                                       const ListaPKTransversal& lista, double tolerancia, bool pedirCodigo,
                                       const char* rutaReferencia, double excesoIzquierdo, double excesoDerecho) {
  plat::CopyBounded(rutaEje_, sizeof rutaEje_, rutaEje ? rutaEje : "");
  plat::CopyBounded(rutaSecciones_, sizeof rutaSecciones_, rutaSecciones ? rutaSecciones : "");
  plat::CopyBounded(rutaPuntos_, sizeof rutaPuntos_, rutaPuntos ? rutaPuntos : "");
  // The section's name in the point codes is the section file's name without folder or extension.
  NombreDeRuta(seccion_, rutaSecciones_);
  QuitarExtension(seccion_);
  numero_ = SiguienteNumeroFichero(rutaPuntos_);
  tolerancia_ = tolerancia;
  pedirCodigo_ = pedirCodigo;
  plat::CopyBounded(rutaReferencia_, sizeof rutaReferencia_, rutaReferencia ? rutaReferencia : "");
  excesoIzquierdo_ = excesoIzquierdo;
  excesoDerecho_ = excesoDerecho;
  indice_ = 0;
  const int n = ContarRegistrosFichero(rutaEje_);
  // One record more than counted keeps the buffer non-empty even when the count is zero or
  // negative; the resize after loading trims it, because LineaEn passes the vector's size as the
  // record count.
  eje_.assign(static_cast<std::size_t>(n > 0 ? n : 0) + 1, RegistroEje{});
  if (n <= 0 || !CargarEje(eje_.data(), n, rutaEje_)) {
    MensajeError(ObtenerMensaje(1, 5, 52));
    return 0;
  }
  eje_.resize(static_cast<std::size_t>(n));
  if (!secciones_.CrearIndice(rutaSecciones_)) {
    MensajeError(ObtenerMensaje(1, 8, 89));
    return 0;
  }
  lista_.Asignar(lista);
  // An empty list fails without a message box, and must not reach LineaEn, which indexes the list.
  if (lista_.Numero() == 0) return 0;
  return LineaEn(0);
}

int LevantamientoTransversal::LineaEn(int indice) {
  // Overwrites linea_ without touching indice_, so a caller that does not move afterwards has to
  // rebuild the line of the current station.
  return LineaDeTransversal(linea_, lista_[indice].PK, eje_.data(), static_cast<int>(eje_.size()));
}

void LevantamientoTransversal::CargarTransversal() {
  medidos_.Vaciar();
  cargados_.Vaciar();
  const double pk = Actual().PK;
  // The file's section within the write-back's window: one the station
  // missed by a rounding would otherwise be replaced unseen.
  int k = -1;
  for (int i = 0; i < secciones_.NumeroTransversales(); ++i) {
    const double dif = std::fabs(secciones_.PKDeIndice(i) - pk);
    // Keeps the nearest section in the window. For station 100.0004 and file sections at 100.000
    // and 100.001, the differences are 0.0004 and 0.0006, so the first is taken.
    if (dif < kVentanaSeccion && (k < 0 || dif < std::fabs(secciones_.PKDeIndice(k) - pk))) k = i;
  }
  // Reads with the file's own station, not the list's, which may differ slightly. The loaded copy
  // stays as the baseline for detecting changes; with no section both lists end up empty.
  if (k >= 0 && secciones_.LeerTransversal(cargados_, rutaSecciones_, secciones_.PKDeIndice(k)))
    medidos_.Asignar(cargados_);
  else
    cargados_.Vaciar();
  std::snprintf(textoPK_, sizeof textoPK_, "%0.3lf", pk);
}

std::string LevantamientoTransversal::TextoEstado(const PosicionGPS& p) {
  return TextoEstadoTransversal(Situar(p.x, p.y), Actual(), tolerancia_, textoPK_, p.z, medidos_.Numero());
}

int LevantamientoTransversal::GrabarPunto(const PosicionGPS& p, const char* codigo, RegistroPunto& punto,
                                          std::string& codigoDibujo) {
  punto = RegistroPunto();
  std::snprintf(punto.Nombre, sizeof punto.Nombre, "%ld", numero_);
  const char* entrado = codigo ? codigo : "";
  // Both refusals come before any point is added, so a refused call leaves the section, the files
  // and the number unchanged. Tolerance and widths are not checked here; the question for them
  // comes from PreguntaGrabarTransversal.
  if (!CodigoTransversalAdmisible(entrado)) return 0;
  const SituacionTransversal s = Situar(p.x, p.y);
  if (!s.encontrada) {
    MensajeError(ObtenerMensaje(1, 8, 90));
    return 0;
  }
  // Must be read before the point is added. Points loaded from the file count too, so continuing
  // an existing section does not open it again.
  const bool primero = medidos_.Numero() == 0;
  PuntoTransversal t;
  t.PK = Actual().PK;
  t.Desplazamiento = s.a;
  t.Cota = p.z;
  plat::CopyBounded(t.Codigo, sizeof t.Codigo, entrado);
  medidos_.Anadir(t);
  // The new point goes at the end, so the list is sorted again after each addition.
  OrdenarPuntosTransversal(medidos_.Contiguo(), medidos_.Numero());

  const CodigosTransversal c =
      CodigosPuntoTransversal(gConfiguracion.codReservTra, seccion_, Actual().PK, entrado, primero);
  codigoDibujo = c.registro;
  punto.X = p.x;
  punto.Y = p.y;
  punto.Z = p.z;
  plat::CopyBounded(punto.Codigo, sizeof punto.Codigo, c.lista);
  if (AnadirRegistroFichero(rutaPuntos_, kDatosPunto, &punto)) ReproducirSonido(gConfiguracion.SonidoGrabacion);
  else MensajeError(ObtenerMensaje(1, 8, 51));
  CFicheroGPS().GrabarPunto('P', "_002_", punto.Nombre, punto.Codigo, gNombreBase, rutaPuntos_, gAlturaAntena, p);
  // Advances even when the points file could not be appended, because the point is already in the
  // section under this number's turn.
  ++numero_;
  return 1;
}

int LevantamientoTransversal::IndicePKTecleado(const ListaPKTransversal& lista, double valor) {
  const int n = lista.Numero();
  // Values outside the list go to its nearest end, and one between two stations goes to the
  // earlier. With stations 0, 20 and 40, a value of 35 gives index 1, 100 gives 2 and -3 gives 0.
  if (n == 0 || valor <= lista[0].PK) return 0;
  if (valor >= lista[n - 1].PK) return n - 1;
  // Signed: 10 never lands on -10.
  for (int i = 0; i + 1 < n; ++i)
    if (std::fabs(lista[i].PK - valor) < 0.001 || (lista[i].PK <= valor && valor < lista[i + 1].PK)) return i;
  return n - 1;
}

int LevantamientoTransversal::CambiarPK(int modo, const char* texto) {
  int nuevo = indice_;
  if (modo == 0) {
    if (indice_ == 0) return 0;
    nuevo = indice_ - 1;
  } else if (modo == 1) {
    if (indice_ + 1 >= lista_.Numero()) return 0;
    nuevo = indice_ + 1;
  } else if (modo == 3) {
    // Text that is not a number reads as 0 and moves to the station chosen for 0. Typing the
    // current station still saves and reloads it.
    nuevo = IndicePKTecleado(lista_, std::atof(texto ? texto : ""));
  } else {
    return 0;
  }
  // The new line is tried before anything is written, so a station without a valid line leaves the
  // section file alone. The attempt has already altered linea_, hence the rebuild of the old one.
  if (!LineaEn(nuevo)) {
    LineaEn(indice_);
    return 0;
  }
  // A section that could not be written keeps the survey at its station.
  if (!GuardarTransversal()) {
    LineaEn(indice_);
    return 0;
  }
  // The index moves only after the save, because GuardarTransversal takes the station to write
  // from Actual().
  indice_ = nuevo;
  CargarTransversal();
  return 1;
}

int LevantamientoTransversal::GuardarTransversal() {
  // An unchanged section never touches the file. Removing all the points of a loaded section
  // counts as a change and goes on to the replacement.
  if (MismosPuntosTransversal(medidos_, cargados_)) return 1;
  if (!secciones_.ReemplazarTransversal(medidos_, Actual().PK, rutaSecciones_)) {
    MensajeError(ObtenerMensaje(1, 8, 113));
    return 0;
  }
  // The written points become the new baseline, so saving again without changes does nothing.
  cargados_.Asignar(medidos_);
  return 1;
}
