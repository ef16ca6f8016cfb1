/*
 * Shows the live GNSS position on a map together with its station, offset and height difference to
 * a design profile or a surface. OnInitDialog starts a delayed message, and Cargar then reads the
 * project's files, sets the flags in m_menu and builds the view before hooking Actualizar into the
 * refresh. Diferencia is the common source of height differences for the status text and the log.
 * GrabarPunto stores the current fix as a numbered point and can add a line to the log through
 * Registrar. m_ocupado and m_grabando keep the refresh out during loading and storing.
 */
#include "survey/panels/position_panel.h"

#include <cstdio>
#include <cstdlib>

#include "gnss/antenna_dialog.h"
#include "gnss/current_position.h"
#include "gnss/measuring_bar.h"
#include "gnss/observation_file.h"
#include "gnss/precision_warning.h"
#include "gnss/receiver_services.h"
#include "gnss/working_values.h"
#include "mapview/barra_botones.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/entidades_punto.h"
#include "mapview/servicios_mapa.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/ui/window.h"
#include "project/current_job.h"
#include "project/data_files.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/typed_access.h"
#include "road/fichero_eje.h"
#include "road/proyeccion_eje.h"
#include "road/rasante.h"
#include "shell/geometry/angulos.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/path_helpers.h"
#include "shell/settings_record.h"
#include "survey/measure/busy_flag.h"
#include "survey/panels/position_panel_screen.h"

namespace {

constexpr const char* kEtiqueta = "_008_";

CPanelPosicion* Panel(void* p) { return static_cast<CPanelPosicion*>(p); }

// Copies into contiguous storage, because the elevation functions take a pointer and a count.
template <typename T>
std::vector<T> ACopia(const CVectorBloques<T>& origen) {
  std::vector<T> v;
  v.reserve(static_cast<std::size_t>(origen.Numero()));
  for (int i = 0; i < origen.Numero(); ++i) v.push_back(origen.Elemento(i));
  return v;
}

bool FicheroDeTipo(int tipo) {
  char ruta[kLongitudRutaProyecto];
  return ObtenerFicheroProyecto(ruta, tipo, gFicheroProyecto) == 1;
}

}  // namespace

CPanelPosicion::CPanelPosicion(CWnd* padre) : CDlgGraficoBase(padre) {
  // The design line with its superelevation word wraps on a narrow screen:
  // a fourth line keeps it whole.
  Disponer(22, 34, 4);
  // The panel returns no result, so the constructor adds a cancel button and no OK button.
  AnadirBotonCancelar();
  m_menu.pantalla = this;
  AnadirBotonTitulo(PanelPosicionMenuTitulo, &m_menu, 0);
  CDlgBase* base = this;
  RegistrarRefresco(CrearBarraMedicion, base, 0, ActualizarBarraMedicion, base, 0, nullptr, nullptr, 0);
}

// Stops a set-up still pending when the panel goes away.
CPanelPosicion::~CPanelPosicion() { preparacion_.Parar(); }

BOOL CPanelPosicion::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 1, 81));
  CDlgGraficoBase::OnInitDialog();
  // Without an alignment or a surface there is nothing to compare the position with, so the panel
  // closes. A profile alone does not count, because it is evaluated by station and needs the
  // alignment.
  if (!FicheroDeTipo(kComponenteEje) && !FicheroDeTipo(kComponenteSuperficie)) {
    MensajeAviso(ObtenerMensaje(1, 9, 112));
    EndDialog(IDCANCEL);
    return TRUE;
  }
  m_ocupado = 1;
  preparacion_.Iniciar(m_hWnd, 500);
  return TRUE;
}

LRESULT CPanelPosicion::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Loading waits for the delayed message, by which time the window exists.
  if (message != PreparacionDiferida::kMensaje) return CDlgGraficoBase::WindowProc(message, wParam, lParam);
  Cargar();
  return 0;
}

// Loads each component on its own: a file that fails to read shows an error and leaves its flag
// unset, and the rest still load. The reference is chosen after the flags and the refresh comes
// last.
void CPanelPosicion::Cargar() {
  char ruta[kLongitudRutaProyecto];
  if (ObtenerFicheroProyecto(ruta, kComponenteEje, gFicheroProyecto) == 1) {
    if (CargarEjeDeFichero(m_eje, ruta) && !m_eje.empty()) {
      // The projection index is built just for a loaded, non-empty alignment. TextoPosicion and
      // Registrar query it under ejeCargado.
      m_indiceEje.Construir(static_cast<int>(m_eje.size()), m_eje.data());
      m_menu.ejeCargado = true;
    } else {
      m_eje.clear();
      MensajeError(ObtenerMensaje(1, 5, 52));
    }
  }
  if (ObtenerFicheroProyecto(ruta, kComponenteRasante, gFicheroProyecto) == 1) {
    CVectorBloques<ElementoRasante> v{128};
    if (LeerFicheroRasanteVector(v, ruta) == 1 && v.Numero() > 0) {
      m_rasante = ACopia(v);
      m_menu.rasanteCargada = true;
    } else {
      MensajeError(ObtenerMensaje(1, 5, 53));
    }
  }
  // Superelevation is used by Diferencia together with the profile, so it is not read without one.
  if (m_menu.rasanteCargada && ObtenerFicheroProyecto(ruta, kComponentePeraltes, gFicheroProyecto) == 1) {
    CVectorBloques<RegistroPeralte> v{128};
    if (LeerFicheroPeraltesVector(v, ruta) == 1 && v.Numero() > 0) {
      m_peraltes = ACopia(v);
      m_peraltesCargados = true;
    } else {
      MensajeError(ObtenerMensaje(1, 3, 116));
    }
  }
  if (ObtenerFicheroProyecto(ruta, kComponenteSuperficie, gFicheroProyecto) == 1) {
    auto superficie = std::make_unique<CSuperficie>();
    superficie->Leer(ruta);
    FijarSuperficie(std::move(superficie));
    m_menu.superficieCargada = true;
  }
  if (ObtenerFicheroProyecto(m_ficheroPuntos, kComponentePuntos, gFicheroProyecto) == 1) {
    CWaitCursor espera;
    CVectorBloques<RegistroPunto> puntos{128};
    if (LeerFicheroPuntos(puntos, m_ficheroPuntos) == 1) {
      long mayor = 0;
      // The next number is one above the highest numeric name. Names 5, A7 and 12 read as 5, 0 and
      // 12, so the next point is 13; an empty file starts at 1.
      for (int i = 0; i < puntos.Numero(); ++i) mayor = std::max(mayor, std::atol(puntos.Elemento(i).Nombre));
      m_siguienteNumero = static_cast<int>(mayor) + 1;
      m_puntosListos = true;
    }
  }
  // The choice depends on which components were loaded, so it has to follow the flags set above.
  m_menu.referencia = ReferenciaInicialPanel(m_menu);

  CDlgCargaDibujo carga(this);
  carga.Cargar(&m_vista, {kCargaSuperficie, kCargaEje, kCargaModificadorLineasSeccion, kCargaPuntos,
                          kCargaModificadorLineasCodigo},
               "");
  m_vista.FijarModoPosicion(1);
  m_vista.MostrarNorte();
  m_vista.FijarCapaVisible(ObtenerMensaje(0, 4, 141), 0);
  m_vista.SinBotonesPorDefecto();
  m_vista.AnadirBoton(460, 459, ComandoVerTodo, &m_vista, nullptr, 0, 0);
  m_vista.AnadirBoton(465, 470, ComandoVentanaZoom, &m_vista, nullptr, 0, 0);
  m_vista.AnadirBoton(462, 461, CVistaMapa::AcercarZoom, &m_vista, nullptr, 0, 0);
  m_vista.AnadirBoton(464, 463, CVistaMapa::AlejarZoom, &m_vista, nullptr, 0, 0);
  m_vista.AnadirBoton(451, 452, OnPropiedades, this, nullptr, 0, 0);
  m_vista.AnadirBoton(471, 472, OnCapas, this, nullptr, 0, 0);
  m_vista.AnadirBoton(458, 457, ComandoSeguirPosicion, &m_vista, nullptr, 1, 0);
  m_vista.AnadirBoton(486, 488, OnAntena, this, nullptr, 0, 0);
  // Without a readable points file there is no next number, so the store button is left out.
  if (m_puntosListos) m_vista.AnadirBoton(473, 474, OnGrabar, this, nullptr, 0, 0);
  m_vista.CrearBarraBotones();
  m_vista.Regenerar();
  m_vista.Redibujar();
  // The refresh is connected only with a receiver linked, and the follow button is pressed so that
  // the map starts out following the position. Otherwise the refresh is suspended.
  if (GPSConectado(0)) {
    m_menu.actualizar = [this] { Actualizar(); };
    FijarRefrescoSecundario(PanelPosicionRefrescar, &m_menu, 0);
    m_vista.PulsarBoton(458);
  } else {
    SuspenderRefresco();
  }
  // Cleared last: until here Actualizar returns at once and the panel cannot be closed.
  m_ocupado = 0;
}

// Takes ownership of the surface and records its plan extent as minimum x, minimum y, maximum x,
// maximum y.
void CPanelPosicion::FijarSuperficie(std::unique_ptr<CSuperficie> superficie) {
  m_superficie = std::move(superficie);
  double* c = m_cajaSuperficie;
  // Without vertices the box stays at 0, 0, -1, -1. No point is both at least 0 and at most -1, so
  // such a surface matches nothing.
  c[0] = c[1] = 0, c[2] = c[3] = -1;
  const CListaPuntos3D& v = m_superficie->Vertices();
  for (int i = 0; i < v.Numero(); ++i) {
    const CPunto3D& q = v.Elemento(i);
    if (i == 0 || q.x < c[0]) c[0] = q.x;
    if (i == 0 || q.y < c[1]) c[1] = q.y;
    if (i == 0 || q.x > c[2]) c[2] = q.x;
    if (i == 0 || q.y > c[3]) c[3] = q.y;
  }
}

// The difference is design minus measured: a design at 102.50 over a point at 101.20 gives +1.30,
// positive when the point lies below the design. On false dz is left alone, so callers must test
// the result.
bool CPanelPosicion::Diferencia(const CPunto3D& p, double pk, double desplazamiento, double& dz) const {
  double cota = 0.0;
  if (m_menu.referencia == 1 && m_menu.rasanteCargada) {
    const int n = static_cast<int>(m_rasante.size());
    // With superelevation the design elevation depends on the offset too; without it, on the
    // station alone.
    const int r = m_peraltesCargados
                      ? CotaRasanteEnPKDesplazamiento(cota, pk, desplazamiento, n, m_rasante.data(),
                                                      static_cast<int>(m_peraltes.size()), m_peraltes.data())
                      : CotaRasanteEnPK(n, m_rasante.data(), pk, cota);
    if (!r) return false;
    dz = cota - p.z;
    return true;
  }
  const double* c = m_cajaSuperficie;
  // The box test is a cheap way to discard points far from the surface before CotaEnPunto searches
  // it.
  const bool enCaja = p.x >= c[0] && p.y >= c[1] && p.x <= c[2] && p.y <= c[3];
  if (m_menu.referencia == 2 && m_superficie && enCaja && m_superficie->CotaEnPunto(p, cota)) {
    dz = cota - p.z;
    return true;
  }
  return false;
}

std::string CPanelPosicion::TextoPosicion(const CPunto3D& p) {
  char linea[kLongitudBuferMensaje * 2 + 64];
  std::snprintf(linea, sizeof linea, "%0.2lf,%0.2lf,%0.2lf\n", p.x, p.y, p.z);
  std::string texto = linea;
  if (m_menu.ejeCargado) {
    RegistroEje r;
    double o = 0.0;
    // A point that does not project onto the alignment gets a message in place of its station and
    // offset, and no profile line.
    if (PKDesplazamientoDePunto(p, m_indiceEje, r, o, false, false)) {
      std::snprintf(linea, sizeof linea, "%s %0.2lf %s %0.2lf\n", ObtenerMensaje(1, 1, 76), r.PK,
                    ObtenerMensaje(1, 1, 77), o);
      texto += linea;
      double dz = 0.0;
      if (m_menu.referencia == 1 && Diferencia(p, r.PK, o, dz)) {
        // Adding the measured height back to the difference gives the design elevation: 1.30 +
        // 101.20 = 102.50.
        const double zd = dz + p.z;
        if (m_peraltesCargados)
          std::snprintf(linea, sizeof linea, "%s %s %0.2lf %s %0.2lf\n", ObtenerMensaje(1, 9, 108),
                        ObtenerMensaje(0, 8, 158), zd, ObtenerMensaje(1, 4, 42), dz);
        else
          std::snprintf(linea, sizeof linea, "%s %0.2lf %s %0.2lf\n", ObtenerMensaje(1, 9, 108), zd,
                        ObtenerMensaje(1, 4, 42), dz);
        texto += linea;
      }
    } else {
      texto += std::string(ObtenerMensaje(1, 5, 54)) + "\n";
    }
  }
  double dz = 0.0;
  // The surface needs no alignment, so this line stands outside the block above. The two zeros are
  // never read when the reference is 2.
  if (m_menu.referencia == 2 && Diferencia(p, 0.0, 0.0, dz)) {
    std::snprintf(linea, sizeof linea, "%s %0.2lf %s %0.2lf\n", ObtenerMensaje(1, 9, 109), dz + p.z,
                  ObtenerMensaje(1, 4, 42), dz);
    texto += linea;
  }
  return texto;
}

void CPanelPosicion::Actualizar() {
  // The refresh can arrive during loading, while a point is being stored, or without a window;
  // each of these skips the update.
  if (m_grabando || m_ocupado || !m_hWnd) return;
  PosicionGPS g;
  if (!ObtenerPosicionGPS(g)) {
    plat::CopyBounded(m_estado, sizeof m_estado, ObtenerMensaje(1, 5, 55));
    MostrarEstado();
    return;
  }
  const CPunto3D p(g.x, g.y, g.z);
  // Turns the receiver's heading into the rotated local system. The subtraction can go below zero,
  // which is why the angle is normalised.
  m_vista.ActualizarPosicion(p, NormalizarAngulo(gVelocidadGPS.rumbo - RotacionSistemaLocal()));
  std::string texto = TextoPosicion(p);
  // The last line's end would take a line of its own.
  if (!texto.empty() && texto.back() == '\n') texto.pop_back();
  plat::CopyBounded(m_estado, sizeof m_estado, texto.c_str());
  MostrarEstado();
}

void CPanelPosicion::GrabarPunto() {
  // Kept out of the refresh while the point is stored.
  Ocupacion grabando(m_grabando);
  if (!m_puntosListos) return;
  RegistroPunto r;
  std::snprintf(r.Nombre, sizeof r.Nombre, "%d", m_siguienteNumero);
  PosicionGPS g;
  // A fix kept from before the link went down is no position to store.
  if (!GPSConectado(0) || !ObtenerPosicionGPS(g)) return;
  char titulo[kLongitudBuferMensaje + 2];
  std::snprintf(titulo, sizeof titulo, " %s", ObtenerMensaje(1, 2, 67));
  char mensaje[kLongitudMensajePrecision] = "";
  int respuesta = 1;
  // Storing stops only when the check fails and the answer is 2. Any other answer lets the point
  // through.
  if (!ComprobarPrecisionPosicion(mensaje, titulo, g.pdop, g.hp, g.vp, g.satelites, g.textoSolucion, &respuesta, 1,
                                  0) &&
      respuesta == 2)
    return;
  r.X = g.x, r.Y = g.y, r.Z = g.z;
  // Appended as a record, so a last line without its end is closed first.
  const int anadido = AnadirRegistroFichero(m_ficheroPuntos, kDatosPunto, &r);
  if (anadido) ReproducirSonido(gConfiguracion.SonidoGrabacion);
  else MensajeError(ObtenerMensaje(1, 8, 51));
  CFicheroGPS().GrabarPunto('P', kEtiqueta, r.Nombre, "", gNombreBase, m_ficheroPuntos, gAlturaAntena, g);
  // A failed append does not advance the number, so the next attempt uses the same name.
  if (!anadido) return;
  const CPunto3D p(g.x, g.y, g.z);
  // The log line needs a chosen file, logging switched on and an alignment to project onto.
  if (m_menu.fichero[0] && m_menu.grabando && m_menu.ejeCargado) Registrar(r.Nombre, p);
  m_vista.AnadirEntidad(ObtenerMensaje(0, 4, 134), new CEntidadPuntoTopografico(p, r.Nombre, ""));
  m_vista.Pintar();
  ++m_siguienteNumero;
}

// Adds one tab-separated line per stored point, such as 15, 120.000, -3.500, 0.250, 1 for name,
// station, offset, difference and reference. A point off the alignment gets its name and a
// question mark.
void CPanelPosicion::Registrar(const char* nombre, const CPunto3D& p) {
  char linea[400];
  RegistroEje r;
  double o = 0.0;
  if (!PKDesplazamientoDePunto(p, m_indiceEje, r, o, false, false)) {
    std::snprintf(linea, sizeof linea, "%s\t?\n", nombre);
  } else {
    double dz = 0.0;
    // No design elevation is no height difference: "-", never a 0 read as on grade.
    char diferencia[32] = "-";
    if (Diferencia(p, r.PK, o, dz)) std::snprintf(diferencia, sizeof diferencia, "%0.3lf", dz);
    std::snprintf(linea, sizeof linea, "%s\t%0.3lf\t%0.3lf\t%s\t%d\n", nombre, r.PK, o, diferencia, m_menu.referencia);
  }
  // The file is opened and closed for each point, so earlier lines do not wait in a buffer. Binary
  // mode keeps the line end as a single newline.
  FILE* f = plat::FOpen(m_menu.fichero, "ab");
  if (f) {
    std::fputs(linea, f);
    std::fclose(f);
    ficheroConError_.clear();
    return;
  }
  // The same file is reported once and not at every point. A successful write clears the memory,
  // so a later failure is reported again.
  if (ficheroConError_ == m_menu.fichero) return;
  ficheroConError_ = m_menu.fichero;
  char m[kLongitudBuferMensaje + 300];
  FormatearMensaje(m, sizeof m, ObtenerMensaje(1, 9, 113), {m_menu.fichero});
  MensajeError(m);
}

BOOL CPanelPosicion::PreTranslateMessage(MSG* msg) {
  if (msg && msg->message == WM_KEYDOWN && m_vista.ObtenerModo() == kModoDesplazar && !m_ocupado) {
    const int tecla = static_cast<int>(msg->wParam);
    // The quick key is tested before the arrows, so it wins if it is set to one of them.
    if (tecla == gConfiguracion.TeclaRapida) {
      m_vista.PulsarBoton(473);
      return TRUE;
    }
    if (tecla == VK_UP || tecla == VK_DOWN) {
      m_vista.PulsarBoton(tecla == VK_UP ? 462 : 464);
      return TRUE;
    }
  }
  return CDlgGraficoBase::PreTranslateMessage(msg);
}

void CPanelPosicion::OnOK() {
  // While the files load, closing is ignored, since Cargar is still working on this panel's
  // members.
  if (m_ocupado) return;
  preparacion_.Parar();
  CDlgGraficoBase::OnOK();
}

void CPanelPosicion::OnCancel() {
  if (m_ocupado) return;
  preparacion_.Parar();
  CDlgGraficoBase::OnCancel();
}

void CPanelPosicion::OnPropiedades(void* p, void*) {
  CPanelPosicion& d = *Panel(p);
  // The refresh stays suspended while the dialog is open, so the position does not redraw the view
  // behind it.
  d.SuspenderRefresco();
  MostrarPropiedadesVista(d.m_vista);
  d.m_vista.Redibujar();
  d.ReanudarRefresco();
}

void CPanelPosicion::OnCapas(void* p, void*) { MostrarCapasVista(Panel(p)->m_vista); }

void CPanelPosicion::OnAntena(void* p, void*) {
  CPanelPosicion& d = *Panel(p);
  // Same pause as for the properties, here around the antenna dialog.
  d.SuspenderRefresco();
  MostrarAntena(1, &d);
  d.m_vista.Redibujar();
  d.ReanudarRefresco();
}

void CPanelPosicion::OnGrabar(void* p, void*) { Panel(p)->GrabarPunto(); }

void AbrirPanelPosicion(CWnd* padre) {
  CPanelPosicion panel(padre);
  // DoModal returns when the panel closes, so the panel can live on the stack.
  panel.DoModal();
}
