#pragma once
// What the job data ask of survey and stake-out outside its screens: the
// results line. (Alignments from a picked polyline are written by
// road/fichero_eje.h from the polyline's vertices.)

// One stake-out result in the job's results file: design name and code,
// design X, Y, Z, point name and code, measured X, Y, Z, the three differences.
inline constexpr const char* kFormatoLineaResultado =
    "%s %s\t%0.3lf\t%0.3lf\t%0.3lf\t%s\t%s\t%0.3lf\t%0.3lf\t%0.3lf\t%0.3lf\t%0.3lf\t%0.3lf\t\n";
