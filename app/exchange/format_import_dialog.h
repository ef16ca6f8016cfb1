#pragma once
// The one screen that converts office data through the exchange-format
// plug-ins: a format, a source and a destination, and a button that runs
// the conversion. The job file is never touched here; callers act on OK
// with the result and the destination.
#include <functional>
#include <string>

#include "platform/ui/controls.h"
#include "shell/framework/dlg_base.h"

// The file chooser the screen uses: folder name, extension, mode (1 open,
// 0 save), filter kind; 1 with the full path in ruta (256 characters).
using SelectorFicheroFormato =
    std::function<int(char* ruta, const char* carpeta, const char* extension, int modo, int filtro)>;
// An empty one restores the file browser.
void FijarSelectorFicheroFormato(SelectorFicheroFormato selector);

class CDlgImportarFormato : public CDlgBase {
 public:
  static constexpr int kPlantilla = 736;
  static constexpr int kIdFormato = 1354, kIdOrigen = 2207, kIdDestino = 2208;
  static constexpr int kIdElegirOrigen = 1256, kIdElegirDestino = 1257, kIdImportar = 1339;

  explicit CDlgImportarFormato(CWnd* padre = nullptr);

  // 0 import into the job's files, 1 export from them.
  int modo = 0;
  // Job component kind: 1 alignment, 2 grade line, 4 points, 5 cross sections.
  int tipoDatos = 0;
  // -1 until a conversion runs, then its result.
  int resultado = -1;
  const std::string& Destino() const { return destino_; }

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  int Formato() const;
  void Elegir(int id, bool origen);
  void Convertir();
  std::string Texto(int id) const;

  CComboBox formatos_;
  std::string destino_;
};
