#include <cstdio>

#include "gnss/current_position.h"
#include "gnss/precision_warning.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/working_values.h"
#include "platform/core/msgbox.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/path_helpers.h"
#include "shell/settings_record.h"

namespace {

FnAvisoPrecision gAvisoPrecision = nullptr;

// The first failing test (1 solution, 2 Hp, 3 Vp, 4 PDOP, 5 satellites), with
// its message; 0 when all pass.
int PrimerFallo(char* mensaje, double pdop, double hp, double vp, int satelites, const char* solucion) {
  const size_t n = kLongitudMensajePrecision;
  if (!SolucionAceptada(solucion)) {
    FormatearMensaje(mensaje, n, ObtenerMensaje(1, 5, 122), {});
    return 1;
  }
  if (hp > gHpMaximo) {
    FormatearMensaje(mensaje, n, ObtenerMensaje(1, 5, 123), {hp});
    return 2;
  }
  if (vp > gVpMaximo) {
    FormatearMensaje(mensaje, n, ObtenerMensaje(1, 5, 124), {vp});
    return 3;
  }
  if (pdop != kGPSSinValor && pdop > gPDOPMaximo) {
    FormatearMensaje(mensaje, n, ObtenerMensaje(1, 5, 125), {pdop});
    return 4;
  }
  if (satelites < gSatelitesMinimos) {
    FormatearMensaje(mensaje, n, ObtenerMensaje(1, 5, 126), {satelites});
    return 5;
  }
  return 0;
}

// The first failing test with its message in `texto` and, when given, in
// `mensaje`; 0 when all pass or tolerances are off.
int Comprobar(char* mensaje, char* texto, double pdop, double hp, double vp, int satelites, const char* solucion) {
  if (mensaje) mensaje[0] = '\0';
  if (!GPSPermiteTolerancias()) return 0;
  int fallo = PrimerFallo(texto, pdop, hp, vp, satelites, solucion);
  if (mensaje) std::snprintf(mensaje, kLongitudMensajePrecision, "%s", texto);
  return fallo;
}

// Sounds and shows the warning; its answer goes to `respuesta`.
void Avisar(const AvisoPrecision& aviso, int* noPreguntar, int* respuesta) {
  ReproducirSonido(gConfiguracion.SonidoPeorCalidad);
  int dummy = 0;
  if (!noPreguntar) noPreguntar = &dummy;
  *noPreguntar = 0;
  // Without the warning screen the point is not recorded.
  int r = gAvisoPrecision ? gAvisoPrecision(aviso, noPreguntar) : IDCANCEL;
  if (respuesta) *respuesta = r;
}

}  // namespace

void FijarAvisoPrecision(FnAvisoPrecision aviso) { gAvisoPrecision = aviso; }

int ComprobarPrecisionPosicion(char* mensaje, const char* punto, double pdop, double hp, double vp, int satelites,
                               const char* solucion, int* respuesta, int preguntar, int tipoDialogo) {
  char texto[kLongitudMensajePrecision];
  int fallo = Comprobar(mensaje, texto, pdop, hp, vp, satelites, solucion);
  if (fallo == 0) return 1;
  if (preguntar) Avisar({texto, punto, solucion, pdop, hp, vp, satelites, fallo, tipoDialogo, 0}, nullptr, respuesta);
  return 0;
}

int ConfirmarPrecisionPosicion(char* mensaje, const char* punto, double pdop, double hp, double vp, int satelites,
                               const char* solucion, int* respuesta, int* noPreguntar) {
  char texto[kLongitudMensajePrecision];
  int fallo = Comprobar(mensaje, texto, pdop, hp, vp, satelites, solucion);
  if (fallo == 0) return 1;
  // Asked during continuous recording: it may stop there, and may be told
  // not to ask again.
  Avisar({texto, punto, solucion, pdop, hp, vp, satelites, fallo, 1, 1}, noPreguntar, respuesta);
  return 0;
}
