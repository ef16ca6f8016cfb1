/*
 * Runs a bar whose eight middle items change picture and command over three pages, between fixed
 * back and store buttons. CrearBarraReplanteoPuntos places the items and ties seven of them to a
 * Boton callback, which looks at gPaginaBarraReplanteoPuntos when pressed, and the eighth to
 * Pagina. Pagina advances that global and swaps the pictures together, so picture and command stay
 * in step. The refresher writes live receiver data on page 1 only, and many commands run with the
 * screen's refresh suspended.
 */
#include "survey/stakeout/point_stakeout_bar.h"

#include <cstdio>

#include "drivers/gps/registros_gps.h"
#include "gnss/receiver_bar.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/receiver_services.h"
#include "gnss/receiver_status_screen.h"
#include "mapview/vista_mapa.h"
#include "shell/fixed_text.h"
#include "shell/message_boxes.h"
#include "survey/point_distance_dialog.h"
#include "survey/stakeout/point_stakeout_screen.h"
#include "survey/stakeout/survey_screen_hook.h"

// Must stay within 1 to 3: the page change uses it minus 1 as an array index, and the default
// branches of the callbacks take the remaining value to be 3.
int gPaginaBarraReplanteoPuntos = 1;

namespace {

constexpr int kItemGrafico = -40009;
constexpr int kItemHp = -40010;
constexpr int kItemVp = -40011;
// This is the column order of the picture table in CambiarPaginaBarraReplanteoPuntos; a reordering
// here must be repeated there.
constexpr int kItems[] = {kItemSatelites, kItemPdop, kItemSolucion, kItemGrafico,
                          kItemBateria,   kItemHp,   kItemVp,       kItemPagina};

// The bar hands back a void* made from a CDlgBase*, so it has to return to that type first; a
// direct cast to the derived class would be wrong if the base did not sit at the same address.
CDlgReplanteoModoPuntos* Pantalla(void* c) {
  return static_cast<CDlgReplanteoModoPuntos*>(static_cast<CDlgBase*>(c));
}

// Runs a command with the refresh suspended.
template <typename F>
void Suspendido(CDlgReplanteoModoPuntos* p, F&& f) {
  // A return inside f leaves only the lambda, so the resume below still runs.
  p->SuspenderRefresco();
  f();
  p->ReanudarRefresco();
}

// A map command, inert while the close view is shown.
template <typename F>
void EnMapa(CDlgReplanteoModoPuntos* p, F&& f) {
  // Tested before suspending, so a press in the close view neither touches nor redraws the map.
  if (!p->VistaMapaActiva()) return;
  Suspendido(p, [&] {
    f(p->m_vista);
    p->m_vista.Redibujar();
  });
}

bool Conectado(int estado) { return estado == 2 || estado == 4; }
// Role 1 reads the rover's link state, any other role the base's.
int EstadoRolActual() { return gRolReceptor == 1 ? GPSEstadoEnlaceMovil() : GPSEstadoEnlaceBase(); }

void Salir(void* c, int) { Pantalla(c)->OnCancel(); }
void Grabar(void* c, int) { Pantalla(c)->GrabarYAvanzar(); }
void Pagina(void* c, int) { CambiarPaginaBarraReplanteoPuntos(Pantalla(c)); }

void Boton1(void* c, int) {
  CDlgReplanteoModoPuntos* p = Pantalla(c);
  switch (gPaginaBarraReplanteoPuntos) {
    case 1:
      if (gEnlaceEnTransicion || !GPSConectado(0)) return;
      return Suspendido(p, [&] { MostrarEstadoGPS(p); });
    case 2: return EnMapa(p, [](CVistaMapa& v) { v.VerEscalaGuardada(); });
    default:
      if (p->VistaMapaActiva()) CDlgReplanteo::OnCapasVista(p, 0);
  }
}

void Boton2(void* c, int) {
  CDlgReplanteoModoPuntos* p = Pantalla(c);
  if (gPaginaBarraReplanteoPuntos == 2) return EnMapa(p, [](CVistaMapa& v) { v.ModoDesplazar(); });
  if (gPaginaBarraReplanteoPuntos == 3) {
    CDlgReplanteo::OnOpciones(p, 0);
    p->AjustarBotonMedir();
  }
}

void Boton3(void* c, int) {
  CDlgReplanteoModoPuntos* p = Pantalla(c);
  if (gPaginaBarraReplanteoPuntos == 2) return EnMapa(p, [](CVistaMapa& v) { CVistaMapa::AcercarZoom(&v, nullptr); });
  if (gPaginaBarraReplanteoPuntos == 3 && p->VistaMapaActiva()) {
    Suspendido(p, [&] {
      CDlgDistanciaPuntos dlg(p);
      dlg.DoModal();
    });
  }
}

void Boton4(void* c, int) {
  CDlgReplanteoModoPuntos* p = Pantalla(c);
  switch (gPaginaBarraReplanteoPuntos) {
    case 1:
      // Here the timer itself is stopped around the call instead of the refresh being suspended,
      // so the restart has to follow it.
      p->PararTemporizador();
      AbrirPantallaLevantamiento(p);
      p->IniciarTemporizador();
      return;
    case 2: return EnMapa(p, [](CVistaMapa& v) { CVistaMapa::AlejarZoom(&v, nullptr); });
    default: CDlgReplanteo::OnPrecisionGrabacion(p, 0);
  }
}

void Boton5(void* c, int) {
  CDlgReplanteoModoPuntos* p = Pantalla(c);
  switch (gPaginaBarraReplanteoPuntos) {
    case 1:
      if (gEnlaceEnTransicion) return;
      return Suspendido(p, [] {
        double valor = 0.0;
        char texto[kLongitudTexto] = "";
        if (GPSPermiteBateria() && GPSBateria(&valor, texto) && texto[0]) MensajeInformacion(texto);
      });
    case 2: return Suspendido(p, [&] { p->ConmutarVista(); });
    default:
      if (p->VistaMapaActiva()) CDlgReplanteo::OnPropiedadesVista(p, 0);
  }
}

void Boton6(void* c, int) {
  CDlgReplanteoModoPuntos* p = Pantalla(c);
  if (gPaginaBarraReplanteoPuntos == 2) {
    if (p->VistaMapaActiva()) p->m_ajusteAutomatico = p->m_ajusteAutomatico ? 0 : 1;
  } else if (gPaginaBarraReplanteoPuntos == 3) {
    Suspendido(p, [&] { p->Anterior(); });
  }
}

void Boton7(void* c, int) {
  CDlgReplanteoModoPuntos* p = Pantalla(c);
  if (gPaginaBarraReplanteoPuntos == 2) CDlgReplanteo::OnAntena(p, nullptr);
  else if (gPaginaBarraReplanteoPuntos == 3) Suspendido(p, [&] { p->Siguiente(); });
}

void PrecisionesPagina1(CDlgBase* p) {
  if (gReceptorInterno) {
    CambiarItemBarra(p, kItemHp, 2692, "");
    CambiarItemBarra(p, kItemVp, 2693, "");
    return;
  }
  double hp = 0.0, vp = 0.0;
  // Both figures must be present and positive; if one is missing, both items are blanked rather
  // than one shown alone.
  if (GPSPrecisiones(&hp, &vp) && hp > 0 && vp > 0 && hp != kGPSSinValor && vp != kGPSSinValor) {
    char texto[16];
    NumeroCorto(texto, hp, 100000.0, nullptr);
    CambiarItemBarra(p, kItemHp, 2562, texto);
    NumeroCorto(texto, vp, 100000.0, nullptr);
    CambiarItemBarra(p, kItemVp, 2563, texto);
  } else {
    CambiarItemBarra(p, kItemHp, 2562, "");
    CambiarItemBarra(p, kItemVp, 2563, "");
  }
}

void BateriaPagina1(CDlgBase* p) {
  double valor = 0.0;
  char texto[kLongitudTexto] = "", modelo[32] = "";
  const int leida = GPSBateria(&valor, texto);
  GPSModeloReceptor(modelo);
  if (!leida || !texto[0] || !modelo[0])
    return CambiarItemBarra(p, kItemBateria, 801, "");
  const NivelBateria n = ClasificarBateria(gReceptorInterno != 0, modelo, texto[0], valor);
  // The caption is the first character of the battery text, or an empty string for the internal
  // receiver, whose picture stands alone.
  const char letra[2] = {gReceptorInterno ? '\0' : texto[0], '\0'};
  CambiarItemBarra(p, kItemBateria, BitmapBateriaReceptor(n), letra);
}

// The pictures of a receiver without data or without link.
void SinDatos(CDlgBase* p, int satelites, int pdop) {
  CambiarItemBarra(p, kItemSatelites, satelites, "");
  CambiarItemBarra(p, kItemPdop, pdop, "");
  CambiarItemBarra(p, kItemSolucion, BitmapSinSolucionReceptor(), nullptr);
  CambiarItemBarra(p, kItemBateria, 801, "");
  CambiarItemBarra(p, kItemHp, 2692, "");
  CambiarItemBarra(p, kItemVp, 2693, "");
}

}  // namespace

void CrearBarraReplanteoPuntos(void* c, int) {
  CDlgBase* p = static_cast<CDlgBase*>(c);
  // The items stand in two rows, at heights 0 and 35, which the bar height of 70 has to hold. Back
  // and store are added without an item id, so a page change leaves them as they are.
  p->FijarAltoBarraInferior(70);
  p->AnadirBotonBarra(0, 0, 760, 764, 765, Salir, c, 0);
  p->AnadirBotonBitmapTextoBarra(kItemSatelites, 51, 0, 851, "", 12, 0, 2, 35, 14, Boton1, c, 0);
  p->AnadirBotonBitmapTextoBarra(kItemPdop, 86, 0, 845, "", 12, 0, 2, 35, 14, Boton2, c, 0);
  p->AnadirBotonBarraId(kItemSolucion, 121, 0, BitmapSinSolucionReceptor(), Boton3, c, 0);
  p->AnadirBotonBarraId(kItemGrafico, 156, 0, 2561, Boton4, c, 0);
  p->AnadirBotonBitmapTextoBarra(kItemBateria, 50, 35, 801, "", 12, 2, 18, 14, 30, Boton5, c, 0);
  p->AnadirBotonBitmapTextoBarra(kItemHp, 85, 35, gReceptorInterno ? 2692 : 2562, "", 10, 0, 18, 31, 30, Boton6,
                                 c, 0);
  p->AnadirBotonBitmapTextoBarra(kItemVp, 120, 35, gReceptorInterno ? 2693 : 2563, "", 10, 0, 18, 31, 30, Boton7,
                                 c, 0);
  p->AnadirBotonBarraId(kItemPagina, 155, 35, 2581, Pagina, c, 0);
  p->AnadirBotonBarra(191, 0, 2558, 2559, 2560, Grabar, c, 0);
}

void CambiarPaginaBarraReplanteoPuntos(CDlgBase* p) {
  // The remainder makes the pages wrap: 1 gives 2, 2 gives 3, and 3 gives 0 + 1 = 1.
  gPaginaBarraReplanteoPuntos = gPaginaBarraReplanteoPuntos % 3 + 1;
  const int interno = gReceptorInterno != 0;
  // The first row holds page 1's pictures without readings; the next refresh that draws replaces
  // them with the receiver's state.
  const int paginas[3][8] = {
      {851, 845, BitmapSinSolucionReceptor(), 2561, 801, interno ? 2692 : 2562, interno ? 2693 : 2563, 2581},
      {2570, 2571, 2572, 2573, 2574, 2575, 2576, 2582},
      {2569, 2577, 2566, 2568, 2578, 2579, 2580, 2583},
  };
  const int* bitmaps = paginas[gPaginaBarraReplanteoPuntos - 1];
  // The picture-only items keep no caption.
  for (int i = 0; i < 8; ++i) {
    const bool soloImagen = kItems[i] == kItemSolucion || kItems[i] == kItemGrafico || kItems[i] == kItemPagina;
    CambiarItemBarra(p, kItems[i], bitmaps[i], soloImagen ? nullptr : "");
  }
  p->Invalidate();
}

void ActualizarBarraReplanteoPuntos(void* c, int) {
  // Pages 2 and 3 use the same item ids for other pictures, which a refresh would overwrite.
  if (gPaginaBarraReplanteoPuntos != 1) return;
  CDlgBase* p = static_cast<CDlgBase*>(c);
  const int estado = EstadoRolActual();

  bool reanudar = false;
  // The helper can end the refresh here by returning false, or ask through reanudar for the timer
  // to be started again once the bar is drawn.
  if (!SeguirTransicionEnlace(p, estado, reanudar)) return;

  if (!Conectado(estado)) {
    SinDatos(p, 851, 845);
  } else if (!GPSConectado(0)) {
    // Linked but without data: the receiver's data are reset, and the satellite and PDOP pictures
    // are 856 and 844 instead of the 851 and 845 used without a link.
    GPSReiniciarDatos();
    SinDatos(p, 856, 844);
  } else {
    MostrarSatelitesPdop(p);
    CambiarItemBarra(p, kItemSolucion, BitmapSolucionReceptor(), nullptr);
    BateriaPagina1(p);
    PrecisionesPagina1(p);
  }

  if (reanudar) p->IniciarTemporizador();
}
