#pragma once
// An alignment of straights and its grade line from points taken one after
// another (measured, typed or picked from the job): the points in a list,
// OK writes both files from the initial station on and makes them the
// job's alignment and grade line.
#include "shell/block_vector.h"
#include "shell/framework/dlg_base.h"
#include "project/data_records.h"

class CDlgTomarEje : public CDlgBase {
 public:
  static constexpr int kPlantilla = 164;
  static constexpr int kIdPKInicial = 1083, kIdEtiquetaPK = 1629;
  static constexpr int kIdLista = 1395;
  static constexpr int kIdInsertar = 1256, kIdEliminar = 1257;
  static constexpr int kLongitudRuta = 257;

  explicit CDlgTomarEje(CWnd* padre);
  // Set before the screen runs.
  void FijarFicheros(const char* rutaEje, const char* rutaRasante);

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

  void PrepararLista();
  void AnadirFila(int numero, double x, double y, double z);
  void OnInsertar();
  void OnEliminar();
  int ValidarPK();
  int GenerarEje();

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  CListCtrl lista_;
  CVectorBloques<RegistroPunto> puntos_{128};
  int contador_ = 0;
  int seleccionada_ = -1;
  char rutaEje_[kLongitudRuta] = {};
  char rutaRasante_[kLongitudRuta] = {};
};
