#pragma once
// The table screen: the grid, six buttons under it and the title bar's OK,
// Cancel and menu. Every change the user makes goes back to the adapter.
#include <string>
#include <vector>

#include "platform/ui/grid_ctrl.h"
#include "shell/framework/bitmap_button.h"
#include "shell/framework/dlg_base.h"
#include "tablix/grid_module.h"
#include "tablix/queue_index.h"

class CDlgRejilla;

// The grid with the library's changes: the ends of the in-place edit and
// list, auto-sizing with the stored widths, and its data rows written from
// the queue as they are first shown or used.
class CRejillaTabla : public CGridCtrl {
 public:
  std::string OnEndInPlaceEdit(int row, int col, const std::string& text) override;
  std::string OnEndInPlaceList(int row, int col, const std::string& text, DWORD listStyle) override;
  int AutoSizeColumnWidth(int col, int how) override;
  void FillDeferredRow(int row) override;
  void DeferredCell(int row, int col, std::string& text, int& image) const override;

  // The screen that writes the queued cells; then the queue's rows moved.
  void FijarDialogo(CDlgRejilla* dialogo) { dialogo_ = dialogo; }
  void ColaCambiada() { indiceVigente_ = false; }

 private:
  const IndiceCola& Indice() const;
  CDlgRejilla* dialogo_ = nullptr;
  mutable IndiceCola indice_;
  mutable bool indiceVigente_ = false;
};

// The caption button (1005): its background picture and a centred caption.
class CBotonTexto : public CButton {
 public:
  void FijarTexto(const char* texto) { texto_ = texto ? texto : ""; }
  void CrearFuente(const char* cara, int alto);
  void FijarColores(COLORREF color, COLORREF colorInactivo) {
    color_ = color;
    inactivo_ = colorInactivo;
  }
  ~CBotonTexto() override;
  void DrawItem(DRAWITEMSTRUCT* item) override;
  // Gaining the focus or being enabled or disabled draws it again.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::string texto_;
  COLORREF color_ = RGB(255, 255, 255), inactivo_ = RGB(255, 255, 255);
  HFONT fuente_ = nullptr;
};

class CDlgRejilla : public CDlgBase {
  friend class CRejillaTabla;

 public:
  static constexpr int kPlantilla = 101;
  static constexpr UINT kMostrarPendiente = WM_APP + 0x51;
  static constexpr int kIdRejilla = 1001, kIdInsertar = 1002, kIdEliminar = 1003, kIdBuscar = 1004,
                       kIdBoton1 = 1005, kIdBoton2 = 1006, kIdDeshacer = 1007;

  CDlgRejilla(bool vista, CWnd* padre);
  ~CDlgRejilla() override {
    if (imagenes_) ImageList_Destroy(imagenes_);
  }

  BOOL OnInitDialog() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnCancel() override;

  // From the adapter's callbacks.
  void Terminar();
  void Actualizar();
  void ActualizarCelda(int fila, int columna, const std::string& texto, const std::string& fuente);
  void EliminarFilas(const std::vector<int>& filasAscendentes);
  int Filas() const { return rejilla_.GetRowCount(); }
  int FilaFoco() const { return rejilla_.GetFocusCell().row; }
  std::vector<int> Anchos() const;

 private:
  const ColumnaRejilla& Columna(int c) const;
  void PrepararCelda(int fila, int columna);
  void EscribirCelda(const CeldaRejilla& c);
  // What a queued cell shows: its text, and its image (-1 none).
  std::string TextoCelda(const CeldaRejilla& c) const;
  int ImagenCelda(const CeldaRejilla& c) const;
  bool HayDatos();
  void Pendiente(const std::string& texto);
  void InicioEdicion(int fila, int columna);
  void FinEdicion(int fila, int columna);
  void Aplicar(int columna, const std::string& texto, int desde, int hasta, bool colorPorNombre);
  void Insertar();
  void Eliminar();
  void Buscar();
  void Deshacer();
  void Boton1();
  void Boton2();
  void MenuTitulo();
  void Repetidos(bool coordenadas, bool borrar);
  void BorrarFilas(const std::vector<int>& filasAscendentes);
  bool Comprobar(bool avisar);
  void AbrirTecladoCelda(int fila, int columna);
  static void EnMenu(void* dlg, int opcion);
  static void EnBotonTitulo(void* dlg, int);

  bool vista_;
  bool cambiado_ = false;
  bool hayPendiente_ = false;
  std::string pendiente_;
  std::string ultimaBusqueda_;
  CRejillaTabla rejilla_;
  CBotonBitmap insertar_, eliminar_, buscar_, boton2_, deshacer_;
  CBotonTexto boton1_;
  HIMAGELIST imagenes_ = nullptr;
};

// Loads the library's catalogue from the adapter's folder; false when its
// COMUN.MSG is not there.
bool CargarCatalogoRejilla();
// Builds the screen from the table's state, runs it and keeps the widths.
void MostrarRejilla(bool vista);
// The module the library's templates are kept under.
HINSTANCE ModuloRejilla();
