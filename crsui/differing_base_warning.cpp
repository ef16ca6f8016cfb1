#include "crsui/differing_base_warning.h"

#include <cmath>
#include <cstdio>

#include "drivers/gps/registros_gps.h"
#include "gnss/current_position.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/receiver_systems.h"
#include "gnss/rover_setup.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"
#include "shell/settings_record.h"

bool gAvisoBaseDistintaAbierto = false;
bool gNoMostrarBaseDistinta = false;

namespace {

// A thousandth of a minute of arc, about 2 mm on the ground.
constexpr double kToleranciaMinutos = 0.001;

double MinutosNMEA(double v) {
  const double a = std::fabs(v);
  const double grados = std::floor(a / 100.0);
  const double minutos = grados * 60.0 + (a - grados * 100.0);
  return v < 0 ? -minutos : minutos;
}

bool Proyectar(double* xyz, double latitud, double longitud, double altura) {
  return ProyectarPosicionGPS(&xyz[0], &xyz[1], &xyz[2], latitud, longitud, altura) &&
         AplicarSistemaLocal(&xyz[0], &xyz[1], &xyz[2], 1, 1);
}

}  // namespace

double DiferenciaMinutosNMEA(double a, double b) { return MinutosNMEA(a) - MinutosNMEA(b); }

int CDlgBaseDistinta::Comprobar() {
  if (gAvisoBaseDistintaAbierto) return 0;
  if (gNoMostrarBaseDistinta) {
    // Forgotten with the base it was asked for: the next set-up warns again.
    ReiniciarPosicionBaseRecibida();
    gNoMostrarBaseDistinta = false;
    return 0;
  }
  if (gPosicionBaseRecibida[0] == kGPSSinValor || !GPSConectado(0)) return 0;
  PosicionBaseGPS base;
  LimpiarPosicionBaseGPS(base);
  if (!LeerPosicionBaseGPS(&base)) return 0;
  if (base.latitud == kGPSSinValor || base.longitud == kGPSSinValor) return 0;
  // Heights are not compared.
  const double tolerancia = kToleranciaMinutos * (1.0 + 1e-9);
  if (std::fabs(DiferenciaMinutosNMEA(base.latitud, gPosicionBaseRecibida[0])) <= tolerancia &&
      std::fabs(DiferenciaMinutosNMEA(base.longitud, gPosicionBaseRecibida[1])) <= tolerancia)
    return 0;
  if (!Proyectar(esperada, gPosicionBaseRecibida[0], gPosicionBaseRecibida[1], gPosicionBaseRecibida[2])) return 0;
  if (!Proyectar(recibida, base.latitud, base.longitud, base.altura)) return 0;
  return 1;
}

INT_PTR CDlgBaseDistinta::DoModal() {
  gAvisoBaseDistintaAbierto = true;
  const INT_PTR r = CDlgBase::DoModal();
  gAvisoBaseDistintaAbierto = false;
  return r;
}

BOOL CDlgBaseDistinta::OnInitDialog() {
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  SetDlgItemText(kIdAtencion, ObtenerMensaje(1, 5, 74));
  SetDlgItemText(kIdTexto, ObtenerMensaje(1, 5, 75));
  SetDlgItemText(kIdGrupoEsperada, ObtenerMensaje(1, 5, 76));
  SetDlgItemText(kIdGrupoRecibida, ObtenerMensaje(1, 5, 77));
  SetDlgItemText(kIdNoMostrar, ObtenerMensaje(1, 5, 78));
  // Each row shows its own value, the other one beside it.
  char texto[256];
  std::snprintf(texto, sizeof texto, ObtenerMensaje(1, 5, 79), esperada[0], recibida[0]);
  SetDlgItemText(kIdEsperadaX, texto);
  std::snprintf(texto, sizeof texto, ObtenerMensaje(1, 5, 79), recibida[0], esperada[0]);
  SetDlgItemText(kIdRecibidaX, texto);
  std::snprintf(texto, sizeof texto, ObtenerMensaje(1, 5, 80), esperada[1], recibida[1]);
  SetDlgItemText(kIdEsperadaY, texto);
  std::snprintf(texto, sizeof texto, ObtenerMensaje(1, 5, 80), recibida[1], esperada[1]);
  SetDlgItemText(kIdRecibidaY, texto);
  SetDlgItemText(kIdEsperadaZ, "");
  SetDlgItemText(kIdRecibidaZ, "");
  CheckDlgButton(kIdNoMostrar, gNoMostrarBaseDistinta ? BST_CHECKED : BST_UNCHECKED);
  ReproducirSonido(gConfiguracion.SonidoErrorFatal);
  return TRUE;
}

void CDlgBaseDistinta::Cerrar() { gNoMostrarBaseDistinta = IsDlgButtonChecked(kIdNoMostrar) == BST_CHECKED; }

void CDlgBaseDistinta::OnOK() {
  Cerrar();
  CDlgBase::OnOK();
}

void CDlgBaseDistinta::OnCancel() {
  Cerrar();
  CDlgBase::OnCancel();
}

void ComprobarBaseDistinta(CWnd* padre) {
  CDlgBaseDistinta aviso(padre);
  if (aviso.Comprobar() == 1) aviso.DoModal();
}
