/*
 * Shows a point file in a grid and keeps the records in step with what the user does there. The
 * constructor reads the file and sets up the columns, Mostrar runs the grid, and the grid's
 * callbacks change registros_ by row. The first change saves a copy, which Mostrar puts back if
 * the table ends unmodified. Grabar, called after Mostrar, writes the records only when the table
 * was modified.
 */
#include "project/point_table.h"

#include <cstdlib>
#include <string>

#include "platform/core/text.h"
#include "project/coordinate_labels.h"
#include "project/job_file.h"
#include "project/table_screen_hooks.h"
#include "project/typed_access.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

CTablaPuntos::CTablaPuntos(const char* ruta) {
  PrepararTablaGrid(*this, ruta);
  plat::CopyBounded(ruta_, sizeof ruta_, ruta ? ruta : "");
  ObtenerFicheroCodigos(rutaCodigos_);
  char x[kLongitudNombreCoordenada], y[kLongitudNombreCoordenada], z[kLongitudNombreCoordenada];
  NombresCoordenadas(x, y, z);
  // The order of the columns (name, three coordinates, code) is the numbering 0 to 4 used by the
  // cell filler in Mostrar and by CeldaEditada; change them together.
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 4, 153), 0, 0, 0, 1, 0, 1, 0));
  for (const char* t : {x, y, z}) columnas_.Anadir(ColumnaGrid(t, 0, 1, 3, 1, 0, 1, 1));
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 9, 75), 1, 0, 0, 1, 1, 1, 1));
  LeerFicheroPuntos(registros_, ruta_);
}

void CTablaPuntos::Respaldar() {
  // Only the first call copies, so it must come before the change it protects; later calls keep
  // that first state.
  if (!mostrados_) mostrados_ = std::make_unique<CVectorBloques<RegistroPunto>>(registros_);
}

void CTablaPuntos::Mostrar(int modo) {
  mostrados_.reset();
  PasosTabla p;
  p.ajustes = [this, modo](CEnlaceGrid& e) {
    e.NuevaOpcionMenuTitulo(ObtenerMensaje(0, 10, 55));
    e.SetEtiqueta("PUNTOS_GPS");
    e.MostrarUltimos(MostrarUltimosRegistros);
    e.SetEstadoTeclado(gConfiguracion.MostrarTeclado);
    if (modo == 0) e.ActivarBoton(5, "Info");
    e.RellenarCombos(4, rutaCodigos_, 2);
    e.CampoBusqueda(0);
  };
  p.despuesCampos = [](CEnlaceGrid& e) {
    e.HabilitarMenuCoordenadasRep(1);
    e.HabilitarMenuElementosRep(1);
  };
  p.columnas = &columnas_;
  p.registros = registros_.Numero();
  p.nombre = NombreFichero;
  p.modo = modo;
  p.celdas = [this](CEnlaceGrid& e, int i) {
    const RegistroPunto& r = registros_[i];
    // Records count from 0 and grid rows from 1, so record 0 fills row 1.
    e.RellenarGrid(i + 1, 0, r.Nombre);
    e.RellenarGrid(i + 1, 1, Texto3(r.X).c_str());
    e.RellenarGrid(i + 1, 2, Texto3(r.Y).c_str());
    e.RellenarGrid(i + 1, 3, Texto3(r.Z).c_str());
    e.RellenarGrid(i + 1, 4, r.Codigo);
  };
  MostrarTablaGrid(enlace_, *this, p);
  // With no backup there was no change to undo, so registros_ stays as it is.
  if (!Modificado && mostrados_) registros_ = std::move(*mostrados_);
  mostrados_.reset();
}

int CTablaPuntos::Grabar() {
  if (Modificado != 1) return 1;
  return AvisarGrabacion(GrabarFicheroPuntos(ruta_, registros_), ruta_);
}

void CTablaPuntos::FilaBorrada(int fila) {
  Respaldar();
  // During a selection delete, the rows go to lote_ and registros_ keeps its size and indexes
  // until OpcionMenuTitulo applies them together.
  if (lote_) lote_->Borrar(fila);
  else registros_.Eliminar(fila, 1);
}

void CTablaPuntos::CeldaEditada(int fila, int columna, const char* texto) {
  if (fila < 0 || fila >= registros_.Numero()) return;
  Respaldar();
  RegistroPunto& r = registros_[fila];
  // A text longer than its field is cut, and the cell shows what is kept.
  auto campo = [&](char* destino, std::size_t tamano) {
    if (!CopiarCampo(destino, tamano, texto)) enlace_.ActualizarCelda(fila + 1, columna, destino);
  };
  switch (columna) {
    case 0: campo(r.Nombre, sizeof r.Nombre); break;
    // A null text is read as empty, and text that is not a number gives 0.
    case 1: r.X = std::atof(texto ? texto : ""); break;
    case 2: r.Y = std::atof(texto ? texto : ""); break;
    case 3: r.Z = std::atof(texto ? texto : ""); break;
    case 4: campo(r.Codigo, sizeof r.Codigo); break;
    default: break;
  }
}

void CTablaPuntos::FilaInsertada() {
  Respaldar();
  // The record goes at the end, so indexes match the grid only if its new row is the last one.
  registros_.Anadir(RegistroPunto{});
}

void CTablaPuntos::CeldaPulsada(int fila, int columna) {
  if (columna != 0 || fila < 0 || fila >= registros_.Numero()) return;
  VerObservacionesPunto(registros_[fila].Nombre);
}

void CTablaPuntos::OpcionMenuTitulo() {
  // The dialog marks a copy: the table's points, its edits among them, stay
  // as they are, and nothing is written while the grid is open.
  CVectorBloques<RegistroPunto> copia = registros_;
  for (int i = 0; i < copia.Numero(); ++i) copia[i].Atributo[0] = '\0';
  bool aceptado = false;
  if (!SeleccionarPuntosTabla(copia, aceptado) || !aceptado) return;
  std::string filas;
  // The copy may come back with a different number of points; only indexes present in both lists
  // can name a row.
  int n = copia.Numero() < registros_.Numero() ? copia.Numero() : registros_.Numero();
  // Builds a list of grid rows, each followed by a comma: records 0 and 2 chosen give "1,3,".
  for (int i = 0; i < n; ++i)
    if (std::string(copia[i].Atributo) == "1") filas += std::to_string(i + 1) + ",";
  if (filas.empty()) return MensajeError(ObtenerMensaje(0, 4, 10));
  if (!PreguntaSiNo(ObtenerMensaje(0, 9, 91))) return;
  // lote_ must exist before the grid starts deleting, since FilaBorrada tests it, and must be
  // released afterwards so that single deletions reach registros_ directly again.
  lote_ = std::make_unique<CBorradoFilas>(registros_.Numero());
  enlace_.EliminarFila(filas.c_str());
  lote_->Aplicar(registros_);
  lote_.reset();
}
