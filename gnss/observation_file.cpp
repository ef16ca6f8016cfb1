#include "gnss/observation_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "gnss/sounder_binding.h"
#include "gnss/working_values.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "project/data_files.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"

std::atomic<int> gFicherosProfundidad{0};

namespace {

// A field of a tab-separated line: "-" when empty; a tab or line end inside a
// name would shift every later field, so it becomes a blank.
std::string Campo(const char* texto) {
  std::string s = texto && texto[0] ? texto : "-";
  for (char& c : s)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return s;
}

std::string Sufijo(double desfase, double profundidad, bool hay) {
  char t[80];
  if (hay)
    std::snprintf(t, sizeof t, "#%0.3lf_%0.3lf_", desfase, profundidad);
  else
    std::snprintf(t, sizeof t, "#%0.3lf_?_", desfase);
  return t;
}

std::string Linea(char tipo, const std::string& etiqueta, const PosicionGPS& p, const std::string& base,
                  const std::string& punto, double altura, double alturaAntena, const std::string& codigo,
                  const std::string& fichero) {
  char t[2048];
  std::snprintf(t, sizeof t, "%c\t%15s\t%s\t%s\t%s\t%s\t%14.8lf\t%14.8lf\t%8.3lf\t%6.3lf\t%4.1lf\t%2d\t%2d\t%11.3lf\t%11.3lf\t%s\t%s\t%s\n",
                tipo, etiqueta.c_str(), Campo(p.fecha).c_str(), Campo(p.hora).c_str(), base.c_str(), punto.c_str(),
                p.latitud, p.longitud, altura, alturaAntena, p.pdop, p.satelites, p.tipoSolucion, p.hp, p.vp,
                codigo.c_str(), fichero.c_str(), Campo(p.textoSolucion).c_str());
  return t;
}

// The depth side file beside the points file: "txA" or "txB" for its last
// three characters.
void AnadirProfundidad(const char* ficheroPuntos, char letra, const PosicionGPS& p, double profundidad) {
  size_t n = std::strlen(ficheroPuntos);
  if (n < 3 || std::strlen(p.fecha) <= 9 || std::strlen(p.hora) <= 7) return;
  std::string ruta(ficheroPuntos, n - 3);
  ruta += "tx";
  ruta += letra;
  char linea[128];
  std::snprintf(linea, sizeof linea, "%.10s;%.8s;%0.3lf\n", p.fecha, p.hora, profundidad);
  plat::AppendRecord(ruta, linea);
}

// Each line one write on a file opened for append: a crash or a full disk
// leaves it whole or absent.
bool Escribir(const std::string& linea) { return plat::AppendRecord(gFicheroGPS, linea); }

// The observation file is there, or made now (never over one that is).
bool FicheroDisponible() {
  return plat::FileExists(gFicheroGPS) || plat::CreateNewFile(gFicheroGPS) || plat::FileExists(gFicheroGPS);
}

// The rule of TienePuntos over a file's text.
bool HayPuntos(const std::string& texto) {
  std::size_t i = 0;
  while (i < texto.size()) {
    char c = texto[i];
    if (c != '\n' && c != '\r' && c != '#' && c != '\0') return true;
    std::size_t fin = texto.find('\n', i);
    if (fin == std::string::npos) break;
    i = fin + 1;
  }
  return false;
}

}  // namespace

int CFicheroGPS::GrabarPunto(char tipo, const char* etiqueta, const char* punto, const char* codigo,
                             const char* nombreBase, const char* ficheroPuntos, double alturaAntena,
                             const PosicionGPS& p) {
  if (!gFicheroGPS[0]) {
    MensajeError(ObtenerMensaje(1, 5, 108));
    return 0;
  }
  std::string tag = Campo(etiqueta), nombre = Campo(punto), base = Campo(nombreBase);
  std::string fichero = Campo(ficheroPuntos), cod = Campo(codigo), codigoA = cod;
  bool sonda = SondaActiva() != 0;
  bool profundidades = gFicherosProfundidad.load() != 0 && ficheroPuntos;
  if (sonda) {
    codigoA += Sufijo(p.desfaseSonda, p.profundidadA, !p.sinProfundidad && p.profundidadA != kGPSSinValor);
    if (profundidades) AnadirProfundidad(ficheroPuntos, 'A', p, p.profundidadA);
  }
  if (!FicheroDisponible()) {
    MensajeError(ObtenerMensaje(1, 5, 109));
    return 0;
  }
  if (!Escribir(Linea(tipo, tag, p, base, nombre, p.altura, alturaAntena, codigoA, fichero))) {
    MensajeError(ObtenerMensaje(1, 5, 110));
    return 0;
  }
  if (!sonda || gConfiguracion.EcosondaTipo != 1) return 1;
  // Dual frequency: the second depth is a point of its own in the points
  // file and a second observation line.
  RegistroPunto r;
  plat::CopyBounded(r.Nombre, sizeof r.Nombre, punto ? punto : "");
  r.X = p.x;
  r.Y = p.y;
  r.Z = p.zB;
  if (ficheroPuntos && ficheroPuntos[0]) AnadirRegistroFichero(ficheroPuntos, kDatosPunto, &r);
  if (profundidades) AnadirProfundidad(ficheroPuntos, 'B', p, p.profundidadB);
  std::string codigoB = cod + Sufijo(p.desfaseSonda, p.profundidadB, p.profundidadB != kGPSSinValor);
  if (!Escribir(Linea(tipo, tag, p, base, nombre, p.alturaB, alturaAntena, codigoB, fichero))) {
    MensajeError(ObtenerMensaje(1, 5, 110));
    return 0;
  }
  return 1;
}

int CFicheroGPS::LeerLinea(RegistroGPS& r, char* linea) {
  if (!linea) return 0;
  std::string campos[18];
  int n = 0;
  const char* p = linea;
  while (n < 18) {
    const char* fin = std::strpbrk(p, n == 17 ? "\t\r\n" : "\t");
    if (!fin) {
      if (n < 17) return 0;
      fin = p + std::strlen(p);
    }
    campos[n++] = std::string(p, fin);
    if (!*fin) break;
    p = fin + 1;
  }
  if (n < 18) return 0;
  r = RegistroGPS();
  r.tipo = campos[0].empty() ? 0 : campos[0][0];
  size_t inicio = campos[1].find_first_not_of(' ');
  plat::CopyBounded(r.etiqueta, sizeof r.etiqueta, inicio == std::string::npos ? "" : campos[1].substr(inicio));
  plat::CopyBounded(r.fecha, sizeof r.fecha, campos[2]);
  plat::CopyBounded(r.hora, sizeof r.hora, campos[3]);
  plat::CopyBounded(r.nombreBase, sizeof r.nombreBase, campos[4]);
  plat::CopyBounded(r.nombre, sizeof r.nombre, campos[5]);
  r.latitud = std::atof(campos[6].c_str());
  r.longitud = std::atof(campos[7].c_str());
  r.altura = std::atof(campos[8].c_str());
  r.alturaAntena = std::atof(campos[9].c_str());
  r.pdop = std::atof(campos[10].c_str());
  r.satelites = std::atoi(campos[11].c_str());
  r.solucion = std::atoi(campos[12].c_str());
  r.hp = std::atof(campos[13].c_str());
  r.vp = std::atof(campos[14].c_str());
  plat::CopyBounded(r.codigo, sizeof r.codigo, campos[15]);
  plat::CopyBounded(r.ficheroPuntos, sizeof r.ficheroPuntos, campos[16]);
  plat::CopyBounded(r.textoSolucion, sizeof r.textoSolucion, campos[17]);
  return 1;
}

int CFicheroGPS::TienePuntos() { return TienePuntos(gFicheroGPS); }

int CFicheroGPS::TienePuntos(const char* ruta) {
  FILE* f = ruta && ruta[0] ? plat::FOpen(ruta, "r") : nullptr;
  if (!f) return 0;
  char linea[1025];
  int hay = 0;
  while (!hay && std::fgets(linea, sizeof linea, f)) {
    char c = linea[0];
    hay = c != '\0' && c != '\n' && c != '\r' && c != '#';
  }
  std::fclose(f);
  return hay;
}

int CFicheroGPS::GrabarCambioBase(const char* crs, const char* transformacion, const char* crsVertical,
                                  const char* transformacionVertical, const char* sistemaLocal, double dx, double dy,
                                  double dz, int nuevo) {
  if (!gFicheroGPS[0]) {
    MensajeError(ObtenerMensaje(1, 5, 109));
    return 0;
  }
  char nota[1024];
  FormatearMensaje(nota, sizeof nota, ObtenerMensaje(1, 5, 114),
                   {Campo(crs), Campo(transformacion), Campo(crsVertical), Campo(transformacionVertical),
                    Campo(sistemaLocal)});
  for (char* c = nota; *c; ++c)
    if (*c == '\n' || *c == '\r') *c = ' ';
  char desplazamientos[160];
  std::snprintf(desplazamientos, sizeof desplazamientos, "  dX: %0.3lf  dY: %0.3lf  dZ: %0.3lf\n", dx, dy, dz);
  const std::string registro = std::string(nota) + desplazamientos;
  // Starting anew replaces only a file that holds no points, judged here on
  // its text and rewritten whole: a caller's check that failed (no
  // permission, no descriptors left) never empties it.
  if (nuevo && plat::FileExists(gFicheroGPS)) {
    std::string actual;
    if (!plat::ReadWholeFile(gFicheroGPS, actual)) {
      MensajeError(ObtenerMensaje(1, 5, 109));
      return 0;
    }
    if (!HayPuntos(actual)) {
      bool escrito = plat::WriteFileAtomically(gFicheroGPS, registro);
      if (!escrito) MensajeError(ObtenerMensaje(1, 5, 110));
      return escrito ? 1 : 0;
    }
  }
  if (!FicheroDisponible()) {
    MensajeError(ObtenerMensaje(1, 5, 109));
    return 0;
  }
  bool ok = Escribir(registro);
  if (!ok) MensajeError(ObtenerMensaje(1, 5, 110));
  return ok ? 1 : 0;
}
