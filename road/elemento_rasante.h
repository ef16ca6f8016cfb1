#pragma once
// One vertex of a grade line (the vertical alignment) in the plane of
// station and elevation, with the vertical curve at it. A vertex with
// Tangente 0 has no curve; the first and the last never have one.
struct ElementoRasante {
  double PK = 0.0;        // station, metres
  double Cota = 0.0;      // elevation, metres
  double Kv = 0.0;        // parabolic: curve length over grade change; circular: the radius
  double Tangente = 0.0;  // vertex to tangent point (along the station axis for parabolas)
  double Flecha = 0.0;    // external distance from the vertex to the curve
};

// Superelevation at a station, in percent: left applies to negative
// offsets, right to positive ones.
struct PeraltePK {
  double PK = 0.0;
  double Izquierdo = 0.0;
  double Derecho = 0.0;
};
