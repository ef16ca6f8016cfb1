#pragma once
// The station-and-code stake-out's set-up: the code, side and first
// station taken from a cross section, a setback, an optional interval, the
// layer thickness, the singular points and the section file. OK runs the
// stake-out; the set-up stays open and its values last for the run.
#include "project/current_job.h"
#include "shell/block_vector.h"
#include "shell/fixed_text.h"
#include "shell/framework/dlg_base.h"

struct ValoresPKCodigo {
  double intervalo = 10.0;
  int conIntervalo = 1;
  int singulares = 1;
  char codigo[257] = {};
  double retranqueo = 0.0;
  int lado = -1;  // 0 left, 1 right, 2 the axis, -1 none chosen
};
// The values of the last OK, for the whole run; never saved. The section
// file chosen is the program-wide current one.
extern ValoresPKCodigo gValoresPKCodigo;

class CDlgPKCodigo : public CDlgBase {
 public:
  static constexpr int kPlantilla = 304;
  static constexpr int kIdSecciones = 2219, kIdPKInicial = 6189, kIdCodigo = 6197, kIdElegir = 1262;
  static constexpr int kIdRetranqueo = 6193, kIdConIntervalo = 6194, kIdIntervalo = 6195, kIdEspesor = 6191;
  static constexpr int kIdSingulares = 1683, kIdIzquierda = 1124, kIdEje = 1125, kIdDerecha = 1126;

  explicit CDlgPKCodigo(CWnd* padre);

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

  // The side shown: 0 left, 1 right, 2 none of them.
  int Lado() const;

 private:
  void MarcarLado(int lado);
  void Elegir();

  double pkPrimero_ = 0.0, pkUltimo_ = 0.0;
  CComboBox combo_;
  CVectorBloques<TextoNombre> ficheros_{128};
};
