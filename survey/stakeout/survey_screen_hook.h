#pragma once
// The point survey screen that the stake-out screens open from their menu,
// as a hook the program installs at start-up; without it nothing opens.
class CWnd;

// Builds the survey screen, prepares it and, when ready, runs it with its
// option flag cleared.
using FnPantallaLevantamiento = void (*)(CWnd* padre);
void FijarPantallaLevantamiento(FnPantallaLevantamiento pantalla);
void AbrirPantallaLevantamiento(CWnd* padre);
