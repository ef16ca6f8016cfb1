#include "plugins/common/road_lines.h"

namespace plugin {

bool LineaEje(SalidaTexto& s, double pk, double x, double y, double acimut, double parametro,
              double radio) {
  return s.LineaPrograma("%15.3lf %9.3lf %10.3lf %7.4lf %7.3lf %7.3lf\n", pk, x, y, acimut, parametro,
                         radio);
}

bool LineaRasante(SalidaTexto& s, double pk, double cota, double kv, double tangente, double flecha) {
  return s.LineaPrograma("%0.3lf\t%0.3lf\t%0.3lf\t%0.3lf\t%0.3lf\n", pk, cota, kv, tangente, flecha);
}

bool LineaPeralte(SalidaTexto& s, double pk, double izquierdo, double derecho) {
  return s.LineaPrograma("%8.3lf %6.3lf %6.3lf\n", pk, izquierdo, derecho);
}

}  // namespace plugin
