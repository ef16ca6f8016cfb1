#include "project/record_pickers.h"

#include <cstdio>

#include "platform/core/text.h"
#include "project/current_job.h"
#include "project/file_browser_screen.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/typed_access.h"
#include "shell/control_text.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"

namespace {

int LeerRegistros(CVectorBloques<RegistroBase>& v, const char* ruta) { return LeerFicheroBasesVector(v, ruta); }
int LeerRegistros(CVectorBloques<RegistroPunto>& v, const char* ruta) { return LeerFicheroPuntos(v, ruta); }

// A landscape screen: the coordinates beside the list.
constexpr LugarControl kLugaresApaisado[] = {
    {1920, 28, 17, 153, 10}, {1395, 4, 32, 100, 94},  {1614, 110, 35, 12, 10}, {1077, 124, 33, 57, 12},
    {1615, 110, 51, 12, 10}, {1078, 124, 49, 57, 12}, {1616, 110, 67, 12, 10}, {1079, 124, 65, 57, 12},
    {1024, 110, 112, 40, 12}};

void MostrarNumero(CWnd* d, int id, double v) {
  char t[64];
  std::snprintf(t, sizeof t, "%0.3lf", v);
  d->SetDlgItemText(id, t);
}

}  // namespace

template <class R>
CDlgSeleccionRegistro<R>::CDlgSeleccionRegistro(int plantilla, CWnd* padre, int componente, int errorLectura,
                                                int sinEleccion, const char* carpeta)
    : CDlgBase(plantilla, padre),
      componente_(componente),
      errorLectura_(errorLectura),
      sinEleccion_(sinEleccion),
      carpeta_(carpeta) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

template <class R>
int CDlgSeleccionRegistro<R>::Cargar(const char* ruta) {
  CVectorBloques<R> leidos{128};
  if (LeerRegistros(leidos, ruta) != 1) {
    MensajeError(ObtenerMensaje(0, 4, errorLectura_));
    return 0;
  }
  registros_ = std::move(leidos);
  plat::CopyBounded(ruta_, sizeof ruta_, ruta);
  NombreDeRuta(nombre_, ruta_);
  elegido = R{};
  return 1;
}

template <class R>
int CDlgSeleccionRegistro<R>::CargarDelProyecto() {
  elegido = R{};
  char ruta[kLongitudRutaProyecto];
  if (ObtenerFicheroProyecto(ruta, componente_, gFicheroProyecto) != 1) {
    registros_.Vaciar();
    ruta_[0] = '\0';
    plat::CopyBounded(nombre_, sizeof nombre_, "?");
    return 1;
  }
  return Cargar(ruta);
}

template <class R>
void CDlgSeleccionRegistro<R>::Iniciar(bool conOtro) {
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kLugaresApaisado);
  FijarTextoControl(this, kIdTituloX, ObtenerMensaje(1, 5, 42));
  FijarTextoControl(this, kIdTituloY, ObtenerMensaje(1, 5, 43));
  FijarTextoControl(this, kIdTituloZ, ObtenerMensaje(1, 5, 44));
  FijarTextoControl(this, kIdCancelar, ObtenerMensaje(1, 1, 53));
  lista_.SubclassDlgItem(kIdLista, this);
  if (!conOtro)
    if (CWnd* c = GetDlgItem(kIdOtro)) c->ShowWindow(SW_HIDE);
  Rellenar();
}

template <class R>
void CDlgSeleccionRegistro<R>::Rellenar() {
  SetDlgItemText(kIdNombreFichero, nombre_);
  lista_.ResetContent();
  for (int i = 0; i < registros_.Numero(); ++i) lista_.AddString(registros_.Elemento(i).Nombre);
  for (int id : {kIdX, kIdY, kIdZ}) SetDlgItemText(id, "");
}

template <class R>
void CDlgSeleccionRegistro<R>::Otro() {
  char nombre[256], ruta[256];
  if (SeleccionarFichero(nombre, ruta, carpeta_, ExtensionComponente(componente_), 1, "", 0, "") != 1) return;
  if (Cargar(ruta)) Rellenar();
}

template <class R>
void CDlgSeleccionRegistro<R>::Elegir(int i) {
  if (i < 0 || i >= registros_.Numero()) return;
  elegido = registros_.Elemento(i);
  MostrarNumero(this, kIdX, elegido.X);
  MostrarNumero(this, kIdY, elegido.Y);
  MostrarNumero(this, kIdZ, elegido.Z);
}

template <class R>
BOOL CDlgSeleccionRegistro<R>::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), aviso = HIWORD(wParam);
  if (id == kIdOtro && aviso == BN_CLICKED) {
    Otro();
    return TRUE;
  }
  if (id == kIdCancelar && aviso == BN_CLICKED) {
    OnCancel();
    return TRUE;
  }
  if (id == kIdLista && aviso == LBN_SELCHANGE) {
    Elegir(lista_.GetCurSel());
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

template <class R>
void CDlgSeleccionRegistro<R>::OnOK() {
  if (!elegido.Nombre[0]) return MensajeAviso(ObtenerMensaje(0, 4, sinEleccion_));
  EndDialog(IDOK);
}

template class CDlgSeleccionRegistro<RegistroBase>;
template class CDlgSeleccionRegistro<RegistroPunto>;

CDlgSeleccionBase::CDlgSeleccionBase(CWnd* padre, bool otroFichero)
    : CDlgSeleccionRegistro(kPlantilla, padre, kComponenteBases, 34, 62, "Bases"), otroFichero_(otroFichero) {
  FijarTitulo(ObtenerMensaje(1, 8, 34));
}

int CDlgSeleccionBase::CargarBases() { return CargarDelProyecto(); }

BOOL CDlgSeleccionBase::OnInitDialog() {
  CDlgBase::OnInitDialog();
  Iniciar(otroFichero_);
  return TRUE;
}

CDlgSeleccionPunto::CDlgSeleccionPunto(CWnd* padre)
    : CDlgSeleccionRegistro(kPlantilla, padre, kComponentePuntos, 35, 63, "Puntos") {}

int CDlgSeleccionPunto::CargarPuntos() {
  if (!puntosDados) return CargarDelProyecto();
  elegido = RegistroPunto{};
  char ruta[kLongitudRutaProyecto];
  if (ObtenerFicheroProyecto(ruta, kComponentePuntos, gFicheroProyecto) != 1) {
    registros_.Vaciar();
    ruta_[0] = '\0';
    plat::CopyBounded(nombre_, sizeof nombre_, "?");
    return 1;
  }
  registros_ = *puntosDados;
  plat::CopyBounded(ruta_, sizeof ruta_, ruta);
  NombreDeRuta(nombre_, ruta_);
  return 1;
}

BOOL CDlgSeleccionPunto::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 8, 35));
  CDlgBase::OnInitDialog();
  Iniciar(!ficheroFijo);
  return TRUE;
}
