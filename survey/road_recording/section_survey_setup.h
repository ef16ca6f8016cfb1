#pragma once
// Before a cross-section survey: the job's alignment, section file and
// points file (chosen or created when missing), the stations to survey
// (an interval with widths, or the sections of a reference file with
// excesses), the tolerance and whether each point asks for a code. OK runs
// the survey and the screen stays open for the next; Cancel sorts the
// current section file once and closes.
#include "project/code_library.h"
#include "project/current_job.h"
#include "shell/block_vector.h"
#include "shell/fixed_text.h"
#include "shell/framework/dlg_base.h"
#include "survey/road_recording/section_stations.h"

// The values of the last survey started, for the program's run; never saved.
struct ValoresPerfilTransversal {
  double intervalo = 10.0;
  double tolerancia = 0.5;
  double anchoIzquierdo = 20.0, anchoDerecho = 20.0;
  double excesoIzquierdo = 10.0, excesoDerecho = 10.0;
  bool pedirCodigo = false;
};
extern ValoresPerfilTransversal gValoresPerfilTransversal;

class CDlgPerfilTransversal : public CDlgBase {
 public:
  static constexpr int kPlantilla = 380;
  static constexpr int kIdSecciones = 2219, kIdPKInicial = 6141, kIdPKFinal = 6143, kIdIntervalo = 6145;
  static constexpr int kIdAnchoIzquierdo = 6147, kIdAnchoDerecho = 6149, kIdTolerancia = 6151;
  static constexpr int kIdPedirCodigo = 1120, kIdEje = 1972, kIdNombreEje = 1973;
  static constexpr int kIdReferencia = 1025, kIdNombreReferencia = 1496;
  static constexpr int kIdExcesoIzquierdo = 6153, kIdExcesoDerecho = 6155, kIdCancelar = 1024;

  explicit CDlgPerfilTransversal(CWnd* padre);

  // The job's alignment, section file and points file, asking for each
  // that is missing; 1 when the screen may show.
  int PrepararDatos();
  // 1 when the library holds the reserved cross-section code (any case).
  static int TieneCodigoTransversal(const ListaCodigos& codigos);

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnCancel() override;

  const ListaPKTransversal& Lista() const { return lista_; }

 private:
  int RellenarDatos();
  int ValidarDatos();
  int GenerarListaTransversales();
  void OnBotonEje();
  void OnBotonReferencia();
  void OnCambioTransversal();
  void MostrarNombreEje();
  void LanzarLevantamiento();

  CComboBox combo_;
  char rutaEje_[256] = {}, rutaSecciones_[256] = {}, rutaReferencia_[256] = {}, rutaPuntos_[256] = {};
  double pkInicial_ = 0.0, pkFinal_ = 0.0;
  CVectorBloques<TextoNombre> ficheros_{128};
  ListaPKTransversal lista_{128};
  bool cerrado_ = false;
};
