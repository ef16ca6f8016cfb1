#pragma once
// Starting a base receiver: on its own position, on a point of the job or
// on a typed position in one of three coordinate kinds, checked against the
// receiver's own position. A started base becomes the job's current base.
#include "gnss/current_position.h"
#include "shell/framework/bitmap_button.h"
#include "shell/framework/dlg_base.h"

// Dialog ends besides OK and Cancel.
inline constexpr int kBaseIniciada = -1000;
inline constexpr int kBaseSinPreparar = -2000;

// How far (plan metres) a given base may lie from the receiver's position.
inline constexpr double kDistanciaMaximaBase = 100.0;

class CDlgConfigurarBase : public CDlgBase {
 public:
  static constexpr int kPlantilla = 222;
  static constexpr int kIdNombre = 1283, kIdAltura = 1052, kIdAntena = 1147, kIdPostproceso = 1661,
                       kIdFicheroBruto = 1053, kIdAuto = 1282, kIdIniciar = 1347, kIdEstacion = 2148;
  static constexpr int kIdGeograficas = 1244, kIdProyectadas = 1245, kIdLocales = 1246;
  static constexpr int kIdNorte = 1181, kIdSur = 1182, kIdEste = 1183, kIdOeste = 1184;
  static constexpr int kIdGradosLatitud = 1216, kIdMinutosLatitud = 1219, kIdSegundosLatitud = 1220;
  static constexpr int kIdGradosLongitud = 1221, kIdMinutosLongitud = 1222, kIdSegundosLongitud = 1223;
  static constexpr int kIdCota = 1286, kIdX = 1289, kIdY = 1287;

  // modo 0: the base finds its own position; 1: a point of the file (set
  // the point below); 2: typed.
  CDlgConfigurarBase(CWnd* padre, int modo);

  char rutaEstilo[260] = {};
  char nombrePunto[64] = {};
  double xPunto = 0.0, yPunto = 0.0, zPunto = 0.0;

  BOOL OnInitDialog() override;
  // The base is started by "Iniciar" alone.
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  int Tipo() const { return tipo_; }

 private:
  int Preparar();
  void MostrarTipo();
  void MostrarValores();
  void PonerHemisferios(int norte, int este);
  int ValidarCampos();
  int ValidarCoordenadas();
  // The entries of the shown kind to the other two; 0 after its message.
  int ConvertirEntradas();
  void CambiarTipo(int tipo);
  void Auto();
  void Iniciar();
  void ProponerFicheroBruto();

  int modo_;
  int tipo_ = 1;  // 0 geographic, 1 projected, 2 local
  double latitud_ = kGPSSinValor, longitud_ = kGPSSinValor, altura_ = kGPSSinValor;
  double proyectada_[3] = {kGPSSinValor, kGPSSinValor, kGPSSinValor};
  double local_[3] = {kGPSSinValor, kGPSSinValor, kGPSSinValor};
  PosicionGPS auto_;
  bool hayAuto_ = false;
  double alturaEstilo_ = 0.0;
  char ficheroPuntos_[256] = {};
  CBotonBitmap antena_;
  CComboBox estaciones_;
};
