#pragma once
// The simple section generator: a station range, the axis elevation (or the
// grade line's), superelevation (or the job's), platform widths and slopes
// give a five-point section file written under a name the surveyor picks.
#include "shell/framework/dlg_base.h"

// The values last used, kept for the program run and shared by every opening.
struct ValoresSeccionSencilla {
  double pkInicial = 0.0, pkFinal = 0.0, intervalo = 0.0, incremento = 0.0, cotaEje = 0.0;
  double peralteIzquierdo = 0.0, peralteDerecho = 0.0;
  double anchoIzquierdo = 4.0, anchoDerecho = 4.0;
  double taludIzquierdo = 1.0, taludDerecho = 1.0;  // x/y
  int cotaAutomatica = 0, peralteAutomatico = 0;
};
extern ValoresSeccionSencilla gValoresSeccionSencilla;

class CDlgSeccionSencilla : public CDlgBase {
 public:
  static constexpr int kPlantilla = 548;
  static constexpr int kIdPKInicial = 1552, kIdPKFinal = 1330, kIdIntervalo = 1630;
  static constexpr int kIdCotaEje = 2152, kIdIncremento = 2156, kIdCotaAutomatica = 1279;
  static constexpr int kIdPeralteIzquierdo = 2153, kIdPeralteDerecho = 2155, kIdPeralteAutomatico = 1278;
  static constexpr int kIdAnchoIzquierdo = 2154, kIdAnchoDerecho = 2151;
  static constexpr int kIdTaludIzquierdo = 2149, kIdTaludDerecho = 2150;
  static constexpr int kIdCancelar = 1024;
  static constexpr int kLongitudRuta = 256;

  explicit CDlgSeccionSencilla(CWnd* padre);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

  void RellenarDatos();
  int ValidarDatos();

  // The file written, empty until one is.
  const char* Ruta() const { return ruta_; }

 private:
  bool Marcada(int id);
  double Valor(int id);

  char ruta_[kLongitudRuta] = {};
};

// Runs the generator modally: 1 with the written file's path in ruta (a
// buffer of kLongitudRuta), else 0.
int GenerarSeccionSencillaDialogo(char* ruta, CWnd* padre);
