#pragma once
// Computations the road-design readers share, with the formats' tolerances.
#include <string_view>

namespace plugin {

inline constexpr double kRadianesAGon = 63.66197722844561;  // 400 / 2 pi
inline constexpr double kGonARadianes = 0.01570796327;
inline constexpr double kDosPi = 6.283185308;
inline constexpr double kPendienteVertical = 100000000.0;

// -1 below -0.001, +1 above 0.001, else 0.
int SignoTolerancia(double v);
// Grade from (s1, e1) to (s2, e2); a vertical step gives a huge signed grade.
double Pendiente(double s1, double e1, double s2, double e2);
// Into [0, 400) gons; a value that rounds to 400 becomes 0.
double NormalizarGon(double a);
// y at x on the line through (x1, y1) and (x2, y2); the mean when x1 = x2.
double Interpolar(double x, double x1, double y1, double x2, double y2);

// Station text of the road-design reports: "a+b" is a km and b metres,
// signed by a leading '-'; any other text is a number (',' as the point).
double TextoPK(std::string_view campo);

}  // namespace plugin
