/*
 * Fills a list of stations with their left and right limits, either from a fixed interval or from
 * the sections of a reference file. Both builders empty the list first and cap the last station at
 * the end of the alignment.
 */
#include "survey/road_recording/section_stations.h"

#include <cmath>

#include "platform/core/files.h"
#include "road/lista_pk.h"
#include "road/transversales.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

// Slack at both ends of the range, so a section at 99.99995 is kept when the first station is 100.
constexpr double kToleranciaPK = 0.0001;
// Stations written to three decimals: "no more than 0.001" must hold for
// two such texts one thousandth apart.
constexpr double kAgrupacion = 0.001 + 1e-9;

}  // namespace

double UltimoPKLevantamiento(double ultimo, double finEje) { return ultimo > finEje ? finEje : ultimo; }

int ListaPorIntervalo(ListaPKTransversal& lista, const char* rutaEje, double primero, double ultimo, double finEje,
                      double intervalo, double anchoIzquierdo, double anchoDerecho) {
  lista.Vaciar();
  ListaPK estaciones(128), ninguna(128);
  if (!GenerarListaPK(estaciones, rutaEje, primero, UltimoPKLevantamiento(ultimo, finEje), intervalo, false, ninguna))
    return 0;
  for (int i = 0; i < estaciones.Numero(); ++i) lista.Anadir(PKTransversal{estaciones[i], -anchoIzquierdo, anchoDerecho});
  return 1;
}

int ListaDeReferencia(ListaPKTransversal& lista, const char* rutaReferencia, double primero, double ultimo,
                      double finEje, double excesoIzquierdo, double excesoDerecho) {
  lista.Vaciar();
  CTransversales referencia;
  if (!plat::FileExists(rutaReferencia ? rutaReferencia : "") || referencia.LeerFicheroComprobado(rutaReferencia) < 0) {
    MensajeError(ObtenerMensaje(1, 8, 111));
    return 0;
  }
  ultimo = UltimoPKLevantamiento(ultimo, finEje);
  const CVectorBloques<PuntoTransversal>& p = referencia.Puntos();
  // Each pass takes one group, measured from its first point and not from neighbour to neighbour:
  // 10.000 and 10.001 join, 10.002 starts the next.
  for (int i = 0; i < p.Numero();) {
    // Signed: the sections at -5 and +5 are two sections.
    int fin = i + 1;
    while (fin < p.Numero() && std::fabs(p[fin].PK - p[i].PK) <= kAgrupacion) ++fin;
    const double pk = p[i].PK;
    // The first and last points serve as the extremes, so a group's points must run from left to
    // right. Offsets -4.5 to 6.2 with excesses 2 and 3 give -6.5 to 9.2; a group from 1.5 to 4
    // starts from the axis and gives -2 to 7.
    const double izquierda = (p[i].Desplazamiento < 0 ? p[i].Desplazamiento : 0.0) - excesoIzquierdo;
    const double derecha = (p[fin - 1].Desplazamiento > 0 ? p[fin - 1].Desplazamiento : 0.0) + excesoDerecho;
    if (pk >= primero - kToleranciaPK && pk <= ultimo + kToleranciaPK) lista.Anadir(PKTransversal{pk, izquierda, derecha});
    i = fin;
  }
  if (lista.Numero() == 0) {
    MensajeAviso(ObtenerMensaje(1, 8, 112));
    return 0;
  }
  return 1;
}
