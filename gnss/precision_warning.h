#pragma once
// The precision warning shown when a point fails the style's tolerances. The
// survey screens install the dialog; until one is installed a failing point
// is answered as ignored (not recorded).
#include <cstddef>

inline constexpr std::size_t kLongitudMensajePrecision = 256;

struct AvisoPrecision {
  const char* mensaje;
  const char* punto;
  const char* textoSolucion;
  double pdop, hp, vp;
  int satelites;
  int fallo;                 // 1 solution, 2 Hp, 3 Vp, 4 PDOP, 5 satellites: shown in bold
  int tipoDialogo;           // the caller's value: nonzero offers "do not ask again"
  int detenerGrabacion = 0;  // offers stopping continuous recording (-2000)
};

// IDOK record, IDCANCEL ignore, -2000 stop recording; noPreguntar is set
// when the user asked not to be asked again.
using FnAvisoPrecision = int (*)(const AvisoPrecision& aviso, int* noPreguntar);
void FijarAvisoPrecision(FnAvisoPrecision aviso);

// Always through the warning; the message buffer holds
// kLongitudMensajePrecision characters.
int ConfirmarPrecisionPosicion(char* mensaje, const char* punto, double pdop, double hp, double vp, int satelites,
                               const char* textoSolucion, int* respuesta, int* noPreguntar);
