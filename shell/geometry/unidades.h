#pragma once
// Display units of angles and slopes. Angles are kept in gons and slopes as
// horizontal per vertical (x/y); these convert to and from what is shown.
#include <cstddef>

// Angle units: 0 packed DD.MMSS degrees, 2 radians, any other gons.
// Slope units: 0 x/y, 1 y/x, 2 percent.
extern int gUnidadAngulos;
extern int gUnidadTaludes;

double SexagesimalAGons(double v);
double GonsASexagesimal(double g);  // whole seconds, truncated
double AnguloAGons(int unidad, double v);
double GonsAAngulo(int unidad, double g);
// A slope below 0.001 in magnitude counts as +0.001 (no division by zero).
double PendienteAUnidad(int unidad, double s);
double PendienteDesdeUnidad(int unidad, double v);
// " x/y", " y/x" or " %"; another unit leaves the text as it was.
void SufijoUnidadPendiente(int unidad, char* texto, std::size_t tamano);

// Takes the two units in force from the settings record (at start-up, once
// the settings are loaded).
struct RegistroConfiguracion;
void FijarUnidadesDesdeConfiguracion(const RegistroConfiguracion& configuracion);
