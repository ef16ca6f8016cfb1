/*
 * Turns a point code and a side into a road offset at each station and hands it to the
 * station-list base class as the target. Iniciar loads the road data, builds the list and sets the
 * first target. Later moves, whether by strip button, key, menu or after storing, go through the
 * base's IrAPK, which calls back to DesplazamientoEnPK here for the new station's offset. Those
 * lookups share m_codigo and m_lado, and picking another section point replaces both.
 */
#include "survey/stakeout/station_code_mode.h"

#include <string>

#include "platform/core/text.h"
#include "project/current_job.h"
#include "road/evaluacion_eje.h"
#include "road/proyeccion_eje.h"
#include "shell/framework/refresh_suspension.h"
#include "shell/geometry/angulos.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"
#include "survey/section_code_picker.h"
#include "survey/stakeout/design_elevation.h"
#include "survey/stakeout/station_offset_road_data.h"

namespace {
constexpr const char* kEtiqueta = "_017_";
using D = CDlgReplanteoModoPKCodigo;
D* Pantalla(void* p) { return static_cast<D*>(p); }
}  // namespace

D::CDlgReplanteoModoPKCodigo(CWnd* padre) : CDlgReplanteoListaPK(padre) {
  FijarTextoModo();
  DisponerPantalla(4, 4, Menu);
  FijarTitulo(ObtenerMensaje(1, 1, 30));
}

void D::FijarTextoModo() { FijarModos(gConfiguracion.RepPkCodModNum, gConfiguracion.RepPkCodModGrCer); }

// The members are filled before the loading calls because later steps read them: the code lookup
// adds m_distanciaExtra and FijarObjetivoPK uses m_desfaseCota. The axis must also be loaded by
// then, since FijarObjetivoPK refuses an empty one.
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

// A point with the code at the station itself is used as it is; otherwise the offset is
// interpolated. The output is written only on success, so a caller's value survives a failure.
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
    // Only the sections directly before and after are tried, and both must carry the code on that
    // side; the search does not go on to farther ones. With offsets 4.0 at station 100 and 5.0 at
    // 120, station 110 gives 4.5.
    if (!t.BuscarPKAnterior(pk, pk0)) return Falta(120);
    if (!t.BuscarPKSiguiente(pk, pk1)) return Falta(121);
    if (!t.BuscarCodigo(i0, pk0, codigo, lado)) return Falta(122);
    if (!t.BuscarCodigo(i1, pk1, codigo, lado)) return Falta(123);
    o = InterpolarLineal(pk0, pk1, t.Puntos().Elemento(i0).Desplazamiento, t.Puntos().Elemento(i1).Desplazamiento, pk);
  }
  // The extra distance follows the sign of the offset: with 0.5 extra, 4.5 becomes 5.0 and -4.5
  // becomes -5.0. An offset of exactly 0 goes to the positive side.
  desplazamiento = o >= 0.0 ? o + m_distanciaExtra : o - m_distanciaExtra;
  return 1;
}

int D::DesplazamientoEnPK(double& desplazamiento, double pk) {
  return DesplazamientoDeCodigo(desplazamiento, pk, m_codigo, m_lado);
}

std::string D::DetalleObjetivo() const { return std::string(" (") + m_codigo + ")"; }

// Measures against the target's two-point cross line instead of the axis, so the distance along
// the line is the offset and the distance off it is the station difference. With the target at
// 100, r.PK 3.2 and o -2.5, the rover is at station 102.5, offset 3.2.
int D::ProyectarMovil(double& pk, double& desplazamiento) {
  // The cross line's stations are offsets across the road; a rover ahead
  // of it lies on its left.
  RegistroEje r;
  double o = 0.0;
  if (!PKDesplazamientoDePunto(m_posicion, 2, m_lineaTransversal, r, o, false, false)) return 0;
  pk = m_pkObjetivo - o, desplazamiento = r.PK;
  return 1;
}

int D::GrabarPKCodigo() {
  char descripcion[kLongitudBuferMensaje + 128];
  FormatearMensaje(descripcion, sizeof descripcion, ObtenerMensaje(1, 3, 118), {m_pkObjetivo, m_codigo});
  return GrabarObjetivo(ObtenerMensaje(1, 1, 30), descripcion, kEtiqueta);
}

void D::GrabarModo() {
  RefrescoSuspendido s(this);
  if (GrabarPKCodigo()) MoverPK(1);
}

void D::OnElegirEnTransversal(void* p, int) {
  D& d = *Pantalla(p);
  RefrescoSuspendido s(&d);
  PuntoTransversalElegido punto;
  if (!ElegirPuntoTransversal(&d, 1, d.m_pkObjetivo, punto)) return;
  double o = punto.desplazamiento;
  const int lado = LadoDeDesplazamiento(o, 0.001);
  // The side and code change only once the target has been accepted, so after a failure the screen
  // keeps a target and a code that belong together.
  if (!d.FijarObjetivoPK(punto.pk, o)) return;
  d.m_lado = lado;
  plat::CopyBounded(d.m_codigo, sizeof d.m_codigo, punto.codigo);
  d.ActualizarObjetivo();
}

void D::Menu(void* p, int) {
  D& d = *Pantalla(p);
  d.EmpezarMenu();
  // OnPedirPK casts the void pointer back to the base list class, so the pointer must be converted
  // to that same type before it is passed.
  d.AnadirOpcionMenu(0, ObtenerMensaje(1, 9, 10), OnPedirPK, static_cast<CDlgReplanteoListaPK*>(&d), 0);
  d.AnadirOpcionMenu(0, ObtenerMensaje(1, 9, 14), OnElegirEnTransversal, &d, 0);
  d.TerminarMenu();
}
