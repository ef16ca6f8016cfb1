#pragma once
// The job's background images as a tree by folder; its menu adds an image
// (after the image check), shows the job's images on a map and removes the
// selected one from the job (the file stays).
#include "app/lists/file_list_tree.h"

class CDlgArbolProgreso : public CDlgListaFicheros {
 public:
  explicit CDlgArbolProgreso(CWnd* padre = nullptr);

  BOOL OnInitDialog() override;

  void AnadirImagenProyecto();
  void MostrarImagenesProyecto();
  void QuitarImagenProyecto();

 private:
  static void MostrarMenu(void* dlg, int);
  static void Opcion(void* dlg, int opcion);
};
