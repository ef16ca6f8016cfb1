/*
 * Runs the point survey as a modal dialog on top of CDlgMedicion, which supplies the measuring and
 * the plain store. Clicks arrive in OnCommand and go to one method per button; the offset-point,
 * distance and precision dialogs are opened between SuspenderRefresco and ReanudarRefresco, which
 * have to stay paired. The title-bar menu for post-processing changes ocupacion_ and
 * grabacionBruta_ through callbacks, and Grabar reads that flag to decide whether a store is
 * bracketed by a receiver occupation. The map view is optional and must be ruled out before the
 * dialog is run.
 */
#include "survey/measure/point_survey_screen.h"

#include <cstdio>

#include "gnss/antenna_height_dialog.h"
#include "gnss/precision_dialog.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/receiver_style.h"
#include "gnss/style_dialogs.h"
#include "gnss/working_values.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/vista_mapa.h"
#include "platform/core/text.h"
#include "project/code_text.h"
#include "project/job_file.h"
#include "shell/control_text.h"
#include "shell/framework/control_places.h"
#include "shell/message_catalogue.h"
#include "survey/measure/measurement_view_strip.h"
#include "survey/measure/point_survey_bar.h"
#include "survey/offset_point_dialogs.h"
#include "survey/point_distance_dialog.h"

namespace {

// The callbacks carry the screen as void*. This cast is valid only if the pointer was a
// CDlgLevantamiento* when it was converted, so register them with this, not with a pointer to a
// base class.
CDlgLevantamiento* Pantalla(void* c) { return static_cast<CDlgLevantamiento*>(c); }

// A landscape screen is too short for one column: number and antenna on
// one row, the code below, each coordinate on a row of its own and the
// epoch group along the foot.
constexpr LugarControl kLugaresApaisado[] = {
    {6116, 4, 16, 28, 9},   {6117, 33, 14, 30, 12},  {6118, 65, 16, 52, 9},  {6119, 118, 14, 30, 12},
    {1504, 150, 14, 30, 12}, {6120, 4, 30, 30, 9},   {6121, 36, 28, 80, 12}, {1614, 4, 43, 84, 11},
    {1077, 90, 43, 94, 11}, {1615, 4, 55, 84, 11},   {1078, 90, 55, 94, 11}, {1616, 4, 67, 84, 11},
    {1079, 90, 67, 94, 11}, {1087, 2, 79, 182, 16},  {1503, 6, 85, 28, 9},   {1082, 35, 85, 10, 9},
    {2242, 48, 84, 62, 10}, {1256, 112, 85, 70, 9},
};

// Menu callback. The receiver is addressed through the receiver part of the current style, so
// without a readable style nothing is started and the flag keeps its value. The flag set at the
// end is what makes Grabar open occupations from then on.
void IniciarRegistro(void* c, int) {
  CDlgLevantamiento* p = Pantalla(c);
  EstiloGPS estilo;
  if (!LeerEstiloActual(estilo)) return;
  const ParametrosEstiloGPS parametros = ParteReceptor(estilo);
  GPSIniciarGrabacionBruta(&parametros, p->NombreOcupacion());
  p->FijarGrabacionBruta(1);
}

// Counterpart of IniciarRegistro: clearing the flag returns Grabar to the plain store. The
// occupation name is kept, so recording can be started again without typing it.
void DetenerRegistro(void* c, int) {
  CDlgLevantamiento* p = Pantalla(c);
  EstiloGPS estilo;
  if (!LeerEstiloActual(estilo)) return;
  const ParametrosEstiloGPS parametros = ParteReceptor(estilo);
  GPSDetenerGrabacionBruta(&parametros);
  p->FijarGrabacionBruta(0);
}

void PedirNombreOcupacion(void* c, int) {
  CDlgLevantamiento* p = Pantalla(c);
  CDlgAlturaAntena dlg(p);
  std::snprintf(dlg.Titulo, sizeof dlg.Titulo, "%s", ObtenerMensaje(1, 1, 121));
  plat::CopyBounded(dlg.Etiqueta, sizeof dlg.Etiqueta, ObtenerMensaje(1, 1, 68));
  plat::CopyBounded(dlg.Valor, sizeof dlg.Valor, p->NombreOcupacion());
  // Cancelling or leaving the field empty keeps the previous name. A name once given can therefore
  // be replaced here but not blanked.
  if (dlg.DoModal() == IDOK && dlg.Valor[0]) p->FijarNombreOcupacion(dlg.Valor);
}

}  // namespace

CDlgLevantamiento::CDlgLevantamiento(CWnd* padre) : CDlgMedicion(kPlantilla, padre) {
  modo_ = kModoPuntos;
  gPaginaBarraLevantamiento = 0;
  // The last callback gets the pointer converted to CDlgMedicion* first: once it is void*, no
  // base-class adjustment can be made, so the conversion has to happen here.
  RegistrarRefresco([](void* c, int) { CrearBarraLevantamiento(Pantalla(c)); }, this, 0,
                    [](void* c, int) { ActualizarBarraLevantamiento(Pantalla(c)); }, this, 0, RefrescoPosicion,
                    static_cast<CDlgMedicion*>(this), 0);
  if (GPSPermitePostproceso())
    AnadirBotonTitulo([](void* c, int) { Pantalla(c)->MenuPostproceso(); }, this, 0);
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

void CDlgLevantamiento::FijarNombreOcupacion(const char* nombre) {
  plat::CopyBounded(ocupacion_, sizeof ocupacion_, nombre);
}

BOOL CDlgLevantamiento::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 1, 20));
  SetWindowText(ObtenerMensaje(1, 1, 20));
  CDlgBase::OnInitDialog();
  // Runs after the base has set the dialog up, because it moves existing controls. In portrait the
  // places of the template stand.
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kLugaresApaisado);
  FijarControlesMedicion(kIdNombre, kIdCodigo, kIdAntena);
  struct {
    CBotonBitmap& b;
    int id;
  } botones[] = {{distancia_, kIdDistancia}, {botonGrafico_, kIdGrafico}, {desplazados_, kIdDesplazados},
                 {grabar_, kIdGrabar},       {tabla_, kIdTabla},     {calidad_, kIdCalidad},
                 {antena_, kIdAntenaBoton},  {nuevo_, kIdNuevo}};
  for (auto& b : botones) b.b.SubclassDlgItem(b.id, this);
  coordenadas_.SubclassDlgItem(kIdCoordenadas, this);
  FijarBitmapsBotones(&grabar_, &botonGrafico_, &antena_, &calidad_, &tabla_, &nuevo_);
  IniciarMedicion();
  MostrarControlesEpocas(gNumeroEpocas != 1);
  // conGrafico_ is read here to grey the button, so SinGrafico has to be called before DoModal;
  // later it would still block AbrirGrafico but leave the button enabled.
  if (!conGrafico_) botonGrafico_.EnableWindow(FALSE);
  plat::CopyBounded(etiqueta_, sizeof etiqueta_, "_005_");
  if (nombreGrafico_[0]) FijarTextoControl(this, kIdNombre, nombreGrafico_);
  for (int id : {kIdFin, kIdCierre})
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_HIDE);
  CrearControlCodigos(CComboSufCodigos::kModoTodos, true, true, "");
  struct {
    int id, grupo, indice;
  } textos[] = {{kIdEtiquetaNombre, 3, 70}, {kIdEtiquetaAntena, 4, 4},  {kIdEtiquetaCodigo, 2, 61},
                {kIdCoordenadas, 7, 185},  {kIdEtiquetaEpocas, 2, 7}, {kIdGrupo, 4, 15},
                {kIdMostrarLecturas, 9, 253}};
  // The rows hold control, message group and message index; the leading catalogue argument is 1
  // for all of them.
  for (const auto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(1, t.grupo, t.indice));
  CheckDlgButton(kIdMostrarLecturas, gMostrarLecturas ? BST_CHECKED : BST_UNCHECKED);
  RefrescarPosicion();
  return TRUE;
}

// Accepting closes the screen just as cancelling does. It stores no point; that is left to Grabar.
void CDlgLevantamiento::OnOK() { Cerrar(); }
void CDlgLevantamiento::OnCancel() { Cerrar(); }

BOOL CDlgLevantamiento::PreTranslateMessage(MSG* msg) {
  // The lambda captures nothing, so it can be passed as a plain function. The downcast holds
  // because the object handed over is this screen.
  if (TeclaRapida(msg, [](CDlgMedicion* p) { static_cast<CDlgLevantamiento*>(p)->Grabar(); })) return TRUE;
  return CDlgBase::PreTranslateMessage(msg);
}

BOOL CDlgLevantamiento::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The measuring and suffix handlers see the message first; a command they take never reaches the
  // switch below.
  if (ComandoMedicion(wParam, lParam, kIdAntena) || ComandoSufijos(wParam, lParam, kIdCierre)) return TRUE;
  // A non-zero lParam is the window handle of a control. Menu and accelerator commands carry zero
  // and go on to the base class.
  if (lParam && HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdDesplazados: return PuntosDesplazados(), TRUE;
      case kIdTabla: return MostrarTablaPuntos(), TRUE;
      case kIdGrabar: return Grabar(), TRUE;
      case kIdGrafico: return AbrirGrafico(), TRUE;
      case kIdNuevo: return NuevoFicheroPuntos(), TRUE;
      case kIdDistancia: return DistanciaPuntos(), TRUE;
      default: break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgLevantamiento::PuntosDesplazados() {
  SuspenderRefresco();
  {
    // The inner block destroys the chooser before the number is read again. Its constructions
    // store straight into the points file, so the number shown before may already be taken.
    CDlgPuntosDesplazados dlg(this);
    dlg.DoModal();
  }
  char texto[32];
  std::snprintf(texto, sizeof texto, "%ld", SiguienteNumeroPunto(rutaPuntos_));
  FijarTextoControl(this, kIdNombre, texto);
  ReanudarRefresco();
}

void CDlgLevantamiento::DistanciaPuntos() {
  SuspenderRefresco();
  CDlgDistanciaPuntos dlg(this);
  dlg.DoModal();
  ReanudarRefresco();
}

void CDlgLevantamiento::PrecisionGrabacion() {
  if (Ocupado()) return;
  SuspenderRefresco();
  MostrarPrecisionGrabacion(this);
  ReanudarRefresco();
  // The dialog may have changed gNumeroEpocas, so the epoch controls are shown or hidden anew, by
  // the same test as in OnInitDialog.
  MostrarControlesEpocas(gNumeroEpocas != 1);
}

// Stores a point in one of two ways. With raw recording off, or no readable style, it is
// GrabarPunto alone; otherwise GrabarPunto runs between GPSIniciarOcupacion and
// GPSTerminarOcupacion, which receive the same parameters.
void CDlgLevantamiento::Grabar() {
  if (Ocupado()) return;
  EstiloGPS estilo;
  if (!grabacionBruta_ || !LeerEstiloActual(estilo)) return GrabarPunto();
  char nombre[64] = "";
  GetDlgItemText(kIdNombre, nombre, sizeof nombre);
  // An empty name leaves before the occupation is opened, so none is left without its end.
  if (!nombre[0]) return;
  char codigo[kLongitudCodigo] = "";
  if (codigos_) plat::CopyBounded(codigo, sizeof codigo, codigos_->Texto().c_str());
  RecortarCodigo(codigo);
  const ParametrosEstiloGPS parametros = ParteReceptor(estilo);
  GPSIniciarOcupacion(&parametros, nombre, codigo);
  GrabarPunto();
  // The flag is read again because it may have been cleared while GrabarPunto ran; in that case no
  // end is sent.
  if (grabacionBruta_) GPSTerminarOcupacion(&parametros);
}

// Builds the menu from the present state. Without an occupation name it offers just the entry of
// one; with a name and no recording, the start and the name entry; during a recording, the stop
// alone, so the name cannot be changed from here meanwhile. A style without post-processing shows
// no menu.
void CDlgLevantamiento::MenuPostproceso() {
  EstiloGPS estilo;
  if (!LeerEstiloActual(estilo) || !estilo.postproceso) return;
  VaciarMenuEmergente();
  AnadirOpcionMenu(3, ObtenerMensaje(1, 3, 7), nullptr, nullptr, 0);
  char texto[320];
  std::snprintf(texto, sizeof texto, "%s: %s", ObtenerMensaje(1, 1, 121), ocupacion_);
  AnadirOpcionMenu(0, texto, nullptr, nullptr, 0);
  if (ocupacion_[0]) {
    AnadirOpcionMenu(1, "", nullptr, nullptr, 0);
    char fichero[256] = "";
    // Either sign is enough: the receiver reporting an active recording, or this screen's own
    // flag. A recording the flag does not know of can thus still be stopped.
    if (GPSGrabacionBrutaActiva(fichero) || grabacionBruta_) {
      AnadirOpcionMenu(0, ObtenerMensaje(1, 3, 12), DetenerRegistro, this, 0);
      return MostrarMenuEmergente();
    }
    AnadirOpcionMenu(0, ObtenerMensaje(1, 2, 58), IniciarRegistro, this, 0);
  }
  AnadirOpcionMenu(1, "", nullptr, nullptr, 0);
  AnadirOpcionMenu(0, ObtenerMensaje(0, 1, 25), PedirNombreOcupacion, this, 0);
  MostrarMenuEmergente();
}

void CDlgLevantamiento::AbrirGrafico() {
  // The order matters: EmpezarGrafico is not called when the view is ruled out, and
  // TerminarGrafico below runs only after it has succeeded.
  if (!conGrafico_ || !EmpezarGrafico(true)) return;
  if (codigos_) {
    char codigo[kLongitudCodigo];
    plat::CopyBounded(codigo, sizeof codigo, codigos_->Texto().c_str());
    RecortarDerecha(codigo);
    if (codigo[0]) FijarCodigoGrafico(codigo);
  }
  EjecutarGrafico(CargarGrafico);
  TerminarGrafico();
}

// Loader handed to EjecutarGrafico; it has to be static and gets the screen back through the void
// pointer. The drawing is told of cross sections only if their list could be read and is not
// empty. The owner button is added between the start and the end of the strip.
void CDlgLevantamiento::CargarGrafico(CVistaMapa* vista, void* pantalla, CDlgVistaGrafica* dialogo) {
  CDlgLevantamiento* p = Pantalla(pantalla);
  CVectorBloques<TextoNombre> secciones{128};
  p->CargarDibujoGrafico(vista, dialogo, ObtenerListaTransversales(secciones) && secciones.Numero() > 0);
  EmpezarTiraMedicion(vista, p, [](void* c, void* v) { GraficoGrabar(static_cast<CVistaMapa*>(v), c, nullptr); });
  vista->FijarBotonPropietario(GraficoInformacion, p, 1);
  TerminarTiraMedicion(vista);
}

void AbrirLevantamientoPuntos(CWnd* padre, bool sinGrafico) {
  CDlgLevantamiento dlg(padre);
  if (sinGrafico) dlg.SinGrafico();
  // Without a points file the dialog is not shown at all, so the screen's methods can count on
  // rutaPuntos_.
  if (!dlg.AsegurarFicheroPuntos()) return;
  dlg.DoModal();
}
