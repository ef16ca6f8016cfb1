#include "project/alignment_table.h"

#include <cmath>

#include "platform/core/text.h"
#include "project/coordinate_labels.h"
#include "shell/geometry/unidades.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

namespace {

double Redondeo3(double v) { return std::round(v * 1000.0) / 1000.0; }

}  // namespace

CTablaEjes::CTablaEjes(const char* ruta) {
  PrepararTablaGrid(*this, ruta);
  plat::CopyBounded(ruta_, sizeof ruta_, ruta ? ruta : "");
  char x[kLongitudNombreCoordenada], y[kLongitudNombreCoordenada], z[kLongitudNombreCoordenada];
  NombresCoordenadas(x, y, z);
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 2, 67), 0, 0, 0, 0, 0, 1, 1));
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 1, 93), 0, 1, 3, 0, 0, 1, 1));
  columnas_.Anadir(ColumnaGrid(x, 0, 1, 3, 0, 0, 1, 1));
  columnas_.Anadir(ColumnaGrid(y, 0, 1, 3, 0, 0, 1, 1));
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 1, 94), 0, 1, 4, 0, 0, 1, 1));
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 2, 18), 0, 1, 3, 0, 0, 1, 1));
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 1, 59), 0, 1, 3, 0, 0, 1, 1));
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 1, 87), 0, 1, 3, 0, 0, 1, 1));
  Cargar();
}

void CTablaEjes::Cargar() {
  registros_.Vaciar();
  CargarEjeEnVector(&registros_, ruta_);
  EditarFila = false;
}

void CTablaEjes::Mostrar(int modo) {
  VectorEje mostrados = registros_;
  PasosTabla p;
  p.ajustes = [](CEnlaceGrid& e) {
    e.SetEtiqueta("EJES_GPS");
    e.SetEstadoTeclado(gConfiguracion.MostrarTeclado);
    e.ActivarBoton(5, ObtenerMensaje(0, 1, 20));
    e.CampoBusqueda(1);
  };
  p.columnas = &columnas_;
  p.registros = registros_.Numero();
  p.nombre = NombreFichero;
  p.modo = modo;
  p.celdas = [this](CEnlaceGrid& e, int i) {
    RegistroEje& r = registros_[i];
    // The kind follows the record's values: clothoid, arc or straight.
    r.Tipo = r.Parametro != 0.0 ? 2 : r.Radio != 0.0 ? 1 : 0;
    const int mensaje = 72 + r.Tipo;
    double longitud = i + 1 < registros_.Numero() ? Redondeo3(registros_[i + 1].PK) - Redondeo3(r.PK) : 0.0;
    const std::string textos[] = {ObtenerMensaje(0, 9, mensaje), Texto3(r.PK), Texto3(r.X), Texto3(r.Y),
                                  Texto4(GonsAAngulo(gUnidadAngulos, r.Acimut)), Texto3(r.Parametro),
                                  Texto3(r.Radio), Texto3(longitud)};
    for (int c = 0; c < 8; ++c) e.RellenarGrid(i + 1, c, textos[c].c_str());
  };
  MostrarTablaGrid(enlace_, *this, p);
  // Nothing is written from this table: after Cancel it holds what it showed.
  if (!Modificado && !EditarFila) registros_ = std::move(mostrados);
}

void CTablaEjes::CeldaPulsada(int fila, int columna) {
  if (columna != 0) return;
  FilaSeleccionada = fila;
  EditarFila = true;
  // The library's closing checks then see an empty table.
  registros_.Vaciar();
  enlace_.TerminarGrid();
}
