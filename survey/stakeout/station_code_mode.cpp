#include "survey/stakeout/station_code_mode.h"

#include <cstdio>
#include <string>

#include "gnss/measuring_bar.h"
#include "gnss/working_values.h"
#include "platform/core/text.h"
#include "project/current_job.h"
#include "road/evaluacion_eje.h"
#include "road/proyeccion_eje.h"
#include "shell/geometry/angulos.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"
#include "survey/section_code_picker.h"
#include "survey/stakeout/design_elevation.h"
#include "survey/stakeout/refresh_suspension.h"
#include "survey/stakeout/station_offset_road_data.h"

namespace {
constexpr const char* kEtiqueta = "_017_";
using D = CDlgReplanteoModoPKCodigo;
D* Pantalla(void* p) { return static_cast<D*>(p); }
}  // namespace

D::CDlgReplanteoModoPKCodigo(CWnd* padre) : CDlgReplanteoListaPK(padre) {
  m_conPuntoProyecto = 1;
  FijarTextoModo();
  m_modo = 4;
  Disponer(22, 34, 4);
  AnadirBotonCancelar();
  CDlgBase* base = this;
  RegistrarRefresco(CrearBarraMedicion, base, 0, ActualizarBarraMedicion, base, 0, nullptr, nullptr, 0);
  AnadirBotonTitulo(Menu, this, 0);
  FijarTitulo(ObtenerMensaje(1, 1, 30));
}

void D::FijarTextoModo() {
  const RegistroConfiguracion& c = gConfiguracion;
  m_modoNumerico = c.RepPkCodModNum;
  m_modoGrafico = c.RepPkCodModGrCer;
  gModoTrabajoReplanteo = {m_modoNumerico, m_modoGrafico, m_modoGrafico};
  CDlgReplanteo::FijarTextoModo();
}

int D::Iniciar(double pkInicial, double pkFinal, double intervalo, const char* codigo, int lado, double desfaseCota,
               int singulares, double distanciaExtra) {
  CWaitCursor espera;
  m_pkInicial = pkInicial, m_pkFinal = pkFinal, m_intervaloPK = intervalo;
  plat::CopyBounded(m_codigo, sizeof m_codigo, codigo ? codigo : "");
  m_lado = lado, m_desfaseCota = desfaseCota, m_puntosSingulares = singulares, m_distanciaExtra = distanciaExtra;
  char ruta[kLongitudRutaProyecto];
  if (!LeerEjeRasanteReplanteo(*this, nullptr, nullptr, ruta) || !LeerTransversalesProyecto()) return 0;
  if (!GenerarListaPKReplanteo(*this, ruta, pkInicial, pkFinal, intervalo, singulares, 1)) return 0;
  double o;
  if (!DesplazamientoDeCodigo(o, pkInicial, m_codigo, m_lado) || !FijarObjetivoPK(pkInicial, o)) return 0;
  // Until the rover projects, the section view shows the target's section.
  m_pkMovil = pkInicial;
  return 1;
}

int D::DesplazamientoDeCodigo(double& desplazamiento, double pk, const char* codigo, int lado) {
  const CTransversales& t = m_transversales;
  int i;
  double o;
  if (t.BuscarCodigo(i, pk, codigo, lado)) {
    o = t.Puntos().Elemento(i).Desplazamiento;
  } else {
    double pk0, pk1;
    int i0, i1;
    const auto Falta = [](int mensaje) {
      MensajeError(ObtenerMensaje(1, 3, mensaje));
      return 0;
    };
    if (!t.BuscarPKAnterior(pk, pk0)) return Falta(120);
    if (!t.BuscarPKSiguiente(pk, pk1)) return Falta(121);
    if (!t.BuscarCodigo(i0, pk0, codigo, lado)) return Falta(122);
    if (!t.BuscarCodigo(i1, pk1, codigo, lado)) return Falta(123);
    o = InterpolarLineal(pk0, pk1, t.Puntos().Elemento(i0).Desplazamiento, t.Puntos().Elemento(i1).Desplazamiento, pk);
  }
  desplazamiento = o >= 0.0 ? o + m_distanciaExtra : o - m_distanciaExtra;
  return 1;
}

int D::Mover(int direccion, int grabar) {
  RefrescoReplanteoSuspendido s(*this);
  if (grabar && !GrabarPKCodigo()) return 0;
  double pk, o;
  if (!PKVecino(pk, m_pkObjetivo, direccion) || !DesplazamientoDeCodigo(o, pk, m_codigo, m_lado) ||
      !FijarObjetivoPK(pk, o))
    return 0;
  ActualizarObjetivo();
  return 1;
}

void D::Actualizar() {
  if (!EmpezarActualizacion(0)) return;
  if (PrecisionCorrecta(0)) {
    char objetivo[kLongitudBuferMensaje + 64], linea[kLongitudBuferMensaje + 64];
    FormatearMensaje(objetivo, sizeof objetivo, ObtenerMensaje(1, 9, 12), {m_pkObjetivo, m_desplazamientoObjetivo});
    std::string texto = std::string("(") + m_textoModo + ") " + objetivo + " (" + m_codigo + ")\n";
    const RegistroConfiguracion& c = gConfiguracion;
    if (m_modoNumerico != kModoPKDesplazamiento) {
      std::snprintf(linea, sizeof linea, "%s %0.2lf\n", ObtenerMensaje(1, 9, 4), m_posicion.z);
      std::string guiado;
      GuiarPunto(guiado);
      texto += linea + guiado;
    } else {
      // The cross line's stations are offsets across the road; a rover
      // ahead of it lies on its left.
      RegistroEje r;
      double o = 0.0;
      if (PKDesplazamientoDePunto(m_posicion, 2, m_lineaTransversal, r, o, false, false)) {
        m_desplazamientoMovil = r.PK, m_pkMovil = m_pkObjetivo - o, m_pkMovilValido = 1;
        FormatearMensaje(linea, sizeof linea, ObtenerMensaje(1, 9, 13), {m_pkMovil, m_posicion.z});
        std::string guiado, cota;
        int l = 0, a = 0;
        FormatearGuiadoPK(guiado, m_pkMovil, m_pkObjetivo, m_desplazamientoMovil, m_desplazamientoObjetivo,
                          c.TolLongitudinal, c.TolTransversal, l, a);
        m_okLongitudinal = l, m_okTransversal = a;
        FormatearDiferenciaCota(cota, m_posicion.z, m_objetivo.z, "", c.TolVertical);
        texto += std::string(linea) + guiado + " " + cota;
      } else {
        m_pkMovil = 0.0, m_desplazamientoMovil = 0.0, m_pkMovilValido = 0;
        texto += ObtenerMensaje(1, 5, 54);
      }
    }
    plat::CopyBounded(m_estado, sizeof m_estado, texto);
  }
  MostrarEstado();
  ActualizarVista();
}

int D::GrabarPKCodigo() {
  char descripcion[kLongitudBuferMensaje + 128];
  FormatearMensaje(descripcion, sizeof descripcion, ObtenerMensaje(1, 3, 118), {m_pkObjetivo, m_codigo});
  plat::CopyBounded(m_nombre, sizeof m_nombre, ObtenerMensaje(1, 1, 30));
  plat::CopyBounded(m_descripcion, sizeof m_descripcion, std::string(descripcion) + " " + kEtiqueta);
  plat::CopyBounded(m_etiqueta, sizeof m_etiqueta, kEtiqueta);
  // An unset design elevation stays unset: no cut or fill against 0.
  return GrabarPuntoReplanteado(*this);
}

void D::GrabarModo() { Mover(1, 1); }

void D::IrAPKVecino(int direccion) { Mover(direccion, 0); }

void D::OnPedirPK(void* p, int) {
  D& d = *Pantalla(p);
  RefrescoReplanteoSuspendido s(d);
  double pk = d.m_pkObjetivo, o;
  if (PedirRealReplanteo(&d, ObtenerMensaje(1, 9, 10), ObtenerMensaje(1, 1, 76), pk) &&
      d.DesplazamientoDeCodigo(o, pk, d.m_codigo, d.m_lado) && d.FijarObjetivoPK(pk, o))
    d.ActualizarObjetivo();
}

void D::OnElegirEnTransversal(void* p, int) {
  D& d = *Pantalla(p);
  RefrescoReplanteoSuspendido s(d);
  PuntoTransversalElegido punto;
  if (!ElegirPuntoTransversal(&d, 1, d.m_pkObjetivo, punto)) return;
  double o = punto.desplazamiento;
  const int lado = LadoDeDesplazamiento(o, 0.001);
  if (!d.FijarObjetivoPK(punto.pk, o)) return;
  d.m_lado = lado;
  plat::CopyBounded(d.m_codigo, sizeof d.m_codigo, punto.codigo);
  d.ActualizarObjetivo();
}

void D::Menu(void* p, int) {
  D& d = *Pantalla(p);
  d.EmpezarMenu();
  d.AnadirOpcionMenu(0, ObtenerMensaje(1, 9, 10), OnPedirPK, &d, 0);
  d.AnadirOpcionMenu(0, ObtenerMensaje(1, 9, 14), OnElegirEnTransversal, &d, 0);
  d.TerminarMenu();
}
