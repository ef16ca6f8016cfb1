#pragma once
// Up to two crossings of two circles, or of a segment and a circle, shown on
// a small map with the figures; the shown one is stored on request as a new
// point of the job, and the screen stays so that the other can be too.
#include "mapview/vista_mapa.h"
#include "shell/framework/bitmap_button.h"
#include "shell/framework/dlg_base.h"
#include "survey/intersections.h"

class CDlgSolucionesInterseccion : public CDlgBase {
 public:
  static constexpr int kPlantilla = 417;
  static constexpr int kIdSolucion1 = 1717, kIdSolucion2 = 1718, kIdGrupoSolucion = 1719;
  static constexpr int kIdX = 1714, kIdY = 1715, kIdZ = 1716;
  static constexpr int kIdNumero = 1355, kIdCodigo = 1120, kIdGrabar = 1196, kIdMapa = 1199;
  static constexpr const char* kCapa = "_d_";

  enum Forma : int { kCirculos = 0, kRectaCirculo = 1 };

  explicit CDlgSolucionesInterseccion(CWnd* padre);
  // Before the screen runs, with its title (FijarTitulo): the solutions and
  // the figures they come from.
  void FijarSoluciones(int forma, const SolucionInterseccion (&soluciones)[2]);
  void FijarCirculo1(const CPunto3D& centro, double radio);
  void FijarCirculo2(const CPunto3D& centro, double radio);
  void FijarRecta(const CPunto3D& p1, const CPunto3D& p2);
  // 0 or 1 for the shown solution; -1 while none is.
  int Seleccionada() const { return seleccion_; }

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  CVistaMapa m_vista;

 private:
  struct Circulo {
    CPunto3D centro;
    double radio = 0.0;
    bool dado = false;
  };
  // False after the error box of the first figure missing.
  bool DatosCompletos() const;
  void Seleccionar(int i);
  void Dibujar();

  int forma_ = kCirculos;
  SolucionInterseccion soluciones_[2];
  Circulo circulo1_, circulo2_;
  CPunto3D recta_[2];
  bool rectaDada_ = false;
  int seleccion_ = -1;
  CBotonBitmap grabar_;
};
