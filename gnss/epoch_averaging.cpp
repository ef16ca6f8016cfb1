#include "gnss/epoch_averaging.h"

#include <cmath>

#include "gnss/precision_warning.h"
#include "gnss/working_values.h"
#include "platform/core/clock.h"
#include "platform/core/sync.h"
#include "platform/core/text.h"
#include "platform/ui/window.h"

namespace {

// Mean of the values that are set; unset when none is.
struct Media {
  double suma = 0.0;
  int n = 0;
  void Sumar(double v) {
    if (v != kGPSSinValor) suma += v, ++n;
  }
  double Valor() const { return n ? suma / n : kGPSSinValor; }
};

// The solution and its time, which an average takes from one epoch.
template <typename Destino, typename Origen>
void CopiarSolucion(Destino& d, const Origen& o) {
  d.tipoSolucion = o.tipoSolucion;
  plat::CopyBounded(d.textoSolucion, sizeof d.textoSolucion, o.textoSolucion);
  plat::CopyBounded(d.fecha, sizeof d.fecha, o.fecha);
  plat::CopyBounded(d.hora, sizeof d.hora, o.hora);
}

// What a position and an epoch both hold.
template <typename Destino, typename Origen>
void CopiarComun(Destino& d, const Origen& o) {
  d.x = o.x, d.y = o.y, d.z = o.z;
  d.latitud = o.latitud, d.longitud = o.longitud, d.altura = o.altura;
  d.satelites = o.satelites;
  d.pdop = o.pdop, d.hp = o.hp, d.vp = o.vp;
  CopiarSolucion(d, o);
}

}  // namespace

EpocaGPS EpocaDesdePosicion(const PosicionGPS& p) {
  EpocaGPS e;
  CopiarComun(e, p);
  return e;
}

EpocaGPS PromediarEpocas(CVectorBloques<EpocaGPS>& epocas, double* sx, double* sy, double* sz, double* desviacion) {
  EpocaGPS m;
  int n = 0;
  long long satelites = 0;
  double x = 0, y = 0, z = 0;
  Media latitud, longitud, altura, pdop, hp, vp;
  for (int i = 0; i < epocas.Numero(); ++i) {
    const EpocaGPS& e = epocas.Elemento(i);
    if (!e.incluida) continue;
    ++n;
    x += e.x, y += e.y, z += e.z;
    // ddmm.mmmm is not linear across a whole degree (4059.9999 and 4100.0001
    // are 0.0002 minutes apart): average in degrees.
    if (e.latitud != kGPSSinValor) latitud.Sumar(nmea::AGrados(e.latitud));
    if (e.longitud != kGPSSinValor) longitud.Sumar(nmea::AGrados(e.longitud));
    altura.Sumar(e.altura);
    pdop.Sumar(e.pdop);
    hp.Sumar(e.hp);
    vp.Sumar(e.vp);
    satelites += e.satelites;
  }
  if (n == 0) return m;
  const double k = 1.0 / n;
  m.x = x * k, m.y = y * k, m.z = z * k;
  m.latitud = latitud.n ? nmea::AGGMM(latitud.Valor()) : kGPSSinValor;
  m.longitud = longitud.n ? nmea::AGGMM(longitud.Valor()) : kGPSSinValor;
  m.altura = altura.Valor();
  m.pdop = pdop.Valor(), m.hp = hp.Valor(), m.vp = vp.Valor();
  m.satelites = static_cast<int>(satelites / n);
  double s2x = 0, s2y = 0, s2z = 0;
  for (int i = 0; i < epocas.Numero(); ++i) {
    EpocaGPS& e = epocas.Elemento(i);
    if (!e.incluida) continue;
    e.vx = e.x - m.x, e.vy = e.y - m.y, e.vz = e.z - m.z;
    s2x += e.vx * e.vx, s2y += e.vy * e.vy, s2z += e.vz * e.vz;
  }
  if (sx && sy && sz) {
    if (n == 1) {
      *sx = *sy = *sz = kGPSSinValor;
    } else {
      *sx = std::sqrt(s2x / (n - 1));
      *sy = std::sqrt(s2y / (n - 1));
      *sz = std::sqrt(s2z / (n - 1));
    }
  }
  if (desviacion) *desviacion = std::sqrt((s2x + s2y + s2z) / n);
  return m;
}

CTomaEpocas::CTomaEpocas() = default;

// hilo_ is declared last, so its destructor stops and joins the worker
// before the vector and the result it writes are destroyed.
CTomaEpocas::~CTomaEpocas() { cancelar_ = 1; }

bool CTomaEpocas::Iniciar() {
  if (hilo_.Running() || terminado_.load()) return false;
  return hilo_.Start([this](plat::Worker&) { Tomar(); });
}

void CTomaEpocas::Contar(int n) {
  contador_ = n;
  if (ventana_) PostMessage(ventana_, mensaje_, static_cast<WPARAM>(n), 0);
}

void CTomaEpocas::Tomar() {
  auto cancelado = [this]() {
    if (!cancelar_.load() && !hilo_.StopRequested()) return false;
    aceptado_ = 0;
    terminado_ = 1;
    return true;
  };
  // A pause cut short means the owner is going away.
  auto pausa = [this](DWORD ms) { return hilo_.SleepFor(ms); };
  if (!pausa(500) && cancelado()) return;
  Contar(0);
  int tomadas = 0;
  while (tomadas < gNumeroEpocas) {
    if (cancelado()) return;
    PosicionGPS p;
    if (!inversaLocal) p.aplicarSistemaLocal = 0;
    if (!desplazamientos) p.aplicarDesplazamientos = 0;
    if (!ObtenerPosicionGPS(p)) {
      pausa(1000);
      continue;
    }
    if (!lista) {
      char mensaje[kLongitudMensajePrecision];
      if (!ComprobarPrecisionPosicion(mensaje, "", p.pdop, p.hp, p.vp, p.satelites, p.textoSolucion, nullptr, 0, 0)) {
        pausa(1000);
        continue;
      }
    }
    if (cancelado()) return;
    epocas_.Anadir(EpocaDesdePosicion(p));
    Contar(++tomadas);
    pausa(1000);
  }
  resultado_ = PromediarEpocas(epocas_, &sx_, &sy_, &sz_, &desviacion_);
  if (tomadas > 0) {
    CopiarSolucion(resultado_, epocas_.Elemento(epocas_.Numero() - 1));
  }
  aceptado_ = tomadas > 0 ? 1 : 0;
  terminado_ = 1;
}

int CTomaEpocas::AceptarLista() {
  int primera = -1;
  for (int i = 0; i < epocas_.Numero() && primera < 0; ++i)
    if (epocas_.Elemento(i).incluida) primera = i;
  if (primera < 0) return 0;
  resultado_ = PromediarEpocas(epocas_, &sx_, &sy_, &sz_, &desviacion_);
  CopiarSolucion(resultado_, epocas_.Elemento(primera));
  aceptado_ = 1;
  return 1;
}

void CTomaEpocas::ObtenerResultado(PosicionGPS& p, double* sx, double* sy, double* sz) const {
  CopiarComun(p, resultado_);
  if (sx) *sx = sx_;
  if (sy) *sy = sy_;
  if (sz) *sz = sz_;
}
