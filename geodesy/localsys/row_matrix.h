#pragma once
// Plain matrices held as arrays of row pointers (element (i, j) is row i,
// position j, from 0) and the singular value decomposition used by the
// closed-form start of the spatial similarity models. Sizes are the caller's.
#include <cstdio>

using MatrizFilas = double**;

MatrizFilas CrearMatrizFilas(int filas, int columnas);  // all elements 0
void LiberarMatrizFilas(int filas, MatrizFilas m);
double* CrearVectorDoble(int n);
void LiberarVectorDoble(double* v);

void ImprimirVector(FILE* f, int n, const double* v);
void ImprimirMatriz(FILE* f, int filas, int columnas, MatrizFilas m);
void MatrizPorVector(int filas, int columnas, MatrizFilas m, const double* v, double* salida);
// C (rA x cB) = A B; sizes that do not chain end the program with code 1.
void MultiplicarMatrices(MatrizFilas a, int rA, int cA, MatrizFilas b, int rB, int cB, MatrizFilas c);
// B (filas x columnas) = A transposed.
void TrasponerMatriz(int filas, int columnas, MatrizFilas a, MatrizFilas b);
void AnularMatriz(int filas, int columnas, MatrizFilas m);
void CopiarMatriz(int filas, int columnas, MatrizFilas a, MatrizFilas b);
void EscalarMatriz(int filas, int columnas, double f, MatrizFilas a, MatrizFilas b);
void RestarMatrices(int filas, int columnas, MatrizFilas a, MatrizFilas b, MatrizFilas c);
double TrazaMatriz(int filas, int columnas, MatrizFilas m);

// sqrt(a^2 + b^2) without overflow or underflow.
double Pitagoras(double a, double b);

// A (m x n, unchanged) = U diag(w) V^T: U is m x n, w holds n singular values
// (not sorted), V is n x n (not transposed). Householder bidiagonalisation
// and implicit-shift QR, at most 30 sweeps per value.
void DescomponerSVD(int m, int n, MatrizFilas a, MatrizFilas u, double* w, MatrizFilas v);

// Scale s, rotation R (row by row) and translation t with t_i ~ s R s_i + t
// for the n rows (X, Y, Z) of S and T. A best fit that would be a reflection
// is turned into the nearest proper rotation. Takes S and T and frees them.
// False when fewer than 3 points are given or the source points coincide.
bool SemejanzaEspacialSVD(int n, MatrizFilas S, MatrizFilas T, double* t, double* s, double* R);
