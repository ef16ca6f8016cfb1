#include "geodesy/localsys/matrix.h"

#include <algorithm>
#include <cstring>
#include <new>

#include <newmat/newmat.h>

#include "platform/core/msgbox.h"

namespace {

void ErrorMatriz(const char* texto) { MessageBox(nullptr, texto, "Error", MB_ICONERROR); }

double& Sobrante() {
  static thread_local double v;
  v = 0.0;
  return v;
}

}  // namespace

CMatriz::CMatriz(int filas, int columnas) { Dimensionar(filas, columnas); }

CMatriz::CMatriz(const CMatriz& otra) {
  Dimensionar(otra.Filas_, otra.Columnas_);
  if (Elementos_ && otra.Elementos_)
    std::memcpy(Elementos_, otra.Elementos_, sizeof(double) * Filas_ * Columnas_);
}

CMatriz::~CMatriz() { Liberar(); }

void CMatriz::Dimensionar(int filas, int columnas) {
  Liberar();
  Filas_ = std::max(1, filas);
  Columnas_ = std::max(1, columnas);
  Elementos_ = new (std::nothrow) double[static_cast<std::size_t>(Filas_) * Columnas_]();
  if (!Elementos_) {
    ErrorMatriz("Error Matrix 1");
    return;
  }
  SinReservar_ = 0;
}

void CMatriz::Liberar() {
  delete[] Elementos_;
  Elementos_ = nullptr;
  SinReservar_ = 1;
}

double& CMatriz::Elemento(int i, int j) {
  if (SinReservar_) {
    ErrorMatriz("Error Matrix 3");
    return Sobrante();
  }
  if (i < 1 || i > Filas_ || j < 1 || j > Columnas_) {
    ErrorMatriz("Error Matrix 2");
    return Sobrante();
  }
  return Elementos_[(i - 1) * Columnas_ + (j - 1)];
}

double CMatriz::Valor(int i, int j) const {
  if (SinReservar_) {
    ErrorMatriz("Error Matrix 5");
    return 0.0;
  }
  if (i < 1 || i > Filas_ || j < 1 || j > Columnas_) {
    ErrorMatriz("Error Matrix 4");
    return 0.0;
  }
  return Elementos_[(i - 1) * Columnas_ + (j - 1)];
}

void CMatriz::PonerACero() {
  if (Elementos_) std::fill(Elementos_, Elementos_ + Filas_ * Columnas_, 0.0);
}

CMatriz CMatriz::Asignar(const CMatriz& fuente) {
  if (&fuente != this) {
    Dimensionar(fuente.Filas_, fuente.Columnas_);
    if (Elementos_ && fuente.Elementos_)
      std::memcpy(Elementos_, fuente.Elementos_, sizeof(double) * Filas_ * Columnas_);
  }
  return *this;
}

CMatriz CMatriz::Traspuesta() const {
  CMatriz t(Columnas_, Filas_);
  if (Elementos_ && t.Elementos_)
    for (int i = 0; i < Filas_; ++i)
      for (int j = 0; j < Columnas_; ++j) t.Elementos_[j * Filas_ + i] = Elementos_[i * Columnas_ + j];
  return t;
}

CMatriz CMatriz::Restar(const CMatriz& a, const CMatriz& b) {
  CMatriz r(a.Filas_, a.Columnas_);
  if (a.Filas_ != b.Filas_ || a.Columnas_ != b.Columnas_) {
    ErrorMatriz("Error Matrix 7");
    return r;
  }
  if (r.Elementos_ && a.Elementos_ && b.Elementos_)
    for (int k = 0; k < a.Filas_ * a.Columnas_; ++k) r.Elementos_[k] = a.Elementos_[k] - b.Elementos_[k];
  return r;
}

CMatriz CMatriz::Multiplicar(const CMatriz& a, const CMatriz& b) {
  CMatriz r(a.Filas_, b.Columnas_);
  if (a.Columnas_ != b.Filas_) {
    ErrorMatriz("Error Matrix 8");
    return r;
  }
  if (!r.Elementos_ || !a.Elementos_ || !b.Elementos_) return r;
  for (int i = 0; i < a.Filas_; ++i)
    for (int k = 0; k < a.Columnas_; ++k) {
      double aik = a.Elementos_[i * a.Columnas_ + k];
      if (aik == 0.0) continue;
      for (int j = 0; j < b.Columnas_; ++j) r.Elementos_[i * b.Columnas_ + j] += aik * b.Elementos_[k * b.Columnas_ + j];
    }
  return r;
}

CMatriz CMatriz::Inversa(const CMatriz& m) {
  CMatriz r(m.Filas_, m.Columnas_);
  if (m.Filas_ != m.Columnas_ || !m.Elementos_ || !r.Elementos_) return r;
  try {
    NEWMAT::Matrix a(m.Filas_, m.Columnas_);
    for (int i = 1; i <= m.Filas_; ++i)
      for (int j = 1; j <= m.Columnas_; ++j) a(i, j) = m.Elementos_[(i - 1) * m.Columnas_ + (j - 1)];
    NEWMAT::Matrix inv = a.i();
    for (int i = 1; i <= m.Filas_; ++i)
      for (int j = 1; j <= m.Columnas_; ++j) r.Elementos_[(i - 1) * m.Columnas_ + (j - 1)] = inv(i, j);
  } catch (...) {
    r.PonerACero();
  }
  return r;
}
