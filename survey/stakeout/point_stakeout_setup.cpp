/*
 * Runs the dialog that turns the chosen way of picking points into a list of targets and hands
 * that list to the stake-out screen. Cargar fills cargados_ when the dialog opens and again after
 * another file is chosen; the name, interval, code and nearest ways draw on it, while the typed
 * and map ways build a target of their own. They end in Ejecutar, unless a check or the user stops
 * them first. The exclusion flag is a global and so outlasts the dialog: OnOK copies it from the
 * check box before it branches, and the filters read the global.
 */
#include "survey/stakeout/point_stakeout_setup.h"

#include <cstdio>

#include "gnss/current_position.h"
#include "gnss/geographic_entry.h"
#include "mapview/barra_botones.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/entidad_dibujo.h"
#include "mapview/servicios_mapa.h"
#include "mapview/vista_mapa.h"
#include "platform/core/text.h"
#include "project/code_library.h"
#include "project/data_files.h"
#include "project/file_browser_screen.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/point_lists.h"
#include "project/points_import_screen.h"
#include "project/record_pickers.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"
#include "survey/coordinate_input_dialog.h"
#include "survey/stakeout/point_stakeout_screen.h"

int gExcluirReplanteados = 0;
int gPedirCodigoReplanteo = 0;

namespace {

using D = CDlgReplanteoPuntos;

// A landscape screen: the ways with their commands on the left; the
// interval, the exclusion and the file on the right.
constexpr LugarControl kLugaresApaisado[] = {
    {D::kIdManual, 4, 15, 56, 10},           {D::kIdListaManual, 70, 14, 20, 12},
    {D::kIdIndividual, 4, 29, 62, 10},       {D::kIdNombreIndividual, 4, 41, 62, 12},
    {D::kIdListaIndividual, 70, 41, 20, 12}, {D::kIdCodigo, 4, 57, 62, 10},
    {D::kIdCodigos, 4, 69, 86, 70},          {D::kIdGrafico, 4, 86, 50, 10},
    {D::kIdMapa, 56, 85, 34, 13},            {D::kIdCercano, 4, 102, 86, 10},
    {D::kIdIntervalo, 96, 15, 85, 10},       {D::kIdEtiquetaInicial, 100, 30, 37, 9},
    {D::kIdInicial, 138, 28, 43, 12},        {D::kIdEtiquetaFinal, 100, 44, 37, 9},
    {D::kIdFinal, 138, 42, 43, 12},          {D::kIdEtiquetaPaso, 100, 58, 37, 9},
    {D::kIdPaso, 138, 56, 25, 12},           {D::kIdExcluir, 96, 72, 85, 10},
    {D::kIdOtroFichero, 96, 86, 20, 12},     {D::kIdFichero, 96, 101, 85, 9},
    {D::kIdBase, 96, 116, 20, 10},           {D::kIdListaBase, 118, 116, 16, 12},
    {D::kIdPedirCodigo, 136, 116, 20, 10},   {D::kIdCancelar, 158, 116, 23, 12},
};

// The radios in their group order, with the way each one chooses.
constexpr struct {
  // The base way keeps a row here so that ElegirModo clears its radio too, although OnCommand
  // passes over a tap on it.
  int id, seleccion;
} kRadios[] = {{D::kIdManual, kSeleccionManual},       {D::kIdIndividual, kSeleccionIndividual},
               {D::kIdCodigo, kSeleccionCodigo},       {D::kIdGrafico, kSeleccionGrafico},
               {D::kIdIntervalo, kSeleccionIntervalo}, {D::kIdBase, kSeleccionBase},
               {D::kIdCercano, kSeleccionCercano}};

// SeleccionMapa gives this to the map view to run when it loads. The layers come first, then the
// two buttons, and only then is the bar drawn and created, so that it includes them.
void CargarMapa(CVistaMapa* v, void* contexto, CDlgVistaGrafica* d) {
  CDlgCargaDibujo carga(d);
  carga.Cargar(v, {kCargaWms, kCargaImagenes, kCargaCartografia, kCargaShapes, kCargaPuntos,
                   kCargaModificadorLineasCodigo},
               "");
  (void)contexto;
  v->FijarModoPosicion(1);
  v->MostrarNorte();
  v->FijarCapaVisible(ObtenerMensaje(0, 4, 141), 0);
  v->SinBotonesPorDefecto();
  v->AnadirBoton(518, 519, ComandoModoInformacion, v, nullptr, 1, 0);
  v->AnadirBoton(458, 457, ComandoSeguirPosicion, v, nullptr, 1, 0);
  v->DibujarBarraBotones();
  v->CrearBarraBotones();
  v->Regenerar();
  // The saved scale is used only when loading has left the view with none of its own.
  if (v->ObtenerEscala() == kEscalaSinFijar) v->VerEscalaGuardada();
  v->Redibujar();
  // Presses the button tied to ComandoSeguirPosicion, which has to be on the bar by now.
  v->PulsarBoton(458);
}

// The receiver's position on the map while it is picked from.
void MoverPosicion(void* contexto, int) {
  // The context was stored as a CDlgBase pointer, so it must be cast back to that type first and
  // only then down to the map dialog; a direct cast from void* could give a wrong address.
  auto* d = static_cast<CDlgVistaGrafica*>(static_cast<CDlgBase*>(contexto));
  PosicionGPS p;
  // Without a position the view is not updated, and the next call tries again.
  if (ObtenerPosicionGPS(p)) d->m_vista.ActualizarPosicion(CPunto3D(p.x, p.y, p.z), 0.0);
}

}  // namespace

// When names repeat, the lowest position wins, so a later point of the same name cannot be reached
// by typing its name.
int PrimerPuntoNombre(const CVectorBloques<RegistroPunto>& puntos, const char* nombre) {
  for (int i = 0; i < puntos.Numero(); ++i)
    if (plat::EqualsNoCase(puntos.Elemento(i).Nombre, nombre)) return i;
  return -1;
}

void ObjetivosIntervalo(const CVectorBloques<RegistroPunto>& puntos, int i, int j, int n,
                        CVectorBloques<RegistroPunto>& objetivos) {
  // The output is emptied before the input is read, so the two must not be the same list.
  objetivos.Vaciar();
  // A step below 1 would never carry k past the end. It gives an empty list instead, which
  // Intervalo reports.
  if (n < 1) return;
  // The ends may come in either order: i = 7, j = 2 and n = 2 run from 2 to 7 and take positions
  // 2, 4 and 6, leaving 7 out because it is off the step.
  const int desde = i < j ? i : j, hasta = i < j ? j : i;
  for (int k = desde; k <= hasta && k < puntos.Numero(); k += n) objetivos.Anadir(puntos.Elemento(k));
}

void ObjetivosCodigo(const CVectorBloques<RegistroPunto>& puntos, const char* codigo,
                     CVectorBloques<RegistroPunto>& objetivos) {
  // As with the interval, puntos and objetivos must be different lists. A code that matches
  // nothing leaves objetivos empty, and the caller reports it.
  objetivos.Vaciar();
  for (int i = 0; i < puntos.Numero(); ++i)
    if (plat::EqualsNoCase(puntos.Elemento(i).Codigo, codigo)) objetivos.Anadir(puntos.Elemento(i));
}

void QuitarNombres(CVectorBloques<RegistroPunto>& puntos, const CVectorBloques<TextoNombre>& nombres) {
  // The kept points gather in a second list, in their old order, so no position shifts while
  // puntos is being walked.
  CVectorBloques<RegistroPunto> quedan{128};
  for (int i = 0; i < puntos.Numero(); ++i) {
    bool replanteado = false;
    // Stops at the first matching name; a point with no match is compared with the whole list of
    // names.
    for (int k = 0; k < nombres.Numero() && !replanteado; ++k)
      replanteado = plat::EqualsNoCase(puntos.Elemento(i).Nombre, nombres.Elemento(k).t);
    if (!replanteado) quedan.Anadir(puntos.Elemento(i));
  }
  puntos = std::move(quedan);
}

CDlgReplanteoPuntos::CDlgReplanteoPuntos(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

void CDlgReplanteoPuntos::Habilitar(int id, bool si) {
  // A control that the dialog does not have is passed over without an error.
  if (CWnd* c = GetDlgItem(id)) c->EnableWindow(si ? TRUE : FALSE);
}

BOOL CDlgReplanteoPuntos::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(3, 4, 5));
  CDlgBase::OnInitDialog();
  SetWindowText(ObtenerMensaje(3, 4, 5));
  // A screen that is not wider than it is high keeps the places of the template.
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kLugaresApaisado);
  struct {
    int id, fichero, grupo, indice;
  } const textos[] = {{kIdIndividual, 3, 4, 6},     {kIdManual, 3, 4, 7},         {kIdCodigo, 3, 4, 8},
                      {kIdGrafico, 3, 4, 9},        {kIdIntervalo, 3, 4, 10},     {kIdBase, 3, 4, 14},
                      {kIdCercano, 1, 7, 121},      {kIdMapa, 1, 3, 42},          {kIdExcluir, 1, 7, 122},
                      {kIdEtiquetaInicial, 0, 8, 120}, {kIdEtiquetaFinal, 0, 8, 121}, {kIdEtiquetaPaso, 3, 4, 13},
                      {kIdPedirCodigo, 3, 4, 15},   {kIdCancelar, 1, 1, 53}};
  // Each row leads from a control to its text by the three numbers of the message catalogue: file,
  // group and index.
  for (const auto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(t.fichero, t.grupo, t.indice));
  CheckDlgButton(kIdPedirCodigo, gPedirCodigoReplanteo ? BST_CHECKED : BST_UNCHECKED);
  // Cargar has already shown its message when it returns a negative value, so the dialog just
  // closes.
  if (Cargar() < 0) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  return TRUE;
}

int CDlgReplanteoPuntos::Cargar() {
  // Emptied first, so that a failure further down cannot leave the points of the previous file in
  // use.
  cargados_.Vaciar();
  int r = 1;
  if (!ObtenerFicheroPuntos(fichero_)) {
    r = 0;  // it says so itself
  } else if (ContarRegistrosFichero(fichero_) <= 0) {
    MensajeAviso(ObtenerMensaje(1, 5, 65));
    r = 0;
  } else {
    RegistroPunto primero, ultimo;
    const int n = ContarRegistrosFichero(fichero_);
    // Reading both end records tests the file before the full load and supplies the names for the
    // fields. Records count from 0, so with n = 40 the last one is 39.
    if (LeerRegistroFichero(fichero_, kDatosPunto, &primero, 0) != 1 ||
        LeerRegistroFichero(fichero_, kDatosPunto, &ultimo, n - 1) != 1) {
      MensajeError(ObtenerMensaje(1, 7, 123));
      return -1;
    }
    SetDlgItemText(kIdInicial, primero.Nombre);
    SetDlgItemText(kIdNombreIndividual, primero.Nombre);
    SetDlgItemText(kIdFinal, ultimo.Nombre);
    SetDlgItemText(kIdPaso, "1");
    // The import dialog fills cargados_ through the pointer. If it ends with anything but IDOK,
    // the list is emptied again, so a partial load is never offered.
    CDlgImportarPuntos importar(fichero_, &cargados_, this);
    if (importar.DoModal() != IDOK) {
      cargados_.Vaciar();
      MensajeError(ObtenerMensaje(1, 7, 123));
      return -1;
    }
  }
  // Reached with 1 or 0 only. After -1 the caller has to deal with the controls itself:
  // OnInitDialog closes the dialog and OtroFichero shows the state without points.
  MostrarEstado(r == 1);
  return r;
}

void CDlgReplanteoPuntos::MostrarEstado(bool conPuntos) {
  for (int id : {kIdIntervalo, kIdCodigo, kIdIndividual, kIdCercano}) Habilitar(id, conPuntos);
  if (!conPuntos) {
    // Código stays: a code can still be chosen, and finds nothing.
    Habilitar(kIdCodigo, true);
    // The typed way is the fallback because it needs no loaded points.
    ElegirModo(kSeleccionManual);
  } else {
    ElegirModo(kSeleccionIndividual);
  }
  CheckDlgButton(kIdExcluir, gExcluirReplanteados ? BST_CHECKED : BST_UNCHECKED);
  // This method runs again after a change of file, so the old codes must go before the list is
  // filled.
  SendDlgItemMessage(kIdCodigos, CB_RESETCONTENT, 0, 0);
  char codigos[kLongitudRutaProyecto];
  ListaCodigos lista;
  int numero = 0;
  // The codes are optional here: without a file, or with one that does not read, the combo just
  // stays empty.
  if (ObtenerFicheroCodigos(codigos) && LeerFicheroCodigos(numero, lista, codigos) == 1) {
    for (int i = 0; i < numero && i < lista.Numero(); ++i)
      SendDlgItemMessage(kIdCodigos, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lista.Elemento(i).Nombre));
  }
  char nombre[kLongitudRutaProyecto] = "";
  if (fichero_[0]) NombreDeRuta(nombre, fichero_);
  char texto[2 * kLongitudRutaProyecto];
  std::snprintf(texto, sizeof texto, "%s %s", ObtenerMensaje(3, 9, 147), nombre);
  SetDlgItemText(kIdFichero, texto);
}

void CDlgReplanteoPuntos::ElegirModo(int seleccion) {
  // OnOK branches on this field and not on the radios, so both are set together here.
  seleccion_ = seleccion;
  for (const auto& r : kRadios) CheckDlgButton(r.id, r.seleccion == seleccion ? BST_CHECKED : BST_UNCHECKED);
  const bool conPuntos = cargados_.Numero() > 0;
  Habilitar(kIdNombreIndividual, seleccion == kSeleccionIndividual);
  Habilitar(kIdListaIndividual, seleccion == kSeleccionIndividual);
  Habilitar(kIdListaManual, seleccion == kSeleccionManual);
  Habilitar(kIdCodigos, seleccion == kSeleccionCodigo);
  Habilitar(kIdMapa, seleccion == kSeleccionGrafico);
  // The interval fields need loaded points as well as their radio, since their names are looked up
  // in cargados_.
  for (int id : {kIdInicial, kIdFinal, kIdPaso}) Habilitar(id, seleccion == kSeleccionIntervalo && conPuntos);
  Habilitar(kIdListaBase, false);
}

BOOL CDlgReplanteoPuntos::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    const int id = LOWORD(wParam);
    for (const auto& r : kRadios) {
      if (r.id != id || r.seleccion == kSeleccionBase) continue;
      ElegirModo(r.seleccion);
      // These two ways start at once, after the tap that chose them.
      if (r.seleccion == kSeleccionGrafico) ::PostMessage(m_hWnd, WM_COMMAND, MAKEWPARAM(kIdMapa, BN_CLICKED), 0);
      // Posted and not called, so this handler returns before a modal screen opens.
      if (r.seleccion == kSeleccionCercano) ::PostMessage(m_hWnd, WM_COMMAND, IDOK, 0);
      return TRUE;
    }
    switch (id) {
      // The comma runs the void command and then yields TRUE, which marks the message as handled.
      case kIdListaManual: return Manual(), TRUE;
      case kIdListaIndividual: return ListaIndividual(), TRUE;
      case kIdMapa: return SeleccionMapa(), TRUE;
      case kIdOtroFichero: return OtroFichero(), TRUE;
      case kIdPedirCodigo: gPedirCodigoReplanteo = IsDlgButtonChecked(kIdPedirCodigo) == BST_CHECKED; return TRUE;
      case kIdCancelar: return OnCancel(), TRUE;
      default: break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

// The base OnOK is not called, so the dialog is still open when the run returns.
void CDlgReplanteoPuntos::OnOK() {
  gExcluirReplanteados = IsDlgButtonChecked(kIdExcluir) == BST_CHECKED ? 1 : 0;
  switch (seleccion_) {
    case kSeleccionIntervalo: return Intervalo();
    case kSeleccionCodigo: return Codigo();
    case kSeleccionIndividual: return Individual();
    case kSeleccionCercano: return Cercano();
    // The typed and map ways start from their own buttons, so here they get only a message.
    default: MensajeAviso(ObtenerMensaje(1, 7, 124));
  }
}

void CDlgReplanteoPuntos::Intervalo() {
  if (!ValidarControl(this, kIdInicial, kCampoNombre, 1, 256) || !ValidarControl(this, kIdFinal, kCampoNombre, 1, 256) ||
      !ValidarControl(this, kIdPaso, kCampoEntero, 1, -32768))
    return;
  char inicial[257], final_[257], paso[32];
  GetDlgItemText(kIdInicial, inicial, sizeof inicial);
  GetDlgItemText(kIdFinal, final_, sizeof final_);
  GetDlgItemText(kIdPaso, paso, sizeof paso);
  const int i = PrimerPuntoNombre(cargados_, inicial);
  if (i < 0) return MensajeError(ObtenerMensaje(1, 7, 139));
  const int j = PrimerPuntoNombre(cargados_, final_);
  if (j < 0) return MensajeError(ObtenerMensaje(1, 7, 140));
  CVectorBloques<RegistroPunto> objetivos{128};
  ObjetivosIntervalo(cargados_, i, j, std::atoi(paso), objetivos);
  // Staked points are taken out after the stepping, so the step does not shift: if positions 0, 2,
  // 4 and 6 were chosen and 2 is staked, 0, 4 and 6 remain and 3 does not step in.
  if (gExcluirReplanteados && !ExcluirLista(objetivos)) return;
  // Tested after the exclusion, because either the step or the exclusion can leave nothing.
  if (objetivos.Numero() == 0) return MensajeError(ObtenerMensaje(1, 7, 138));
  Ejecutar(kSeleccionIntervalo, objetivos);
}

void CDlgReplanteoPuntos::Codigo() {
  char codigo[257];
  GetDlgItemText(kIdCodigos, codigo, sizeof codigo);
  if (!codigo[0]) return MensajeError(ObtenerMensaje(1, 7, 126));
  CVectorBloques<RegistroPunto> objetivos{128};
  ObjetivosCodigo(cargados_, codigo, objetivos);
  if (gExcluirReplanteados && !ExcluirLista(objetivos)) return;
  if (objetivos.Numero() == 0) return MensajeError(ObtenerMensaje(1, 7, 138));
  Ejecutar(kSeleccionCodigo, objetivos);
}

void CDlgReplanteoPuntos::Individual() {
  if (!ValidarControl(this, kIdNombreIndividual, kCampoNombre, 1, 256)) return;
  char nombre[257];
  GetDlgItemText(kIdNombreIndividual, nombre, sizeof nombre);
  const int i = PrimerPuntoNombre(cargados_, nombre);
  if (i < 0) return MensajeError(ObtenerMensaje(1, 7, 141));
  // Checks the name as loaded, whose letter case may differ from the typed one.
  if (!ComprobarReplanteado(cargados_.Elemento(i).Nombre)) return;
  CVectorBloques<RegistroPunto> objetivos{128};
  objetivos.Anadir(cargados_.Elemento(i));
  Ejecutar(kSeleccionIndividual, objetivos);
}

void CDlgReplanteoPuntos::Cercano() {
  // The staked points stay out until the next loading.
  if (gExcluirReplanteados && !ExcluirLista(cargados_)) return;
  if (cargados_.Numero() == 0) return MensajeError(ObtenerMensaje(1, 7, 138));
  // The same list serves as targets and as loaded points. Because the exclusion filtered cargados_
  // itself, the other ways no longer find the removed points either, until Cargar runs again.
  Ejecutar(kSeleccionCercano, cargados_);
}

int CDlgReplanteoPuntos::ExcluirLista(CVectorBloques<RegistroPunto>& lista) {
  char resultados[kLongitudRutaProyecto];
  const int r = ObtenerFicheroProyecto(resultados, kComponenteResultados, gFicheroProyecto);
  if (r < 0) return 0;  // the job file's error was shown
  if (r == 0) {
    MensajeError(ObtenerMensaje(1, 7, 137));
    return 0;
  }
  CVectorBloques<TextoNombre> nombres{128};
  char e1[kLongitudTextoError] = "", e2[kLongitudTextoError] = "";
  {
    CWaitCursor espera;
    if (!NombresResultadosEtiquetados(nombres, resultados, e1, e2, ObtenerMensaje(0, 3, 107))) {
      char texto[2 * kLongitudTextoError + 2];
      // Both formats take two texts: a second error goes on a line of its own, and an empty one
      // adds nothing.
      std::snprintf(texto, sizeof texto, e2[0] ? "%s\n%s" : "%s%s", e1, e2);
      MensajeError(texto);
      return 0;
    }
  }
  // The list is touched only once all the names were read, so each failure above leaves it as it
  // was.
  QuitarNombres(lista, nombres);
  return 1;
}

int CDlgReplanteoPuntos::ComprobarReplanteado(const char* nombre) {
  // With the exclusion off, the results file is not even looked up.
  if (!gExcluirReplanteados) return 1;
  char resultados[kLongitudRutaProyecto];
  const int r = ObtenerFicheroProyecto(resultados, kComponenteResultados, gFicheroProyecto);
  if (r < 0) return 0;
  if (r == 0) {
    MensajeError(ObtenerMensaje(1, 7, 135));
    return 0;
  }
  int encontrado = 0;
  char e1[kLongitudTextoError] = "", e2[kLongitudTextoError] = "";
  if (!NombreEnResultados(encontrado, nombre, resultados, e1, e2, ObtenerMensaje(0, 3, 107))) {
    MensajeError(ObtenerMensaje(1, 7, 136));
    return 0;
  }
  // A name that was not found passes without a question; otherwise the answer decides.
  return !encontrado || PreguntaSiNo(ObtenerMensaje(1, 7, 131)) ? 1 : 0;
}

void CDlgReplanteoPuntos::Manual() {
  CDlgEntradaCoordenadas dlg(this);
  if (dlg.DoModal() != IDOK) return;
  // A typed target is not compared with the results. Its name comes from the catalogue and its
  // code is a dash.
  RegistroPunto r;
  plat::CopyBounded(r.Nombre, sizeof r.Nombre, ObtenerMensaje(1, 1, 75));
  plat::CopyBounded(r.Codigo, sizeof r.Codigo, "-");
  r.X = dlg.x, r.Y = dlg.y, r.Z = dlg.z;
  CVectorBloques<RegistroPunto> objetivos{128};
  objetivos.Anadir(r);
  Ejecutar(kSeleccionManual, objetivos);
}

void CDlgReplanteoPuntos::ListaIndividual() {
  CDlgSeleccionPunto lista(this);
  // The list dialog only borrows cargados_, which outlives it.
  lista.puntosDados = &cargados_;
  lista.ficheroFijo = true;
  if (!lista.CargarPuntos() || lista.DoModal() != IDOK || !lista.elegido.Nombre[0]) return;
  if (!ComprobarReplanteado(lista.elegido.Nombre)) return;
  SetDlgItemText(kIdNombreIndividual, lista.elegido.Nombre);
  CVectorBloques<RegistroPunto> objetivos{128};
  objetivos.Anadir(lista.elegido);
  Ejecutar(kSeleccionIndividual, objetivos);
}

void CDlgReplanteoPuntos::SeleccionMapa() {
  // Each pass opens a new map. Only a run that ended with a stored point comes round for the next
  // pick; a cancelled map, an unusable pick or any other result leaves.
  for (;;) {
    CDlgVistaGrafica vista(this);
    vista.FijarAlCargar(CargarMapa, nullptr);
    // Converted to the base type here because MoverPosicion casts the context back from exactly
    // that type.
    CDlgBase* base = &vista;
    vista.FijarBotonesBarra(MoverPosicion, base, 0);
    if (vista.DoModal() != IDOK) return;
    InfoEntidad info;
    if (!vista.m_vista.ObtenerInfoEntidad(info)) return;
    // An entity may be picked with no line of it (index -1): no target then.
    if (info.indice < 0 || info.indice >= info.vertices.Numero()) return;
    const VerticePolilinea& v = info.vertices[info.indice];
    if (!ComprobarReplanteado(v.etiqueta)) return;
    RegistroPunto r;
    plat::CopyBounded(r.Nombre, sizeof r.Nombre, v.etiqueta);
    plat::CopyBounded(r.Codigo, sizeof r.Codigo, v.texto);
    r.X = v.x, r.Y = v.y, r.Z = v.z;
    CVectorBloques<RegistroPunto> objetivos{128};
    objetivos.Anadir(r);
    if (Ejecutar(kSeleccionGrafico, objetivos) != CDlgReplanteoModoPuntos::kResultadoGrabado) return;
  }
}

void CDlgReplanteoPuntos::OtroFichero() {
  char nombre[256] = "", ruta[256] = "";
  if (!SeleccionarFichero(nombre, ruta, "Puntos", "pun", CDlgSeleccionFichero::kModoAbrir, "Abrir", 0, "")) return;
  char actual[kLongitudRutaProyecto];
  const int r = ObtenerFicheroProyecto(actual, kComponentePuntos, gFicheroProyecto);
  if (r < 0) return;  // the job file's error was shown
  // One rewrite records the new file in place of the old: a failure leaves
  // the job with the file it had.
  if (!(r == 1 && plat::EqualsNoCase(actual, ruta)) && FijarFicheroProyecto(ruta, kComponentePuntos) != 1) {
    MensajeError(ObtenerMensaje(0, 5, 37));
    return;
  }
  if (Cargar() < 0) MostrarEstado(false);
}

int CDlgReplanteoPuntos::Ejecutar(int seleccion, const CVectorBloques<RegistroPunto>& objetivos) {
  CDlgReplanteoModoPuntos pantalla(this);
  if (!pantalla.Preparar(seleccion, objetivos, cargados_)) return 0;
  // Set only while the screen runs, and cleared before the local object is destroyed, so
  // PantallaActiva never returns a dangling pointer.
  pantalla_ = &pantalla;
  const int r = static_cast<int>(pantalla.DoModal());
  pantalla_ = nullptr;
  return r;
}
