#include "gnss/receiver_screen.h"

#include <cstdio>
#include <strings.h>

#include "gnss/antenna_dialog.h"
#include "gnss/nmea_output_dialog.h"
#include "gnss/precision_dialog.h"
#include "gnss/receiver_bar.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/receiver_screen_hooks.h"
#include "platform/core/text.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

int gIdBotonSalidaNMEA = 2587;
int gIdBotonRadio = 2590;
int gIdBotonNtrip = 2593;
int gIdBotonPostproceso = 2596;

namespace {

bool Modelo(const char* modelo, const char* codigo) { return strcasecmp(modelo, codigo) == 0; }
bool ModeloConPantallasPropias(const char* m) {
  return Modelo(m, "QZ7") || Modelo(m, "VOREN") || Modelo(m, "PLINTARO") || Modelo(m, "WX4") ||
         Modelo(m, "TV340PLUS");
}
// The models whose NMEA output and base NTRIP the link library keeps.
bool ModeloSinSalidaPropia(const char* m) {
  return Modelo(m, "VOREN") || Modelo(m, "PLINTARO") || Modelo(m, "WX4") || Modelo(m, "TV340PLUS");
}

CDlgBase* Pantalla(void* contexto) { return static_cast<CDlgBase*>(contexto); }

// The connected model is remembered as the configured one; without one the
// configured model stands in (and, with informar, the surveyor is told).
void ConservarModelo(char* modelo, bool informar) {
  GPSModeloReceptor(modelo);
  if (modelo[0]) {
    plat::CopyBounded(gConfiguracion.GpsModelo, sizeof gConfiguracion.GpsModelo, modelo);
    GrabarConfiguracion(gConfiguracion);
    return;
  }
  plat::CopyBounded(modelo, 32, gConfiguracion.GpsModelo);
  if (informar) {
    char texto[256];
    std::snprintf(texto, sizeof texto, "%s\n%s %s", ObtenerMensaje(1, 10, 12), gConfiguracion.GpsModelo,
                  gRolReceptor == 1 ? "Rover" : "Base");
    MensajeInformacion(texto);
  }
}

void AbrirDialogo(void (*dialogo)(CDlgBase*), CDlgBase* padre) {
  if (dialogo) dialogo(padre);
}

bool EnlaceListo() { return !gEnlaceEnTransicion && GPSConectado(0); }

void MostrarAntenaReceptor(void* contexto, int) {
  char modelo[32];
  ConservarModelo(modelo, true);
  AbrirDialogo(GanchosDialogosReceptor().antena, Pantalla(contexto));
}

void MostrarSalidaNMEA(void* contexto, int) {
  if (gReceptorInterno) return;
  char modelo[32];
  GPSModeloReceptor(modelo);
  if (ModeloSinSalidaPropia(modelo)) MensajeInformacion(ObtenerMensaje(1, 2, 162));
  else AbrirDialogo(GanchosDialogosReceptor().salidaNMEA, Pantalla(contexto));
}

void MostrarRadioReceptor(void* contexto, int) {
  if (gReceptorInterno) return;
  if (!EnlaceListo()) return MensajeInformacion(ObtenerMensaje(1, 10, 7));
  char modelo[32];
  GPSModeloReceptor(modelo);
  CDlgBase* p = Pantalla(contexto);
  if (ModeloConPantallasPropias(modelo)) GPSMostrarConfigRadio(p->m_hWnd);
  else if (!GPSEstaConfigurado()) AbrirPantallaReceptor(GanchosPantallasReceptor().canalesRadio, p);
}

void MostrarNtripReceptor(void* contexto, int) {
  if (gReceptorInterno) return;
  char modelo[32];
  ConservarModelo(modelo, false);
  const bool propio = Modelo(modelo, "TV340") || ModeloSinSalidaPropia(modelo);
  if (gRolReceptor == 1 || !propio) {
    if (!(Modelo(modelo, "TV340") && !GPSEstaConfigurado())) GPSConfigurarNtrip(Pantalla(contexto)->m_hWnd);
  } else {
    MensajeInformacion(ObtenerMensaje(1, 2, 162));
  }
}

void MostrarPrecisionReceptor(void* contexto, int) {
  char modelo[32];
  ConservarModelo(modelo, true);
  AbrirDialogo(GanchosDialogosReceptor().precision, Pantalla(contexto));
}

void MostrarPostprocesoReceptor(void* contexto, int) {
  if (gReceptorInterno) return;
  char modelo[32];
  GPSModeloReceptor(modelo);
  if (Modelo(modelo, "TV340")) return MensajeInformacion(ObtenerMensaje(1, 2, 162));
  if (!EnlaceListo()) return MensajeInformacion(ObtenerMensaje(1, 10, 7));
  CDlgBase* p = Pantalla(contexto);
  p->SuspenderRefresco();
  GPSMostrarPostproceso(p->m_hWnd);
  p->ReanudarRefresco();
}

void ConmutarRolReceptor(void* contexto, int) {
  CDlgBase* p = Pantalla(contexto);
  if (ConmutarRolBarra(p)) p->OnOK();
}

struct BotonesGrises {
  int* actual;
  int normal, pulsado, resaltado, gris;
};
const BotonesGrises kBotonesGrises[] = {
    {&gIdBotonSalidaNMEA, 2587, 2588, 2589, 2694},
    {&gIdBotonRadio, 2590, 2591, 2592, 2697},
    {&gIdBotonNtrip, 2593, 2594, 2595, 2695},
    {&gIdBotonPostproceso, 2596, 2597, 2598, 2696},
};

void CambiarBotonesReceptor(CDlgBase* p, int, bool) {
  for (const BotonesGrises& b : kBotonesGrises) {
    if (gReceptorInterno) *b.actual = CambiarBotonMenuBarra(p, *b.actual, b.gris, b.gris, b.gris, nullptr);
    else *b.actual = CambiarBotonMenuBarra(p, *b.actual, b.normal, b.pulsado, b.resaltado, nullptr);
  }
}

}  // namespace

DialogosReceptor& GanchosDialogosReceptor() {
  static DialogosReceptor ganchos{[](CDlgBase* p) { MostrarAntena(1, p); },
                                  [](CDlgBase* p) { MostrarSalidaNMEA(p); },
                                  [](CDlgBase* p) { MostrarPrecisionGrabacion(p); }};
  return ganchos;
}

CDlgReceptorGPS::CDlgReceptorGPS(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  FijarTitulo(ObtenerMensaje(1, 1, 13));
  // The buttons start coloured; the first refresh greys them when needed.
  gIdBotonSalidaNMEA = 2587;
  gIdBotonRadio = 2590;
  gIdBotonNtrip = 2593;
  gIdBotonPostproceso = 2596;
  struct Boton {
    int normal, pulsado, resaltado, indice;
    FuncionMarco fn;
  } botones[] = {
      {2584, 2585, 2586, 1, MostrarAntenaReceptor},   {2587, 2588, 2589, 2, MostrarSalidaNMEA},
      {2590, 2591, 2592, 3, MostrarRadioReceptor},    {2593, 2594, 2595, 4, MostrarNtripReceptor},
      {2599, 2600, 2601, 5, MostrarPrecisionReceptor}, {2596, 2597, 2598, 6, MostrarPostprocesoReceptor},
  };
  // The caption runs along the foot of the 104 x 70 pictures, below the
  // drawing.
  CDlgBase* base = this;
  for (const Boton& b : botones)
    AnadirBotonMenu(b.normal, b.pulsado, b.resaltado, ObtenerMensaje(1, 10, b.indice), 11, 0, 52, 104, 68, b.fn, base,
                    0);
  RegistrarRefresco([](void* c, int) { CrearBarraPantallaReceptor(Pantalla(c)); }, base, 0,
                    [](void* c, int) { ActualizarBarraPantallaReceptor(Pantalla(c)); }, base, 0, nullptr, nullptr, 0);
  ActivarNavegacionTeclado(true);
}

void CrearBarraPantallaReceptor(CDlgBase* pantalla) { CrearBarraReceptor(pantalla, ConmutarRolReceptor); }

void ActualizarBarraPantallaReceptor(CDlgBase* pantalla) {
  ActualizarBarraReceptor(pantalla, CambiarBotonesReceptor, true);
}
