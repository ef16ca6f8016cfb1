#include "app/screens/main_screen.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/screens/battery_warning.h"
#include "app/screens/receiver_bar.h"
#include "app/startup/menu_trees.h"
#include "crsui/differing_base_warning.h"
#include "drivers/gps/mensaje_gps.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/receiver_services.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/ui/program_end.h"
#include "project/current_job.h"
#include "project/job_crs.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"
#include "shell/program_folders.h"
#include "shell/screens/application_fonts.h"
#include "shell/settings_record.h"
#include "shell/framework/skin.h"

int gIdBotonEquipo = 771;
int gIdBotonLevantamiento = 786;
int gIdBotonReplanteo = 863;

namespace {

bool Conectado(int estado) { return estado == 2 || estado == 4; }

// Shows a menu built afresh from the state at this tap.
void MostrarLista(CDlgMenuPrincipal* pantalla, const ListaMenu& lista) {
  pantalla->VaciarMenuEmergente();
  for (const EntradaMenuPrincipal& e : lista) pantalla->AnadirOpcionMenu(e.tipo, e.texto, e.manejador, pantalla, 0);
  pantalla->MostrarMenuEmergente();
}

void BotonProyecto(void* contexto, int) {
  ListaMenu l;
  ConstruirMenuProyecto(l);
  MostrarLista(static_cast<CDlgMenuPrincipal*>(contexto), l);
}

void BotonDatos(void* contexto, int) {
  ListaMenu l;
  ConstruirMenuDatos(l);
  MostrarLista(static_cast<CDlgMenuPrincipal*>(contexto), l);
}

void BotonUtilidades(void* contexto, int) {
  ListaMenu l;
  ConstruirMenuUtilidades(l);
  MostrarLista(static_cast<CDlgMenuPrincipal*>(contexto), l);
}

void BotonEquipo(void* contexto, int) {
  ListaMenu l;
  ConstruirMenuEquipo(l, LeerEstadoMenus());
  MostrarLista(static_cast<CDlgMenuPrincipal*>(contexto), l);
}

// Survey and stake-out show nothing (and keep the last list) while their
// condition on the receiver fails.
void BotonLevantamiento(void* contexto, int) {
  ListaMenu l;
  if (ConstruirMenuLevantamiento(l, LeerEstadoMenus())) MostrarLista(static_cast<CDlgMenuPrincipal*>(contexto), l);
}

void BotonReplanteo(void* contexto, int) {
  ListaMenu l;
  if (ConstruirMenuReplanteo(l, LeerEstadoMenus())) MostrarLista(static_cast<CDlgMenuPrincipal*>(contexto), l);
}

// The job file's name without folder and extension; empty without a job.
std::string TituloProyecto() {
  char titulo[kLongitudRutaProyecto] = "";
  if (gFicheroProyecto[0]) {
    NombreDeRuta(titulo, gFicheroProyecto);
    QuitarExtension(titulo);
  }
  return titulo;
}

// Exit with the job's block unsaved loses its antenna height: leave only
// when the surveyor says so.
bool SalirSinBloque(HWND ventana) {
  return MessageBox(ventana, ObtenerMensaje(0, 11, 3), TituloAplicacion(),
                    MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

}  // namespace

CDlgMenuPrincipal::CDlgMenuPrincipal(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  FijarTitulo(TituloProyecto().c_str());
  LeerEstiloDialogos(gCarpetaDatos);

  // The caption runs along the foot of the 100 x 70 button pictures, which
  // fit three rows of two on a portrait screen and two of three on a
  // landscape one.
  const RECT texto{0, 52, 100, 68};
  auto Anadir = [&](int n, int p, int r, int f, int g, int i, FuncionMarco fn) {
    AnadirBotonMenu(n, p, r, ObtenerMensaje(f, g, i), 11, texto.left, texto.top, texto.right, texto.bottom, fn, this,
                    0);
  };
  const bool enlace = Conectado(gEstadoEnlaceGPS);
  Anadir(763, 761, 762, 1, 1, 197, BotonProyecto);
  Anadir(867, 865, 866, 1, 4, 198, BotonDatos);  // the data menu's own title, not the crown marker
  Anadir(864, 868, 869, 1, 4, 141, BotonUtilidades);
  if (gRolReceptor == 1) {
    if (enlace) Anadir(780, 775, 776, 1, 1, 198, BotonEquipo);
    else Anadir(779, 777, 778, 1, 1, 198, BotonEquipo);
  } else {
    if (enlace) Anadir(766, 767, 768, 1, 2, 17, BotonEquipo);
    else Anadir(771, 769, 770, 1, 2, 17, BotonEquipo);
  }
  if (enlace) Anadir(787, 782, 783, 1, 4, 182, BotonLevantamiento);
  else Anadir(786, 784, 785, 1, 4, 182, BotonLevantamiento);
  if (enlace) Anadir(858, 859, 860, 1, 4, 190, BotonReplanteo);
  else Anadir(863, 861, 862, 1, 4, 190, BotonReplanteo);
  gIdBotonEquipo = gRolReceptor == 1 ? (enlace ? 780 : 779) : (enlace ? 766 : 771);
  gIdBotonReplanteo = enlace ? 858 : 863;
  gIdBotonLevantamiento = enlace ? 787 : 786;

  RegistrarRefresco(
      [](void* c, int) { CrearBarraEstadoPrincipal(c); }, this, 0, [](void* c, int) { ActualizarBarraEstadoPrincipal(c); },
      this, 0, nullptr, nullptr, 0);
  ActivarNavegacionTeclado(true);
}

BOOL CDlgMenuPrincipal::OnInitDialog() {
  CDlgBase::OnInitDialog();
  FijarTecladoPantalla(gConfiguracion.MostrarTeclado != 0);
  mensajeReceptor_ = MensajeGPSGenerico();
  GPSFijarVentanaCalidad(m_hWnd);
  SetTimer(kTemporizadorComprobaciones, kIntervaloComprobacionesMs);
  ultimaComprobacion_ = GetTickCount();
  // The desktop window's close is this screen's exit, question included,
  // whatever screen is open above it; a signal saves what the exit saves.
  plat::ui::SetCloseHandler([this] {
    Salir();
    if (salido_) plat::ui::EndModalRuns();
  });
  plat::ui::SetEndHandler([this] { GuardarAlTerminar(); });
  return TRUE;
}

void CDlgMenuPrincipal::OnTimer(UINT_PTR id) {
  // Every timer of the screen looks, so the check runs within one refresh
  // tick once the minute is over.
  const DWORD ahora = GetTickCount();
  if (ahora - ultimaComprobacion_ > kIntervaloComprobacionesMs) {
    if (gComprobacionesPeriodicas) ComprobacionesPeriodicas();
    ultimaComprobacion_ = GetTickCount();
  }
  CDlgBase::OnTimer(id);
}

void CDlgMenuPrincipal::ComprobacionesPeriodicas() {
  ComprobarBateriaDisco();
  ComprobarBaseDistinta(this);
}

LRESULT CDlgMenuPrincipal::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (mensajeReceptor_ && message == mensajeReceptor_) {
    if (wParam == kAvisoCalidadSube) ReproducirSonido(gConfiguracion.SonidoMejorCalidad);
    else if (wParam == kAvisoCalidadBaja) ReproducirSonido(gConfiguracion.SonidoPeorCalidad);
    // Sentence copies belong to another window; one that strays here is
    // still the receiver's to free.
    else if (wParam == kAvisoSentencia && lParam) std::free(reinterpret_cast<void*>(lParam));
    return 0;
  }
  return CDlgBase::WindowProc(message, wParam, lParam);
}

void CDlgMenuPrincipal::ActualizarTitulo() {
  FijarTitulo(TituloProyecto().c_str());
  RedibujarTitulo();
}

void CDlgMenuPrincipal::OnDestroy() {
  plat::ui::SetCloseHandler(nullptr);
  plat::ui::SetEndHandler(nullptr);
  // No notice is posted to a window that is gone.
  GPSFijarVentanaCalidad(nullptr);
  CDlgBase::OnDestroy();
}

void CDlgMenuPrincipal::OnOK() { Salir(); }

void CDlgMenuPrincipal::OnCancel() { Salir(); }

bool CDlgMenuPrincipal::GuardarBloque() {
  // The antenna height in use goes into the job's block before anything else.
  SistemaCoordenadasProyecto bloque;
  IniciarSistemaCoordenadasProyecto(bloque);
  bool guardado = LeerSistemaCoordenadasProyecto(bloque) != 0;
  if (guardado) {
    bloque.AlturaAntena = gAlturaAntena;
    guardado = GrabarSistemaCoordenadasProyecto(bloque) != 0;
  }
  LiberarSistemaCoordenadasProyecto(bloque);
  return guardado;
}

void CDlgMenuPrincipal::NormalizarRepeticiones() {
  RegistroConfiguracion& c = gConfiguracion;
  for (int* n : {&c.RepPtModNum, &c.RepPtNormModNum, &c.RepInterLModNum, &c.RepPkDespModNum, &c.RepPkCodModNum,
                 &c.RepLineasModNum})
    if (*n == 16 || *n == 64) *n = 8;
}

void CDlgMenuPrincipal::GuardarConfiguracionSalida(bool preguntarApagado) {
  RegistroConfiguracion& c = gConfiguracion;
  char modelo[32] = "";
  GPSModeloReceptor(modelo);
  modelo[sizeof modelo - 1] = '\0';
  if (preguntarApagado && !gReceptorInterno && Conectado(gEstadoEnlaceGPS) && PreguntaSiNo(ObtenerMensaje(1, 10, 11)))
    GPSApagarReceptor();
  if (modelo[0]) plat::CopyBounded(c.GpsModelo, sizeof c.GpsModelo, modelo);
  GrabarConfiguracion(c);
}

void CDlgMenuPrincipal::Salir() {
  const bool guardado = GuardarBloque();
  if (!guardado && !SalirSinBloque(m_hWnd)) return;
  NormalizarRepeticiones();

  // Leaving without the block was just confirmed: no second question.
  if (guardado && !PreguntaSiNo(ObtenerMensaje(1, 4, 39))) return;

  GuardarConfiguracionSalida(true);
  KillTimer(kTemporizadorComprobaciones);
  QuitarFuentesAplicacion();
  salido_ = true;
  CDlgBase::OnOK();
}

void CDlgMenuPrincipal::GuardarAlTerminar() {
  // What the exit saves, without its questions: nobody is there to answer.
  GuardarBloque();
  NormalizarRepeticiones();
  GuardarConfiguracionSalida(false);
  KillTimer(kTemporizadorComprobaciones);
  QuitarFuentesAplicacion();
}
