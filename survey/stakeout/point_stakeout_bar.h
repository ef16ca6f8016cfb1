#pragma once
// The point stake-out's three-page bottom bar: the receiver's state on page
// 1, the map view on page 2, the tools and the target list on page 3;
// back and store on every page.
class CDlgBase;

// The page shown (1 to 3); each new screen starts on page 1.
extern int gPaginaBarraReplanteoPuntos;

// The builder and refresher take the point stake-out screen as a CDlgBase.
void CrearBarraReplanteoPuntos(void* pantalla, int);
void ActualizarBarraReplanteoPuntos(void* pantalla, int);
// Moves to the next page (after 3 back to 1) and draws its eight pictures.
void CambiarPaginaBarraReplanteoPuntos(CDlgBase* pantalla);
