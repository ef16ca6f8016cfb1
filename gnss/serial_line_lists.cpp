/*
 * Fills the combo boxes of a serial line from its settings and turns the selections back into
 * settings. Most values travel as list positions, so the order in which LlenarListasLinea adds
 * entries and the order LeerListasLinea expects must change together. The port is the exception:
 * it is read back from the text of the chosen entry. No state is kept between calls.
 */
#include "gnss/serial_line_lists.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gnss/driver_binding.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"

namespace {

constexpr int kBaudios[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
constexpr int kPosicion2400 = 1;

// Borrows the dialog's control for c. Each use in these functions is paired with Detach, so the
// wrapper no longer holds the control when it goes out of scope.
CComboBox& Lista(CWnd* dlg, int id, CComboBox& c) {
  c.Attach(::GetDlgItem(dlg->m_hWnd, id));
  return c;
}

// A port's name up to its first ':' or blank.
std::string NombreCorto(const char* nombre) {
  std::string n = nombre;
  return n.substr(0, n.find_first_of(": "));
}

}  // namespace

int ListarDrivers(CComboBox& lista, const char* prefijo, const char* actual) {
  lista.ResetContent();
  const std::size_t largo = std::char_traits<char>::length(prefijo);
  WIN32_FIND_DATA datos;
  HANDLE busqueda = FindFirstFile((std::string(gCarpetaDispositivos) + prefijo + "*").c_str(), &datos);
  int elegido = 0, n = 0;
  if (busqueda != INVALID_HANDLE_VALUE) {
    do {
      const std::string entrada = datos.cFileName;
      // An entry that is the bare prefix has no name to show: with "ES_", the entry "ES_" is
      // skipped and "ES_Uno" gives "Uno".
      if (entrada.size() <= largo) continue;
      const std::string nombre = entrada.substr(largo);
      // Only a plain name of a driver folder is offered: it becomes a path.
      if (!NombreDriverValido(prefijo, nombre.c_str())) continue;
      lista.AddString(nombre.c_str());
      // n counts added names and not skipped ones, so it is this name's position as long as the
      // list keeps the order of adding.
      if (plat::EqualsNoCase(nombre, actual)) elegido = n;
      ++n;
    } while (FindNextFile(busqueda, &datos));
    FindClose(busqueda);
  }
  if (n) lista.SetCurSel(elegido);
  return n;
}

void LlenarListasLinea(CWnd* dlg, const AjustesLinea& a) {
  CComboBox puerto, baudios, bits, paridad, paro, flujo;
  Lista(dlg, kIdListaPuerto, puerto);
  char configurado[32];
  std::snprintf(configurado, sizeof configurado, "%s%d", a.prefijo, a.puerto);
  CVectorBloques<PuertoCOM> puertos;
  ListarPuertosCOM(&puertos);
  int elegido = -1;
  for (int i = 0; i < puertos.Numero(); ++i) {
    const std::string corto = NombreCorto(puertos[i].nombre);
    const int n = puerto.AddString((corto + " " + puertos[i].nombreAmigable).c_str());
    if (plat::EqualsNoCase(corto, configurado)) elegido = n;
  }
  // Numbered ports are offered even when the system does not list them, so a configured COM7 whose
  // device is absent can still be shown and kept.
  for (int n = 0; n <= 50; ++n) {
    const std::string com = "COM" + std::to_string(n);
    // Whole names: a listed COM10 does not hide COM1.
    bool listado = false;
    for (int i = 0; i < puertos.Numero() && !listado; ++i)
      listado = plat::EqualsNoCase(NombreCorto(puertos[i].nombre), com);
    if (listado) continue;
    const int e = puerto.AddString(com.c_str());
    if (plat::EqualsNoCase(com, configurado)) elegido = e;
  }
  // A port that is neither listed nor within COM0 to COM50, such as COM60, matched nothing and
  // shows as the first entry.
  puerto.SetCurSel(elegido >= 0 ? elegido : 0);
  puerto.Detach();

  Lista(dlg, kIdListaBaudios, baudios);
  // Starting value for a speed outside the table: 14400 matches no entry and is shown as 2400.
  int posicion = kPosicion2400;
  for (int i = 0; i < 8; ++i) {
    baudios.AddString(std::to_string(kBaudios[i]).c_str());
    if (kBaudios[i] == a.baudios) posicion = i;
  }
  baudios.SetCurSel(posicion);
  baudios.Detach();

  Lista(dlg, kIdListaBitsDatos, bits);
  for (const char* b : {"6", "7", "8"}) bits.AddString(b);
  bits.SetCurSel(a.bitsDatos == 6 ? 0 : a.bitsDatos == 7 ? 1 : 2);
  bits.Detach();

  Lista(dlg, kIdListaParidad, paridad);
  // The position is the stored parity value, so messages 6, 8 and 7 must stay in this order to
  // mean 0, 1 and 2.
  paridad.AddString(ObtenerMensaje(1, 5, 6));
  paridad.AddString(ObtenerMensaje(1, 5, 8));
  paridad.AddString(ObtenerMensaje(1, 5, 7));
  paridad.SetCurSel(a.paridad >= 0 && a.paridad <= 2 ? a.paridad : 0);
  paridad.Detach();

  Lista(dlg, kIdListaBitsParo, paro);
  paro.AddString("1");
  paro.AddString("2");
  paro.SetCurSel(a.bitsParo == 2 ? 1 : 0);
  paro.Detach();

  Lista(dlg, kIdListaHandshake, flujo);
  flujo.AddString(ObtenerMensaje(1, 5, 6));
  flujo.AddString("Hardware");
  flujo.AddString("Software");
  flujo.SetCurSel(a.handshake >= 0 && a.handshake <= 2 ? a.handshake : 0);
  flujo.Detach();
}

bool LeerPuertoLista(CWnd* dlg, char (&prefijo)[4], int& puerto) {
  CComboBox lista;
  Lista(dlg, kIdListaPuerto, lista);
  const int sel = lista.GetCurSel();
  std::string texto = sel >= 0 ? lista.GetLBText(sel) : std::string();
  lista.Detach();
  // "COM10 description" is cut to "COM10", which gives prefix "COM" and port 10; the three letters
  // and the terminator just fill prefijo.
  texto = texto.substr(0, texto.find(' '));
  if (texto.size() <= 3) return false;
  puerto = std::atoi(texto.c_str() + 3);
  plat::CopyBounded(prefijo, sizeof prefijo, texto.substr(0, 3));
  return true;
}

void LeerListasLinea(CWnd* dlg, AjustesLinea& a) {
  auto Sel = [&](int id) {
    CComboBox c;
    Lista(dlg, id, c);
    const int s = c.GetCurSel();
    c.Detach();
    return s;
  };
  const int b = Sel(kIdListaBaudios);
  a.baudios = b >= 0 && b < 8 ? kBaudios[b] : 2400;
  const int d = Sel(kIdListaBitsDatos);
  a.bitsDatos = d == 0 ? 6 : d == 1 ? 7 : 8;
  // With nothing selected GetCurSel gives -1, which becomes 0, the first entry.
  a.paridad = std::max(Sel(kIdListaParidad), 0);
  a.bitsParo = Sel(kIdListaBitsParo) == 1 ? 2 : 0;
  a.handshake = std::max(Sel(kIdListaHandshake), 0);
}
