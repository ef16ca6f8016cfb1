/*
 * Shows the receiver's live position, quality figures and time, and feeds the peripheral output
 * while the page is open. A one-second timer drives Refrescar, which first checks for a silent
 * receiver, then writes the labels, the quality values and the coordinates, and last sends the
 * position in the built formats. In GGA mode the receiver's messages come instead through
 * WindowProc and are forwarded as they arrive. The silence check, the satellite count and the
 * solution text are free functions so that the radio page can use them too.
 */
#include <cstdio>
#include <cstring>

#include "drivers/gps/mensaje_gps.h"
#include "gnss/current_position.h"
#include "gnss/driver_binding.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/receiver_systems.h"
#include "gnss/sounder_binding.h"
#include "gnss/status_pages.h"
#include "gnss/style_names.h"
#include "shell/control_text.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"
#include "shell/settings_record.h"

void RevisarSilencioReceptor() {
  // The limit is exclusive: 3 leaves the data alone, 4 resets it.
  if (GPSSegundosSinDatos() > 3) {
    GPSReiniciarDatos();
    ReproducirSonido(gConfiguracion.SonidoErrorFatal);
  }
}

void MostrarCuentaSatelites(CWnd* pagina) {
  int usadosGPS = 0, vistosGPS = 0, usadosGLONASS = 0, vistosGLONASS = 0;
  GPSContarSatelites(&usadosGPS, &vistosGPS, &usadosGLONASS, &vistosGLONASS);
  char vistos[64] = "", usados[64] = "";
  // The catalogue text must take three integers, in the order total, GPS, GLONASS: 7 GPS and 5
  // GLONASS satellites are passed as 12, 7, 5. Without satellite activation only the GPS count
  // shows, and a zero leaves the field blank.
  if (GPSPermiteActivarSatelites()) {
    std::snprintf(vistos, sizeof vistos, ObtenerMensaje(1, 8, 2), vistosGPS + vistosGLONASS, vistosGPS, vistosGLONASS);
    std::snprintf(usados, sizeof usados, ObtenerMensaje(1, 8, 2), usadosGPS + usadosGLONASS, usadosGPS, usadosGLONASS);
  } else {
    if (vistosGPS) std::snprintf(vistos, sizeof vistos, "%d", vistosGPS);
    if (usadosGPS) std::snprintf(usados, sizeof usados, "%d", usadosGPS);
  }
  FijarTextoControl(pagina, 1083, vistos);
  FijarTextoControl(pagina, 1067, usados);
}

void MostrarSolucion(CWnd* pagina) {
  int codigo = 0;
  FijarTextoControl(pagina, 1082, GPSTipoSolucion(&codigo) ? TextoTipoSolucion(codigo) : "-");
}

BOOL CPaginaPosicionGPS::OnInitDialog() {
  CDialog::OnInitDialog();
  // The row order carries meaning: OnCommand reads row 0 as the job's coordinates and row 1 as
  // geographic ones.
  SendDlgItemMessage(kIdModo, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(ObtenerMensaje(1, 3, gConfiguracion.TipoCoordenadas == 2 ? 65 : 23)));
  SendDlgItemMessage(kIdModo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ObtenerMensaje(1, 9, 170)));
  SendDlgItemMessage(kIdModo, CB_SETCURSEL, 0, 0);
  FijarTextoControl(this, 1901, "");
  FijarTextoControl(this, 1805, ObtenerMensaje(1, 4, 71));
  FijarTextoControl(this, 1807, ObtenerMensaje(1, 2, 54));
  FijarTextoControl(this, 1859, ObtenerMensaje(1, 4, 72));
  FijarTextoControl(this, 1900, ObtenerMensaje(1, 4, 73));
  FijarTextoControl(this, 1238, ObtenerMensaje(1, 4, 16));
  FijarTextoControl(this, 1808, ObtenerMensaje(1, 7, 65));
  FijarTextoControl(this, 1809, ObtenerMensaje(1, 7, 63));
  FijarTextoControl(this, 2099, ObtenerMensaje(1, 7, 64));
  // The output is started once, here, and not in Iniciar. In GGA mode this window is registered to
  // receive the sentences, and sentencias_ records it so that TerminarSalida withdraws only what
  // was registered.
  if (FormatoSalidaPeriferico()) {
    apertura_.Iniciar();
    if (gModoSalidaPeriferico == kSalidaGGA) {
      GPSFijarVentanaSentencias(m_hWnd);
      sentencias_ = true;
    }
  }
  Iniciar();
  return TRUE;
}

void CPaginaPosicionGPS::Iniciar() {
  SetTimer(kTemporizador, 1000);
  // Fills the page at once instead of after the first second; unlike a tick, this call does not
  // ask whether the receiver is connected.
  Refrescar();
}

void CPaginaPosicionGPS::TerminarSalida() {
  // The opener has to end before the port is closed, or it could open the port again afterwards.
  apertura_.Detener();
  if (sentencias_) {
    GPSQuitarVentanaSentencias();
    sentencias_ = false;
  }
  CerrarPuertoPeriferico();
}

BOOL CPaginaPosicionGPS::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kIdModo && HIWORD(wParam) == CBN_SELCHANGE) {
    // Only the mode is noted; labels and values change together at the next refresh. No selection
    // counts as row 0.
    modo_ = SendDlgItemMessage(kIdModo, CB_GETCURSEL, 0, 0) == 1 ? 1 : 0;
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CPaginaPosicionGPS::OnTimer(UINT_PTR id) {
  if (id == kTemporizador && GPSConectado(0)) Refrescar();
}

LRESULT CPaginaPosicionGPS::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // gMensajeGPS is a variable, so it cannot be a case label. The test against zero keeps WM_NULL,
  // whose number is 0, from being taken for a receiver message while the variable is unset.
  if (message == gMensajeGPS && gMensajeGPS != 0) {
    OnMensajeReceptor(wParam, lParam);
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void CPaginaPosicionGPS::OnMensajeReceptor(WPARAM wParam, LPARAM lParam) { ReenviarSentenciaPeriferico(wParam, lParam); }

void CPaginaPosicionGPS::Refrescar() {
  // Comes first so that the values read below are already those after a reset.
  RevisarSilencioReceptor();
  const int tipo = gConfiguracion.TipoCoordenadas;
  // Stays null for a coordinate type not handled below, and the labels then keep their earlier
  // texts.
  const char* etiquetas[3] = {nullptr, nullptr, nullptr};
  if (modo_ == 1) {
    etiquetas[0] = ObtenerMensaje(1, 6, 116), etiquetas[1] = ObtenerMensaje(1, 6, 115);
    etiquetas[2] = ObtenerMensaje(1, 9, 151);
  } else if (tipo == 3) {
    etiquetas[0] = ObtenerMensaje(1, 9, 147), etiquetas[1] = ObtenerMensaje(1, 9, 148);
    etiquetas[2] = ObtenerMensaje(1, 9, 149);
  } else if (tipo == 2) {
    // Projected coordinates are east and north, not latitude and longitude.
    etiquetas[0] = ObtenerMensaje(1, 9, 152), etiquetas[1] = ObtenerMensaje(1, 9, 153);
    etiquetas[2] = ObtenerMensaje(1, 9, gConfiguracion.TipoAltitud == 2 ? 150 : 151);
  }
  if (etiquetas[0]) {
    // Labels are 1467 to 1470 and their values 1471 to 1474, row by row.
    for (int i = 0; i < 3; ++i) FijarTextoControl(this, 1467 + i, etiquetas[i]);
    FijarTextoControl(this, 1470, "");
  }
  char hora[32] = "", texto[96];
  char utc[32] = "";
  // Six characters are needed before they are picked apart: "123456.00" gives "12:34:56", and a
  // shorter text leaves the time blank.
  if (GPSHoraUTC(hora) && std::strlen(hora) >= 6)
    std::snprintf(utc, sizeof utc, "%c%c:%c%c:%c%c", hora[0], hora[1], hora[2], hora[3], hora[4], hora[5]);
  FijarTextoControl(this, 1566, utc);
  MostrarCuentaSatelites(this);
  MostrarSolucion(this);
  const double pdop = GPSObtenerPDOP();
  texto[0] = '\0';
  // A missing PDOP, or one of 100 or more, is shown as blank.
  if (pdop != kGPSSinValor && pdop < 100.0) std::snprintf(texto, sizeof texto, "%0.1lf", pdop);
  FijarTextoControl(this, 1069, texto);
  double hp = kGPSSinValor, vp = kGPSSinValor;
  const bool precisiones = GPSPrecisiones(&hp, &vp) != 0;
  for (auto [id, v] : {std::pair{1080, hp}, std::pair{1081, vp}}) {
    texto[0] = '\0';
    if (precisiones && v != kGPSSinValor) std::snprintf(texto, sizeof texto, "%0.3lf", v);
    FijarTextoControl(this, id, texto);
  }

  PosicionGPS p;
  // Geographic mode overrides the job's types for this request only; the settings are not changed.
  p.tipoAltitud = modo_ == 1 ? 1 : gConfiguracion.TipoAltitud;
  p.tipoCoordenadas = modo_ == 1 ? 0 : tipo;
  p.pruebaCongelada = 1;
  // A missing sounder depth alone does not stop the refresh. Any other failure blanks the
  // coordinates and returns, so nothing is sent to the peripheral on this tick.
  if (!ObtenerPosicionGPS(p) && !p.sinProfundidad) {
    for (int id = 1471; id <= 1474; ++id) FijarTextoControl(this, id, "");
    return;
  }
  // 1469 is the third label written above, so the sounder text must come after that loop to
  // replace it.
  if (SondaActiva()) {
    if (p.sinProfundidad) std::snprintf(texto, sizeof texto, "%s - ?", ObtenerMensaje(1, 5, 187));
    else std::snprintf(texto, sizeof texto, "%s - %0.2lf", ObtenerMensaje(1, 5, 187), p.profundidadA);
    FijarTextoControl(this, 1469, texto);
  }
  auto Real = [&](int id, double v) {
    std::snprintf(texto, sizeof texto, "%0.3lf", v);
    FijarTextoControl(this, id, texto);
  };
  if (modo_ == 1) {
    const double valores[2] = {p.latitud, p.longitud};
    const char letras[2] = {p.letraLatitud, p.letraLongitud};
    for (int i = 0; i < 2; ++i) {
      int g = 0, m = 0;
      double s = 0.0;
      // The sign is removed because the letter after the seconds gives the hemisphere.
      NMEAAGradosMinutosSegundos(valores[i] < 0 ? -valores[i] : valores[i], &g, &m, &s);
      // The space after \xB0 also ends the hex escape; a hex digit directly behind it would be
      // read as part of it.
      std::snprintf(texto, sizeof texto, "%d\xB0 %d' %0.4lf'' %c", g, m, s, letras[i]);
      FijarTextoControl(this, 1471 + i, texto);
    }
    Real(1473, p.altura);
    FijarTextoControl(this, 1474, "");
  } else if (tipo == 3) {
    Real(1471, p.x), Real(1472, p.y), Real(1473, p.z);
    FijarTextoControl(this, 1474, "");
  } else if (tipo == 2) {
    Real(1471, p.xProyectada), Real(1472, p.yProyectada), Real(1473, p.zProyectada);
    FijarTextoControl(this, 1474, "");
  }
  // GGA has no branch here, since its sentences are forwarded by OnMensajeReceptor. hora goes out
  // as the receiver gave it, not in the form with colons.
  const int formato = FormatoSalidaPeriferico();
  if (formato == kSalidaTabulada)
    EnviarPosicionTabulada(hora, p.latitud, p.longitud, p.altura, p.x, p.y, p.z, p.satelites, p.tipoSolucion,
                           p.textoSolucion, hp, vp);
  else if (formato == kSalidaLLQ)
    EnviarPosicionLLQ(hora, p.x, p.y, p.z, p.tipoSolucion, p.satelites, hp);
}
