/*
 * Plays a sound and speaks two distances, each held back by its own time limit. Both calls compare
 * the tick count with a time kept at file scope, whichever screen makes the call. Speech runs on a
 * worker thread with its own copy of the figures. One worker handle is held at a time, under
 * gCerrojoHilo, and a new worker starts once the previous one has ended and its handle is closed.
 */
#include "survey/stakeout/guidance_notices.h"

#include <atomic>
#include <mutex>

#include "platform/core/clock.h"
#include "platform/core/sync.h"
#include "platform/ui/window.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"
#include "shell/settings_record.h"
#include "shell/speaker.h"

namespace {

constexpr DWORD kIntervaloSonido = 2000;
constexpr DWORD kIntervaloVoz = 10000;

// "Never" rather than tick 0, so the first notice is not held back by a
// clock that starts near 0.
std::atomic<bool> gSonidoDado{false};
std::atomic<DWORD> gUltimoSonido{0};
std::atomic<bool> gVozDada{false};
std::atomic<DWORD> gUltimaVoz{0};

struct PeticionVoz {
  SentidosGuiado sentidos;
  double tolLongitudinal = 0.0;
  double tolTransversal = 0.0;
};

std::mutex gCerrojoHilo;
HANDLE gHiloVoz = nullptr;

// Says the across part first and the along part after a one-second pause. The tolerance tests are
// strict, so with a tolerance of 0 a distance of 0 is still spoken as a value.
DWORD HiloVoz(PeticionVoz p) {
  Locutor locutor;
  locutor.Iniciar();
  locutor.FijarTexto("");
  locutor.FijarLimiteDecimales(3);
  locutor.FijarAsincrono(false);
  const SentidosGuiado& s = p.sentidos;
  if (s.distanciaTransversal < p.tolTransversal)
    locutor.DecirPalabra(ObtenerMensaje(0, 8, 70));
  else
    locutor.DecirValor(ObtenerMensaje(0, 8, s.transversal == 1 ? 72 : 71), s.distanciaTransversal);
  Sleep(1000);
  if (s.distanciaLongitudinal < p.tolLongitudinal)
    locutor.DecirPalabra(ObtenerMensaje(0, 8, 70));
  else
    locutor.DecirValor(ObtenerMensaje(0, 8, s.longitudinal == 3 ? 73 : 74), s.distanciaLongitudinal);
  return 0;
}

void CerrarHiloTerminado() {
  // The zero timeout just asks whether the worker has ended; one still running keeps its handle.
  if (gHiloVoz && WaitForSingleObject(gHiloVoz, 0) == WAIT_OBJECT_0) {
    CloseHandle(gHiloVoz);
    gHiloVoz = nullptr;
  }
}

}  // namespace

void AvisoSonoro(int okLongitudinal, int okTransversal) {
  if (!okLongitudinal || !okTransversal) return;
  const DWORD ahora = GetTickCount();
  // Unsigned subtraction survives the wrap of the tick count: last 4294967000 and now 1500 give
  // 1796, still inside the 2000 ms. Exactly 2000 is held back too.
  if (gSonidoDado && ahora - gUltimoSonido <= kIntervaloSonido) return;
  gSonidoDado = true;
  gUltimoSonido = ahora;
  ReproducirSonido(gConfiguracion.SonidoPtReplanteado);
}

void IniciarVozGuiado(const SentidosGuiado& sentidos, double tolLongitudinal, double tolTransversal) {
  if (!gConfiguracion.VozReplanteo) return;
  const DWORD ahora = GetTickCount();
  if (gVozDada && ahora - gUltimaVoz <= kIntervaloVoz) return;
  // The time is taken before the worker starts, so no second one can start
  // in between.
  gVozDada = true;
  gUltimaVoz = ahora;
  std::lock_guard<std::mutex> l(gCerrojoHilo);
  CerrarHiloTerminado();
  if (gHiloVoz) return;  // a voice still speaking after 10 s: let it end
  PeticionVoz p{sentidos, tolLongitudinal, tolTransversal};
  // The lambda captures p by value, so the worker does not depend on the caller's sentidos
  // outliving this call.
  gHiloVoz = plat::StartThread([p] { return HiloVoz(p); });
}

void EsperarVozGuiado() {
  std::lock_guard<std::mutex> l(gCerrojoHilo);
  if (!gHiloVoz) return;
  if (plat::ui::IsUiThread())
    plat::ui::WaitPumping(gHiloVoz, INFINITE);
  else
    WaitForSingleObject(gHiloVoz, INFINITE);
  CloseHandle(gHiloVoz);
  gHiloVoz = nullptr;
}

void ReiniciarAvisosGuiado() {
  // A worker still speaking is waited for first, so the throttles are cleared with no voice
  // running.
  EsperarVozGuiado();
  gSonidoDado = false;
  gUltimoSonido = 0;
  gVozDada = false;
  gUltimaVoz = 0;
}
