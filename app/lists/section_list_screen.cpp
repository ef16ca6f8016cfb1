#include "app/lists/section_list_screen.h"

#include "platform/core/text.h"
#include "project/current_job.h"
#include "project/file_browser_screen.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/sections_table.h"
#include "road/normalizacion_transversales.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"

namespace {

enum OpcionTransversales { kAnadir, kAbrir, kQuitar };

std::string ConBlanco(int f, int g, int i) { return std::string(" ") + ObtenerMensaje(f, g, i); }

}  // namespace

void AbrirTablaTransversales(const char* ruta) {
  CTablaTransversales t(ruta);
  t.Mostrar(0);
  t.Grabar();
}

CDlgArbolCarpetas::CDlgArbolCarpetas(CWnd* padre) : CDlgListaFicheros(kComponenteModificados, padre) {}

BOOL CDlgArbolCarpetas::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 1, 12));
  AnadirBotonCancelar();
  AnadirBotonAceptar();
  if (!m_seleccion) AnadirBotonTitulo(MostrarMenu, this, 0);
  return CDlgListaFicheros::OnInitDialog();
}

void CDlgArbolCarpetas::OnOK() {
  if (m_seleccion) {
    std::string ruta;
    if (!EntradaSeleccionada(ruta)) return;
    plat::CopyBounded(m_rutaSeleccionada, sizeof m_rutaSeleccionada, ruta);
  }
  CDlgBase::OnOK();
}

void CDlgArbolCarpetas::MostrarMenu(void* dlg, int) {
  auto* d = static_cast<CDlgArbolCarpetas*>(dlg);
  d->VaciarMenuEmergente();
  d->AnadirOpcionMenu(3, ObtenerMensaje(0, 1, 12), nullptr, nullptr, 0);
  d->AnadirOpcionMenu(0, ConBlanco(0, 9, 33).c_str(), Opcion, d, kAnadir);
  d->AnadirOpcionMenu(0, ConBlanco(0, 1, 21).c_str(), Opcion, d, kAbrir);
  d->AnadirOpcionMenu(0, ConBlanco(0, 2, 48).c_str(), Opcion, d, kQuitar);
  d->MostrarMenuEmergente();
}

void CDlgArbolCarpetas::Opcion(void* dlg, int opcion) {
  auto* d = static_cast<CDlgArbolCarpetas*>(dlg);
  if (opcion == kAnadir) d->AnadirTransversalLista();
  if (opcion == kAbrir) d->AbrirTransversalSeleccionada();
  if (opcion == kQuitar) d->QuitarTransversalLista();
}

int CDlgArbolCarpetas::LugarEnLista(const std::string& ruta) {
  CVectorBloques<TextoNombre> lista(128);
  if (!LeerListaTrabajo(kComponenteModificados, lista)) return -1;
  // A listed file is no addition, however full the list.
  if (EstaEnLista(lista, ruta)) return 1;
  if (lista.Numero() < kMaximoFicherosLista) return 0;
  char m[300];
  FormatearMensaje(m, sizeof m, ObtenerMensaje(0, 10, 25), {kMaximoFicherosLista});
  MensajeAviso(m);
  return -1;
}

bool CDlgArbolCarpetas::AnadirALista(const std::string& ruta) {
  if (FijarFicheroProyecto(ruta.c_str(), kComponenteModificados) != 1) return false;
  RecordarCarpeta(ruta);
  return true;
}

void CDlgArbolCarpetas::HacerActual(const std::string& ruta) {
  AbrirTablaTransversales(ruta.c_str());
  plat::CopyBounded(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual, ruta);
}

void CDlgArbolCarpetas::AnadirTransversalLista() {
  char ruta[kLongitudRuta];
  if (!ElegirFicheroLista(ruta, "tra", CDlgSeleccionFichero::kModoAbrir, "", 0)) return;
  const int lugar = LugarEnLista(ruta);
  if (lugar < 0) return;
  if (lugar == 0) {
    if (!AnadirALista(ruta)) return;
    OrdenarFicheroTransversales(ruta);
    LlenarArbol();
    AbrirTablaTransversales(ruta);
  }
  plat::CopyBounded(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual, ruta);
}

void CDlgArbolCarpetas::AbrirTransversalSeleccionada() {
  std::string ruta;
  if (EntradaSeleccionada(ruta)) AbrirTablaTransversales(ruta.c_str());
}

void CDlgArbolCarpetas::QuitarTransversalLista() {
  std::string ruta;
  if (!EntradaSeleccionada(ruta)) return;
  RecordarCarpeta(ruta);
  if (QuitarFicheroProyecto(ruta.c_str(), kComponenteModificados) == 1 &&
      plat::EqualsNoCase(ruta, gFicheroTransversalesActual))
    gFicheroTransversalesActual[0] = '\0';
  LlenarArbol();
}
