#pragma once
// The point survey's two-page bottom bar: the receiver's state on page 0,
// the survey's commands on page 1; exit and store on both.
class CDlgLevantamiento;

// The page shown (0 status, 1 survey); each new screen starts on page 0.
extern int gPaginaBarraLevantamiento;

void CrearBarraLevantamiento(CDlgLevantamiento* pantalla);
void ActualizarBarraLevantamiento(CDlgLevantamiento* pantalla);
// Flips the page and draws its eight pictures.
void CambiarPaginaBarraLevantamiento(CDlgLevantamiento* pantalla);
// Hp or Vp as the bar writes it: five characters, or the first two and
// "..." from 100000 on.
void TextoPrecisionBarra(char* texto, double valor);
