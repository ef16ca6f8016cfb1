#pragma once
// The question asked when a position about to be recorded fails the
// recording tolerances: record it anyway, skip it, open the tolerances, or
// stop continuous recording. Only its three buttons close it.
#include <string>

#include "shell/framework/bitmap_button.h"
#include "shell/framework/dlg_base.h"

struct AvisoPrecision;

class CDlgAvisoPrecision : public CDlgBase {
 public:
  static constexpr int kPlantilla = 428;
  static constexpr int kIdInformacion = 1537, kIdSolucion = 1734, kIdHp = 1636, kIdVp = 1637;
  static constexpr int kIdPdop = 1546, kIdSatelites = 1572;
  static constexpr int kIdEtiquetaSolucion = 1489, kIdEtiquetaHp = 1804, kIdEtiquetaVp = 1805;
  static constexpr int kIdEtiquetaPdop = 1808, kIdEtiquetaSatelites = 1806;
  static constexpr int kIdGrabar = 1038, kIdIgnorar = 1265, kIdCalidad = 1353, kIdDetener = 1554;
  static constexpr int kIdNoPreguntar = 1978;
  static constexpr int kDetenerGrabacion = -2000;
  static constexpr double kSinValor = -99999999.0;

  explicit CDlgAvisoPrecision(CWnd* padre);
  ~CDlgAvisoPrecision() override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Enter and Escape leave the question open: an answer is a tap, never a
  // key pressed on the way to something else.
  void OnOK() override {}
  void OnCancel() override {}
  BOOL PreTranslateMessage(MSG* msg) override;

  // Filled by the caller before DoModal.
  int fallo = 0;  // 1 solution, 2 Hp, 3 Vp, 4 PDOP, 5 satellites: shown in bold
  std::string informacion, solucion;
  double hp = kSinValor, vp = kSinValor, pdop = kSinValor;
  int satelites = 0;
  int mostrarCalidad = 1;
  int mostrarDetener = 0;
  int ofrecerNoPreguntar = 0;

  // Set on every exit: 0 when the surveyor asked not to be asked again.
  int preguntarOtraVez = 1;

 private:
  void Terminar(int codigo);

  HFONT negrita_ = nullptr;
  CBotonBitmap calidad_;
};

// The warning as the precision checks run it; noPreguntar is set when the
// surveyor asked not to be asked again.
int MostrarAvisoPrecision(const AvisoPrecision& aviso, int* noPreguntar);
