/*
 * Edits the vertices of a grade line directly on its file, one vertex at a time. MostrarVertice
 * fills the fields from record elemento, and GuardarVertice checks them and rewrites the file if
 * they changed; Mover joins the two, so the fields must already show the current vertex when it is
 * called. Kv, tangent and sag depend on each other, and CambioCurva solves and stores them as they
 * are typed. While nuevo_ is set the fields belong to a vertex not yet in the file, which
 * InsertarNuevo adds.
 */
#include "survey/road_editors/grade_line_editor.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "project/current_job.h"
#include "project/data_files.h"
#include "project/data_records.h"
#include "project/job_file.h"
#include "project/record_search_dialog.h"
#include "project/typed_access.h"
#include "road/rasante.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"
#include "survey/road_editors/grade_line_editor_vertices.h"

namespace {

using D = CDlgEdicionRasante;

constexpr int kBotones[] = {D::kIdPrimero, D::kIdAnterior, D::kIdSiguiente, D::kIdUltimo,
                            D::kIdBorrar,  D::kIdNuevo,    D::kIdBuscar};

// Landscape: station, elevation and Kv on the left, tangent and sag on the
// right, the seven buttons in one row below.
constexpr LugarControl kApaisado[] = {
    {1629, 4, 18, 34, 10},         {D::kIdPK, 40, 16, 52, 12},        {1631, 4, 32, 34, 10},
    {D::kIdCota, 40, 30, 52, 12},  {1348, 4, 46, 34, 10},             {D::kIdKv, 40, 44, 52, 12},
    {1551, 96, 18, 38, 10},        {D::kIdTangente, 136, 16, 48, 12}, {1552, 96, 32, 38, 10},
    {D::kIdFlecha, 136, 30, 48, 12}, {D::kIdPrimero, 8, 66, 19, 16},  {D::kIdAnterior, 33, 66, 19, 16},
    {D::kIdSiguiente, 58, 66, 19, 16}, {D::kIdUltimo, 83, 66, 19, 16}, {D::kIdBorrar, 114, 66, 19, 16},
    {D::kIdNuevo, 139, 66, 19, 16}, {D::kIdBuscar, 164, 66, 19, 16},
};

// The order is that of the members of ElementoRasante and of the texts from RasanteACadenas: the
// loops below pair fields and values by position.
constexpr int kCampos[] = {D::kIdPK, D::kIdCota, D::kIdKv, D::kIdTangente, D::kIdFlecha};

// A field shows its value to the millimetre: a file value with more decimals
// is unchanged while its field still shows it.
bool Igual(const char* texto, double campo, double guardado) {
  char t[64];
  std::snprintf(t, sizeof t, "%0.3lf", guardado);
  // A stored 12.34567 is shown as "12.346": the difference, 0.00033, is over the tolerance, but
  // the text matches and the value counts as unchanged. Without this, just passing through a
  // vertex would round it in the file.
  return std::fabs(campo - guardado) <= 0.0001 || std::string(t) == texto;
}

void Habilitar(CWnd* dlg, int id, bool si) {
  if (CWnd* c = dlg->GetDlgItem(id)) c->EnableWindow(si ? TRUE : FALSE);
}

}  // namespace

CDlgEdicionRasante::CDlgEdicionRasante(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgEdicionRasante::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 2, 25));
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  CargarBotonesNavegador(this, botones_, kBotones);
  FijarTextoControl(this, 1629, ObtenerMensaje(0, 1, 93));
  FijarTextoControl(this, 1631, ObtenerMensaje(0, 1, 99));
  FijarTextoControl(this, 1551, ObtenerMensaje(0, 2, 26));
  FijarTextoControl(this, 1552, ObtenerMensaje(0, 2, 27));
  // The label of this field follows the kind of vertical curve set in the configuration.
  FijarTextoControl(this, kIdEtiquetaKv, gConfiguracion.TipoAcuerdo ? ObtenerMensaje(0, 4, 130) : ObtenerMensaje(0, 1, 59));
  Iniciar();
  return TRUE;
}

// The opening, also after the last vertex was deleted.
void CDlgEdicionRasante::Iniciar() {
  // Starting on a new vertex needs no record, so the file is not looked at.
  if (modo == kModoNuevo) return EstadoNuevo();
  const int n = ContarRegistrosFichero(ruta);
  // The index is brought into range: -1 becomes 0, and 9 with 5 vertices becomes 4.
  if (elemento < 0) elemento = 0;
  if (n > 0 && elemento >= n) elemento = n - 1;
  MostrarVertice();
  // Outside table mode, opening at the first vertex goes on to the last. MostrarVertice has to
  // come first because Mover saves the fields before leaving, and they must hold vertex 0 by then.
  if (n > 1 && elemento == 0 && modo != kModoTabla) Mover(n - 1);
}

// SetDlgItemText raises EN_CHANGE before it returns; the flag keeps CambioCurva from taking the
// shown value as typed and rewriting the file.
void CDlgEdicionRasante::Texto(int id, const char* texto) {
  mostrando_ = true;
  SetDlgItemText(id, texto);
  mostrando_ = false;
}

void CDlgEdicionRasante::Numero(int id, double valor) {
  char t[64];
  std::snprintf(t, sizeof t, "%0.3lf", valor);
  Texto(id, t);
}

void CDlgEdicionRasante::MostrarVertice() {
  char c[5][kLongitudCadena];
  if (RasanteACadenas(c, ruta, elemento))
    for (int k = 0; k < 5; ++k) Texto(kCampos[k], c[k]);
  const int n = ContarRegistrosFichero(ruta);
  // A vertical curve needs a grade on each side, so the first and last vertices have their three
  // curve fields disabled: with 3 vertices, just number 1 can be edited in full.
  const bool interior = elemento > 0 && elemento < n - 1;
  for (int id : {kIdKv, kIdTangente, kIdFlecha}) Habilitar(this, id, interior);
  Habilitar(this, kIdAnterior, n > 1 && elemento > 0);
  Habilitar(this, kIdSiguiente, n > 1 && elemento < n - 1);
  Habilitar(this, kIdPrimero, true);
  Habilitar(this, kIdUltimo, true);
}

ElementoRasante CDlgEdicionRasante::Campos() {
  double v[5];
  for (int k = 0; k < 5; ++k) {
    char t[300] = "";
    GetDlgItemText(kCampos[k], t, sizeof t);
    v[k] = std::atof(t);
  }
  return ElementoRasante{v[0], v[1], v[2], v[3], v[4]};
}

bool CDlgEdicionRasante::ValidarCampos() {
  const LimiteCampo sinLimite;
  LimiteCampo cero;
  cero.real = 0.0;
  for (int id : kCampos) {
    char t[300] = "";
    GetDlgItemText(id, t, sizeof t);
    // Station and elevation may be negative; Kv, tangent and sag may not.
    const bool curva = id != kIdPK && id != kIdCota;
    if (!ValidarCampo(t, kCampoReal, curva ? cero : sinLimite, sinLimite)) {
      if (CWnd* c = GetDlgItem(id)) c->SetFocus();
      return false;
    }
  }
  int otro = kIndiceNoEncontrado;
  // Two vertices cannot share a station. An existing vertex finds itself in the file, which is no
  // clash; a new one is not there yet, so whatever is found belongs to another.
  if (BuscarRasantePK(Campos().PK, ruta, otro) && (nuevo_ || otro != elemento)) {
    MensajeError(ObtenerMensaje(0, 3, 73));
    if (CWnd* c = GetDlgItem(kIdPK)) c->SetFocus();
    return false;
  }
  return true;
}

// True means the current vertex can be left, either because nothing changed or because it was
// written. False keeps the callers on it, with the typed values still in the fields.
bool CDlgEdicionRasante::GuardarVertice() {
  if (!ValidarCampos()) return false;
  ElementoRasante guardado;
  if (!LeerRegistroFichero(ruta, kDatosRasante, &guardado, elemento)) return false;
  const ElementoRasante e = Campos();
  const double campos[] = {e.PK, e.Cota, e.Kv, e.Tangente, e.Flecha};
  const double guardados[] = {guardado.PK, guardado.Cota, guardado.Kv, guardado.Tangente, guardado.Flecha};
  bool cambiado = false;
  for (int k = 0; k < 5; ++k) {
    char t[300] = "";
    GetDlgItemText(kCampos[k], t, sizeof t);
    if (!Igual(t, campos[k], guardados[k])) cambiado = true;
  }
  // Leaving early spares rewriting the file for each vertex merely looked at.
  if (!cambiado) return true;
  // One rewrite of the whole file: the vertex is never out of it.
  std::vector<ElementoRasante> v;
  if (LeerVerticesRasante(ruta, v) && elemento < static_cast<int>(v.size())) {
    v[static_cast<std::size_t>(elemento)] = e;
    if (GrabarVerticesRasante(ruta, std::move(v))) return true;
  }
  MensajeError(ObtenerMensaje(0, 3, 74));
  return false;
}

void CDlgEdicionRasante::Mover(int i) {
  // Saving comes before the index changes; otherwise the fields of the old vertex would be stored
  // over the new one.
  if (!GuardarVertice()) return;
  elemento = i;
  MostrarVertice();
}

// Runs at each change of Kv, tangent or sag: puts the typed value in a fresh copy of the vertices,
// has the other two solved from it and writes the result at once, without waiting for OK. A new
// vertex is skipped, as elemento does not point to a record of its own.
void CDlgEdicionRasante::CambioCurva(int id) {
  if (mostrando_ || nuevo_) return;
  std::vector<ElementoRasante> v;
  if (!LeerVerticesRasante(ruta, v) || elemento < 0 || elemento >= static_cast<int>(v.size())) return;
  ElementoRasante& x = v[static_cast<std::size_t>(elemento)];
  // A reference into the list: assigning to it is what hands the typed value to the solver. The
  // old value is copied first, to be put back if there is no solution.
  double& valor = id == kIdKv ? x.Kv : id == kIdTangente ? x.Tangente : x.Flecha;
  const double previo = valor;
  char t[300] = "";
  GetDlgItemText(id, t, sizeof t);
  const double tecleado = std::atof(t);
  const int n = static_cast<int>(v.size());
  const int forma = TipoAcuerdoActual();
  int r = 0;
  // A negative value would be stored as typed and bend the curve the wrong way.
  if (tecleado >= 0) {
    valor = tecleado;
    r = id == kIdKv        ? CurvaVerticalDesdeKv(v.data(), n, elemento, forma)
        : id == kIdTangente ? CurvaVerticalDesdeTangente(v.data(), n, elemento, forma)
                            : CurvaVerticalDesdeFlecha(v.data(), n, elemento, forma);
  }
  if (r > 0) {
    // The field being typed in is left alone, since rewriting it would reformat the text under the
    // surveyor's cursor.
    const ElementoRasante resuelto = v[static_cast<std::size_t>(elemento)];
    if (GrabarVerticesRasante(ruta, v)) {
      if (id != kIdKv) Numero(kIdKv, resuelto.Kv);
      if (id != kIdTangente) Numero(kIdTangente, resuelto.Tangente);
      if (id != kIdFlecha) Numero(kIdFlecha, resuelto.Flecha);
      return;
    }
    MensajeError(ObtenerMensaje(0, 3, 74));
  }
  // Reached when the value was negative, had no solution or could not be written: the field
  // returns to the stored value, and nothing else on screen has changed.
  Numero(id, previo);
  if (r == -2) MensajeError(ObtenerMensaje(0, 3, 77));
}

void CDlgEdicionRasante::Navegador(bool mostrar) {
  for (int id : kBotones)
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(mostrar ? SW_SHOW : SW_HIDE);
}

// The curve fields start at zero and disabled, because a curve is solved against the neighbouring
// vertices and this one has none yet. The navigation is hidden so that no button tries to save
// these fields over vertex 0.
void CDlgEdicionRasante::EstadoNuevo() {
  nuevo_ = true;
  elemento = 0;
  Texto(kIdPK, "");
  Texto(kIdCota, "");
  for (int id : {kIdKv, kIdTangente, kIdFlecha}) {
    Texto(id, "0.000");
    Habilitar(this, id, false);
  }
  Navegador(false);
}

void CDlgEdicionRasante::InsertarNuevo() {
  if (!ValidarCampos()) return;
  const ElementoRasante e = Campos();
  if (ExisteRegistroFichero(ruta, kDatosRasante, &e)) return;
  std::vector<ElementoRasante> v;
  bool escrito = false;
  if (LeerVerticesRasante(ruta, v)) {
    v.push_back(e);
    escrito = GrabarVerticesRasante(ruta, std::move(v)) != 0;
  }
  if (!escrito) return MensajeError(ObtenerMensaje(0, 3, 74));
  // Must be cleared before Mover: its check of the station would otherwise take the vertex just
  // written for a duplicate.
  nuevo_ = false;
  Navegador(true);
  elemento = 0;
  // Vertex 0 is shown first so that Mover compares it with its own record before going to the last
  // one. The dialog stays open after the insertion.
  MostrarVertice();
  const int n = ContarRegistrosFichero(ruta);
  if (n > 1) Mover(n - 1);
}

void CDlgEdicionRasante::Borrar() {
  if (!PreguntaSiNo(ObtenerMensaje(0, 4, 127))) return;
  if (!BorrarRegistroFichero(ruta, elemento)) MensajeError(ObtenerMensaje(0, 3, 72));
  elemento = 0;
  if (ContarRegistrosFichero(ruta) > 0) return MostrarVertice();
  // With the last vertex gone there is no record to show, so the dialog starts again as for an
  // empty file.
  modo = kModoNuevo;
  Iniciar();
}

void CDlgEdicionRasante::Buscar() {
  // The picker lists the file, so the changes on screen have to be in it first. That also lets
  // elemento be set below without going through Mover.
  if (!GuardarVertice()) return;
  CDlgBuscarElemento picker(this);
  picker.tipo = kDatosRasante;
  std::snprintf(picker.ruta, sizeof picker.ruta, "%s", ruta);
  if (picker.DoModal() != CDlgBuscarElemento::kElegido) return;
  if (picker.elegido < 0 || picker.elegido >= ContarRegistrosFichero(ruta)) return;
  elemento = picker.elegido;
  MostrarVertice();
}

BOOL CDlgEdicionRasante::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), aviso = HIWORD(wParam);
  // Station and elevation are not followed while typing; they are stored when the vertex is left
  // or accepted.
  if (aviso == EN_CHANGE && (id == kIdKv || id == kIdTangente || id == kIdFlecha)) {
    CambioCurva(id);
    return TRUE;
  }
  if (aviso == BN_CLICKED) {
    // Counted at each click because insertions and deletions change the file. At either end the
    // move stays where it is: with 4 vertices, "next" on number 3 asks for 3 again, which saves
    // and shows it anew.
    const int n = ContarRegistrosFichero(ruta);
    switch (id) {
      case kIdPrimero:
        Mover(0);
        return TRUE;
      case kIdAnterior:
        Mover(elemento > 0 ? elemento - 1 : elemento);
        return TRUE;
      case kIdSiguiente:
        Mover(elemento < n - 1 ? elemento + 1 : elemento);
        return TRUE;
      case kIdUltimo:
        Mover(n > 0 ? n - 1 : 0);
        return TRUE;
      case kIdBorrar:
        Borrar();
        return TRUE;
      case kIdNuevo:
        EstadoNuevo();
        return TRUE;
      case kIdBuscar:
        Buscar();
        return TRUE;
      case kIdCancelar:
        OnCancel();
        return TRUE;
      default:
        break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgEdicionRasante::OnOK() {
  // On a new vertex, OK inserts it and goes on editing; on an existing one it saves and closes, or
  // stays if the save is refused.
  if (nuevo_) return InsertarNuevo();
  if (GuardarVertice()) EndDialog(IDOK);
}

void CDlgEdicionRasante::OnCancel() {
  // Cancelling a new vertex begun from an existing grade line just drops it and returns to the
  // first vertex. In the other cases the dialog closes.
  if (!nuevo_ || modo == kModoNuevo) return EndDialog(IDCANCEL);
  nuevo_ = false;
  Navegador(true);
  elemento = 0;
  MostrarVertice();
}

// Returns 0 when no grade line file is obtained, and 1 once the dialog has been run, however it
// was closed. A file without records opens on a new vertex.
int EditarRasante(CWnd* padre) {
  char r[kLongitudRutaProyecto];
  if (!ObtenerFicheroRasante(r)) return 0;
  CDlgEdicionRasante dlg(padre);
  std::snprintf(dlg.ruta, sizeof dlg.ruta, "%s", r);
  dlg.elemento = -1;
  dlg.modo = ContarRegistrosFichero(r) > 0 ? CDlgEdicionRasante::kModoEditor : CDlgEdicionRasante::kModoNuevo;
  dlg.DoModal();
  return 1;
}
