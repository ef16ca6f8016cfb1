#include "gnss/base_setup_dialog.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gnss/antenna_dialog.h"
#include "gnss/geographic_entry.h"
#include "gnss/observation_file.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/receiver_style.h"
#include "gnss/receiver_systems.h"
#include "gnss/rover_setup.h"
#include "gnss/style_dialogs.h"
#include "gnss/working_values.h"
#include "geodesy/job_crs_services.h"
#include "geodesy/localsys/active_local_system.h"
#include "platform/core/text.h"
#include "project/data_files.h"
#include "project/job_crs.h"
#include "project/job_crs_block.h"
#include "project/job_file.h"
#include "shell/control_text.h"
#include "shell/framework/control_places.h"
#include "shell/field_validation.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

namespace {

constexpr int kIdsGeograficos[] = {1216, 1219, 1220, 1221, 1222, 1223, 1181, 1182, 1183, 1184};
constexpr int kIdEtiquetaX = 1608, kIdEtiquetaY = 1607, kIdEtiquetaZ = 1609;
constexpr int kIdsTipo[3] = {CDlgConfigurarBase::kIdGeograficas, CDlgConfigurarBase::kIdProyectadas,
                             CDlgConfigurarBase::kIdLocales};

// A landscape screen is too short for one column: name, antenna, kind,
// station and raw recording on the left, the position and buttons on the
// right.
constexpr LugarControl kLugaresApaisado[] = {
    {1824, 4, 15, 86, 9},     {1283, 4, 25, 86, 12},    {1760, 4, 40, 86, 9},     {1052, 4, 50, 40, 12},
    {1147, 48, 49, 43, 29},   {1901, 4, 66, 14, 9},     {2148, 20, 64, 26, 80},   {1661, 4, 83, 86, 10},
    {1053, 4, 95, 86, 12},    {1282, 4, 112, 42, 12},   {1347, 48, 112, 42, 12},  {1244, 95, 15, 86, 10},
    {1245, 95, 26, 86, 10},   {1246, 95, 26, 86, 10},   {1608, 95, 40, 48, 9},    {1216, 95, 49, 18, 12},
    {1219, 115, 49, 16, 12},  {1220, 133, 49, 48, 12},  {1181, 146, 39, 17, 10},  {1182, 164, 39, 17, 10},
    {1289, 95, 49, 86, 12},   {1607, 95, 64, 48, 9},    {1221, 95, 73, 18, 12},   {1222, 115, 73, 16, 12},
    {1223, 133, 73, 48, 12},  {1183, 146, 63, 17, 10},  {1184, 164, 63, 17, 10},  {1287, 95, 73, 86, 12},
    {1609, 95, 88, 86, 9},    {1286, 95, 97, 60, 12},
};

bool Local() { return gConfiguracion.TipoCoordenadas == 3; }

void Mostrar(CWnd* dlg, int id, double v) {
  char t[64] = "";
  if (v != kGPSSinValor) std::snprintf(t, sizeof t, "%0.3lf", v);
  FijarTextoControl(dlg, id, t);
}

double Numero(CWnd* dlg, int id) {
  char t[64] = "";
  dlg->GetDlgItemText(id, t, sizeof t);
  return std::atof(t);
}

void Error(int indice) { MensajeError(ObtenerMensaje(1, 6, indice)); }

}  // namespace

CDlgConfigurarBase::CDlgConfigurarBase(CWnd* padre, int modo) : CDlgBase(kPlantilla, padre), modo_(modo) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgConfigurarBase::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 3, 18));
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kLugaresApaisado);
  struct {
    int id, grupo, indice;
  } textos[] = {{1760, 3, 19},   {1824, 3, 20},     {kIdGeograficas, 9, 170}, {kIdProyectadas, 3, 65},
                {kIdLocales, 3, 23}, {kIdPostproceso, 3, 7}, {kIdAuto, 3, 24},   {kIdIniciar, 2, 58},
                {kIdEtiquetaX, 6, 115}, {kIdEtiquetaY, 6, 116}, {kIdEtiquetaZ, 9, 151}, {1901, 1, 42}};
  for (const auto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(1, t.grupo, t.indice));
  FijarTextoControl(this, kIdNorte, "N");
  FijarTextoControl(this, kIdSur, "S");
  FijarTextoControl(this, kIdEste, "E");
  FijarTextoControl(this, kIdOeste, "W");
  antena_.SubclassDlgItem(kIdAntena, this);
  antena_.LoadBitmaps(486, 488, 489, 486);
  estaciones_.SubclassDlgItem(kIdEstacion, this);
  for (int i = 0; i < 32; ++i) {
    char t[8];
    std::snprintf(t, sizeof t, "%d", i);
    estaciones_.AddString(t);
  }
  estaciones_.SetCurSel(0);
  if (!Preparar()) EndDialog(kBaseSinPreparar);
  return TRUE;
}

void CDlgConfigurarBase::ProponerFicheroBruto() {
  EstiloGPS estilo;
  FijarRutaEstiloGPS(estilo, rutaEstilo);
  if (!LeerEstiloGPS(estilo)) return;
  char marca[kLongitudMarcaFechaHora];
  MarcaFechaHora(marca);
  char t[64];
  std::snprintf(t, sizeof t, "%s-%0.0lf", marca, estilo.intervalo);
  FijarTextoControl(this, kIdFicheroBruto, t);
}

int CDlgConfigurarBase::Preparar() {
  const bool postproceso = GPSPermitePostproceso() != 0;
  if (!postproceso) {
    GetDlgItem(kIdPostproceso)->EnableWindow(FALSE);
    GetDlgItem(kIdFicheroBruto)->EnableWindow(FALSE);
  }
  if (!ObtenerFicheroPuntos(ficheroPuntos_)) return 0;
  EstiloGPS estilo;
  FijarRutaEstiloGPS(estilo, rutaEstilo);
  if (!LeerEstiloGPS(estilo)) return 0;
  if (estilo.postproceso) {
    CheckDlgButton(kIdPostproceso, BST_CHECKED);
    ProponerFicheroBruto();
  } else {
    CheckDlgButton(kIdPostproceso, BST_UNCHECKED);
    GetDlgItem(kIdFicheroBruto)->EnableWindow(FALSE);
  }
  PonerHemisferios(1, 1);
  FijarTextoControl(this, kIdNombre, "");
  Mostrar(this, kIdAltura, estilo.alturaAntena);
  gAlturaAntena = estilo.alturaAntena;
  gDesfaseAntena = estilo.desfaseAntena;
  alturaEstilo_ = estilo.alturaAntena;
  if (modo_ != 2) {
    for (int id : {kIdCota, kIdX, kIdY, 1216, 1219, 1220, 1221, 1222, 1223})
      if (CWnd* c = GetDlgItem(id)) c->SendMessage(EM_SETREADONLY, TRUE, 0);
    for (int id : {kIdNorte, kIdSur, kIdEste, kIdOeste}) GetDlgItem(id)->EnableWindow(FALSE);
  }
  GetDlgItem(Local() ? kIdProyectadas : kIdLocales)->ShowWindow(SW_HIDE);
  tipo_ = Local() ? 2 : 1;
  if (modo_ == 0) {
    const int n = ContarRegistrosFichero(ficheroPuntos_);
    RegistroPunto ultimo;
    char nombre[kLongitudNombrePunto];
    if (n > 0 && LeerRegistroFichero(ficheroPuntos_, kDatosPunto, &ultimo, n - 1))
      SiguienteNombrePunto(nombre, ultimo.Nombre);
    else
      plat::CopyBounded(nombre, sizeof nombre, ObtenerMensaje(1, 6, 136));
    FijarTextoControl(this, kIdNombre, nombre);
  } else {
    GetDlgItem(kIdAuto)->ShowWindow(SW_HIDE);
  }
  if (modo_ == 1) {
    double x = xPunto, y = yPunto, z = zPunto;
    if (tipo_ == 2) {
      local_[0] = x, local_[1] = y, local_[2] = z;
      if (!QuitarSistemaLocal(&x, &y, &z, 1, 0)) return Error(120), 0;
      proyectada_[0] = x, proyectada_[1] = y, proyectada_[2] = z;
    } else {
      proyectada_[0] = x, proyectada_[1] = y, proyectada_[2] = z;
      if (!AplicarSistemaLocal(&x, &y, &z, 1, 0)) return Error(121), 0;
      local_[0] = x, local_[1] = y, local_[2] = z;
    }
    if (!PosicionGPSDesdeProyecto(&latitud_, &longitud_, &altura_, proyectada_[0], proyectada_[1], proyectada_[2]))
      return Error(137), 0;
    FijarTextoControl(this, kIdNombre, nombrePunto);
  } else if (modo_ == 2) {
    PosicionGPS p;
    p.aplicarDesplazamientos = 0;
    if (!ObtenerPosicionGPS(p)) {
      MensajeError(ObtenerMensaje(1, 5, 33));
      return 0;
    }
    latitud_ = p.latitud, longitud_ = p.longitud, altura_ = p.altura;
    proyectada_[0] = p.xProyectada, proyectada_[1] = p.yProyectada, proyectada_[2] = p.zProyectada;
    local_[0] = p.x, local_[1] = p.y, local_[2] = p.z;
  }
  for (int i = 0; i < 3; ++i) CheckDlgButton(kIdsTipo[i], i == tipo_ ? BST_CHECKED : BST_UNCHECKED);
  MostrarTipo();
  return 1;
}

void CDlgConfigurarBase::PonerHemisferios(int norte, int este) {
  CheckDlgButton(kIdNorte, norte ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kIdSur, norte ? BST_UNCHECKED : BST_CHECKED);
  CheckDlgButton(kIdEste, este ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kIdOeste, este ? BST_UNCHECKED : BST_CHECKED);
}

void CDlgConfigurarBase::MostrarTipo() {
  const bool geo = tipo_ == 0;
  for (int id : kIdsGeograficos) GetDlgItem(id)->ShowWindow(geo ? SW_SHOW : SW_HIDE);
  for (int id : {kIdX, kIdY}) GetDlgItem(id)->ShowWindow(geo ? SW_HIDE : SW_SHOW);
  struct {
    int x, y, z;
  } etiquetas[3] = {{115, 116, 151}, {152, 153, gConfiguracion.TipoAltitud == 2 ? 150 : 151}, {147, 148, 149}};
  const int grupoX = geo ? 6 : 9;
  FijarTextoControl(this, kIdEtiquetaX, ObtenerMensaje(1, grupoX, etiquetas[tipo_].x));
  FijarTextoControl(this, kIdEtiquetaY, ObtenerMensaje(1, grupoX, etiquetas[tipo_].y));
  FijarTextoControl(this, kIdEtiquetaZ, ObtenerMensaje(1, 9, etiquetas[tipo_].z));
  MostrarValores();
  ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CDlgConfigurarBase::MostrarValores() {
  if (tipo_ == 0) {
    MostrarCampoGeografico(this, kCamposLatitud, latitud_);
    MostrarCampoGeografico(this, kCamposLongitud, longitud_);
    Mostrar(this, kIdCota, altura_);
    return;
  }
  const double* v = tipo_ == 1 ? proyectada_ : local_;
  Mostrar(this, kIdX, v[0]);
  Mostrar(this, kIdY, v[1]);
  Mostrar(this, kIdCota, v[2]);
}

int CDlgConfigurarBase::ValidarCoordenadas() {
  if (tipo_ == 0) {
    if (!ValidarCampoGeografico(this, kCamposLatitud) || !ValidarCampoGeografico(this, kCamposLongitud)) return 0;
  } else if (!ValidarControl(this, kIdX, kCampoReal, kGPSSinValor, kGPSSinValor) ||
             !ValidarControl(this, kIdY, kCampoReal, kGPSSinValor, kGPSSinValor)) {
    return 0;
  }
  return ValidarControl(this, kIdCota, kCampoReal, kGPSSinValor, kGPSSinValor);
}

// Only typed entries are read: in the other modes the values come from the
// program and the fields only show them.
int CDlgConfigurarBase::ConvertirEntradas() {
  if (tipo_ == 0) {
    const double lat = LeerCampoGeografico(this, kCamposLatitud), lon = LeerCampoGeografico(this, kCamposLongitud);
    const double h = Numero(this, kIdCota);
    double x, y, z;
    if (!ProyectarPosicionGPS(&x, &y, &z, lat, lon, h)) return Error(118), 0;
    double lx = x, ly = y, lz = z;
    if (Local() && HayLocalizacionDirecta() && !AplicarSistemaLocal(&lx, &ly, &lz, 1, 0)) return Error(119), 0;
    latitud_ = lat, longitud_ = lon, altura_ = h;
    proyectada_[0] = x, proyectada_[1] = y, proyectada_[2] = z;
    local_[0] = lx, local_[1] = ly, local_[2] = lz;
    return 1;
  }
  double x = Numero(this, kIdX), y = Numero(this, kIdY), z = Numero(this, kIdCota);
  double p[3] = {x, y, z}, l[3] = {x, y, z};
  if (tipo_ == 2) {
    if (!QuitarSistemaLocal(&p[0], &p[1], &p[2], 1, 0)) return Error(120), 0;
  } else if (Local() && HayLocalizacionDirecta() && !AplicarSistemaLocal(&l[0], &l[1], &l[2], 1, 0)) {
    return Error(121), 0;
  }
  double lat, lon, h;
  if (!PosicionGPSDesdeProyecto(&lat, &lon, &h, p[0], p[1], p[2])) return Error(122), 0;
  latitud_ = lat, longitud_ = lon, altura_ = h;
  for (int i = 0; i < 3; ++i) proyectada_[i] = p[i], local_[i] = l[i];
  return 1;
}

void CDlgConfigurarBase::CambiarTipo(int tipo) {
  if (tipo == tipo_) return;
  if (modo_ == 2 && (!ValidarCoordenadas() || !ConvertirEntradas())) {
    for (int i = 0; i < 3; ++i) CheckDlgButton(kIdsTipo[i], i == tipo_ ? BST_CHECKED : BST_UNCHECKED);
    return;
  }
  tipo_ = tipo;
  MostrarTipo();
}

void CDlgConfigurarBase::Auto() {
  PosicionGPS p;
  p.aplicarDesplazamientos = 0;
  if (!ObtenerPosicionGPS(p)) {
    MensajeError(ObtenerMensaje(1, 5, 33));
    return;
  }
  auto_ = p;
  hayAuto_ = true;
  latitud_ = p.latitud, longitud_ = p.longitud, altura_ = p.altura;
  proyectada_[0] = p.xProyectada, proyectada_[1] = p.yProyectada, proyectada_[2] = p.zProyectada;
  local_[0] = p.x, local_[1] = p.y, local_[2] = p.z;
  MostrarValores();
}

BOOL CDlgConfigurarBase::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED) {
    for (int i = 0; i < 3; ++i)
      if (id == kIdsTipo[i]) {
        CDlgBase::OnCommand(wParam, lParam);
        CambiarTipo(i);
        return TRUE;
      }
    switch (id) {
      case kIdAntena:
        MostrarAntena(0, this);
        Mostrar(this, kIdAltura, gAlturaAntena);
        return TRUE;
      case kIdAuto:
        Auto();
        return TRUE;
      case kIdIniciar:
        Iniciar();
        return TRUE;
      case kIdPostproceso: {
        BOOL r = CDlgBase::OnCommand(wParam, lParam);
        const bool activo = IsDlgButtonChecked(kIdPostproceso) == BST_CHECKED;
        GetDlgItem(kIdFicheroBruto)->EnableWindow(activo);
        if (activo) ProponerFicheroBruto();
        return r;
      }
      default:
        break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgConfigurarBase::OnOK() { MensajeInformacion(ObtenerMensaje(1, 6, 135)); }

void CDlgConfigurarBase::OnCancel() {
  MensajeAviso(ObtenerMensaje(1, 6, 132));
  CDlgBase::OnCancel();
}

int CDlgConfigurarBase::ValidarCampos() {
  const bool postproceso = IsDlgButtonChecked(kIdPostproceso) == BST_CHECKED;
  if (!ValidarControl(this, kIdNombre, kCampoNombre, 1, 32) ||
      !ValidarControl(this, kIdAltura, kCampoReal, kGPSSinValor, kGPSSinValor) ||
      (modo_ == 2 && !ValidarCoordenadas()) ||
      (postproceso && !ValidarControl(this, kIdFicheroBruto, kCampoNombre, 1, 32)))
    return 0;
  // The antenna height typed is the one the base is started with.
  gAlturaAntena = Numero(this, kIdAltura);
  if (std::fabs(std::fabs(gAlturaAntena) - std::fabs(alturaEstilo_)) < 0.001 &&
      !PreguntaSiNo(ObtenerMensaje(1, 6, 134)))
    return 0;
  return 1;
}

void CDlgConfigurarBase::Iniciar() {
  if (!ValidarCampos()) return;
  if (modo_ == 2 && !ConvertirEntradas()) return;
  const bool local = Local() && HayLocalizacionDirecta();
  const double* trabajo = local ? local_ : proyectada_;
  if (modo_ != 0) {
    PosicionGPS p;
    p.aplicarSistemaLocal = 0, p.aplicarDesplazamientos = 0;
    if (!ObtenerPosicionGPS(p)) return Error(126);
    if (std::hypot(p.xProyectada - proyectada_[0], p.yProyectada - proyectada_[1]) > kDistanciaMaximaBase)
      return Error(127);
  }
  char texto[64] = "";
  GetDlgItemText(kIdNombre, texto, sizeof texto);
  char nombre[9];
  plat::CopyBounded(nombre, sizeof nombre, texto);
  NombrePuntoSeguro(nombre);

  EstiloGPS estilo;
  FijarRutaEstiloGPS(estilo, rutaEstilo);
  if (!LeerEstiloGPS(estilo)) return;
  const bool postproceso = IsDlgButtonChecked(kIdPostproceso) == BST_CHECKED;
  char bruto[33] = "";
  if (postproceso) GetDlgItemText(kIdFicheroBruto, bruto, sizeof bruto);
  estilo.postproceso = postproceso ? 1 : 0;
  // The base style keeps the antenna the base was started with: it becomes
  // the current style below.
  estilo.alturaAntena = gAlturaAntena;
  if (!GrabarEstiloGPS(estilo)) return;

  PosicionBaseGPS base;
  LimpiarPosicionBaseGPS(base);
  base.latitud = latitud_, base.longitud = longitud_;
  if (altura_ != kGPSSinValor) base.altura = altura_ + gDesfaseAntena + gAlturaAntena;
  plat::CopyBounded(base.nombre, sizeof base.nombre, nombre);
  base.numero = estaciones_.GetCurSel();
  const ParametrosEstiloGPS parametros = ParteReceptor(estilo);
  int r = 0;
  for (int intento = 0; intento < 3 && r != 1 && r != -1; ++intento) r = GPSConfigurarBase(&parametros, &base);
  if (r != 1) return Error(128);

  if (postproceso) GPSIniciarGrabacionBase(&parametros, &base, nombre, "Base_RTK");
  MensajeInformacion(ObtenerMensaje(1, 6, 130));
  if (modo_ != 1 && trabajo[0] != kGPSSinValor && trabajo[1] != kGPSSinValor) {
    RegistroPunto punto;
    plat::CopyBounded(punto.Nombre, sizeof punto.Nombre, nombre);
    punto.X = trabajo[0], punto.Y = trabajo[1], punto.Z = trabajo[2];
    plat::CopyBounded(punto.Codigo, sizeof punto.Codigo, "_000_");
    if (!AnadirRegistroFichero(ficheroPuntos_, kDatosPunto, &punto)) MensajeError(ObtenerMensaje(0, 3, 20));
  }
  if (!CargarEstiloGPS(gConfiguracion.EstiloBase)) return;
  ReiniciarPosicionBaseRecibida();
  // Points measured from now on belong to this base whether or not the job
  // file takes the cleared offsets: a failed write is said, not hidden.
  SistemaCoordenadasProyecto s;
  if (LeerSistemaCoordenadasProyecto(s)) {
    s.dX = s.dY = s.dZ = 0.0;
    if (!GrabarSistemaCoordenadasProyecto(s)) MensajeError(ObtenerMensaje(1, 6, 138));
  } else {
    MensajeError(ObtenerMensaje(1, 6, 138));
  }
  for (double& d : gDesplazamientosProyecto) d = 0.0;
  plat::CopyBounded(gNombreBase, sizeof gNombreBase, nombre);
  PosicionGPS p;
  if (modo_ == 0) {
    if (hayAuto_) p = auto_;
  } else {
    p.latitud = latitud_, p.longitud = longitud_, p.altura = altura_;
    p.x = trabajo[0], p.y = trabajo[1], p.z = trabajo[2];
    plat::CopyBounded(p.textoSolucion, sizeof p.textoSolucion, "-");
  }
  CFicheroGPS fichero;
  fichero.GrabarPunto('P', "_000_", nombre, "-", gNombreBase, ficheroPuntos_, gAlturaAntena, p);
  EndDialog(kBaseIniciada);
}
