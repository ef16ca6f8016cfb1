#include "app/lists/file_list_tree.h"

#include "platform/core/text.h"
#include "platform/ui/dialog.h"
#include "project/file_browser_screen.h"
#include "project/job_components.h"
#include "project/job_file.h"

namespace {

int ElegirConNavegador(char* ruta, const char* extension, int modo, const char* titulo, int filtro) {
  char nombre[CDlgSeleccionFichero::kLongitudRuta];
  return SeleccionarFichero(nombre, ruta, "", extension, modo, titulo ? titulo : "", filtro, "");
}

SelectorFicheroLista& Selector() {
  static SelectorFicheroLista s = ElegirConNavegador;
  return s;
}

}  // namespace

void FijarSelectorFicheroLista(SelectorFicheroLista selector) {
  Selector() = selector ? std::move(selector) : SelectorFicheroLista(ElegirConNavegador);
}

int ElegirFicheroLista(char* ruta, const char* extension, int modo, const char* titulo, int filtro) {
  ruta[0] = '\0';
  if (Selector()(ruta, extension, modo, titulo, filtro) != 1 || !ruta[0]) {
    ruta[0] = '\0';
    return 0;
  }
  return 1;
}

std::string CarpetaDe(const std::string& ruta) {
  const std::size_t barra = ruta.find_last_of('\\');
  return barra == std::string::npos ? std::string() : ruta.substr(0, barra + 1);
}

std::vector<CarpetaLista> AgruparPorCarpeta(const CVectorBloques<TextoNombre>& rutas) {
  std::vector<CarpetaLista> r;
  for (int i = 0; i < rutas.Numero(); ++i) {
    const std::string ruta = rutas.Elemento(i).t;
    const std::string carpeta = CarpetaDe(ruta);
    CarpetaLista* grupo = nullptr;
    for (CarpetaLista& c : r)
      if (plat::EqualsNoCase(c.carpeta, carpeta)) grupo = &c;
    if (!grupo) {
      r.push_back({carpeta, {}});
      grupo = &r.back();
    }
    grupo->ficheros.push_back(ruta.substr(carpeta.size()));
  }
  return r;
}

int LeerListaTrabajo(int tipo, CVectorBloques<TextoNombre>& lista) {
  return tipo == kComponenteImagenes ? ObtenerListaImagenes(lista) : ObtenerListaTransversales(lista);
}

bool EstaEnLista(const CVectorBloques<TextoNombre>& lista, const std::string& ruta) {
  for (int i = 0; i < lista.Numero(); ++i)
    if (plat::EqualsNoCase(lista.Elemento(i).t, ruta)) return true;
  return false;
}

CDlgListaFicheros::CDlgListaFicheros(int tipo, CWnd* padre) : CDlgBase(kPlantilla, padre), tipo_(tipo) {}

void CDlgListaFicheros::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdArbol, arbol_);
}

BOOL CDlgListaFicheros::OnInitDialog() {
  CDlgBase::OnInitDialog();
  ColocarArbol();
  LlenarArbol();
  return TRUE;
}

// The tree takes the screen below the title bar, in either orientation.
void CDlgListaFicheros::ColocarArbol() {
  HWND arbol = ::GetDlgItem(m_hWnd, kIdArbol);
  if (!arbol) return;
  RECT cliente{};
  ::GetClientRect(m_hWnd, &cliente);
  const RECT margen = DialogUnitsToPixels(9, 2, 15, 0, 0);
  ::MoveWindow(arbol, margen.left, margen.top, cliente.right - 2 * margen.left,
               cliente.bottom - margen.top - margen.left, FALSE);
}

void CDlgListaFicheros::LlenarArbol() {
  if (!m_hWnd) return;
  CWaitCursor espera;
  ++llenados_;
  arbol_.DeleteAllItems();
  HTREEITEM raiz = arbol_.InsertItem("\\");
  CVectorBloques<TextoNombre> lista(128);
  LeerListaTrabajo(tipo_, lista);
  HTREEITEM abrir = nullptr;
  for (const CarpetaLista& c : AgruparPorCarpeta(lista)) {
    HTREEITEM carpeta = arbol_.InsertItem(c.carpeta.c_str(), raiz);
    for (const std::string& f : c.ficheros) arbol_.InsertItem(f.c_str(), carpeta);
    if (!carpetaRecordada_.empty() && plat::EqualsNoCase(c.carpeta, carpetaRecordada_)) abrir = carpeta;
  }
  arbol_.Expand(raiz, TVE_EXPAND);
  if (abrir) arbol_.Expand(abrir, TVE_EXPAND);
}

bool CDlgListaFicheros::EntradaSeleccionada(std::string& ruta) const {
  if (!m_hWnd) return false;
  HTREEITEM e = arbol_.GetSelectedItem();
  HTREEITEM carpeta = e ? arbol_.GetParentItem(e) : nullptr;
  HTREEITEM raiz = carpeta ? arbol_.GetParentItem(carpeta) : nullptr;
  if (!raiz || arbol_.GetParentItem(raiz)) return false;
  ruta = arbol_.GetItemText(carpeta) + arbol_.GetItemText(e);
  return true;
}
