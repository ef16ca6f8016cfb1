#pragma once
// The job's coordinate systems: the kind, the geodetic CRS and datum shift
// and the optional vertical CRS and shift, each shown as "code : name" and
// picked in its browser, narrowed to an area of use, with favourite sets
// kept per area.
#include <atomic>
#include <string>

#include "platform/core/sync.h"
#include "platform/ui/controls.h"
#include "project/job_crs_block.h"
#include "shell/framework/dlg_base.h"

class CDlgDatosSRC : public CDlgBase {
 public:
  static constexpr int kPlantilla = 886;
  static constexpr int kIdEtiquetaTipo = 2259, kIdTipo = 2260, kIdEtiquetaSRC = 2261, kIdSRC = 2262,
                       kIdElegirSRC = 2263, kIdEtiquetaTD = 2264, kIdTD = 2265, kIdElegirTD = 2266,
                       kIdEtiquetaSRCVertical = 2267, kIdSRCVertical = 2268, kIdElegirSRCVertical = 2269,
                       kIdEtiquetaTDVertical = 2270, kIdTDVertical = 2271, kIdElegirTDVertical = 2272,
                       kIdFiltroArea = 2273, kIdFavoritos = 2274, kIdGuardarFavorito = 2275,
                       kIdEtiquetaFavoritos = 2276, kIdArea = 2319, kIdElegirArea = 2320;

  // tipo: 0 geocentric, 1 geographic, 2 projected; a fixed kind is projected.
  CDlgDatosSRC(const char* titulo, int tipoFijo, int tipo, const char* src, const char* td, const char* srcVertical,
               const char* tdVertical, CWnd* padre = nullptr);
  ~CDlgDatosSRC() override;

  int Tipo() const { return tipo_; }
  const CodigosSRC& Codigos() const { return codigos_; }
  const char* Grupo() const { return grupo_; }
  const char* Area() const { return area_; }
  // While the opening fill runs, the commands wait for it.
  bool Ocupado() const { return ocupado_; }

  // "code : name", or the bare code.
  static std::string TextoCodigo(const std::string& codigo, const std::string& nombre);
  // The favourite name proposed for a CRS text: its name with every "/" made
  // "-"; empty when the text holds no name or the name no "/".
  static std::string NombrePropuesto(const std::string& textoSRC);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnDestroy() override;

 private:
  struct Relleno {
    std::string src, td, srcVertical, tdVertical;
  };
  void FijarTextos();
  void AplicarTipo(int tipo);
  void AplicarRelleno();
  void ElegirSRC();
  void ElegirTD(int tipo, int id);
  void ElegirSRCVertical();
  void CambiarFiltroArea();
  void ElegirArea();
  void ListarFavoritos();
  void ElegirFavorito();
  void GuardarFavorito();
  void PonerVertical(const std::string& texto);
  bool HayVertical() const;
  void HabilitarArea(bool si);
  void Habilitar(int id, bool si);
  void GuardarFiltro();
  void CodigosMostrados(char codigos[4][17]) const;
  void PararRelleno();

  char titulo_[128] = {};
  int tipoFijo_;
  int tipo_;
  CodigosSRC codigos_{};
  char grupo_[64] = {};
  char area_[64] = {};
  CComboBox tipos_, vertical_, favoritos_;
  std::atomic<bool> ocupado_{true};
  plat::Worker relleno_;
  Relleno rellenado_;
};
