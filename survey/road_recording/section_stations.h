#pragma once
// The stations a cross-section survey walks, each with the offsets across
// the road it covers: every interval along the alignment, or the sections
// of a reference section file widened by the excesses.
#include "shell/block_vector.h"

struct PKTransversal {
  double PK = 0.0;
  double Izquierda = 0.0;  // offset of the left limit, normally negative
  double Derecha = 0.0;    // offset of the right limit, normally positive
};

using ListaPKTransversal = CVectorBloques<PKTransversal>;

// A last station beyond the alignment's end surveys up to the end.
double UltimoPKLevantamiento(double ultimo, double finEje);

// From the first to the last station every interval (0: just the two),
// each across -anchoIzquierdo to +anchoDerecho. 1, or 0 after the error
// box of the station generator (the list is then empty).
int ListaPorIntervalo(ListaPKTransversal& lista, const char* rutaEje, double primero, double ultimo, double finEje,
                      double intervalo, double anchoIzquierdo, double anchoDerecho);

// One station per section of the reference file (points grouped in file
// order while their stations lie within 0.001 of the group's first), from
// its leftmost point (or the axis) minus the left excess to its rightmost
// (or the axis) plus the right excess; only the stations within the first
// and last, in file order. 1, or 0 after (1,8,111) when the file cannot be
// read or (1,8,112) when no section is kept.
int ListaDeReferencia(ListaPKTransversal& lista, const char* rutaReferencia, double primero, double ultimo,
                      double finEje, double excesoIzquierdo, double excesoDerecho);
