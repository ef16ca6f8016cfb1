// The view's layers, the program-wide visibilities and the shared vertex list.
#include "mapview/vista_mapa.h"

#include "mapview/cargador_shape.h"
#include "mapview/servicios_mapa.h"
#include "platform/gdi/gdi.h"
#include "shell/message_catalogue.h"

namespace {
using Bloqueo = std::lock_guard<std::recursive_mutex>;
}

void CVistaMapa::CrearCapa(const char* nombre) {
  Bloqueo c(cerrojo_);
  if (!dibujo_.ExisteCapa(nombre)) dibujo_.AnadirCapa(nombre);
}

void CVistaMapa::BorrarCapa(const char* nombre) {
  Bloqueo c(cerrojo_);
  dibujo_.BorrarCapa(nombre);
}

void CVistaMapa::BorrarCapas() {
  Bloqueo c(cerrojo_);
  while (dibujo_.NumeroCapas() > 0) dibujo_.BorrarCapaIndice(dibujo_.NumeroCapas() - 1);
}

void CVistaMapa::VaciarCapa(const char* nombre) {
  Bloqueo c(cerrojo_);
  if (CCapaDibujo* capa = dibujo_.Capa(nombre)) capa->Vaciar();
}

void CVistaMapa::VaciarCapas() {
  Bloqueo c(cerrojo_);
  dibujo_.VaciarCapas();
}

void CVistaMapa::AnadirEntidad(const char* capa, CEntidadDibujo* entidad) {
  if (!entidad) return;
  Bloqueo c(cerrojo_);
  CrearCapa(capa);
  dibujo_.AnadirEntidad(capa, entidad);
}

void CVistaMapa::ReindexarEntidad(CEntidadDibujo* entidad) {
  Bloqueo c(cerrojo_);
  for (int i = 0; i < dibujo_.Numero(); ++i)
    if (dibujo_.Elemento(i).ReindexarEntidad(entidad)) return;
}

void CVistaMapa::FijarCapaVisible(const char* nombre, int visible) {
  Bloqueo c(cerrojo_);
  dibujo_.FijarVisible(nombre, visible);
  if (MismoNombreCapa(nombre, ObtenerMensaje(0, 4, 141))) bandaInferior_ = visible ? 20 : 0;
}

int CVistaMapa::CapaVisible(const char* nombre) const {
  Bloqueo c(cerrojo_);
  return dibujo_.EsVisible(nombre);
}

int CVistaMapa::BandaInferiorVisible() const { return CapaVisible(ObtenerMensaje(0, 4, 141)); }

void CVistaMapa::CambiarBandaInferior(int visible) {
  Bloqueo c(cerrojo_);
  if (mantenerVisibilidades_) GuardarVisibilidadCapas();
  if ((visible ? 1 : 0) == BandaInferiorVisible()) return;
  escala_ = kEscalaSinFijar;
  ventana_ = CCaja();
  CrearImagenVista();
  historial_.Vaciar();
  modo_ = modoPorDefecto_;
  Regenerar();
}

void CVistaMapa::CopiarListaCapas(CDibujo& destino) const {
  Bloqueo c(cerrojo_);
  for (int i = 0; i < dibujo_.Numero(); ++i) {
    CCapaDibujo copia(dibujo_.Elemento(i).Nombre());
    copia.FijarVisible(dibujo_.Elemento(i).EsVisible());
    destino.Anadir(copia);
  }
}

void CVistaMapa::GuardarVisibilidadCapas() {
  Bloqueo c(cerrojo_);
  const char* capaEscala = ObtenerMensaje(0, 4, 141);
  for (int i = 0; i < dibujo_.Numero(); ++i) {
    const CCapaDibujo& capa = dibujo_.Elemento(i);
    if (!MismoNombreCapa(capa.Nombre(), capaEscala)) gVisibilidadCapas.Fijar(capa.Nombre(), capa.EsVisible());
  }
}

void CVistaMapa::RestaurarVisibilidadCapas() {
  Bloqueo c(cerrojo_);
  for (int i = 0; i < gVisibilidadCapas.Numero(); ++i) {
    char nombre[kLongitudNombreCapa + 1];
    int visible = 0;
    gVisibilidadCapas.Obtener(i, nombre, visible);
    CrearCapa(nombre);
    dibujo_.FijarVisible(nombre, visible);
  }
}

void CVistaMapa::BorrarListaCapasGuardada() { gVisibilidadCapas.Vaciar(); }

int CVistaMapa::NumeroEntidades() const {
  Bloqueo c(cerrojo_);
  return dibujo_.NumeroEntidades();
}

void CVistaMapa::FijarColorEntidad(CEntidadDibujo* entidad, COLORREF color) {
  if (entidad) entidad->FijarColor(color);
}

void CVistaMapa::FijarColorIndiceEntidad(CEntidadDibujo* entidad, int indice) {
  if (entidad) entidad->FijarColorIndice(indice);
}

// --- Shared vertex list ---

int CVistaMapa::NuevoNumeroPolilinea() {
  Bloqueo c(cerrojo_);
  return contadorPolilineas_++;
}

int CVistaMapa::NumeroVertices() const {
  Bloqueo c(cerrojo_);
  return vertices_.Numero();
}

int CVistaMapa::AnadirVertice(double x, double y, double z) {
  Bloqueo c(cerrojo_);
  return vertices_.Anadir(CPunto3D(x, y, z));
}

void CVistaMapa::ObtenerVertice(int i, double& x, double& y, double& z) const {
  Bloqueo c(cerrojo_);
  const CPunto3D& p = vertices_[i];
  x = p.x;
  y = p.y;
  z = p.z;
}

void CVistaMapa::RegistrarPolilinea() {
  Bloqueo c(cerrojo_);
  ++polilineasVivas_;
}

void CVistaMapa::LiberarVertices(int primero, int ultimo) {
  Bloqueo c(cerrojo_);
  if (polilineasVivas_ > 0) --polilineasVivas_;
  if (polilineasVivas_ == 0) {
    vertices_.Vaciar();
    return;
  }
  // Vertices at the end of the list go back to it at once.
  if (primero >= 0 && ultimo >= primero && ultimo == vertices_.Numero() - 1)
    vertices_.Eliminar(primero, ultimo - primero + 1);
}

void CVistaMapa::CargarDxf(const char* ruta, CWnd* dialogo, int idTexto, CProgressCtrl* progreso) {
  CImportadorDxf importador;
  importador.CargarCache(ruta, *this, dialogo, idTexto, progreso);
}

void CVistaMapa::CargarShape(const char* ruta, CWnd*, int, CProgressCtrl*) {
  CCargadorShape cargador;
  cargador.Cargar(ruta, *this);
}
