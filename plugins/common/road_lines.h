#pragma once
// Lines of the program's road files as the format plug-ins write them. Each
// returns false when the numbers would not fit a line the program reads.
#include "plugins/common/output_text.h"

namespace plugin {

bool LineaEje(SalidaTexto& s, double pk, double x, double y, double acimut, double parametro,
              double radio);
bool LineaRasante(SalidaTexto& s, double pk, double cota, double kv, double tangente, double flecha);
bool LineaPeralte(SalidaTexto& s, double pk, double izquierdo, double derecho);

}  // namespace plugin
