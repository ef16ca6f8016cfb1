/*
 * Edits an alignment held in memory, from the reading of its file to the confirmed writing back.
 * CargarRegistros fills eje_, and PrepararEdicion ties it to CEdicionEje, which receives the typed
 * values through the Cambiar calls and answers through the Mostrar callbacks. Moving about changes
 * elemento, then refreshes the field mask, the shown values and the "previous" button. The flag
 * mostrando_ separates the dialog's own writing from typing, and the file is written from
 * GuardarRegistros alone.
 */
#include "survey/road_editors/alignment_editor.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "project/coordinate_labels.h"
#include "project/current_job.h"
#include "project/data_files.h"
#include "project/data_records.h"
#include "project/job_file.h"
#include "project/record_search_dialog.h"
#include "road/fichero_eje.h"
#include "road/vector_eje.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/framework/control_places.h"
#include "shell/geometry/unidades.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

using D = CDlgEdicionEjes;

// The six visible buttons: "new" stays hidden.
constexpr int kBotones[] = {D::kIdPrimero, D::kIdAnterior, D::kIdSiguiente, D::kIdUltimo, D::kIdBorrar, D::kIdBuscar};

// Landscape: the start point and azimuth on the left, the curve values on
// the right, the buttons in one row below.
constexpr LugarControl kApaisado[] = {
    {2144, 4, 18, 50, 10},         {D::kIdPK, 56, 16, 42, 12},          {1614, 4, 32, 50, 10},
    {D::kIdX, 56, 30, 42, 12},     {1615, 4, 46, 50, 10},               {D::kIdY, 56, 44, 42, 12},
    {2145, 4, 60, 50, 10},         {D::kIdAcimut, 56, 58, 42, 12},      {1548, 102, 18, 36, 10},
    {D::kIdParametro, 140, 16, 44, 12}, {2146, 102, 32, 36, 10},         {D::kIdRadio, 140, 30, 44, 12},
    {D::kIdEtiquetaLongitud, 102, 46, 36, 10}, {D::kIdLongitud, 140, 44, 44, 12}, {D::kIdPrimero, 18, 78, 19, 16},
    {D::kIdAnterior, 44, 78, 19, 16}, {D::kIdSiguiente, 70, 78, 19, 16}, {D::kIdUltimo, 96, 78, 19, 16},
    {D::kIdBorrar, 130, 78, 19, 16}, {D::kIdBuscar, 156, 78, 19, 16},
};

void Numero(char* t, std::size_t n, const char* formato, double v) { std::snprintf(t, n, formato, v); }

// A value that rounds to zero is shown without a sign.
const char* SinSignoEnCero(const char* t) {
  // "-0.000" gives "0.000", while "-0.001" keeps its sign because the 1 ends the run of zeros and
  // points. The check on t[1] leaves a lone "-" as it is. The result points into the text
  // received, so it lives no longer than that text.
  return t[0] == '-' && t[1] != '\0' && std::strspn(t + 1, "0.") == std::strlen(t + 1) ? t + 1 : t;
}

// Mask for the element that follows one of this type. A straight gives the mask of the curves plus
// one bit (112 + 8 = 120); an unknown type gives none.
int Mascara(int tipo) {
  if (tipo == kEjeRecta) return 120;
  if (tipo == kEjeArco || tipo == kEjeClotoide) return 112;
  return 0;
}

}  // namespace

CDlgEdicionEjes::CDlgEdicionEjes(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgEdicionEjes::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(3, 2, 13));
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  struct Texto {
    int id, indice;
  } textos[] = {{2144, 14}, {2145, 15}, {1548, 16}, {2146, 17}, {kIdEtiquetaLongitud, 18}};
  for (const Texto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(3, 2, t.indice));
  char ex[kLongitudNombreCoordenada], ey[kLongitudNombreCoordenada], ez[kLongitudNombreCoordenada];
  NombresCoordenadas(ex, ey, ez);
  FijarTextoControl(this, 1614, ex);
  FijarTextoControl(this, 1615, ey);
  CargarBotonesNavegador(this, botones_, kBotones);
  // Saving what was read of a file cut short would lose the rest of it.
  if (!CargarRegistros()) {
    MensajeError(ObtenerMensaje(1, 5, 52));
    EndDialog(IDCANCEL);
    // Leaves before PrepararEdicion, so a partly read alignment is never tied to the editor.
    return TRUE;
  }
  PrepararEdicion();
  if (modo == kModoNuevo) {
    NuevoElemento(0);
  } else {
    // Both -1 and an index past the end fall on the last record: with 5 records, -1 and 9 both
    // become 4.
    if (elemento < 0 || elemento >= eje_.Numero()) elemento = eje_.Numero() - 1;
    Seleccionar(elemento);
    AplicarMascara(MascaraSegunAnterior(eje_, elemento));
    EstadoAnterior();
  }
  for (int id : {kIdLongitud, kIdEtiquetaLongitud})
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_SHOW);
  if (CWnd* c = GetDlgItem(kIdNuevo)) c->ShowWindow(SW_HIDE);
  return TRUE;
}

// Returns 1 with an empty alignment when the file does not exist yet, which is how a new one
// starts; 0 is kept for a failed read or a record that could not be added.
int CDlgEdicionEjes::CargarRegistros() {
  eje_.Vaciar();
  if (!ExisteFichero(ruta)) return 1;
  std::vector<RegistroEje> leidos;
  if (!CargarEjeDeFichero(leidos, ruta)) return 0;
  for (const RegistroEje& r : leidos) {
    RegistroElementoEje e = AElementoEje(r);
    // The type is worked out again from the record's values instead of being taken from the
    // conversion.
    e.Tipo = TipoPorValores(e);
    e.Longitud = 0.0;
    if (eje_.Anadir(e) < 0) return 0;
  }
  // The file carries no lengths: each runs to the next station.
  for (int i = 0; i + 1 < eje_.Numero(); ++i) eje_[i].Longitud = eje_[i + 1].PK - eje_[i].PK;
  return 1;
}

void CDlgEdicionEjes::PrepararEdicion() {
  Asociar(&eje_);
  Seleccionar(elemento);
  ActualizarPantalla();
}

bool CDlgEdicionEjes::GuardarRegistros() {
  // Answering no also returns true: the callers carry on, with the file untouched and the changes
  // still in memory.
  if (!PreguntaSiNo(ObtenerMensaje(0, 9, 102))) return true;
  VectorEje registros;
  for (int i = 0; i < eje_.Numero(); ++i) registros.Anadir(ARegistroEje(eje_[i]));
  if (GuardarEjeDesdeVector(ruta, registros)) return true;
  MensajeError(ObtenerMensaje(1, 8, 76));
  return false;
}

int CDlgEdicionEjes::ValidarCampos() {
  const LimiteCampo sinLimite;
  LimiteCampo cero, maximo;
  cero.real = 0.0;
  // The limit is set in gons but the field is typed in the user's angle unit, so it is converted
  // before comparing: in degrees it becomes 359.99991. Just under a full turn, so that 0 and 400
  // gons are not two ways to type one direction.
  maximo.real = GonsAAngulo(gUnidadAngulos, 399.9999);
  struct Campo {
    int id;
    const LimiteCampo& minimo;
    const LimiteCampo& maximo;
  } campos[] = {{kIdPK, sinLimite, sinLimite},       {kIdX, sinLimite, sinLimite},
                {kIdY, sinLimite, sinLimite},        {kIdAcimut, cero, maximo},
                {kIdParametro, sinLimite, sinLimite}, {kIdRadio, sinLimite, sinLimite}};
  // Stops at the first field refused and puts the focus there. The length is not among them.
  for (const Campo& c : campos) {
    char t[300] = "";
    GetDlgItemText(c.id, t, sizeof t);
    if (!ValidarCampo(t, kCampoReal, c.minimo, c.maximo)) {
      if (CWnd* w = GetDlgItem(c.id)) w->SetFocus();
      return 0;
    }
  }
  return 1;
}

// What can be edited depends on the element before. Index 0 has none and gets the full mask, 127.
// An index equal to the number of records is valid, for an element about to be added: with 3
// records, i = 3 looks at element 2, while i = 4 gives 0.
int CDlgEdicionEjes::MascaraSegunAnterior(const CVectorBloques<RegistroElementoEje>& registros, int i) {
  if (i < 1) return 127;
  if (i - 1 >= registros.Numero()) return 0;
  return Mascara(registros.Elemento(i - 1).Tipo);
}

BOOL CDlgEdicionEjes::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), aviso = HIWORD(wParam);
  // The length field is left out on purpose of this list: its text is read when the element is
  // accepted, in Siguiente.
  if (aviso == EN_CHANGE) {
    switch (id) {
      case kIdPK:
      case kIdX:
      case kIdY:
      case kIdAcimut:
      case kIdParametro:
      case kIdRadio:
        CambioCampo(id);
        return TRUE;
      default:
        break;
    }
  }
  if (aviso == BN_CLICKED) {
    switch (id) {
      case kIdSiguiente:
        Siguiente();
        return TRUE;
      case kIdPrimero:
        elemento = 0;
        EstadoAnterior();
        Seleccionar(elemento);
        return TRUE;
      case kIdAnterior:
        if (elemento > 0) {
          --elemento;
          AplicarMascara(MascaraSegunAnterior(eje_, elemento));
          Seleccionar(elemento);
          EstadoAnterior();
        }
        return TRUE;
      case kIdUltimo:
        IrA(eje_.Numero() - 1);
        return TRUE;
      case kIdBorrar:
        Borrar();
        return TRUE;
      case kIdBuscar:
        Buscar();
        return TRUE;
      case kIdNuevo:
        NuevoElemento(0);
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

// The typed text, read as a number and written back as the stored form
// (the azimuth in gons).
void CDlgEdicionEjes::CambioCampo(int id) {
  // SetDlgItemText also raises EN_CHANGE, so without this check a value being shown would come
  // back as typed, rounded to the decimals used below.
  if (mostrando_) return;
  char t[300] = "";
  GetDlgItemText(id, t, sizeof t);
  // atof stops at the first character that is not part of a number and gives 0 for an empty field,
  // so a half-typed value such as "-" counts as 0 for the moment.
  const double v = std::atof(t);
  char n[64];
  if (id == kIdAcimut)
    Numero(n, sizeof n, "%0.4lf", AnguloAGons(gUnidadAngulos, v));
  else
    Numero(n, sizeof n, "%0.3lf", v);
  switch (id) {
    case kIdPK: CambiarPK(n); break;
    case kIdX: CambiarX(n); break;
    case kIdY: CambiarY(n); break;
    case kIdAcimut: CambiarAzimut(n); break;
    case kIdParametro: CambiarParametro(n); break;
    default: CambiarRadio(n); break;
  }
}

// Accepts the element on screen and goes on to the next. The index advances after both the field
// check and AceptarElemento have agreed; a refusal leaves the surveyor on the same element.
bool CDlgEdicionEjes::Siguiente() {
  char t[300] = "";
  GetDlgItemText(kIdLongitud, t, sizeof t);
  char longitud[64];
  Numero(longitud, sizeof longitud, "%0.3lf", std::atof(t));
  if (!ValidarCampos()) return false;
  if (!AceptarElemento(longitud)) return false;
  ++elemento;
  // NuevoElemento hides most of the buttons; they come back here, once a first element has been
  // accepted.
  for (int id : kBotones)
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_SHOW);
  EstadoAnterior();
  Seleccionar(elemento);
  return true;
}

// Run on each move: it disables "previous" where there is nothing before, and opens the fields
// with the full mask in the same case.
void CDlgEdicionEjes::EstadoAnterior() {
  CWnd* anterior = GetDlgItem(kIdAnterior);
  const bool primero = eje_.Numero() == 1 || elemento == 0;
  if (anterior) anterior->EnableWindow(primero ? FALSE : TRUE);
  if (primero) AplicarMascara(127);
}

void CDlgEdicionEjes::IrA(int i) {
  // An index out of range is ignored, so "last" on an empty alignment, which asks for -1, does
  // nothing.
  if (i < 0 || i >= eje_.Numero()) return;
  elemento = i;
  AplicarMascara(MascaraSegunAnterior(eje_, elemento));
  Seleccionar(elemento);
  EstadoAnterior();
}

void CDlgEdicionEjes::Buscar() {
  // The picker lists the file: a failed save would show other records.
  if (!GuardarRegistros()) return;
  CDlgBuscarElemento picker(this);
  picker.tipo = kDatosEje;
  std::snprintf(picker.ruta, sizeof picker.ruta, "%s", ruta);
  if (picker.DoModal() == CDlgBuscarElemento::kElegido) IrA(picker.elegido);
}

void CDlgEdicionEjes::Borrar() {
  // CEdicionEje keeps an index of its own: it is set before deleting and read back afterwards,
  // since the deletion may move it.
  FijarIndice(elemento);
  BorrarElemento();
  elemento = Indice();
  // Nothing left: back to index 0, with the empty alignment tied again to the editor.
  if (elemento < 0 && eje_.Numero() == 0) {
    elemento = 0;
    PrepararEdicion();
  }
  EstadoAnterior();
}

void CDlgEdicionEjes::OnOK() {
  if (CWnd* c = GetDlgItem(kIdSiguiente)) c->SetFocus();
  Siguiente();
  // A failed write keeps the dialog open, so the alignment in memory is not lost with it.
  if (!GuardarRegistros()) return;
  EndDialog(IDOK);
}

void CDlgEdicionEjes::OnCancel() {
  // Closing drops eje_ with the dialog; what was already saved, for instance before a search,
  // stays in the file.
  if (PreguntaSiNo(ObtenerMensaje(0, 9, 100))) EndDialog(IDCANCEL);
}

// All the field texts pass through here so that mostrando_ covers each one. habilitar is
// three-way: negative leaves the control enabled or disabled as it was, 0 disables it and a
// positive value enables it. A null text is shown as empty.
void CDlgEdicionEjes::Campo(int id, int habilitar, const char* texto) {
  mostrando_ = true;
  SetDlgItemText(id, SinSignoEnCero(texto ? texto : ""));
  mostrando_ = false;
  if (habilitar >= 0)
    if (CWnd* c = GetDlgItem(id)) c->EnableWindow(habilitar ? TRUE : FALSE);
}

// The dialog has no field for the type, so there is nothing to show.
void CDlgEdicionEjes::MostrarTipo(int, const char*) {}
void CDlgEdicionEjes::MostrarPK(int h, const char* t) { Campo(kIdPK, h, t); }
void CDlgEdicionEjes::MostrarX(int h, const char* t) { Campo(kIdX, h, t); }
void CDlgEdicionEjes::MostrarY(int h, const char* t) { Campo(kIdY, h, t); }
void CDlgEdicionEjes::MostrarRadio(int h, const char* t) { Campo(kIdRadio, h, t); }
void CDlgEdicionEjes::MostrarParametro(int h, const char* t) { Campo(kIdParametro, h, t); }
void CDlgEdicionEjes::MostrarLongitud(int h, const char* t) { Campo(kIdLongitud, h, t); }

// The reverse of the conversion in CambioCampo: the text arrives in gons and is shown in the
// user's unit, 100 as 90.000000 in degrees. A null text counts as 0.
void CDlgEdicionEjes::MostrarAzimut(int h, const char* t) {
  char n[64];
  Numero(n, sizeof n, "%0.6lf", GonsAAngulo(gUnidadAngulos, std::atof(t ? t : "")));
  Campo(kIdAcimut, h, n);
}

// State for an alignment without elements: of the navigation buttons just "next" stays visible,
// since there is nothing yet to go back to, delete or search. The index received is not used.
void CDlgEdicionEjes::NuevoElemento(int) {
  elemento = 0;
  for (int id : {kIdSiguiente, kIdAnterior, kIdBuscar, kIdCancelar})
    if (CWnd* c = GetDlgItem(id)) c->EnableWindow(TRUE);
  if (CWnd* c = GetDlgItem(kIdSiguiente)) c->ShowWindow(SW_SHOW);
  for (int id : {kIdAnterior, kIdBorrar, kIdBuscar, kIdNuevo, kIdUltimo, kIdPrimero})
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_HIDE);
}

void CDlgEdicionEjes::LimpiarCampos() {
  for (int id : {kIdPK, kIdX, kIdY, kIdAcimut, kIdParametro, kIdRadio, kIdLongitud}) Campo(id, -1, "0.000");
}

void CDlgEdicionEjes::MostrarElemento(int i) {
  if (i < 0 || i >= eje_.Numero()) return;
  const RegistroElementoEje& r = eje_[i];
  char t[64];
  const struct {
    int id;
    double v;
  } campos[] = {{kIdPK, r.PK}, {kIdX, r.X}, {kIdY, r.Y}, {kIdParametro, r.Parametro}, {kIdRadio, r.Radio},
                {kIdLongitud, r.Longitud}};
  for (const auto& c : campos) {
    Numero(t, sizeof t, "%0.3lf", c.v);
    Campo(c.id, -1, t);
  }
  // The azimuth goes apart from the other values because it still has to be converted from gons.
  Numero(t, sizeof t, "%0.6lf", r.Acimut);
  MostrarAzimut(-1, t);
}

void CDlgEdicionEjes::MostrarError(const char* texto) { MensajeError(texto); }

void CDlgEdicionEjes::ActualizarPantalla() { Invalidate(); }

// The result tells whether there was an alignment to open, not whether it was changed: cancelling
// also gives 1. The index -1 makes the dialog open at the last record.
int EditarEje(CWnd* padre) {
  char r[kLongitudRutaProyecto];
  if (!ObtenerFicheroEje(r, 1)) return 0;
  const int registros = ContarRegistrosFichero(r);
  CDlgEdicionEjes dlg(padre);
  std::snprintf(dlg.ruta, sizeof dlg.ruta, "%s", r);
  dlg.elemento = -1;
  dlg.modo = registros > 0 ? CDlgEdicionEjes::kModoRegistro : CDlgEdicionEjes::kModoNuevo;
  dlg.DoModal();
  return 1;
}
