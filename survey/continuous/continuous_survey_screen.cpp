/*
 * Records points by themselves while the receiver moves, whenever the distance, time or height
 * criteria call for one. A worker thread paces the turns in Bucle, but the turns and the closing
 * step run on the UI thread, where the controls and flags are handled. Iniciar starts a recording
 * from the dialog and ConmutarGrabacionGrafica from the map view, both over the same worker.
 * grabando_ says that a recording is on, and an earlier worker has to be waited for before a new
 * one starts or the screen closes.
 */
#include "survey/continuous/continuous_survey_screen.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "gnss/continuous_recording_dialog.h"
#include "gnss/current_position.h"
#include "gnss/measuring_bar.h"
#include "gnss/observation_file.h"
#include "gnss/precision_warning.h"
#include "gnss/receiver_services.h"
#include "gnss/sounder_binding.h"
#include "gnss/working_values.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/vista_mapa.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/ui/window.h"
#include "project/code_text.h"
#include "project/data_files.h"
#include "project/job_file.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/framework/control_places.h"
#include "shell/geometry/angulos.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"
#include "shell/program_folders.h"
#include "shell/settings_record.h"
#include "survey/continuous/profile_codes.h"
#include "survey/measure/busy_flag.h"
#include "survey/measure/measurement_view_strip.h"
#include "survey/measure/reserved_code_check.h"
#include "survey/point_distance_dialog.h"

namespace {

using C = CDlgLevantamientoContinuo;

// A void* carries no type, so a callback that uses this has to be registered with a pointer to
// this very class.
C* Pantalla(void* c) { return static_cast<C*>(c); }

// The precision warning's answer that stops the recording.
constexpr int kDetenerGrabacion = -2000;

// A landscape screen is too short for the antenna button beside the number
// and for the button row: number and antenna on one row, every button in a
// column on the right.
constexpr LugarControl kLugaresApaisado[] = {
    {6122, 4, 16, 28, 9},     {6123, 33, 14, 30, 12},  {6124, 65, 16, 50, 9},   {6125, 116, 14, 20, 12},
    {6126, 4, 32, 30, 9},     {6127, 36, 30, 40, 12},  {1614, 4, 46, 62, 11},   {1077, 67, 46, 68, 11},
    {1615, 4, 58, 62, 11},    {1078, 67, 58, 68, 11},  {1616, 4, 70, 131, 11},  {1079, 4, 81, 131, 11},
    {1087, 2, 94, 134, 27},   {1503, 6, 102, 34, 9},   {1082, 41, 102, 12, 9},  {2242, 56, 101, 78, 10},
    {1256, 6, 111, 128, 9},   {1038, 138, 14, 25, 21}, {1500, 163, 14, 25, 21}, {1499, 138, 37, 25, 21},
    {1960, 163, 37, 25, 21},  {1097, 138, 60, 25, 21}, {1951, 165, 60, 14, 14}, {1952, 165, 60, 14, 14},
    {1961, 165, 75, 14, 14},  {1501, 138, 90, 44, 30}, {1230, 4, 94, 30, 12},
};

// Does nothing without a view. The heading is turned into the local system by taking off its
// rotation; 10 less 30 gives -20, hence the normalising.
void MoverMarcador(CVistaMapa* vista, const PosicionGPS& p) {
  if (vista)
    vista->ActualizarPosicion(CPunto3D(p.x, p.y, p.z),
                              NormalizarAngulo(gVelocidadGPS.rumbo - RotacionSistemaLocal()));
}

// The file's presence is the whole answer; its content is not looked at. The 16 extra bytes leave
// room for the ten-letter name and the closing zero.
bool MarcaEcosonda() {
  char ruta[kLongitudCarpeta + 16];
  std::snprintf(ruta, sizeof ruta, "%sOstrelvaES", gCarpetaAplicacion);
  return ExisteFicheroBinario(ruta);
}

}  // namespace

CDlgLevantamientoContinuo::CDlgLevantamientoContinuo(CWnd* padre) : CDlgMedicion(kPlantilla, padre) {
  modo_ = kModoContinuo;
  AnadirBotonCancelar();
  // The last callback gets a CDlgMedicion pointer, since a void* has to be cast back to the type
  // it was made from.
  RegistrarRefresco(CrearBarraMedicion, this, 0, ActualizarBarraMedicion, this, 0, RefrescoPosicion,
                    static_cast<CDlgMedicion*>(this), 0);
  // Decided once, on construction: a sounder activated later does not bring the button into a
  // screen already open.
  if (MarcaEcosonda() && SondaActiva()) AnadirBotonTitulo([](void* c, int) { Pantalla(c)->MenuEcosonda(); }, this, 0);
}

// The worker's functions hold this, so it has to end before the members go. Clearing grabando_
// first makes a turn still waiting for the UI thread return without recording.
CDlgLevantamientoContinuo::~CDlgLevantamientoContinuo() {
  grabando_ = 0;
  trabajo_.RequestStop();
  EsperarTrabajo();
}

// Has to run before a recording starts, because the criteria are handed to a new CReferenciaToma
// at that moment. The result is that of the points file check, and 1 is what lets the screen open.
int CDlgLevantamientoContinuo::Configurar(double distancia, double tiempo, double desnivel, int usarDistancia,
                                          int usarTiempo, int usarDesnivel, int anadirSolucion) {
  criterios_.distancia = distancia;
  criterios_.tiempo = tiempo;
  criterios_.desnivel = desnivel;
  criterios_.usarDistancia = usarDistancia;
  criterios_.usarTiempo = usarTiempo;
  criterios_.usarDesnivel = usarDesnivel;
  anadirSolucion_ = anadirSolucion;
  return AsegurarFicheroPuntos();
}

BOOL CDlgLevantamientoContinuo::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 1, 21));
  SetWindowText(ObtenerMensaje(1, 1, 21));
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kLugaresApaisado);
  if (!Preparar()) {
    OnCancel();
    return TRUE;
  }
  for (int id : {kIdInicio, kIdFin, kIdCierre})
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_HIDE);
  CrearControlCodigos(CComboSufCodigos::kModoTodos, true, true, "");
  struct {
    int id, grupo, indice;
  } textos[] = {{kIdEtiquetaNombre, 3, 70}, {kIdEtiquetaAntena, 4, 4}, {kIdEtiquetaCodigo, 2, 61},
                {kIdInicio, 4, 36},         {kIdFin, 4, 37},           {kIdCoordenadas, 7, 185},
                {kIdEtiquetaEpocas, 2, 7},  {kIdGrupo, 4, 15},         {kIdCierre, 8, 205},
                {kIdMostrarLecturas, 9, 253}};
  for (const auto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(1, t.grupo, t.indice));
  CheckDlgButton(kIdMostrarLecturas, gMostrarLecturas ? BST_CHECKED : BST_UNCHECKED);
  RefrescarPosicion();
  return TRUE;
}

int CDlgLevantamientoContinuo::Preparar() {
  FijarControlesMedicion(kIdNombre, kIdCodigo, kIdAntena);
  struct {
    CBotonBitmap& b;
    int id;
  } botones[] = {{distancia_, kIdDistancia}, {detener_, kIdDetener}, {botonGrafico_, kIdGrafico},
                 {iniciar_, kIdIniciar},     {grabar_, kIdGrabar},   {tabla_, kIdTabla},
                 {calidad_, kIdCalidad},     {antena_, kIdAntenaBoton}, {nuevo_, kIdNuevo}};
  for (auto& b : botones) b.b.SubclassDlgItem(b.id, this);
  coordenadas_.SubclassDlgItem(kIdCoordenadas, this);
  IniciarMedicion();
  FijarBitmapsBotones(&grabar_, &botonGrafico_, &antena_, &calidad_, &tabla_, &nuevo_);
  distancia_.LoadBitmaps(528, 526, 527);
  iniciar_.LoadBitmaps(502, 503, 504);
  detener_.LoadBitmaps(505, 506, 507);
  // Shares its role with the start button: Habilitar shows one and hides the other.
  detener_.ShowWindow(SW_HIDE);
  MostrarControlesEpocas(gNumeroEpocas != 1);
  plat::CopyBounded(etiqueta_, sizeof etiqueta_, "_004_");
  // An empty name leaves the control with the text it already has.
  if (nombreGrafico_[0]) FijarTextoControl(this, kIdNombre, nombreGrafico_);
  return 1;
}

void CDlgLevantamientoContinuo::OnOK() { Cerrar(); }
void CDlgLevantamientoContinuo::OnCancel() { Cerrar(); }

// OK and Cancel both end here. While the screen is busy it answers 0 and stays open.
int CDlgLevantamientoContinuo::Cerrar() {
  if (Ocupado()) return 0;
  // A stopped worker may still be finishing its last turn.
  EsperarTrabajo();
  return CDlgMedicion::Cerrar();
}

BOOL CDlgLevantamientoContinuo::PreTranslateMessage(MSG* msg) {
  // While recording the key is the dialog's like any other.
  if (!grabando_ && TeclaRapida(msg, [](CDlgMedicion* p) { p->GrabarPunto(); })) return TRUE;
  return CDlgBase::PreTranslateMessage(msg);
}

BOOL CDlgLevantamientoContinuo::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The shared handlers come first; a command they accept does not reach the switch below.
  if (ComandoMedicion(wParam, lParam, kIdAntena) || ComandoSufijos(wParam, lParam, kIdCierre)) return TRUE;
  // A control's notification carries its window in lParam; menu and accelerator commands carry 0
  // and go to the base class.
  if (lParam && HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdIniciar: return Iniciar(), TRUE;
      case kIdDetener:
        Detener();
        MostrarControlesEpocas(gNumeroEpocas != 1);
        return TRUE;
      case kIdTabla:
        if (!Ocupado()) MostrarTablaPuntos();
        return TRUE;
      case kIdGrabar: return GrabarPunto(), TRUE;
      case kIdGrafico: return AbrirGrafico(), TRUE;
      case kIdNuevo: return NuevoFicheroPuntos(), TRUE;
      case kIdDistancia: {
        if (Ocupado()) return TRUE;
        SuspenderRefresco();
        {
          // The inner block destroys the dialog before the position refresh resumes.
          CDlgDistanciaPuntos dlg(this);
          dlg.DoModal();
        }
        ReanudarRefresco();
        return TRUE;
      }
      default: break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

// True is the idle state and false the recording one, in which the stop button replaces the start
// button. Controls that the template lacks are skipped.
void CDlgLevantamientoContinuo::Habilitar(bool si) {
  for (int id : {kIdGrafico, kIdGrabar, kIdTabla, kIdCoordenadas, kIdCalidad, kIdAntenaBoton, kIdAntena, kIdNombre,
                 kIdNuevo, kIdDistancia})
    if (CWnd* c = GetDlgItem(id)) c->EnableWindow(si ? TRUE : FALSE);
  if (codigos_) {
    if (si) codigos_->Habilitar();
    else codigos_->Deshabilitar();
  }
  if (CWnd* c = GetDlgItem(kIdIniciar)) c->ShowWindow(si ? SW_SHOW : SW_HIDE);
  if (CWnd* c = GetDlgItem(kIdDetener)) c->ShowWindow(si ? SW_HIDE : SW_SHOW);
}

// Does not ask the worker to stop: the caller does that first, or the wait lasts as long as the
// recording. A bare Join on the UI thread could deadlock, because the worker may be blocked in
// RunOnUiThread waiting for this same thread. Pumping lets that call finish, but it also means
// that other handlers can run during the wait.
void CDlgLevantamientoContinuo::EsperarTrabajo() {
  if (!trabajo_.handle()) return;
  // A turn in progress runs on this thread: the wait keeps it going.
  if (plat::ui::IsUiThread()) plat::ui::WaitPumping(trabajo_.handle(), INFINITE);
  trabajo_.Join();
}

// Runs turno until it answers 0, grabando_ is cleared or a stop is requested, and then runs fin in
// all of these cases. The turn's lambda writes to locals by reference, which holds because
// RunOnUiThread returns after the lambda has run.
void CDlgLevantamientoContinuo::Bucle(plat::Worker& w, const std::function<int()>& turno,
                                      const std::function<void()>& fin) {
  while (!w.StopRequested()) {
    int seguir = 0;
    bool parar = false;
    plat::ui::RunOnUiThread([&] {
      // Tested on the UI thread, where the flag is also cleared, so a stop handled before this
      // turn prevents one more point.
      if (!grabando_) {
        parar = true;
        return;
      }
      seguir = turno();
    });
    if (parar) break;
    if (!seguir) break;
    // A receiver gives a fix at most each 50 ms: a faster turn would only
    // read the same one again.
    if (!w.SleepFor(kIntervaloTurnoContinuo)) break;
  }
  plat::ui::RunOnUiThread(fin);
}

// The checks that both ways of recording share; false means nothing was started. Without a valid
// position it fails with no message of its own.
bool CDlgLevantamientoContinuo::EmpezarGrabacion(CReferenciaToma& referencia, const std::string& codigo) {
  PosicionGPS p;
  if (!ObtenerPosicionGPS(p)) return false;
  std::string reservado;
  // The nonzero answer is also the index of the message to show.
  if (const int indice = CodigoReservado(codigo.c_str(), reservado)) {
    char texto[320];
    std::snprintf(texto, sizeof texto, ObtenerMensaje(0, 10, indice), reservado.c_str());
    MensajeError(texto);
    return false;
  }
  std::string siguiente = codigo;
  if (!codigo.empty() && codigos_ && !codigos_->FijarCodigos(siguiente)) return false;
  // The position and tick of the start become the first reference for the criteria.
  referencia.Iniciar(p.x, p.y, p.z, GetTickCount());
  // Lets a new recording report a file error again.
  errorFicheroAvisado_ = 0;
  return true;
}

void CDlgLevantamientoContinuo::Iniciar() {
  if (Ocupado()) return;
  if (!ComprobarAlturaAntena()) return;
  EsperarTrabajo();
  std::string codigo;
  if (codigos_ && !codigos_->LeerCodigos(codigo)) return;
  char recortado[kLongitudCodigo];
  plat::CopyBounded(recortado, sizeof recortado, codigo.c_str());
  RecortarCodigo(recortado);
  // Shared with the worker's function, which goes on after Iniciar has returned.
  auto referencia = std::make_shared<CReferenciaToma>(criterios_);
  if (!EmpezarGrabacion(*referencia, recortado)) return;
  // TomaContinua reads the code from the control at each turn, so the trimmed text has to be
  // there.
  if (codigos_) codigos_->FijarTexto(recortado);
  MostrarControlesEpocas(0);
  // Set before the worker starts: with the flag at 0 the first turn would end the loop.
  grabando_ = 1;
  Habilitar(false);
  trabajo_.Start([this, referencia](plat::Worker& w) {
    Bucle(
        w, [this, referencia] { return TomaContinua(*referencia); },
        [this] {
          // Still set when the loop ended by itself, as when the precision answer stops it; the
          // controls are then restored here. After Detener the flag is 0 and Parar has already
          // run.
          if (grabando_) Parar();
          if (codigos_) codigos_->RellenarCodigos("");
        });
  });
}

// Only asks for the stop. It must not wait, because the closing step calls it while the worker is
// blocked on that very step; Detener adds the wait.
void CDlgLevantamientoContinuo::Parar() {
  Habilitar(true);
  grabando_ = 0;
  trabajo_.RequestStop();
}

void CDlgLevantamientoContinuo::Detener() {
  // A recording started in the map view is stopped from there.
  if (vistaGrabacion_) return;
  Parar();
  EsperarTrabajo();
}

int CDlgLevantamientoContinuo::AnadirPunto(RegistroPunto& registro) {
  // Told once: the recording goes on, and a box each turn would bury the
  // screen.
  const int r = AnadirPuntoFichero(registro, !errorFicheroAvisado_);
  // Kept until EmpezarGrabacion clears it: the first failure is reported, and later ones pass 0
  // and stay silent.
  if (!r) errorFicheroAvisado_ = 1;
  return r;
}

// Turns the warning's answer into what to do with this point: -2000 stops the recording, IDCANCEL
// skips the point and anything else stores it. If the user cancels and also asks not to be asked
// again, this point is skipped but later ones are stored without a question.
CDlgLevantamientoContinuo::Precision CDlgLevantamientoContinuo::PrecisionTurno(const char* nombre,
                                                                               const PosicionGPS& p) {
  if (!preguntarPrecision_) return Precision::Grabar;
  char titulo[256], mensaje[kLongitudMensajePrecision] = "";
  std::snprintf(titulo, sizeof titulo, ObtenerMensaje(1, 8, 43), nombre);
  int respuesta = IDOK, noPreguntar = 0;
  if (ConfirmarPrecisionPosicion(mensaje, titulo, p.pdop, p.hp, p.vp, p.satelites, p.textoSolucion, &respuesta,
                                 &noPreguntar))
    return Precision::Grabar;
  if (noPreguntar) preguntarPrecision_ = 0;
  if (respuesta == kDetenerGrabacion) return Precision::Detener;
  return respuesta == IDCANCEL ? Precision::Saltar : Precision::Grabar;
}

// One turn of the dialog's recording. It returns 1 to go on, also when there is no fix or no
// criterion is met, and 0 only when the user stops at the precision question.
int CDlgLevantamientoContinuo::TomaContinua(CReferenciaToma& referencia) {
  // Lives until the turn returns by whichever path, so the screen counts as busy while the
  // precision question is open.
  Ocupacion o(ocupado_);
  char nombre[kLongitudNombrePunto] = "";
  GetDlgItemText(kIdNombre, nombre, sizeof nombre);
  PosicionGPS p;
  const int valida = ObtenerPosicionGPS(p);
  // The refresh timer stands aside while recording: a lost fix must show.
  MostrarPosicion(p, valida);
  if (!valida || !referencia.Toca(p, GetTickCount())) return 1;

  const Precision precision = PrecisionTurno(nombre, p);
  if (precision == Precision::Detener) return 0;
  if (precision == Precision::Saltar) return 1;

  std::string lista;
  if (codigos_) lista = codigos_->Texto();
  char recortado[kLongitudCodigo];
  plat::CopyBounded(recortado, sizeof recortado, lista.c_str());
  RecortarCodigo(recortado);
  // The code control shows its codes with the prefix already: it goes in once.
  const char* prefijo = gConfiguracion.SufCodigo;
  // With prefix "P-" and text "P-12" the first two characters match, and an empty prefix is passed
  // on.
  if (prefijo[0] && std::strncmp(recortado, prefijo, std::strlen(prefijo)) == 0) prefijo = "";
  char codigo[kLongitudCodigo];
  CodigoPuntoContinuo(codigo, sizeof codigo, recortado, prefijo, anadirSolucion_, p.textoSolucion);
  RegistroPunto r;
  plat::CopyBounded(r.Nombre, sizeof r.Nombre, nombre);
  plat::CopyBounded(r.Codigo, sizeof r.Codigo, codigo);
  r.X = p.x, r.Y = p.y, r.Z = p.z;
  AnadirPunto(r);
  CFicheroGPS().GrabarPunto('P', etiqueta_, r.Nombre, r.Codigo, gNombreBase, rutaPuntos_, gAlturaAntena, p);
  if (codigos_) {
    codigos_->SeleccionarCodigo(PrimerCodigoSinSufijo(codigo).c_str());
    std::string siguiente;
    codigos_->FijarCodigoSufijo(codigo, siguiente);
  }
  char siguienteNombre[kLongitudNombrePunto];
  SiguienteNombrePunto(siguienteNombre, r.Nombre);
  // The control carries the name between turns: the next one reads it back at its start.
  FijarTextoControl(this, kIdNombre, siguienteNombre);
  return 1;
}

void CDlgLevantamientoContinuo::AbrirGrafico() {
  if (!EmpezarGrafico(false)) return;
  // The view records with its own copy of the code, so the dialog's code is carried over before it
  // opens.
  if (codigos_) FijarCodigoGrafico(CodigoRecortado(codigos_->Texto()).c_str());
  // The view's last recording turn may still be finishing.
  EjecutarGrafico(CargarGrafico, [](CDlgMedicion* p) { static_cast<C*>(p)->EsperarTrabajo(); });
  TerminarGrafico();
}

void CDlgLevantamientoContinuo::CargarGrafico(CVistaMapa* vista, void* pantalla, CDlgVistaGrafica* dialogo) {
  C* p = Pantalla(pantalla);
  p->CargarDibujoGrafico(vista, dialogo);
  // The strip's callbacks receive the dialog first and the view second.
  EmpezarTiraMedicion(vista, p, [](void* c, void* v) { GraficoGrabar(static_cast<CVistaMapa*>(v), c, nullptr); });
  vista->AnadirBoton(kBotonGrabacionGrafica, 506,
                     [](void* c, void* v) { Pantalla(c)->ConmutarGrabacionGrafica(static_cast<CVistaMapa*>(v)); }, p,
                     vista, 1, 0);
  vista->FijarBotonPropietario(GraficoInformacion, p, 1);
  TerminarTiraMedicion(vista);
}

// Starts or stops the recording from the view's toggle. A stop is only requested here, without
// waiting, so further presses are ignored until the loop's closing step clears
// detencionPendiente_.
void CDlgLevantamientoContinuo::ConmutarGrabacionGrafica(CVistaMapa* vista) {
  if (detencionPendiente_) return;
  if (grabando_) {
    detencionPendiente_ = 1;
    grabando_ = 0;
    trabajo_.RequestStop();
    return;
  }
  // A turn or measurement in progress keeps a new recording from starting.
  if (ocupado_) return;
  EsperarTrabajo();
  auto referencia = std::make_shared<CReferenciaToma>(criterios_);
  // A recording that cannot start leaves the toggle up again.
  if (!EmpezarGrabacion(*referencia, codigoGrafico_)) return SoltarBoton(vista);
  grabando_ = 1;
  // Marks the recording as the view's, which makes Detener ignore its own button.
  vistaGrabacion_ = vista;
  trabajo_.Start([this, referencia, vista](plat::Worker& w) {
    Bucle(
        w, [this, referencia, vista] { return TomaContinuaGrafica(*referencia, vista); },
        [this, vista] {
          // Set here only if the loop ended by itself, with the toggle still down. After a stop by
          // the user the flag is 0 and the toggle is already up.
          if (grabando_) {
            grabando_ = 0;
            SoltarBoton(vista);
          }
          // Cleared last, after which the toggle can start a recording again.
          detencionPendiente_ = 0;
          vistaGrabacion_ = nullptr;
        });
  });
}

void CDlgLevantamientoContinuo::SoltarBoton(CVistaMapa* vista) {
  // The toggle runs its command when pressed: the pending stop keeps it
  // from starting a recording again.
  detencionPendiente_ = 1;
  vista->PulsarBoton(kBotonGrabacionGrafica);
  detencionPendiente_ = 0;
}

// Answers as TomaContinua does, but takes the name and code from the view's own members instead of
// the dialog's controls. The marker follows the position even on turns that store nothing, except
// when there is no fix or the user stops.
int CDlgLevantamientoContinuo::TomaContinuaGrafica(CReferenciaToma& referencia, CVistaMapa* vista) {
  Ocupacion o(ocupado_);
  PosicionGPS p;
  if (!ObtenerPosicionGPS(p)) return 1;
  if (!referencia.Toca(p, GetTickCount())) {
    MoverMarcador(vista, p);
    return 1;
  }
  const Precision precision = PrecisionTurno(nombreGrafico_, p);
  if (precision == Precision::Detener) return 0;
  if (precision == Precision::Saltar) {
    MoverMarcador(vista, p);
    return 1;
  }
  // A member that outlives the turn, so it is emptied first to keep nothing of the previous point.
  RegistroPunto& r = registroGrafico_;
  r = RegistroPunto{};
  plat::CopyBounded(r.Nombre, sizeof r.Nombre, nombreGrafico_);
  plat::CopyBounded(r.Codigo, sizeof r.Codigo, codigoGrafico_);
  r.X = p.x, r.Y = p.y, r.Z = p.z;
  const int anadido = AnadirPunto(r);
  CFicheroGPS().GrabarPunto('P', etiqueta_, r.Nombre, r.Codigo, gNombreBase, rutaPuntos_, gAlturaAntena, p);
  // A point the points file did not take is not drawn and keeps its name.
  if (anadido) {
    DibujarGrabado(*vista, r);
    char siguiente[kLongitudNombrePunto];
    SiguienteNombrePunto(siguiente, r.Nombre);
    FijarNombreGrafico(siguiente);
    char codigo[kLongitudCodigo];
    // The suffix goes with one point: the record already has the full code, and the stripped copy
    // becomes the code of the next.
    plat::CopyBounded(codigo, sizeof codigo, codigoGrafico_);
    QuitarSufijoCodigo(codigo);
    FijarCodigoGrafico(codigo);
    if (codigos_) {
      std::string resto;
      codigos_->FijarCodigoSufijo(PrimerCodigoSinSufijo(codigo).c_str(), resto);
    }
    vista->Pintar();
  }
  MoverMarcador(vista, p);
  return 1;
}

// Rebuilds the pop-up menu from the current settings each time it opens. The captions name the
// action to take, not the present state, and the callbacks change global settings, so they use
// nothing of the dialog.
void CDlgLevantamientoContinuo::MenuEcosonda() {
  VaciarMenuEmergente();
  AnadirOpcionMenu(3, ObtenerMensaje(1, 3, 95), nullptr, nullptr, 0);
  if (gConfiguracion.EcosondaTipo == 1) {
    AnadirOpcionMenu(0, gConfiguracion.EcosondaProfAMostrar == 1 ? "Mostrar Frecuencia A" : "Mostrar Frecuencia B",
                     [](void*, int) {
                       // Swaps the depth shown, 1 to 0 and anything else to 1. If saving fails the
                       // user is told, but the new value stays in force in memory.
                       gConfiguracion.EcosondaProfAMostrar = gConfiguracion.EcosondaProfAMostrar == 1 ? 0 : 1;
                       if (!GrabarConfiguracion(gConfiguracion)) MensajeError(ObtenerMensaje(1, 5, 93));
                     },
                     this, 0);
    AnadirOpcionMenu(1, "", nullptr, nullptr, 0);
  }
  // The escape \xf3 ends at the n, which is not a hex digit; a letter from a to f there would be
  // taken into it.
  AnadirOpcionMenu(0, gFicherosProfundidad ? "Desactivar Grabaci\xf3n Ecosonda" : "Activar Grabaci\xf3n Ecosonda",
                   [](void*, int) { gFicherosProfundidad = gFicherosProfundidad ? 0 : 1; }, this, 0);
  MostrarMenuEmergente();
}

// Runs the whole screen from a local dialog, so its destructor has waited for the worker by the
// time this returns. If the points file check does not give 1, the screen is not opened.
void AbrirLevantamientoContinuo(CWnd* padre, const LevantamientoContinuo& v) {
  CDlgLevantamientoContinuo dlg(padre);
  if (dlg.Configurar(v.distancia, v.tiempo, v.desnivel, v.conDistancia, v.conTiempo, v.conDesnivel,
                     v.anadirTipoPosicion) != 1)
    return;
  dlg.DoModal();
}
