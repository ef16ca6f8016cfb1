#pragma once
// The job's shapefile layers as a tree of folders and files: adds and
// removes entries of the job's list (written to the job at once) and shows
// them all on a map.
#include "platform/ui/wnd.h"
#include "shell/framework/dlg_base.h"

class CVistaMapa;
class CDlgVistaGrafica;

class CDlgCapasShape : public CDlgBase {
 public:
  static constexpr int kPlantilla = 560;
  static constexpr int kIdArbol = 1102;
  static constexpr int kMaximoShapes = 10;

  explicit CDlgCapasShape(CWnd* padre);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  static void MenuContextual(void* dialogo, int);
  static void AnadirShape(void* dialogo, int);
  static void QuitarShape(void* dialogo, int);
  static void VerMapa(void* dialogo, int);

 private:
  void ColocarArbol();
  void RellenarArbol();
  static void CargarVista(CVistaMapa* vista, void* contexto, CDlgVistaGrafica* dialogo);
  static void InfoPuntoPulsado(CVistaMapa* vista, void* contexto);

  CTreeCtrl arbol_;
  char ultimaCarpeta_[256] = {};
};
