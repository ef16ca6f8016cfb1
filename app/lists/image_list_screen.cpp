#include "app/lists/image_list_screen.h"

#include <cstdio>

#include "app/lists/image_check.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/vista_mapa.h"
#include "project/file_browser_screen.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"

namespace {

enum OpcionImagenes { kAnadir, kMostrar, kQuitar };

std::string ConBlanco(int f, int g, int i) { return std::string(" ") + ObtenerMensaje(f, g, i); }

void CargarImagenes(CVistaMapa* v, void*, CDlgVistaGrafica* d) {
  CDlgCargaDibujo carga(d);
  carga.Cargar(v, {kCargaImagenes}, "");
  v->DibujarBarraBotones();
  v->CrearBarraBotones();
  v->Regenerar();
  if (v->ObtenerEscala() == kEscalaSinFijar) v->VerEscalaGuardada();
  v->Redibujar();
}

// The nearest entity of any layer to the last tapped point.
void InformacionImagenes(CVistaMapa* v, void*) {
  double x = kCoordenadaSinFijar, y = kCoordenadaSinFijar;
  v->ObtenerUltimoPunto(x, y);
  if (x == kCoordenadaSinFijar || y == kCoordenadaSinFijar) return;
  CVectorBloques<TextoCorto> capas(128);
  capas.Anadir(TextoCorto(ObtenerMensaje(0, 4, 148)));
  InfoEntidad info;
  v->BuscarInfoEntidades(info, x, y, capas);
  v->MostrarInfoEntidad(info);
}

}  // namespace

CDlgArbolProgreso::CDlgArbolProgreso(CWnd* padre) : CDlgListaFicheros(kComponenteImagenes, padre) {
  AnadirBotonCancelar();
  AnadirBotonTitulo(MostrarMenu, this, 0);
}

BOOL CDlgArbolProgreso::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 2, 2));
  return CDlgListaFicheros::OnInitDialog();
}

void CDlgArbolProgreso::MostrarMenu(void* dlg, int) {
  auto* d = static_cast<CDlgArbolProgreso*>(dlg);
  d->VaciarMenuEmergente();
  d->AnadirOpcionMenu(3, ObtenerMensaje(0, 2, 2), nullptr, nullptr, 0);
  d->AnadirOpcionMenu(0, ConBlanco(0, 9, 33).c_str(), Opcion, d, kAnadir);
  d->AnadirOpcionMenu(0, ConBlanco(0, 9, 34).c_str(), Opcion, d, kMostrar);
  d->AnadirOpcionMenu(0, ConBlanco(0, 2, 48).c_str(), Opcion, d, kQuitar);
  d->MostrarMenuEmergente();
}

void CDlgArbolProgreso::Opcion(void* dlg, int opcion) {
  auto* d = static_cast<CDlgArbolProgreso*>(dlg);
  if (opcion == kAnadir) d->AnadirImagenProyecto();
  if (opcion == kMostrar) d->MostrarImagenesProyecto();
  if (opcion == kQuitar) d->QuitarImagenProyecto();
}

void CDlgArbolProgreso::AnadirImagenProyecto() {
  char ruta[CDlgSeleccionFichero::kLongitudRuta];
  if (!ElegirFicheroLista(ruta, "", CDlgSeleccionFichero::kModoAbrir, ObtenerMensaje(0, 6, 119), 7)) return;
  CVectorBloques<TextoNombre> lista(128);
  if (!LeerListaTrabajo(kComponenteImagenes, lista)) return;
  // An image already listed is no addition, however full the list.
  if (EstaEnLista(lista, ruta)) return;
  if (lista.Numero() >= kMaximoFicherosLista) {
    char m[300];
    FormatearMensaje(m, sizeof m, ObtenerMensaje(0, 10, 26), {kMaximoFicherosLista});
    MensajeAviso(m);
    return;
  }
  if (!ComprobarImagenLista(ruta)) return;
  if (FijarFicheroProyecto(ruta, kComponenteImagenes) != 1) return;
  RecordarCarpeta(ruta);
  LlenarArbol();
  // The map screens rebuild their layers with the new image.
  CVistaMapa::BorrarListaCapasGuardada();
}

void CDlgArbolProgreso::QuitarImagenProyecto() {
  std::string ruta;
  if (!EntradaSeleccionada(ruta)) return;
  RecordarCarpeta(ruta);
  QuitarFicheroProyecto(ruta.c_str(), kComponenteImagenes);
  LlenarArbol();
}

void CDlgArbolProgreso::MostrarImagenesProyecto() {
  CDlgVistaGrafica vista(this);
  vista.FijarTituloVista(ObtenerMensaje(0, 2, 2));
  vista.FijarAlCargar(CargarImagenes, nullptr);
  vista.m_vista.FijarBotonPropietario(InformacionImagenes, nullptr, 1);
  vista.DoModal();
}
