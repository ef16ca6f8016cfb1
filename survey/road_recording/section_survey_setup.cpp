/*
 * Collects what a cross-section survey needs and starts it: the job's alignment, sections file and
 * points file, then the stations, widths and tolerance typed by the user. PrepararDatos settles
 * the files and has to run before the dialog is shown, since the points path is filled there and
 * not by RellenarDatos. OnOK validates the fields, builds the station list, remembers the values
 * and opens the survey screen on top. An empty or filled reference path decides throughout whether
 * stations come from an interval or from another sections file. The current sections file is
 * shared through a global, which the combo also changes.
 */
#include "survey/road_recording/section_survey_setup.h"


#include "gnss/geographic_entry.h"
#include "platform/core/text.h"
#include "project/data_files.h"
#include "project/file_browser_screen.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "road/fichero_eje.h"
#include "road/normalizacion_transversales.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/path_helpers.h"
#include "shell/settings_record.h"
#include "survey/road_recording/section_survey_screen.h"
#include "survey/stakeout/setup_fields.h"

// Outlives the dialog: OnOK writes the accepted entries here, and RellenarDatos offers them again
// at the next opening.
ValoresPerfilTransversal gValoresPerfilTransversal;

namespace {

using D = CDlgPerfilTransversal;

// Given as the maximum of fields that have just a lower bound of 0. It lies below that minimum, so
// it cannot be mistaken for a real upper limit.
constexpr double kSinLimite = -99999999.0;
// A typed last station may pass the alignment's end by this much; the
// survey then stops at the end.
constexpr double kExcesoFinal = 0.001;

constexpr int kEtiquetaSecciones = 1788, kEtiquetaInicial = 6140, kEtiquetaFinal = 6142, kEtiquetaIntervalo = 6144;
constexpr int kEtiquetaIzquierdo = 6146, kEtiquetaDerecho = 6148, kEtiquetaTolerancia = 6150;
constexpr int kGrupoReferencia = 2112, kEtiquetaFichero = 1828, kEtiquetaExcesoIzquierdo = 6152;
constexpr int kEtiquetaExcesoDerecho = 6154;

// Landscape: the section (its label above it), the alignment and the
// stations on the left; the tolerance, the code check and the reference on
// the right.
constexpr LugarControl kApaisado[] = {
    {kEtiquetaSecciones, 4, 15, 88, 9},
    {D::kIdSecciones, 4, 25, 88, 60},
    {D::kIdNombreEje, 4, 42, 70, 9},
    {D::kIdEje, 76, 40, 16, 12},
    {kEtiquetaInicial, 4, 57, 42, 9},
    {D::kIdPKInicial, 48, 55, 44, 12},
    {kEtiquetaFinal, 4, 71, 42, 9},
    {D::kIdPKFinal, 48, 69, 44, 12},
    {kEtiquetaIntervalo, 4, 85, 42, 9},
    {D::kIdIntervalo, 48, 83, 44, 12},
    {kEtiquetaIzquierdo, 4, 99, 42, 9},
    {D::kIdAnchoIzquierdo, 48, 97, 44, 12},
    {kEtiquetaDerecho, 4, 113, 42, 9},
    {D::kIdAnchoDerecho, 48, 111, 44, 12},
    {kEtiquetaTolerancia, 96, 17, 54, 9},
    {D::kIdTolerancia, 152, 15, 34, 12},
    {D::kIdPedirCodigo, 96, 31, 90, 10},
    {kGrupoReferencia, 94, 44, 92, 58},
    {kEtiquetaFichero, 98, 56, 26, 9},
    {D::kIdNombreReferencia, 126, 56, 40, 9},
    {D::kIdReferencia, 168, 54, 16, 12},
    {kEtiquetaExcesoIzquierdo, 98, 71, 44, 9},
    {D::kIdExcesoIzquierdo, 144, 69, 40, 12},
    {kEtiquetaExcesoDerecho, 98, 85, 44, 9},
    {D::kIdExcesoDerecho, 144, 83, 40, 12},
};

// The output buffer must hold the full file name, as the extension is cut off afterwards; the
// callers here give it 256 characters.
void NombreSinExtension(char* nombre, const char* ruta) {
  NombreDeRuta(nombre, ruta);
  QuitarExtension(nombre);
}

// The job's file of a kind, or one the user picks, which the job then
// records; 0 when the job cannot be read or nothing was chosen.
int FicheroOElegido(char* ruta, int tipo, int pregunta, const char* carpeta, const char* extension) {
  // Three outcomes: negative stops at once, 1 means the job already has the file, and otherwise
  // the user is asked to pick one.
  const int hay = ObtenerFicheroProyecto(ruta, tipo, gFicheroProyecto);
  if (hay < 0) return 0;
  if (hay == 1) return 1;
  // The question packs catalogue group and message into one number: 2147 is group 2, message 147,
  // and 1048 is group 1, message 48.
  if (!PreguntaSiNo(ObtenerMensaje(1, pregunta / 1000, pregunta % 1000))) return 0;
  char nombre[256] = "";
  if (!SeleccionarFichero(nombre, ruta, carpeta, extension, CDlgSeleccionFichero::kModoAbrir, "", 0, "")) return 0;
  return FijarFicheroProyecto(ruta, tipo) == 1 ? 1 : 0;
}

}  // namespace

CDlgPerfilTransversal::CDlgPerfilTransversal(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

// Looks for the configured reserved code among the library's names, ignoring case.
// LanzarLevantamiento refuses to start without it, and an empty list gives 0.
int CDlgPerfilTransversal::TieneCodigoTransversal(const ListaCodigos& codigos) {
  for (int i = 0; i < codigos.Numero(); ++i)
    if (plat::EqualsNoCase(codigos[i].Nombre, gConfiguracion.codReservTra)) return 1;
  return 0;
}

// Settles alignment, sections file and points file in that order, returning 0 at the first one
// missing. Choices already recorded in the job stay recorded when a later step is refused.
int CDlgPerfilTransversal::PrepararDatos() {
  if (!FicheroOElegido(rutaEje_, kComponenteEje, 2147, "Ejes", "eje")) return 0;
  // Also proves that the alignment can be read, before the user is asked about any other file.
  if (!PKInicialFinalEje(rutaEje_, pkInicial_, pkFinal_)) {
    MensajeError(ObtenerMensaje(1, 8, 100));
    return 0;
  }
  // The sections file is sought in three places: the one already current, then the first of the
  // job's list, and finally a new one the user names.
  if (gFicheroTransversalesActual[0]) {
    plat::CopyBounded(rutaSecciones_, sizeof rutaSecciones_, gFicheroTransversalesActual);
  } else {
    if (ObtenerListaTransversales(ficheros_) != 1) return 0;
    if (ficheros_.Numero() > 0) {
      plat::CopyBounded(rutaSecciones_, sizeof rutaSecciones_, ficheros_[0].t);
    } else {
      if (!PreguntaSiNo(ObtenerMensaje(1, 8, 101))) return 0;
      char nombre[256] = "";
      if (!SeleccionarFichero(nombre, rutaSecciones_, "Modificados", "tra", CDlgSeleccionFichero::kModoGuardar, "",
                              0, ""))
        return 0;
      // An existing file chosen to write to is surveyed into as it is.
      if (!ExisteFichero(rutaSecciones_) && !CrearFicheroVacio(rutaSecciones_)) {
        MensajeError(ObtenerMensaje(1, 8, 102));
        return 0;
      }
      // Recorded in the job only once the file exists on disk, so a failed creation leaves no
      // entry behind.
      if (FijarFicheroProyecto(rutaSecciones_, kComponenteModificados) != 1) return 0;
    }
    plat::CopyBounded(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual, rutaSecciones_);
  }
  if (!FicheroOElegido(rutaPuntos_, kComponentePuntos, 1048, "Puntos", "pun")) return 0;
  return 1;
}

BOOL CDlgPerfilTransversal::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 3, 80));
  CDlgBase::OnInitDialog();
  // In portrait the controls stay where the dialog template puts them.
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  combo_.SubclassDlgItem(kIdSecciones, this);
  struct Rotulo {
    int id, f, g, i;
  } rotulos[] = {{kEtiquetaSecciones, 1, 1, 23},      {kEtiquetaInicial, 1, 3, 49},
                 {kEtiquetaFinal, 1, 4, 28},          {kEtiquetaIntervalo, 1, 8, 104},
                 {kEtiquetaIzquierdo, 1, 8, 105},     {kEtiquetaDerecho, 1, 8, 106},
                 {kEtiquetaTolerancia, 1, 4, 31},     {kIdPedirCodigo, 1, 3, 43},
                 {kGrupoReferencia, 1, 8, 108},       {kEtiquetaFichero, 1, 2, 60},
                 {kEtiquetaExcesoIzquierdo, 1, 8, 109}, {kEtiquetaExcesoDerecho, 1, 8, 110},
                 {kIdCancelar, 1, 1, 53}};
  for (const Rotulo& r : rotulos) FijarTextoControl(this, r.id, ObtenerMensaje(r.f, r.g, r.i));
  // Ending the dialog inside its own initialisation means it closes without being shown; the
  // reason, where there is a message for it, has been given by RellenarDatos.
  if (!RellenarDatos()) EndDialog(IDCANCEL);
  return TRUE;
}

// Fills the controls and returns 0 when there is no usable alignment or no sections file, which
// makes OnInitDialog close the dialog.
int CDlgPerfilTransversal::RellenarDatos() {
  const ValoresPerfilTransversal& v = gValoresPerfilTransversal;
  FijarRealControl(this, kIdIntervalo, "%0.1lf", v.intervalo);
  FijarRealControl(this, kIdTolerancia, "%0.3lf", v.tolerancia);
  FijarRealControl(this, kIdAnchoIzquierdo, "%0.3lf", v.anchoIzquierdo);
  FijarRealControl(this, kIdAnchoDerecho, "%0.3lf", v.anchoDerecho);
  FijarRealControl(this, kIdExcesoIzquierdo, "%0.3lf", v.excesoIzquierdo);
  FijarRealControl(this, kIdExcesoDerecho, "%0.3lf", v.excesoDerecho);
  CheckDlgButton(kIdPedirCodigo, v.pedirCodigo ? BST_CHECKED : BST_UNCHECKED);
  FijarTextoControl(this, kIdNombreReferencia, "");
  // Each opening starts without a reference, so the interval and the widths apply until one is
  // picked.
  rutaReferencia_[0] = '\0';

  if (ObtenerFicheroProyecto(rutaEje_, kComponenteEje, gFicheroProyecto) != 1 ||
      !PKInicialFinalEje(rutaEje_, pkInicial_, pkFinal_))
    return 0;
  FijarRealControl(this, kIdPKInicial, "%0.8lf", pkInicial_);
  // Eight decimals round the end by at most 0.000000005, far inside the 0.001 that ValidarDatos
  // allows past it.
  FijarRealControl(this, kIdPKFinal, "%0.8lf", pkFinal_);
  MostrarNombreEje();

  if (ObtenerListaTransversales(ficheros_) != 1 || ficheros_.Numero() == 0) {
    MensajeAviso(ObtenerMensaje(1, 7, 164));
    return 0;
  }
  if (!gFicheroTransversalesActual[0])
    plat::CopyBounded(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual, ficheros_[0].t);
  combo_.ResetContent();
  // Stays -1 when the current file is not in the job's list. The combo then shows no selection,
  // and the survey still goes to the current file.
  int actual = -1;
  for (int i = 0; i < ficheros_.Numero(); ++i) {
    char nombre[256];
    NombreSinExtension(nombre, ficheros_[i].t);
    combo_.AddString(nombre);
    if (plat::EqualsNoCase(ficheros_[i].t, gFicheroTransversalesActual)) actual = i;
  }
  combo_.SetCurSel(actual);
  if (actual >= 0) plat::CopyBounded(rutaSecciones_, sizeof rutaSecciones_, ficheros_[actual].t);
  else plat::CopyBounded(rutaSecciones_, sizeof rutaSecciones_, gFicheroTransversalesActual);
  return 1;
}

void CDlgPerfilTransversal::MostrarNombreEje() {
  char nombre[256], t[kLongitudBuferMensaje + 256];
  NombreSinExtension(nombre, rutaEje_);
  FormatearMensaje(t, sizeof t, ObtenerMensaje(1, 8, 103), {nombre});
  FijarTextoControl(this, kIdNombreEje, t);
}

BOOL CDlgPerfilTransversal::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == kIdSecciones && HIWORD(wParam) == CBN_SELCHANGE) {
    OnCambioTransversal();
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (id) {
      case kIdEje:
        OnBotonEje();
        return TRUE;
      case kIdReferencia:
        OnBotonReferencia();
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

// The new alignment is read into local variables first, so a cancelled or unreadable choice leaves
// the job, the members and the fields as they were. A good one overwrites any stations already
// typed.
void CDlgPerfilTransversal::OnBotonEje() {
  char nombre[256] = "", ruta[256] = "";
  if (!SeleccionarFichero(nombre, ruta, "Ejes", "eje", CDlgSeleccionFichero::kModoAbrir, "", 0, "")) return;
  double primero = 0.0, ultimo = 0.0;
  if (!PKInicialFinalEje(ruta, primero, ultimo)) {
    MensajeError(ObtenerMensaje(1, 8, 100));
    return;
  }
  if (FijarFicheroProyecto(ruta, kComponenteEje) != 1) return;
  plat::CopyBounded(rutaEje_, sizeof rutaEje_, ruta);
  pkInicial_ = primero;
  pkFinal_ = ultimo;
  FijarRealControl(this, kIdPKInicial, "%0.8lf", primero);
  FijarRealControl(this, kIdPKFinal, "%0.8lf", ultimo);
  MostrarNombreEje();
}

void CDlgPerfilTransversal::OnBotonReferencia() {
  char nombre[256] = "", ruta[256] = "";
  // A cancelled picker goes back to the interval and the widths.
  SeleccionarFichero(nombre, ruta, "Modificados", "tra", CDlgSeleccionFichero::kModoAbrir, "", 0, "");
  // Copied even when empty, because this path is the switch that ValidarDatos,
  // GenerarListaTransversales and OnOK test.
  plat::CopyBounded(rutaReferencia_, sizeof rutaReferencia_, ruta);
  char mostrado[256] = "";
  if (ruta[0]) NombreSinExtension(mostrado, ruta);
  FijarTextoControl(this, kIdNombreReferencia, mostrado);
}

void CDlgPerfilTransversal::OnCambioTransversal() {
  // The combo position is used directly as an index into ficheros_, which holds as long as the
  // entries stand in the order RellenarDatos added them; a sorting combo would pick the wrong
  // file.
  const int k = combo_.GetCurSel();
  if (k < 0 || k >= ficheros_.Numero()) return;
  // The global and the member change together: the survey writes to the member's path, while
  // OnCancel sorts the global's.
  plat::CopyBounded(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual, ficheros_[k].t);
  plat::CopyBounded(rutaSecciones_, sizeof rutaSecciones_, ficheros_[k].t);
}

// Checks the fields in table order and stops at the first bad one. The last column skips the
// fields of the mode not in use, so a bad interval does not block a survey from a reference. For
// an alignment from 0 to 1000, both stations may be typed from 0 to 1000.001.
int CDlgPerfilTransversal::ValidarDatos() {
  const bool referencia = rutaReferencia_[0] != '\0';
  struct Campo {
    int id;
    double minimo, maximo;
    bool cuando;
  } campos[] = {
      {kIdPKInicial, pkInicial_, pkFinal_ + kExcesoFinal, true},
      {kIdPKFinal, pkInicial_, pkFinal_ + kExcesoFinal, true},
      {kIdTolerancia, 0.0, kSinLimite, true},
      {kIdExcesoIzquierdo, 0.0, kSinLimite, referencia},
      {kIdExcesoDerecho, 0.0, kSinLimite, referencia},
      {kIdIntervalo, 0.0, kSinLimite, !referencia},
      {kIdAnchoIzquierdo, 0.0, kSinLimite, !referencia},
      {kIdAnchoDerecho, 0.0, kSinLimite, !referencia},
  };
  for (const Campo& c : campos)
    if (c.cuando && !ValidarControl(this, c.id, kCampoReal, c.minimo, c.maximo)) return 0;
  return 1;
}

// Builds the station list from the fields, so it has to follow ValidarDatos. The alignment's own
// end goes along with the typed one because the latter may lie slightly beyond it.
int CDlgPerfilTransversal::GenerarListaTransversales() {
  const double primero = RealDeControl(this, kIdPKInicial), ultimo = RealDeControl(this, kIdPKFinal);
  if (rutaReferencia_[0]) {
    CWaitCursor espera;
    return ListaDeReferencia(lista_, rutaReferencia_, primero, ultimo, pkFinal_, RealDeControl(this, kIdExcesoIzquierdo),
                             RealDeControl(this, kIdExcesoDerecho));
  }
  return ListaPorIntervalo(lista_, rutaEje_, primero, ultimo, pkFinal_, RealDeControl(this, kIdIntervalo),
                           RealDeControl(this, kIdAnchoIzquierdo), RealDeControl(this, kIdAnchoDerecho));
}

// Nothing is remembered unless the entries are valid and a list came out of them. The base class
// handler is not called, so this dialog stays open behind the survey and can start another one
// afterwards.
void CDlgPerfilTransversal::OnOK() {
  if (!ValidarDatos() || !GenerarListaTransversales()) return;
  ValoresPerfilTransversal& v = gValoresPerfilTransversal;
  v.tolerancia = RealDeControl(this, kIdTolerancia);
  v.pedirCodigo = IsDlgButtonChecked(kIdPedirCodigo) == BST_CHECKED;
  // Only the values of the mode used are replaced: a survey from a reference leaves an earlier
  // interval of 20 as it was.
  if (rutaReferencia_[0]) {
    v.excesoIzquierdo = RealDeControl(this, kIdExcesoIzquierdo);
    v.excesoDerecho = RealDeControl(this, kIdExcesoDerecho);
  } else {
    v.intervalo = RealDeControl(this, kIdIntervalo);
    v.anchoIzquierdo = RealDeControl(this, kIdAnchoIzquierdo);
    v.anchoDerecho = RealDeControl(this, kIdAnchoDerecho);
  }
  LanzarLevantamiento();
}

// Both the data and the code library are checked before the survey is shown, so a refusal here
// returns to the setup with its fields intact.
void CDlgPerfilTransversal::LanzarLevantamiento() {
  const ValoresPerfilTransversal& v = gValoresPerfilTransversal;
  CDlgLevantamientoTransversal dlg(this);
  if (!dlg.Preparar(rutaEje_, rutaSecciones_, rutaPuntos_, lista_, v.tolerancia, v.pedirCodigo, rutaReferencia_,
                    v.excesoIzquierdo, v.excesoDerecho))
    return;
  char rutaCodigos[kLongitudRutaProyecto] = "";
  ListaCodigos codigos;
  int numero = 0;
  // Without a library there is no reserved code either; one that cannot be
  // opened starts nothing (an empty one reads as 0 codes too).
  if (ObtenerFicheroCodigos(rutaCodigos) == 1 && !LeerFicheroCodigos(numero, codigos, rutaCodigos) &&
      !ExisteFichero(rutaCodigos))
    return;
  // Reached with an empty list when the job has no library or the library holds no codes, and the
  // same message answers both.
  if (!TieneCodigoTransversal(codigos)) {
    MensajeError(ObtenerMensaje(0, 10, 71));
    return;
  }
  dlg.DoModal();
}

void CDlgPerfilTransversal::OnCancel() {
  // The title bar and the hidden button both end here: one sort.
  if (cerrado_) return;
  cerrado_ = true;
  // Sorting waits until the setup closes, so several surveys into the same file share one sort.
  // With no current file there is nothing to sort.
  if (gFicheroTransversalesActual[0]) OrdenarFicheroTransversales(gFicheroTransversalesActual);
  CDlgBase::OnCancel();
}
