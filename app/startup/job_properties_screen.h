#pragma once
// The job's properties screen: the job path, its coordinate reference
// systems and local system, and its code library. A worker waits 750 ms so
// the screen shows first, then the systems' description is filled in. OK
// stores the choice (job_properties.h) and prepares the systems.
#include <functional>
#include <string>

#include "platform/core/sync.h"
#include "project/job_crs_block.h"
#include "shell/framework/dlg_base.h"

// The job coordinate-system screen, as a hook: started with the title and
// the four codes, true after OK with the chosen codes in them. Unset: the
// button says the screen is not there yet.
using DialogoSistemasProyecto = std::function<bool(const char* titulo, CodigosSRC& codigos)>;
void FijarDialogoSistemasProyecto(DialogoSistemasProyecto dialogo);

class CDlgPropiedadesProyecto : public CDlgBase {
 public:
  static constexpr int kPlantilla = 884;
  static constexpr int kIdEtiquetaProyecto = 1958;
  static constexpr int kIdProyecto = 1959;
  static constexpr int kIdEtiquetaSistemas = 2260;
  static constexpr int kIdCambiarSistemas = 1261;
  static constexpr int kIdDescripcion = 1510;
  static constexpr int kIdEtiquetaLocal = 2256;
  static constexpr int kIdSistemaLocal = 2254;
  static constexpr int kIdEtiquetaCodigos = 2252;
  static constexpr int kIdCodigos = 2253;
  static constexpr DWORD kEsperaDescripcion = 750;

  explicit CDlgPropiedadesProyecto(CWnd* padre = nullptr);
  ~CDlgPropiedadesProyecto() override;

  // A new job takes the last job's systems; an existing one its own (the
  // job-properties command clears this before the screen opens).
  void FijarProyectoNuevo(bool nuevo) { nuevo_ = nuevo; }
  const CodigosSRC& Codigos() const { return codigos_; }

  // Name of the CRS, and "\r\n+\r\n" and the vertical CRS's name when one is
  // given; a failed lookup shows its error text. Empty without a CRS.
  static std::string DescribirSRC(const char* src, const char* srcVertical);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnDestroy() override;

 private:
  void LlenarSistemasLocales();
  void MostrarSistemas();
  void CambiarSistemas();
  void PararDescripcion();

  bool nuevo_ = true;
  CodigosSRC codigos_;
  CComboBox local_;
  plat::Worker descripcion_;
};
