#include "mapview/dlg_capas_shape.h"

#include <cstdio>
#include <string>
#include <vector>

#include "mapview/dlg_carga_dibujo.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/servicios_mapa.h"
#include "mapview/vista_mapa.h"
#include "platform/core/text.h"
#include "project/file_browser_screen.h"
#include "project/job_file.h"
#include "shell/block_vector.h"
#include "shell/fixed_text.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"
#include "shell/framework/screen_bars.h"

namespace {

// The shapefile list's kind in the job file.
constexpr int kListaShapes = -1;

std::string Carpeta(const char* ruta) {
  char carpeta[TextoNombre::Capacidad()] = {};
  CarpetaDeRuta(carpeta, ruta);
  return carpeta;
}

std::string Nombre(const char* ruta) {
  char nombre[TextoNombre::Capacidad()] = {};
  NombreDeRuta(nombre, ruta);
  return nombre;
}

}  // namespace

CDlgCapasShape::CDlgCapasShape(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  FijarTitulo(ObtenerMensaje(0, 10, 79));
  AnadirBotonCancelar();
  AnadirBotonAceptar();
  AnadirBotonTitulo(&CDlgCapasShape::MenuContextual, this, 0);
}

void CDlgCapasShape::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdArbol, arbol_);
}

BOOL CDlgCapasShape::OnInitDialog() {
  CDlgBase::OnInitDialog();
  ColocarArbol();
  RellenarArbol();
  return TRUE;
}

// The template's tree starts under the title bar and fills the screen.
void CDlgCapasShape::ColocarArbol() {
  RECT cliente{};
  ::GetClientRect(m_hWnd, &cliente);
  const int margen = 3;
  const int arriba = BarrasPantalla::kAltoTitulo + margen;
  arbol_.MoveWindow(margen, arriba, cliente.right - 2 * margen, cliente.bottom - arriba - margen);
}

void CDlgCapasShape::MenuContextual(void* dialogo, int) {
  auto* d = static_cast<CDlgCapasShape*>(dialogo);
  d->VaciarMenuEmergente();
  d->AnadirOpcionMenu(3, "Shape", nullptr, nullptr, 0);
  const struct {
    int indice[2];
    FuncionMarco fn;
  } opciones[] = {{{9, 33}, &CDlgCapasShape::AnadirShape},
                  {{1, 22}, &CDlgCapasShape::VerMapa},
                  {{2, 48}, &CDlgCapasShape::QuitarShape}};
  for (const auto& o : opciones) {
    char texto[200];
    std::snprintf(texto, sizeof texto, " %s", ObtenerMensaje(0, o.indice[0], o.indice[1]));
    d->AnadirOpcionMenu(0, texto, o.fn, d, 0);
  }
  d->MostrarMenuEmergente();
}

void CDlgCapasShape::AnadirShape(void* dialogo, int) {
  auto* d = static_cast<CDlgCapasShape*>(dialogo);
  char nombre[CDlgSeleccionFichero::kLongitudRuta] = {};
  char ruta[CDlgSeleccionFichero::kLongitudRuta] = {};
  if (SeleccionarFichero(nombre, ruta, ObtenerMensaje(0, 10, 79), "shp", CDlgSeleccionFichero::kModoAbrir, "", 0,
                         "") != 1)
    return;
  d->ultimaCarpeta_[0] = '\0';
  CVectorBloques<TextoNombre> lista(128);
  if (ObtenerListaShapes(lista) != 1) return;
  if (lista.Numero() >= kMaximoShapes) {
    char aviso[256];
    std::snprintf(aviso, sizeof aviso, ObtenerMensaje(0, 10, 78), kMaximoShapes);
    MensajeAviso(aviso);
    return;
  }
  for (int i = 0; i < lista.Numero(); ++i)
    if (plat::EqualsNoCase(lista.Elemento(i).t, ruta)) return;
  if (FijarFicheroProyecto(ruta, kListaShapes) != 1) return;
  plat::CopyBounded(d->ultimaCarpeta_, sizeof d->ultimaCarpeta_, Carpeta(ruta));
  d->RellenarArbol();
}

void CDlgCapasShape::QuitarShape(void* dialogo, int) {
  auto* d = static_cast<CDlgCapasShape*>(dialogo);
  d->UpdateData(TRUE);
  d->arbol_.SetFocus();
  d->ultimaCarpeta_[0] = '\0';
  HTREEITEM elegido = d->arbol_.GetSelectedItem();
  HTREEITEM carpeta = elegido ? d->arbol_.GetParentItem(elegido) : nullptr;
  // Only a file sits two levels under the root.
  if (!carpeta || !d->arbol_.GetParentItem(carpeta)) return;
  const std::string textoCarpeta = d->arbol_.GetItemText(carpeta);
  const std::string ruta = textoCarpeta + d->arbol_.GetItemText(elegido);
  if (ruta.size() > 256) return;
  plat::CopyBounded(d->ultimaCarpeta_, sizeof d->ultimaCarpeta_, textoCarpeta);
  QuitarFicheroProyecto(ruta.c_str(), kListaShapes);
  d->RellenarArbol();
}

void CDlgCapasShape::RellenarArbol() {
  CWaitCursor espera;
  arbol_.DeleteAllItems();
  HTREEITEM raiz = arbol_.InsertItem("\\");
  CVectorBloques<TextoNombre> lista(128);
  if (ObtenerListaShapes(lista) == 1) {
    std::vector<std::string> carpetas;
    for (int i = 0; i < lista.Numero(); ++i) {
      const std::string c = Carpeta(lista.Elemento(i).t);
      if (c.empty()) continue;
      bool vista = false;
      for (const std::string& otra : carpetas) vista = vista || plat::EqualsNoCase(otra, c);
      if (!vista) carpetas.push_back(c);
    }
    HTREEITEM abrir = nullptr;
    for (const std::string& c : carpetas) {
      HTREEITEM item = arbol_.InsertItem(c.c_str(), raiz);
      for (int i = 0; i < lista.Numero(); ++i) {
        const char* ruta = lista.Elemento(i).t;
        if (plat::EqualsNoCase(Carpeta(ruta), c)) arbol_.InsertItem(Nombre(ruta).c_str(), item, TVI_LAST);
      }
      if (plat::EqualsNoCase(c, ultimaCarpeta_)) abrir = item;
    }
    arbol_.Expand(raiz, TVE_EXPAND);
    if (abrir) arbol_.Expand(abrir, TVE_EXPAND);
    return;
  }
  arbol_.Expand(raiz, TVE_EXPAND);
}

void CDlgCapasShape::VerMapa(void* dialogo, int) {
  auto* d = static_cast<CDlgCapasShape*>(dialogo);
  CDlgVistaGrafica mapa(d);
  mapa.FijarTituloVista("Shape");
  mapa.FijarBarraComandos(0);
  mapa.FijarAlCargar(&CDlgCapasShape::CargarVista, d);
  mapa.m_vista.FijarBotonPropietario(&CDlgCapasShape::InfoPuntoPulsado, d, 1);
  mapa.DoModal();
}

void CDlgCapasShape::CargarVista(CVistaMapa* vista, void*, CDlgVistaGrafica* dialogo) {
  CDlgCargaDibujo carga(dialogo);
  carga.Cargar(vista, {kCargaShapes}, "Shape");
  vista->DibujarBarraBotones();
  vista->CrearBarraBotones();
  vista->Regenerar();
  vista->Redibujar();
}

void CDlgCapasShape::InfoPuntoPulsado(CVistaMapa* vista, void*) {
  double x = 0.0, y = 0.0;
  vista->ObtenerUltimoPunto(x, y);
  if (x == kCoordenadaSinFijar || y == kCoordenadaSinFijar) return;
  CVectorBloques<TextoCorto> capas(128);
  capas.Anadir(TextoCorto(ObtenerMensaje(0, 4, 148)));
  InfoEntidad info;
  vista->BuscarInfoEntidades(info, x, y, capas);
  vista->MostrarInfoEntidad(info);
}
