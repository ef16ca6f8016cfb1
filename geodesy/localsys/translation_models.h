#pragma once
// Models that shift rather than rotate: constant offsets (plane, spatial or
// vertical), a height offset with two slopes, and the 2D Helmert combined
// with a vertical offset or with offset and slopes.
#include "geodesy/localsys/local_transform.h"
#include "geodesy/localsys/plane_models.h"

enum ModoTraslacion : int { kTraslacionPlana = 0, kTraslacionEspacial = 1, kTraslacionVertical = 2 };

class CTraslaciones : public CTransformacionLocal {
 public:
  CTraslaciones(CListaPuntosControl* lista, int modo);
  // From values; only those of the mode are kept (dx, dy in modes 0 and 1,
  // dz in modes 1 and 2).
  CTraslaciones(int modo, double dx, double dy, double dz);

  bool Transformar(double* x2, double* y2, double* z2, double x, double y, double z) override;
  int SeleccionarPuntos() override;
  bool Ajustar() override { return AjustarAmbosSentidos(); }
  bool AjustarDirecto() override;
  void EscribirNombre(FILE* f) override;
  void EscribirParametros(FILE* f) override { EscribirLineas(f, Traslacion); }
  void EscribirParametrosInversos(FILE* f) override { EscribirLineas(f, TraslacionInversa); }
  void EscribirFilasHTML(FILE* f) override;
  void BorrarParametros() override;

  // Writes only the values of the mode; false when one of them is unset.
  bool ObtenerParametros(double* dx, double* dy, double* dz) const;
  bool TextosParametros(char* dx, char* dy, char* dz) const;
  int Modo() const { return Dimension; }

 protected:
  void GuardarInversos() override;
  void BorrarDirectos() override;

 private:
  bool Completos(const double* v) const;
  void EscribirLineas(FILE* f, const double* v) const;
  void BorrarResiduos();

  double Traslacion[3];
  double TraslacionInversa[3];
  double DesviacionesTraslacion[3];
};

// z' = z + dz + slopeX (x - OrigenX) + slopeY (y - OrigenY); X and Y unchanged.
// Stored order: OrigenX, OrigenY, dz, slope X, slope Y.
class CDesnivelPendientes : public CTransformacionLocal {
 public:
  explicit CDesnivelPendientes(CListaPuntosControl* lista);
  CDesnivelPendientes(double dz, double pendienteX, double pendienteY, double origenX, double origenY);

  bool Transformar(double* x2, double* y2, double* z2, double x, double y, double z) override;
  int SeleccionarPuntos() override;
  bool Ajustar() override { return AjustarAmbosSentidos(); }
  bool AjustarDirecto() override;
  void EscribirNombre(FILE* f) override;
  void EscribirParametros(FILE* f) override;
  void EscribirParametrosInversos(FILE* f) override;
  void EscribirFilasHTML(FILE* f) override;
  void BorrarParametros() override;

  bool ObtenerParametros(double* origenX, double* origenY, double* dz, double* pendienteX, double* pendienteY) const;
  bool TextosParametros(char* origenX, char* origenY, char* dz, char* pendienteX, char* pendienteY) const;

 protected:
  void GuardarInversos() override;
  void BorrarDirectos() override;

 private:
  // dz, slope X, slope Y, OrigenX, OrigenY (declaration order).
  double Valores[5];
  double ParametrosInversos[5];
  double DesviacionesParametros[3];
};

// 2D Helmert for X, Y and a height model for Z, fitted separately on the
// same list. The composite's own points in use stay empty.
class CHelmert2D1DBase : public CTransformacionLocal {
 public:
  ~CHelmert2D1DBase() override;
  void DesviacionesTipicas(double* horizontal, double* vertical) override;
  int ResiduosMaximos(double* maxX, char* nombreX, double* maxY, char* nombreY, double* maxZ,
                      char* nombreZ) override;
  bool Transformar(double* x2, double* y2, double* z2, double x, double y, double z) override;
  int SeleccionarPuntos() override {
    IndicesPuntos.clear();
    return 0;
  }
  bool Ajustar() override;
  void EscribirParametros(FILE* f) override;
  void EscribirParametrosInversos(FILE* f) override;
  void EscribirFilasHTML(FILE* f) override;

  CHelmert2D* Horizontal() const { return ModeloHorizontal; }
  CTransformacionLocal* Vertical() const { return ModeloVertical; }

 protected:
  CHelmert2D1DBase(CListaPuntosControl* lista, CHelmert2D* horizontal, CTransformacionLocal* vertical);
  void BorrarParametros() override;
  bool AjustarDirecto() override { return false; }
  void GuardarInversos() override {}
  void BorrarDirectos() override {}
  virtual void CopiarEtiquetasVerticales() = 0;

  CHelmert2D* ModeloHorizontal;
  CTransformacionLocal* ModeloVertical;
};

class CHelmert2D1D : public CHelmert2D1DBase {
 public:
  explicit CHelmert2D1D(CListaPuntosControl* lista);
  CHelmert2D1D(double tx, double ty, double giro, double escala, double dz);
  void EscribirNombre(FILE* f) override;
  bool ObtenerParametros(double* v) const;  // tx, ty, rotation, scale, dz
  bool TextosParametros(char** textos) const;  // 5 buffers

 protected:
  void CopiarEtiquetasVerticales() override;
};

class CHelmert2D1DPendientes : public CHelmert2D1DBase {
 public:
  explicit CHelmert2D1DPendientes(CListaPuntosControl* lista);
  CHelmert2D1DPendientes(double tx, double ty, double giro, double escala, double origenX, double origenY, double dz,
                         double pendienteX, double pendienteY);
  void EscribirNombre(FILE* f) override;
  bool ObtenerParametros(double* v) const;  // 9 values in the stored order
  bool TextosParametros(char** textos) const;  // 9 buffers

 protected:
  void CopiarEtiquetasVerticales() override;
};
