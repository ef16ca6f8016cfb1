#include "crsui/area_tree_dialog.h"

#include <string>
#include <vector>

#include "geodesy/localsys/saved_systems.h"
#include "platform/core/text.h"
#include "platform/ui/dialog.h"
#include "shell/framework/control_places.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"

namespace {

// The shared tree template puts its tree at the very top; here the title
// bar stands there, so the tree fills what is below it.
const LugarControl kVertical[] = {{CDlgArea::kIdArbol, 3, 15, 133, 162}};
const LugarControl kApaisado[] = {{CDlgArea::kIdArbol, 3, 15, 179, 122}};

HTREEITEM Insertar(CTreeCtrl& arbol, HTREEITEM padre, const char* texto, bool negrita) {
  TVINSERTSTRUCT ins{};
  ins.hParent = padre;
  ins.hInsertAfter = TVI_LAST;
  ins.item.mask = TVIF_TEXT | TVIF_STATE;
  std::string t = texto;
  ins.item.pszText = t.data();
  ins.item.state = negrita ? TVIS_BOLD : 0;
  ins.item.stateMask = TVIS_BOLD;
  return arbol.InsertItem(&ins);
}

}  // namespace

CDlgArea::CDlgArea(const char* preset, CWnd* padre) : CDlgBase(kPlantilla, padre) {
  plat::CopyBounded(area, sizeof area, preset ? preset : "");
}

void CDlgArea::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdArbol, arbol_);
}

BOOL CDlgArea::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 9, 198));
  AnadirBotonAceptar();
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  else ColocarControles(m_hWnd, kVertical);
  LlenarArbol();
  return TRUE;
}

void CDlgArea::LlenarArbol() {
  CWaitCursor espera;
  CVectorPaises paises;
  const std::string ruta = std::string(gCarpetaGeodesia) + "Countries.dat";
  const bool hay = paises.Cargar(ruta.c_str()) == 1;
  arbol_.DeleteAllItems();
  HTREEITEM raiz = Insertar(arbol_, TVI_ROOT, ObtenerMensaje(1, 9, 198), true);
  struct Region {
    std::string nombre;
    HTREEITEM item;  // null beyond the last region shown
  };
  std::vector<Region> regiones;
  std::vector<std::string> areas;
  HTREEITEM presetArea = nullptr, presetRegion = nullptr;
  auto Buscar = [](const auto& lista, const char* texto, auto nombre) {
    for (std::size_t i = 0; i < lista.size(); ++i)
      if (plat::EqualsNoCase(nombre(lista[i]).c_str(), texto)) return static_cast<int>(i);
    return -1;
  };
  auto NombreRegion = [](const Region& r) -> const std::string& { return r.nombre; };
  auto NombreArea = [](const std::string& a) -> const std::string& { return a; };
  int mostradas = 0;
  for (int i = 0; hay && i < paises.Numero(); ++i) {
    const EntradaPais& e = paises.Elemento(i);
    if (Buscar(regiones, e.Primero, NombreRegion) >= 0) continue;
    HTREEITEM h = nullptr;
    if (mostradas < kMaximoRegiones) {
      h = Insertar(arbol_, raiz, e.Primero, false);
      ++mostradas;
    }
    regiones.push_back({e.Primero, h});
  }
  int areasMostradas = 0;
  for (int i = 0; hay && i < paises.Numero() && areasMostradas < kMaximoAreas; ++i) {
    const EntradaPais& e = paises.Elemento(i);
    if (Buscar(areas, e.Segundo, NombreArea) >= 0) continue;
    areas.push_back(e.Segundo);
    const int r = Buscar(regiones, e.Primero, NombreRegion);
    // A region past the shown ones has no item to hang its areas under.
    if (r < 0 || !regiones[static_cast<std::size_t>(r)].item) continue;
    HTREEITEM padre = regiones[static_cast<std::size_t>(r)].item;
    HTREEITEM h = Insertar(arbol_, padre, e.Segundo, false);
    ++areasMostradas;
    if (area[0] && !presetArea && plat::EqualsNoCase(e.Segundo, area)) {
      presetArea = h;
      presetRegion = padre;
    }
  }
  arbol_.Expand(raiz, TVE_EXPAND);
  if (presetArea) {
    arbol_.Expand(presetRegion, TVE_EXPAND);
    arbol_.Expand(presetArea, TVE_EXPAND);
    arbol_.SelectItem(presetArea);
    arbol_.EnsureVisible(presetArea);
  }
}

void CDlgArea::OnOK() {
  grupo[0] = '\0';
  HTREEITEM h = arbol_.GetSelectedItem();
  HTREEITEM padre = h ? arbol_.GetParentItem(h) : nullptr;
  if (!padre || !arbol_.GetParentItem(padre)) return;
  plat::CopyBounded(area, sizeof area, arbol_.GetItemText(h));
  plat::CopyBounded(grupo, sizeof grupo, arbol_.GetItemText(padre));
  CDlgBase::OnOK();
}

void CDlgArea::OnCancel() {
  area[0] = '\0';
  grupo[0] = '\0';
  CDlgBase::OnCancel();
}
