#pragma once
// What the shell and the job data ask of survey and stake-out outside its
// screens: alignments made from a picked polyline, and the results line.
struct InfoEntidad;

// An alignment of straights and a grade line from a picked polyline; 1 done
// (their own messages on failure).
int EscribirEjeDePolilinea(const char* ruta, InfoEntidad* info);
int EscribirRasanteDePolilinea(const char* ruta, InfoEntidad* info);

// One stake-out result in the job's results file: design name and code,
// design X, Y, Z, point name and code, measured X, Y, Z, the three differences.
inline constexpr const char* kFormatoLineaResultado =
    "%s %s\t%0.3lf\t%0.3lf\t%0.3lf\t%s\t%s\t%0.3lf\t%0.3lf\t%0.3lf\t%0.3lf\t%0.3lf\t%0.3lf\t\n";
