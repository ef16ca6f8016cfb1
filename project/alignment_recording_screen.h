#pragma once
// Before a longitudinal profile is recorded along an alignment: which
// alignment file, whether to write the measured points as a grade line and
// as a profile, and whether these become the job's files. OK hands the
// choices to the recording screen.
#include <functional>
#include <string>
#include <vector>

#include "shell/framework/dlg_base.h"

struct OpcionesGrabarEje {
  std::string eje;  // the alignment file; the outputs take its name
  bool usarActual = true, grabarRasante = true, grabarLongitudinal = true;
};

// The recording screen, installed by the program at start-up; without it
// OK records nothing.
using PantallaGrabacionEje = std::function<void(const OpcionesGrabarEje& opciones, CWnd* padre)>;
void FijarPantallaGrabacionEje(PantallaGrabacionEje pantalla);

class CDlgGrabarEje : public CDlgBase {
 public:
  static constexpr int kPlantilla = 877;
  static constexpr int kIdUsarActual = 2222, kIdRasante = 2220, kIdLongitudinal = 2221, kIdNombre = 2224,
                       kIdEtiquetaEje = 2223, kIdElegir = 1256;

  explicit CDlgGrabarEje(CWnd* padre = nullptr);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

  const std::string& RutaEje() const { return opciones_.eje; }

  // The files a recording with these choices writes: the alignment, then
  // the grade line and the profile beside it when chosen.
  static std::vector<std::string> FicherosEscritos(const OpcionesGrabarEje& opciones);

 private:
  void ElegirEje();
  bool ConfirmarSobrescritura();

  OpcionesGrabarEje opciones_;
  std::string confirmado_;  // the alignment the file browser already asked about
  int usarActual_ = 1, rasante_ = 1, longitudinal_ = 1;
  std::string nombre_;
};
