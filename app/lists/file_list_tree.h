#pragma once
// The screen shared by the job's two file lists (images, cross-section
// files): the list as a tree of the root, one item per folder and below it
// one item per file, filled again after every change. Files are chosen
// through a chooser that tests may replace.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/wnd.h"
#include "shell/block_vector.h"
#include "shell/fixed_text.h"
#include "shell/framework/dlg_base.h"

// Most files a job lists of either kind.
inline constexpr int kMaximoFicherosLista = 10;

// The file chooser of the lists: extension, mode (1 open, 0 save), title
// (empty: the mode's own), filter kind; 1 with the full path in ruta (256
// characters).
using SelectorFicheroLista =
    std::function<int(char* ruta, const char* extension, int modo, const char* titulo, int filtro)>;
// An empty one restores the file browser.
void FijarSelectorFicheroLista(SelectorFicheroLista selector);
int ElegirFicheroLista(char* ruta, const char* extension, int modo, const char* titulo, int filtro);

// One folder of a list with its files, in the order the entries name them.
struct CarpetaLista {
  std::string carpeta;  // with its trailing backslash, as first written
  std::vector<std::string> ficheros;
};
// Groups paths by their folder, compared without regard to case; folders
// in the order entries first name them.
std::vector<CarpetaLista> AgruparPorCarpeta(const CVectorBloques<TextoNombre>& rutas);
// The folder part of a path, with its backslash ("" without one).
std::string CarpetaDe(const std::string& ruta);
// The job's list of a kind (5 cross sections, 11 images).
int LeerListaTrabajo(int tipo, CVectorBloques<TextoNombre>& lista);
bool EstaEnLista(const CVectorBloques<TextoNombre>& lista, const std::string& ruta);

class CDlgListaFicheros : public CDlgBase {
 public:
  static constexpr int kPlantilla = 560;
  static constexpr int kIdArbol = 1102;

  CDlgListaFicheros(int tipo, CWnd* padre);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  // Refills the tree from the job's list; the root and the remembered
  // folder stand open. Nothing without a window.
  void LlenarArbol();
  // The selected entry's path (folder text and file name); false unless
  // the selection is a file item.
  bool EntradaSeleccionada(std::string& ruta) const;
  void RecordarCarpeta(const std::string& ruta) { carpetaRecordada_ = CarpetaDe(ruta); }
  int Llenados() const { return llenados_; }

 protected:
  void ColocarArbol();

  int tipo_;
  std::string carpetaRecordada_;
  int llenados_ = 0;
  CTreeCtrl arbol_;
};
