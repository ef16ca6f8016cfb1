#pragma once
// The receiver terminal: the raw sentences of the receiver, live, the last
// 200 kept for a stopped view; from it the command screen.
#include <string>

#include "platform/ui/wnd.h"
#include "shell/framework/dlg_base.h"

class CDlgTerminal : public CDlgBase {
 public:
  static constexpr int kPlantilla = 177;
  static constexpr int kIdLista = 1088, kIdParar = 1256, kIdBorrar = 1259, kIdComandos = 1258;
  static constexpr int kAnillo = 200;

  explicit CDlgTerminal(CWnd* padre);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnCancel() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // wParam 0 with a sentence copy: listed and kept; the copy is freed.
  void OnMensajeReceptor(WPARAM wParam, LPARAM lParam);
  bool Recibiendo() const { return recibiendo_; }

 private:
  void PararOContinuar();
  void Comandos();
  void Cerrar(int resultado);
  void Recibir();
  void DejarDeRecibir();

  CListBox lista_;
  bool recibiendo_ = false;
  int lineasVisibles_ = 1;
  std::string anillo_[kAnillo];
  int escritura_ = 0;
  int masAncho_ = 0;
};

// Runs the terminal; 1.
int MostrarTerminal(CWnd* padre = nullptr);
