#pragma once
// When a continuous recording stores a point: the time, the horizontal
// distance and the height change since the last point that was due, and
// always on the recording's first turn. The recording worker asks once a
// turn; the reference moves to every point that was due, also to one the
// precision warning then skips.
#include <cstddef>

#include "platform/core/types.h"

struct PosicionGPS;

// The worker's pause between turns: a receiver gives a fix at most every
// 50 ms, so a faster loop would only read the same fix again.
inline constexpr DWORD kIntervaloTurnoContinuo = 50;

struct CriteriosGrabacion {
  double distancia = 0.0;  // m, horizontal
  double desnivel = 0.0;   // m
  double tiempo = 0.0;     // s
  int usarDistancia = 0, usarDesnivel = 0, usarTiempo = 0;
};

class CReferenciaToma {
 public:
  explicit CReferenciaToma(const CriteriosGrabacion& criterios) : criterios_(criterios) {}

  // A recording begins at this fix and tick count: its first turn is due.
  void Iniciar(double x, double y, double z, DWORD ahora);
  // One turn with a usable position: true when a point is due, and then the
  // reference is this fix. A fix already taken (same date and time) is
  // never due again.
  bool Toca(const PosicionGPS& posicion, DWORD ahora);

  bool PrimeraToma() const { return primera_; }

 private:
  CriteriosGrabacion criterios_;
  double x_ = 0.0, y_ = 0.0, z_ = 0.0;
  DWORD tiempo_ = 0;
  bool primera_ = true;
  char fecha_[20] = "", hora_[22] = "";
};

// The code of a continuous point from the code control's text: trimmed and
// after the code prefix when not empty; with the solution text "%s-%s".
void CodigoPuntoContinuo(char* salida, std::size_t tamano, const char* lista, const char* prefijo,
                         int anadirSolucion, const char* textoSolucion);
