#pragma once
// What the stake-outs along a station list share: the target at a station
// and offset, the strip's previous and next station buttons and their keys.
#include <string>

#include "survey/stakeout/stakeout_screen.h"

class CDlgReplanteoListaPK : public CDlgReplanteo {
 public:
  // The stored point carries the design point.
  explicit CDlgReplanteoListaPK(CWnd* padre);

  // The target at a station and offset; 0 with the target as it was.
  int FijarObjetivoPK(double pk, double desplazamiento);
  // The mode's offset at a station; 0 after the message naming what is
  // missing.
  virtual int DesplazamientoEnPK(double& desplazamiento, double pk) = 0;
  // The target at a station, at the mode's offset there, and the views
  // told; 0 when nothing moved.
  int IrAPK(double pk);
  // To the listed station after (1) or before (0) the target; 0 when there
  // is none or nothing moved.
  int MoverPK(int direccion);
  // The same with the refresh held.
  void IrAPKVecino(int direccion);

  // The mode's texts of the status: what follows the target's station and
  // offset on its line, and the label of the design height.
  virtual std::string DetalleObjetivo() const { return ""; }
  virtual const char* EtiquetaCotaProyecto() const { return ""; }
  // The rover's station and offset in the mode's terms; 0 when it does not
  // project.
  virtual int ProyectarMovil(double& pk, double& desplazamiento) = 0;
  void Actualizar() override;

  void AnadirBotonesTira() override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  static void OnPKAnterior(void* pantalla, void*);
  static void OnPKSiguiente(void* pantalla, void*);
  // Asks for a station and goes there, with the refresh held.
  static void OnPedirPK(void* pantalla, int);

 protected:
  // The numeric and graphic modes from the settings, shared with the
  // guidance, and the mode's caption.
  void FijarModos(int numerico, int grafico);
  // The screen of stake-out mode `modo`: the map over `lineas` status
  // lines, the cancel button, the measuring bar and the title's menu.
  void DisponerPantalla(int modo, int lineas, FuncionMarco menu);
  // The point at the target stored under a name, a description (the tag is
  // added) and a tag; 1 stored.
  int GrabarObjetivo(const char* nombre, const char* descripcion, const char* etiqueta);
};
