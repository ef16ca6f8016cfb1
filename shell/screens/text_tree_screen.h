#pragma once
// A TAB-separated text file shown as a tree: one item under the root for
// each line that has a name and "?" or a name and four values.
#include <string>

#include "shell/framework/dlg_base.h"

class CDlgArbolTexto : public CDlgBase {
 public:
  static constexpr int kPlantilla = 560;
  static constexpr int kIdArbol = 1102;

  explicit CDlgArbolTexto(CWnd* padre = nullptr);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  // Set by the opener before the screen runs.
  void FijarRuta(const char* ruta) { ruta_ = ruta ? ruta : ""; }
  const std::string& Ruta() const { return ruta_; }

  void LlenarArbol();

  // The text of the item a line gives; false when the line is skipped.
  static bool TextoLinea(const std::string& linea, std::string& texto);

 private:
  void AjustarArbol();

  std::string ruta_;
  CTreeCtrl arbol_;
};
