// The library's 27 exports: they fill the table's state, show the grid
// screen and act on it from the adapter's callbacks.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/core/files.h"
#include "project/code_library.h"
#include "shell/framework/frame_switches.h"
#include "shell/message_catalogue.h"
#include "tablix/grid_dialog.h"
#include "tablix/grid_module.h"

#define TABLIX_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::string Texto(const char* t, std::size_t limite = 255) {
  if (!t) return "";
  std::size_t n = strnlen(t, limite);
  return std::string(t, n);
}

bool Bajo(int v) { return (v & 0xFF) != 0; }

}  // namespace

EstadoRejilla& Rejilla() {
  static EstadoRejilla estado;
  return estado;
}

CeldaRejilla* CeldaEnCola(int fila, int columna) {
  for (CeldaRejilla& c : Rejilla().celdas)
    if (c.fila == fila && c.columna == columna) return &c;
  return nullptr;
}

int CaraEnCola(const std::string& cara) {
  auto& caras = Rejilla().caras;
  auto it = std::find(caras.begin(), caras.end(), cara);
  if (it != caras.end()) return static_cast<int>(it - caras.begin());
  caras.push_back(cara);
  return static_cast<int>(caras.size()) - 1;
}

void ColaFilasBorradas(const std::vector<int>& filas) {
  if (filas.empty()) return;
  auto& cola = Rejilla().celdas;
  std::erase_if(cola, [&](const CeldaRejilla& c) { return std::binary_search(filas.begin(), filas.end(), c.fila); });
  for (CeldaRejilla& c : cola)
    c.fila -= static_cast<int>(std::lower_bound(filas.begin(), filas.end(), c.fila) - filas.begin());
}

std::vector<int> LeerFilas(const char* texto, int filas) {
  std::vector<int> r;
  if (!texto) return r;
  std::string t = Texto(texto, 1 << 20);
  std::size_t i = 0;
  while (i <= t.size()) {
    std::size_t fin = t.find(',', i);
    if (fin == std::string::npos) fin = t.size();
    std::string pieza = Recortar(t.substr(i, fin - i));
    char* resto = nullptr;
    long v = pieza.empty() ? 0 : std::strtol(pieza.c_str(), &resto, 10);
    if (!pieza.empty() && resto && !*resto && v >= 1 && v < filas) r.push_back(static_cast<int>(v));
    i = fin + 1;
  }
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

TABLIX_EXPORT void Iniciar(CTablaGrid* adaptador) {
  // A second table of the same load starts from nothing, as the first did.
  Rejilla() = EstadoRejilla{};
  // The library's framework: a slower refresh, Enter on a button always
  // presses it (no measuring screen lives here), and a pen-up on a title-bar
  // button only runs it.
  gInterruptoresMarco.intervaloRefresco = 1000;
  gInterruptoresMarco.introSiemprePulsa = true;
  gInterruptoresMarco.levantarSoloLlamada = true;
  EstadoRejilla& e = Rejilla();
  e.adaptador = adaptador;
  if (adaptador) e.carpetaMensajes = Texto(adaptador->CarpetaMensajes, 256);
}

TABLIX_EXPORT void SetEtiqueta(const char* etiqueta) {
  EstadoRejilla& e = Rejilla();
  e.etiqueta = Texto(etiqueta);
  e.anchosGuardados.clear();
  e.ultimoFichero.clear();
  if (!e.etiqueta.empty()) LeerAnchos(e.etiqueta, e.anchosGuardados, e.ultimoFichero);
}

TABLIX_EXPORT void Campos(char* texto) {
  for (ColumnaRejilla& c : LeerCampos(texto)) Rejilla().columnas.push_back(std::move(c));
}

TABLIX_EXPORT int NumDeFilas(int filas) {
  EstadoRejilla& e = Rejilla();
  e.filas = std::clamp(filas, 1, 1 << 24);
  e.numColumnas = static_cast<int>(e.columnas.size());
  // A cell a position is what the tables queue; a row count far past what
  // comes is not taken on trust.
  e.celdas.reserve(std::min<std::size_t>(static_cast<std::size_t>(e.filas) * static_cast<std::size_t>(e.numColumnas), 1u << 21));
  return e.numColumnas;
}

TABLIX_EXPORT void NombreFichero(const char* nombre) { Rejilla().fichero = Texto(nombre); }

TABLIX_EXPORT void CampoBusqueda(int columna) { Rejilla().columnaBusqueda = columna; }

TABLIX_EXPORT void RellenarCombos(int columna, char* origen, int estilo) {
  EstadoRejilla& e = Rejilla();
  e.columnaLista = columna;
  e.estiloLista = estilo;
  if (!origen) return;
  std::string fuente = Texto(origen);
  if (!fuente.empty() && plat::FileExists(fuente)) {
    int numero = 0;
    ListaCodigos lista;
    // The kind letters of the library's reader come from its own catalogue.
    if (CargarCatalogoRejilla()) IniciarTextosCodigos();
    LeerFicheroCodigos(numero, lista, fuente.c_str());
    for (int i = 0; i < numero; ++i) e.opciones.push_back(Texto(lista.Elemento(i).Nombre));
    if (estilo == 3 && CatalogoMensajesCargado(0)) e.opciones.push_back(ObtenerMensaje(0, 6, 144));
    return;
  }
  std::size_t i = 0;
  while (i < fuente.size()) {
    std::size_t fin = fuente.find(';', i);
    if (fin == std::string::npos) fin = fuente.size();
    if (fin > i) e.opciones.push_back(fuente.substr(i, fin - i));
    i = fin + 1;
  }
}

TABLIX_EXPORT void RellenarGrid(int fila, int columna, const char* texto, const char* fuente) {
  EstadoRejilla& e = Rejilla();
  if (columna < 0 || columna >= static_cast<int>(e.columnas.size())) return;
  const ColumnaRejilla& col = e.columnas[static_cast<std::size_t>(columna)];
  CeldaRejilla& c = e.celdas.emplace_back();
  c.fila = fila;
  c.columna = columna;
  c.texto = Texto(texto);
  std::string cara = Texto(fuente, 31);
  if (!cara.empty()) {
    c.mascara |= kMascaraFuente;
    c.cara = CaraEnCola(cara);
  }
  if (col.TipoCelda == 2) {
    // A number outside the table shows as it stands on the default
    // background, instead of a colour read past the table.
    int n = NumeroDeColor(c.texto.c_str());
    c.mascara = n >= 0 ? kMascaraFondo : kMascaraTexto;
    c.fondo = ColorRejilla(n);
  } else {
    c.mascara |= kMascaraTexto;
  }
  if (col.TipoValor == 3 && e.marcaImagen) {
    e.marcaImagen = false;
    c.mascara |= kMascaraImagen;
  }
}

TABLIX_EXPORT void MostrarGrid(int vista) { MostrarRejilla(Bajo(vista)); }

TABLIX_EXPORT void TerminarGrid() {
  if (Rejilla().dialogo) Rejilla().dialogo->Terminar();
  Rejilla().opciones.clear();
}

TABLIX_EXPORT void ActualizarGrid() {
  if (Rejilla().dialogo) Rejilla().dialogo->Actualizar();
}

TABLIX_EXPORT void ActualizarCelda(int fila, int columna, const char* texto, const char* fuente) {
  if (Rejilla().dialogo) Rejilla().dialogo->ActualizarCelda(fila, columna, Texto(texto), Texto(fuente, 31));
}

TABLIX_EXPORT void EliminarFila(char* filas) {
  if (Rejilla().dialogo) Rejilla().dialogo->EliminarFilas(LeerFilas(filas, Rejilla().dialogo->Filas()));
}

TABLIX_EXPORT void ActivarBoton(int mostrar, const char* titulo) {
  Rejilla().boton1 = mostrar;
  Rejilla().tituloBoton1 = Texto(titulo);
}
TABLIX_EXPORT void ActivarBotonN(int mostrar) { Rejilla().boton2 = mostrar; }
TABLIX_EXPORT void SetImagen(int activo) { Rejilla().marcaImagen = Bajo(activo); }
TABLIX_EXPORT void HabilitarMenuElementosRep(int activo) { Rejilla().menuElementos = Bajo(activo); }
TABLIX_EXPORT void HabilitarMenuCoordenadasRep(int activo) { Rejilla().menuCoordenadas = Bajo(activo); }
TABLIX_EXPORT void DeshabilitarBInsertar(int activo) { Rejilla().ocultarInsertar = Bajo(activo); }
TABLIX_EXPORT void DeshabilitarBEliminar(int activo) { Rejilla().ocultarEliminar = Bajo(activo); }
TABLIX_EXPORT void DeshabilitarBDeshacer(int activo) { Rejilla().ocultarDeshacer = Bajo(activo); }
TABLIX_EXPORT void DeshabilitarBBuscar(int activo) { Rejilla().ocultarBuscar = Bajo(activo); }
TABLIX_EXPORT void HabilitarDlbClick(int activo) { Rejilla().dobleClic = Bajo(activo); }
TABLIX_EXPORT void SetEstadoTeclado(int estado) { Rejilla().teclado = estado; }
TABLIX_EXPORT void DeshabilitarEdicionMultiple(int activo) { Rejilla().edicionSimple = Bajo(activo); }
TABLIX_EXPORT void MostrarUltimos(int activo) { Rejilla().mostrarUltimos = Bajo(activo); }

TABLIX_EXPORT int NuevaOpcionMenuTitulo(const char* texto) {
  std::string t = Texto(texto);
  if (t.empty()) return 0;
  Rejilla().opcionMenu = t;
  Rejilla().hayOpcionMenu = true;
  return 1;
}
