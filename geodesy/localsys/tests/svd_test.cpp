/*
 * Checks the row-matrix helpers, the singular value decomposition and the closed-form spatial
 * similarity against results known beforehand. The decomposition is judged by multiplying its
 * factors back together, so no particular U or V is expected. The similarity is judged by building
 * target points from a chosen scale, turn and shift and asking for those numbers back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geodesy/localsys/row_matrix.h"
#include "platform/core/debug.h"
#include "platform/testing/temp_root.h"

namespace {

// Value k goes to row k / columnas, column k % columnas: with three columns, value 4 lands in
// [1][1]. The list must not hold more than filas * columnas values. The caller frees the matrix
// with LiberarMatrizFilas and the same row count.
MatrizFilas Desde(int filas, int columnas, std::initializer_list<double> valores) {
  MatrizFilas m = CrearMatrizFilas(filas, columnas);
  int k = 0;
  for (double v : valores) {
    m[k / columnas][k % columnas] = v;
    ++k;
  }
  return m;
}

// max |A - U diag(w) V^T|
double ErrorReconstruccion(int m, int n, MatrizFilas A, MatrizFilas U, const double* w, MatrizFilas V) {
  double peor = 0.0;
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) {
      double s = 0.0;
      // The index order V[j][k] means that the decomposition hands back V itself, not its
      // transpose.
      for (int k = 0; k < n; ++k) s += U[i][k] * w[k] * V[j][k];
      peor = std::fmax(peor, std::fabs(s - A[i][j]));
    }
  return peor;
}

}  // namespace

TEST(RowMatrix, Hypotenuse) {
  EXPECT_DOUBLE_EQ(Pitagoras(3, 4), 5.0);
  EXPECT_DOUBLE_EQ(Pitagoras(-4, 3), 5.0);
  EXPECT_EQ(Pitagoras(0, 0), 0.0);
  // Squaring 1e200 overflows and squaring 1e-200 gives 0, so these two checks hold only if the raw
  // sides are not squared directly.
  EXPECT_NEAR(Pitagoras(1e200, 1e200) / 1e200, std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(Pitagoras(1e-200, 1e-200) / 1e-200, std::sqrt(2.0), 1e-15);
}

TEST(RowMatrix, ProductsTransposeAndTrace) {
  MatrizFilas a = Desde(2, 3, {1, 2, 3, 4, 5, 6}), b = CrearMatrizFilas(3, 2), c = CrearMatrizFilas(2, 2);
  // The sizes passed are those of the result b (3 by 2), not of a.
  TrasponerMatriz(3, 2, a, b);
  MultiplicarMatrices(a, 2, 3, b, 3, 2, c);
  // Row 0 times itself is 1 + 4 + 9 = 14; row 1 is 16 + 25 + 36 = 77.
  EXPECT_EQ(c[0][0], 14);
  EXPECT_EQ(c[1][1], 77);
  // On a 2 by 3 matrix the trace stops at the shorter side: 1 + 5 = 6.
  EXPECT_EQ(TrazaMatriz(2, 3, a), 6);
  double v[3] = {1, 0, -1}, out[2];
  MatrizPorVector(2, 3, a, v, out);
  EXPECT_EQ(out[0], -2);
  EXPECT_EQ(out[1], -2);
  // Three columns against two rows cannot be multiplied; the expected outcome is exit code 1.
  EXPECT_EQ(FIELDORA_EXIT_CODE(MultiplicarMatrices(a, 2, 3, a, 2, 3, c)), 1);
  LiberarMatrizFilas(2, a);
  LiberarMatrizFilas(3, b);
  LiberarMatrizFilas(2, c);
}

TEST(Svd, DecomposesAndKeepsOrder) {
  struct Case {
    const char* what;
    int m, n;
    std::vector<double> a;
    std::vector<double> w;  // expected in this order when given
  } cases[] = {
      {"identity", 3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 1, 1}},
      {"diag(1, 3, 2) stays unsorted", 3, 3, {1, 0, 0, 0, 3, 0, 0, 0, 2}, {1, 3, 2}},
      {"general", 3, 3, {2, -1, 0.5, 4, 3, -2, 1, 0, 7}, {}},
      {"rank one", 3, 3, {1, 2, 3, 2, 4, 6, 3, 6, 9}, {}},
      {"tall", 4, 3, {1, 2, 3, 4, 5, 6, 7, 8, 10, -1, 0, 2}, {}},
  };
  for (const auto& c : cases) {
    MatrizFilas A = CrearMatrizFilas(c.m, c.n), U = CrearMatrizFilas(c.m, c.n), V = CrearMatrizFilas(c.n, c.n);
    for (int k = 0; k < c.m * c.n; ++k) A[k / c.n][k % c.n] = c.a[k];
    std::vector<double> w(c.n);
    DescomponerSVD(c.m, c.n, A, U, w.data(), V);
    EXPECT_LT(ErrorReconstruccion(c.m, c.n, A, U, w.data(), V), 1e-12) << c.what;
    EXPECT_EQ(A[0][0], c.a[0]) << "input kept";
    for (int k = 0; k < c.n; ++k) EXPECT_GE(w[k], 0.0) << c.what;
    // The second case fixes the order 1, 3, 2: values stay with their columns and are not sorted
    // by size.
    for (std::size_t k = 0; k < c.w.size(); ++k) EXPECT_NEAR(w[k], c.w[k], 1e-14) << c.what;
    // V is orthogonal.
    for (int i = 0; i < c.n; ++i)
      for (int j = 0; j < c.n; ++j) {
        double s = 0;
        for (int k = 0; k < c.n; ++k) s += V[k][i] * V[k][j];
        EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-12) << c.what;
      }
    LiberarMatrizFilas(c.m, A);
    LiberarMatrizFilas(c.m, U);
    LiberarMatrizFilas(c.n, V);
  }
}

TEST(Svd, ClosedFormSimilarity) {
  const double puntos[5][3] = {{0, 0, 0}, {10, 0, 1}, {0, 12, -2}, {3, 4, 9}, {-5, 7, 2}};
  auto Fuente = [&](int n) {
    MatrizFilas S = CrearMatrizFilas(n, 3);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < 3; ++j) S[i][j] = puntos[i][j];
    return S;
  };
  double t[3], s, R[9];
  // Same points: unit scale, identity, no shift.
  ASSERT_TRUE(SemejanzaEspacialSVD(4, Fuente(4), Fuente(4), t, &s, R));
  EXPECT_NEAR(s, 1.0, 1e-12);
  // In a 3 by 3 matrix stored row by row, indices 0, 4 and 8 are the diagonal.
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(R[i], i % 4 == 0 ? 1.0 : 0.0, 1e-12);
  for (double v : t) EXPECT_NEAR(v, 0.0, 1e-11);

  // 90 degrees about Z, scale 2, shift (10, 20, 30).
  MatrizFilas T = CrearMatrizFilas(5, 3);
  // The turn sends (x, y) to (-y, x), so source point (10, 0, 1) becomes (10, 40, 32).
  for (int i = 0; i < 5; ++i) {
    T[i][0] = 10 + 2 * -puntos[i][1];
    T[i][1] = 20 + 2 * puntos[i][0];
    T[i][2] = 30 + 2 * puntos[i][2];
  }
  ASSERT_TRUE(SemejanzaEspacialSVD(5, Fuente(5), T, t, &s, R));
  const double giro[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  EXPECT_NEAR(s, 2.0, 1e-12);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(R[i], giro[i], 1e-12);
  EXPECT_NEAR(t[0], 10, 1e-10);
  EXPECT_NEAR(t[1], 20, 1e-10);
  EXPECT_NEAR(t[2], 30, 1e-10);

  // Mirrored target (X negated): the answer is still a proper rotation.
  T = CrearMatrizFilas(5, 3);
  for (int i = 0; i < 5; ++i) {
    T[i][0] = -puntos[i][0];
    T[i][1] = puntos[i][1];
    T[i][2] = puntos[i][2];
  }
  ASSERT_TRUE(SemejanzaEspacialSVD(5, Fuente(5), T, t, &s, R));
  const double det = R[0] * (R[4] * R[8] - R[5] * R[7]) - R[1] * (R[3] * R[8] - R[5] * R[6]) +
                     R[2] * (R[3] * R[7] - R[4] * R[6]);
  EXPECT_NEAR(det, 1.0, 1e-12);
  // The points do not lie in one plane, so no rotation can reproduce their mirror image; the
  // compromise shows as a scale below 1.
  EXPECT_LT(s, 1.0);

  // Coincident source points and too few points are refused.
  MatrizFilas S = CrearMatrizFilas(3, 3);
  // S is passed just as created, so this check counts on a new matrix having equal rows.
  EXPECT_FALSE(SemejanzaEspacialSVD(3, S, Fuente(3), t, &s, R));
  // Two points leave the turn about the line through them free.
  EXPECT_FALSE(SemejanzaEspacialSVD(2, Fuente(2), Fuente(2), t, &s, R));
}
