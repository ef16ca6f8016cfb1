#pragma once
// A closed contour of job points named by number ("1-12,15,20-18"), drawn
// on a small map with its plan area and perimeter. The caller reads the
// points' positions in the job's points file once the screen has closed.
#include <vector>

#include "mapview/vista_mapa.h"
#include "project/data_records.h"
#include "shell/block_vector.h"
#include "shell/framework/dlg_base.h"

class CDlgContornoPuntos : public CDlgBase {
 public:
  static constexpr int kPlantilla = 241;
  static constexpr int kIdVista = 1379, kIdLista = 1380, kIdArea = 1381, kIdPerimetro = 1382;
  static constexpr int kIdRotular = 1384, kIdCalcular = 1269;
  // A list this long or longer is refused.
  static constexpr int kLongitudLista = 256;
  // The layer the contour and its labels are drawn on.
  static constexpr const char* kCapa = "_a_";

  explicit CDlgContornoPuntos(CWnd* padre);
  // What the last calculation left: positions in the job's points file, in
  // the order the numbers were given.
  const CVectorBloques<int>& Indices() const { return indices_; }

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  CVistaMapa m_vista;

 private:
  bool CargarPuntos();
  void Calcular();
  void Dibujar(const std::vector<int>& indices);

  std::vector<RegistroPunto> puntos_;
  CVectorBloques<int> indices_{128};
  bool rotular_ = false;
};

// The screen as the points grid's contour picker: the positions it chose
// appended to `indices`; 1 when it chose any.
int ElegirContornoPuntos(CWnd* padre, CVectorBloques<int>& indices);
