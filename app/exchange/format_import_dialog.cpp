#include "app/exchange/format_import_dialog.h"

#include "app/exchange/format_conversion.h"
#include "project/file_browser_screen.h"
#include "shell/control_text.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

int ElegirConNavegador(char* ruta, const char* carpeta, const char* extension, int modo, int filtro) {
  char nombre[CDlgSeleccionFichero::kLongitudRuta];
  return SeleccionarFichero(nombre, ruta, carpeta, extension, modo, "", filtro, "");
}

SelectorFicheroFormato& Selector() {
  static SelectorFicheroFormato s = ElegirConNavegador;
  return s;
}

}  // namespace

void FijarSelectorFicheroFormato(SelectorFicheroFormato selector) {
  Selector() = selector ? std::move(selector) : SelectorFicheroFormato(ElegirConNavegador);
}

CDlgImportarFormato::CDlgImportarFormato(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgImportarFormato::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 9, modo == 0 ? 128 : 129));
  CDlgBase::OnInitDialog();
  FijarTextoControl(this, 2212, ObtenerMensaje(0, 9, 127));
  FijarTextoControl(this, 2211, ObtenerMensaje(0, 9, 126));
  FijarTextoControl(this, 1489, ObtenerMensaje(0, 9, 114));
  FijarTextoControl(this, kIdImportar, ObtenerMensaje(0, 9, modo == 0 ? 147 : 148));
  formatos_.SubclassDlgItem(kIdFormato, this);
  int lista[8];
  const int n = FormatosDeTipo(tipoDatos, modo, lista, 8);
  // Each entry carries the format it stands for: two formats may share a
  // name in some language.
  for (int i = 0; i < n; ++i) {
    const int e = formatos_.AddString(ObtenerMensaje(0, 9, lista[i]));
    formatos_.SetItemData(e, static_cast<DWORD_PTR>(lista[i]));
  }
  if (n > 0) formatos_.SetCurSel(0);
  return TRUE;
}

BOOL CDlgImportarFormato::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == kIdFormato && HIWORD(wParam) == CBN_SELCHANGE) {
    SetDlgItemText(kIdOrigen, "");
    SetDlgItemText(kIdDestino, "");
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED) {
    if (id == kIdElegirOrigen) return Elegir(kIdOrigen, true), TRUE;
    if (id == kIdElegirDestino) return Elegir(kIdDestino, false), TRUE;
    if (id == kIdImportar) return Convertir(), TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

int CDlgImportarFormato::Formato() const {
  const int sel = formatos_.GetCurSel();
  return sel >= 0 ? static_cast<int>(formatos_.GetItemData(sel)) : 0;
}

std::string CDlgImportarFormato::Texto(int id) const { return GetDlgItemText(id); }

void CDlgImportarFormato::Elegir(int id, bool origen) {
  const int formato = Formato();
  const EleccionFichero e = origen ? EleccionOrigen(tipoDatos, modo, formato) : EleccionDestino(tipoDatos, modo, formato);
  char ruta[CDlgSeleccionFichero::kLongitudRuta] = {};
  const int modoSelector = origen ? CDlgSeleccionFichero::kModoAbrir : CDlgSeleccionFichero::kModoGuardar;
  if (!Selector()(ruta, e.carpeta, e.extension, modoSelector, e.filtro)) ruta[0] = '\0';
  SetDlgItemText(id, ruta);
}

void CDlgImportarFormato::Convertir() {
  resultado = 0;
  const std::string origen = Texto(kIdOrigen), destino = Texto(kIdDestino);
  if (origen.empty() || destino.empty()) return;
  resultado = ConvertirFormato(Formato(), tipoDatos, modo, origen.c_str(), destino.c_str());
  if (resultado)
    MensajeInformacion(ObtenerMensaje(0, 9, 144));
  else
    MensajeError(ObtenerMensaje(0, 9, 145));
}

void CDlgImportarFormato::OnOK() {
  destino_ = Texto(kIdDestino);
  CDlgBase::OnOK();
}
