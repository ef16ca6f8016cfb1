#include "app/lists/image_check.h"

#include <string>

#include "mapview/servicios_mapa.h"
#include "platform/core/text.h"
#include "platform/ui/wnd.h"
#include "shell/geometry/fichero_mundo.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

bool EsJpg(const std::string& ruta) {
  const std::size_t punto = ruta.find_last_of('.');
  return punto != std::string::npos && ruta.find('\\', punto) == std::string::npos &&
         plat::EqualsNoCase(ruta.substr(punto + 1), "jpg");
}

int ComprobarJpeg(const std::string& ruta, std::uint64_t maximo) {
  CWaitCursor espera;
  char mundo[512];
  plat::CopyBounded(mundo, sizeof mundo, ruta.substr(0, ruta.find_last_of('.')));
  if (!ExisteFicheroMundo(mundo, sizeof mundo)) {
    espera.Restore();
    MensajeError(ObtenerMensaje(0, 9, 35));
    return 0;
  }
  // Decoded as the map would, reduced, so a large image costs no more
  // memory here than it will when drawn.
  char error[kTamanoErrorImagen] = {};
  int ancho = 0, alto = 0;
  if (!LeerDimensionesJpeg(&ancho, &alto, error, ruta.c_str())) {
    espera.Restore();
    MensajeError(error);
    return 0;
  }
  if (ReduccionJpeg(static_cast<std::uint64_t>(ancho), static_cast<std::uint64_t>(alto), maximo) == 0) {
    espera.Restore();
    MensajeError("Memoria insuficicente");
    return 0;
  }
  double a, d, b, e, c, f;
  int negativa = 0;
  if (!LeerFicheroMundo(&a, &d, &b, &e, &c, &f, &negativa, error, mundo)) {
    espera.Restore();
    MensajeError(error);
    return 0;
  }
  if (d != 0.0 || b != 0.0) {
    espera.Restore();
    MensajeAviso(ObtenerMensaje(0, 10, 74));
    return 0;
  }
  return 1;
}

}  // namespace

int ComprobarImagenLista(const char* ruta, std::uint64_t maximo) {
  const std::string r = ruta ? ruta : "";
  if (EsJpg(r)) return ComprobarJpeg(r, maximo);
  char error[kTamanoErrorImagen] = {};
  if (ComprobarImagenEcw(error, r.c_str())) return 1;
  MensajeError(error);
  return 0;
}
