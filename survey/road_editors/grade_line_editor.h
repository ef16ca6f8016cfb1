#pragma once
// The grade-line editor: the job's grade-line file vertex by vertex, each
// accepted change written to the file at once, the file kept sorted by
// station, a vertex's curve solved from whichever of Kv, tangent or sag the
// user types.
#include "road/elemento_rasante.h"
#include "shell/framework/bitmap_button.h"
#include "shell/framework/dlg_base.h"
#include "survey/road_editors/record_navigator_buttons.h"

class CDlgEdicionRasante : public CDlgBase {
 public:
  static constexpr int kPlantilla = 138;
  static constexpr int kIdPK = 1083, kIdCota = 1146, kIdKv = 1147, kIdTangente = 1143, kIdFlecha = 1144,
                       kIdEtiquetaKv = 1348;
  static constexpr int kIdPrimero = navegador::kIdPrimero, kIdAnterior = navegador::kIdAnterior,
                       kIdSiguiente = navegador::kIdSiguiente, kIdUltimo = navegador::kIdUltimo,
                       kIdBorrar = navegador::kIdBorrar, kIdNuevo = navegador::kIdNuevo,
                       kIdBuscar = navegador::kIdBuscar, kIdCancelar = 1024;
  // Opening modes: an empty file, the editor command, the grade-line table.
  static constexpr int kModoNuevo = 1, kModoEditor = 2, kModoTabla = 3;

  explicit CDlgEdicionRasante(CWnd* padre);

  char ruta[260] = {};
  int modo = kModoEditor;
  int elemento = 0;

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void Iniciar();
  void MostrarVertice();
  ElementoRasante Campos();
  bool ValidarCampos();
  bool GuardarVertice();
  void Mover(int i);
  void CambioCurva(int id);
  void EstadoNuevo();
  void Navegador(bool mostrar);
  void InsertarNuevo();
  void Borrar();
  void Buscar();
  void Texto(int id, const char* texto);
  void Numero(int id, double valor);

  bool nuevo_ = false;
  // The editor's own texts are being shown: their change notices re-solve nothing.
  bool mostrando_ = false;
  CBotonBitmap botones_[7];
};

// The grade-line editor on the job's grade line: at its last vertex, or on
// a new vertex when the file has none.
int EditarRasante(CWnd* padre);
