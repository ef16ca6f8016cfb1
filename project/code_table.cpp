#include "project/code_table.h"

#include <cstdlib>
#include <cstring>

#include "platform/core/text.h"
#include "project/job_file.h"
#include "project/table_screen_hooks.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"
#include "shell/screens/application_fonts.h"

namespace {

// The symbol file replaces the library's extension: only a ".bdc" has one,
// so no other file is ever overwritten as its symbols.
bool RutaSimbolos(const char* ruta, char* salida, std::size_t tamano) {
  std::size_t n = std::strlen(ruta);
  if (n < 4 || !plat::EqualsNoCase(ruta + n - 4, ".bdc")) return false;
  std::string s(ruta, n - 3);
  return plat::CopyBounded(salida, tamano, s + "smb");
}

}  // namespace

CTablaCodigos::CTablaCodigos() {
  if (ObtenerFicheroCodigos(ruta_)) {
    int n = 0;
    LeerFicheroCodigos(n, registros_, ruta_);
    if (!RutaSimbolos(ruta_, rutaSimbolos_, sizeof rutaSimbolos_)) rutaSimbolos_[0] = '\0';
    if (rutaSimbolos_[0]) LeerFicheroSimbolos(simbolos_, rutaSimbolos_);
  }
  PrepararTablaGrid(*this, ruta_);
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 1, 63), 0, 0, 0, 1, 0, 0, 0));
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 1, 72), 1, 0, 0, 1, 1, 1, 1));
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 1, 75), 0, 0, 0, 1, 0, 1, 0));
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 1, 73), 2, 0, 0, 1, 1, 1, 1));
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 10, 18), 0, 0, 0, 0, 1, 1, 1));
  opciones_ = std::string(ObtenerMensaje(0, 10, 19)) + ";" + ObtenerMensaje(0, 10, 20);
}

void CTablaCodigos::Mostrar(int modo) {
  // The symbol column draws in the program's own fonts.
  RegistrarFuentesAplicacion();
  ListaCodigos codigos = registros_;
  ListaSimbolos simbolos = simbolos_;
  PasosTabla p;
  p.ajustes = [](CEnlaceGrid& e) {
    e.SetEtiqueta("CODIGOS_GPS");
    e.SetEstadoTeclado(gConfiguracion.MostrarTeclado);
    e.ActivarBoton(5, "S");
    e.CampoBusqueda(0);
    e.DeshabilitarEdicionMultiple(1);
  };
  p.columnas = &columnas_;
  p.registros = registros_.Numero();
  p.nombre = NombreFichero;
  p.modo = modo;
  p.antesCeldas = [this](CEnlaceGrid& e) { e.RellenarCombos(1, opciones_.c_str(), 3); };
  p.celdas = [this](CEnlaceGrid& e, int i) {
    const RegistroCodigo& r = registros_[i];
    e.RellenarGrid(i + 1, 0, r.Nombre);
    e.RellenarGrid(i + 1, 1, ObtenerMensaje(0, 10, r.Tipo != 0 ? 20 : 19));
    e.RellenarGrid(i + 1, 2, r.Capa);
    e.RellenarGrid(i + 1, 3, std::to_string(r.Color).c_str());
    int s = BuscarSimbolo(simbolos_, r.Nombre);
    if (s < 0) e.RellenarGrid(i + 1, 4, "");
    else e.RellenarGrid(i + 1, 4, simbolos_[s].Simbolo, simbolos_[s].Fuente);
  };
  MostrarTablaGrid(enlace_, *this, p);
  if (!Modificado) {
    registros_ = std::move(codigos);
    simbolos_ = std::move(simbolos);
  }
}

int CTablaCodigos::Grabar() {
  if (Modificado != 1) return 1;
  // No library to write to: the surveyor was told so when the table opened.
  if (!ruta_[0]) return 0;
  int ok = AvisarGrabacion(GrabarFicheroCodigos(registros_.Numero(), registros_, ruta_), ruta_);
  if (!rutaSimbolos_[0]) {
    char m[512];
    FormatearMensaje(m, sizeof m, ObtenerMensaje(0, 11, 6), {ruta_});
    MensajeAviso(m);
    return ok;
  }
  return AvisarGrabacion(GrabarFicheroSimbolos(rutaSimbolos_, simbolos_), rutaSimbolos_) && ok ? 1 : 0;
}

void CTablaCodigos::FilaBorrada(int fila) {
  if (simbolos_.Numero() > 0 && fila >= 0 && fila < registros_.Numero()) {
    int s = BuscarSimbolo(simbolos_, registros_[fila].Nombre);
    if (s >= 0) simbolos_.Eliminar(s, 1);
  }
  if (registros_.Numero() > 0) registros_.Eliminar(fila, 1);
}

void CTablaCodigos::CeldaEditada(int fila, int columna, const char* texto) {
  if (fila < 0 || fila >= registros_.Numero()) return;
  RegistroCodigo& r = registros_[fila];
  switch (columna) {
    case 0: {
      int s = BuscarSimbolo(simbolos_, r.Nombre);
      if (!CopiarCampo(r.Nombre, sizeof r.Nombre, texto)) enlace_.ActualizarCelda(fila + 1, 0, r.Nombre);
      // The symbol goes with its code.
      if (s >= 0 && r.Nombre[0]) CopiarCampo(simbolos_[s].Codigo, sizeof simbolos_[s].Codigo, r.Nombre);
      break;
    }
    case 1: r.Tipo = plat::EqualsNoCase(texto ? texto : "", ObtenerMensaje(0, 10, 20)) ? 1 : 0; break;
    case 2:
      if (!CopiarCampo(r.Capa, sizeof r.Capa, texto)) enlace_.ActualizarCelda(fila + 1, 2, r.Capa);
      break;
    case 3: r.Color = std::atoi(texto ? texto : ""); break;
    default: break;
  }
}

void CTablaCodigos::FilaInsertada() {
  registros_.Anadir(RegistroCodigo{});
  enlace_.ActualizarCelda(registros_.Numero(), 1, ObtenerMensaje(0, 10, 19));
  enlace_.ActualizarCelda(registros_.Numero(), 3, "0");
}

void CTablaCodigos::CeldaPulsada(int fila, int columna) {
  if (fila < 0 || fila >= registros_.Numero()) return;
  RegistroCodigo& r = registros_[fila];
  if (columna != 0 || r.Tipo != kCodigoPunto) return MensajeError(ObtenerMensaje(0, 10, 24));
  int s = BuscarSimbolo(simbolos_, r.Nombre);
  std::string simbolo = s >= 0 ? simbolos_[s].Simbolo : "", fuente = s >= 0 ? simbolos_[s].Fuente : "";
  if (!ElegirSimboloTabla(simbolo, fuente)) return;
  if (simbolo.empty()) {
    enlace_.ActualizarCelda(fila + 1, 4, "");
    if (s >= 0) simbolos_.Eliminar(s, 1);
    return;
  }
  if (s < 0 && !r.Nombre[0]) return MensajeError(ObtenerMensaje(0, 10, 21));
  EntradaSimboloCodigo nueva;
  EntradaSimboloCodigo& e = s >= 0 ? simbolos_[s] : nueva;
  CopiarCampo(e.Codigo, sizeof e.Codigo, r.Nombre);
  CopiarCampo(e.Simbolo, sizeof e.Simbolo, simbolo.c_str());
  CopiarCampo(e.Fuente, sizeof e.Fuente, fuente.c_str());
  if (s < 0) simbolos_.Anadir(e);
  enlace_.ActualizarCelda(fila + 1, 4, e.Simbolo, e.Fuente);
}
