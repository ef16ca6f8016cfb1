#pragma once
// The station-and-offset stake-out's set-up: first station, offset, an
// optional interval, the layer thickness, the singular points and the
// section file to use. OK runs the stake-out; the set-up stays open and
// its values last for the program's run.
#include "project/current_job.h"
#include "shell/block_vector.h"
#include "shell/fixed_text.h"
#include "shell/framework/dlg_base.h"

struct ValoresPKDesplazamiento {
  double desplazamiento = 0.0;
  double intervalo = 10.0;
  int conIntervalo = 1;
  int singulares = 1;
};
// The values of the last OK, for the whole run; never saved. The section
// file chosen is the program-wide current one.
extern ValoresPKDesplazamiento gValoresPKDesplazamiento;

class CDlgPKDesplazamiento : public CDlgBase {
 public:
  static constexpr int kPlantilla = 303;
  static constexpr int kIdSecciones = 2219, kIdPKInicial = 6181, kIdDesplazamiento = 6183, kIdElegir = 1262;
  static constexpr int kIdConIntervalo = 6186, kIdIntervalo = 6187, kIdEspesor = 6185, kIdSingulares = 1683;

  explicit CDlgPKDesplazamiento(CWnd* padre);

  // A stake-out along a line drawn on the map: its own alignment and grade
  // line files, no sections.
  void FijarLineaDibujada(bool dibujada) { dibujada_ = dibujada; }
  // The alignment and grade-line files to stake out (the job's when empty).
  void FijarFicheros(const char* rutaEje, const char* rutaRasante);

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

  double PKPrimero() const { return pkPrimero_; }
  double PKUltimo() const { return pkUltimo_; }

 private:
  void CambiarSeccion();
  void Elegir();

  bool dibujada_ = false;
  char rutaEje_[kLongitudRutaProyecto] = {};
  char rutaRasante_[kLongitudRutaProyecto] = {};
  double pkPrimero_ = 0.0, pkUltimo_ = 0.0;
  CComboBox combo_;
  CVectorBloques<TextoNombre> ficheros_{128};
};
