#include "survey/stakeout/station_offset_mode.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "gnss/measuring_bar.h"
#include "gnss/working_values.h"
#include "platform/core/text.h"
#include "project/current_job.h"
#include "road/evaluacion_eje.h"
#include "road/proyeccion_eje.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"
#include "survey/stakeout/design_elevation.h"
#include "survey/stakeout/refresh_suspension.h"
#include "survey/stakeout/station_offset_road_data.h"

namespace {
constexpr const char* kEtiqueta = "_016_";
using D = CDlgReplanteoModoPKDesplazamiento;
D* Pantalla(void* p) { return static_cast<D*>(p); }
}  // namespace

D::CDlgReplanteoModoPKDesplazamiento(CWnd* padre) : CDlgReplanteoListaPK(padre) {
  m_conPuntoProyecto = 1;
  FijarTextoModo();
  m_modo = 3;
  // Five lines: the target's line wraps on a portrait screen, and the
  // guidance with the labelled height needs the whole of another.
  Disponer(22, 34, 5);
  AnadirBotonCancelar();
  CDlgBase* base = this;
  RegistrarRefresco(CrearBarraMedicion, base, 0, ActualizarBarraMedicion, base, 0, nullptr, nullptr, 0);
  AnadirBotonTitulo(Menu, this, 0);
}

void D::FijarTextoModo() {
  const RegistroConfiguracion& c = gConfiguracion;
  m_modoNumerico = c.RepPkDespModNum;
  m_modoGrafico = c.RepPkDespModGrCer;
  gModoTrabajoReplanteo = {m_modoNumerico, m_modoGrafico, m_modoGrafico};
  CDlgReplanteo::FijarTextoModo();
}

int D::Preparar(double pkInicial, double pkFinal, double intervalo, double desplazamiento, double espesor,
                int singulares, int conTransversales, const char* titulo, const char* rutaEje,
                const char* rutaRasante) {
  CWaitCursor espera;
  m_pkInicial = pkInicial, m_pkFinal = pkFinal, m_intervaloPK = intervalo;
  m_desplazamientoObjetivo = desplazamiento, m_desfaseCota = espesor, m_puntosSingulares = singulares;
  m_conTransversales = conTransversales;
  plat::CopyBounded(m_titulo, sizeof m_titulo, titulo ? titulo : "");
  FijarTitulo(m_titulo);
  char ruta[kLongitudRutaProyecto];
  if (!LeerEjeRasanteReplanteo(*this, rutaEje, rutaRasante, ruta)) return 0;
  if (conTransversales) {
    if (!LeerTransversalesProyecto()) return 0;
  } else if (!LeerPeraltesProyecto()) {
    return 0;
  }
  if (!GenerarListaPKReplanteo(*this, ruta, pkInicial, pkFinal, intervalo, singulares, singulares)) return 0;
  if (!FijarObjetivoPK(pkInicial, desplazamiento)) return 0;
  // Until the rover projects, the section view shows the target's section.
  m_pkMovil = pkInicial;
  return 1;
}

int D::MoverPK(int direccion) {
  double pk;
  if (!PKVecino(pk, m_pkObjetivo, direccion)) return 0;
  if (!FijarObjetivoPK(pk, m_desplazamientoObjetivo)) return 0;
  ActualizarObjetivo();
  return 1;
}

void D::Actualizar() {
  if (!EmpezarActualizacion(0)) return;
  if (PrecisionCorrecta(0)) {
    char objetivo[kLongitudBuferMensaje + 64], linea[kLongitudBuferMensaje + 64];
    FormatearMensaje(objetivo, sizeof objetivo, ObtenerMensaje(1, 9, 12), {m_pkObjetivo, m_desplazamientoObjetivo});
    std::string texto = std::string("(") + m_textoModo + ") " + objetivo + "\n";
    const RegistroConfiguracion& c = gConfiguracion;
    if (m_modoNumerico != kModoPKDesplazamiento) {
      std::snprintf(linea, sizeof linea, "%s %0.2lf\n", ObtenerMensaje(1, 9, 4), m_posicion.z);
      std::string guiado;
      GuiarPunto(guiado);
      texto += linea + guiado;
    } else {
      RegistroEje r;
      double o = 0.0;
      if (PKDesplazamientoDePunto(m_posicion, static_cast<int>(m_eje.size()), m_eje.data(), r, o, true, true)) {
        m_pkMovil = r.PK, m_desplazamientoMovil = o, m_pkMovilValido = 1;
        FormatearMensaje(linea, sizeof linea, ObtenerMensaje(1, 9, 13), {m_pkMovil, m_posicion.z});
        std::string guiado, cota;
        int l = 0, a = 0;
        FormatearGuiadoPK(guiado, m_pkMovil, m_pkObjetivo, m_desplazamientoMovil, m_desplazamientoObjetivo,
                          c.TolLongitudinal, c.TolTransversal, l, a);
        m_okLongitudinal = l, m_okTransversal = a;
        const int etiqueta = m_conTransversales ? 157 : (m_peraltes.empty() ? 159 : 158);
        FormatearDiferenciaCota(cota, m_posicion.z, m_objetivo.z,
                                m_rasante.empty() && !m_conTransversales ? "" : ObtenerMensaje(0, 8, etiqueta),
                                c.TolVertical);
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

int D::GrabarPKDesplazamiento() {
  char descripcion[kLongitudBuferMensaje + 64];
  FormatearMensaje(descripcion, sizeof descripcion, ObtenerMensaje(1, 3, 113), {m_pkObjetivo, m_desplazamientoObjetivo});
  plat::CopyBounded(m_nombre, sizeof m_nombre, m_titulo);
  plat::CopyBounded(m_descripcion, sizeof m_descripcion, std::string(descripcion) + " " + kEtiqueta);
  plat::CopyBounded(m_etiqueta, sizeof m_etiqueta, kEtiqueta);
  // An unset design elevation stays unset: the results line then shows no
  // cut or fill rather than one against 0.
  return GrabarPuntoReplanteado(*this);
}

void D::GrabarModo() {
  if (GrabarPKDesplazamiento()) {
    RefrescoReplanteoSuspendido s(*this);
    MoverPK(1);
  }
}

void D::IrAPKVecino(int direccion) {
  RefrescoReplanteoSuspendido s(*this);
  MoverPK(direccion);
}

void D::OnPedirPK(void* p, int) {
  D& d = *Pantalla(p);
  RefrescoReplanteoSuspendido s(d);
  double pk = d.m_pkObjetivo;
  if (PedirRealReplanteo(&d, ObtenerMensaje(1, 9, 10), ObtenerMensaje(1, 1, 76), pk) &&
      d.FijarObjetivoPK(pk, d.m_desplazamientoObjetivo))
    d.ActualizarObjetivo();
}

void D::OnPedirDesplazamiento(void* p, int) {
  D& d = *Pantalla(p);
  RefrescoReplanteoSuspendido s(d);
  double o = d.m_desplazamientoObjetivo;
  if (PedirRealReplanteo(&d, ObtenerMensaje(1, 9, 11), ObtenerMensaje(1, 1, 83), o) && d.FijarObjetivoPK(d.m_pkObjetivo, o))
    d.ActualizarObjetivo();
}

void D::OnLado(void* p, int derecha) {
  D& d = *Pantalla(p);
  RefrescoReplanteoSuspendido s(d);
  const double o = std::fabs(d.m_desplazamientoObjetivo);
  if (d.FijarObjetivoPK(d.m_pkObjetivo, derecha ? o : -o)) d.ActualizarObjetivo();
}

void D::Menu(void* p, int) {
  D& d = *Pantalla(p);
  d.EmpezarMenu();
  d.AnadirOpcionMenu(0, ObtenerMensaje(1, 9, 10), OnPedirPK, &d, 0);
  d.AnadirOpcionMenu(0, ObtenerMensaje(1, 9, 11), OnPedirDesplazamiento, &d, 0);
  d.AnadirOpcionMenu(0, ObtenerMensaje(1, 9, 8), OnLado, &d, 1);
  d.AnadirOpcionMenu(0, ObtenerMensaje(1, 9, 9), OnLado, &d, 0);
  d.TerminarMenu();
}
