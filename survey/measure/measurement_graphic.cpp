// The map view of a measurement screen: its callbacks, its store key and
// its title menu.
#include <cstdio>

#include "gnss/antenna_dialog.h"
#include "gnss/antenna_height_dialog.h"
#include "gnss/current_position.h"
#include "gnss/precision_dialog.h"
#include "gnss/receiver_services.h"
#include "gnss/working_values.h"
#include "mapview/dlg_capas.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/dlg_propiedades_mapa.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/vista_mapa.h"
#include "platform/core/text.h"
#include "project/code_library.h"
#include "project/code_picker_dialog.h"
#include "project/job_file.h"
#include "project/point_table.h"
#include "project/typed_access.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/geometry/angulos.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "survey/measure/measurement_screen.h"
#include "survey/measure/stored_point_drawing.h"

namespace {

CDlgMedicion* Pantalla(void* p) { return static_cast<CDlgMedicion*>(p); }
CDlgMedicion::ContextoGrafico* Contexto(void* c) { return static_cast<CDlgMedicion::ContextoGrafico*>(c); }

void NombrePuntoGrafico(void* c, int) {
  CDlgMedicion* p = Contexto(c)->pantalla;
  CDlgBase* d = Contexto(c)->dialogo;
  d->SuspenderRefresco();
  CDlgAlturaAntena dlg(d);
  plat::CopyBounded(dlg.Titulo, sizeof dlg.Titulo, ObtenerMensaje(0, 9, 3));
  plat::CopyBounded(dlg.Etiqueta, sizeof dlg.Etiqueta, ObtenerMensaje(1, 1, 68));
  plat::CopyBounded(dlg.Valor, sizeof dlg.Valor, p->NombreGrafico());
  if (dlg.DoModal() == IDOK && dlg.Valor[0]) p->FijarNombreGrafico(dlg.Valor);
  d->ReanudarRefresco();
}

void TablaPuntosGrafico(void* c, int) {
  CDlgMedicion* p = Contexto(c)->pantalla;
  CVistaMapa* v = Contexto(c)->vista;
  CDlgBase* d = Contexto(c)->dialogo;
  if (p->Ocupado()) return;
  d->SuspenderRefresco();
  bool mostrada = false;
  {
    CTablaPuntos tabla(p->FicheroPuntos());
    tabla.FijarMostrarUltimos(true);
    if (!tabla.HayDatos()) {
      char texto[512];
      std::snprintf(texto, sizeof texto, ObtenerMensaje(1, 8, 52), p->FicheroPuntos());
      MensajeInformacion(texto);
    } else {
      tabla.Mostrar(0);
      tabla.Grabar();
      mostrada = true;
    }
  }
  if (mostrada) p->RecargarGrafico(v);
  d->ReanudarRefresco();
  v->Redibujar();
}

void PrecisionGrafico(void* c, int) {
  CDlgBase* d = Contexto(c)->dialogo;
  d->SuspenderRefresco();
  MostrarPrecisionGrabacion(d);
  d->ReanudarRefresco();
}

void PropiedadesGrafico(void* c, int) {
  if (Contexto(c)->pantalla->Ocupado()) return;
  CDlgBase* d = Contexto(c)->dialogo;
  CVistaMapa* v = Contexto(c)->vista;
  d->SuspenderRefresco();
  CDlgPropiedadesMapa dlg(d);
  dlg.OcultarRotacion();
  dlg.LeerDeVista(*v);
  if (dlg.DoModal() == IDOK) dlg.AplicarAVista(*v);
  v->Redibujar();
  d->ReanudarRefresco();
}

void CapasGrafico(void* c, int) {
  CDlgBase* d = Contexto(c)->dialogo;
  CVistaMapa* v = Contexto(c)->vista;
  d->SuspenderRefresco();
  CDlgCapas dlg(d);
  if (dlg.LeerCapas(*v)) {
    const int banda = v->BandaInferiorVisible();
    if (dlg.DoModal() == IDOK) dlg.AplicarCapas(*v);
    v->CambiarBandaInferior(banda);
    v->Redibujar();
  }
  d->ReanudarRefresco();
}

}  // namespace

void CDlgMedicion::PrepararGrafico(CDlgVistaGrafica& dialogo) {
  grafico_ = ContextoGrafico{this, &dialogo.m_vista, &dialogo};
  dialogo.AnadirBotonTitulo(GraficoMenu, &grafico_, 0);
  dialogo.FijarAlAceptar(GraficoAceptar, this);
  dialogo.FijarAlCancelar(GraficoCancelar, this);
  dialogo.FijarAlPulsarTecla(GraficoGrabar, this);
  dialogo.FijarBotonesBarra(GraficoPosicion, &grafico_, 0);
}

bool CDlgMedicion::EmpezarGrafico(bool guardarAltura) {
  if (Ocupado()) return false;
  if (!ComprobarAlturaAntena()) return false;
  PararTemporizador();
  if (guardarAltura) GuardarAlturaEnEstilo();
  char nombre[kLongitudNombrePunto] = "";
  GetDlgItemText(ids_.nombre, nombre, sizeof nombre);
  FijarNombreGrafico(nombre);
  return true;
}

void CDlgMedicion::EjecutarGrafico(void (*cargar)(CVistaMapa*, void*, CDlgVistaGrafica*),
                                   void (*alCerrar)(CDlgMedicion*)) {
  CrearLineas();
  gMostrarLecturas = IsDlgButtonChecked(ids_.mostrarLecturas) ? 1 : 0;
  CDlgVistaGrafica vista(this);
  PrepararGrafico(vista);
  vista.FijarAlCargar(cargar, this);
  vista.DoModal();
  if (alCerrar) alCerrar(this);
  grafico_ = ContextoGrafico{};
}

void CDlgMedicion::TerminarGrafico() {
  FijarTextoControl(this, ids_.nombre, nombreGrafico_);
  if (codigos_) codigos_->RellenarCodigos(codigoGrafico_);
  TextoNumero(ids_.antena, "%0.3lf", gAlturaAntena);
  IniciarTemporizador();
}

int CDlgMedicion::GraficoAceptar(CVistaMapa*, void* pantalla, CDlgVistaGrafica*) {
  CDlgMedicion* p = Pantalla(pantalla);
  if (p->Ocupado()) return 0;
  if (p->codigos_) p->codigos_->RellenarCodigos("");
  return 1;
}

int CDlgMedicion::GraficoCancelar(CVistaMapa*, void* pantalla, CDlgVistaGrafica*) {
  return Pantalla(pantalla)->Ocupado() ? 0 : 1;
}

void CDlgMedicion::GraficoGrabar(CVistaMapa* vista, void* pantalla, CDlgVistaGrafica*) {
  CDlgMedicion* p = Pantalla(pantalla);
  if (p->Ocupado()) return;
  p->GrabarEnVista(vista);
}

int CDlgMedicion::GrabarEnVista(CVistaMapa* vista) {
  if (!GrabarPuntoGrafico()) return 0;
  ocupado_ = 1;
  DibujarGrabado(*vista, registroGrafico_);
  vista->Pintar();
  ocupado_ = 0;
  return 1;
}

void CDlgMedicion::GraficoPosicion(void* contexto, int) {
  ContextoGrafico* c = Contexto(contexto);
  if (c->pantalla->Ocupado()) return;
  PosicionGPS p;
  if (!ObtenerPosicionGPS(p)) return;
  c->vista->ActualizarPosicion(CPunto3D(p.x, p.y, p.z), NormalizarAngulo(gVelocidadGPS.rumbo - RotacionSistemaLocal()));
}

void CDlgMedicion::GraficoAntena(void* pantalla, void* vista) {
  CDlgMedicion* p = Pantalla(pantalla);
  if (p->Ocupado()) return;
  MostrarAntena(1, p->grafico_.dialogo);
  static_cast<CVistaMapa*>(vista)->Redibujar();
}

void CDlgMedicion::GraficoCodigos(void* pantalla, void* vista) {
  CDlgMedicion* p = Pantalla(pantalla);
  if (p->Ocupado()) return;
  CDlgCodigos dlg(p->grafico_.dialogo);
  dlg.codigo = p->codigoGrafico_;
  if (p->modo_ == kModoTransversal) {
    dlg.modo = CComboSufCodigos::kModoPuntos;
    dlg.conSufijos = false;
  } else if (p->modo_ == kModoLongitudinal) {
    dlg.modo = CComboSufCodigos::kModoLongitudinal;
    dlg.conSufijos = true;
  }
  if (dlg.DoModal() == IDOK) {
    int numero = 0, marca = 0;
    double datos[4];
    dlg.ObtenerResultado(numero, datos, marca);
    p->FijarLineaAbierta(numero, datos, marca);
    p->FijarCodigoGrafico(dlg.codigo.c_str());
    if (p->codigos_) {
      p->codigos_->tipoForzado = dlg.tipo;
      if (p->modo_ != kModoLongitudinal && p->modo_ != kModoTransversal && p->codigos_->Sufijos())
        p->codigos_->Sufijos()->tipos = dlg.tipos;
    }
  }
  static_cast<CVistaMapa*>(vista)->Redibujar();
}

void CDlgMedicion::GraficoInformacion(CVistaMapa* vista, void*) {
  double x = 0.0, y = 0.0;
  vista->ObtenerUltimoPunto(x, y);
  if (x == kCoordenadaSinFijar || y == kCoordenadaSinFijar) return;
  CVectorBloques<TextoCorto> capas{128};
  capas.Anadir(TextoCorto(ObtenerMensaje(0, 4, 134)));
  capas.Anadir(TextoCorto(ObtenerMensaje(0, 4, 135)));
  InfoEntidad info;
  vista->BuscarInfoEntidades(info, x, y, capas);
  vista->MostrarInfoEntidad(info);
}

void CDlgMedicion::GraficoMenu(void* contexto, int) {
  ContextoGrafico* c = Contexto(contexto);
  CDlgBase* d = c->dialogo;
  d->VaciarMenuEmergente();
  d->AnadirOpcionMenu(3, ObtenerMensaje(0, 9, 2), nullptr, nullptr, 0);
  d->AnadirOpcionMenu(0, ObtenerMensaje(0, 9, 3), NombrePuntoGrafico, c, 0);
  char texto[128];
  if (c->pantalla->modo_ != kModoLongitudinal) {
    std::snprintf(texto, sizeof texto, " %s", ObtenerMensaje(0, 1, 20));
    d->AnadirOpcionMenu(0, texto, TablaPuntosGrafico, c, 0);
  }
  d->AnadirOpcionMenu(1, "", nullptr, nullptr, 0);
  d->AnadirOpcionMenu(0, ObtenerMensaje(0, 9, 5), PrecisionGrafico, c, 0);
  d->AnadirOpcionMenu(1, "", nullptr, nullptr, 0);
  std::snprintf(texto, sizeof texto, "%s", ObtenerMensaje(0, 9, 8));
  d->AnadirOpcionMenu(0, texto, PropiedadesGrafico, c, 0);
  d->AnadirOpcionMenu(0, ObtenerMensaje(0, 9, 9), CapasGrafico, c, 0);
  d->MostrarMenuEmergente();
}

void CDlgMedicion::CrearLineas() {
  for (int i = 0; i < lineas_.Numero(); ++i) lineas_.Elemento(i).LiberarPolilineas();
  lineas_.LiberarBloques();
  ListaPuntos puntos{128};
  ListaCodigos codigos{128};
  int n = 0;
  if (LeerFicheroPuntos(puntos, rutaPuntos_) != 1) return;
  if (ObtenerFicheroCodigos(rutaCodigos_) != 1 || LeerFicheroCodigos(n, codigos, rutaCodigos_) != 1) return;
  CrearLineasPorCodigo(codigos, puntos, lineas_, false);
}

void CDlgMedicion::DibujarGrabado(CVistaMapa& vista, RegistroPunto& registro) {
  ListaCodigos codigos{128};
  int n = 0;
  const bool biblioteca =
      ObtenerFicheroCodigos(rutaCodigos_) == 1 && LeerFicheroCodigos(n, codigos, rutaCodigos_) == 1;
  DibujarPuntoGrabado(vista, registro, biblioteca ? rutaCodigos_ : "", codigos, lineas_);
}

void CDlgMedicion::RecargarGrafico(CVistaMapa* vista) {
  vista->VaciarCapas();
  CrearLineas();
  CargarDibujoGrafico(vista, grafico_.dialogo);
}

void CDlgMedicion::RecargarVista(CVistaMapa* vista, const std::function<void()>& cargar) {
  vista->VaciarCapas();
  CrearLineas();
  cargar();
  vista->Regenerar();
  vista->Redibujar();
}

void CDlgMedicion::CargarDibujoGrafico(CVistaMapa* vista, CWnd* dialogo, bool conSecciones) {
  CVectorBloques<int> tipos{128};
  for (int t : {18, 11, 3, 17, 0, 6, 2, 1}) tipos.Anadir(t);
  if (conSecciones) {
    tipos.Anadir(4);
    tipos.Anadir(14);
  }
  CDlgCargaDibujo carga(dialogo);
  carga.Cargar(vista, tipos, codigoGrafico_);
  int numero = 0, marca = 0;
  double datos[4];
  carga.ObtenerDatosPerfil(numero, nullptr, datos, marca);
  FijarLineaAbierta(numero, datos, marca);
}
