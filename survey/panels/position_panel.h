#pragma once
// The live-position panel: the map follows the rover and tells, each tick,
// its grid coordinates, its station and offset on the job's alignment and
// the cut or fill against the grade line or the surface; it stores numbered
// points and may record each one's station, offset and height difference.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "project/data_records.h"
#include "project/position_panel_menu.h"
#include "road/elemento_rasante.h"
#include "road/indice_eje.h"
#include "road/superficie.h"
#include "shell/geometry/registro_eje.h"
#include "survey/stakeout/delayed_setup.h"
#include "survey/stakeout/graphic_screen_base.h"

class CPanelPosicion : public CDlgGraficoBase {
 public:
  explicit CPanelPosicion(CWnd* padre);
  ~CPanelPosicion() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  void Cargar();
  void Actualizar() override;
  void GrabarPunto();

  // The text of one tick for a measured grid point; false without a design
  // reference for it (only the coordinates and the station, when any).
  std::string TextoPosicion(const CPunto3D& p);
  // Design minus measured by the current reference; false without one.
  bool Diferencia(const CPunto3D& p, double pk, double desplazamiento, double& dz) const;

  std::vector<RegistroEje> m_eje;
  CIndiceEje m_indiceEje;
  std::vector<ElementoRasante> m_rasante;
  std::vector<RegistroPeralte> m_peraltes;
  std::unique_ptr<CSuperficie> m_superficie;
  // The surface and the box of its vertices: a point outside the box is
  // off the surface without searching every triangle.
  void FijarSuperficie(std::unique_ptr<CSuperficie> superficie);
  double m_cajaSuperficie[4] = {0, 0, -1, -1};  // x, y minimum; x, y maximum
  bool m_peraltesCargados = false;
  bool m_puntosListos = false;
  char m_ficheroPuntos[260] = {};
  int m_siguienteNumero = -1;
  std::atomic<int> m_grabando{0};
  // The title menu's record: references, recording and its file.
  MenuPanelPosicion m_menu;

 private:
  static void OnPropiedades(void* panel, void*);
  static void OnCapas(void* panel, void*);
  static void OnAntena(void* panel, void*);
  static void OnGrabar(void* panel, void*);
  void Registrar(const char* nombre, const CPunto3D& p);

  PreparacionDiferida preparacion_;
  std::string ficheroConError_;
};
