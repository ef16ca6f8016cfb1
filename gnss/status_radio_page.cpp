/*
 * Shows the state of the correction link: solution, link percentage, signal level, age of the
 * corrections and the base with its distance. OnInitDialog sets the fixed texts and decides once
 * whether the radio restart is offered; Iniciar starts the one-second timer that repeats Refrescar
 * while the receiver is connected. A value that cannot be read is shown as "-", except the signal
 * level, which falls back to "0 %".
 */
#include <cstdio>

#include "gnss/current_position.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/receiver_style.h"
#include "gnss/status_pages.h"
#include "shell/control_text.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

BOOL CPaginaEnlaceRadio::OnInitDialog() {
  CDialog::OnInitDialog();
  bool rtk = false;
  // With no current style rtk stays false, which also keeps the restart button off.
  if (gEstiloActual[0]) {
    EstiloGPS e;
    IniciarEstiloGPS(e);
    char ruta[kLongitudRutaEstilo];
    RutaFicheroEstiloActual(ruta);
    FijarRutaEstiloGPS(e, ruta);
    // An unreadable style only keeps the restart off: the page still opens.
    if (LeerEstiloGPS(e)) rtk = e.movilRTK != 0;
  }
  FijarTextoControl(this, kIdReiniciar, ObtenerMensaje(1, 8, 30));
  // Both are needed: a receiver that permits the restart and a style whose movilRTK is set.
  if (CWnd* b = GetDlgItem(kIdReiniciar)) b->EnableWindow(GPSPermiteReiniciarRadio() && rtk);
  if (CWnd* b = GetDlgItem(1538)) {
    b->EnableWindow(FALSE);
    b->ShowWindow(SW_HIDE);
  }
  const struct {
    int id, grupo, indice;
  } etiquetas[] = {{1489, 4, 89}, {1860, 4, 80}, {1861, 4, 81}, {1862, 4, 87},
                   {1863, 4, 82}, {1864, 4, 83}, {1902, 4, 84}, {2100, 5, 40}};
  for (const auto& e : etiquetas) FijarTextoControl(this, e.id, ObtenerMensaje(1, e.grupo, e.indice));
  return TRUE;
}

void CPaginaEnlaceRadio::Iniciar() {
  // Iniciar may be called again: the timer is set only the first time, while the values are
  // refreshed on every call.
  if (!iniciada_) SetTimer(kTemporizador, 1000);
  iniciada_ = true;
  Refrescar();
}

BOOL CPaginaEnlaceRadio::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kIdReiniciar) {
    if (GPSReiniciarRadio()) MensajeInformacion(ObtenerMensaje(1, 8, 26));
    else MensajeError(ObtenerMensaje(1, 8, 27));
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CPaginaEnlaceRadio::OnTimer(UINT_PTR id) {
  if (id == kTemporizador && GPSConectado(0)) Refrescar();
}

void CPaginaEnlaceRadio::Refrescar() {
  RevisarSilencioReceptor();
  MostrarCuentaSatelites(this);
  char texto[96];
  int codigo = 0;
  const bool solucion = GPSTipoSolucion(&codigo) != 0;
  double valor = kGPSSinValor;
  // Solution code 8 has its own text and takes precedence over the percentage. The cast drops the
  // decimals, so 99.7 shows as "99 %".
  if (solucion && codigo == 8) std::snprintf(texto, sizeof texto, "%s", ObtenerMensaje(1, 8, 29));
  else if (GPSValorPorcentual(&valor) && valor != kGPSSinValor) std::snprintf(texto, sizeof texto, "%d %%", static_cast<int>(valor));
  else std::snprintf(texto, sizeof texto, "-");
  FijarTextoControl(this, 1147, texto);
  MostrarSolucion(this);
  if (GPSPermiteNivelSenalRadio()) {
    std::snprintf(texto, sizeof texto, "0 %%");
    // The first of the five link values that can be read wins and the later ones are not asked
    // for; "0 %" stays when none answers.
    for (int i = 0; i < 5; ++i) {
      double v = kGPSSinValor;
      if (GPSValorEnlace(&v, i) && v != kGPSSinValor) {
        std::snprintf(texto, sizeof texto, "%.0lf %%", v);
        break;
      }
    }
    FijarTextoControl(this, 1145, texto);
    double edad = kGPSSinValor;
    // The age counts only under an RTK solution; in any other case the field shows "-" even if the
    // receiver could give one.
    if (GPSSolucionRTK() && GPSEdadCorrecciones(&edad) && edad != kGPSSinValor)
      std::snprintf(texto, sizeof texto, "%.1lf%s", edad, ObtenerMensaje(1, 8, 28));
    else std::snprintf(texto, sizeof texto, "-");
    FijarTextoControl(this, 1146, texto);
  } else {
    FijarTextoControl(this, 1145, "-");
    FijarTextoControl(this, 1146, "-");
  }
  double x = 0, y = 0, z = 0, distancia = 0;
  // DatosBaseGPS gets no length, so the buffer must keep the size kLongitudTextoBase.
  char base[kLongitudTextoBase] = "";
  if (DatosBaseGPS(gConfiguracion.TipoCoordenadas, &x, &y, &z, &distancia, base)) {
    std::snprintf(texto, sizeof texto, "%0.3lf", distancia);
    FijarTextoControl(this, 1148, texto);
    FijarTextoControl(this, 1149, base);
  } else {
    FijarTextoControl(this, 1148, "-");
    FijarTextoControl(this, 1149, "-");
  }
}
