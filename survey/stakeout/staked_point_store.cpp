/*
 * Stores one staked point as a line in the results file and as an observation through CFicheroGPS.
 * The value and precision checks and the optional question for a code come before either file is
 * touched. LineaResultadoReplanteo builds the line from the measured coordinates, the design ones
 * and their differences. The result is 0 from the first check or write that stops the storing, and
 * 1 when both writes went through.
 */
#include "survey/stakeout/staked_point_store.h"

#include <cstdio>
#include <cstring>

#include "gnss/antenna_height_dialog.h"
#include "gnss/observation_file.h"
#include "gnss/receiver_services.h"
#include "gnss/working_values.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "project/current_job.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"
#include "shell/settings_record.h"
#include "survey/stakeout/guidance.h"
#include "survey/survey_services.h"

namespace {

// Null gives an empty text. Tabs and line ends turn into spaces so that a typed text stays on one
// line.
std::string SinSeparadores(const char* texto) {
  std::string t = texto ? texto : "";
  for (char& c : t)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return t;
}

// Design minus measured: 101.50 against 101.20 gives 0.30. An unset side leaves the difference
// unset too.
double Diferencia(double proyecto, double medido) {
  if (proyecto == kSinValorReplanteo || medido == kSinValorReplanteo) return kSinValorReplanteo;
  return proyecto - medido;
}

}  // namespace

std::string LineaResultadoReplanteo(const char* hora, const char* fecha, const CPunto3D& medido, const char* codigo,
                                    const char* descripcion, const CPunto3D& proyecto) {
  const std::string c = SinSeparadores(codigo), d = SinSeparadores(descripcion);
  // This call only measures the line; the second one writes it and needs the same arguments.
  const int n = std::snprintf(nullptr, 0, kFormatoLineaResultado, hora, fecha, medido.x, medido.y, medido.z,
                              c.c_str(), d.c_str(), proyecto.x, proyecto.y, proyecto.z,
                              Diferencia(proyecto.x, medido.x), Diferencia(proyecto.y, medido.y),
                              Diferencia(proyecto.z, medido.z));
  std::string linea(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  std::snprintf(linea.data(), linea.size() + 1, kFormatoLineaResultado, hora, fecha, medido.x, medido.y, medido.z,
                c.c_str(), d.c_str(), proyecto.x, proyecto.y, proyecto.z, Diferencia(proyecto.x, medido.x),
                Diferencia(proyecto.y, medido.y), Diferencia(proyecto.z, medido.z));
  return linea;
}

int GrabarPuntoEnFicheros(CWnd* padre, const PuntoAGrabar& punto) {
  if (punto.medido.x == kSinValorReplanteo || !punto.posicion) return 0;
  const PosicionGPS& p = *punto.posicion;

  char mensaje[256] = "";
  int respuesta = 0;
  // A fix that fails the check stops the storing only if the answer is to cancel.
  if (!ComprobarPrecisionPosicion(mensaje, punto.nombre, p.pdop, p.hp, p.vp, p.satelites, p.textoSolucion,
                                  &respuesta, 1, 0) &&
      respuesta == IDCANCEL)
    return 0;

  // The "-" stays when no code is asked for, or when the question is cancelled or left empty.
  char codigo[257] = "-";
  if (gConfiguracion.RepPedirCodigo) {
    CDlgAlturaAntena dlg(padre);
    plat::CopyBounded(dlg.Titulo, sizeof dlg.Titulo, ObtenerMensaje(1, 8, 95));
    plat::CopyBounded(dlg.Etiqueta, sizeof dlg.Etiqueta, ObtenerMensaje(1, 2, 61));
    if (punto.ultimoCodigo) plat::CopyBounded(dlg.Valor, sizeof dlg.Valor, punto.ultimoCodigo);
    dlg.FijarValidacion(false);
    if (dlg.DoModal() == IDOK && dlg.Valor[0]) {
      plat::CopyBounded(codigo, sizeof codigo, dlg.Valor);
      if (punto.ultimoCodigo) plat::CopyBounded(punto.ultimoCodigo, kLongitudCodigoReplanteo, dlg.Valor);
    }
  }

  // The results file first: when it cannot take the line, no observation
  // line is left behind for a retry to repeat.
  FILE* f = gFicheroResultados[0] ? plat::FOpen(gFicheroResultados, "ab") : nullptr;
  if (!f) {
    MensajeError(ObtenerMensaje(1, 5, 127));
    return 0;
  }
  CFicheroGPS observaciones;
  if (!observaciones.GrabarPunto('P', punto.etiqueta, "0", SinSeparadores(codigo).c_str(), gNombreBase,
                                 gFicheroResultados, gAlturaAntena, p)) {
    std::fclose(f);
    return 0;
  }
  // Without a design point the measured one takes its place, so the differences of its set
  // coordinates come out as 0.
  const CPunto3D& proyecto = punto.conPuntoProyecto ? punto.proyecto : punto.medido;
  const std::string linea = LineaResultadoReplanteo(p.hora, p.fecha, punto.medido, codigo, punto.descripcion, proyecto);
  const bool escrito = std::fwrite(linea.data(), 1, linea.size(), f) == linea.size();
  // fclose comes first in the test so that the file is closed even after a short write; it also
  // reports buffered data that could not be written.
  if (std::fclose(f) != 0 || !escrito) {
    MensajeError(ObtenerMensaje(1, 5, 127));
    return 0;
  }
  gUltimoPuntoReplanteado = {punto.medido.x, punto.medido.y, punto.medido.z};
  ReproducirSonido(gConfiguracion.SonidoGrabacion);
  return 1;
}
