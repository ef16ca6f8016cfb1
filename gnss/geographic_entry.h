#pragma once
// The typed WGS84 latitude and longitude of the base screens: degrees,
// minutes and seconds with the hemisphere from the N/S and E/W radios.
class CWnd;

struct CamposGeograficos {
  int grados, minutos, segundos;  // control ids
  int positivo, negativo;         // N / S or E / W radios
  int maximo;                     // 90 or 180 degrees in all
};
inline constexpr CamposGeograficos kCamposLatitud = {1216, 1219, 1220, 1181, 1182, 90};
inline constexpr CamposGeograficos kCamposLongitud = {1221, 1222, 1223, 1183, 1184, 180};

// Degrees from 0 to the maximum, minutes 0 to 59, seconds 0 to 59.9999 and
// no more than the maximum in all; the first failing field gets the focus.
int ValidarCampoGeografico(CWnd* dlg, const CamposGeograficos& c);
// The signed NMEA value of validated fields.
double LeerCampoGeografico(CWnd* dlg, const CamposGeograficos& c);
// Shows an NMEA value: "%d", "%d", "%0.7lf" and the hemisphere.
void MostrarCampoGeografico(CWnd* dlg, const CamposGeograficos& c, double valor);

// Validates a field by id with ValidarCampo; the focus goes to it on failure.
int ValidarControl(CWnd* dlg, int id, int tipo, double minimo, double maximo);
