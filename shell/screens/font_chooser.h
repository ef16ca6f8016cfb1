#pragma once
// The symbol font chooser: a TrueType face and one character of it, which a
// feature code draws as its point symbol. The entry "(none)" stands for no
// symbol font and leaves no character.
#include <string>

#include "shell/framework/dlg_base.h"

class CDlgFuente : public CDlgBase {
 public:
  static constexpr int kPlantilla = 546;
  static constexpr int kIdCaracteres = 8, kIdFuentes = 9, kIdMuestra = 10;
  static constexpr int kPrimerCaracter = 65, kUltimoCaracter = 118;  // "A" to "v"

  explicit CDlgFuente(CWnd* padre = nullptr);
  ~CDlgFuente() override;

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnOK() override;

  // Set by the caller before the screen runs; read back after OK.
  std::string fuente;
  std::string caracter;

 protected:
  void OnDestroy() override;

 private:
  void CrearControles();
  void LlenarFuentes();
  void LlenarCaracteres(const std::string& cara);
  void MostrarMuestra(const std::string& texto);
  bool SinFuente() const;
  void BorrarFuentes();

  CListCtrl caracteres_;
  CComboBox fuentes_;
  CStatic muestra_;
  HFONT fuenteLista_ = nullptr;
  HFONT fuenteMuestra_ = nullptr;
};

// Runs the chooser over the caller's face and character; on OK true and both
// replaced by the choice, else false and both as they were.
bool ElegirFuenteSimbolo(std::string& fuente, std::string& caracter, CWnd* padre = nullptr);
