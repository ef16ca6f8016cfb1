/*
 * Runs the recording screen: it takes name, code and position from the fields or the map view and
 * passes them to eje_, which keeps the alignment's state and files. FijarFicheros has to succeed
 * before the screen is shown, as AbrirGrabacionEje does. Both recording entries go through Grabar,
 * which adds the point to the points file; the alignment's own files are written on OK, and around
 * the map view. The busy flag keeps a second recording or OK from starting while one is under way.
 */
#include "survey/road_recording/alignment_recording_screen.h"

#include <cstdio>
#include <string>

#include "gnss/current_position.h"
#include "gnss/measuring_bar.h"
#include "gnss/precision_dialog.h"
#include "gnss/receiver_services.h"
#include "gnss/working_values.h"
#include "platform/core/text.h"
#include "project/code_text.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"
#include "survey/measure/busy_flag.h"
#include "survey/road_recording/alignment_template_places.h"

namespace {

using Pantalla = CDlgPerfilLongitudinalRasante;

}  // namespace

CDlgPerfilLongitudinalRasante::CDlgPerfilLongitudinalRasante(CWnd* padre) : CDlgMedicion(kPlantilla, padre) {
  modo_ = kModoTransversal;
  CDlgBase* base = this;  // the bar's context is the screen as a CDlgBase
  RegistrarRefresco(CrearBarraMedicion, base, 0, ActualizarBarraMedicion, base, 0, nullptr, nullptr, 0);
  AnadirBotonCancelar();
  // The template offers only Cancel; OK writes the files and closes.
  AnadirBotonAceptar();
}

CDlgPerfilLongitudinalRasante::~CDlgPerfilLongitudinalRasante() = default;

// The points file has to be ensured first, because its path is handed on to eje_, which reads the
// alignment's state from it.
int CDlgPerfilLongitudinalRasante::FijarFicheros(const char* rutaEje, bool rasante, bool longitudinal,
                                                 bool hacerActual) {
  if (!AsegurarFicheroPuntos()) return 0;
  CWaitCursor espera;
  return eje_.FijarFicheros(rutaEje, rutaPuntos_, rasante, longitudinal, hacerActual);
}

BOOL CDlgPerfilLongitudinalRasante::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 1, 29));
  SetWindowText(ObtenerMensaje(0, 1, 29));
  CDlgBase::OnInitDialog();
  // The shared places are applied when the screen is wider than high; otherwise the controls stay
  // where the template puts them.
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kLugaresApaisadoEje);
  FijarControlesValores(kIdNombre, kIdCodigo, kIdAntena);
  struct {
    CBotonBitmap& b;
    int id;
  } botones[] = {{grabar_, kIdGrabar},   {botonGrafico_, kIdGrafico}, {antena_, kIdAntenaBoton},
                 {calidad_, kIdCalidad}, {tabla_, kIdTabla},          {otro_, kIdOtro}};
  for (auto& b : botones) b.b.SubclassDlgItem(b.id, this);
  coordenadas_.SubclassDlgItem(kIdCoordenadas, this);
  FijarBitmapsBotones(&grabar_, &botonGrafico_, &antena_, &calidad_, &tabla_, &otro_);
  // Without a started measurement the screen closes at once. The base class's OnCancel is called
  // directly, so this class's own OnCancel is not run.
  if (!IniciarMedicion()) {
    CDlgBase::OnCancel();
    return TRUE;
  }
  plat::CopyBounded(etiqueta_, sizeof etiqueta_, "_022_");
  if (CWnd* c = GetDlgItem(kIdEstado)) c->SetFont(fuenteValores_, FALSE);
  // From here on the refresh calls RefrescarGrabacionEje with this screen as its context, which
  // updates the position and the station shown.
  FijarRefrescoSecundario(RefrescarGrabacionEje, this, 0);
  CrearControlCodigos(CComboSufCodigos::kModoPuntos, true, false, "");
  struct {
    int id, grupo, indice;
  } textos[] = {{kIdEtiquetaNombre, 3, 70}, {kIdEtiquetaAntena, 4, 4}, {kIdEtiquetaCodigo, 2, 61},
                {kIdCoordenadas, 1, 42}};
  for (const auto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(1, t.grupo, t.indice));
  MostrarPK();
  RefrescarPosicion();
  return TRUE;
}

// Does nothing while a recording is under way. Otherwise the files are written from the stored
// points first, and the screen closes whatever the result.
void CDlgPerfilLongitudinalRasante::OnOK() {
  if (Ocupado()) return;
  GenerarFicheros();
  Cerrar();
}

// Closes without writing the alignment's files. Points already recorded stay in the job, since
// each was added to the points file when it was taken.
void CDlgPerfilLongitudinalRasante::OnCancel() { Cerrar(); }

BOOL CDlgPerfilLongitudinalRasante::PreTranslateMessage(MSG* msg) {
  // The lambda captures nothing, so it can serve as a plain function; the cast back holds because
  // the screen passed in is this one.
  if (TeclaRapida(msg, [](CDlgMedicion* p) { static_cast<Pantalla*>(p)->GrabarPunto(); })) return TRUE;
  return CDlgBase::PreTranslateMessage(msg);
}

BOOL CDlgPerfilLongitudinalRasante::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (ComandoMedicion(wParam, lParam, kIdAntena)) return TRUE;
  // Control notifications carry the control's window in lParam, while menu commands have zero
  // there and go on to the base class. The comma expressions report the click as handled even when
  // nothing was recorded.
  if (lParam && HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdGrabar: return GrabarPunto(), TRUE;
      case kIdGrafico: return AbrirGrafico(), TRUE;
      default: break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

// The station is shown with two decimals after the catalogue's label, so 125.5 reads "125.50".
void CDlgPerfilLongitudinalRasante::MostrarPK() {
  char texto[128];
  std::snprintf(texto, sizeof texto, "%s %0.2lf", ObtenerMensaje(0, 1, 80), eje_.PK());
  FijarTextoControl(this, kIdEstado, texto);
}

// Every check that can refuse the point stands before eje_.GrabarPunto, so a refusal leaves file,
// state and station as they were. The name is changed in place, and the callers derive the next
// name from the changed text.
int CDlgPerfilLongitudinalRasante::Grabar(char* nombre, const std::string& codigoUsuario, bool desdeControles) {
  // A blank or a tab would split the points line; what else the file
  // cannot hold is refused with the name's own warning.
  for (char* c = nombre; *c; ++c)
    if (*c == ' ' || *c == '\t') *c = '_';
  LimiteCampo minimo, maximo;
  minimo.entero = 1;
  // One character of the record's field is kept for the terminating zero, so the longest name
  // allowed is the field's size less one.
  maximo.entero = static_cast<int>(sizeof RegistroPunto{}.Nombre) - 1;
  if (!ValidarCampo(nombre, kCampoNombre, minimo, maximo)) return 0;

  PosicionGPS p;
  if (!PosicionParaGrabar(nombre, p)) return 0;

  const std::string codigo = CodigoRecortado(codigoUsuario);
  if (eje_.Estado() == EstadoGrabacionEje::Cerrado) return 0;
  std::string siguiente = codigo;
  // An empty code typed on the screen leaves the code control alone, whereas the map view's code
  // is set even when empty. If the control refuses the code, the point is not recorded.
  if (codigos_ && (!desdeControles || !codigo.empty()) && !codigos_->FijarCodigos(siguiente)) return 0;

  // The list this point is written with, before the state moves on.
  const std::string lista = eje_.CodigosSiguientePunto(codigo.c_str());
  if (!eje_.GrabarPunto(nombre, codigo.c_str(), p)) return 0;
  plat::CopyBounded(ultimoNombre_, sizeof ultimoNombre_, nombre);
  // The map view draws the new point from this copy, so it has to hold the same codes as the line
  // in the points file.
  registroGrafico_ = RegistroPunto{};
  plat::CopyBounded(registroGrafico_.Nombre, sizeof registroGrafico_.Nombre, nombre);
  registroGrafico_.X = p.x;
  registroGrafico_.Y = p.y;
  registroGrafico_.Z = p.z;
  plat::CopyBounded(registroGrafico_.Codigo, sizeof registroGrafico_.Codigo, lista.c_str());
  if (codigos_ && desdeControles) codigos_->RellenarCodigos(codigo.c_str());
  return 1;
}

int CDlgPerfilLongitudinalRasante::GrabarPunto() {
  if (Ocupado()) return 0;
  if (!ComprobarAlturaAntena()) return 0;
  // Holds the busy flag until the method returns, on whichever path, so the early return below
  // needs no clean-up.
  Ocupacion o(ocupado_);
  char nombre[kLongitudNombrePunto] = "";
  GetDlgItemText(kIdNombre, nombre, sizeof nombre);
  const std::string codigo = codigos_ ? codigos_->Texto() : std::string();
  if (!Grabar(nombre, codigo, true)) return 0;
  char siguiente[kLongitudNombrePunto];
  // The next name is proposed only after a successful recording; a refused point keeps the name
  // that was typed.
  SiguienteNombrePunto(siguiente, nombre);
  FijarTextoControl(this, kIdNombre, siguiente);
  MostrarPK();
  return 1;
}

int CDlgPerfilLongitudinalRasante::GrabarPuntoGrafico() {
  if (Ocupado()) return 0;
  Ocupacion o(ocupado_);
  char nombre[kLongitudNombrePunto];
  // Grabar edits the name it gets, so it works on a copy and the name kept for the map view
  // changes only once the point is recorded.
  plat::CopyBounded(nombre, sizeof nombre, nombreGrafico_);
  if (!Grabar(nombre, codigoGrafico_, false)) return 0;
  char siguiente[kLongitudNombrePunto];
  SiguienteNombrePunto(siguiente, nombre);
  FijarNombreGrafico(siguiente);
  return 1;
}

int CDlgPerfilLongitudinalRasante::GenerarFicheros() {
  CWaitCursor espera;
  const int r = eje_.GenerarFicheros();
  // An open map view keeps its own copy of the station, which has to follow the one just computed.
  if (vista_) vista_->pk = eje_.PK();
  return r;
}

int CDlgPerfilLongitudinalRasante::BorrarUltimoPunto() {
  CWaitCursor espera;
  const int r = eje_.BorrarUltimoPunto();
  if (vista_) vista_->pk = eje_.PK();
  return r;
}

void CDlgPerfilLongitudinalRasante::AbrirGrafico() {
  if (vista_ || !EmpezarGrafico(true)) return;
  if (codigos_) {
    const std::string codigo = CodigoRecortado(codigos_->Texto());
    if (!codigo.empty()) FijarCodigoGrafico(codigo.c_str());
  }
  // The map view draws the alignment from its files, so these are brought up to date first. With
  // no points recorded yet they are left as they are.
  if (CargarEstado() > 0) GenerarFicheros();
  CrearLineas();
  vista_ = std::make_unique<CDlgGraficoMedicion>(this);
  vista_->modo = CDlgGraficoMedicion::kModoEje;
  vista_->pk = eje_.PK();
  vista_->FijarMenuTitulo(MenuVistaEje, this, 0);
  vista_->FijarCarga(CargarVistaEje, this);
  vista_->FijarGrabacion(GrabarPuntoEjeGrafico, this);
  vista_->DoModal();
  // The view is released before the files are written, so vista_ is null again and GenerarFicheros
  // does not touch a closed dialog. Writing is needed here because recording in the view only adds
  // to the points file.
  vista_.reset();
  GenerarFicheros();
  TerminarGrafico();
  MostrarPK();
}

// The screen lives on the stack for the length of DoModal. If the points file or the job's files
// cannot be set, it is not shown at all.
void AbrirGrabacionEje(const OpcionesGrabarEje& opciones, CWnd* padre) {
  CDlgPerfilLongitudinalRasante dlg(padre);
  if (!dlg.FijarFicheros(opciones.eje.c_str(), opciones.grabarRasante, opciones.grabarLongitudinal,
                         opciones.usarActual))
    return;
  dlg.DoModal();
}
