/*
 * Runs the screen that stores the points of a longitudinal profile, from its own controls or from
 * a map view, and shows the station along the job's axis. Preparar has to give 1 before DoModal,
 * since it settles the profile file, the points file and the axis. Both ways of storing meet in
 * GrabarPerfil, which relies on a held state (estado_, pk_, ultimo_) that EstadoPerfil reads from
 * the points file and each stored point moves on. The busy flag keeps storing, undoing and
 * changing the file from overlapping.
 */
#include "survey/continuous/profile_survey_screen.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "gnss/current_position.h"
#include "gnss/measuring_bar.h"
#include "gnss/observation_file.h"
#include "gnss/receiver_services.h"
#include "gnss/working_values.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/vista_mapa.h"
#include "platform/core/text.h"
#include "project/code_library.h"
#include "project/code_text.h"
#include "project/data_files.h"
#include "project/file_browser_screen.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/profile_table.h"
#include "project/typed_access.h"
#include "road/fichero_eje.h"
#include "road/proyeccion_eje.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/path_helpers.h"
#include "shell/settings_record.h"
#include "survey/continuous/profile_graph_hook.h"
#include "survey/measure/busy_flag.h"
#include "survey/road_recording/alignment_template_places.h"
#include "survey/road_recording/measurement_view_commands.h"

namespace {

using Pantalla = CDlgPerfilLongitudinal;
Pantalla* DePantalla(void* p) { return static_cast<Pantalla*>(p); }

// Fills ultimo_ when the profile has no previous point; GrabarPerfil tests only the X for it.
constexpr double kSinFijar = -99999999.0;

// The table, other-file and profile-graph buttons, hidden in the alignment
// recording, take a row of their own under the others.
constexpr LugarControl kLugaresVertical[] = {
    {1499, 4, 140, 26, 22}, {1953, 33, 140, 26, 22}, {1952, 62, 140, 26, 22}};
// On a landscape screen those three join the shared column on the right,
// making it two.
constexpr LugarControl kLugaresApaisado[] = {
    {1499, 161, 39, 26, 22}, {1953, 134, 95, 26, 22}, {1952, 161, 95, 26, 22}};

// A profile file chosen to write: made empty when new, an existing one is
// kept as it is.
bool ElegirFicheroPerfil(char* ruta) {
  char nombre[256] = "";
  if (!SeleccionarFichero(nombre, ruta, "Longitudinales", "lon", CDlgSeleccionFichero::kModoGuardar, "", 0, "") ||
      !ruta[0])
    return false;
  return true;
}

bool CrearSiFalta(const char* ruta) { return ExisteFichero(ruta) || CrearFicheroVacio(ruta) == 1; }

void GrabarDesdeBoton(void* p, void* v) {
  // The strip hands over just the screen and the map, so the open dialog is fetched from the
  // screen; with none open the press does nothing.
  if (CDlgGraficoPerfil* d = DePantalla(p)->Vista()) Pantalla::GrabarGraficoPerfil(static_cast<CVistaMapa*>(v), p, d);
}

}  // namespace

CDlgPerfilLongitudinal::CDlgPerfilLongitudinal(CWnd* padre) : CDlgMedicion(kPlantilla, padre) {
  modo_ = kModoLongitudinal;
  AnadirBotonCancelar();
  CDlgBase* base = this;  // the bar's context is the screen as a CDlgBase
  RegistrarRefresco(CrearBarraMedicion, base, 0, ActualizarBarraMedicion, base, 0, RefrescoPosicion,
                    static_cast<CDlgMedicion*>(this), 0);
}

CDlgPerfilLongitudinal::~CDlgPerfilLongitudinal() = default;

void CDlgPerfilLongitudinal::FijarPerfil(const char* ruta) {
  plat::CopyBounded(rutaPerfil_, sizeof rutaPerfil_, ruta ? ruta : "");
}

int CDlgPerfilLongitudinal::Preparar() {
  char ruta[kLongitudRutaProyecto] = "";
  const int hay = ObtenerFicheroProyecto(ruta, kComponenteLongitudinal, gFicheroProyecto);
  // A negative result ends the set-up, 0 asks for a file to be chosen, and a positive one goes on
  // with the path found.
  if (hay < 0) return 0;
  if (hay == 0) {
    // Refusing the question ends the set-up, while leaving the file dialog without a choice goes
    // on with an empty profile path.
    if (!PreguntaSiNo(ObtenerMensaje(1, 8, 59))) return 0;
    ruta[0] = '\0';
    if (ElegirFicheroPerfil(ruta)) {
      if (!CrearSiFalta(ruta)) {
        MensajeError(ObtenerMensaje(1, 8, 60));
        return 0;
      }
      FijarFicheroProyecto(ruta, kComponenteLongitudinal);
    } else {
      ruta[0] = '\0';
    }
  }
  FijarPerfil(ruta);
  if (!AsegurarFicheroPuntos()) return 0;
  char rutaEje[kLongitudRutaProyecto] = "";
  // The axis is optional. Without one, or when it does not load, the screen still stores points
  // but shows no station.
  if (ObtenerFicheroProyecto(rutaEje, kComponenteEje, gFicheroProyecto) == 1) {
    const int n = ContarRegistrosFichero(rutaEje);
    if (n > 0) {
      registrosEje_.assign(static_cast<std::size_t>(n) + 1, RegistroEje{});
      if (CargarEje(registrosEje_.data(), rutaEje) == 1) {
        eje_.n = n;
        // eje_ points into registrosEje_, so the vector must not be resized or refilled while eje_
        // is in use.
        eje_.registros = registrosEje_.data();
      } else {
        registrosEje_.clear();
        MensajeError(ObtenerMensaje(1, 5, 52));
      }
    }
  }
  // Comes last because it reads the points file and looks for the profile by the path fixed above.
  EstadoPerfil();
  return 1;
}

BOOL CDlgPerfilLongitudinal::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 1, 22));
  SetWindowText(ObtenerMensaje(1, 1, 22));
  CDlgBase::OnInitDialog();
  ColocarControles(m_hWnd, kLugaresVertical);
  if (anchoPantalla_ > altoPantalla_) {
    // Later calls win: on a landscape screen these places replace the vertical ones set just
    // before.
    ColocarControles(m_hWnd, kLugaresApaisadoEje);
    ColocarControles(m_hWnd, kLugaresApaisado);
  }
  FijarControlesValores(kIdNombre, kIdCodigo, kIdAntena);
  struct {
    CBotonBitmap& b;
    int id;
  } botones[] = {{grabar_, kIdGrabar},   {botonGrafico_, kIdGrafico}, {antena_, kIdAntenaBoton},
                 {calidad_, kIdCalidad}, {tabla_, kIdTabla},          {otro_, kIdOtroFichero},
                 {verPerfil_, kIdVerPerfil}};
  for (auto& b : botones) b.b.SubclassDlgItem(b.id, this);
  coordenadas_.SubclassDlgItem(kIdCoordenadas, this);
  if (!IniciarMedicion()) {
    // The base's OnCancel and not this class's, so a screen that never started does not offer to
    // close the profile.
    CDlgBase::OnCancel();
    return TRUE;
  }
  FijarBitmapsBotones(&grabar_, &botonGrafico_, &antena_, &calidad_, &tabla_, &otro_);
  verPerfil_.LoadBitmaps(499, 500, 501);
  for (int id : {kIdTabla, kIdOtroFichero, kIdVerPerfil})
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_SHOW);
  plat::CopyBounded(etiqueta_, sizeof etiqueta_, "_003_");
  if (CWnd* c = GetDlgItem(kIdEstado)) c->SetFont(fuenteValores_, FALSE);
  // MostrarPK is installed only with an axis, as TextoPK has nothing to show without one.
  if (HayEje()) FijarRefrescoSecundario(MostrarPK, this, 0);
  if (nombreGrafico_[0]) FijarTextoControl(this, kIdNombre, nombreGrafico_);
  CrearControlCodigos(CComboSufCodigos::kModoLongitudinal, true, false, "");
  // Tells the code control whether the next profile point is the opening one; repeated wherever
  // the state may have changed.
  codigos_->FijarUltimoCodigo(estado_.inicioPendiente);
  struct {
    int id, grupo, indice;
  } textos[] = {{kIdEtiquetaNombre, 3, 70}, {kIdEtiquetaAntena, 4, 4}, {kIdEtiquetaCodigo, 2, 61},
                {kIdCoordenadas, 1, 42}};
  for (const auto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(1, t.grupo, t.indice));
  bool conCodigo = false;
  const ListaCodigos& biblioteca = codigos_->CodigosBiblioteca();
  for (int i = 0; i < biblioteca.Numero() && !conCodigo; ++i)
    conCodigo = plat::EqualsNoCase(CodigoRecortado(biblioteca.Elemento(i).Nombre), gConfiguracion.codReservLon);
  // The profile's points are recognised by the reserved code, so a library without it ends the
  // screen after the message. The search ignores case.
  if (!conCodigo) {
    MensajeError(ObtenerMensaje(0, 10, 72));
    CDlgMedicion::Cerrar();
    return TRUE;
  }
  RefrescarPosicion();
  return TRUE;
}

// Leaves without offering to close the profile; OnCancel and a change of profile file are what run
// CerrarPerfil.
void CDlgPerfilLongitudinal::OnOK() { CDlgMedicion::Cerrar(); }

void CDlgPerfilLongitudinal::OnCancel() {
  // A store in progress uses the same points file and state that the closing would rewrite.
  if (Ocupado()) return;
  CerrarPerfil();
  CDlgMedicion::Cerrar();
}

BOOL CDlgPerfilLongitudinal::PreTranslateMessage(MSG* msg) {
  // The key stores at once: the state is the one the screen holds.
  if (TeclaRapida(msg, [](CDlgMedicion* p) { static_cast<Pantalla*>(p)->Grabar(); })) return TRUE;
  return CDlgBase::PreTranslateMessage(msg);
}

BOOL CDlgPerfilLongitudinal::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (ComandoMedicion(wParam, lParam, kIdAntena)) return TRUE;
  if (lParam && HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdGrabar:
        // Tested before EstadoPerfil, which would otherwise reset the state under a running store.
        // The button reads the state from the file again, which the quick key does not.
        if (Ocupado()) return TRUE;
        EstadoPerfil();
        Grabar();
        return TRUE;
      case kIdGrafico: return AbrirGrafico(), TRUE;
      case kIdTabla: return MostrarTablaPerfil(), TRUE;
      case kIdOtroFichero: return CambiarFicheroPerfil(), TRUE;
      case kIdVerPerfil: return VerGraficoPerfil(), TRUE;
      default: break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

// False only without an axis, and then texto is not written. With an axis it is true even for a
// point that does not project onto it, whose text is a message instead of station and offset.
bool CDlgPerfilLongitudinal::TextoPK(const PosicionGPS& p, char* texto, int tamano) {
  RegistroEje resultado;
  double desplazamiento = 0.0;
  if (!HayEje()) return false;
  if (PKDesplazamientoDePunto(CPunto3D(p.x, p.y, p.z), eje_.n, eje_.registros, resultado, desplazamiento, false,
                              false)) {
    // A point on the axis shows 0.000, not -0.000.
    if (std::fabs(desplazamiento) < 0.0005) desplazamiento = 0.0;
    FormatearMensaje(texto, static_cast<std::size_t>(tamano), ObtenerMensaje(1, 8, 61),
                     {resultado.PK, desplazamiento});
  } else {
    plat::CopyBounded(texto, static_cast<std::size_t>(tamano), ObtenerMensaje(1, 5, 54));
  }
  return true;
}

void CDlgPerfilLongitudinal::MostrarPK(void* pantalla, int) {
  Pantalla* s = DePantalla(pantalla);
  // A store may be running its own messages, so the refresh leaves the controls alone until it
  // ends.
  if (s->Ocupado()) return;
  PosicionGPS p;
  const int valida = ObtenerPosicionGPS(p);
  s->MostrarPosicion(p, valida);
  char texto[256];
  // Without a valid position the last station text stays on the screen.
  if (valida && s->TextoPK(p, texto, sizeof texto)) FijarTextoControl(s, kIdEstado, texto);
}

void CDlgPerfilLongitudinal::MostrarPKGrafico(void* pantalla, const PosicionGPS& p, char* texto, int tamano) {
  // TextoPK leaves the buffer untouched without an axis, so it is emptied first.
  if (tamano > 0) texto[0] = '\0';
  DePantalla(pantalla)->TextoPK(p, texto, tamano);
}

void CDlgPerfilLongitudinal::EstadoPerfil() {
  CWaitCursor espera;
  // Reset before the file is read: when that fails, the profile counts as not begun, with no last
  // point and chainage 0.
  ultimo_[0] = ultimo_[1] = ultimo_[2] = kSinFijar;
  pk_ = 0.0;
  // The :: is needed because inside the class the plain name means this method.
  estado_ = ::EstadoPerfil{};
  ListaPuntos puntos;
  if (!rutaPuntos_[0] || LeerFicheroPuntos(puntos, rutaPuntos_) != 1) return;
  estado_ = LeerEstadoPerfil(puntos, rutaPerfil_);
  pk_ = estado_.pk;
  // The position is an index into the list just read, so the coordinates are copied out before
  // that list goes.
  if (estado_.ultimo >= 0 && estado_.ultimo < puntos.Numero()) {
    const RegistroPunto& u = puntos.Elemento(estado_.ultimo);
    ultimo_[0] = u.X, ultimo_[1] = u.Y, ultimo_[2] = u.Z;
  }
}

int CDlgPerfilLongitudinal::GrabarPerfil(const char* nombre, const char* listaTecleada, bool desdeGrafico) {
  // The screen and the map keep separate records; GrabarGraficoPerfil reads the map's one
  // afterwards to draw the point.
  RegistroPunto& r = desdeGrafico ? registroGrafico_ : registroPantalla_;
  r = RegistroPunto{};
  plat::CopyBounded(r.Nombre, sizeof r.Nombre, nombre);
  PosicionGPS p;
  if (!PosicionParaGrabar(nombre, p)) return 0;
  const std::string lista = CodigoRecortado(listaTecleada ? listaTecleada : "");
  // Added to the chainage only once the point is stored.
  const double avance = ultimo_[0] == kSinFijar ? 0.0 : std::hypot(p.x - ultimo_[0], p.y - ultimo_[1]);
  const TextosPerfil textos = TextosDePerfil(rutaPerfil_);
  char codigo[kLongitudCodigo];
  bool abre = false;
  // A closed profile or too many codes stops here, before either file is written.
  if (!CodigoPuntoPerfil(codigo, sizeof codigo, lista.c_str(), estado_, textos, abre)) return 0;
  std::string siguiente = lista;
  if (codigos_ && (desdeGrafico || !lista.empty()) && !codigos_->FijarCodigos(siguiente)) return 0;
  plat::CopyBounded(r.Codigo, sizeof r.Codigo, codigo);
  r.X = p.x, r.Y = p.y, r.Z = p.z;
  const int anadido = AnadirPuntoFichero(r);
  // Written before the points file's result is looked at, so the observation is recorded even for
  // a point that file refused.
  CFicheroGPS().GrabarPunto('P', etiqueta_, r.Nombre, r.Codigo, gNombreBase, rutaPuntos_, gAlturaAntena, p);
  // A point the points file did not take opens nothing and moves nothing on.
  if (!anadido) return 0;
  // Moved on in memory, so the next point from the key or the map need not read the points file
  // again.
  if (abre) estado_.inicioPendiente = false;
  // The distance is measured in plan, without the height: from (0, 0) to (3, 4) it adds 5. The
  // first point adds 0.
  pk_ += avance;
  ultimo_[0] = r.X, ultimo_[1] = r.Y, ultimo_[2] = r.Z;
  if (codigos_ && !desdeGrafico) {
    // Filled again for the new state, then the typed list is selected once more so that the next
    // point keeps the same code.
    codigos_->RellenarCodigos(lista.c_str());
    codigos_->FijarUltimoCodigo(estado_.inicioPendiente);
    codigos_->SeleccionarCodigo(lista.c_str());
  }
  return 1;
}

int CDlgPerfilLongitudinal::Grabar() {
  if (Ocupado()) return 0;
  Ocupacion o(ocupado_);
  char nombre[kLongitudNombrePunto] = "";
  GetDlgItemText(kIdNombre, nombre, sizeof nombre);
  const std::string lista = codigos_ ? codigos_->Texto() : std::string();
  // On a failure the name is not moved on, so the same point can be tried again.
  if (!GrabarPerfil(nombre, lista.c_str(), false)) return 0;
  char siguiente[kLongitudNombrePunto];
  SiguienteNombrePunto(siguiente, nombre);
  FijarTextoControl(this, kIdNombre, siguiente);
  return 1;
}

void CDlgPerfilLongitudinal::CerrarPerfil() {
  char ruta[kLongitudRutaProyecto] = "";
  if (ObtenerFicheroProyecto(ruta, kComponentePuntos, gFicheroProyecto) != 1) return;
  // Read now because the closing needs the position of the profile's last point, and again at the
  // end because it may have changed the codes.
  EstadoPerfil();
  // The questions and boxes of the closing run with the refresh stopped.
  SuspenderRefresco();
  CerrarPerfilLongitudinal(this, ruta, rutaPerfil_, eje_, estado_.ultimo);
  ReanudarRefresco();
  EstadoPerfil();
}

void CDlgPerfilLongitudinal::CambiarFicheroPerfil() {
  if (Ocupado()) return;
  // The current profile is offered for closing before the choice, so it may be closed even when no
  // other file is chosen.
  CerrarPerfil();
  SuspenderRefresco();
  char ruta[kLongitudRutaProyecto] = "";
  const bool elegido = ElegirFicheroPerfil(ruta);
  ReanudarRefresco();
  if (!elegido) return;
  if (!CrearSiFalta(ruta)) return MensajeError(ObtenerMensaje(1, 8, 55));
  char anterior[kLongitudRutaProyecto] = "";
  // The old file leaves the job only once the new one exists, and not when the same file was
  // chosen again, whatever its case.
  if (ObtenerFicheroProyecto(anterior, kComponenteLongitudinal, gFicheroProyecto) == 1 &&
      !plat::EqualsNoCase(anterior, ruta))
    QuitarFicheroProyecto(anterior, kComponenteLongitudinal);
  FijarFicheroProyecto(ruta, kComponenteLongitudinal);
  // The path has to change before EstadoPerfil, which looks for the points of the profile named by
  // it.
  FijarPerfil(ruta);
  EstadoPerfil();
  if (codigos_) codigos_->FijarUltimoCodigo(estado_.inicioPendiente);
}

void CDlgPerfilLongitudinal::MostrarTablaPerfil() {
  if (Ocupado()) return;
  SuspenderRefresco();
  // Below 1 covers an empty file as well as a negative count, so the table opens only with records
  // to show.
  if (ContarRegistrosFichero(rutaPerfil_) < 1) {
    char texto[512];
    FormatearMensaje(texto, sizeof texto, ObtenerMensaje(1, 8, 58), {rutaPerfil_});
    MensajeInformacion(texto);
  } else {
    CTablaLongitudinal tabla(rutaPerfil_);
    tabla.Mostrar(0);
    tabla.Grabar();
  }
  ReanudarRefresco();
  if (codigos_) {
    codigos_->RellenarCodigos("");
    codigos_->FijarUltimoCodigo(estado_.inicioPendiente);
  }
}

void CDlgPerfilLongitudinal::VerGraficoPerfil() {
  if (Ocupado()) return;
  CVectorBloques<PuntoPerfil> registros;
  if (!rutaPerfil_[0] || LeerFicheroLongitudinal(registros, rutaPerfil_) != 1 || registros.Numero() < 1)
    return MensajeError(ObtenerMensaje(1, 8, 56));
  SuspenderRefresco();
  AbrirVistaPerfilLongitudinal(this, ObtenerMensaje(2, 1, 51));
  ReanudarRefresco();
}

void CDlgPerfilLongitudinal::AbrirGrafico() {
  // vista_ doubles as the sign that a map view is open, so a second press does not start another.
  if (vista_ || !EmpezarGrafico(true)) return;
  // The map starts with the code chosen on the screen.
  if (codigos_) FijarCodigoGrafico(CodigoRecortado(codigos_->Texto()).c_str());
  EstadoPerfil();
  CrearLineas();
  // Cleared for each new view, so its undo cannot reach a point stored earlier from the screen.
  desdeGrafico_ = false;
  vista_ = std::make_unique<CDlgGraficoPerfil>(this);
  vista_->modo = kModoLongitudinal;
  // The callbacks are set before DoModal because the view loads, stores and shows its status while
  // that call runs.
  vista_->FijarMenuTitulo(MenuGraficoPerfil, this, 0);
  vista_->FijarTextoEstado(MostrarPKGrafico, this);
  vista_->FijarCarga(CargarGraficoPerfil, this);
  vista_->FijarGrabacion(GrabarGraficoPerfil, this);
  vista_->DoModal();
  vista_.reset();
  TerminarGrafico();
  // Points stored or undone in the map may have changed whether the start is pending.
  if (codigos_) codigos_->FijarUltimoCodigo(estado_.inicioPendiente);
}

void CDlgPerfilLongitudinal::CargarContenidoVista(CVistaMapa* vista, CDlgGraficoMedicion* dialogo) {
  {
    // The inner block ends the loading dialog before the last point and the chainage are handed to
    // the view.
    CDlgCargaDibujo carga(dialogo);
    carga.Cargar(vista, {18, 11, 3, 17, 0, 2, 1, 16}, codigoGrafico_);
  }
  dialogo->FijarUltimo(ultimo_[0], ultimo_[1], ultimo_[2]);
  dialogo->pk = pk_;
}

void CDlgPerfilLongitudinal::CargarGraficoPerfil(CVistaMapa* vista, void* pantalla, CDlgGraficoMedicion* dialogo) {
  Pantalla* p = DePantalla(pantalla);
  p->CargarContenidoVista(vista, dialogo);
  MontarVistaMedicion(vista, p, GrabarDesdeBoton, DeshacerYRecargar, TiraMedicion::Perfil);
}

void CDlgPerfilLongitudinal::GrabarGraficoPerfil(CVistaMapa* vista, void* pantalla, CDlgGraficoMedicion* dialogo) {
  Pantalla* p = DePantalla(pantalla);
  if (p->Ocupado() || !dialogo) return;
  Ocupacion o(p->ocupado_);
  // Paired with the call at the end; a return added between them would leave the dialog marked as
  // busy.
  dialogo->FijarOcupado(true);
  p->desdeGrafico_ = true;
  char nombre[kLongitudNombrePunto];
  plat::CopyBounded(nombre, sizeof nombre, p->nombreGrafico_);
  // A point the points file refused is not drawn and keeps its name.
  if (p->GrabarPerfil(nombre, p->codigoGrafico_, true)) {
    char siguiente[kLongitudNombrePunto];
    SiguienteNombrePunto(siguiente, nombre);
    p->FijarNombreGrafico(siguiente);
    RegistroPunto& r = p->registroGrafico_;
    p->DibujarGrabado(*vista, r);
    // The view keeps its own copies of the last point and the chainage, so both are handed over
    // after each stored point.
    dialogo->FijarUltimo(r.X, r.Y, r.Z);
    dialogo->pk = p->pk_;
    vista->Pintar();
  }
  dialogo->FijarOcupado(false);
}

void CDlgPerfilLongitudinal::DeshacerYRecargar(void* pantalla, void* v) {
  Pantalla* p = DePantalla(pantalla);
  CDlgGraficoPerfil* d = p->Vista();
  if (p->Ocupado() || !d) return;
  CVistaMapa* vista = static_cast<CVistaMapa*>(v);
  Ocupacion o(p->ocupado_);
  d->FijarOcupado(true);
  // Cleared after one attempt, so a second press only reloads the view until GrabarGraficoPerfil
  // sets it again.
  if (p->desdeGrafico_) {
    DeshacerUltimoPuntoPerfil(p->rutaPuntos_, p->rutaPerfil_, p->eje_);
    p->desdeGrafico_ = false;
  }
  // Read before the reload, since CargarContenidoVista passes ultimo_ and pk_ on to the view.
  p->EstadoPerfil();
  p->RecargarVista(vista, [&] { p->CargarContenidoVista(vista, d); });
  d->FijarOcupado(false);
}

void CDlgPerfilLongitudinal::MenuGraficoPerfil(void* pantalla, int) { MenuVistaMedicion(DePantalla(pantalla)->Vista()); }

void AbrirPerfilLongitudinal(CWnd* padre) {
  CDlgPerfilLongitudinal dlg(padre);
  if (dlg.Preparar() != 1) return;
  dlg.DoModal();
}
