/*
 * Runs the two-page button bar of the point survey screen. The buttons are created once and keep
 * their callbacks; turning the page only swaps pictures and gPaginaBarraLevantamiento, which the
 * callbacks read when pressed to choose their action. ActualizarBarraLevantamiento polls the
 * receiver link and redraws the items of the page on show. It shares the last link state, the link
 * picture and the transition flag with the callbacks and the page change through globals.
 */
#include "survey/measure/point_survey_bar.h"

#include <cstdio>
#include <strings.h>

#include "drivers/gps/objeto_gps.h"
#include "drivers/gps/registros_gps.h"
#include "gnss/receiver_bar.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/receiver_screen_hooks.h"
#include "gnss/receiver_services.h"
#include "gnss/receiver_status_screen.h"
#include "shell/fixed_text.h"
#include "shell/geometry/boton_receptor.h"
#include "shell/message_boxes.h"
#include "survey/measure/point_survey_screen.h"

// Holds 0 or 1. Page 0 shows receiver readings, page 1 the point and receiver tools; callbacks and
// refresh both test it, so it has to change together with the pictures.
int gPaginaBarraLevantamiento = 0;

namespace {

constexpr int kItemGrafico = -40009;
constexpr int kItemHp = -40010;
constexpr int kItemVp = -40011;

// The link picture last drawn, which page 1 shows when it comes back.
int gIconoEnlace = 837;

bool Conectado(int estado) { return estado == 2 || estado == 4; }
bool Modelo(const char* modelo, const char* codigo) { return strcasecmp(modelo, codigo) == 0; }

// The context must be the screen pointer given when the buttons were added, as the cast checks
// nothing.
CDlgLevantamiento* Pantalla(void* c) { return static_cast<CDlgLevantamiento*>(c); }

// Runs an action with the refresh suspended.
template <typename F>
void Suspendido(CDlgLevantamiento* p, F&& f) {
  // A return inside f leaves only f, so ReanudarRefresco still runs; Enlace relies on this when
  // the receiver gives no model name.
  p->SuspenderRefresco();
  f();
  p->ReanudarRefresco();
}

void Salir(void* c, int) { Pantalla(c)->OnCancel(); }
void Grabar(void* c, int) { Pantalla(c)->Grabar(); }
void Pagina(void* c, int) { CambiarPaginaBarraLevantamiento(Pantalla(c)); }

void Satelites(void* c, int) {
  CDlgLevantamiento* p = Pantalla(c);
  if (gPaginaBarraLevantamiento == 1) return p->MostrarTablaPuntos();
  // Page 0 opens the receiver status only on a settled, connected link; during a transition the
  // press is ignored.
  if (gEnlaceEnTransicion || !GPSConectado(0)) return;
  Suspendido(p, [&] { MostrarEstadoGPS(p); });
}

void Pdop(void* c, int) {
  if (gPaginaBarraLevantamiento == 1) Pantalla(c)->PuntosDesplazados();
}

void Solucion(void* c, int) {
  if (gPaginaBarraLevantamiento == 1) Pantalla(c)->DistanciaPuntos();
}

void Grafico(void* c, int) {
  CDlgLevantamiento* p = Pantalla(c);
  if (gPaginaBarraLevantamiento == 1) p->PrecisionGrabacion();
  else p->AbrirGrafico();
}

void Bateria(void* c, int) {
  CDlgLevantamiento* p = Pantalla(c);
  if (gPaginaBarraLevantamiento == 1) return p->NuevoFicheroPuntos();
  if (gEnlaceEnTransicion) return;
  Suspendido(p, [] {
    double valor = 0.0;
    char texto[kLongitudTexto] = "";
    // The message needs all three: a receiver that reports its battery, a successful reading and a
    // text that is not empty.
    if (GPSPermiteBateria() && GPSBateria(&valor, texto) && texto[0]) MensajeInformacion(texto);
  });
}

// Sits on the horizontal precision item, which is a plain display on page 0 and so ignores presses
// there.
void Dispositivos(void* c, int) {
  if (gPaginaBarraLevantamiento != 1) return;
  CDlgLevantamiento* p = Pantalla(c);
  GPSSeleccionarDispositivos(p->m_hWnd);
  // The timer is stopped before its interval changes and started last, once the transition flag is
  // cleared, so the next refresh begins with the new settings and no pending transition.
  p->PararTemporizador();
  p->FijarIntervaloRefresco(500);
  gEnlaceEnTransicion = 0;
  p->IniciarTemporizador();
}

// Sits on the vertical precision item and acts on page 1 only. An internal receiver has no link to
// set up here, and the model name decides which configuration opens; a model not listed opens
// nothing.
void Enlace(void* c, int) {
  if (gPaginaBarraLevantamiento != 1) return;
  if (gReceptorInterno || gEnlaceEnTransicion || !GPSConectado(0)) return;
  CDlgLevantamiento* p = Pantalla(c);
  Suspendido(p, [&] {
    char modelo[32] = "";
    GPSModeloReceptor(modelo);
    if (!modelo[0]) return;
    if (Modelo(modelo, "QZ7") || Modelo(modelo, "VOREN") || Modelo(modelo, "PLINTARO") || Modelo(modelo, "WX4") ||
        Modelo(modelo, "TV340PLUS")) {
      GPSMostrarConfiguracion(p->m_hWnd);
    } else if (Modelo(modelo, "TV340")) {
      if (GPSEstaConfigurado()) GPSConfigurarNtrip(p->m_hWnd);
      else AbrirPantallaReceptor(GanchosPantallasReceptor().canalesRadio, p);
    }
  });
}

// Role 1 reads the mobile link state and any other role the base one; the refresh works from this
// single number.
int EstadoRolActual() { return gRolReceptor == 1 ? GPSEstadoEnlaceMovil() : GPSEstadoEnlaceBase(); }

void PrecisionesPagina0(CDlgLevantamiento* p, bool conectado) {
  if (gReceptorInterno) {
    CambiarItemBarra(p, kItemHp, 2692, "");
    CambiarItemBarra(p, kItemVp, 2693, "");
    return;
  }
  double hp = 0.0, vp = 0.0;
  // Both precisions must be positive and differ from kGPSSinValor, otherwise both items go blank;
  // one good value is not shown alone.
  if (conectado && GPSPrecisiones(&hp, &vp) && hp > 0 && vp > 0 && hp != kGPSSinValor && vp != kGPSSinValor) {
    char texto[16];
    TextoPrecisionBarra(texto, hp);
    CambiarItemBarra(p, kItemHp, 2562, texto);
    TextoPrecisionBarra(texto, vp);
    CambiarItemBarra(p, kItemVp, 2563, texto);
  } else {
    CambiarItemBarra(p, kItemHp, 2562, "");
    CambiarItemBarra(p, kItemVp, 2563, "");
  }
}

void BateriaPagina0(CDlgLevantamiento* p, double valor, const char* texto, const char* modelo, bool leida) {
  if (!leida || !texto[0] || !modelo[0]) return CambiarItemBarra(p, kItemBateria, 801, "");
  const NivelBateria n = ClasificarBateria(gReceptorInterno != 0, modelo, texto[0], valor);
  // The first character of the battery text becomes the label beside the picture; an internal
  // receiver gets an empty label.
  const char letra[2] = {gReceptorInterno ? '\0' : texto[0], '\0'};
  CambiarItemBarra(p, kItemBateria, BitmapBateriaReceptor(n), letra);
}

}  // namespace

void TextoPrecisionBarra(char* texto, double valor) { NumeroCorto(texto, valor, 100000.0, nullptr); }

void CrearBarraLevantamiento(CDlgLevantamiento* p) {
  // The link as it stands, for page 1 before the first change is drawn.
  switch (gEstadoEnlaceGPS) {
    case 0: gIconoEnlace = 837; break;
    case 2: gIconoEnlace = 803; break;
    case 4: gIconoEnlace = BitmapBotonReceptor(); break;
    case 5: gIconoEnlace = 836; break;
    case 1:
    case 3: gIconoEnlace = 811; break;
    default: gIconoEnlace = 805; break;
  }
  // The height holds two rows of 35: the items at y 0 and those at y 35, spaced 35 apart across
  // the bar.
  p->FijarAltoBarraInferior(70);
  p->AnadirBotonBarra(0, 0, 760, 764, 765, Salir, p, 0);
  p->AnadirBotonBitmapTextoBarra(kItemSatelites, 51, 0, 851, "", 12, 0, 2, 35, 14, Satelites, p, 0);
  p->AnadirBotonBitmapTextoBarra(kItemPdop, 86, 0, 845, "", 12, 0, 2, 35, 14, Pdop, p, 0);
  p->AnadirBotonBarraId(kItemSolucion, 121, 0, BitmapSinSolucionReceptor(), Solucion, p, 0);
  p->AnadirBotonBarraId(kItemGrafico, 156, 0, 2561, Grafico, p, 0);
  p->AnadirBotonBitmapTextoBarra(kItemBateria, 50, 35, 801, "", 12, 2, 18, 14, 30, Bateria, p, 0);
  p->AnadirBotonBitmapTextoBarra(kItemHp, 85, 35, gReceptorInterno ? 2692 : 2562, "", 10, 0, 18, 31, 30,
                                 Dispositivos, p, 0);
  p->AnadirBotonBitmapTextoBarra(kItemVp, 120, 35, gReceptorInterno ? 2693 : 2563, "", 10, 0, 18, 31, 30, Enlace, p,
                                 0);
  p->AnadirBotonBarraId(kItemVolver, 155, 35, 2581, Pagina, p, 0);
  p->AnadirBotonBarra(191, 0, 2558, 2559, 2560, Grabar, p, 0);
}

void CambiarPaginaBarraLevantamiento(CDlgLevantamiento* p) {
  // Any value other than 1 turns to page 1, and 1 turns back to 0.
  gPaginaBarraLevantamiento = gPaginaBarraLevantamiento == 1 ? 0 : 1;
  if (gPaginaBarraLevantamiento == 1) {
    CambiarItemBarra(p, kItemSatelites, 2564, "");
    CambiarItemBarra(p, kItemPdop, 2565, "");
    CambiarItemBarra(p, kItemSolucion, 2566, nullptr);
    CambiarItemBarra(p, kItemGrafico, 2568, nullptr);
    CambiarItemBarra(p, kItemBateria, 2567, "");
    // The refresh redraws this picture only when the link changes or is in transition, so the
    // remembered one is put back here; without it the precision picture of page 0 would stay.
    CambiarItemBarra(p, kItemHp, gIconoEnlace, "");
    CambiarItemBarra(p, kItemVp, 847, "");
    CambiarItemBarra(p, kItemVolver, 2582, nullptr);
  } else {
    CambiarItemBarra(p, kItemSatelites, 851, "");
    CambiarItemBarra(p, kItemPdop, 845, "");
    CambiarItemBarra(p, kItemSolucion, BitmapSinSolucionReceptor(), nullptr);
    CambiarItemBarra(p, kItemGrafico, 2561, nullptr);
    CambiarItemBarra(p, kItemBateria, 801, "");
    CambiarItemBarra(p, kItemHp, gReceptorInterno ? 2692 : 2562, "");
    CambiarItemBarra(p, kItemVp, gReceptorInterno ? 2693 : 2563, "");
    CambiarItemBarra(p, kItemVolver, 2581, nullptr);
  }
  p->Invalidate();
}

void ActualizarBarraLevantamiento(CDlgLevantamiento* p) {
  const int estado = EstadoRolActual();

  bool reanudar = false;
  // While this returns false the function ends before gEstadoEnlaceGPS is updated, so the change
  // of state is still seen by a later refresh.
  if (!SeguirTransicionEnlace(p, estado, reanudar)) return;

  const bool pagina1 = gPaginaBarraLevantamiento == 1;
  // Compared before gEstadoEnlaceGPS takes the new state below; the other order would hide the
  // change. The picture is remembered on page 0 too, ready for page 1.
  if (estado != gEstadoEnlaceGPS || EnlaceTransitorio(estado)) {
    gIconoEnlace = BitmapEnlace(estado);
    if (pagina1) CambiarItemBarra(p, kItemHp, gIconoEnlace, nullptr);
  }
  gEstadoEnlaceGPS = estado;

  const bool configurado = GPSEstaConfigurado() != 0;
  if (Conectado(estado)) {
    const bool conectado = GPSConectado(0) != 0;
    // The link state can say connected while GPSConectado says no; the receiver data is then
    // reset, and page 0 shows its items without readings.
    if (!conectado) GPSReiniciarDatos();
    double valor = 0.0;
    char texto[kLongitudTexto] = "", modelo[32] = "";
    bool leida = false;
    if (conectado) {
      GPSModeloReceptor(modelo);
      leida = GPSBateria(&valor, texto) != 0;
    }
    if (pagina1) {
      int bitmap;
      if (gReceptorInterno) {
        bitmap = 847;
      } else if (conectado && leida && texto[0]) {
        double edad = 0.0;
        // A failed reading counts as age 0, which is not recent. With the receiver configured, an
        // age of 12 gives 2518 and an age of 30 or more gives 2517; not configured, the same ages
        // give 846 and 2516.
        if (!GPSEdadCorrecciones(&edad)) edad = 0.0;
        const bool recientes = edad > 0.0 && edad < 30.0;
        bitmap = recientes ? (configurado ? 2518 : 846) : (configurado ? 2517 : 2516);
      } else {
        bitmap = configurado ? 2519 : 847;
      }
      CambiarItemBarra(p, kItemVp, bitmap, nullptr);
    } else if (conectado) {
      MostrarSatelitesPdop(p);
      CambiarItemBarra(p, kItemSolucion, BitmapSolucionReceptor(), nullptr);
      BateriaPagina0(p, valor, texto, modelo, leida);
      PrecisionesPagina0(p, true);
    } else {
      CambiarItemBarra(p, kItemSatelites, 856, "");
      CambiarItemBarra(p, kItemPdop, 844, "");
      CambiarItemBarra(p, kItemSolucion, BitmapSolucionReceptor(), nullptr);
      CambiarItemBarra(p, kItemBateria, 801, "");
      CambiarItemBarra(p, kItemHp, 2692, "");
      CambiarItemBarra(p, kItemVp, 2693, "");
    }
  } else if (pagina1) {
    CambiarItemBarra(p, kItemVp, !gReceptorInterno && configurado ? 2519 : 847, nullptr);
  } else {
    CambiarItemBarra(p, kItemSatelites, 851, "");
    CambiarItemBarra(p, kItemPdop, 845, "");
    CambiarItemBarra(p, kItemSolucion, BitmapSolucionReceptor(), nullptr);
    CambiarItemBarra(p, kItemBateria, 801, "");
    CambiarItemBarra(p, kItemHp, 2692, "");
    CambiarItemBarra(p, kItemVp, 2693, "");
  }

  // Started last, after the items are updated, and only when SeguirTransicionEnlace asked for it
  // through reanudar.
  if (reanudar) p->IniciarTemporizador();
}
