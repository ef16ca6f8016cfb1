#include "gnss/base_geographic_dialog.h"

#include <cstdio>
#include <cstdlib>

#include "gnss/antenna_dialog.h"
#include "gnss/current_position.h"
#include "gnss/geographic_entry.h"
#include "gnss/measuring_bar.h"
#include "gnss/observation_file.h"
#include "gnss/receiver_services.h"
#include "gnss/receiver_systems.h"
#include "gnss/rover_setup.h"
#include "gnss/working_values.h"
#include "platform/core/text.h"
#include "project/data_files.h"
#include "project/job_file.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"
#include "shell/settings_record.h"

namespace {

// A landscape screen: the position and the point on the left, the results
// and the commands on the right.
constexpr LugarControl kLugaresApaisado[] = {
    {1796, 4, 14, 60, 9},  {1216, 4, 23, 18, 12},   {1219, 24, 23, 16, 12},  {1220, 42, 23, 62, 12},
    {1181, 66, 13, 18, 10}, {1182, 86, 13, 18, 10},  {1538, 4, 38, 60, 9},   {1221, 4, 47, 18, 12},
    {1222, 24, 47, 16, 12}, {1223, 42, 47, 62, 12},  {1183, 66, 37, 18, 10},  {1184, 86, 37, 18, 10},
    {1797, 4, 60, 56, 9},   {1286, 4, 69, 50, 12},   {1147, 62, 60, 43, 29},  {1798, 4, 92, 50, 9},
    {1283, 4, 101, 50, 12}, {1642, 58, 92, 50, 9},   {1120, 58, 101, 50, 12}, {1579, 112, 14, 25, 21},
    {1258, 140, 13, 41, 11}, {1257, 140, 25, 41, 11}, {1614, 112, 38, 69, 9}, {1077, 112, 47, 69, 12},
    {1615, 112, 61, 69, 9}, {1078, 112, 70, 69, 12}, {1616, 112, 84, 69, 9},  {1079, 112, 93, 69, 12},
};

void TextosEjes(const char** x, const char** y, const char** z) {
  if (gConfiguracion.TipoCoordenadas == 3) {
    *x = ObtenerMensaje(1, 9, 147), *y = ObtenerMensaje(1, 9, 148), *z = ObtenerMensaje(1, 9, 149);
    return;
  }
  *x = ObtenerMensaje(1, 9, 152), *y = ObtenerMensaje(1, 9, 153);
  *z = ObtenerMensaje(1, 9, gConfiguracion.TipoAltitud == 1 ? 151 : 150);
}

}  // namespace

CDlgBaseLatitudLongitud::CDlgBaseLatitudLongitud(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  CDlgBase* base = this;
  RegistrarRefresco(CrearBarraMedicion, base, 0, ActualizarBarraMedicion, base, 0, nullptr, nullptr, 0);
}

BOOL CDlgBaseLatitudLongitud::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 6, 41));
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kLugaresApaisado);
  if (!ObtenerFicheroPuntos(ficheroPuntos_)) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  struct {
    int id, grupo, indice;
  } textos[] = {{1796, 6, 42}, {1538, 6, 43}, {1797, 6, 44}, {1798, 1, 68}, {1642, 2, 61},
                {kIdCalcular, 1, 87}, {kIdGrabar, 1, 69}};
  for (const auto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(1, t.grupo, t.indice));
  const char *ex, *ey, *ez;
  TextosEjes(&ex, &ey, &ez);
  FijarTextoControl(this, 1614, ex);
  FijarTextoControl(this, 1615, ey);
  FijarTextoControl(this, 1616, ez);
  FijarTextoControl(this, 1181, "N");
  FijarTextoControl(this, 1182, "S");
  FijarTextoControl(this, 1183, "E");
  FijarTextoControl(this, 1184, "W");
  CheckDlgButton(1181, BST_CHECKED);
  CheckDlgButton(1183, BST_CHECKED);
  FijarTextoControl(this, kIdAltura, "0.000");
  FijarTextoControl(this, 1216, "00");
  FijarTextoControl(this, 1221, "000");
  for (int id : {1219, 1222}) FijarTextoControl(this, id, "00");
  for (int id : {1220, 1223}) FijarTextoControl(this, id, "0.000");
  FijarTextoControl(this, kIdEscala, "1.0000000");
  for (int id : {kIdEscala, 1646, 1536})
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_HIDE);
  gps_.SubclassDlgItem(kIdGPS, this);
  gps_.LoadBitmaps(473, 474, 479, 473);
  antena_.SubclassDlgItem(kIdAntena, this);
  antena_.LoadBitmaps(486, 488, 489, 486);
  return TRUE;
}

BOOL CDlgBaseLatitudLongitud::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdCalcular:
        Calcular();
        return TRUE;
      case kIdGPS:
        PosicionReceptor();
        return TRUE;
      case kIdGrabar:
        Grabar();
        return TRUE;
      case kIdAntena:
        MostrarAntena(1, this);
        return TRUE;
      default:
        break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgBaseLatitudLongitud::MostrarResultados() {
  const double v[3] = {x_, y_, z_};
  const int ids[3] = {kIdX, kIdY, kIdZ};
  for (int i = 0; i < 3; ++i) {
    char t[32] = "";
    if (calculado_) std::snprintf(t, sizeof t, "%0.3lf", v[i]);
    FijarTextoControl(this, ids[i], t);
  }
}

// Degrees from 0 with the hemisphere from the radios, and an ellipsoidal
// height below 0 where the geoid lies below the ellipsoid.
void CDlgBaseLatitudLongitud::Calcular() {
  if (!ValidarCampoGeografico(this, kCamposLatitud) || !ValidarCampoGeografico(this, kCamposLongitud) ||
      !ValidarControl(this, kIdAltura, kCampoReal, kGPSSinValor, kGPSSinValor))
    return;
  calculado_ = false;
  MostrarResultados();
  const double lat = LeerCampoGeografico(this, kCamposLatitud), lon = LeerCampoGeografico(this, kCamposLongitud);
  char t[64] = "";
  GetDlgItemText(kIdAltura, t, sizeof t);
  double x, y, z;
  if (!ProyectarPosicionGPS(&x, &y, &z, lat, lon, std::atof(t)) || !AplicarSistemaLocal(&x, &y, &z, 1, 1)) {
    MensajeError(ObtenerMensaje(1, 6, 47));
    return;
  }
  x_ = x, y_ = y, z_ = z;
  calculado_ = true;
  MostrarResultados();
}

void CDlgBaseLatitudLongitud::PosicionReceptor() {
  PosicionGPS p;
  if (!ObtenerPosicionGPS(p)) {
    MensajeError(ObtenerMensaje(1, 5, 33));
    return;
  }
  char nombre[64] = "";
  GetDlgItemText(kIdNombre, nombre, sizeof nombre);
  char punto[9];
  plat::CopyBounded(punto, sizeof punto, nombre[0] ? nombre : ObtenerMensaje(1, 6, 46));
  NombrePuntoSeguro(punto);
  CFicheroGPS fichero;
  fichero.GrabarPunto('B', "_009_", punto, "-", gNombreBase, ficheroPuntos_, gAlturaAntena, p);
  MostrarCampoGeografico(this, kCamposLatitud, p.latitud);
  MostrarCampoGeografico(this, kCamposLongitud, p.longitud);
  char t[32];
  std::snprintf(t, sizeof t, "%0.3lf", p.altura);
  FijarTextoControl(this, kIdAltura, t);
  x_ = p.x, y_ = p.y, z_ = p.z;
  calculado_ = true;
  MostrarResultados();
}

void CDlgBaseLatitudLongitud::Grabar() {
  if (!calculado_) return;
  if (!ValidarControl(this, kIdNombre, kCampoNombre, 1, 32) || !ValidarControl(this, kIdCodigo, kCampoNombre, 0, 256))
    return;
  RegistroPunto r;
  GetDlgItemText(kIdNombre, r.Nombre, sizeof r.Nombre);
  // A blank would split the line and the point would read back wrong.
  NombrePuntoSeguro(r.Nombre);
  GetDlgItemText(kIdCodigo, r.Codigo, sizeof r.Codigo);
  r.X = x_, r.Y = y_, r.Z = z_;
  if (!AnadirRegistroFichero(ficheroPuntos_, kDatosPunto, &r)) {
    // The computed point stays for another try.
    MensajeError(ObtenerMensaje(0, 3, 20));
    return;
  }
  ReproducirSonido(gConfiguracion.SonidoGrabacion);
  calculado_ = false;
  MostrarResultados();
  MensajeInformacion(ObtenerMensaje(1, 7, 72));
}
