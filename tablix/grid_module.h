#pragma once
// The state of one table, filled by the exports and read by the grid
// screen. Iniciar starts it afresh, so nothing of a table shown before in
// the same load carries over.
#include <string>
#include <vector>

#include "platform/ui/types.h"
#include "tablix/column_rules.h"
#include "tablix/table_adapter.h"

class CDlgRejilla;

// One queued cell: the first filling of the grid, and each cell's value
// before its latest edit.
// A table queues a cell a position: kept small, faces apart.
struct CeldaRejilla {
  int fila = 0;
  int columna = 0;
  unsigned mascara = 0;  // 1 text, 2 image, 16 background, 128 font
  COLORREF fondo = 0;
  int cara = -1;  // the face of the font bit, in EstadoRejilla::caras
  std::string texto;
};
inline constexpr unsigned kMascaraTexto = 1, kMascaraImagen = 2, kMascaraFondo = 16, kMascaraFuente = 128;

struct EstadoRejilla {
  CTablaGrid* adaptador = nullptr;
  std::string carpetaMensajes;
  bool edicionPendiente = false;
  std::string opcionMenu;
  bool hayOpcionMenu = false;
  std::string etiqueta;
  std::vector<int> anchosGuardados;  // entry 0 the row, then one width a column
  std::string ultimoFichero;
  std::vector<ColumnaRejilla> columnas;
  int filas = 0;
  int numColumnas = 0;
  std::string fichero;
  int columnaBusqueda = 0;
  std::vector<CeldaRejilla> celdas;
  std::vector<std::string> caras;  // the faces the queued cells name
  std::vector<std::string> opciones;
  int columnaLista = -1;
  int estiloLista = 0;
  bool marcaImagen = false;
  int boton1 = 0;
  std::string tituloBoton1;
  int boton2 = 0;
  bool menuElementos = false, menuCoordenadas = false;
  bool ocultarInsertar = false, ocultarEliminar = false, ocultarDeshacer = false, ocultarBuscar = false;
  bool dobleClic = false;
  int teclado = 0;
  bool edicionSimple = false;
  bool mostrarUltimos = false;
  CDlgRejilla* dialogo = nullptr;
};

EstadoRejilla& Rejilla();

// The queued cell of a grid position, or null.
CeldaRejilla* CeldaEnCola(int fila, int columna);
// The number of a face in the faces of the queue, added when new.
int CaraEnCola(const std::string& cara);
// Keeps the queue in step with the grid: rows deleted (ascending) or one
// appended at the end.
void ColaFilasBorradas(const std::vector<int>& filasAscendentes);

// The rows a row list names ("3,5"): numbers of data rows (1 to filas-1)
// only, each once, ascending.
std::vector<int> LeerFilas(const char* texto, int filas);

// The stored widths of a tag, and the last file shown under it.
void LeerAnchos(const std::string& etiqueta, std::vector<int>& anchos, std::string& ultimoFichero);
// "%d," of the focus row, then of every width.
std::string TextoAnchos(int filaFoco, const std::vector<int>& anchos);
void GuardarAnchos(const std::string& etiqueta, const std::string& texto, const std::string& fichero);
