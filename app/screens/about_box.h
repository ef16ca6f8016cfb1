#pragma once
// About the program: its version and build date, the receiver driver's
// version, the operating system, and the receiver's own information box
// when the driver has one and the receiver is connected.
#include <string>

#include "shell/framework/dlg_base.h"

class CDlgAcercaDe : public CDlgBase {
 public:
  static constexpr int kPlantilla = 366;
  static constexpr int kIdFecha = 1595, kIdDriver = 1596, kIdPrograma = 1232, kIdSistema = 1597;
  static constexpr int kIdReceptor = 1256;

  explicit CDlgAcercaDe(CWnd* padre = nullptr);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  bool sinBotonReceptor_;
};

// A compiler date "Mmm dd yyyy" as "dd/m/yyyy" (the day's leading blank
// kept, an unknown month 0); any other text as it stands.
std::string FechaCompilacionATexto(const std::string& fecha);
// The day this screen was compiled, as the compiler writes it: one place, so
// a test built on another day compares with the same date.
const char* FechaCompilacionPrograma();
// The driver's "date#version" as the date converted and " v." version.
std::string VersionDriverATexto(const std::string& version);
