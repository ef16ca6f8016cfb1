#pragma once
// The plane models of a local system: X, Y from X, Y; Z passes through.
#include <cstddef>

#include "geodesy/localsys/local_transform.h"

// Room of each parameter display text.
inline constexpr std::size_t kLongitudTextoParametro = 64;

// Shared storage of a model with n parameters, their standard deviations and
// the inverse parameters, fitted from the horizontal control points.
class CModeloPlano : public CTransformacionLocal {
 public:
  int SeleccionarPuntos() override;
  bool Ajustar() override { return AjustarAmbosSentidos(); }
  void EscribirParametros(FILE* f) override { EscribirLineas(f, Parametros); }
  void EscribirParametrosInversos(FILE* f) override { EscribirLineas(f, ParametrosInversos); }
  void EscribirFilasHTML(FILE* f) override;
  void BorrarParametros() override;
  // False when any parameter is unset; out has room for NumeroParametros().
  bool ObtenerVector(double* salida) const;
  bool ObtenerVectorInverso(double* salida) const;
  int NumeroParametros() const { return n_; }
  // Display texts, each in a buffer of kLongitudTextoParametro; always true.
  virtual bool TextosVector(char** textos) const = 0;

 protected:
  CModeloPlano(CListaPuntosControl* lista, int n);
  CModeloPlano(const double* valores, int n);
  void GuardarInversos() override;
  void BorrarDirectos() override;
  void EscribirLineas(FILE* f, const double* v) const;
  // printf format of each file line, and the label index of each HTML row.
  virtual const char* FormatoLinea(int i) const = 0;
  virtual int EtiquetaParametro(int i) const = 0;
  // Stores residuals v(2k-1), v(2k) of the points in use, the mean square
  // errors and sigma0.
  void GuardarResiduos(const class CMatriz& v, double sigma0);

  double Parametros[8];
  double Desviaciones[8];
  double ParametrosInversos[8];

 private:
  int n_;
};

class CHelmert2D : public CModeloPlano {
 public:
  explicit CHelmert2D(CListaPuntosControl* lista);
  CHelmert2D(double tx, double ty, double giro, double escala);
  bool Transformar(double* x2, double* y2, double* z2, double x, double y, double z) override;
  void EscribirNombre(FILE* f) override;
  bool AjustarDirecto() override;
  bool ObtenerParametros(double* tx, double* ty, double* giro, double* escala) const;
  bool TextosParametros(char* tx, char* ty, char* giro, char* escala) const;
  bool TextosVector(char** t) const override { return TextosParametros(t[0], t[1], t[2], t[3]); }

 protected:
  const char* FormatoLinea(int i) const override { return i < 2 ? "%0.5lf\n" : "%0.15lf\n"; }
  int EtiquetaParametro(int i) const override { return i; }
};

class CAfin2D : public CModeloPlano {
 public:
  explicit CAfin2D(CListaPuntosControl* lista);
  CAfin2D(double tx, double ty, double giro, double deformacion, double escalaX, double escalaY);
  bool Transformar(double* x2, double* y2, double* z2, double x, double y, double z) override;
  void EscribirNombre(FILE* f) override;
  bool AjustarDirecto() override;
  bool ObtenerParametros(double* tx, double* ty, double* giro, double* deformacion, double* escalaX,
                         double* escalaY) const;
  bool TextosParametros(char* tx, char* ty, char* giro, char* deformacion, char* escalaX, char* escalaY) const;
  bool TextosVector(char** t) const override { return TextosParametros(t[0], t[1], t[2], t[3], t[4], t[5]); }
  // X = a1 x + a2 y + c1, Y = b1 x + b2 y + c2 for the current parameters.
  bool Coeficientes(double* a1, double* a2, double* c1, double* b1, double* b2, double* c2) const;

 protected:
  const char* FormatoLinea(int i) const override { return i < 2 ? "%0.5lf\n" : "%0.15lf\n"; }
  int EtiquetaParametro(int i) const override {
    static const int kEtiquetas[6] = {0, 1, 2, 4, 5, 6};
    return kEtiquetas[i];
  }
};

class CProyectiva2D : public CModeloPlano {
 public:
  explicit CProyectiva2D(CListaPuntosControl* lista);
  explicit CProyectiva2D(const double* p);  // p1 ... p8
  bool Transformar(double* x2, double* y2, double* z2, double x, double y, double z) override;
  void EscribirNombre(FILE* f) override;
  bool AjustarDirecto() override;
  bool ObtenerParametros(double* p) const { return ObtenerVector(p); }
  bool TextosParametros(char** textos) const;
  bool TextosVector(char** t) const override { return TextosParametros(t); }
  // Starting values: the affine fit of the points in use, p7 = p8 = 0.
  bool ValoresIniciales(double* p);

 protected:
  const char* FormatoLinea(int i) const override {
    return (i == 2 || i == 5) ? "%0.5lf\n" : "%0.15lf\n";
  }
  int EtiquetaParametro(int i) const override { return 7 + i; }
};
