#pragma once
// The map screens of stake-out and measuring: a map view over the whole
// width with a few status lines under it, and the target, the measured
// position and the three texts that describe a stored point.
#include <atomic>

#include "mapview/vista_mapa.h"
#include "shell/framework/dlg_base.h"
#include "shell/geometry/punto3d.h"

class CDlgGraficoBase : public CDlgBase {
 public:
  static constexpr int kPlantilla = 547;
  static constexpr int kIdVista = 1199;
  static constexpr int kIdEstado = 1537;

  explicit CDlgGraficoBase(CWnd* padre);
  ~CDlgGraficoBase() override;

  // Margins in pixels above the map and below the text, and the number of
  // 18-pixel text lines.
  void Disponer(int arriba, int abajo, int lineas);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Ignored while the busy flag is set.
  void OnOK() override;
  void OnCancel() override;
  // One refresh of position, target and texts.
  virtual void Actualizar() {}

  void MostrarEstado();
  static void MostrarCapasVista(CVistaMapa& vista);
  static void MostrarPropiedadesVista(CVistaMapa& vista);

  std::atomic<int> m_ocupado{0};
  CPunto3D m_objetivo;
  CPunto3D m_posicion;
  char m_nombre[257] = {};
  char m_descripcion[257] = {};
  char m_etiqueta[257] = {};
  char m_estado[513] = {};
  // Along, across and height within tolerance.
  int m_okLongitudinal = 0;
  int m_okTransversal = 0;
  int m_okCota = 0;
  RECT m_rectEstado{0, 0, 0, 0};
  CVistaMapa m_vista;
  CStatic m_controlEstado;

 private:
  HFONT fuenteEstado_ = nullptr;
};
