#include "geodesy/localsys/row_matrix.h"

#include <cmath>

#include "platform/core/debug.h"

MatrizFilas CrearMatrizFilas(int filas, int columnas) {
  MatrizFilas m = new double*[static_cast<std::size_t>(filas)];
  for (int i = 0; i < filas; ++i) m[i] = new double[static_cast<std::size_t>(columnas)]();
  return m;
}

void LiberarMatrizFilas(int filas, MatrizFilas m) {
  if (!m) return;
  for (int i = 0; i < filas; ++i) delete[] m[i];
  delete[] m;
}

double* CrearVectorDoble(int n) { return new double[static_cast<std::size_t>(n)]; }
void LiberarVectorDoble(double* v) { delete[] v; }

void ImprimirVector(FILE* f, int n, const double* v) {
  for (int i = 0; i < n; ++i) std::fprintf(f, "%10.10lf ", v[i]);
  std::fprintf(f, "\n");
}

void ImprimirMatriz(FILE* f, int filas, int columnas, MatrizFilas m) {
  for (int i = 0; i < filas; ++i) ImprimirVector(f, columnas, m[i]);
}

void MatrizPorVector(int filas, int columnas, MatrizFilas m, const double* v, double* salida) {
  for (int i = 0; i < filas; ++i) {
    double s = 0.0;
    for (int j = 0; j < columnas; ++j) s += m[i][j] * v[j];
    salida[i] = s;
  }
}

void MultiplicarMatrices(MatrizFilas a, int rA, int cA, MatrizFilas b, int rB, int cB, MatrizFilas c) {
  if (cA != rB) {
    std::fprintf(stderr, "Matrices of %dx%d and %dx%d cannot be multiplied\n", rA, cA, rB, cB);
    plat::ExitProcess(1);
  }
  for (int i = 0; i < rA; ++i)
    for (int j = 0; j < cB; ++j) {
      double s = 0.0;
      for (int k = 0; k < cA; ++k) s += a[i][k] * b[k][j];
      c[i][j] = s;
    }
}

void TrasponerMatriz(int filas, int columnas, MatrizFilas a, MatrizFilas b) {
  for (int i = 0; i < filas; ++i)
    for (int j = 0; j < columnas; ++j) b[i][j] = a[j][i];
}

void AnularMatriz(int filas, int columnas, MatrizFilas m) {
  for (int i = 0; i < filas; ++i)
    for (int j = 0; j < columnas; ++j) m[i][j] = 0.0;
}

void CopiarMatriz(int filas, int columnas, MatrizFilas a, MatrizFilas b) {
  for (int i = 0; i < filas; ++i)
    for (int j = 0; j < columnas; ++j) b[i][j] = a[i][j];
}

void EscalarMatriz(int filas, int columnas, double f, MatrizFilas a, MatrizFilas b) {
  for (int i = 0; i < filas; ++i)
    for (int j = 0; j < columnas; ++j) b[i][j] = f * a[i][j];
}

void RestarMatrices(int filas, int columnas, MatrizFilas a, MatrizFilas b, MatrizFilas c) {
  for (int i = 0; i < filas; ++i)
    for (int j = 0; j < columnas; ++j) c[i][j] = a[i][j] - b[i][j];
}

double TrazaMatriz(int filas, int columnas, MatrizFilas m) {
  double s = 0.0;
  for (int i = 0; i < filas && i < columnas; ++i) s += m[i][i];
  return s;
}

double Pitagoras(double a, double b) {
  double p = std::fabs(a), q = std::fabs(b);
  if (p > q) return p * std::sqrt(1.0 + (q / p) * (q / p));
  return q == 0.0 ? 0.0 : q * std::sqrt(1.0 + (p / q) * (p / q));
}
