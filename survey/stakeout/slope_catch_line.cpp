/*
 * Finds the two end points of a slope line at a station, either from the section that exists there
 * or from the sections before and after it, by height or by a pair of codes.
 */
#include "survey/stakeout/slope_catch_line.h"

#include "road/rasante.h"

namespace {
constexpr double kSinCota = -99999999.0;
}  // namespace

int CalcularLineaTalud(double pk, double h, int lado, int porCodigos, const char* codigoInicial,
                       const char* codigoFinal, const CTransversales& secciones, const ElementoRasante* rasante, int nv,
                       PuntoXYZ& a, PuntoXYZ& b, TextosTransversal* textos) {
  PuntoXYZ pa, pb;
  int ok = 0;
  if (secciones.ExistePK(pk)) {
    double pendiente;
    int inicial, final;
    ok = porCodigos ? secciones.LineaCodigosEnPK(pk, codigoInicial, codigoFinal, lado, pa, pb, pendiente, inicial,
                                                 final, textos)
                    : secciones.LineaTaludEnPK(pk, h, lado, pa, pb, textos);
  } else {
    double pk0, pk1;
    if (!secciones.PKAnterior(pk, pk0, textos) || !secciones.PKSiguiente(pk, pk1, textos)) return 0;
    // Without a gradient line the three levels keep this marker and are passed on with it.
    double zS = kSinCota, z0 = kSinCota, z1 = kSinCota;
    if (rasante != nullptr && nv > 0) {
      const struct {
        double pk;
        double* cota;
        int texto;
      } cotas[] = {{pk, &zS, 67}, {pk0, &z0, 68}, {pk1, &z1, 69}};
      for (const auto& c : cotas) {
        // The station and both neighbours each need a level; the first one that fails sets its own
        // message and ends the calculation.
        if (!CotaRasanteEnPK(nv, rasante, c.pk, *c.cota)) {
          FijarTextosTransversal(textos, 0, 8, 66, 0, 8, c.texto);
          return 0;
        }
      }
    }
    ok = porCodigos ? secciones.LineaCodigosEntrePKs(pk, pk0, pk1, zS, z0, z1, codigoInicial, codigoFinal, lado, pa, pb,
                                                     textos)
                    : secciones.LineaTaludEntrePKs(pk, pk0, pk1, zS, z0, z1, h, lado, pa, pb, textos);
  }
  if (!ok) return 0;
  // Written only on success, so a failure leaves the caller's points unchanged.
  a = pa;
  b = pb;
  return 1;
}
