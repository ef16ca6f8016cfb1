#include "gnss/epoch_list_dialog.h"

#include <cstdio>

#include "shell/control_text.h"
#include "shell/framework/control_places.h"
#include "shell/message_catalogue.h"

namespace {

// On a landscape screen the list is wider and shorter (dialog units, like
// the template), so the summary stays on screen.
const LugarControl kApaisado[] = {
    {CDlgListaEpocas::kIdLista, 2, 15, 181, 96},
    {CDlgListaEpocas::kIdResumen, 2, 114, 181, 20},
};

void Real(char* texto, std::size_t n, double v) {
  if (v == kGPSSinValor) std::snprintf(texto, n, "?");
  else std::snprintf(texto, n, "%0.3lf", v);
}

}  // namespace

CDlgListaEpocas::CDlgListaEpocas(CWnd* padre, CVectorBloques<EpocaGPS>* epocas)
    : CDlgBase(kPlantilla, padre), epocas_(epocas) {
  FijarTitulo(ObtenerMensaje(1, 2, 7));
  AnadirBotonAceptar();
  AnadirBotonCancelar();
}

BOOL CDlgListaEpocas::OnInitDialog() {
  CDlgBase::OnInitDialog();
  rellenando_ = 1;
  if (anchoPantalla_ > altoPantalla_) {
    ColocarControles(m_hWnd, kApaisado);
  }
  lista_.SubclassDlgItem(kIdLista, this);
  lista_.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  struct Columna {
    int grupo, indice;
  } columnas[] = {{5, 45}, {8, 172}, {8, 173}, {8, 174}, {2, 54}, {7, 63}, {7, 64}, {9, 140}};
  for (int c = 0; c < 8; ++c)
    lista_.InsertColumn(c, ObtenerMensaje(1, columnas[c].grupo, columnas[c].indice), LVCFMT_LEFT, c == 0 ? 40 : 75);

  Promediar();
  char texto[64];
  for (int i = 0; i < epocas_->Numero(); ++i) {
    const EpocaGPS& e = epocas_->Elemento(i);
    std::snprintf(texto, sizeof texto, "%d", i + 1);
    int fila = lista_.InsertItem(i, texto);
    EscribirResiduos(fila);
    lista_.SetItemText(fila, 4, e.textoSolucion);
    Real(texto, sizeof texto, e.hp);
    lista_.SetItemText(fila, 5, texto);
    Real(texto, sizeof texto, e.vp);
    lista_.SetItemText(fila, 6, texto);
    std::snprintf(texto, sizeof texto, "%d", e.satelites);
    lista_.SetItemText(fila, 7, texto);
  }
  // A column whose heading or texts are wider than its share grows to show
  // them whole (the list scrolls across).
  for (int c = 0; c < 8; ++c) {
    const int minimo = lista_.GetColumnWidth(c);
    lista_.SetColumnWidth(c, LVSCW_AUTOSIZE_USEHEADER);
    if (lista_.GetColumnWidth(c) < minimo) lista_.SetColumnWidth(c, minimo);
  }
  EscribirResumen();
  rellenando_ = 0;
  return TRUE;
}

// With nothing included the deviations are unknown, not those of the
// epochs that were included before.
void CDlgListaEpocas::Promediar() {
  sx_ = sy_ = sz_ = desviacion_ = kGPSSinValor;
  PromediarEpocas(*epocas_, &sx_, &sy_, &sz_, &desviacion_);
}

void CDlgListaEpocas::EscribirResiduos(int fila) {
  const EpocaGPS& e = epocas_->Elemento(fila);
  const double v[3] = {e.vx, e.vy, e.vz};
  for (int k = 0; k < 3; ++k) {
    char texto[32] = "";
    if (e.incluida) std::snprintf(texto, sizeof texto, "%0.3lf", v[k]);
    lista_.SetItemText(fila, 1 + k, texto);
  }
}

void CDlgListaEpocas::EscribirResumen() {
  char error[96], desviaciones[128], resumen[240];
  const char* etiqueta = ObtenerMensaje(1, 7, 200);
  if (desviacion_ == kGPSSinValor) std::snprintf(error, sizeof error, "%s ?", etiqueta);
  else std::snprintf(error, sizeof error, "%s %0.3lf", etiqueta, desviacion_);
  if (sx_ == kGPSSinValor) std::snprintf(desviaciones, sizeof desviaciones, "Sx ?  Sy ?  Sz ?");
  else std::snprintf(desviaciones, sizeof desviaciones, "Sx %0.3lf Sy %0.3lf Sz %0.3lf", sx_, sy_, sz_);
  std::snprintf(resumen, sizeof resumen, "%s %s", error, desviaciones);
  FijarTextoControl(this, kIdResumen, resumen);
}

BOOL CDlgListaEpocas::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
  if (nm && nm->idFrom == static_cast<UINT_PTR>(kIdLista) && nm->code == NM_DBLCLK && !rellenando_) {
    int fila = reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem;
    if (fila >= 0 && fila < epocas_->Numero()) {
      EpocaGPS& e = epocas_->Elemento(fila);
      e.incluida = !e.incluida;
      Promediar();
      for (int i = 0; i < epocas_->Numero(); ++i) EscribirResiduos(i);
      EscribirResumen();
    }
    return TRUE;
  }
  return CDlgBase::OnNotify(wParam, lParam, result);
}

void CDlgListaEpocas::OnOK() {
  for (int i = 0; i < epocas_->Numero(); ++i)
    if (epocas_->Elemento(i).incluida) {
      CDlgBase::OnOK();
      return;
    }
}
