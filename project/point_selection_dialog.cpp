/*
 * Lets the user mark points by name number or by feature code, keeping each mark in the point's
 * attribute text. The dialog works on its own vector: opening it resets all marks to "0", and the
 * range and code buttons then only add marks. Each marking pass that runs to its end repaints the
 * count of chosen points. SeleccionarPuntos copies the caller's points in, runs the screen and
 * copies them back only on OK.
 */
#include "project/point_selection_dialog.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "platform/core/text.h"
#include "project/code_text.h"
#include "project/current_job.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/point_selection.h"
#include "project/typed_access.h"
#include "shell/control_text.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

// A landscape screen: the range and the code side by side.
constexpr LugarControl kLugaresApaisado[] = {
    {1571, 2, 14, 90, 44},  {1572, 8, 25, 30, 10},   {1466, 8, 36, 30, 12},  {1573, 41, 25, 30, 10},
    {1467, 41, 36, 30, 12}, {1465, 74, 35, 14, 14},  {1574, 95, 14, 88, 44}, {1385, 101, 25, 76, 10},
    {1370, 101, 36, 58, 70}, {1462, 163, 35, 16, 14}, {1239, 4, 64, 60, 14},  {1240, 68, 64, 60, 14},
    {1054, 4, 84, 177, 10}};

// Any attribute other than "1", an empty one included, counts as not chosen.
bool Marcado(const RegistroPunto& p) { return plat::EqualsNoCase(p.Atributo, "1"); }

void Marcar(RegistroPunto& p, const char* marca) { plat::CopyBounded(p.Atributo, sizeof p.Atributo, marca); }

// A whole number typed in an edit; false when it is empty or not a number.
bool LeerEntero(const char* texto, long& valor) {
  // strtol leaves fin at the start of the text when it finds no digits, which tells "" or "abc"
  // from a typed 0. Text after the digits is ignored: "12x" gives 12.
  char* fin = nullptr;
  valor = std::strtol(texto, &fin, 10);
  return fin != texto;
}

// A point may carry several codes in one text, so they are split and one match is enough. Case is
// ignored.
bool TieneCodigo(const RegistroPunto& p, const char* buscado) {
  CVectorBloques<TextoNombre> codigos;
  SepararCodigos(p.Codigo, codigos);
  for (int i = 0; i < codigos.Numero(); ++i) {
    char c[kLongitudCodigo];
    // Trimming and suffix removal edit the text in place, so they work on a local copy.
    plat::CopyBounded(c, sizeof c, static_cast<const char*>(codigos.Elemento(i)));
    RecortarCodigo(c);
    QuitarSufijoCodigo(c);
    if (plat::EqualsNoCase(c, buscado)) return true;
  }
  return false;
}

}  // namespace

CDlgSeleccionarPuntos::CDlgSeleccionarPuntos(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgSeleccionarPuntos::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 2, 56));
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kLugaresApaisado);
  if (puntos.Numero() == 0) {
    char ruta[kLongitudRutaProyecto];
    if (ObtenerFicheroProyecto(ruta, kComponentePuntos, gFicheroProyecto) != 1) {
      MensajeError(ObtenerMensaje(0, 4, 25));
      // Ending with IDCANCEL makes SeleccionarPuntos return false before it copies anything back.
      // The return skips the rest of the setup.
      EndDialog(IDCANCEL);
      return TRUE;
    }
    LeerFicheroPuntos(puntos, ruta);
  }
  SendDlgItemMessage(kIdCodigo, CB_RESETCONTENT);
  char biblioteca[kLongitudRutaProyecto];
  int n = 0;
  if (ObtenerFicheroCodigos(biblioteca) == 1 && LeerFicheroCodigos(n, codigos_, biblioteca))
    for (int i = 0; i < codigos_.Numero(); ++i)
      SendDlgItemMessage(kIdCodigo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(codigos_.Elemento(i).Nombre));
  const struct {
    int id, grupo, indice;
  } textos[] = {{kIdGrupoRango, 2, 57}, {kIdGrupoCodigo, 2, 58}, {kIdTituloDesde, 2, 59}, {kIdTituloHasta, 2, 60},
                {kIdTituloCodigo, 1, 63}, {kIdLimpiar, 2, 61}, {kIdTodos, 2, 63}};
  for (const auto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(0, t.grupo, t.indice));
  SetDlgItemText(kIdDesde, "0");
  SetDlgItemText(kIdHasta, "0");
  // Discards marks the points came in with and shows the first count, so it has to follow the
  // loading of the points.
  MarcarTodos("0");
  return TRUE;
}

int CDlgSeleccionarPuntos::Marcados() const {
  int n = 0;
  for (int i = 0; i < puntos.Numero(); ++i) n += Marcado(puntos.Elemento(i)) ? 1 : 0;
  return n;
}

void CDlgSeleccionarPuntos::MostrarEstado() {
  char t[256];
  std::snprintf(t, sizeof t, "%d %s", Marcados(), ObtenerMensaje(0, 6, 25));
  SetDlgItemText(kIdEstado, t);
}

void CDlgSeleccionarPuntos::MarcarTodos(const char* marca) {
  for (int i = 0; i < puntos.Numero(); ++i) Marcar(puntos[i], marca);
  MostrarEstado();
}

void CDlgSeleccionarPuntos::MarcarRango() {
  char desde[64] = "", hasta[64] = "";
  GetDlgItemText(kIdDesde, desde, sizeof desde);
  GetDlgItemText(kIdHasta, hasta, sizeof hasta);
  long a = 0, b = 0;
  // An unreadable or reversed range changes no mark. With the initial 0 and 0, only names whose
  // number is 0 match.
  if (!LeerEntero(desde, a) || !LeerEntero(hasta, b) || b < a) return;
  for (int i = 0; i < puntos.Numero(); ++i) {
    RegistroPunto& p = puntos[i];
    // A name without leading digits ("BASE") has no number: reading it as 0
    // would put it in every range from 0.
    if (!std::isdigit(static_cast<unsigned char>(p.Nombre[0]))) continue;
    // Only the leading digits count: for 10 to 20, "15B" reads as 15 and is marked, while "105" is
    // not.
    const long v = std::strtol(p.Nombre, nullptr, 10);
    // Points outside the range keep their marks, so 1 to 5 followed by 10 to 12 leaves both groups
    // chosen.
    if (v >= a && v <= b) Marcar(p, "1");
  }
  MostrarEstado();
}

void CDlgSeleccionarPuntos::MarcarCodigo() {
  char buscado[257] = "";
  GetDlgItemText(kIdCodigo, buscado, sizeof buscado);
  RecortarCodigo(buscado);
  // A blank code leaves the present marks alone.
  if (!buscado[0]) return;
  for (int i = 0; i < puntos.Numero(); ++i)
    if (TieneCodigo(puntos.Elemento(i), buscado)) Marcar(puntos[i], "1");
  MostrarEstado();
}

BOOL CDlgSeleccionarPuntos::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) switch (LOWORD(wParam)) {
      case kIdLimpiar: MarcarTodos("0"); return TRUE;
      case kIdTodos: MarcarTodos("1"); return TRUE;
      case kIdRango: MarcarRango(); return TRUE;
      case kIdPorCodigo: MarcarCodigo(); return TRUE;
      default: break;
    }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgSeleccionarPuntos::OnCancel() {
  // Code that runs the dialog directly also finds no point chosen after a cancel.
  MarcarTodos("0");
  CDlgBase::OnCancel();
}

bool SeleccionarPuntos(CWnd* padre, CVectorBloques<RegistroPunto>& puntos) {
  CDlgSeleccionarPuntos dialogo(padre);
  dialogo.puntos = puntos;
  // Returning before the assignment is what keeps the caller's points and their old attributes
  // intact.
  if (dialogo.DoModal() != IDOK) return false;
  puntos = dialogo.puntos;
  return true;
}
