#pragma once
// The WMS choice: a server of the user's list, then from its capabilities
// the layers, reference system and image format the WMS layer asks for,
// stored in the settings, or previewed in a graphic view first.
#include <atomic>
#include <string>
#include <vector>

#include "platform/core/sync.h"
#include "shell/framework/dlg_base.h"

class CVistaMapa;
class CDlgVistaGrafica;

class CDlgWms : public CDlgBase {
 public:
  static constexpr int kPlantilla = 896;
  static constexpr int kIdEtiquetaServidor = 2408;
  static constexpr int kIdServidor = 1273;
  static constexpr int kIdUrl = 2410;
  static constexpr int kIdNuevo = 1256;
  static constexpr int kIdEditar = 1257;
  static constexpr int kIdBorrar = 1259;
  static constexpr int kIdEtiquetaCapas = 2409;
  static constexpr int kIdCapas = 2415;
  static constexpr int kIdEtiquetaSrc = 2411;
  static constexpr int kIdSrc = 1275;
  static constexpr int kIdInfoSrc = 1339;
  static constexpr int kIdEtiquetaFormato = 2412;
  static constexpr int kIdFormato = 1276;
  static constexpr int kIdVerMapa = 1258;

  explicit CDlgWms(CWnd* padre);
  ~CDlgWms() override;

  int Ocupado() const { return ocupado_.load() ? 1 : 0; }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void DoDataExchange(CDataExchange* dx) override;

  // The preview's load callback and its buttons.
  static void PrepararVistaWms(CVistaMapa* vista, void* contexto, CDlgVistaGrafica* dialogo);
  static void AlCargarMapa(void* vista, void* datos);

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

 private:
  struct Seleccion {
    std::string url, src, formato, capas;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  };

  // Refills the server list, choosing the entry whose URL is the stored
  // one, or by name, or entry 0.
  void LlenarServidores(const std::string& porNombre = {}, bool ninguno = false);
  void OnSelchangeServidor();
  void OnInfoSrc();
  void OnNuevo();
  void OnEditar();
  void OnBorrar();
  void OnVerMapa();
  bool LeerSeleccion(Seleccion& s);
  void PararHilo();

  std::string fichero_;
  std::vector<std::string> nombres_;  // entry i + 1
  std::vector<std::string> urls_;
  std::vector<std::string> cajas_;  // each SRS entry's box, "minX:\t..." one value a line
  std::atomic<bool> ocupado_{false};
  plat::Worker hilo_;
  CComboBox servidores_;
  CComboBox srcs_;
  CComboBox formatos_;
  CListBox capas_;
};
