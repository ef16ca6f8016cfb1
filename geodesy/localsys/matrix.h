#pragma once
// Small dense matrix of doubles with 1-based, range-tested access, for the
// design matrices and observations of the local-system fits.
class CMatriz {
 public:
  CMatriz(int filas, int columnas);
  CMatriz(const CMatriz& otra);
  CMatriz& operator=(const CMatriz& otra) { Asignar(otra); return *this; }
  virtual ~CMatriz();

  // Frees, clamps both sizes to at least 1, allocates and zeroes.
  void Dimensionar(int filas, int columnas);
  void Liberar();

  // Out of range or without storage: message and a scratch value.
  double& Elemento(int i, int j);
  double Valor(int i, int j) const;
  void PonerACero();

  int Filas() const { return Filas_; }
  int Columnas() const { return Columnas_; }
  bool Reservada() const { return !SinReservar_; }
  const double* Datos() const { return Elementos_; }
  double* Datos() { return Elementos_; }

  CMatriz Asignar(const CMatriz& fuente);
  CMatriz Traspuesta() const;
  static CMatriz Restar(const CMatriz& a, const CMatriz& b);
  static CMatriz Multiplicar(const CMatriz& a, const CMatriz& b);
  // Inverse of a square matrix; a singular one gives a matrix of zeros.
  static CMatriz Inversa(const CMatriz& m);

 private:
  int SinReservar_ = 1;
  int Filas_ = 1;
  int Columnas_ = 1;
  double* Elementos_ = nullptr;
};

// x = (A'A)^-1 A'l into x[0 .. u-1]. False when the normal equations are
// singular or nearly so (the unknowns cannot be told apart).
bool ResolverEcuacionesNormales(const CMatriz& A, const CMatriz& l, double* x);

// Least-squares adjustment of n observations l on u unknowns with design A
// (weights 1): unknowns x, residuals v = A x - l (computed minus observed),
// cofactor matrix Qxx = (A'A)^-1, standard deviations sd of the unknowns and
// sigma0. False, outputs unchanged, when the solution fails.
bool AjusteMinimosCuadrados(CMatriz A, CMatriz l, CMatriz* Qxx, CMatriz* v, double* x, double* sd,
                            double* sigma0);
