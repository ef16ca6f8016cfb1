#include "survey/road_editors/straights_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/files.h"
#include "road/lineas_registro.h"
#include "road/texto_registro_eje.h"
#include "shell/geometry/angulos.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

constexpr double kToleranciaPK = 0.0001;

// The station as the files keep it.
double Redondeado(double pk) {
  char t[64];
  std::snprintf(t, sizeof t, "%0.3lf", pk);
  return std::atof(t);
}

bool Vacia(const char* ruta) { return ruta == nullptr || ruta[0] == '\0'; }

// The stations of the records the file holds now; a line that is no record
// is kept as text but matches nothing.
std::vector<double> PKsExistentes(const char* ruta) {
  std::vector<double> pks;
  RecorrerLineasRegistro(ruta, [&](char* linea, int) {
    RegistroEje r;
    if (LeerRegistroEje(r, linea)) pks.push_back(Redondeado(r.PK));
    return true;
  });
  std::sort(pks.begin(), pks.end());
  return pks;
}

bool Contiene(const std::vector<double>& pks, double pk) {
  auto it = std::lower_bound(pks.begin(), pks.end(), pk - kToleranciaPK);
  return it != pks.end() && *it <= pk + kToleranciaPK;
}

// New lines take the line end the file already uses.
void AnadirLinea(std::string& contenido, const char* linea, bool crlf) {
  std::string l = linea;
  if (crlf && !l.empty() && l.back() == '\n') l.insert(l.size() - 1, "\r");
  contenido += l;
}

// A temporary file beside the target, filled and flushed: only the rename
// is left to do.
bool Preparar(plat::AtomicFile& f, const char* ruta, const std::string& contenido) {
  if (!f.Open(ruta)) return false;
  if (!contenido.empty() && std::fwrite(contenido.data(), 1, contenido.size(), f.file()) != contenido.size())
    return false;
  return std::fflush(f.file()) == 0 && !std::ferror(f.file());
}

int Fallo(int f, int g, int i) {
  MensajeError(ObtenerMensaje(f, g, i));
  return 0;
}

}  // namespace

int EscribirRectasYRasante(const DestinoRectas& d, const VerticeXYZ* p, int n, RectasEscritas* escritas) {
  if (Vacia(d.rutaEje) || n < 0 || (n > 0 && p == nullptr)) return Fallo(1, 8, 76);
  const bool conRasante = !Vacia(d.rutaRasante);

  std::string viejo;
  const bool existia = plat::FileExists(d.rutaEje);
  if (d.continuarEje && existia && !plat::ReadWholeFile(d.rutaEje, viejo)) return Fallo(1, 8, 76);
  const std::vector<double> existentes = d.continuarEje ? PKsExistentes(d.rutaEje) : std::vector<double>{};

  // Running stations; a leg too short to move the station adds no point.
  std::vector<double> pk(static_cast<std::size_t>(n));
  std::vector<int> distintos;
  double s = d.pkInicial;
  for (int k = 0; k < n; ++k) {
    if (k > 0) s += std::hypot(p[k].x - p[k - 1].x, p[k].y - p[k - 1].y);
    pk[k] = s;
    if (distintos.empty() || std::fabs(Redondeado(s) - Redondeado(pk[distintos.back()])) > kToleranciaPK)
      distintos.push_back(k);
  }

  const bool crlf = viejo.find("\r\n") != std::string::npos;
  std::string eje = viejo;
  if (!eje.empty() && eje.back() != '\n') eje += crlf ? "\r\n" : "\n";
  std::string rasante;
  RectasEscritas r;
  char linea[kLongitudLineaEje];
  const int m = static_cast<int>(distintos.size());
  for (int j = 0; j < m; ++j) {
    const int k = distintos[j];
    if (Contiene(existentes, Redondeado(pk[k]))) continue;
    // The straight that leaves the point; the last point keeps the one that reached it.
    double acimut = 0.0;
    if (m >= 2) {
      const int a = j + 1 < m ? k : distintos[j - 1];
      const int b = j + 1 < m ? distintos[j + 1] : k;
      acimut = AcimutEntrePuntos(PuntoXYZ(p[a].x, p[a].y, 0), PuntoXYZ(p[b].x, p[b].y, 0));
    } else if (n >= 2) {
      acimut = AcimutEntrePuntos(PuntoXYZ(p[n - 2].x, p[n - 2].y, 0), PuntoXYZ(p[n - 1].x, p[n - 1].y, 0));
    }
    RegistroEje e;
    e.PK = pk[k], e.X = p[k].x, e.Y = p[k].y, e.Z = p[k].z, e.Acimut = acimut;
    if (!EscribirRegistroEje(linea, e)) return Fallo(1, 8, 76);
    AnadirLinea(eje, linea, crlf);
    std::snprintf(linea, sizeof linea, "%0.3lf %0.3lf 0.000 0.000 0.000\n", pk[k], p[k].z);
    rasante += linea;
    r.puntos.push_back(k);
    r.pks.push_back(pk[k]);
  }
  r.pkFinal = n > 0 ? pk[n - 1] : d.pkInicial;

  plat::AtomicFile fEje, fRasante;
  if (!Preparar(fEje, d.rutaEje, eje)) return Fallo(1, 8, 76);
  if (conRasante && !Preparar(fRasante, d.rutaRasante, rasante)) return Fallo(1, 9, 16);
  std::string rasanteVieja;
  const bool rasanteExistia = conRasante && plat::FileExists(d.rutaRasante);
  if (rasanteExistia && !plat::ReadWholeFile(d.rutaRasante, rasanteVieja)) return Fallo(1, 9, 16);
  // The grade line goes first: when the alignment's rename then fails, the
  // old grade line is put back, so both files stay as they were.
  if (conRasante && !fRasante.Commit()) return Fallo(1, 9, 16);
  if (!fEje.Commit()) {
    if (conRasante) {
      if (rasanteExistia) plat::WriteFileAtomically(d.rutaRasante, rasanteVieja);
      else DeleteFile(d.rutaRasante);
    }
    return Fallo(1, 8, 76);
  }
  if (escritas) *escritas = std::move(r);
  return 1;
}
