// Singular value decomposition after Golub, Kahan and Reinsch: Householder
// reduction to bidiagonal form, accumulation of the right-hand and left-hand
// transformations, then implicit-shift QR sweeps with Givens rotations.
#include <cmath>

#include "geodesy/localsys/row_matrix.h"

namespace {

double ConSigno(double a, double b) { return b >= 0.0 ? std::fabs(a) : -std::fabs(a); }

bool Despreciable(double valor, double anorm) { return std::fabs(valor) + anorm == anorm; }

}  // namespace

void DescomponerSVD(int m, int n, MatrizFilas A, MatrizFilas a, double* w, MatrizFilas v) {
  CopiarMatriz(m, n, A, a);
  double* rv1 = CrearVectorDoble(n);
  double g = 0.0, scale = 0.0, anorm = 0.0, s, f, h, c, x, y, z;
  int l = 0, nm;

  for (int i = 0; i < n; ++i) {
    l = i + 1;
    rv1[i] = scale * g;
    g = s = scale = 0.0;
    if (i < m) {
      for (int k = i; k < m; ++k) scale += std::fabs(a[k][i]);
      if (scale != 0.0) {
        for (int k = i; k < m; ++k) {
          a[k][i] /= scale;
          s += a[k][i] * a[k][i];
        }
        f = a[i][i];
        g = -ConSigno(std::sqrt(s), f);
        h = f * g - s;
        a[i][i] = f - g;
        for (int j = l; j < n; ++j) {
          s = 0.0;
          for (int k = i; k < m; ++k) s += a[k][i] * a[k][j];
          f = s / h;
          for (int k = i; k < m; ++k) a[k][j] += f * a[k][i];
        }
        for (int k = i; k < m; ++k) a[k][i] *= scale;
      }
    }
    w[i] = scale * g;
    g = s = scale = 0.0;
    if (i < m && i != n - 1) {
      for (int k = l; k < n; ++k) scale += std::fabs(a[i][k]);
      if (scale != 0.0) {
        for (int k = l; k < n; ++k) {
          a[i][k] /= scale;
          s += a[i][k] * a[i][k];
        }
        f = a[i][l];
        g = -ConSigno(std::sqrt(s), f);
        h = f * g - s;
        a[i][l] = f - g;
        for (int k = l; k < n; ++k) rv1[k] = a[i][k] / h;
        for (int j = l; j < m; ++j) {
          s = 0.0;
          for (int k = l; k < n; ++k) s += a[j][k] * a[i][k];
          for (int k = l; k < n; ++k) a[j][k] += s * rv1[k];
        }
        for (int k = l; k < n; ++k) a[i][k] *= scale;
      }
    }
    anorm = std::fmax(anorm, std::fabs(w[i]) + std::fabs(rv1[i]));
  }

  // Right-hand transformations.
  for (int i = n - 1; i >= 0; --i) {
    if (i < n - 1) {
      if (g != 0.0) {
        for (int j = l; j < n; ++j) v[j][i] = (a[i][j] / a[i][l]) / g;  // two divisions avoid underflow
        for (int j = l; j < n; ++j) {
          s = 0.0;
          for (int k = l; k < n; ++k) s += a[i][k] * v[k][j];
          for (int k = l; k < n; ++k) v[k][j] += s * v[k][i];
        }
      }
      for (int j = l; j < n; ++j) v[i][j] = v[j][i] = 0.0;
    }
    v[i][i] = 1.0;
    g = rv1[i];
    l = i;
  }

  // Left-hand transformations.
  for (int i = (m < n ? m : n) - 1; i >= 0; --i) {
    l = i + 1;
    g = w[i];
    for (int j = l; j < n; ++j) a[i][j] = 0.0;
    if (g != 0.0) {
      g = 1.0 / g;
      for (int j = l; j < n; ++j) {
        s = 0.0;
        for (int k = l; k < m; ++k) s += a[k][i] * a[k][j];
        f = (s / a[i][i]) * g;
        for (int k = i; k < m; ++k) a[k][j] += f * a[k][i];
      }
      for (int j = i; j < m; ++j) a[j][i] *= g;
    } else {
      for (int j = i; j < m; ++j) a[j][i] = 0.0;
    }
    ++a[i][i];
  }

  // Diagonalisation of the bidiagonal form, last value first.
  for (int k = n - 1; k >= 0; --k) {
    for (int its = 1; its <= 30; ++its) {
      bool partir = true;
      for (l = k; l >= 0; --l) {
        nm = l - 1;
        if (l == 0 || Despreciable(rv1[l], anorm)) {
          partir = false;
          break;
        }
        if (Despreciable(w[nm], anorm)) break;
      }
      if (partir) {
        // Cancel rv1[l] when w[l - 1] is negligible.
        c = 0.0;
        s = 1.0;
        nm = l - 1;
        for (int i = l; i <= k; ++i) {
          f = s * rv1[i];
          rv1[i] = c * rv1[i];
          if (Despreciable(f, anorm)) break;
          g = w[i];
          h = Pitagoras(f, g);
          w[i] = h;
          h = 1.0 / h;
          c = g * h;
          s = -f * h;
          for (int j = 0; j < m; ++j) {
            y = a[j][nm];
            z = a[j][i];
            a[j][nm] = y * c + z * s;
            a[j][i] = z * c - y * s;
          }
        }
      }
      z = w[k];
      if (l == k) {
        if (z < 0.0) {
          w[k] = -z;
          for (int j = 0; j < n; ++j) v[j][k] = -v[j][k];
        }
        break;
      }
      // Shift from the bottom 2 x 2 minor.
      x = w[l];
      nm = k - 1;
      y = w[nm];
      g = rv1[nm];
      h = rv1[k];
      f = ((y - z) * (y + z) + (g - h) * (g + h)) / (2.0 * h * y);
      g = Pitagoras(f, 1.0);
      f = ((x - z) * (x + z) + h * ((y / (f + ConSigno(g, f))) - h)) / x;
      c = s = 1.0;
      for (int j = l; j <= nm; ++j) {
        int i = j + 1;
        g = rv1[i];
        y = w[i];
        h = s * g;
        g = c * g;
        z = Pitagoras(f, h);
        rv1[j] = z;
        c = f / z;
        s = h / z;
        f = x * c + g * s;
        g = g * c - x * s;
        h = y * s;
        y *= c;
        for (int jj = 0; jj < n; ++jj) {
          x = v[jj][j];
          z = v[jj][i];
          v[jj][j] = x * c + z * s;
          v[jj][i] = z * c - x * s;
        }
        z = Pitagoras(f, h);
        w[j] = z;
        if (z != 0.0) {
          z = 1.0 / z;
          c = f * z;
          s = h * z;
        }
        f = c * g + s * y;
        x = c * y - s * g;
        for (int jj = 0; jj < m; ++jj) {
          y = a[jj][j];
          z = a[jj][i];
          a[jj][j] = y * c + z * s;
          a[jj][i] = z * c - y * s;
        }
      }
      rv1[l] = 0.0;
      rv1[k] = f;
      w[k] = x;
    }
  }
  LiberarVectorDoble(rv1);
}

namespace {

double Determinante3(MatrizFilas m) {
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

}  // namespace

bool SemejanzaEspacialSVD(int n, MatrizFilas S, MatrizFilas T, double* t, double* s, double* R) {
  bool ok = false;
  if (n >= 3) {
    double cs[3] = {0, 0, 0}, ct[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < 3; ++j) {
        cs[j] += S[i][j] / n;
        ct[j] += T[i][j] / n;
      }
    // Cross matrix of the centred rows and the source spread.
    MatrizFilas C = CrearMatrizFilas(3, 3);
    double dispersion = 0.0;
    for (int i = 0; i < n; ++i) {
      double ds[3], dt[3];
      for (int j = 0; j < 3; ++j) {
        ds[j] = S[i][j] - cs[j];
        dt[j] = T[i][j] - ct[j];
        dispersion += ds[j] * ds[j];
      }
      for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) C[a][b] += dt[a] * ds[b];
    }
    if (dispersion > 0.0 && std::isfinite(dispersion)) {
      MatrizFilas U = CrearMatrizFilas(3, 3), V = CrearMatrizFilas(3, 3), Vt = CrearMatrizFilas(3, 3),
                  Rm = CrearMatrizFilas(3, 3);
      double w[3];
      DescomponerSVD(3, 3, C, U, w, V);
      TrasponerMatriz(3, 3, V, Vt);
      MultiplicarMatrices(U, 3, 3, Vt, 3, 3, Rm);
      // A reflection fits better than any rotation only for degenerate or
      // mirrored data; flip the axis of the smallest singular value so the
      // result is the best proper rotation.
      double signo[3] = {1, 1, 1};
      if (Determinante3(Rm) < 0.0) {
        int menor = 0;
        for (int j = 1; j < 3; ++j)
          if (w[j] < w[menor]) menor = j;
        signo[menor] = -1.0;
        for (int a = 0; a < 3; ++a)
          for (int b = 0; b < 3; ++b) {
            double suma = 0.0;
            for (int k = 0; k < 3; ++k) suma += U[a][k] * signo[k] * V[b][k];
            Rm[a][b] = suma;
          }
      }
      double escala = (signo[0] * w[0] + signo[1] * w[1] + signo[2] * w[2]) / dispersion;
      for (int a = 0; a < 3; ++a) {
        double rs = 0.0;
        for (int b = 0; b < 3; ++b) {
          R[a * 3 + b] = Rm[a][b];
          rs += Rm[a][b] * cs[b];
        }
        t[a] = ct[a] - escala * rs;
      }
      *s = escala;
      ok = std::isfinite(escala);
      LiberarMatrizFilas(3, U);
      LiberarMatrizFilas(3, V);
      LiberarMatrizFilas(3, Vt);
      LiberarMatrizFilas(3, Rm);
    }
    LiberarMatrizFilas(3, C);
  }
  LiberarMatrizFilas(n, S);
  LiberarMatrizFilas(n, T);
  return ok;
}
