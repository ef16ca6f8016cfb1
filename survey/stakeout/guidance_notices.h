#pragma once
// What the stake-out screens make heard: the on-target sound at most every
// 2 s and the spoken distances at most every 10 s, throttled program-wide
// so a new screen inherits the last times.
#include "survey/stakeout/guidance.h"

// Plays the on-target sound when both components are within tolerance.
void AvisoSonoro(int okLongitudinal, int okTransversal);

// With spoken guidance on, says the across and the along part (a word for
// a component within its tolerance) on a worker of its own.
void IniciarVozGuiado(const SentidosGuiado& sentidos, double tolLongitudinal, double tolTransversal);

// Waits for a voice still speaking (closing the program, tests).
void EsperarVozGuiado();
// Both throttles as at program start (tests).
void ReiniciarAvisosGuiado();
