#include "crsui/control_pair_editor.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "crsui/editor_fields.h"
#include "crsui/epsg_browser.h"
#include "gnss/coordinate_entry.h"
#include "platform/core/text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

// Landscape: source and target side by side, name and flags below.
const LugarControl kApaisado[] = {
    {CDlgParPuntos::kIdGrupoOrigen, 3, 14, 89, 66},
    {CDlgParPuntos::kIdEtiquetaXOrigen, 7, 26, 28, 9},
    {CDlgParPuntos::kIdXOrigen, 36, 24, 52, 12},
    {CDlgParPuntos::kIdEtiquetaYOrigen, 7, 39, 28, 9},
    {CDlgParPuntos::kIdYOrigen, 36, 37, 52, 12},
    {CDlgParPuntos::kIdEtiquetaZOrigen, 7, 52, 28, 9},
    {CDlgParPuntos::kIdZOrigen, 36, 50, 52, 12},
    {CDlgParPuntos::kIdElegirOrigen, 68, 64, 20, 12},
    {CDlgParPuntos::kIdGrupoDestino, 95, 14, 89, 66},
    {CDlgParPuntos::kIdEtiquetaXDestino, 99, 26, 28, 9},
    {CDlgParPuntos::kIdXDestino, 128, 24, 52, 12},
    {CDlgParPuntos::kIdEtiquetaYDestino, 99, 39, 28, 9},
    {CDlgParPuntos::kIdYDestino, 128, 37, 52, 12},
    {CDlgParPuntos::kIdEtiquetaZDestino, 99, 52, 28, 9},
    {CDlgParPuntos::kIdZDestino, 128, 50, 52, 12},
    {CDlgParPuntos::kIdElegirDestino, 160, 64, 20, 12},
    {CDlgParPuntos::kIdGrupoNombre, 3, 83, 100, 28},
    {CDlgParPuntos::kIdNombre, 8, 94, 90, 12},
    {CDlgParPuntos::kIdControlH, 108, 88, 75, 10},
    {CDlgParPuntos::kIdControlV, 108, 101, 75, 10},
};

void PonerCoordenada(HWND dlg, int id, double v) {
  char t[64] = "";
  if (Definido(v)) std::snprintf(t, sizeof t, "%0.3lf", v);
  ::SetDlgItemText(dlg, id, t);
}

// An empty field is an unset coordinate; false after the warning for a
// text that is not a number.
bool LeerCoordenada(const std::string& texto, double& v) {
  if (texto.empty()) {
    v = kNoDefinido;
    return true;
  }
  return crsui::LeerReal(texto, v);
}

}  // namespace

bool CDlgParPuntos::NombrePar(const char* texto, char* nombre, std::size_t tamano) {
  std::string n = texto ? texto : "";
  for (char& c : n)
    if (c == ' ' || c == '\t') c = '_';
  // A file writes an absent name as "?".
  if (n.empty() || n == "?") return false;
  plat::CopyBounded(nombre, tamano, n);
  return true;
}

BOOL CDlgParPuntos::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 1, 188));
  AnadirBotonAceptar();
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  if (!lista || lista->Numero() == 0) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  SetDlgItemText(kIdGrupoNombre, ObtenerMensaje(1, 1, 68));
  SetDlgItemText(kIdGrupoOrigen, ObtenerMensaje(0, 2, 54));
  SetDlgItemText(kIdGrupoDestino, ObtenerMensaje(0, 2, 66));
  for (int id : {kIdEtiquetaXOrigen, kIdEtiquetaXDestino}) SetDlgItemText(id, ObtenerMensaje(1, 9, 147));
  for (int id : {kIdEtiquetaYOrigen, kIdEtiquetaYDestino}) SetDlgItemText(id, ObtenerMensaje(1, 9, 148));
  for (int id : {kIdEtiquetaZOrigen, kIdEtiquetaZDestino}) SetDlgItemText(id, ObtenerMensaje(1, 9, 149));
  SetDlgItemText(kIdControlH, ObtenerMensaje(1, 8, 167));
  SetDlgItemText(kIdControlV, ObtenerMensaje(1, 8, 168));
  if (botonesElegir) {
    ::ShowWindow(::GetDlgItem(m_hWnd, kIdElegirOrigen), SW_SHOW);
    ::ShowWindow(::GetDlgItem(m_hWnd, kIdElegirDestino), SW_SHOW);
  }
  const CPuntoControl& p = lista->Elemento(lista->Numero() - 1);
  SetDlgItemText(kIdNombre, p.Nombre());
  PonerCoordenada(m_hWnd, kIdXOrigen, p.XOrigen());
  PonerCoordenada(m_hWnd, kIdYOrigen, p.YOrigen());
  PonerCoordenada(m_hWnd, kIdXDestino, p.XDestino());
  PonerCoordenada(m_hWnd, kIdYDestino, p.YDestino());
  if (plano) {
    for (int id : {kIdEtiquetaZOrigen, kIdZOrigen, kIdEtiquetaZDestino, kIdZDestino})
      ::EnableWindow(::GetDlgItem(m_hWnd, id), FALSE);
  } else {
    PonerCoordenada(m_hWnd, kIdZOrigen, p.ZOrigen());
    PonerCoordenada(m_hWnd, kIdZDestino, p.ZDestino());
  }
  if (plano || sinControles) {
    ::EnableWindow(::GetDlgItem(m_hWnd, kIdControlH), FALSE);
    ::EnableWindow(::GetDlgItem(m_hWnd, kIdControlV), FALSE);
  } else {
    CheckDlgButton(kIdControlH, p.ControlHorizontal() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kIdControlV, p.ControlVertical() ? BST_CHECKED : BST_UNCHECKED);
  }
  return TRUE;
}

BOOL CDlgParPuntos::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (lParam && HIWORD(wParam) == BN_CLICKED &&
      (LOWORD(wParam) == kIdElegirOrigen || LOWORD(wParam) == kIdElegirDestino)) {
    const bool origen = LOWORD(wParam) == kIdElegirOrigen;
    EntradaCoordenadas punto;
    punto.titulo = ObtenerMensaje(1, 1, 188);
    if (PedirCoordenadas(punto) == IDOK) {
      PonerCoordenada(m_hWnd, origen ? kIdXOrigen : kIdXDestino, punto.x);
      PonerCoordenada(m_hWnd, origen ? kIdYOrigen : kIdYDestino, punto.y);
      if (!plano) PonerCoordenada(m_hWnd, origen ? kIdZOrigen : kIdZDestino, punto.z);
    }
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgParPuntos::OnOK() {
  const std::string texto = GetDlgItemText(kIdNombre);
  if (texto.empty()) return MensajeSimple(ObtenerMensaje(1, 1, 126));
  char nombre[kLongitudNombrePunto + 1];
  if (!NombrePar(texto.c_str(), nombre, sizeof nombre)) return MensajeSimple(ObtenerMensaje(1, 1, 226));
  CPuntoControl prueba;
  prueba.FijarNombre(nombre);
  for (int i = 0; i + 1 < lista->Numero(); ++i)
    if (i != propio && plat::EqualsNoCase(lista->Elemento(i).Nombre(), prueba.Nombre()))
      return MensajeSimple(ObtenerMensaje(1, 1, 237));
  // Every field is read before anything is stored, so a refused number
  // leaves the pair as it was.
  const int ids[6] = {kIdXOrigen, kIdYOrigen, kIdZOrigen, kIdXDestino, kIdYDestino, kIdZDestino};
  double v[6];
  for (int i = 0; i < 6; ++i) {
    if (plano && (i == 2 || i == 5)) continue;
    if (!LeerCoordenada(GetDlgItemText(ids[i]), v[i])) {
      ::SetFocus(::GetDlgItem(m_hWnd, ids[i]));
      return;
    }
  }
  CPuntoControl& p = lista->Elemento(lista->Numero() - 1);
  p.FijarNombre(nombre);
  p.FijarXOrigen(v[0]);
  p.FijarYOrigen(v[1]);
  p.FijarXDestino(v[3]);
  p.FijarYDestino(v[4]);
  if (!plano) {
    p.FijarZOrigen(v[2]);
    p.FijarZDestino(v[5]);
  }
  if (!plano && !sinControles) {
    p.FijarControlHorizontal(IsDlgButtonChecked(kIdControlH) != 0);
    p.FijarControlVertical(IsDlgButtonChecked(kIdControlV) != 0);
  }
  CDlgBase::OnOK();
}
