#include "project/job_crs.h"

#include <cstring>

#include "geodesy/job_crs_services.h"
#include "project/job_file.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

int LeerSistemaCoordenadasProyecto(SistemaCoordenadasProyecto& sistema) {
  RegistroProyecto r;
  int version = LeerVersionProyecto(r, gFicheroProyecto);
  if (version == -1) return 0;
  if (version < 3) {
    MensajeError(ObtenerMensaje(1, 3, 100));
    return 0;
  }
  int resultado = LeerRegistroProyecto(r, gFicheroProyecto);
  sistema = r.Sistema;
  if (version <= 6) {
    if (sistema.SistemaLocal[0]) {
      MensajeError(ObtenerMensaje(1, 2, 97));
      return 0;
    }
    if (sistema.CodigoSRC[0]) {
      char crs[kLongitudTextoSRC] = {}, td[kLongitudTextoSRC] = {}, vertical[kLongitudTextoSRC] = {},
           tdv[kLongitudTextoSRC] = {};
      SistemaLegadoAEPSG(crs, td, vertical, tdv, sistema.CodigoSRC, sistema.CodigoSRCVertical);
      // The mapping fills texts of up to 255 characters; keep them terminated.
      crs[kLongitudTextoSRC - 1] = td[kLongitudTextoSRC - 1] = vertical[kLongitudTextoSRC - 1] =
          tdv[kLongitudTextoSRC - 1] = '\0';
      std::memcpy(sistema.CodigoSRC, crs, sizeof crs);
      std::memcpy(sistema.CodigoTransformacion, td, sizeof td);
      std::memcpy(sistema.CodigoSRCVertical, vertical, sizeof vertical);
      std::memcpy(sistema.CodigoTransformacionVertical, tdv, sizeof tdv);
    }
  }
  return resultado;
}

int GrabarSistemaCoordenadasProyecto(const SistemaCoordenadasProyecto& sistema) {
  RegistroProyecto r;
  if (!LeerRegistroProyecto(r, gFicheroProyecto)) return 0;
  r.Sistema = sistema;
  return GrabarRegistroProyecto(r, gFicheroProyecto);
}
