#pragma once
// The lists of a peripheral's serial line on its settings screen: the
// driver, the port and the line settings (speed, data bits, parity, stop
// bits, flow control), filled from the settings and read back.
#include "platform/ui/wnd.h"

struct AjustesLinea {
  char prefijo[4];
  int puerto, baudios, bitsDatos, paridad, bitsParo, handshake;
};

inline constexpr int kIdListaPuerto = 1314, kIdListaBaudios = 1324, kIdListaBitsDatos = 1316,
                     kIdListaParidad = 1317, kIdListaBitsParo = 1318, kIdListaHandshake = 1319;

// The driver folders "<prefijo><name>" of the device folder that pass the
// plain-name rule, shown by name; the one equal to actual (case aside)
// selected, else the first. The number listed.
int ListarDrivers(CComboBox& lista, const char* prefijo, const char* actual);

// The listed ports ("COM3 description") with COM0 to COM50 that none of
// them names, and the line lists; the settings' values selected.
void LlenarListasLinea(CWnd* dialogo, const AjustesLinea& ajustes);
// The selected port: false, both untouched, when its first word has three
// characters or fewer.
bool LeerPuertoLista(CWnd* dialogo, char (&prefijo)[4], int& puerto);
// Speed, data bits, parity, stop bits and flow control as selected.
void LeerListasLinea(CWnd* dialogo, AjustesLinea& ajustes);
