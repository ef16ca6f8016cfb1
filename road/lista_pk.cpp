#include "road/lista_pk.h"

#include <cmath>
#include <cstdlib>

#include "road/evaluacion_eje.h"
#include "road/vector_eje.h"
#include "shell/geometry/angulos.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

int CompararPKAscendente(const void* a, const void* b) {
  const double x = *static_cast<const double*>(a), y = *static_cast<const double*>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

int CompararPKDescendente(const void* a, const void* b) { return -CompararPKAscendente(a, b); }

double* ContiguoListaPK(ListaPK& lista) { return lista.Contiguo(); }

void CopiarListaPK(ListaPK& destino, const ListaPK& origen) { destino.Asignar(origen); }

double& ElementoListaPK(ListaPK& lista, int i) {
  if (i < 0 || i >= lista.Numero()) {
    AvisoVectorBloques(kTextoElementoNoExiste);
    static double vacio;
    vacio = 0.0;
    return vacio;
  }
  return lista[i];
}

void OrdenarListaPK(ListaPK& lista, bool descendente) {
  double* p = ContiguoListaPK(lista);
  if (p == nullptr) return;
  std::qsort(p, static_cast<std::size_t>(lista.Numero()), sizeof(double),
             descendente ? CompararPKDescendente : CompararPKAscendente);
}

namespace {

bool HayCercano(ListaPK& lista, double pk) {
  for (int i = 0; i < lista.Numero(); ++i)
    if (std::fabs(lista[i] - pk) < 0.0001) return true;
  return false;
}

}  // namespace

int GenerarListaPK(ListaPK& lista, const char* rutaEje, double a, double b, double intervalo, bool puntosSingulares,
                   ListaPK& extra) {
  VectorEje eje;
  if (!CargarEjeEnVector(&eje, rutaEje) || eje.Numero() == 0) {
    MensajeError(ObtenerMensaje(0, 4, 98));
    return 0;
  }
  const bool descendente = !(a < b);
  double desde = a < b ? a : b;
  double hasta = a < b ? b : a;
  const double primero = eje[0].PK;
  const double ultimo = eje[eje.Numero() - 1].PK;
  if (desde < primero) desde = primero;
  if (hasta > ultimo) hasta = ultimo;

  lista.Vaciar();
  // A range wholly beyond the alignment has nothing to stake out.
  if (desde > hasta + 0.0001) {
    MensajeError(ObtenerMensaje(0, 4, 99));
    return 0;
  }
  const double tramo = std::fabs(hasta - desde);
  if (tramo > 0.0001 && intervalo <= 0) {
    lista.Anadir(desde);
    lista.Anadir(hasta);
  } else if (tramo >= 0.0001 && intervalo > 0) {
    // Counting steps keeps rounding from piling up over long lists.
    for (long long k = 0;; ++k) {
      const double s = desde + static_cast<double>(k) * intervalo;
      if (s >= hasta || std::fabs(s - hasta) < 0.0001) {
        lista.Anadir(hasta);
        break;
      }
      lista.Anadir(s);
    }
  } else if (desde <= hasta) {
    lista.Anadir(desde);
  }

  if (puntosSingulares) {
    auto anadir = [&](double pk) {
      if (pk > desde && pk < hasta && !HayCercano(lista, pk)) lista.Anadir(pk);
    };
    for (int i = 0; i + 1 < eje.Numero(); ++i) anadir(eje[i].PK);
    for (int i = 0; i < extra.Numero(); ++i) anadir(extra[i]);
  }
  OrdenarListaPK(lista, descendente);
  if (lista.Numero() == 0) {
    MensajeError(ObtenerMensaje(0, 4, 99));
    return 0;
  }
  return 1;
}

int LineaTransversalEnPK(RegistroEje linea[2], double pk, double o1, double o2, RegistroEje* registros, int n) {
  CPunto3D p1, p2;
  double az, radio;
  if (!PuntoEnEje(n, registros, pk, o1, p1, az, radio) || !PuntoEnEje(n, registros, pk, o2, p2, az, radio)) {
    MensajeError(ObtenerMensaje(0, 5, 1));
    return 0;
  }
  const double acimut = AcimutEntrePuntos(p1, p2);
  linea[0] = RegistroEje{kEjeRecta, o1, p1.x, p1.y, 0.0, acimut, 0.0, 0.0, std::fabs(o2) + std::fabs(o1)};
  linea[1] = RegistroEje{kEjeRecta, o2, p2.x, p2.y, 0.0, acimut, 0.0, 0.0, 0.0};
  return 1;
}
