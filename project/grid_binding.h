#pragma once
// The program's side of the grid table library: loaded by name for each
// table shown, every entry looked up at the moment it is called, unloaded
// when the table closes. A missing library or entry does nothing and gives 0.
#include "shell/library_module.h"

class CTablaGrid;

class CEnlaceGrid : public CModuloDLL {
 public:
  int Cargar(const char* ruta);
  int Descargar();

  // Unloads any library still held, then loads the grid library of the
  // data folder; (0,8,94) when it cannot.
  void Iniciar(CTablaGrid* tabla);
  void SetEtiqueta(const char* etiqueta);
  void Campos(const char* texto);
  int NumDeFilas(int filas);
  void NombreFichero(const char* nombre);
  void RellenarGrid(int fila, int columna, const char* texto, const char* fuente = "");
  void ActualizarCelda(int fila, int columna, const char* texto, const char* fuente = "");
  void MostrarGrid(int modo);
  void TerminarGrid();
  void RellenarCombos(int columna, const char* origen, int estilo);
  void ActivarBoton(int id, const char* titulo);
  void CampoBusqueda(int columna);
  void HabilitarMenuElementosRep(int activo);
  void HabilitarMenuCoordenadasRep(int activo);
  void DeshabilitarBInsertar(int activo);
  void DeshabilitarBEliminar(int activo);
  void DeshabilitarBDeshacer(int activo);
  void DeshabilitarBBuscar(int activo);
  void SetEstadoTeclado(int estado);
  void DeshabilitarEdicionMultiple(int activo);
  void MostrarUltimos(int activo);
  int NuevaOpcionMenuTitulo(const char* texto);
  void EliminarFila(const char* filas);

 private:
  // The one entry called for every cell, looked up once a load: its
  // address cannot change while the library stays loaded.
  void (*rellenar_)(int, int, const char*, const char*) = nullptr;
  bool rellenarBuscado_ = false;
};

// "%sTablix.dll" of the data folder, as the program names it (the library
// itself always comes from the installed folder).
void RutaBibliotecaGrid(char* ruta, std::size_t tamano);
