#include "project/job_crs_block.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/text.h"
#include "project/record_lines.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

double gDesplazamientosProyecto[3] = {0.0, 0.0, 0.0};

namespace {

void Texto(char* campo, const char* valor) {
  if (plat::EqualsNoCase(valor, "-") || plat::EqualsNoCase(valor, "NINGUNO") || plat::EqualsNoCase(valor, "NONE"))
    valor = "";
  plat::CopyBounded(campo, kLongitudTextoSRC, valor);
}

const char* Guion(const char* t) { return t && *t ? t : "-"; }

}  // namespace

void IniciarSistemaCoordenadasProyecto(SistemaCoordenadasProyecto& s) { s = SistemaCoordenadasProyecto(); }
void LiberarSistemaCoordenadasProyecto(SistemaCoordenadasProyecto&) {}

int LeerLineaSRCProyecto(SistemaCoordenadasProyecto& s, const char* linea) {
  // A block line is read up to 1024 characters.
  char copia[1025];
  plat::CopyBounded(copia, sizeof copia, linea ? linea : "");
  static const char* const kSeparadores[9] = {",", ",", ",", ",\n", ",\n", ",", ",\n", ",\n", "\n"};
  char* resto = copia;
  char* campos[9];
  for (int i = 0; i < 9; ++i) {
    campos[i] = SiguienteCampoLinea(resto, kSeparadores[i]);
    if (campos[i]) {
      // A carriage return before the line end is no part of the text.
      std::size_t n = std::strlen(campos[i]);
      if (n && campos[i][n - 1] == '\r') campos[i][n - 1] = '\0';
    }
    if (!campos[i]) {
      MensajeError(ObtenerMensaje(0, 5, 28));
      return 0;
    }
    switch (i) {
      case 0: Texto(s.SistemaLocal, campos[i]); break;
      case 1: Texto(s.CodigoSRC, campos[i]); break;
      case 2: s.AlturaAntena = std::atof(campos[i]); break;
      case 3: Texto(s.CodigoTransformacion, campos[i]); break;
      case 4: s.dX = std::atof(campos[i]); break;
      case 5: s.dY = std::atof(campos[i]); break;
      case 6:
        s.dZ = std::atof(campos[i]);
        gDesplazamientosProyecto[0] = s.dX;
        gDesplazamientosProyecto[1] = s.dY;
        gDesplazamientosProyecto[2] = s.dZ;
        break;
      case 7: Texto(s.CodigoSRCVertical, campos[i]); break;
      case 8: Texto(s.CodigoTransformacionVertical, campos[i]); break;
    }
  }
  s.FicheroLegado[0] = '\0';
  return 1;
}

int GrabarLineaSRCProyecto(const SistemaCoordenadasProyecto& s, std::string& salida) {
  char linea[2048];
  std::snprintf(linea, sizeof linea, "%s,%s,%0.3lf,%s,%0.3lf,%0.3lf,%0.3lf,%s,%s\n", Guion(s.SistemaLocal),
                Guion(s.CodigoSRC), s.AlturaAntena, Guion(s.CodigoTransformacion), s.dX, s.dY, s.dZ,
                Guion(s.CodigoSRCVertical), Guion(s.CodigoTransformacionVertical));
  salida += linea;
  std::snprintf(linea, sizeof linea, "%s\n", s.TextoReserva);
  salida += linea;
  std::snprintf(linea, sizeof linea, "%0.3lf,%0.3lf,%0.3lf\n", s.ValoresReserva[0], s.ValoresReserva[1],
                s.ValoresReserva[2]);
  salida += linea;
  return 1;
}

bool TextoValidoBloqueSRC(const char* texto) { return !texto || std::strpbrk(texto, ",\r\n") == nullptr; }

bool BloqueSRCValido(const SistemaCoordenadasProyecto& s) {
  for (const char* t : {s.SistemaLocal, s.CodigoSRC, s.CodigoTransformacion, s.CodigoSRCVertical,
                        s.CodigoTransformacionVertical})
    if (!TextoValidoBloqueSRC(t)) return false;
  return true;
}
