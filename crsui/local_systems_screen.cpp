/*
 * Lets the surveyor build, fit and save a local system in one of two modes: 0 works from control
 * pairs, 1 from parameters. In mode 0 the commands change pares_ and then call Refrescar, which
 * fits again through Ajustar and redraws both lists, so what is shown follows the pairs. In mode 1
 * the fields, or the stored values for kinds that cannot be typed, go to GrabarTecleados. OnOK
 * asks for a path and saves by the mode's own route; modificado_ makes OnCancel ask before changes
 * are dropped.
 */
#include "crsui/local_systems_screen.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "crsui/control_pair_editor.h"
#include "crsui/epsg_browser.h"
#include "crsui/local_system_fit.h"
#include "geodesy/localsys/transform_file.h"
#include "gnss/receiver_systems.h"
#include "platform/core/text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "project/current_job.h"
#include "project/file_browser_screen.h"
#include "project/job_crs.h"
#include "project/point_lists.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"

namespace {

enum Vista { kVistaPares, kVistaErrores, kVistaParametros };

const int kBotonesPares[] = {CDlgSistemasLocales::kIdEditar, CDlgSistemasLocales::kIdInsertar,
                             CDlgSistemasLocales::kIdEliminar, CDlgSistemasLocales::kIdFicheroOrigen,
                             CDlgSistemasLocales::kIdFicheroDestino};

// Landscape: the pair commands stand right of the list; the parameters keep
// one row each, closer together.
std::vector<LugarControl> LugaresApaisados() {
  using D = CDlgSistemasLocales;
  // Each entry is the control, x, y, width and height. The errors list and the pair commands share
  // the area from x 126, and the parameters box lies over both lists; this works because
  // MostrarVista does not show them together.
  std::vector<LugarControl> l = {
      {D::kIdVerPuntos, 3, 14, 40, 13},     {D::kIdVerParametros, 45, 14, 40, 13},
      {D::kIdVerErrores, 87, 14, 40, 13},   {D::kIdEstado, 3, 29, 180, 9},
      {D::kIdPares, 3, 39, 120, 98},        {D::kIdErrores, 126, 39, 57, 98},
      {D::kIdEditar, 126, 39, 57, 14},      {D::kIdInsertar, 126, 56, 57, 14},
      {D::kIdEliminar, 126, 73, 57, 14},    {D::kIdFicheroOrigen, 126, 96, 57, 14},
      {D::kIdFicheroDestino, 126, 113, 57, 14}, {D::kIdGrupoParametros, 3, 38, 180, 101},
  };
  // Labels and fields have alternating identifiers, hence the step of 2. The ninth row starts at
  // 40 + 11 * 8 = 128 and ends at 138, just inside the box, which ends at 139.
  for (int k = 0; k < kCamposParametros; ++k) {
    const int y = 40 + 11 * k;
    l.push_back({D::kIdEtiqueta0 + 2 * k, 7, y + 1, 70, 9});
    l.push_back({D::kIdCampo0 + 2 * k, 79, y, 101, 10});
  }
  return l;
}

std::string Coordenada(double v) {
  // An undefined coordinate shows as an empty cell.
  if (!Definido(v)) return {};
  char t[64];
  std::snprintf(t, sizeof t, "%0.3lf", v);
  return t;
}

std::string Extension(const std::string& ruta) {
  const std::size_t p = ruta.rfind('.');
  return p == std::string::npos ? std::string() : ruta.substr(p + 1);
}

// The final backslash is kept, so "C:\obras\p.pun" gives "C:\obras\"; a bare file name gives an
// empty folder.
std::string CarpetaDe(const std::string& ruta) {
  const std::size_t p = ruta.rfind('\\');
  return p == std::string::npos ? std::string() : ruta.substr(0, p + 1);
}

}  // namespace

// One folder shared by all screens of this class while the program runs, so the chooser opens
// where it was last used. The constructor seeds it with the project's folder while it is empty.
std::string& CDlgSistemasLocales::UltimaCarpeta() {
  static std::string carpeta;
  return carpeta;
}

// Any non-zero modo is stored as 1, since the code compares modo_ with exactly 0 or 1.
CDlgSistemasLocales::CDlgSistemasLocales(CWnd* padre, int tipo, int modo, const char* ruta)
    : CDlgBase(kPlantilla, padre), tipo_(tipo), modo_(modo ? 1 : 0), ruta_(ruta ? ruta : "") {
  if (UltimaCarpeta().empty()) UltimaCarpeta() = gCarpetaProyecto;
}

void CDlgSistemasLocales::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdPares, lista_);
  DDX_Control(dx, kIdErrores, errores_);
}

// Reads into local variables and copies them to the members after success, so a failed read leaves
// the screen's data as it was. The file's kind and mode replace those given to the constructor.
bool CDlgSistemasLocales::LeerFichero() {
  int tipo = -1;
  bool porParametros = false;
  CListaPuntosControl puntos;
  CVectorBloques<double> directos(128), inversos(128);
  if (!LeerFicheroTransformacion(&tipo, &porParametros, &puntos, &directos, &inversos, ruta_.c_str())) return false;
  tipo_ = tipo;
  modo_ = porParametros ? 1 : 0;
  pares_.Vaciar();
  if (modo_ == 0)
    for (int i = 0; i < puntos.Numero(); ++i) pares_.Anadir(puntos.Elemento(i));
  guardados_.Vaciar();
  // The inverse parameters are read because the reader fills both sets, but just the forward ones
  // are kept: the model is rebuilt from them.
  for (int i = 0; i < directos.Numero(); ++i) guardados_.Anadir(directos.Elemento(i));
  modificado_ = false;
  return true;
}

BOOL CDlgSistemasLocales::OnInitDialog() {
  activa_ = GuardarLocalizacionActiva();
  // Read before the title buttons are added, because the file can change modo_ and the report menu
  // belongs to mode 0. An empty path is a new system and counts as read.
  const bool leido = ruta_.empty() || LeerFichero();
  FijarTitulo(ObtenerMensaje(1, 1, 3));
  AnadirBotonAceptar();
  AnadirBotonCancelar();
  if (leido && modo_ == 0) AnadirBotonTitulo(MenuTitulo, this, 0);
  CDlgBase::OnInitDialog();
  // The failure is reported after the base has set the window up, as EndDialog needs a dialog to
  // close.
  if (!leido) {
    MensajeSimple(ObtenerMensaje(1, 5, 29));
    EndDialog(IDCANCEL);
    return TRUE;
  }
  if (anchoPantalla_ > altoPantalla_) {
    const std::vector<LugarControl> l = LugaresApaisados();
    ColocarControles(m_hWnd, l);
  }
  SetDlgItemText(kIdVerPuntos, ObtenerMensaje(1, 1, 26));
  SetDlgItemText(kIdVerParametros, ObtenerMensaje(1, 2, 64));
  SetDlgItemText(kIdVerErrores, ObtenerMensaje(1, 7, 200));
  SetDlgItemText(kIdEditar, ObtenerMensaje(1, 3, 29));
  SetDlgItemText(kIdInsertar, ObtenerMensaje(1, 8, 146));
  SetDlgItemText(kIdEliminar, ObtenerMensaje(1, 5, 5));
  SetDlgItemText(kIdFicheroOrigen, ObtenerMensaje(1, 2, 128));
  SetDlgItemText(kIdFicheroDestino, ObtenerMensaje(1, 2, 129));
  lista_.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  // Mode 1 has a single view, so there is nothing to switch between.
  if (modo_ == 1)
    for (int id : {kIdVerPuntos, kIdVerErrores, kIdVerParametros}) ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_HIDE);
  EtiquetarParametros();
  MostrarVista(modo_ == 1 ? kVistaParametros : kVistaPares);
  Refrescar();
  return TRUE;
}

void CDlgSistemasLocales::MostrarVista(int vista) {
  auto Mostrar = [this](int id, bool si) { ::ShowWindow(::GetDlgItem(m_hWnd, id), si ? SW_SHOW : SW_HIDE); };
  // The pairs stay visible beside the errors, and a double click there still switches a pair in or
  // out, so its effect on the errors can be watched.
  Mostrar(kIdPares, vista != kVistaParametros);
  Mostrar(kIdErrores, vista == kVistaErrores);
  for (int id : kBotonesPares) Mostrar(id, vista == kVistaPares);
  Mostrar(kIdGrupoParametros, vista == kVistaParametros);
  for (int k = 0; k < kCamposParametros; ++k) {
    Mostrar(kIdEtiqueta0 + 2 * k, vista == kVistaParametros);
    Mostrar(kIdCampo0 + 2 * k, vista == kVistaParametros);
  }
}

void CDlgSistemasLocales::EtiquetarParametros() {
  const std::vector<std::string> etiquetas = EtiquetasCampos(tipo_);
  // Kinds 2 and 3 come from files only: their values are the file's.
  const bool tecleables = modo_ == 1 && tipo_ != 2 && tipo_ != 3;
  for (int k = 0; k < kCamposParametros; ++k) {
    // Fields beyond the kind's own show "-" and stay read-only: a kind with two parameters leaves
    // seven such rows.
    const bool suyo = k < static_cast<int>(etiquetas.size());
    SetDlgItemText(kIdEtiqueta0 + 2 * k, suyo ? etiquetas[static_cast<std::size_t>(k)].c_str() : "-");
    SendDlgItemMessage(kIdCampo0 + 2 * k, EM_SETREADONLY, tecleables && suyo ? FALSE : TRUE);
  }
}

// Fields without a text are blanked, so an empty vector clears all of them.
void CDlgSistemasLocales::PonerTextos(const std::vector<std::string>& textos) {
  textos_ = textos;
  for (int k = 0; k < kCamposParametros; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    SetDlgItemText(kIdCampo0 + 2 * k, i < textos.size() ? textos[i].c_str() : "");
  }
}

void CDlgSistemasLocales::Columnas() {
  // Removes the first column until none is left. Refrescar calls this on each redraw in mode 0, so
  // without it the columns would pile up.
  while (lista_.DeleteColumn(0)) {
  }
  int c = 0;
  lista_.InsertColumn(c++, ObtenerMensaje(1, 1, 176), LVCFMT_LEFT, 115);
  lista_.InsertColumn(c++, ObtenerMensaje(1, 1, 177), LVCFMT_LEFT, 60);
  // Refrescar repeats this test when it fills the rows. The two must agree, or the cells after
  // this column would shift by one.
  const bool control = tipo_ == 4 || tipo_ == 5 || tipo_ == 7 || tipo_ == 8;
  if (control) lista_.InsertColumn(c++, ObtenerMensaje(1, 8, 171), LVCFMT_LEFT, 65);
  if (tipo_ != 6) {
    const bool plano = TipoPlano(tipo_);
    const int origen[3] = {178, 179, 180}, destino[3] = {181, 182, 183}, residuo[3] = {172, 173, 174};
    for (const int* g : {origen, destino})
      for (int e = 0; e < (plano ? 2 : 3); ++e)
        lista_.InsertColumn(c++, ObtenerMensaje(1, 1, g[e]), LVCFMT_LEFT, 85);
    // A plane kind ends up with 2 + 2 + 2 + 2 = 8 columns, and kind 4 with 3 + 3 + 3 + 3 = 12.
    // Refrescar fills them by counting in this same order.
    for (int e = 0; e < (plano ? 2 : 3); ++e)
      lista_.InsertColumn(c++, ObtenerMensaje(1, 8, residuo[e]), LVCFMT_LEFT, 85);
  }
  while (errores_.DeleteColumn(0)) {
  }
  const std::vector<std::string> cabeceras = CabecerasErrores(tipo_);
  // Counts the mean errors by taking off the two or three largest residuals: a plane kind gives 3
  // - 2 = 1, kind 7 gives 5 - 3 = 2. The residual columns are wider because they also carry a
  // point's name.
  const int errores = static_cast<int>(cabeceras.size()) - (TipoPlano(tipo_) ? 2 : 3);
  for (int i = 0; i < static_cast<int>(cabeceras.size()); ++i)
    errores_.InsertColumn(i, cabeceras[static_cast<std::size_t>(i)].c_str(), LVCFMT_LEFT, i < errores ? 70 : 180);
}

void CDlgSistemasLocales::Refrescar() {
  lista_.DeleteAllItems();
  errores_.DeleteAllItems();
  // Parameters have no rows to list. When values are stored, a model is built to turn them into
  // texts; when none are, the fields keep what they show.
  if (modo_ == 1) {
    if (guardados_.Numero() > 0) {
      std::unique_ptr<CTransformacionLocal> m = ModeloLocalizacion(tipo_, guardados_);
      PonerTextos(m ? TextosParametros(tipo_, *m) : std::vector<std::string>());
    }
    return;
  }
  // The order counts: Ajustar writes the errors row, so the columns must exist, and the pair rows
  // come after it because their residuals come from the fit.
  Columnas();
  ajustado_ = Ajustar("", false);
  const bool plano = TipoPlano(tipo_), control = tipo_ == 4 || tipo_ == 5 || tipo_ == 7 || tipo_ == 8;
  for (int i = 0; i < pares_.Numero(); ++i) {
    const CPuntoControl& p = pares_.Elemento(i);
    const int fila = lista_.InsertItem(i, p.Nombre());
    int c = 1;
    lista_.SetItemText(fila, c++, ObtenerMensaje(1, 2, p.Usado() ? 78 : 79));
    if (control)
      lista_.SetItemText(fila, c++,
                         p.ControlHorizontal() && p.ControlVertical() ? "3D"
                         : p.ControlHorizontal()                      ? "H"
                         : p.ControlVertical()                        ? "V"
                                                                      : "");
    if (tipo_ == 6) continue;
    const double v[9] = {p.XOrigen(), p.YOrigen(), p.ZOrigen(), p.XDestino(), p.YDestino(),
                         p.ZDestino(), p.ResiduoX(), p.ResiduoY(), p.ResiduoZ()};
    // Group 0 is the origin, 1 the destination and 2 the residuals, so g = 2, e = 1 picks v[7],
    // the Y residual. Residuals are left blank after a failed fit, as they would not belong to
    // these pairs.
    for (int g = 0; g < 3; ++g)
      for (int e = 0; e < (plano ? 2 : 3); ++e)
        lista_.SetItemText(fila, c++, g < 2 || ajustado_ ? Coordenada(v[3 * g + e]).c_str() : "");
  }
}

// With an empty ruta it fits and shows the result; with a path it also writes the report or the
// system file, as informe says. The result is true when every step asked for worked, the writing
// included.
bool CDlgSistemasLocales::Ajustar(const std::string& ruta, bool informe) {
  if (pares_.Numero() == 0) {
    PonerTextos({});
    return false;
  }
  // Cleared before the fit, so a failure does not leave the parameters of earlier pairs on screen.
  PonerTextos({});
  AjusteLocal a = AjustarSistemaLocal(tipo_, pares_);
  if (!a.modelo) return false;
  if (!a.correcto) {
    if (const char* t = TextoEstadoAjuste(a.estado)) SetDlgItemText(kIdEstado, (std::string("  ") + t).c_str());
    return false;
  }
  SetDlgItemText(kIdEstado, "");
  PonerTextos(a.textos);
  // OnOK and Informe come here without passing through Refrescar, so the old row has to go first
  // or a second one would be added.
  errores_.DeleteAllItems();
  const int fila = errores_.InsertItem(0, a.errores.empty() ? "" : a.errores[0].c_str());
  for (std::size_t i = 1; i < a.errores.size(); ++i)
    errores_.SetItemText(fila, static_cast<int>(i), a.errores[i].c_str());
  if (ruta.empty()) return true;
  bool escrito;
  if (informe) {
    // The captions must be in the model before the report is generated from it.
    a.modelo->AplicarTextos(RellenarTextosSistemaLocal, tipo_, nullptr);
    escrito = a.modelo->GenerarInformeHTML(ruta.c_str(), gCarpetaAplicacion);
  } else {
    escrito = a.modelo->GrabarFichero(ruta.c_str());
  }
  if (escrito) MensajeInformacion(ObtenerMensaje(1, 8, 69));
  return escrito;
}

bool CDlgSistemasLocales::GrabarTecleados(const std::string& ruta) {
  std::vector<double> p;
  if (tipo_ == 2 || tipo_ == 3) {
    // Not typed: what the file gave is written again.
    for (int i = 0; i < guardados_.Numero(); ++i) p.push_back(guardados_.Elemento(i));
  } else {
    std::vector<std::string> campos;
    // All nine fields are collected, but the reader looks at just the first ones that belong to
    // the kind.
    for (int k = 0; k < kCamposParametros; ++k) campos.push_back(GetDlgItemText(kIdCampo0 + 2 * k));
    bool vacio = false;
    const int malo = LeerParametrosTecleados(tipo_, campos, p, vacio);
    if (malo >= 0) {
      // A text that is no number has been dealt with inside the reader; an empty field is reported
      // here, by its label.
      if (vacio) {
        char t[256];
        const std::string etiqueta = EtiquetasCampos(tipo_)[static_cast<std::size_t>(malo)];
        std::snprintf(t, sizeof t, ObtenerMensaje(1, 1, 164), etiqueta.c_str());
        MensajeSimple(t);
      }
      return false;
    }
  }
  CVectorBloques<double> v(128);
  for (double x : p) v.Anadir(x);
  // The model is built from the parameters alone, without pairs. A kind that yields no model ends
  // here and nothing is written.
  std::unique_ptr<CTransformacionLocal> m = ModeloLocalizacion(tipo_, v);
  if (!m || !m->GrabarFicheroVacio(ruta.c_str())) return false;
  MensajeInformacion(ObtenerMensaje(1, 8, 69));
  return true;
}

// A dismissed chooser leaves ruta and the remembered folder alone. On success the folder becomes
// the starting point for the next choice, whatever its extension.
bool CDlgSistemasLocales::ElegirFichero(std::string& ruta, const char* extension, bool guardar, const char* titulo) {
  char nombre[CDlgSeleccionFichero::kLongitudRuta] = {}, elegida[CDlgSeleccionFichero::kLongitudRuta] = {};
  if (!SeleccionarFichero(nombre, elegida, "", extension,
                          guardar ? CDlgSeleccionFichero::kModoGuardar : CDlgSeleccionFichero::kModoAbrir, titulo, 0,
                          UltimaCarpeta().c_str()))
    return false;
  ruta = elegida;
  UltimaCarpeta() = CarpetaDe(ruta);
  return !ruta.empty();
}

// fuera is how many points found no room; zero is the usual case and stays silent. The message
// gives the limit, not that number.
void CDlgSistemasLocales::AvisarSinSitio(int fuera) {
  if (fuera <= 0) return;
  char t[256];
  std::snprintf(t, sizeof t, ObtenerMensaje(1, 1, 189), kMaximoPares);
  MensajeSimple(t);
}

void CDlgSistemasLocales::FicheroOrigen() {
  std::string ruta;
  if (!ElegirFichero(ruta, "pun;bse;w84", false, ObtenerMensaje(0, 2, 54))) return;
  int fuera = 0;
  // These files hold latitude, longitude and height, so they need projecting; the other kinds go
  // straight to the list's own loader.
  if (plat::EqualsNoCase(Extension(ruta), "w84")) {
    CVectorBloques<PuntoGeografico> puntos(128);
    char e1[kLongitudTextoError] = {}, e2[kLongitudTextoError] = {};
    if (!LeerFicheroGeografico(puntos, ruta.c_str(), e1, e2)) {
      MensajeAviso((std::string(e1) + (e1[0] && e2[0] ? "\n" : "") + e2).c_str());
      return;
    }
    // Projected in memory into the sources: no file is written beside the
    // surveyor's.
    std::vector<CoordenadaNombrada> c;
    for (int i = 0; i < puntos.Numero(); ++i) {
      const PuntoGeografico& g = puntos.Elemento(i);
      CoordenadaNombrada n;
      // A position that cannot be projected is left out and the rest go on; the warning below
      // appears when none is left.
      if (!ProyectarPosicionGPS(&n.x, &n.y, &n.z, g.Latitud, g.Longitud, g.Altura)) continue;
      n.nombre = g.Nombre;
      c.push_back(std::move(n));
    }
    if (c.empty()) {
      MensajeAviso(ObtenerMensaje(1, 8, 178));
      return;
    }
    // The false flag fills the origin side of the pairs, as in the other branch; FicheroDestino
    // passes true for the destination side.
    fuera = pares_.FundirCoordenadas(c, false, kMaximoPares);
  } else if (!pares_.CargarFichero(ruta.c_str(), false, kMaximoPares, &fuera)) {
    MensajeAviso(ObtenerMensaje(0, 8, 87));
    return;
  }
  AvisarSinSitio(fuera);
  Refrescar();
  modificado_ = true;
}

void CDlgSistemasLocales::FicheroDestino() {
  std::string ruta;
  if (!ElegirFichero(ruta, "pun;bse", false, ObtenerMensaje(0, 2, 66))) return;
  int fuera = 0;
  if (!pares_.CargarFichero(ruta.c_str(), true, kMaximoPares, &fuera)) {
    MensajeAviso(ObtenerMensaje(0, 8, 87));
    return;
  }
  AvisarSinSitio(fuera);
  Refrescar();
  modificado_ = true;
}

// The editor works on the last pair of the list, so callers append one first. propio is the
// position of the pair being edited, or -1 for a new one.
int CDlgSistemasLocales::EditarUltimo(int propio) {
  CDlgParPuntos dlg(this);
  dlg.lista = &pares_;
  dlg.plano = TipoPlano(tipo_);
  dlg.sinControles = tipo_ == 9;
  dlg.propio = propio;
  return static_cast<int>(dlg.DoModal());
}

void CDlgSistemasLocales::Insertar() {
  // A full list is refused before anything is appended; the 1 stands for the pair that has no
  // room.
  if (pares_.Numero() >= kMaximoPares) return AvisarSinSitio(1);
  CPuntoControl p;
  p.FijarNombre(SiguienteNombrePar(pares_).c_str());
  pares_.Anadir(p);
  if (EditarUltimo(-1) == IDOK) {
    Refrescar();
    modificado_ = true;
  } else {
    // The pair was appended for the editor, so a cancel has to take that same last row off again.
    pares_.Eliminar(pares_.Numero() - 1);
  }
}

std::vector<int> CDlgSistemasLocales::FilasElegidas() const {
  std::vector<int> r;
  // The rows come out in ascending order, so filas[0] is the topmost selected one.
  for (int i = lista_.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = lista_.GetNextItem(i, LVNI_SELECTED)) r.push_back(i);
  return r;
}

void CDlgSistemasLocales::Editar() {
  const std::vector<int> filas = FilasElegidas();
  if (filas.empty() || filas[0] >= pares_.Numero()) return;
  const int i = filas[0];
  // The editor gets a copy, so a cancel leaves the original untouched. The used mark is not
  // copied: it stays with the original, whose other values are replaced one by one on acceptance.
  CPuntoControl copia;
  const CPuntoControl& p = pares_.Elemento(i);
  copia.FijarNombre(p.Nombre());
  copia.FijarOrigen(p.XOrigen(), p.YOrigen(), p.ZOrigen());
  copia.FijarDestino(p.XDestino(), p.YDestino(), p.ZDestino());
  copia.FijarControlHorizontal(p.ControlHorizontal());
  copia.FijarControlVertical(p.ControlVertical());
  pares_.Anadir(copia);
  const bool ok = EditarUltimo(i) == IDOK;
  if (ok) {
    const CPuntoControl& c = pares_.Elemento(pares_.Numero() - 1);
    CPuntoControl& d = pares_.Elemento(i);
    d.FijarNombre(c.Nombre());
    d.FijarOrigen(c.XOrigen(), c.YOrigen(), c.ZOrigen());
    d.FijarDestino(c.XDestino(), c.YDestino(), c.ZDestino());
    d.FijarControlHorizontal(c.ControlHorizontal());
    d.FijarControlVertical(c.ControlVertical());
  }
  // The copy goes whatever the answer, after its values have been taken and before Refrescar, or
  // the fit would count the pair twice.
  pares_.Eliminar(pares_.Numero() - 1);
  if (ok) {
    Refrescar();
    modificado_ = true;
  }
}

void CDlgSistemasLocales::Eliminar() {
  std::vector<int> filas = FilasElegidas();
  if (filas.empty() || !PreguntaSiNo(ObtenerMensaje(1, 1, 187))) return;
  // By position: two pairs may share a name in a file written elsewhere.
  std::sort(filas.rbegin(), filas.rend());
  // Going from the highest row down keeps the remaining positions valid. With rows 1 and 3 chosen,
  // removing 1 first would move row 3 to 2 and the wrong pair would go.
  for (int i : filas) pares_.Eliminar(i);
  modificado_ = true;
  Refrescar();
}

void CDlgSistemasLocales::MenuTitulo(void* dlg, int) {
  auto* d = static_cast<CDlgSistemasLocales*>(dlg);
  // The menu is built anew on each press, so the old options are emptied first or they would
  // repeat.
  d->VaciarMenuEmergente();
  d->AnadirOpcionMenu(3, ObtenerMensaje(0, 9, 2), nullptr, nullptr, 0);
  char texto[96];
  std::snprintf(texto, sizeof texto, " %s...", ObtenerMensaje(1, 9, 138));
  d->AnadirOpcionMenu(0, texto, OpcionInforme, d, 0);
  d->MostrarMenuEmergente();
}

void CDlgSistemasLocales::OpcionInforme(void* dlg, int) { static_cast<CDlgSistemasLocales*>(dlg)->Informe(); }

void CDlgSistemasLocales::Informe() {
  if (modo_ != 0) return;
  std::string ruta;
  if (!ElegirFichero(ruta, "htm", true, ObtenerMensaje(1, 1, 162))) return;
  // A report is not a save: modificado_ keeps its value, so cancelling afterwards still asks.
  Ajustar(ruta, true);
}

BOOL CDlgSistemasLocales::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (lParam && HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdVerPuntos: MostrarVista(kVistaPares); return TRUE;
      case kIdVerErrores: MostrarVista(kVistaErrores); return TRUE;
      case kIdVerParametros: MostrarVista(kVistaParametros); return TRUE;
      case kIdEditar: Editar(); return TRUE;
      case kIdInsertar: Insertar(); return TRUE;
      case kIdEliminar: Eliminar(); return TRUE;
      case kIdFicheroOrigen: FicheroOrigen(); return TRUE;
      case kIdFicheroDestino: FicheroDestino(); return TRUE;
      default: break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

BOOL CDlgSistemasLocales::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
  if (h && static_cast<int>(wParam) == kIdPares && h->code == NM_DBLCLK && modo_ == 0) {
    const std::vector<int> filas = FilasElegidas();
    if (!filas.empty() && filas[0] < pares_.Numero()) {
      CPuntoControl& p = pares_.Elemento(filas[0]);
      // An unused pair stays in the list, and the refresh that follows fits again at once with the
      // new choice.
      p.FijarUsado(!p.Usado());
      Refrescar();
      modificado_ = true;
      return TRUE;
    }
  }
  return CDlgBase::OnNotify(wParam, lParam, result);
}

void CDlgSistemasLocales::OnOK() {
  std::string ruta;
  if (!ElegirFichero(ruta, "ntr", true, ObtenerMensaje(1, 2, 37))) return;
  const bool escrito = modo_ == 0 ? Ajustar(ruta, false) : GrabarTecleados(ruta);
  // The screen stays open after a failure, and ruta_ is emptied so that it does not name a file
  // that was not written.
  if (!escrito) {
    ruta_.clear();
    return;
  }
  ruta_ = ruta;
  modificado_ = false;
  SistemaCoordenadasProyecto s;
  IniciarSistemaCoordenadasProyecto(s);
  if (LeerSistemaCoordenadasProyecto(s) && s.SistemaLocal[0]) {
    // The folder must end in a backslash, as the name is joined straight on: "C:\obra\" and "loc"
    // give "C:\obra\loc.ntr". When that is the file just saved, it is loaded again so that the
    // project works with the new values.
    const std::string propia = std::string(gCarpetaProyecto) + s.SistemaLocal + ".ntr";
    if (plat::EqualsNoCase(ruta_, propia)) CargarSistemaLocalNTR(ruta_.c_str(), 0);
  }
  CDlgBase::OnOK();
}

void CDlgSistemasLocales::OnCancel() {
  // Answering no returns before anything is restored, so the screen goes on with its changes
  // intact.
  if (modificado_ && !PreguntaSiNo(ObtenerMensaje(1, 1, 163))) return;
  // What was active when the screen opened stays active.
  RestaurarLocalizacionActiva(activa_);
  CDlgBase::OnCancel();
}
