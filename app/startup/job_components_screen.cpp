#include "app/startup/job_components_screen.h"

#include <cstdio>
#include <string>

#include "mapview/servicios_mapa.h"
#include "platform/core/text.h"
#include "project/current_job.h"
#include "project/data_files.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/typed_access.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

DialogosComponentes& Dialogos() {
  static DialogosComponentes d;
  return d;
}

struct FilaComponente {
  int fichero, grupo, indice;  // catalogue text of the label
  const char* formato;         // null: the text alone
  int tipo;
  int ranura;  // slot of the component table
};

const FilaComponente kFilasComponentes[CDlgComponentes::kFilas] = {
    {3, 7, 13, nullptr, kComponentePuntos, 4},
    {3, 7, 14, nullptr, kComponenteEje, 1},
    {3, 7, 5, nullptr, kComponenteRasante, 2},
    {3, 7, 6, nullptr, kComponentePeraltes, 3},
    {0, 1, 12, nullptr, kComponenteModificados, 5},
    {3, 7, 9, nullptr, kComponenteResultados, 9},
    {0, 1, 10, nullptr, kComponenteLongitudinal, 8},
    {0, 1, 16, nullptr, kComponenteSuperficie, 14},
    {0, 1, 17, "%s(DXF)", kComponenteCartografia, 10},
    {0, 1, 17, "%s(%s)", kComponenteImagenes, 11},
    {0, 1, 17, "%s(Shape)", kComponenteShapes, 16},
};

std::string EtiquetaFila(const FilaComponente& f) {
  std::string texto = ObtenerMensaje(f.fichero, f.grupo, f.indice);
  if (!f.formato) return texto;
  char b[300];
  if (f.tipo == kComponenteImagenes)
    std::snprintf(b, sizeof b, "%s(%s)", texto.c_str(), ObtenerMensaje(0, 2, 2));
  else
    std::snprintf(b, sizeof b, f.formato, texto.c_str());
  return b;
}

// On a landscape screen the two commands stand beside the list (dialog
// units, like the template), so everything stays on screen.
const LugarControl kApaisado[] = {
    {CDlgComponentes::kIdProyecto, 3, 25, 179, 12},
    {CDlgComponentes::kIdLista, 3, 41, 133, 96},
    {CDlgComponentes::kIdSeleccionar, 140, 41, 42, 15},
    {CDlgComponentes::kIdSuprimir, 140, 60, 42, 15},
};

// Installed by the program at start-up.
void Abrir(const std::function<void()>& dialogo) {
  if (dialogo) dialogo();
}

// The drawing's cache beside it: the path with its last three characters
// replaced by "bin".
std::string CacheDibujo(const char* ruta) {
  std::string cache = ruta;
  if (cache.size() >= 3) cache.replace(cache.size() - 3, 3, "bin");
  return cache;
}

}  // namespace

void FijarDialogosComponentes(DialogosComponentes dialogos) { Dialogos() = std::move(dialogos); }

CDlgComponentes::CDlgComponentes(CWnd* padre) : CDlgBase(kPlantilla, padre) {}

CDlgComponentes::~CDlgComponentes() = default;

void CDlgComponentes::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdLista, lista_);
}

BOOL CDlgComponentes::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 2, 47));
  AnadirBotonAceptar();
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) {
    ColocarControles(m_hWnd, kApaisado);
  }
  SetDlgItemText(kIdProyecto, gFicheroProyecto);
  SetDlgItemText(kIdEtiqueta, ObtenerMensaje(3, 7, 1));
  SetDlgItemText(kIdSeleccionar, ObtenerMensaje(0, 1, 19));
  SetDlgItemText(kIdSuprimir, ObtenerMensaje(0, 2, 48));
  LlenarLista();
  return TRUE;
}

void CDlgComponentes::LlenarLista() {
  lista_.DeleteAllItems();
  while (lista_.DeleteColumn(0)) {
  }
  CRect r;
  lista_.GetClientRect(&r);
  int ancho = r.Width();
  int ancho1 = static_cast<int>(ancho * 0.4) - 5;
  lista_.InsertColumn(0, ObtenerMensaje(3, 7, 2), LVCFMT_LEFT, ancho1);
  lista_.InsertColumn(1, ObtenerMensaje(3, 7, 3), LVCFMT_LEFT, ancho1);
  lista_.InsertColumn(2, ObtenerMensaje(3, 7, 4), LVCFMT_LEFT, ancho / 4 - 5);
  char tabla[kSlotsTablaComponentes][kLongitudNombreTabla];
  LeerComponentesProyecto(tabla, gFicheroProyecto);
  for (int i = 0; i < kFilas; ++i) {
    const FilaComponente& f = kFilasComponentes[i];
    lista_.InsertItem(i, EtiquetaFila(f).c_str());
    const char* nombre = tabla[f.ranura];
    lista_.SetItemText(i, 1, nombre);
    lista_.SetItemText(i, 2, nombre[0] ? "*" : " ");
  }
  // The kinds' names are longer than their share of a handheld's width:
  // their column grows to show them whole and the list scrolls across.
  lista_.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
  if (lista_.GetColumnWidth(0) < ancho1) lista_.SetColumnWidth(0, ancho1);
  if (fila_ >= 0 && fila_ < kFilas) lista_.SetItemState(fila_, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

BOOL CDlgComponentes::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
  if (h && static_cast<int>(wParam) == kIdLista && (h->code == NM_CLICK || h->code == NM_DBLCLK)) {
    int fila = reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem;
    fila_ = fila >= 0 && fila < kFilas ? fila : -1;
  }
  return CDlgBase::OnNotify(wParam, lParam, result);
}

BOOL CDlgComponentes::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (lParam && HIWORD(wParam) == BN_CLICKED) {
    if (LOWORD(wParam) == kIdSeleccionar) {
      Seleccionar();
      return TRUE;
    }
    if (LOWORD(wParam) == kIdSuprimir) {
      Suprimir();
      return TRUE;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgComponentes::Seleccionar() {
  if (fila_ < 0) {
    LlenarLista();
    return;
  }
  const FilaComponente& f = kFilasComponentes[fila_];
  if (f.tipo == kComponenteModificados) {
    Abrir(Dialogos().transversales);
  } else if (f.tipo == kComponenteImagenes) {
    Abrir(Dialogos().imagenes);
  } else if (f.tipo == kComponenteShapes) {
    Abrir(Dialogos().shapes);
  } else if (Dialogos().seleccionarFichero) {
    bool dibujo = f.tipo == kComponenteCartografia;
    char nuevo[kLongitudRutaProyecto] = {};
    if (Dialogos().seleccionarFichero(nuevo, dibujo ? "" : gNombresComponentes[f.tipo],
                                      dibujo ? "dxf" : ExtensionComponente(f.tipo), false, "") == 1 &&
        nuevo[0]) {
      char anterior[kLongitudRutaProyecto];
      int hay = ObtenerFicheroProyecto(anterior, f.tipo, gFicheroProyecto);
      bool seguir = hay != -1;
      if (seguir && dibujo) {
        CWaitCursor espera;
        char error[512] = {};
        CImportadorDxf importador;
        if (!importador.Importar(nuevo, error)) {
          espera.Restore();
          MensajeError(error);
          seguir = false;
        }
      }
      bool cambiado = false;
      if (seguir && hay == 0) {
        cambiado = FijarFicheroProyecto(nuevo, f.tipo) == 1;
      } else if (seguir && !plat::EqualsNoCase(anterior, nuevo)) {
        cambiado = QuitarFicheroProyecto(anterior, f.tipo) == 1 && FijarFicheroProyecto(nuevo, f.tipo) == 1;
      }
      if (cambiado && f.tipo == kComponenteRasante) RecargarConfiguracion(nuevo);
      if (cambiado && f.tipo == kComponenteResultados)
        plat::CopyBounded(gFicheroResultados, sizeof gFicheroResultados, nuevo);
    }
  }
  LlenarLista();
}

void CDlgComponentes::Suprimir() {
  if (fila_ >= 0) {
    const FilaComponente& f = kFilasComponentes[fila_];
    if (f.tipo == kComponenteModificados) {
      Abrir(Dialogos().transversales);
    } else if (f.tipo == kComponenteImagenes) {
      Abrir(Dialogos().imagenes);
    } else if (f.tipo == kComponenteShapes) {
      Abrir(Dialogos().shapes);
    } else if (f.tipo == kComponenteCartografia) {
      char dibujo[kLongitudRutaProyecto];
      if (ObtenerFicheroProyecto(dibujo, f.tipo, gFicheroProyecto) == 1) {
        std::string cache = CacheDibujo(dibujo);
        if (ExisteFichero(cache.c_str())) BorrarFichero(cache.c_str());
        QuitarFicheroProyecto(dibujo, f.tipo);
      }
    } else {
      if (QuitarFicheroProyecto(nullptr, f.tipo) == 1 && f.tipo == kComponenteResultados) gFicheroResultados[0] = '\0';
    }
  }
  LlenarLista();
}
