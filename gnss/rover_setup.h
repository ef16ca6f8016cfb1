#pragma once
// The rover set-up: before a measuring or stake-out screen opens, the rover
// is found ready or configured with the survey style, and a base that the
// receiver reports is recorded in the job.
#include "shell/framework/bitmap_button.h"
#include "shell/framework/dlg_base.h"

// The geographic position of the base last reported during a link wait
// (latitude and longitude in NMEA form, ellipsoidal height); unset when none.
extern double gPosicionBaseRecibida[3];
void ReiniciarPosicionBaseRecibida();

// A name as the blank-separated points file can hold it: blanks and tabs
// become '_'.
void NombrePuntoSeguro(char* nombre);

class CDlgConfigurarMovil : public CDlgBase {
 public:
  static constexpr int kPlantilla = 223;
  static constexpr int kIdAltura = 1277, kIdAntena = 1147, kIdEstacion = 2148;

  explicit CDlgConfigurarMovil(CWnd* padre);

  // 1 when the caller may open its screen. ask 0 always shows the set-up.
  int PrepararMovil(int modo, int preguntar);

  char rutaEstilo[260] = {};

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  int Iniciar();
  void Terminar();
  void AnadirBaseRecibida(const char* nombre, const char* puntoMontaje, double x, double y, double z);

  int modo_ = 0;
  char ficheroPuntos_[256] = {};
  CBotonBitmap antena_;
  CComboBox estaciones_;
};

// The rover set-up as the bars and the menus run it; 1 when ready.
int PrepararMovil(CWnd* padre, int modo, int preguntar);
