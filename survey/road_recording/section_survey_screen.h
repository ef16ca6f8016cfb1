#pragma once
// The cross-section survey's live screen: the map around the rover with
// the alignment and the section lines, every 500 ms how far the rover is
// from the current station's section line and where across the road, a
// store that adds the point to the section, the points file and the
// observation file, stepping through the stations and editing a section.
#include <string>

#include "project/code_library.h"
#include "project/line_work.h"
#include "survey/road_recording/section_survey_logic.h"
#include "survey/stakeout/delayed_setup.h"
#include "survey/stakeout/graphic_screen_base.h"

class CDlgLevantamientoTransversal : public CDlgGraficoBase {
 public:
  explicit CDlgLevantamientoTransversal(CWnd* padre);
  ~CDlgLevantamientoTransversal() override;

  // 1 ready; 0 after the message naming what failed.
  int Preparar(const char* rutaEje, const char* rutaSecciones, const char* rutaPuntos, const ListaPKTransversal& lista,
               double tolerancia, bool pedirCodigo, const char* rutaReferencia, double excesoIzquierdo,
               double excesoDerecho);

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Both write the current section back first; ignored while setting up.
  void OnOK() override;
  void OnCancel() override;

  void MostrarPosicion();
  // The store behind button 473, then the point drawn.
  void OnBotonGrabar();
  int GrabarPunto();
  // 0 previous, 1 next, 3 the typed station.
  int CambiarPK(int modo, const char* texto = "");
  void IrAPK();
  void EditarPuntos();

  LevantamientoTransversal& Logica() { return logica_; }
  bool Inicializando() const { return inicializando_; }
  const char* UltimoCodigo() const { return ultimoCodigo_; }

 private:
  void PrepararPantalla();
  void CargarDibujo();
  void CrearLineas();
  void CargarTransversal();
  void DibujarTransversal();
  int GuardarTransversal(bool redibujar);
  void DibujarPunto(const RegistroPunto& punto, const std::string& codigo);
  void Cerrar(bool aceptar);
  static void Menu(void* pantalla, int);

  LevantamientoTransversal logica_;
  PreparacionDiferida preparacion_;
  bool inicializando_ = false;
  char rutaSecciones_[256] = {}, rutaPuntos_[256] = {}, rutaReferencia_[256] = {};
  double excesoIzquierdo_ = 0.0, excesoDerecho_ = 0.0;
  char ultimoCodigo_[256] = {};
  ListaCodigos codigoTransversal_;
  ListaLineas lineas_{128};
};
