/*
 * Runs the dialog that gathers the range, elevations, widths and slopes, and saves the generated
 * sections. RellenarDatos shows the remembered values; OnOK validates the fields, stores them in
 * gValoresSeccionSencilla, asks for a file name, loads the job's grade line or superelevation when
 * its box is checked, then generates and writes. The remembered values outlive the dialog, so an
 * opening starts from what the previous one stored. Slopes are held there as x/y and meet the
 * display unit only at the controls.
 */
#include "survey/road_editors/simple_sections_screen.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/core/text.h"
#include "project/current_job.h"
#include "project/file_browser_screen.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/typed_access.h"
#include "road/fichero_eje.h"
#include "road/rasante.h"
#include "road/transversales.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/geometry/unidades.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "survey/road_editors/simple_sections.h"

ValoresSeccionSencilla gValoresSeccionSencilla;

namespace {

// A minimum low enough to leave negative values free, for fields such as increments,
// superelevations and slopes, where the sign has a meaning.
constexpr double kSinLimite = -99999999.0;

void Numero(CWnd* dlg, int id, double v) {
  char t[64];
  std::snprintf(t, sizeof t, "%0.3lf", v);
  FijarTextoControl(dlg, id, t);
}

// The job has a file of that kind now.
bool TieneFichero(int tipo, char* ruta) {
  return ObtenerFicheroProyecto(ruta, tipo, gFicheroProyecto) == 1;
}

}  // namespace

CDlgSeccionSencilla::CDlgSeccionSencilla(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonAceptar();
  AnadirBotonCancelar();
}

BOOL CDlgSeccionSencilla::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 1, 33));
  CDlgBase::OnInitDialog();
  RellenarDatos();
  // Each row is a control id followed by the three numbers of its catalogue message; the two
  // automatic check boxes share one message.
  struct Texto {
    int id, f, g, i;
  } textos[] = {{1842, 0, 2, 79}, {1846, 0, 2, 81}, {1840, 0, 2, 84}, {1841, 0, 2, 85},
                {1844, 0, 2, 88}, {1845, 0, 2, 87}, {kIdCotaAutomatica, 0, 2, 83}, {kIdPeralteAutomatico, 0, 2, 83},
                {kIdCancelar, 0, 1, 35}, {2092, 1, 4, 27}, {1872, 1, 4, 28}, {1851, 1, 4, 29}};
  for (const Texto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(t.f, t.g, t.i));
  // The superelevation row's label holds a percent sign.
  char peraltes[128];
  FormatearMensaje(peraltes, sizeof peraltes, ObtenerMensaje(0, 2, 80), {});
  FijarTextoControl(this, 1843, peraltes);
  // The slope label ends with the suffix of the current slope unit, because the two slope fields
  // are shown and read in that unit.
  char sufijo[16] = "", talud[128];
  SufijoUnidadPendiente(gUnidadTaludes, sufijo, sizeof sufijo);
  std::snprintf(talud, sizeof talud, "%s%s", ObtenerMensaje(0, 2, 82), sufijo);
  FijarTextoControl(this, 1847, talud);
  return TRUE;
}

// A check that cannot be used is off and shown so: a job without a grade
// line (or superelevation) never takes its elevations (or values) from one.
void CDlgSeccionSencilla::RellenarDatos() {
  ValoresSeccionSencilla& v = gValoresSeccionSencilla;
  // One buffer serves the three lookups; only the alignment's path is used afterwards, so that
  // lookup comes last.
  char ruta[kLongitudRutaProyecto];
  const bool rasante = TieneFichero(kComponenteRasante, ruta);
  const bool peraltes = TieneFichero(kComponentePeraltes, ruta);
  // The alignment's own range takes precedence over the remembered stations. It is read into
  // separate variables, so a failed read leaves the remembered pair to be shown.
  double primero = v.pkInicial, ultimo = v.pkFinal;
  if (TieneFichero(kComponenteEje, ruta)) {
    double a = 0.0, b = 0.0;
    if (PKInicialFinalEje(ruta, a, b) == 1) primero = a, ultimo = b;
  }
  Numero(this, kIdPKInicial, primero);
  Numero(this, kIdPKFinal, ultimo);
  Numero(this, kIdIntervalo, v.intervalo);
  Numero(this, kIdIncremento, v.incremento);
  Numero(this, kIdCotaEje, v.cotaEje);
  Numero(this, kIdPeralteIzquierdo, v.peralteIzquierdo);
  Numero(this, kIdPeralteDerecho, v.peralteDerecho);
  Numero(this, kIdAnchoIzquierdo, v.anchoIzquierdo);
  Numero(this, kIdAnchoDerecho, v.anchoDerecho);
  // The reverse of the conversion in OnOK: stored x/y to the display unit here, display unit to
  // x/y there. Both must use gUnidadTaludes, or a slope would change each time the dialog is
  // opened and accepted.
  Numero(this, kIdTaludIzquierdo, PendienteAUnidad(gUnidadTaludes, v.taludIzquierdo));
  Numero(this, kIdTaludDerecho, PendienteAUnidad(gUnidadTaludes, v.taludDerecho));
  CheckDlgButton(kIdCotaAutomatica, rasante && v.cotaAutomatica ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kIdPeralteAutomatico, peraltes && v.peralteAutomatico ? BST_CHECKED : BST_UNCHECKED);
  if (CWnd* c = GetDlgItem(kIdCotaAutomatica)) c->EnableWindow(rasante ? TRUE : FALSE);
  if (CWnd* c = GetDlgItem(kIdPeralteAutomatico)) c->EnableWindow(peraltes ? TRUE : FALSE);
}

bool CDlgSeccionSencilla::Marcada(int id) { return IsDlgButtonChecked(id) == BST_CHECKED; }

// atof gives 0 for text that does not start with a number and ignores what follows one, so a
// field's result counts only once ValidarDatos has accepted its text.
double CDlgSeccionSencilla::Valor(int id) {
  char t[300] = "";
  GetDlgItemText(id, t, sizeof t);
  return std::atof(t);
}

// Checks the fields in table order and stops at the first one refused, putting the focus there.
// The fixed elevation and superelevations are passed over when their automatic box is checked,
// since OnOK then ignores their text.
int CDlgSeccionSencilla::ValidarDatos() {
  const bool cota = Marcada(kIdCotaAutomatica), peralte = Marcada(kIdPeralteAutomatico);
  struct Campo {
    int id;
    bool validar;
    double minimo;
  } campos[] = {
      {kIdCotaEje, !cota, 0.0},
      {kIdIncremento, true, kSinLimite},
      {kIdPeralteDerecho, !peralte, kSinLimite},
      {kIdPeralteIzquierdo, !peralte, kSinLimite},
      {kIdAnchoDerecho, true, 0.05},
      {kIdAnchoIzquierdo, true, 0.05},
      {kIdTaludIzquierdo, true, kSinLimite},
      {kIdTaludDerecho, true, kSinLimite},
      {kIdPKInicial, true, kSinLimite},
      {kIdPKFinal, true, kSinLimite},
      {kIdIntervalo, true, 0.001},
  };
  for (Campo& c : campos) {
    if (!c.validar) continue;
    // A last station below the first would give no section: refused here,
    // before any file is chosen.
    if (c.id == kIdPKFinal) c.minimo = Valor(kIdPKInicial);
    char t[300] = "";
    GetDlgItemText(c.id, t, sizeof t);
    LimiteCampo minimo, maximo;
    minimo.real = c.minimo;
    if (!ValidarCampo(t, kCampoReal, minimo, maximo)) {
      if (CWnd* w = GetDlgItem(c.id)) w->SetFocus();
      return 0;
    }
  }
  return 1;
}

BOOL CDlgSeccionSencilla::OnCommand(WPARAM wParam, LPARAM lParam) {
  // This cancel button has its own control id, so its click is passed to OnCancel by hand; other
  // commands go to the base class.
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kIdCancelar) {
    OnCancel();
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

// An early return skips CDlgBase::OnOK at the end, so a refused field, a cancelled file choice or
// a failed read or write leaves the dialog open for another try.
void CDlgSeccionSencilla::OnOK() {
  if (!ValidarDatos()) return;
  ValoresSeccionSencilla& v = gValoresSeccionSencilla;
  const bool cota = Marcada(kIdCotaAutomatica), peralte = Marcada(kIdPeralteAutomatico);
  // Stored before the file is chosen, so the values are remembered even when that choice is
  // cancelled.
  v.cotaAutomatica = cota, v.peralteAutomatico = peralte;
  v.pkInicial = Valor(kIdPKInicial), v.pkFinal = Valor(kIdPKFinal);
  v.intervalo = Valor(kIdIntervalo), v.incremento = Valor(kIdIncremento);
  v.taludIzquierdo = TaludDesdeUnidad(gUnidadTaludes, Valor(kIdTaludIzquierdo));
  v.taludDerecho = TaludDesdeUnidad(gUnidadTaludes, Valor(kIdTaludDerecho));
  v.anchoDerecho = Valor(kIdAnchoDerecho), v.anchoIzquierdo = Valor(kIdAnchoIzquierdo);
  // An automatic source leaves zero as the remembered fixed value, and the next opening shows
  // 0.000 in that field.
  v.cotaEje = cota ? 0.0 : Valor(kIdCotaEje);
  v.peralteIzquierdo = peralte ? 0.0 : Valor(kIdPeralteIzquierdo);
  v.peralteDerecho = peralte ? 0.0 : Valor(kIdPeralteDerecho);

  char nombre[kLongitudRuta] = "", ruta[kLongitudRuta] = "";
  if (!SeleccionarFichero(nombre, ruta, "Modificados", "tra", CDlgSeleccionFichero::kModoGuardar, "", 0, "")) return;

  CWaitCursor espera;
  DatosSeccionSencilla d;
  d.pkInicial = v.pkInicial, d.pkFinal = v.pkFinal, d.intervalo = v.intervalo;
  d.cotaEje = v.cotaEje, d.incremento = v.incremento;
  d.peralteIzquierdo = v.peralteIzquierdo, d.peralteDerecho = v.peralteDerecho;
  d.anchoIzquierdo = v.anchoIzquierdo, d.anchoDerecho = v.anchoDerecho;
  d.taludIzquierdo = v.taludIzquierdo, d.taludDerecho = v.taludDerecho;
  // Declared outside the branches because d keeps pointers to them, which must stay valid until
  // GenerarSeccionesSencillas has run.
  std::vector<ElementoRasante> rasante;
  std::vector<RegistroPeralte> peraltes;
  char fichero[kLongitudRutaProyecto];
  if (cota) {
    const int hay = ObtenerFicheroProyecto(fichero, kComponenteRasante, gFicheroProyecto);
    // A negative result is an error and stops the generation; 1 means that fichero holds a path to
    // read.
    if (hay < 0) return MensajeError(ObtenerMensaje(1, 3, 111));
    if (hay == 1) {
      if (LeerRasanteDeFichero(rasante, fichero) != 1) return MensajeError(ObtenerMensaje(1, 5, 53));
      d.rasante = &rasante;
    }
  }
  if (peralte) {
    const int hay = ObtenerFicheroProyecto(fichero, kComponentePeraltes, gFicheroProyecto);
    if (hay < 0) return MensajeError(ObtenerMensaje(1, 3, 115));
    if (hay == 1) {
      CVectorBloques<RegistroPeralte> leidos(128);
      if (LeerFicheroPeraltes(leidos, fichero) != 1) return MensajeError(ObtenerMensaje(1, 3, 116));
      for (int i = 0; i < leidos.Numero(); ++i) peraltes.push_back(leidos[i]);
    }
    // Set even when no records were loaded: an empty vector still selects superelevation by
    // records, as opposed to the fixed values.
    d.peraltes = &peraltes;
  }
  CTransversales secciones;
  GenerarSeccionesSencillas(d, secciones);
  if (secciones.GrabarFichero(ruta) != 1) return MensajeError(ObtenerMensaje(1, 5, 165));
  MensajeInformacion(ObtenerMensaje(0, 4, 71));
  // Copied only after the write has succeeded and before the dialog closes, because
  // GenerarSeccionSencillaDialogo reads it once DoModal returns.
  plat::CopyBounded(ruta_, sizeof ruta_, ruta);
  CDlgBase::OnOK();
}

int GenerarSeccionSencillaDialogo(char* ruta, CWnd* padre) {
  CDlgSeccionSencilla dlg(padre);
  // On a cancel the caller's buffer is left untouched.
  if (dlg.DoModal() != IDOK || !dlg.Ruta()[0]) return 0;
  plat::CopyBounded(ruta, CDlgSeccionSencilla::kLongitudRuta, dlg.Ruta());
  return 1;
}
