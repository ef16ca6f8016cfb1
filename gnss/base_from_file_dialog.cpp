#include "gnss/base_from_file_dialog.h"

#include <strings.h>

#include "gnss/base_setup_dialog.h"
#include "platform/core/text.h"
#include "project/data_files.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/current_job.h"
#include "project/typed_access.h"
#include "shell/control_text.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

// A landscape screen: a shorter list, the search below it.
constexpr LugarControl kLugaresApaisado[] = {
    {1102, 4, 27, 177, 84}, {1258, 4, 115, 130, 12}, {1647, 138, 114, 43, 14}};

}  // namespace

CDlgBaseDesdeFichero::CDlgBaseDesdeFichero(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgBaseDesdeFichero::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 1, 12));
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kLugaresApaisado);
  FijarTextoControl(this, 1825, ObtenerMensaje(1, 7, 1));
  FijarTextoControl(this, 1050, ObtenerMensaje(1, 3, 71));
  FijarTextoControl(this, 1054, ObtenerMensaje(1, 1, 26));
  FijarTextoControl(this, kIdBuscar, ObtenerMensaje(1, 3, 69));
  CheckDlgButton(1054, BST_CHECKED);
  for (int id : {1050, 1054, 1266, 1267})
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_HIDE);
  lista_.SubclassDlgItem(kIdLista, this);
  char ruta[kLongitudRutaProyecto];
  if (ObtenerFicheroProyecto(ruta, kComponentePuntos, gFicheroProyecto) == 1 && ContarRegistrosFichero(ruta) > 0) {
    if (LeerFicheroPuntos(puntos_, ruta) != 1) {
      MensajeError(ObtenerMensaje(1, 7, 4));
      EndDialog(IDCANCEL);
      return TRUE;
    }
  }
  for (int i = 0; i < puntos_.Numero(); ++i) lista_.AddString(puntos_.Elemento(i).Nombre);
  return TRUE;
}

void CDlgBaseDesdeFichero::Configurar(int i) {
  const RegistroPunto& r = puntos_.Elemento(i);
  CDlgConfigurarBase base(this, 1);
  plat::CopyBounded(base.rutaEstilo, sizeof base.rutaEstilo, rutaEstilo);
  plat::CopyBounded(base.nombrePunto, sizeof base.nombrePunto, r.Nombre);
  base.xPunto = r.X, base.yPunto = r.Y, base.zPunto = r.Z;
  if (base.DoModal() == kBaseIniciada) EndDialog(kBaseIniciada);
}

void CDlgBaseDesdeFichero::Buscar() {
  char texto[64] = "";
  GetDlgItemText(kIdBuscarTexto, texto, sizeof texto);
  if (!texto[0]) return MensajeError(ObtenerMensaje(1, 7, 5));
  if (puntos_.Numero() == 0) return MensajeAviso(ObtenerMensaje(1, 7, 8));
  for (int i = 0; i < puntos_.Numero(); ++i)
    if (strcasecmp(puntos_.Elemento(i).Nombre, texto) == 0) {
      lista_.SetCurSel(i);
      return Configurar(i);
    }
  MensajeAviso(ObtenerMensaje(1, 7, 9));
}

BOOL CDlgBaseDesdeFichero::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kIdBuscar && HIWORD(wParam) == BN_CLICKED) {
    Buscar();
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgBaseDesdeFichero::OnOK() {
  if (puntos_.Numero() == 0) return MensajeError(ObtenerMensaje(1, 7, 12));
  const int i = lista_.GetCurSel();
  if (i < 0) return MensajeError(ObtenerMensaje(1, 7, 10));
  Configurar(i);
}
