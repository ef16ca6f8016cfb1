#pragma once
// The three pages of the receiver status screen, child dialogs placed over
// the tab control's page area, each refreshed by its own timer while the
// receiver is connected.
#include <functional>
#include <string>
#include <vector>

#include "gnss/peripheral_output.h"
#include "gnss/sky_plot.h"
#include "platform/ui/dialog.h"
#include "platform/ui/wnd.h"
#include "shell/geometry/lienzo_grafico.h"

class CPaginaPosicionGPS : public CDialog {
 public:
  static constexpr int kPlantilla = 339;
  static constexpr int kIdModo = 1273;
  static constexpr UINT_PTR kTemporizador = 1;

  explicit CPaginaPosicionGPS(CWnd* padre = nullptr) : CDialog(kPlantilla, padre) {}
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}
  void OnCancel() override {}
  void Iniciar();
  void Refrescar();
  void OnMensajeReceptor(WPARAM wParam, LPARAM lParam);
  // Ends the peripheral output: the opener stopped and joined, the sentence
  // window withdrawn and the port closed, whatever the markers say now.
  void TerminarSalida();

 private:
  int modo_ = 0;  // 0 the job's coordinates, 1 geographic
  bool sentencias_ = false;
  AperturaPeriferico apertura_;
};

// The sky-plot area hands its taps to the page, in the area's pixels.
class CAreaCieloGPS : public CWnd {
 public:
  std::function<void(CPoint)> alTocar;
  void OnLButtonDown(UINT, CPoint p) override {
    if (alTocar) alTocar(p);
  }
};

class CPaginaSatelitesGPS : public CDialog {
 public:
  static constexpr int kPlantilla = 340;
  static constexpr int kIdCielo = 1257, kIdLista = 1258, kIdBarras = 1259, kIdActualizar = 1339;
  static constexpr int kIdAreaCielo = 1289, kIdInfo = 1436, kIdListaSatelites = 1395, kIdAreaBarras = 1583;
  static constexpr int kIdCuenta = 1598, kIdLeyenda = 1592;
  static constexpr UINT_PTR kTemporizador = 2;

  explicit CPaginaSatelitesGPS(CWnd* padre = nullptr) : CDialog(kPlantilla, padre) {}
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  // A tap at a point of the plot area: the nearest satellite described.
  void TocarCielo(CPoint p);
  void OnOK() override {}
  void OnCancel() override {}
  void Iniciar();
  void Vista(int vista);
  int VistaActual() const { return vista_; }

 private:
  void DibujarCielo();
  void LlenarLista();
  void DibujarBarras();

  int vista_ = 0;  // 0 sky plot, 1 list, 2 signal bars
  bool columnas_ = true;
  bool iniciada_ = false;
  CLienzoGrafico lienzo_;
  int radio_ = 0;
  CicloBarrasSenal ciclo_;
  CListCtrl lista_;
  CAreaCieloGPS area_;
  struct Marca {
    int x, y, indice;
  };
  std::vector<Marca> marcas_;
};

class CPaginaEnlaceRadio : public CDialog {
 public:
  static constexpr int kPlantilla = 341;
  static constexpr int kIdReiniciar = 1257;
  static constexpr UINT_PTR kTemporizador = 3;

  explicit CPaginaEnlaceRadio(CWnd* padre = nullptr) : CDialog(kPlantilla, padre) {}
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  void OnOK() override {}
  void OnCancel() override {}
  void Iniciar();
  void Refrescar();

 private:
  bool iniciada_ = false;
};

// The data-loss check of both refreshing pages: a receiver silent for more
// than 3 s has its data reset, with the fatal-error sound, on every tick.
void RevisarSilencioReceptor();
// Detected and used satellites into 1083 and 1067.
void MostrarCuentaSatelites(CWnd* pagina);
void MostrarSolucion(CWnd* pagina);
