#pragma once
// GPS and GLONASS satellites switched on and off one by one: a tap on a row
// toggles it, OK sends every state and applies the mask.
#include "shell/framework/dlg_base.h"

class CDlgSatelites : public CDlgBase {
 public:
  static constexpr int kPlantilla = 549;
  static constexpr int kIdGPS = 2159, kIdGLONASS = 2160;
  static constexpr int kSatelitesGPS = 32, kSatelitesGLONASS = 24;

  explicit CDlgSatelites(CWnd* padre = nullptr);

  // Reads the states from the driver before the screen runs: 1 read, 0 when
  // the driver has no GPS mask to read (nothing to show).
  int LeerSatelites();

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnOK() override;

  bool EstadoGPS(int numero) const { return estadoGPSB_[numero - 1] != 0; }
  bool EstadoGLONASS(int numero) const { return estadoGLONASSB_[numero - 1] != 0; }
  bool GLONASSLeido() const { return glonassLeido_; }

 private:
  void LlenarLista(CListCtrl& lista, const int* estados, int numero, const char* primera, int desplazamiento);
  void LlenarGPS();
  void LlenarGLONASS();

  CListCtrl gps_, glonass_;
  // The driver reports two arrays per system; the second is the one shown
  // and sent back.
  int estadoGPSA_[kSatelitesGPS] = {}, estadoGPSB_[kSatelitesGPS] = {};
  int estadoGLONASSA_[kSatelitesGLONASS] = {}, estadoGLONASSB_[kSatelitesGLONASS] = {};
  bool glonassLeido_ = false;
};
