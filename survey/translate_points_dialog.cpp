#include "survey/translate_points_dialog.h"

#include <cstdio>
#include <cstdlib>

#include "gnss/coordinate_entry.h"
#include "gnss/geographic_entry.h"
#include "project/coordinate_labels.h"
#include "project/current_job.h"
#include "project/job_file.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "survey/point_moves.h"

namespace {

constexpr double kSinLimite = -99999999.0;
constexpr int kIdTitulos[3] = {1614, 1615, 1616}, kIdTitulosDestino[3] = {1378, 1379, 1380};
constexpr int kIdOrigen[3] = {CDlgTrasladarPuntos::kIdOrigenX, CDlgTrasladarPuntos::kIdOrigenY,
                              CDlgTrasladarPuntos::kIdOrigenZ};
constexpr int kIdDestino[3] = {CDlgTrasladarPuntos::kIdDestinoX, CDlgTrasladarPuntos::kIdDestinoY,
                               CDlgTrasladarPuntos::kIdDestinoZ};

// Landscape: the origin on the left, mode and destination on the right,
// each caption above its field.
constexpr LugarControl kApaisado[] = {
    {1458, 4, 14, 90, 84},   {1262, 72, 13, 19, 11},  {1614, 8, 26, 82, 10},   {1451, 8, 37, 82, 12},
    {1615, 8, 50, 82, 10},   {1452, 8, 61, 82, 12},   {1616, 8, 74, 82, 10},   {1453, 8, 85, 82, 12},
    {1489, 98, 14, 88, 22},  {1145, 102, 23, 40, 10}, {1718, 144, 23, 40, 10}, {1575, 98, 38, 88, 84},
    {1378, 102, 48, 80, 10}, {1454, 102, 59, 80, 12}, {1379, 102, 72, 80, 10}, {1455, 102, 83, 80, 12},
    {1380, 102, 96, 80, 10}, {1456, 102, 107, 80, 12},
};

double Leer(CWnd* dlg, int id) {
  char t[300] = "";
  dlg->GetDlgItemText(id, t, sizeof t);
  return std::atof(t);
}

void Ejes(char e[3][kLongitudNombreCoordenada]) { NombresCoordenadas(e[0], e[1], e[2]); }

}  // namespace

CDlgTrasladarPuntos::CDlgTrasladarPuntos(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonAceptar();
  AnadirBotonCancelar();
}

int CDlgTrasladarPuntos::FijarPuntos(const CVectorBloques<RegistroPunto>& puntos) {
  std::vector<RegistroPunto> p;
  for (int i = 0; i < puntos.Numero(); ++i) p.push_back(puntos[i]);
  marcados_ = PuntosMarcados(p.data(), static_cast<int>(p.size()));
  return marcados_.empty() ? 0 : 1;
}

BOOL CDlgTrasladarPuntos::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 2, 65));
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  if (ObtenerFicheroProyecto(ruta_, 4, gFicheroProyecto) != 1) {
    MensajeError(ObtenerMensaje(0, 4, 36));
    EndDialog(IDCANCEL);
    return TRUE;
  }
  FijarTextoControl(this, kIdGrupoModo, ObtenerMensaje(0, 2, 86));
  FijarTextoControl(this, kIdAbsoluto, ObtenerMensaje(0, 2, 68));
  FijarTextoControl(this, kIdRelativo, ObtenerMensaje(0, 2, 69));
  FijarTextoControl(this, kIdGrupoOrigen, ObtenerMensaje(0, 2, 54));
  char e[3][kLongitudNombreCoordenada];
  Ejes(e);
  for (int i = 0; i < 3; ++i) {
    FijarTextoControl(this, kIdTitulos[i], e[i]);
    FijarTextoControl(this, kIdOrigen[i], "0.000");
    FijarTextoControl(this, kIdDestino[i], "0.000");
  }
  CheckRadioButton(kIdAbsoluto, kIdRelativo, kIdAbsoluto);
  Rotular();
  return TRUE;
}

void CDlgTrasladarPuntos::Rotular() {
  char t[400];
  std::snprintf(t, sizeof t, "%s (%s)", ObtenerMensaje(0, 2, 66), modo_ ? ObtenerMensaje(1, 9, 169) : ObtenerMensaje(1, 1, 42));
  FijarTextoControl(this, kIdGrupoDestino, t);
  char e[3][kLongitudNombreCoordenada];
  Ejes(e);
  for (int i = 0; i < 3; ++i) {
    if (modo_) std::snprintf(t, sizeof t, "%s %s", ObtenerMensaje(0, 2, 85), e[i]);
    else std::snprintf(t, sizeof t, "%s", e[i]);
    FijarTextoControl(this, kIdTitulosDestino[i], t);
  }
}

BOOL CDlgTrasladarPuntos::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdElegir:
        Elegir();
        return TRUE;
      case kIdAbsoluto:
      case kIdRelativo:
        modo_ = LOWORD(wParam) == kIdRelativo ? 1 : 0;
        Rotular();
        return TRUE;
      default:
        break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgTrasladarPuntos::Elegir() {
  EntradaCoordenadas e;
  e.x = Leer(this, kIdOrigenX), e.y = Leer(this, kIdOrigenY), e.z = Leer(this, kIdOrigenZ);
  if (PedirCoordenadas(e) != IDOK) return;
  const double v[3] = {e.x, e.y, e.z};
  for (int i = 0; i < 3; ++i) {
    char t[64];
    std::snprintf(t, sizeof t, "%0.3lf", v[i]);
    FijarTextoControl(this, kIdOrigen[i], t);
  }
}

void CDlgTrasladarPuntos::OnOK() {
  // A typo read as 0 would shift by the whole destination: refuse it first.
  for (int i = 0; i < 3; ++i)
    if (!ValidarControl(this, kIdOrigen[i], kCampoReal, kSinLimite, kSinLimite) ||
        !ValidarControl(this, kIdDestino[i], kCampoReal, kSinLimite, kSinLimite))
      return;
  PuntoXYZ s(Leer(this, kIdDestinoX), Leer(this, kIdDestinoY), Leer(this, kIdDestinoZ));
  if (modo_ == 0) {
    s.x -= Leer(this, kIdOrigenX);
    s.y -= Leer(this, kIdOrigenY);
    s.z -= Leer(this, kIdOrigenZ);
  }
  if (TrasladarPuntosFichero(ruta_, marcados_, s)) MensajeInformacion(ObtenerMensaje(0, 4, 79));
  else MensajeError(ObtenerMensaje(0, 4, 37));
  EndDialog(IDOK);
}
