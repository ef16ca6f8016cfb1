/*
 * Decides turn by turn whether a fix is due for storing, and builds the code text of such a point.
 * Iniciar makes the next Toca due whatever the limits, and Toca moves the reference only when it
 * returns true.
 */
#include "survey/continuous/recording_criteria.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "gnss/current_position.h"
#include "platform/core/text.h"
#include "project/code_text.h"

void CReferenciaToma::Iniciar(double x, double y, double z, DWORD ahora) {
  x_ = x, y_ = y, z_ = z;
  tiempo_ = ahora;
  primera_ = true;
  fecha_[0] = hora_[0] = '\0';
}

bool CReferenciaToma::Toca(const PosicionGPS& p, DWORD ahora) {
  // A turn faster than the receiver reads its last fix again: the time test
  // alone would store it twice.
  if (!primera_ && p.fecha[0] && p.hora[0] && std::strcmp(p.fecha, fecha_) == 0 && std::strcmp(p.hora, hora_) == 0)
    return false;
  const CriteriosGrabacion& c = criterios_;
  // Being unsigned, a reference at 4294967290 and a turn at 10 give 16 ms.
  const DWORD transcurrido = ahora - tiempo_;  // wraps with the tick count
  // One enabled limit is enough, but it must be exceeded: with tiempo 2, 2000 ms is not due and
  // 2001 is.
  const bool toca = primera_ || (c.usarTiempo && static_cast<double>(transcurrido) > c.tiempo * 1000.0) ||
                    (c.usarDistancia && std::hypot(p.x - x_, p.y - y_) > c.distancia) ||
                    (c.usarDesnivel && std::fabs(p.z - z_) > c.desnivel);
  // The reference stays, so small moves add up: with distancia 5, steps of 2 m along a line fall
  // due at 6 m.
  if (!toca) return false;
  primera_ = false;
  tiempo_ = ahora;
  x_ = p.x, y_ = p.y, z_ = p.z;
  plat::CopyBounded(fecha_, sizeof fecha_, p.fecha);
  plat::CopyBounded(hora_, sizeof hora_, p.hora);
  return true;
}

// "ARB" with prefix "P" and solution "FIX" gives "PARB-FIX"; a blank list gives "-FIX", without
// the prefix.
void CodigoPuntoContinuo(char* salida, std::size_t tamano, const char* lista, const char* prefijo, int anadirSolucion,
                         const char* textoSolucion) {
  char codigo[kLongitudCodigo] = "";
  plat::CopyBounded(codigo, sizeof codigo, lista ? lista : "");
  RecortarCodigo(codigo);
  std::string texto = codigo[0] ? std::string(prefijo ? prefijo : "") + codigo : std::string();
  if (anadirSolucion) texto += std::string("-") + (textoSolucion ? textoSolucion : "");
  plat::CopyBounded(salida, tamano, texto);
}
