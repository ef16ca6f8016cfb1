/*
 * Splits a comma list into codes, strips each of padding and suffix, and returns the message index
 * of the first that equals a reserved code from the settings.
 */
#include "survey/measure/reserved_code_check.h"

#include <strings.h>

#include "platform/core/text.h"
#include "project/code_text.h"
#include "shell/settings_record.h"

int CodigoReservado(const char* lista, std::string& reservado) {
  CVectorBloques<TextoNombre> codigos{128};
  SepararCodigos(lista ? lista : "", codigos);
  const struct {
    const char* codigo;
    int mensaje;
  } reservados[] = {{gConfiguracion.codReservEje, 36},
                    {gConfiguracion.codReservTra, 37},
                    {gConfiguracion.codReservLon, 38}};
  for (int i = 0; i < codigos.Numero(); ++i) {
    char c[kLongitudCodigo];
    plat::CopyBounded(c, sizeof c, codigos.Elemento(i).t);
    RecortarCodigo(c);
    QuitarSufijoCodigo(c);
    for (const auto& r : reservados) {
      // A reserved code left empty in the settings is skipped; otherwise an empty code in the list
      // would match it and be refused.
      if (r.codigo[0] && strcasecmp(c, r.codigo) == 0) {
        reservado = r.codigo;
        return r.mensaje;
      }
    }
  }
  return 0;
}
