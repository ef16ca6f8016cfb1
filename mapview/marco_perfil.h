#pragma once
// The axes frame drawn around a profile graph: baseline with station
// labels, left axis with elevation labels read back through the vertical
// exaggeration, and the extreme values on large frames.
class CVistaMapa;

// Text height of a frame's labels for the station span x0..x1 and the height y0..y1.
double AlturaTextoPerfil(double x0, double x1, double y0, double y1, double t);

// my, mx: vertical and horizontal margins; the zero line is green at y 0.
void DibujarMarcoPerfil(CVistaMapa& vista, double xMin, double yMin, double xMax, double yMax, double my, double mx,
                        const char* capa, int lineaCero);

// The exaggeration profile graphs use: the view's, taken as 1 below 1.
int ExageracionPerfil(const CVistaMapa& vista);
