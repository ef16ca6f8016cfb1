#include "project/record_search_dialog.h"

#include <cstdlib>

#include "project/data_records.h"
#include "project/record_list_lines.h"
#include "project/typed_access.h"
#include "road/fichero_eje.h"
#include "shell/control_text.h"
#include "shell/framework/control_places.h"
#include "shell/field_validation.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

// A landscape screen: a wider search line, a shorter list.
constexpr LugarControl kLugaresApaisado[] = {{1027, 4, 16, 128, 12}, {1258, 136, 15, 45, 14}, {1125, 4, 32, 177, 94}};

}  // namespace

CDlgBuscarElemento::CDlgBuscarElemento(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgBuscarElemento::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 1, 38));
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kLugaresApaisado);
  if (CWnd* c = GetDlgItem(kIdEtiqueta)) c->ShowWindow(SW_HIDE);
  FijarTextoControl(this, kIdBuscar, ObtenerMensaje(0, 1, 37));
  lista_.SubclassDlgItem(kIdLista, this);
  // One pass over the file: reading record by record rescans it per line.
  std::vector<std::string> lineas;
  LineasListaRegistros(tipo, ruta, lineas);
  for (const std::string& l : lineas) lista_.AddString(l.c_str());
  return TRUE;
}

void CDlgBuscarElemento::Buscar() {
  char texto[64] = "";
  GetDlgItemText(kIdTexto, texto, sizeof texto);
  const LimiteCampo sinLimite;
  if (!ValidarCampo(texto, tipo == kDatosPunto ? kCampoEnteroLargo : kCampoReal, sinLimite, sinLimite)) return;
  int indice = kIndiceNoEncontrado;
  int hallado = 0;
  switch (tipo) {
    case kDatosEje: hallado = BuscarPKFicheroEje(std::atof(texto), ruta, indice); break;
    case kDatosRasante: hallado = BuscarRasanteCercana(texto, ruta, indice); break;
    case kDatosPunto: hallado = BuscarPuntoNombreCodigo(texto, "", ruta, indice); break;
    default: break;  // a profile point is picked from the list only
  }
  // An empty file answers some searches with record 0: no record, no hit.
  if (hallado != 1 || indice < 0 || indice >= lista_.GetCount()) return MensajeError(ObtenerMensaje(0, 3, 2));
  elegido = indice;
  EndDialog(kElegido);
}

BOOL CDlgBuscarElemento::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), aviso = HIWORD(wParam);
  if (id == kIdBuscar && aviso == BN_CLICKED) {
    Buscar();
    return TRUE;
  }
  if (id == kIdLista && (aviso == LBN_SELCHANGE || aviso == LBN_DBLCLK)) {
    const int i = lista_.GetCurSel();
    if (i >= 0) {
      elegido = i;
      std::string linea;
      lista_.GetText(i, linea);
      SetDlgItemText(kIdTexto, linea.c_str());
      if (aviso == LBN_DBLCLK) EndDialog(kElegido);
    }
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgBuscarElemento::OnOK() {
  if (elegido >= 0) EndDialog(kElegido);
}
