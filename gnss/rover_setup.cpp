/*
 * Decides whether the rover can be used at once or must go through the set-up dialog, which
 * configures the receiver from the survey style and waits for its link. PrepararMovil tries the
 * short ways first; otherwise it fills rutaEstilo and runs the dialog, whose opening calls Iniciar
 * and whose OK sends the style. A successful OK ends in Terminar, which reloads the survey style
 * before closing. The global gConfigurarMovilPendiente outlives the dialog and carries a cancelled
 * set-up over to the next call.
 */
#include "gnss/rover_setup.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "gnss/antenna_dialog.h"
#include "gnss/link_wait.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/receiver_style.h"
#include "gnss/style_dialogs.h"
#include "platform/core/text.h"
#include "project/current_job.h"
#include "project/data_files.h"
#include "project/file_browser_screen.h"
#include "project/job_components.h"
#include "project/job_crs.h"
#include "project/job_file.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"
#include "shell/settings_record.h"

double gPosicionBaseRecibida[3] = {kGPSSinValor, kGPSSinValor, kGPSSinValor};

void ReiniciarPosicionBaseRecibida() {
  for (double& v : gPosicionBaseRecibida) v = kGPSSinValor;
}

// Works in place and keeps the length, so the buffer needs no extra room: "BASE 1" becomes
// "BASE_1".
void NombrePuntoSeguro(char* nombre) {
  for (char* c = nombre; *c; ++c)
    if (*c == ' ' || *c == '\t') *c = '_';
}

namespace {

void CargarEstiloLevantamiento() { CargarEstiloGPS(gConfiguracion.EstiloLevantamiento); }

void MostrarAltura(CWnd* dlg, int id, double altura) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%0.3lf", altura);
  FijarTextoControl(dlg, id, texto);
}

}  // namespace

CDlgConfigurarMovil::CDlgConfigurarMovil(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

// An internal receiver counts as ready before preguntar is looked at. With preguntar 1 the dialog
// is also skipped when no set-up is pending, or when the model named below reports itself
// configured. Each short way loads the survey style itself, because Terminar does not run there.
int CDlgConfigurarMovil::PrepararMovil(int modo, int preguntar) {
  modo_ = modo;
  if (!GPSConectado(1)) return 0;
  if (gReceptorInterno) {
    CargarEstiloLevantamiento();
    return 1;
  }
  if (preguntar == 1) {
    if (!gConfigurarMovilPendiente) {
      CargarEstiloLevantamiento();
      return 1;
    }
    char modelo[32] = "";
    GPSModeloReceptor(modelo);
    if (strcasecmp(modelo, "TV340") == 0 && GPSEstaConfigurado()) {
      CargarEstiloLevantamiento();
      gConfigurarMovilPendiente = 0;
      GPSConfigurarNtrip(nullptr);
      return 1;
    }
  }
  // Must be set before DoModal, because Iniciar and OnOK read the style from this path.
  RutaFicheroEstilo(rutaEstilo, gConfiguracion.EstiloLevantamiento);
  if (DoModal() == IDCANCEL) {
    // Stays pending, so a later call with preguntar 1 does not take the first short way.
    gConfigurarMovilPendiente = 1;
    return 0;
  }
  gConfigurarMovilPendiente = 0;
  return 1;
}

// Opens only on a job with a points file, a readable coordinate system and
// a readable survey style; otherwise it ends as cancelled.
int CDlgConfigurarMovil::Iniciar() {
  // A negative result stops the opening, 0 lets the user pick a points file, and a positive one
  // goes on with the path in ficheroPuntos_.
  const int hay = ObtenerFicheroProyecto(ficheroPuntos_, kComponentePuntos, gFicheroProyecto);
  if (hay < 0) return 0;
  if (hay == 0) {
    if (!PreguntaSiNo(ObtenerMensaje(0, 8, 101))) return 0;
    char nombre[256], ruta[256];
    if (!SeleccionarFichero(nombre, ruta, "Puntos", "pun", 1, "", 0, "")) return 0;
    FijarFicheroProyecto(ruta, kComponentePuntos);
    // AnadirBaseRecibida appends to the file named here, so the path just picked is kept in the
    // member as well as in the job.
    plat::CopyBounded(ficheroPuntos_, sizeof ficheroPuntos_, ruta);
  }
  SistemaCoordenadasProyecto s;
  if (!LeerSistemaCoordenadasProyecto(s)) return 0;
  EstiloGPS estilo;
  FijarRutaEstiloGPS(estilo, rutaEstilo);
  if (!LeerEstiloGPS(estilo)) return 0;
  MostrarAltura(this, kIdAltura, estilo.alturaAntena);
  return 1;
}

BOOL CDlgConfigurarMovil::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 4, 1));
  CDlgBase::OnInitDialog();
  antena_.SubclassDlgItem(kIdAntena, this);
  antena_.LoadBitmaps(486, 488, 489, 486);
  // The choice to keep the receiver's configuration is never offered.
  for (int id : {1724, 1723, 1718})
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_HIDE);
  FijarTextoControl(this, 1724, ObtenerMensaje(1, 4, 1));
  FijarTextoControl(this, 1824, ObtenerMensaje(1, 8, 203));
  FijarTextoControl(this, 1760, ObtenerMensaje(1, 3, 19));
  FijarTextoControl(this, 1723, ObtenerMensaje(1, 4, 2));
  FijarTextoControl(this, 1718, ObtenerMensaje(1, 4, 3));
  estaciones_.SubclassDlgItem(kIdEstacion, this);
  // This row comes before station 0, so a row index is the station number plus one. OnOK subtracts
  // it again: row 0 gives -1 and row 6 gives station 5.
  estaciones_.AddString(ObtenerMensaje(1, 8, 204));
  for (int i = 0; i < 32; ++i) {
    char t[8];
    std::snprintf(t, sizeof t, "%d", i);
    estaciones_.AddString(t);
  }
  estaciones_.SetCurSel(0);
  // DoModal then returns IDCANCEL, so PrepararMovil returns 0 and leaves the set-up pending.
  if (!Iniciar()) EndDialog(IDCANCEL);
  return TRUE;
}

BOOL CDlgConfigurarMovil::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kIdAntena && HIWORD(wParam) == BN_CLICKED) {
    MostrarAntena(0, this);
    MostrarAltura(this, kIdAltura, gAlturaAntena);
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgConfigurarMovil::Terminar() {
  CargarEstiloLevantamiento();
  EndDialog(IDOK);
}

// The name "BASE 1" with mount point "M1" is stored as "BASE_1-M1"; an empty mount point adds no
// hyphen. A failed append only shows a message, and OnOK still finishes the set-up.
void CDlgConfigurarMovil::AnadirBaseRecibida(const char* nombre, const char* puntoMontaje, double x, double y,
                                             double z) {
  RegistroPunto r;
  plat::CopyBounded(r.Nombre, sizeof r.Nombre,
                    puntoMontaje[0] ? std::string(nombre) + "-" + puntoMontaje : std::string(nombre));
  // A blank would split the line and the point would read back wrong.
  NombrePuntoSeguro(r.Nombre);
  r.X = x, r.Y = y, r.Z = z;
  if (AnadirRegistroFichero(ficheroPuntos_, kDatosPunto, &r)) ReproducirSonido(gConfiguracion.SonidoGrabacion);
  else MensajeError(ObtenerMensaje(0, 8, 109));
}

// The early returns leave the dialog open for another try; only Terminar closes it from here.
void CDlgConfigurarMovil::OnOK() {
  ReiniciarPosicionBaseRecibida();
  char altura[64];
  GetDlgItemText(kIdAltura, altura, sizeof altura);
  LimiteCampo sinLimite;
  if (!ValidarCampo(altura, kCampoReal, sinLimite, sinLimite)) {
    if (CWnd* c = GetDlgItem(kIdAltura)) c->SetFocus();
    return;
  }
  EstiloGPS estilo;
  FijarRutaEstiloGPS(estilo, rutaEstilo);
  if (!LeerEstiloGPS(estilo)) return;
  PosicionBaseGPS base;
  LimpiarPosicionBaseGPS(base);
  base.numero = estaciones_.GetCurSel() - 1;
  ParametrosEstiloGPS parametros = ParteReceptor(estilo);
  const int r = GPSConfigurarMovil(&parametros, &base);
  if (r == 0 || r == -1) {
    MensajeError(ObtenerMensaje(0, 8, 102));
    return;
  }
  // With no solution, link data or base position to wait for, the set-up ends at once and records
  // no base.
  if (!GPSEsperaSolucionRTK() && !GPSEsperaEnlaceDatos() && !GPSEsperaPosicionBase()) return Terminar();
  CDlgEsperaEnlace espera(this);
  espera.ntrip = estilo.tiempoReal[0].protocolo == 2;
  plat::CopyBounded(espera.textoVentana, sizeof espera.textoVentana, ObtenerMensaje(0, 8, 104));
  switch (espera.DoModal()) {
    case kSinDatosCorreccion:
      MensajeError(ObtenerMensaje(0, 8, 105));
      return;
    case kSinSolucionRTK:
      // Accepting finishes the set-up without recording a base; refusing goes back to the dialog.
      if (PreguntaSiNo(ObtenerMensaje(0, 8, GPSEsperaPosicionBase() ? 106 : 107))) Terminar();
      return;
    case kSinPosicionBase:
      if (PreguntaSiNo(ObtenerMensaje(0, 8, 108))) Terminar();
      return;
    // 2 is the value of IDCANCEL: a cancelled wait goes back to the set-up.
    case 2:
      return;
    default:
      if (GPSEsperaPosicionBase())
        AnadirBaseRecibida(espera.nombreBase, espera.puntoMontaje, espera.baseX, espera.baseY, espera.baseZ);
      Terminar();
  }
}

int PrepararMovil(CWnd* padre, int modo, int preguntar) {
  CDlgConfigurarMovil dlg(padre);
  return dlg.PrepararMovil(modo, preguntar);
}
