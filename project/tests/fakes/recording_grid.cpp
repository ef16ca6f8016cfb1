// A grid library for tests: it records every call the program makes, one
// line each, in the file named by FIELDORA_GRID_LOG, and plays the user
// of the grid from the file named by FIELDORA_GRID_SCRIPT: one block of
// actions a showing, blocks separated by "---". Actions: "editar f c text",
// "insertar", "borrar f", "pulsar f", "fila f" (the current row), "menu",
// "aceptar", "cancelar".
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tablix/table_adapter.h"

#define GRID_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

CTablaGrid* gTabla = nullptr;
bool gTerminado = false;

void Anotar(const std::string& linea) {
  const char* ruta = std::getenv("FIELDORA_GRID_LOG");
  if (!ruta) return;
  std::ofstream f(ruta, std::ios::app | std::ios::binary);
  f << linea << '\n';
}

std::string T(const char* t) { return t ? t : "(null)"; }

// How many showings this log holds already.
int Mostradas() {
  const char* ruta = std::getenv("FIELDORA_GRID_LOG");
  if (!ruta) return 0;
  std::ifstream f(ruta, std::ios::binary);
  std::string l;
  int n = 0;
  while (std::getline(f, l))
    if (l.rfind("MostrarGrid", 0) == 0) ++n;
  return n;
}

std::vector<std::string> Acciones(int bloque) {
  std::vector<std::string> r;
  const char* ruta = std::getenv("FIELDORA_GRID_SCRIPT");
  if (!ruta) return r;
  std::ifstream f(ruta, std::ios::binary);
  std::string l;
  int b = 0;
  while (std::getline(f, l)) {
    if (l == "---") {
      ++b;
      continue;
    }
    if (b == bloque && !l.empty()) r.push_back(l);
  }
  return r;
}

void Ejecutar(const std::string& accion) {
  std::istringstream in(accion);
  std::string que;
  in >> que;
  if (que == "editar") {
    int f = 0, c = 0;
    in >> f >> c;
    std::string texto;
    std::getline(in, texto);
    if (!texto.empty() && texto[0] == ' ') texto.erase(0, 1);
    if (!gTabla->HayDatos()) gTabla->FilaInsertada();
    gTabla->CeldaEditada(f, c, texto.c_str());
  } else if (que == "insertar") {
    gTabla->FilaInsertada();
  } else if (que == "borrar") {
    int f = 0;
    in >> f;
    if (gTabla->HayDatos()) gTabla->FilaBorrada(f);
  } else if (que == "pulsar") {
    int f = 0;
    in >> f;
    gTabla->CeldaPulsada(f, 0);
  } else if (que == "fila") {
    int f = 0;
    in >> f;
    gTabla->FijarFilaActual(f);
  } else if (que == "menu") {
    gTabla->OpcionMenuTitulo();
  } else if (que == "aceptar") {
    gTabla->Modificado = 1;
  } else if (que == "cancelar") {
    gTabla->Modificado = 0;
  }
}

struct AlDescargar {
  ~AlDescargar() { Anotar("Descargar"); }
} gAlDescargar;

}  // namespace

GRID_EXPORT void Iniciar(CTablaGrid* t) {
  gTabla = t;
  Anotar("Iniciar");
}
GRID_EXPORT void SetEtiqueta(const char* t) { Anotar("SetEtiqueta " + T(t)); }
GRID_EXPORT void Campos(char* t) { Anotar("Campos " + T(t)); }
#ifndef GRID_SIN_ENTRADAS
GRID_EXPORT int NumDeFilas(int n) {
  Anotar("NumDeFilas " + std::to_string(n));
  return 9;
}
GRID_EXPORT int NuevaOpcionMenuTitulo(const char* t) {
  Anotar("NuevaOpcionMenuTitulo " + T(t));
  return 1;
}
#endif
GRID_EXPORT void NombreFichero(const char* t) { Anotar("NombreFichero " + T(t)); }
GRID_EXPORT void RellenarGrid(int f, int c, const char* t, const char* fuente) {
  if (!std::getenv("FIELDORA_GRID_LOG")) return;  // the benchmarks' 500 000 cells
  Anotar("RellenarGrid " + std::to_string(f) + " " + std::to_string(c) + " " + T(t) + "|" + T(fuente));
}
GRID_EXPORT void ActualizarCelda(int f, int c, const char* t, const char* fuente) {
  Anotar("ActualizarCelda " + std::to_string(f) + " " + std::to_string(c) + " " + T(t) + "|" + T(fuente));
}
GRID_EXPORT void MostrarGrid(int modo) {
  int bloque = Mostradas();
  Anotar("MostrarGrid " + std::to_string(modo));
  gTerminado = false;
  if (!gTabla) return;
  gTabla->Modificado = 0;
  for (const std::string& a : Acciones(bloque)) {
    if (gTerminado) break;
    Ejecutar(a);
  }
}
GRID_EXPORT void TerminarGrid() {
  Anotar("TerminarGrid");
  gTerminado = true;
}
GRID_EXPORT void RellenarCombos(int c, char* origen, int estilo) {
  Anotar("RellenarCombos " + std::to_string(c) + " " + T(origen) + " " + std::to_string(estilo));
}
GRID_EXPORT void ActivarBoton(int id, const char* t) { Anotar("ActivarBoton " + std::to_string(id) + " " + T(t)); }
GRID_EXPORT void CampoBusqueda(int c) { Anotar("CampoBusqueda " + std::to_string(c)); }
#define GRID_SWITCH(nombre) \
  GRID_EXPORT void nombre(int a) { Anotar(#nombre " " + std::to_string(a)); }
GRID_SWITCH(HabilitarMenuElementosRep)
GRID_SWITCH(HabilitarMenuCoordenadasRep)
GRID_SWITCH(DeshabilitarBInsertar)
GRID_SWITCH(DeshabilitarBEliminar)
GRID_SWITCH(DeshabilitarBDeshacer)
GRID_SWITCH(DeshabilitarBBuscar)
GRID_SWITCH(SetEstadoTeclado)
GRID_SWITCH(DeshabilitarEdicionMultiple)
GRID_SWITCH(MostrarUltimos)
GRID_EXPORT void EliminarFila(char* filas) {
  Anotar("EliminarFila " + T(filas));
  if (!gTabla || !filas) return;
  std::vector<int> lista;
  std::stringstream in(filas);
  std::string pieza;
  while (std::getline(in, pieza, ','))
    if (!pieza.empty()) lista.push_back(std::atoi(pieza.c_str()));
  // Each deletion shifts the rows after it.
  int hechas = 0;
  for (int fila : lista) {
    if (fila < 1) continue;
    if (gTabla->HayDatos()) gTabla->FilaBorrada(fila - 1 - hechas);
    ++hechas;
  }
}
