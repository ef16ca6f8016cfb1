#include "project/grid_binding.h"

#include <cstdio>
#include <string>

#include "shell/program_folders.h"
#include "tablix/grid_exports.h"

namespace {

// The entry of that name, or null: looked up anew at each call.
template <class F>
F Entrada(const CEnlaceGrid& e, const char* nombre) {
  return reinterpret_cast<F>(e.ObtenerFuncion(nombre));
}

// The library splits some texts in place: it gets a copy of ours.
template <class F>
void ConCopia(const CEnlaceGrid& e, const char* nombre, const char* texto) {
  if (F f = Entrada<F>(e, nombre)) {
    std::string copia = texto ? texto : "";
    f(copia.data());
  }
}

template <class F, class... A>
void Llamar(const CEnlaceGrid& e, const char* nombre, A... args) {
  if (F f = Entrada<F>(e, nombre)) f(args...);
}

const char* T(const char* t) { return t ? t : ""; }

}  // namespace

void RutaBibliotecaGrid(char* ruta, std::size_t tamano) { std::snprintf(ruta, tamano, "%sTablix.dll", gCarpetaDatos); }

int CEnlaceGrid::Cargar(const char* ruta) {
  rellenar_ = nullptr;
  rellenarBuscado_ = false;
  return CModuloDLL::Cargar(ruta);
}

int CEnlaceGrid::Descargar() {
  rellenar_ = nullptr;
  rellenarBuscado_ = false;
  return CModuloDLL::Descargar();
}

void CEnlaceGrid::Iniciar(CTablaGrid* tabla) {
  char ruta[256];
  RutaBibliotecaGrid(ruta, sizeof ruta);
  if (!Cargar(ruta)) return;
  Llamar<FnIniciar>(*this, kExportIniciar, tabla);
}

void CEnlaceGrid::SetEtiqueta(const char* t) { Llamar<FnSetEtiqueta>(*this, kExportSetEtiqueta, T(t)); }
void CEnlaceGrid::Campos(const char* t) { ConCopia<FnCampos>(*this, kExportCampos, t); }
int CEnlaceGrid::NumDeFilas(int filas) {
  auto f = Entrada<FnNumDeFilas>(*this, kExportNumDeFilas);
  return f ? f(filas) : 0;
}
void CEnlaceGrid::NombreFichero(const char* n) { Llamar<FnNombreFichero>(*this, kExportNombreFichero, T(n)); }
void CEnlaceGrid::RellenarGrid(int fila, int columna, const char* texto, const char* fuente) {
  if (!Cargado()) return;
  if (!rellenarBuscado_) {
    rellenar_ = Entrada<FnRellenarGrid>(*this, kExportRellenarGrid);
    rellenarBuscado_ = true;
  }
  if (rellenar_) rellenar_(fila, columna, T(texto), T(fuente));
}
void CEnlaceGrid::ActualizarCelda(int fila, int columna, const char* texto, const char* fuente) {
  Llamar<FnActualizarCelda>(*this, kExportActualizarCelda, fila, columna, T(texto), T(fuente));
}
void CEnlaceGrid::MostrarGrid(int modo) { Llamar<FnMostrarGrid>(*this, kExportMostrarGrid, modo); }
void CEnlaceGrid::TerminarGrid() { Llamar<FnTerminarGrid>(*this, kExportTerminarGrid); }
void CEnlaceGrid::RellenarCombos(int columna, const char* origen, int estilo) {
  if (auto f = Entrada<FnRellenarCombos>(*this, kExportRellenarCombos)) {
    std::string copia = T(origen);
    f(columna, copia.data(), estilo);
  }
}
void CEnlaceGrid::ActivarBoton(int id, const char* titulo) {
  Llamar<FnActivarBoton>(*this, kExportActivarBoton, id, T(titulo));
}
void CEnlaceGrid::CampoBusqueda(int c) { Llamar<FnCampoBusqueda>(*this, kExportCampoBusqueda, c); }
void CEnlaceGrid::HabilitarMenuElementosRep(int a) {
  Llamar<FnHabilitar>(*this, kExportHabilitarMenuElementosRep, a);
}
void CEnlaceGrid::HabilitarMenuCoordenadasRep(int a) {
  Llamar<FnHabilitar>(*this, kExportHabilitarMenuCoordenadasRep, a);
}
void CEnlaceGrid::DeshabilitarBInsertar(int a) { Llamar<FnHabilitar>(*this, kExportDeshabilitarBInsertar, a); }
void CEnlaceGrid::DeshabilitarBEliminar(int a) { Llamar<FnHabilitar>(*this, kExportDeshabilitarBEliminar, a); }
void CEnlaceGrid::DeshabilitarBDeshacer(int a) { Llamar<FnHabilitar>(*this, kExportDeshabilitarBDeshacer, a); }
void CEnlaceGrid::DeshabilitarBBuscar(int a) { Llamar<FnHabilitar>(*this, kExportDeshabilitarBBuscar, a); }
void CEnlaceGrid::SetEstadoTeclado(int e) { Llamar<FnHabilitar>(*this, kExportSetEstadoTeclado, e); }
void CEnlaceGrid::DeshabilitarEdicionMultiple(int a) {
  Llamar<FnHabilitar>(*this, kExportDeshabilitarEdicionMultiple, a);
}
void CEnlaceGrid::MostrarUltimos(int a) { Llamar<FnHabilitar>(*this, kExportMostrarUltimos, a); }
int CEnlaceGrid::NuevaOpcionMenuTitulo(const char* t) {
  auto f = Entrada<FnNuevaOpcionMenuTitulo>(*this, kExportNuevaOpcionMenuTitulo);
  return f ? f(T(t)) : 0;
}
void CEnlaceGrid::EliminarFila(const char* filas) { ConCopia<FnEliminarFila>(*this, kExportEliminarFila, filas); }
