#pragma once
// The area-of-use tree: regions and their areas from "Countries.dat" in the
// geodesy folder; OK on an area hands back the area and its region.
#include "platform/ui/controls.h"
#include "shell/framework/dlg_base.h"

class CDlgArea : public CDlgBase {
 public:
  static constexpr int kPlantilla = 560;
  static constexpr int kIdArbol = 1102;
  static constexpr int kMaximoRegiones = 32;
  static constexpr int kMaximoAreas = 512;

  // preset: the area to open selected.
  explicit CDlgArea(const char* preset, CWnd* padre = nullptr);

  char area[64] = {};
  char grupo[64] = {};

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void LlenarArbol();
  CTreeCtrl arbol_;
};
