#include "project/grade_line_table.h"

#include <cstdlib>

#include "platform/core/text.h"
#include "project/typed_access.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

CTablaRasantes::CTablaRasantes(const char* ruta) {
  PrepararTablaGrid(*this, ruta);
  plat::CopyBounded(ruta_, sizeof ruta_, ruta ? ruta : "");
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 1, 93), 0, 1, 3, 0, 0, 1, 1));
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 1, 44), 0, 1, 3, 0, 0, 1, 1));
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 1, 59), 0, 1, 3, 0, 0, 1, 1));
  // The tangent is a length, not an angle.
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 2, 26), 0, 1, 3, 0, 0, 1, 1));
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 2, 27), 1, 1, 3, 0, 0, 1, 1));
  Cargar();
}

void CTablaRasantes::Cargar() {
  registros_.Vaciar();
  // Only the lines that are vertices: another line never becomes a row of zeros.
  LeerFicheroRasanteVector(registros_, ruta_);
  EditarFila = false;
}

void CTablaRasantes::Mostrar(int modo) {
  CVectorBloques<ElementoRasante> mostrados = registros_;
  PasosTabla p;
  p.ajustes = [](CEnlaceGrid& e) {
    e.SetEtiqueta("RASANTES_GPS");
    e.SetEstadoTeclado(gConfiguracion.MostrarTeclado);
    e.ActivarBoton(5, ObtenerMensaje(0, 1, 20));
    e.CampoBusqueda(0);
  };
  p.columnas = &columnas_;
  p.registros = registros_.Numero();
  p.nombre = NombreFichero;
  p.modo = modo;
  p.celdas = [this](CEnlaceGrid& e, int i) {
    const ElementoRasante& r = registros_[i];
    const double v[] = {r.PK, r.Cota, r.Kv, r.Tangente, r.Flecha};
    for (int c = 0; c < 5; ++c) e.RellenarGrid(i + 1, c, Texto3(v[c]).c_str());
  };
  MostrarTablaGrid(enlace_, *this, p);
  if (!Modificado && !EditarFila) registros_ = std::move(mostrados);
}

void CTablaRasantes::FilaBorrada(int fila) { registros_.Eliminar(fila, 1); }

void CTablaRasantes::CeldaEditada(int fila, int columna, const char* texto) {
  if (fila < 0 || fila >= registros_.Numero()) return;
  ElementoRasante& r = registros_[fila];
  double v = std::atof(texto ? texto : "");
  switch (columna) {
    case 0: r.PK = v; break;
    case 1: r.Cota = v; break;
    case 2: r.Kv = v; break;
    case 3: r.Tangente = v; break;
    case 4: r.Flecha = v; break;
    default: break;
  }
}

void CTablaRasantes::FilaInsertada() { registros_.Anadir(ElementoRasante{}); }

void CTablaRasantes::CeldaPulsada(int fila, int columna) {
  if (columna != 0) return;
  FilaSeleccionada = fila;
  EditarFila = true;
  registros_.Vaciar();
  enlace_.TerminarGrid();
}
