#pragma once
// Angle conversions of the local-system models (radians inside the models,
// degrees and gons for people) and the text point-line parser.
#include <cstddef>

// Degrees in (-360, 360) with the sign of r. A non-finite r is returned as is.
double RadianesAGrados(double r);
// Degrees reduced into (-360, 360) keeping the sign, as radians.
double NormalizarGrados(double d);
// Gons in (-400, 400) with the sign of r.
double RadianesAGonios(double r);
// Gons in [0, 400); a value above 399.99995 becomes 0.
double NormalizarGonios(double g);
// Azimuth in gons from point 1 to point 2, clockwise from +Y.
double AcimutGonios(double x1, double y1, double x2, double y2);

// Splits |value| into whole degrees, whole minutes and seconds.
void SepararGradosMinutosSegundos(double valor, int* grados, int* minutos, double* segundos);
double GradosMinutosSegundosADecimal(double* salida, int grados, int minutos, double segundos);

// Room FormatearAnguloSexagesimal needs.
inline constexpr std::size_t kLongitudTextoAngulo = 64;
// "ddd°mm'ss.sssss''", with a leading '-' when negative; "?" when not finite.
void FormatearAnguloSexagesimal(char* texto, double radianes, std::size_t tamano = kLongitudTextoAngulo);
// Parses degrees, minutes and seconds ("-000°30'00.00000''" or blank
// separated). False (result 0) when the text holds no degrees.
bool AnguloDesdeTextoSexagesimal(double* radianes, const char* texto);

// A points line: name, X, Y and an optional Z, then the rest of the line.
// Name and rest are cut to their buffers. False when the name, X or Y is
// missing or X or Y is no number.
bool LeerLineaPuntoTexto(char* nombre, std::size_t tamanoNombre, double* x, double* y, double* z,
                         char* resto, std::size_t tamanoResto, const char* linea);
