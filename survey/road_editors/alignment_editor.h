#pragma once
// The alignment element editor: one alignment file typed in or corrected
// element by element, the rules in CEdicionEje, the file read once and
// written back only when the user agrees.
#include "road/edicion_eje.h"
#include "shell/framework/bitmap_button.h"
#include "shell/framework/dlg_base.h"
#include "survey/road_editors/record_navigator_buttons.h"

class CDlgEdicionEjes : public CDlgBase, public CEdicionEje {
 public:
  static constexpr int kPlantilla = 136;
  static constexpr int kIdPK = 1083, kIdX = 1077, kIdY = 1078, kIdAcimut = 1149, kIdParametro = 1148,
                       kIdRadio = 1145, kIdLongitud = 1429, kIdEtiquetaLongitud = 2147;
  static constexpr int kIdPrimero = navegador::kIdPrimero, kIdAnterior = navegador::kIdAnterior,
                       kIdSiguiente = navegador::kIdSiguiente, kIdUltimo = navegador::kIdUltimo,
                       kIdBorrar = navegador::kIdBorrar, kIdBuscar = navegador::kIdBuscar,
                       kIdNuevo = navegador::kIdNuevo, kIdCancelar = 1024;
  // Opening modes: a file without records, a record to edit, the first record.
  static constexpr int kModoNuevo = 1, kModoRegistro = 2, kModoPrimero = 3;

  explicit CDlgEdicionEjes(CWnd* padre);

  char ruta[256] = {};
  int modo = kModoRegistro;
  int elemento = -1;  // -1: the last record

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnCancel() override;

  virtual void PrepararEdicion();
  // 0 when a record of an existing file cannot be read.
  int CargarRegistros();
  // Asks (0,9,102); false only when the answer was yes and the file could
  // not be written.
  bool GuardarRegistros();
  int ValidarCampos();
  static int MascaraSegunAnterior(const CVectorBloques<RegistroElementoEje>& registros, int i);

  // The display callbacks.
  void MostrarTipo(int habilitar, const char* texto) override;
  void MostrarPK(int habilitar, const char* texto) override;
  void MostrarX(int habilitar, const char* texto) override;
  void MostrarY(int habilitar, const char* texto) override;
  void MostrarAzimut(int habilitar, const char* texto) override;
  void MostrarRadio(int habilitar, const char* texto) override;
  void MostrarParametro(int habilitar, const char* texto) override;
  void MostrarLongitud(int habilitar, const char* texto) override;
  void NuevoElemento(int indice) override;
  void LimpiarCampos() override;
  void MostrarElemento(int indice) override;
  void MostrarError(const char* texto) override;
  void ActualizarPantalla() override;

 private:
  void Campo(int id, int habilitar, const char* texto);
  void CambioCampo(int id);
  bool Siguiente();
  void EstadoAnterior();
  void IrA(int i);
  void Buscar();
  void Borrar();

  CEjeHorizontal eje_;
  // The editor's own texts are being shown: their change notices are not edits.
  bool mostrando_ = false;
  CBotonBitmap botones_[7];
};

// The alignment editor on the job's alignment: at its last record, or on a
// new alignment when the file has none. 0 when the job has no alignment.
int EditarEje(CWnd* padre);
