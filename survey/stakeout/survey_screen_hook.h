#pragma once
// The point survey screen that the stake-out screens open from their menu
// comes with the measuring screens: a hook showing (0,11,1) until installed.
class CWnd;

// Builds the survey screen, prepares it and, when ready, runs it with its
// option flag cleared.
using FnPantallaLevantamiento = void (*)(CWnd* padre);
void FijarPantallaLevantamiento(FnPantallaLevantamiento pantalla);
void AbrirPantallaLevantamiento(CWnd* padre);
