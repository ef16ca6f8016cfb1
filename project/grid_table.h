#pragma once
// What every table adapter shares: its column descriptions and their text
// for the grid library, the caption taken from its file, and one showing of
// the grid (settings, columns, rows, the modal grid, unloading).
#include <cstdint>
#include <functional>
#include <string>

#include "project/grid_binding.h"
#include "shell/block_vector.h"
#include "tablix/table_adapter.h"

struct ColumnaGrid {
  ColumnaGrid() = default;
  ColumnaGrid(const char* titulo, int tipoCelda, int tipoValor, int decimales, int editable, int permiteVacio,
              int permiteRepetidos, int textoLibre);
  char Titulo[256] = {};
  std::int32_t TipoCelda = 0;  // 0 text, 1 list, 2 colour
  std::int32_t TipoValor = 1;  // 0 text, 1 real, 2 integer
  std::int32_t Decimales = 0;
  std::int32_t Editable = 0;
  std::int32_t PermiteVacio = 0;
  std::int32_t PermiteRepetidos = 0;
  std::int32_t TextoLibre = 0;
};
using ListaColumnas = CVectorBloques<ColumnaGrid>;

// For each column its title, ";", and its seven numbers each closed by ";".
void CamposTexto(ListaColumnas columnas, std::string& texto);

// The caption (the path after its last backslash; empty without a path)
// and the catalogue folder the library reads its texts from.
void PrepararTablaGrid(CTablaGrid& tabla, const char* ruta);

// One showing, in the order the library needs: Iniciar, the table's own
// settings (its tag among them), Campos, NumDeFilas, NombreFichero, every
// cell, the modal grid, unloading. Nothing after Iniciar runs when the
// library cannot be loaded.
struct PasosTabla {
  std::function<void(CEnlaceGrid&)> ajustes;
  const ListaColumnas* columnas = nullptr;
  std::function<void(CEnlaceGrid&)> despuesCampos;
  int registros = 0;
  const char* nombre = "";
  std::function<void(CEnlaceGrid&)> antesCeldas;
  std::function<void(CEnlaceGrid&, int registro)> celdas;
  int modo = 0;
};
void MostrarTablaGrid(CEnlaceGrid& enlace, CTablaGrid& tabla, const PasosTabla& pasos);

// The numbers of the files and the screens.
std::string Texto3(double v);
std::string Texto4(double v);

// A failed write back: (0,11,5) names the file (its old content is kept).
int AvisarGrabacion(int resultado, const char* ruta);

// A text cut to a fixed field; false when it did not fit.
bool CopiarCampo(char* campo, std::size_t tamano, const char* texto);
