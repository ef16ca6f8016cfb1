#pragma once
// The job's components screen: one row per kind of job data with its file,
// where the surveyor chooses another file for a kind or takes it out of the
// job (the data file itself is never deleted here).
#include <functional>

#include "shell/framework/dlg_base.h"

// The screens that choose the files, as hooks the program installs at
// start-up; one that is not set opens nothing.
struct DialogosComponentes {
  // File chooser: folder name, extension, save mode, start folder; 1 with the
  // chosen program path in ruta (256 characters).
  std::function<int(char* ruta, const char* carpeta, const char* extension, bool guardar, const char* inicio)>
      seleccionarFichero;
  // The list dialogs, where the list's files are added and removed.
  std::function<void()> transversales;
  std::function<void()> imagenes;
  std::function<void()> shapes;
};
void FijarDialogosComponentes(DialogosComponentes dialogos);

class CDlgComponentes : public CDlgBase {
 public:
  static constexpr int kPlantilla = 132;
  static constexpr int kIdEtiqueta = 1059;
  static constexpr int kIdProyecto = 1049;
  static constexpr int kIdLista = 1562;
  static constexpr int kIdSeleccionar = 1339;
  static constexpr int kIdSuprimir = 1238;
  static constexpr int kFilas = 11;

  explicit CDlgComponentes(CWnd* padre = nullptr);
  ~CDlgComponentes() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void LlenarLista();
  void Seleccionar();
  void Suprimir();

  int fila_ = -1;
  CListCtrl lista_;
};
