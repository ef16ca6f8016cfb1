#pragma once
// Seven-parameter spatial similarity: target = t + s R source, with the full
// rotation matrix (3D Helmert) or its first-order form (Bursa-Wolf).
// Parameters in their external order: tx, ty, tz, rx, ry, rz (radians), s.
#include "geodesy/localsys/local_transform.h"

class CHelmert3D : public CTransformacionLocal {
 public:
  CHelmert3D();  // without a list
  explicit CHelmert3D(CListaPuntosControl* lista);
  CHelmert3D(double tx, double ty, double tz, double rx, double ry, double rz, double s);

  bool Transformar(double* x2, double* y2, double* z2, double x, double y, double z) override;
  int SeleccionarPuntos() override;
  bool Ajustar() override { return AjustarAmbosSentidos(); }
  void EscribirNombre(FILE* f) override;
  void EscribirParametros(FILE* f) override { EscribirLineas(f, Parametros); }
  void EscribirParametrosInversos(FILE* f) override { EscribirLineas(f, ParametrosInversos); }
  void EscribirFilasHTML(FILE* f) override;

  bool ObtenerParametros(double* tx, double* ty, double* tz, double* rx, double* ry, double* rz, double* s) const;
  bool ObtenerVector(double* salida) const;  // 7 values
  bool ObtenerVectorInverso(double* salida) const;
  bool TextosParametros(char* tx, char* ty, char* tz, char* rx, char* ry, char* rz, char* s) const;

  // 1 from distances and azimuths, 2 from the closed-form similarity.
  int MetodoInicialAjuste() const { return MetodoInicial; }
  void FijarMetodoInicial(int metodo) { MetodoInicial = metodo == 2 ? 2 : 1; }
  // R row by row for the given rotations, in this model's form.
  void MatrizRotacion(double rx, double ry, double rz, double* R) const;

  void BorrarParametros() override;

 protected:
  CHelmert3D(CListaPuntosControl* lista, bool lineal);
  bool AjustarDirecto() override;
  void GuardarInversos() override;
  void BorrarDirectos() override;

  CListaPuntosControl ListaTrabajo;
  bool RotacionLineal = false;
  double Parametros[7];
  double ParametrosInversos[7];
  double DesviacionesParametros[7];
  int MetodoInicial = 1;

 private:
  struct Incognita {
    int punto;  // position in IndicesPuntos
    int eje;    // 0 X, 1 Y, 2 Z
  };
  bool AjusteUnaVez(bool* convergido);
  bool ValoresInicialesDistancias(double* p);
  bool ValoresInicialesSemejanza(double* p);
  void ValoresExtra(double* p, const std::vector<Incognita>& extra);
  void EscribirLineas(FILE* f, const double* v) const;
};

class CBursaWolf3D : public CHelmert3D {
 public:
  explicit CBursaWolf3D(CListaPuntosControl* lista) : CHelmert3D(lista, true) {}
  CBursaWolf3D(double tx, double ty, double tz, double rx, double ry, double rz, double s);
  void EscribirNombre(FILE* f) override;
};
