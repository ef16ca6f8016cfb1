/*
 * Runs the modal screen that obtains one point. The receiver, name search, list and drawing
 * handlers end in Tomar, which fills the result members and the text buffers; EscribirCampos then
 * copies the buffers to the controls. The buffers are shared by all handlers and written as a set,
 * so LeerCampos has to run before a handler changes some of them. OnOK takes the numbers from the
 * edit texts again, whatever the source was. PedirCoordenadasDialogo wraps all this for callers
 * that only hold an EntradaCoordenadas.
 */
#include "survey/coordinate_entry_dialog.h"

#include <cstdio>
#include <cstdlib>

#include "gnss/coordinate_entry.h"
#include "gnss/current_position.h"
#include "gnss/geographic_entry.h"
#include "gnss/measuring_bar.h"
#include "gnss/receiver_services.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/entidad_dibujo.h"
#include "mapview/vista_mapa.h"
#include "platform/core/text.h"
#include "project/coordinate_labels.h"
#include "project/data_files.h"
#include "project/job_file.h"
#include "project/record_pickers.h"
#include "project/typed_access.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"

namespace {

using D = CDlgCoordenadas;

// A landscape screen: the sources with their commands on the left, the
// coordinates on the right.
constexpr LugarControl kLugaresApaisado[] = {
    {D::kIdManual, 4, 16, 50, 10},        {D::kIdGPS, 56, 15, 32, 13},         {D::kIdPunto, 4, 31, 84, 10},
    {D::kIdEtiquetaPunto, 4, 46, 24, 9},  {D::kIdNombrePunto, 29, 44, 30, 12}, {D::kIdBuscar, 61, 44, 12, 12},
    {D::kIdLista, 75, 44, 13, 12},        {D::kIdGrafico, 4, 62, 50, 10},      {D::kIdCAD, 56, 60, 32, 13},
    {D::kIdMarco, 92, 13, 86, 92},        {D::kIdEtiquetaX, 96, 22, 78, 9},    {D::kIdX, 96, 31, 78, 12},
    {D::kIdEtiquetaY, 96, 45, 78, 9},     {D::kIdY, 96, 54, 78, 12},           {D::kIdEtiquetaZ, 96, 68, 78, 9},
    {D::kIdZ, 96, 77, 78, 12},            {D::kIdEtiquetaNombre, 96, 92, 30, 9}, {D::kIdNombre, 127, 92, 47, 9},
};

// Given to ValidarControl as both minimum and maximum, it means that the number has no range.
constexpr double kSinLimite = -99999999.0;

// An id without a control in the template is passed over, so callers can list ids without checking
// them first.
void Habilitar(CWnd* d, int id, bool si) {
  if (CWnd* c = d->GetDlgItem(id)) c->EnableWindow(si ? TRUE : FALSE);
}

// A read-only field refuses typing but still accepts SetDlgItemText, which is how picked
// coordinates get into it.
void SoloLectura(CWnd* d, int id, bool si) { d->SendDlgItemMessage(id, EM_SETREADONLY, si ? TRUE : FALSE, 0); }

// The job's drawings, shapefile layers and points with their code lines,
// with one button that switches the information pick on and off.
void CargarDibujo(CVistaMapa* v, void*, CDlgVistaGrafica* d) {
  // Runs as the load hook of the drawing screen. The default buttons go before the pick button is
  // added, and the saved scale is used only when the view has none yet, so a scale already set
  // survives. Redibujar comes last to paint with the scale finally chosen.
  CDlgCargaDibujo carga(d);
  carga.Cargar(v, {kCargaCartografia, kCargaShapes, kCargaPuntos, kCargaModificadorLineasCodigo}, "");
  v->SinBotonesPorDefecto();
  v->AnadirBoton(518, 519, ComandoModoInformacion, v, nullptr, 1, 0);
  v->DibujarBarraBotones();
  v->CrearBarraBotones();
  v->Regenerar();
  if (v->ObtenerEscala() == kEscalaSinFijar) v->VerEscalaGuardada();
  v->Redibujar();
}

}  // namespace

// The title and source text are only defaults here: a caller may replace titulo until DoModal,
// because OnInitDialog is what puts it on the screen.
CDlgCoordenadas::CDlgCoordenadas(CWnd* padre) : CDlgBase(kPlantilla, padre), titulo(ObtenerMensaje(1, 7, 185)) {
  plat::CopyBounded(fuente, sizeof fuente, ObtenerMensaje(1, 1, 75));
  AnadirBotonCancelar();
  AnadirBotonAceptar();
  CDlgBase* base = this;  // the bar's context is the screen as a CDlgBase
  RegistrarRefresco(CrearBarraMedicion, base, 0, ActualizarBarraMedicion, base, 0, nullptr, nullptr, 0);
}

// The preset uses the same members as the result, so after a cancel they may still hold it; only
// IDOK makes them an answer.
void CDlgCoordenadas::FijarCoordenadas(const CPunto3D& punto) { x = punto.x, y = punto.y, z = punto.z; }

BOOL CDlgCoordenadas::OnInitDialog() {
  FijarTitulo(titulo.c_str());
  CDlgBase::OnInitDialog();
  SetWindowText(titulo.c_str());
  // On a portrait or square screen the controls stay where the template puts them.
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kLugaresApaisado);
  // This blanks every field, so it has to come before the preset is written further down.
  ElegirFuente(kFuenteManual);
  ficheroPuntos_[0] = '\0';
  // Stops the refresh registered in the constructor. kIdGPS is not touched, so a position can
  // still be asked for by hand.
  if (!permitirReceptor || !GPSConectado(0)) {
    SuspenderRefresco();
    Habilitar(this, kIdReceptor, false);
  }
  // Each row is a control id followed by the three numbers that ObtenerMensaje needs to find its
  // text.
  struct {
    int id, fichero, grupo, indice;
  } const textos[] = {{kIdManual, 1, 1, 75},  {kIdPunto, 1, 2, 67},         {kIdGrafico, 1, 3, 39},
                      {kIdGPS, 1, 7, 188},    {kIdCAD, 1, 3, 42},           {kIdEtiquetaPunto, 1, 2, 67},
                      {kIdBase, 0, 1, 82},    {kIdReceptor, 1, 7, 188},     {kIdEtiquetaNombre, 1, 3, 70}};
  for (const auto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(t.fichero, t.grupo, t.indice));
  FijarTextoControl(this, kIdNombre, "");
  char ex[kLongitudNombreCoordenada], ey[kLongitudNombreCoordenada], ez[kLongitudNombreCoordenada];
  NombresCoordenadas(ex, ey, ez);
  FijarTextoControl(this, kIdEtiquetaX, ex);
  FijarTextoControl(this, kIdEtiquetaY, ey);
  FijarTextoControl(this, kIdEtiquetaZ, ez);
  // A point handed in is shown typed, so that a caller can reopen it to edit.
  const bool sinFijar = x == kSinValor || y == kSinValor || z == kSinValor;
  // Only three zeros together count as no point: 0, 0, 5 is shown, while a single kSinValor among
  // the three suppresses the preset.
  if (!sinFijar && !(x == 0.0 && y == 0.0 && z == 0.0)) {
    LeerCampos();
    TextosCoordenadas(x, y, z);
    EscribirCampos();
  }
  return TRUE;
}

// Only clicks are handled here. The handlers return nothing, hence the comma that makes each case
// answer TRUE; other commands go to the base class.
BOOL CDlgCoordenadas::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdManual: return ElegirFuente(kFuenteManual), TRUE;
      case kIdPunto: return ElegirFuente(kFuentePunto), TRUE;
      case kIdGrafico: return ElegirFuente(kFuenteGrafico), TRUE;
      case kIdGPS: return PosicionReceptor(), TRUE;
      case kIdBuscar: return BuscarPorNombre(), TRUE;
      case kIdLista: return ElegirDeLista(), TRUE;
      case kIdCAD: return ElegirEnDibujo(), TRUE;
      case kIdCancelar: return OnCancel(), TRUE;
      default: break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

// Texts longer than a buffer are cut to fit it, so a coordinate keeps at most 63 characters.
void CDlgCoordenadas::LeerCampos() {
  GetDlgItemText(kIdX, textoX_, sizeof textoX_);
  GetDlgItemText(kIdY, textoY_, sizeof textoY_);
  GetDlgItemText(kIdZ, textoZ_, sizeof textoZ_);
  GetDlgItemText(kIdNombrePunto, tecleado_, sizeof tecleado_);
  GetDlgItemText(kIdNombreBase, base_, sizeof base_);
  GetDlgItemText(kIdNombre, mostrado_, sizeof mostrado_);
}

void CDlgCoordenadas::EscribirCampos() {
  SetDlgItemText(kIdX, textoX_);
  SetDlgItemText(kIdY, textoY_);
  SetDlgItemText(kIdZ, textoZ_);
  SetDlgItemText(kIdNombrePunto, tecleado_);
  SetDlgItemText(kIdNombreBase, base_);
  SetDlgItemText(kIdNombre, mostrado_);
}

// Changing the source discards all texts, typed ones included, and so does clicking the source
// already chosen. Coordinates can be edited only under the manual source, and the name only under
// the point source.
void CDlgCoordenadas::ElegirFuente(Fuente f) {
  LeerCampos();
  // In the order of the Fuente values, since the index is compared with f: kFuentePunto is 1 and
  // checks kIdPunto.
  static constexpr int kRadios[] = {kIdManual, kIdPunto, kIdGrafico};
  for (int i = 0; i < 3; ++i) CheckDlgButton(kRadios[i], i == f ? BST_CHECKED : BST_UNCHECKED);
  Habilitar(this, kIdGPS, f == kFuenteManual);
  Habilitar(this, kIdCAD, f == kFuenteGrafico);
  Habilitar(this, kIdLista, f == kFuentePunto);
  Habilitar(this, kIdBuscar, f == kFuentePunto);
  SoloLectura(this, kIdNombrePunto, f != kFuentePunto);
  for (int id : {kIdX, kIdY, kIdZ}) SoloLectura(this, id, f != kFuenteManual);
  for (int id : {kIdBase, kIdNombreBase, kIdListaBase, kIdBuscarBase}) Habilitar(this, id, false);
  // The other sources write their own text through Tomar, once a point has really been taken.
  if (f == kFuenteManual) plat::CopyBounded(fuente, sizeof fuente, ObtenerMensaje(1, 1, 75));
  textoX_[0] = textoY_[0] = textoZ_[0] = '\0';
  tecleado_[0] = base_[0] = mostrado_[0] = '\0';
  EscribirCampos();
}

// Three decimals are also what the caller gets, because OnOK parses these texts: 1234.56789 is
// written as 1234.568 and returned as that.
void CDlgCoordenadas::TextosCoordenadas(double px, double py, double pz) {
  std::snprintf(textoX_, sizeof textoX_, "%0.3lf", px);
  std::snprintf(textoY_, sizeof textoY_, "%0.3lf", py);
  std::snprintf(textoZ_, sizeof textoZ_, "%0.3lf", pz);
}

// Changes members only. Call LeerCampos before it, since afterwards the old control texts would
// overwrite the new ones, and EscribirCampos after it to show the result.
void CDlgCoordenadas::Tomar(double px, double py, double pz, const char* nombreMostrado, const char* origen) {
  x = px, y = py, z = pz;
  TextosCoordenadas(px, py, pz);
  plat::CopyBounded(mostrado_, sizeof mostrado_, nombreMostrado);
  plat::CopyBounded(fuente, sizeof fuente, origen);
}

// The two options go into the request before the call. On failure nothing has been read or written
// yet, so the fields keep what they showed.
void CDlgCoordenadas::PosicionReceptor() {
  PosicionGPS p;
  p.aplicarSistemaLocal = aplicarSistemaLocal;
  p.aplicarDesplazamientos = aplicarDesplazamientos;
  if (!ObtenerPosicionGPS(p)) {
    MensajeError(ObtenerMensaje(1, 5, 33));
    return;
  }
  LeerCampos();
  Tomar(p.x, p.y, p.z, "", ObtenerMensaje(1, 7, 188));
  EscribirCampos();
}

// Every failure returns before Tomar, so the coordinates on the screen and the source text stay as
// they were.
void CDlgCoordenadas::BuscarPorNombre() {
  if (!ObtenerFicheroPuntos(ficheroPuntos_)) return;  // it says so itself
  LeerCampos();
  if (!tecleado_[0]) {
    MensajeError(ObtenerMensaje(1, 7, 186));
    return;
  }
  // Of a name that occurs more than once, the last point of the file.
  int indice = kIndiceNoEncontrado;
  RegistroPunto r;
  // A name that is not found and a record that cannot be read end in the same warning; indice is
  // used for reading only after the search succeeds.
  if (!BuscarPuntoNombreCodigo(tecleado_, "", ficheroPuntos_, indice) ||
      LeerRegistroFichero(ficheroPuntos_, kDatosPunto, &r, indice) != 1) {
    MensajeAviso(ObtenerMensaje(1, 7, 173));
    return;
  }
  char origen[256];
  FormatearMensaje(origen, sizeof origen, ObtenerMensaje(1, 7, 187), {tecleado_});
  Tomar(r.X, r.Y, r.Z, r.Nombre, origen);
  EscribirCampos();
}

// After a cancel, or when the points fail to load, EscribirCampos just puts back the texts read at
// the start. The chosen record belongs to the list dialog, so it is used up inside the block while
// that dialog exists.
void CDlgCoordenadas::ElegirDeLista() {
  LeerCampos();
  CDlgSeleccionPunto lista(this);
  if (lista.CargarPuntos() && lista.DoModal() == IDOK) {
    const RegistroPunto& r = lista.elegido;
    char origen[256];
    FormatearMensaje(origen, sizeof origen, ObtenerMensaje(1, 7, 187), {r.Nombre});
    Tomar(r.X, r.Y, r.Z, r.Nombre, origen);
  }
  EscribirCampos();
}

// The load hook must be set before DoModal. The picked entity is asked of the view after the
// screen has closed, which is why vista has to live until then.
void CDlgCoordenadas::ElegirEnDibujo() {
  CDlgVistaGrafica vista(this);
  vista.FijarAlCargar(CargarDibujo, nullptr);
  if (vista.DoModal() != IDOK) return;
  InfoEntidad info;
  if (!vista.m_vista.ObtenerInfoEntidad(info)) return;
  // An entity may be picked with no line of it (index -1): nothing is taken then.
  if (info.indice < 0 || info.indice >= info.vertices.Numero()) return;
  // The vertex's label becomes the point's name, and the name typed for a search is cleared
  // because it no longer says where the point came from.
  const VerticePolilinea& v = info.vertices[info.indice];
  LeerCampos();
  tecleado_[0] = '\0';
  Tomar(v.x, v.y, v.z, v.etiqueta, ObtenerMensaje(1, 3, 42));
  EscribirCampos();
}

// All three fields must be valid before x, y and z change; a failing one leaves the dialog open.
// The name shown is handed over only here, so a pick without OK never reaches nombre.
void CDlgCoordenadas::OnOK() {
  LeerCampos();
  for (int id : {kIdX, kIdY, kIdZ})
    if (!ValidarControl(this, id, kCampoReal, kSinLimite, kSinLimite)) return;
  x = std::atof(textoX_), y = std::atof(textoY_), z = std::atof(textoZ_);
  plat::CopyBounded(nombre, sizeof nombre, mostrado_);
  CDlgBase::OnOK();
}

// A null or empty title keeps the dialog's own. Any ending other than IDOK is reported as IDCANCEL
// and leaves punto untouched, so the caller's preset survives.
int PedirCoordenadasDialogo(EntradaCoordenadas& punto) {
  CDlgCoordenadas dlg(nullptr);
  if (punto.titulo && *punto.titulo) dlg.titulo = punto.titulo;
  dlg.permitirReceptor = punto.permitirReceptor;
  dlg.aplicarSistemaLocal = punto.aplicarSistemaLocal;
  dlg.aplicarDesplazamientos = punto.aplicarDesplazamientos;
  dlg.FijarCoordenadas(CPunto3D(punto.x, punto.y, punto.z));
  if (dlg.DoModal() != IDOK) return IDCANCEL;
  punto.x = dlg.x, punto.y = dlg.y, punto.z = dlg.z;
  plat::CopyBounded(punto.nombre, sizeof punto.nombre, dlg.nombre);
  plat::CopyBounded(punto.fuente, sizeof punto.fuente, dlg.fuente);
  return IDOK;
}
