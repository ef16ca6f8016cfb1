#pragma once
// Control points of a local-system fit: known in the source (projected job
// coordinates) and the target (site) system, with the flags that say how each
// takes part and the residuals the last fit left in it.
#include <cstddef>
#include <string>
#include <vector>

#include "shell/block_vector.h"

// Value of every coordinate, residual, parameter and quality measure that is
// absent; written "?" in files.
inline constexpr double kNoDefinido = -999999999.0;
inline bool Definido(double v) { return v != kNoDefinido; }

inline constexpr std::size_t kLongitudNombrePunto = 32;
// Room FormatearTexto needs for a control-point line.
inline constexpr std::size_t kLongitudLineaControl = 1024;

class CPuntoControl {
 public:
  CPuntoControl() { Inicializar(); }
  void Inicializar();

  void FijarNombre(const char* texto);
  const char* Nombre() const { return nombre_; }

  void FijarOrigen(double x, double y, double z) { ox_ = x; oy_ = y; oz_ = z; }
  void FijarXOrigen(double v) { ox_ = v; }
  void FijarYOrigen(double v) { oy_ = v; }
  void FijarZOrigen(double v) { oz_ = v; }
  void FijarDestino(double x, double y, double z) { dx_ = x; dy_ = y; dz_ = z; }
  void FijarXDestino(double v) { dx_ = v; }
  void FijarYDestino(double v) { dy_ = v; }
  void FijarZDestino(double v) { dz_ = v; }
  void FijarResiduoX(double v) { rx_ = v; }
  void FijarResiduoY(double v) { ry_ = v; }
  void FijarResiduoZ(double v) { rz_ = v; }

  void ObtenerOrigen(double* x, double* y, double* z) const;
  double XOrigen() const { return ox_; }
  double YOrigen() const { return oy_; }
  double ZOrigen() const { return oz_; }
  void ObtenerDestino(double* x, double* y, double* z) const;
  double XDestino() const { return dx_; }
  double YDestino() const { return dy_; }
  double ZDestino() const { return dz_; }
  double ResiduoX() const { return rx_; }
  double ResiduoY() const { return ry_; }
  double ResiduoZ() const { return rz_; }

  void FijarUsado(bool v) { usado_ = v; }
  bool Usado() const { return usado_; }
  void FijarControlHorizontal(bool v) { horizontal_ = v; }
  bool ControlHorizontal() const { return horizontal_; }
  void FijarControlVertical(bool v) { vertical_ = v; }
  bool ControlVertical() const { return vertical_; }

  bool OrigenPlanoValido() const { return Definido(ox_) && Definido(oy_); }
  bool OrigenCompletoValido() const { return OrigenPlanoValido() && Definido(oz_); }
  bool DestinoPlanoValido() const { return Definido(dx_) && Definido(dy_); }
  bool DestinoCompletoValido() const { return DestinoPlanoValido() && Definido(dz_); }

  void BorrarResiduosPlanos() { rx_ = ry_ = kNoDefinido; }
  void BorrarResiduoVertical() { rz_ = kNoDefinido; }

  // The "[Control Points]" line of a localisation file. FormatearTexto is
  // false (and the line empty) when the values do not fit the buffer.
  bool FormatearTexto(char* linea, std::size_t tamano = kLongitudLineaControl) const;
  bool LeerTexto(const char* linea);

 private:
  char nombre_[kLongitudNombrePunto + 1];
  double ox_, oy_, oz_;
  double dx_, dy_, dz_;
  double rx_, ry_, rz_;
  bool usado_, horizontal_, vertical_;
};

using CVectorPuntosControl = CVectorBloques<CPuntoControl>;

// A named position that goes into the pairs of that name.
struct CoordenadaNombrada {
  std::string nombre;
  double x = kNoDefinido, y = kNoDefinido, z = kNoDefinido;
};

// The editable list of control points, a block vector of records: points
// keep their insertion order and names compare ignoring case; name-based
// operations act on the first match.
class CListaPuntosControl : public CVectorPuntosControl {
 public:
  CListaPuntosControl() : CVectorPuntosControl(128) {}
  ~CListaPuntosControl() override = default;

  using CVectorPuntosControl::Eliminar;
  int NumeroElementos() const { return Numero(); }

  void AnadirOActualizar(const CPuntoControl& punto);
  void FijarOrigenPunto(const char* nombre, const double* x, const double* y, const double* z);
  void FijarDestinoPunto(const char* nombre, const double* x, const double* y, const double* z);
  // Name, X, Y and optional Z per line; false only when the file cannot be
  // opened. With a bound (maximo >= 0) no pair is added beyond it and
  // sinSitio counts the names left out.
  bool CargarFichero(const char* ruta, bool destino, int maximo = -1, int* sinSitio = nullptr);
  // Sets the source (or target) of the pair of each name, adding pairs while
  // the list holds fewer than maximo (no bound when negative); the count of
  // names that found no room.
  int FundirCoordenadas(const std::vector<CoordenadaNombrada>& coordenadas, bool destino, int maximo = -1);
  // Removes the point at that index; an index out of range is ignored.
  void Eliminar(int indice);
  void EliminarNombre(const char* nombre);
  void BorrarResiduosPlanos();
  void BorrarResiduosVerticales();

  // Index of the first point of that name, or -1.
  int Buscar(const char* nombre) const;
};
