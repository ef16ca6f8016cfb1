/*
 * Splits the screen height between map and status lines, with one pixel free above and below the
 * map.
 */
#include "survey/stakeout/graphic_screen_layout.h"

DisposicionGrafica CalcularDisposicion(int anchoPantalla, int altoPantalla, int arriba, int abajo, int lineas) {
  DisposicionGrafica d;
  const int texto = kAltoLineaEstado * lineas;
  d.xVista = 0;
  d.yVista = arriba + 1;
  d.anchoVista = anchoPantalla;
  // On a screen 480 high with margins 20 and 10 and three lines, the map takes 394 pixels from 21
  // and the text runs from 416 to 470.
  d.altoVista = altoPantalla - 2 - texto - arriba - abajo;
  d.estado = RECT{0, altoPantalla - texto - abajo, anchoPantalla, altoPantalla - abajo};
  return d;
}
