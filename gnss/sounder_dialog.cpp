/*
 * Shows the echo-sounder settings, checks and saves them on OK, and runs the height correction
 * from a title menu. OnInitDialog copies gConfiguracion into the controls, using the shared
 * serial-line lists. OnOK goes the other way, gathering everything in a copy before it replaces
 * the global record. The frequency list and the menu depend on a marker file looked for at
 * construction. The correction itself works on files the user picks and takes nothing from the
 * dialog.
 */
#include "gnss/sounder_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gnss/serial_line_lists.h"
#include "gnss/sounder_heights.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "project/file_browser_screen.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"
#include "shell/settings_record.h"

namespace {

constexpr int kIdSinUso = 1024, kIdEtiquetaFrecuencia = 2102;

}  // namespace

bool CDlgSonda::Preparada() { return plat::FileExists(std::string(gCarpetaAplicacion) + "OstrelvaES"); }

// The marker is tested once and remembered, so OnInitDialog and OnOK agree on whether the
// frequency list is in use even if the file comes or goes meanwhile.
CDlgSonda::CDlgSonda(CWnd* padre) : CDlgBase(kPlantilla, padre), preparada_(Preparada()) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
  if (preparada_) AnadirBotonTitulo(MostrarMenu, this, 0);
}

int ListarDriversSonda(CComboBox& lista, const char* actual) {
  // ListarDrivers gives a count, and any number above zero becomes 1 here.
  if (ListarDrivers(lista, "ES_", actual)) return 1;
  MensajeError(ObtenerMensaje(1, 8, 39));
  return 0;
}

BOOL CDlgSonda::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 3, 95));
  CDlgBase::OnInitDialog();
  const RegistroConfiguracion& c = gConfiguracion;
  drivers_.SubclassDlgItem(kIdDriver, this);
  if (!ListarDriversSonda(drivers_, c.EcosondaMarca)) {
    // Without a driver there is nothing to choose, so the dialog ends before the remaining
    // controls are filled.
    EndDialog(IDCANCEL);
    return TRUE;
  }
  AjustesLinea linea{};
  plat::CopyBounded(linea.prefijo, sizeof linea.prefijo, c.EcosondaPrefijoComm);
  linea.puerto = c.EcosondaPuerto;
  linea.baudios = c.EcosondaBaudios;
  linea.bitsDatos = c.EcosondaBitsDatos;
  linea.paridad = c.EcosondaParidad;
  linea.bitsParo = c.EcosondaBitsParo;
  linea.handshake = c.EcosondaHandShake;
  LlenarListasLinea(this, linea);
  CheckDlgButton(kIdActiva, c.EcosondaEstaActiva ? BST_CHECKED : BST_UNCHECKED);
  char altura[64];
  std::snprintf(altura, sizeof altura, "%0.3lf", c.EcosondaAltura);
  SetDlgItemText(kIdAltura, altura);
  frecuencia_.SubclassDlgItem(kIdFrecuencia, this);
  if (preparada_) {
    frecuencia_.AddString("Monofrecuencia");
    frecuencia_.AddString("Bifrecuencia");
    // Any stored type other than 1 shows as the first entry.
    frecuencia_.SetCurSel(c.EcosondaTipo == 1 ? 1 : 0);
  } else {
    frecuencia_.ShowWindow(SW_HIDE);
    if (CWnd* e = GetDlgItem(kIdEtiquetaFrecuencia)) e->ShowWindow(SW_HIDE);
  }
  if (CWnd* b = GetDlgItem(kIdSinUso)) b->ShowWindow(SW_HIDE);
  // Each row is a control id and the last two numbers of its message: {2101, 3, 95} puts message
  // (1,3,95) on control 2101.
  const struct {
    int id, g, i;
  } textos[] = {{kIdActiva, 4, 95}, {2101, 3, 95}, {1760, 4, 5},  {1773, 2, 10}, {1776, 6, 34},
                {1777, 2, 12},      {1778, 2, 13}, {2140, 2, 14}, {2133, 2, 15}, {kIdSinUso, 1, 53}};
  for (const auto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(1, t.g, t.i));
  return TRUE;
}

void CDlgSonda::OnOK() {
  RegistroConfiguracion& c = gConfiguracion;
  char prefijo[4];
  // Start from the stored port, because LeerPuertoLista leaves both values alone when it returns
  // false.
  plat::CopyBounded(prefijo, sizeof prefijo, c.EcosondaPrefijoComm);
  int puerto = c.EcosondaPuerto;
  const bool conPuerto = LeerPuertoLista(this, prefijo, puerto);
  // The receiver's own ports are not the sounder's.
  if (conPuerto && (puerto == c.GpsPuertoLibretaCable || puerto == c.GpsPuertoLibretaBT)) {
    char texto[256];
    // With cable port 1 and Bluetooth port 5 the warning names both; when the Bluetooth port is 0
    // or the same as the cable's, it names one.
    if (c.GpsPuertoLibretaBT != 0 && c.GpsPuertoLibretaBT != c.GpsPuertoLibretaCable)
      std::snprintf(texto, sizeof texto, ObtenerMensaje(1, 8, 38), c.GpsPuertoLibretaCable, c.GpsPuertoLibretaBT);
    else
      std::snprintf(texto, sizeof texto, ObtenerMensaje(1, 8, 37), c.GpsPuertoLibretaCable);
    // Returning without CDlgBase::OnOK leaves the dialog open with the settings unchanged.
    return MensajeAviso(texto);
  }
  const std::string altura = GetDlgItemText(kIdAltura);
  LimiteCampo sinLimite;
  double valorAltura = 0.0;
  // The text must pass the field check and also convert, since EsReal supplies the number that is
  // stored.
  if (!ValidarCampo(altura.c_str(), kCampoReal, sinLimite, sinLimite) || !EsReal(altura.c_str(), valorAltura)) {
    ::SetFocus(::GetDlgItem(m_hWnd, kIdAltura));
    return;
  }
  // Copying the whole record carries over the fields this screen does not show. The checks that
  // can refuse the input come before this point.
  RegistroConfiguracion nuevo = c;
  const int sel = drivers_.GetCurSel();
  // With no driver selected the stored make is kept.
  if (sel >= 0) plat::CopyBounded(nuevo.EcosondaMarca, sizeof nuevo.EcosondaMarca, drivers_.GetLBText(sel));
  if (conPuerto) {
    nuevo.EcosondaPuerto = puerto;
    plat::CopyBounded(nuevo.EcosondaPrefijoComm, sizeof nuevo.EcosondaPrefijoComm, prefijo);
  }
  AjustesLinea linea{};
  LeerListasLinea(this, linea);
  nuevo.EcosondaBaudios = linea.baudios;
  nuevo.EcosondaBitsDatos = linea.bitsDatos;
  nuevo.EcosondaParidad = linea.paridad;
  nuevo.EcosondaBitsParo = linea.bitsParo;
  nuevo.EcosondaHandShake = linea.handshake;
  nuevo.EcosondaEstaActiva = IsDlgButtonChecked(kIdActiva) == BST_CHECKED ? 1 : 0;
  nuevo.EcosondaAltura = valorAltura;
  // On other handhelds the list is hidden and empty, so the stored type is left as it was.
  if (preparada_) nuevo.EcosondaTipo = frecuencia_.GetCurSel() == 1 ? 1 : 0;
  // Compared before the assignment below, after which both records would be equal.
  const bool cambioActiva = nuevo.EcosondaEstaActiva != c.EcosondaEstaActiva;
  c = nuevo;
  if (!GrabarConfiguracion(c)) return MensajeError(ObtenerMensaje(1, 5, 90));
  if (cambioActiva) MensajeInformacion(ObtenerMensaje(1, 6, 35));
  CDlgBase::OnOK();
}

void CDlgSonda::MostrarMenu(void* dialogo, int) {
  // The pointer is the one the constructor gave to AnadirBotonTitulo, so the cast returns to the
  // type it came from.
  auto* d = static_cast<CDlgSonda*>(dialogo);
  d->VaciarMenuEmergente();
  d->AnadirOpcionMenu(0, "Procesar Datos Ecosonda", Procesar, d, 0);
  d->MostrarMenuEmergente();
}

void CDlgSonda::Procesar(void*, int) { ProcesarDatosSonda(); }

void ProcesarDatosSonda() {
  char nombre[256], externo[256], sonda[256], destino[256];
  // A false result from any of the three selections ends the tool without a message, before any
  // file is processed.
  if (!SeleccionarFichero(nombre, externo, "", "csv", 1, "Fichero externo", 0, "")) return;
  // Sounder logs are named "tx..." with any extension.
  if (!SeleccionarFichero(nombre, sonda, "", "*", 1, "Fichero ecosonda", 0, "")) return;
  if (!SeleccionarFichero(nombre, destino, "", "csv", 0, "Fichero destino", 0, "")) return;
  long corregidos = 0;
  int r;
  {
    // The block ends the wait cursor before a message box is shown.
    CWaitCursor espera;
    r = CorregirAlturasSonda(externo, sonda, destino, &corregidos);
  }
  switch (r) {
    case kAlturasCorregidas: {
      char texto[64];
      std::snprintf(texto, sizeof texto, "%ld puntos corregidos", corregidos);
      return MensajeInformacion(texto);
    }
    case kErrorFicheroExterno: return MensajeError("Error al abrir fichero externo");
    case kErrorFicheroSonda: return MensajeError("Error al abrir fichero de ecosonda");
    case kErrorFicheroDestino: return MensajeError("Error al abrir fichero destino");
    case kDestinoEsOrigen: return MensajeError(ObtenerMensaje(1, 8, 40));
    // Takes the remaining result, kErrorEscrituraDestino.
    default: return MensajeError(ObtenerMensaje(1, 8, 41));
  }
}
