#include "gnss/link_wait.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "gnss/current_position.h"
#include "gnss/observation_file.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/receiver_systems.h"
#include "gnss/rover_setup.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"
#include "shell/control_text.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

// Phase texts of the status line: correction data, RTK, base position.
constexpr int kTextosFase[3] = {65, 66, 67};

int Limite() { return GPSSegundosEsperaEnlace(); }

}  // namespace

void LeerPuntoMontajeNtrip(char* puntoMontaje) {
  puntoMontaje[0] = '\0';
  FILE* f = plat::FOpen("\\windows\\NTRIP_MP.txt", "rb");
  if (!f) return;
  char linea[kLongitudPuntoMontaje] = {};
  if (std::fgets(linea, sizeof linea, f)) {
    std::size_t n = 0;
    for (const char* c = linea; *c && *c != '\n' && n < kLongitudNombreMontaje; ++c)
      if (static_cast<unsigned char>(*c) >= 0x20 && *c != 0x7f) puntoMontaje[n++] = *c;
    puntoMontaje[n] = '\0';
  }
  std::fclose(f);
}

CDlgEsperaEnlace::CDlgEsperaEnlace(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  FijarTitulo(ObtenerMensaje(1, 6, 63));
  FijarPantallaCompleta(false);
  plat::CopyBounded(nombreBase, sizeof nombreBase, ObtenerMensaje(1, 6, 69));
}

// The worker is joined by hilo_'s destructor; it must not wait for the
// window any more by then.
CDlgEsperaEnlace::~CDlgEsperaEnlace() { enMarcha_ = 0; }

BOOL CDlgEsperaEnlace::OnInitDialog() {
  CDlgBase::OnInitDialog();
  if (textoVentana[0]) SetWindowText(textoVentana);
  transcurrido_ = 0.0;
  baseLatitud = baseLongitud = baseAltura = 0.0;
  const int limite = Limite();
  SendDlgItemMessage(kIdProgreso, PBM_SETRANGE, 0, MAKELPARAM(0, limite));
  SendDlgItemMessage(kIdProgreso, PBM_SETSTEP, static_cast<WPARAM>(limite / 20), 0);
  enMarcha_ = 1, terminado_ = 0, resultado_ = 1;
  SetTimer(kIdTemporizadorCierre, 500);
  hilo_.Start([this](plat::Worker&) { Esperar(); });
  ::BringWindowToTop(m_hWnd);
  FijarTextoControl(this, kIdEstado, ObtenerMensaje(1, 6, 64));
  FijarTextoControl(this, kIdCancelar, ObtenerMensaje(1, 1, 53));
  return TRUE;
}

void CDlgEsperaEnlace::OnCancel() {
  resultado_ = 2;
  enMarcha_ = 0;
}

BOOL CDlgEsperaEnlace::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kIdCancelar) {
    OnCancel();
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

LRESULT CDlgEsperaEnlace::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kMensajeEstado) {
    // The phase text blinks with the whole seconds.
    char texto[256];
    std::snprintf(texto, sizeof texto, lParam % 2 ? "%s *" : "%s  *",
                  ObtenerMensaje(1, 6, kTextosFase[wParam % 3]));
    FijarTextoControl(this, kIdEstado, texto);
    SendDlgItemMessage(kIdProgreso, PBM_SETPOS, static_cast<WPARAM>(lParam), 0);
    return 0;
  }
  if (message == kMensajePregunta) return PreguntaSiNo(ObtenerMensaje(1, 6, 68)) ? 1 : 0;
  if (message == kMensajeGrabarBase) {
    CFicheroGPS fichero;
    return fichero.GrabarPunto('B', "_010_", lineaBase_.punto, "", "", "", lineaBase_.alturaAntena,
                               lineaBase_.posicion);
  }
  return CDlgBase::WindowProc(message, wParam, lParam);
}

void CDlgEsperaEnlace::OnTimer(UINT_PTR id) {
  if (id == kIdTemporizadorCierre && terminado_.load()) {
    KillTimer(kIdTemporizadorCierre);
    EndDialog(resultado_.load());
    return;
  }
  CDlgBase::OnTimer(id);
}

void CDlgEsperaEnlace::Estado(int fase) {
  ::PostMessage(m_hWnd, kMensajeEstado, static_cast<WPARAM>(fase), static_cast<LPARAM>(transcurrido_));
}

void CDlgEsperaEnlace::Pausa(DWORD ms, double segundos) {
  hilo_.SleepFor(ms);
  transcurrido_ += segundos;
  Estado(fase_);
}

void CDlgEsperaEnlace::Esperar() {
  auto fin = [this](int resultado) {
    if (resultado) resultado_ = resultado;
    if (!enMarcha_.load()) resultado_ = 2;
    terminado_ = 1;
  };
  auto corriendo = [this] { return enMarcha_.load() && !hilo_.StopRequested(); };
  // Correction data and the RTK solution: the same loop on the one budget.
  struct Fase {
    bool pedida;
    int resultado;
    bool (*hecho)();
  } fases[2] = {
      {GPSEsperaEnlaceDatos() != 0, kSinDatosCorreccion,
       [] {
         for (int i = 0; i < 5; ++i) {
           double v = kGPSSinValor;
           if (GPSValorEnlace(&v, i) && v != kGPSSinValor && v > 0.0) return true;
         }
         return GPSSolucionRTK() != 0;
       }},
      {GPSEsperaSolucionRTK() != 0, kSinSolucionRTK, [] { return GPSSolucionRTK() != 0; }},
  };
  for (int f = 0; f < 2; ++f) {
    if (!fases[f].pedida) continue;
    fase_ = f;
    if (transcurrido_ > Limite()) return fin(fases[f].resultado);
    bool hecho = false;
    while (!hecho) {
      if (!corriendo()) return fin(fases[f].resultado);
      hecho = fases[f].hecho();
      Pausa(500, 0.5);
      if (transcurrido_ > Limite()) {
        if (!hecho) return fin(fases[f].resultado);
        break;
      }
    }
  }
  if (GPSEsperaPosicionBase()) {
    fase_ = 2;
    int reintentos = 10;
    for (;;) {
      if (transcurrido_ > Limite() || !corriendo()) return fin(kSinPosicionBase);
      Estado(2);
      PosicionBaseGPS base;
      LimpiarPosicionBaseGPS(base);
      if (!GPSObtenerPosicionBase(&base)) {
        Pausa(500, 0.5);
        continue;
      }
      // Some receivers report the station before its antenna height: give
      // them ten seconds, then let the surveyor decide.
      if (GPSPermiteGrabarPosicionBase() && base.otro == 0.0) {
        if (reintentos > 0) {
          Pausa(1000, 1.0);
          --reintentos;
          continue;
        }
        if (!::SendMessage(m_hWnd, kMensajePregunta, 0, 0)) return fin(kSinPosicionBase);
      }
      return fin(AceptarBase(base));
    }
  }
  fin(0);
}

int CDlgEsperaEnlace::AceptarBase(const PosicionBaseGPS& base) {
  char nombre[64];
  plat::CopyBounded(nombre, sizeof nombre, base.nombre[0] && std::strcmp(base.nombre, "-") ? base.nombre : "BR");
  plat::CopyBounded(nombreBase, sizeof nombreBase, nombre);
  char punto[64];
  plat::CopyBounded(punto, sizeof punto, nombre);
  if (ntrip) {
    LeerPuntoMontajeNtrip(puntoMontaje);
    if (puntoMontaje[0]) plat::CopyBounded(punto, sizeof punto, std::string(nombre) + "-" + puntoMontaje);
  }
  NombrePuntoSeguro(punto);
  PosicionGPS& p = lineaBase_.posicion;
  p = PosicionGPS();
  p.latitud = base.latitud, p.longitud = base.longitud, p.altura = base.altura;
  FechaHoraPosicion(p.fecha, p.hora);
  plat::CopyBounded(p.textoSolucion, sizeof p.textoSolucion, "-");
  plat::CopyBounded(lineaBase_.punto, sizeof lineaBase_.punto, punto);
  lineaBase_.alturaAntena = base.otro;
  ::SendMessage(m_hWnd, kMensajeGrabarBase, 0, 0);
  baseLatitud = base.latitud, baseLongitud = base.longitud, baseAltura = base.altura;
  gPosicionBaseRecibida[0] = base.latitud, gPosicionBaseRecibida[1] = base.longitud;
  gPosicionBaseRecibida[2] = base.altura;
  double x, y, z;
  if (!ProyectarPosicionGPS(&x, &y, &z, base.latitud, base.longitud, base.altura)) return kSinPosicionBase;
  if (!AplicarSistemaLocal(&x, &y, &z, 1, 0)) return kSinPosicionBase;
  baseX = x, baseY = y, baseZ = z;
  return 0;
}
