#pragma once
// The slope stake-out's settings: the design sections (one of the job's
// section files, or a manual section from an axis height, a platform width
// and a slope), how the reference height is found, and the two codes of
// setting out by codes. OK runs the stake-out and the screen stays open for
// the next run; the values last entered last for the program's run.
#include <initializer_list>

#include "project/current_job.h"
#include "shell/block_vector.h"
#include "shell/fixed_text.h"
#include "shell/framework/dlg_base.h"
#include "survey/stakeout/slope_stakeout_launch.h"

// The values of the last OK or Cancel, for the whole run; never saved.
extern ValoresTaludes gValoresTaludes;

class CDlgTaludes : public CDlgBase {
 public:
  static constexpr int kPlantilla = 880;
  static constexpr int kIdSecciones = 2219, kIdPorCodigos = 2243;
  static constexpr int kIdCodigoInicial = 6203, kIdElegirInicial = 1016;
  static constexpr int kIdCodigoFinal = 6205, kIdElegirFinal = 1017;
  static constexpr int kIdAutomatica = 1947, kIdPorCodigo = 6208;
  static constexpr int kIdCodigoReferencia = 6209, kIdElegirReferencia = 1015;
  static constexpr int kIdCotaEje = 6199, kIdLeerCotaEje = 1256, kIdAut = 2236;
  static constexpr int kIdAncho = 6201, kIdTalud = 6207;

  explicit CDlgTaludes(CWnd* padre);

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  bool RellenarSecciones();
  void CambiarSeccion();
  void HabilitarCodigos();
  void ElegirCodigo(int id);
  void LeerCotaEje();
  // OK checks the manual section's numbers first (false after the warning,
  // the field focused); a number that does not read keeps its last value.
  bool GuardarValores(bool validar);
  void Habilitar(std::initializer_list<int> ids, bool si);

  CComboBox combo_;
  CVectorBloques<TextoNombre> ficheros_{128};
  bool hayRasante_ = true;
};
