/*
 * Shows the longitudinal profile in a grid and keeps its records in step with the edits. The
 * constructor sets up the columns and loads the file, Mostrar runs the grid, and the callbacks
 * change registros_ by row. Grabar, called after Mostrar, writes a sorted copy when the table was
 * modified.
 */
#include "project/profile_table.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/core/text.h"
#include "project/typed_access.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

CTablaLongitudinal::CTablaLongitudinal(const char* ruta) {
  PrepararTablaGrid(*this, ruta);
  plat::CopyBounded(ruta_, sizeof ruta_, ruta ? ruta : "");
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 1, 93), 0, 1, 3, 1, 0, 1, 1));
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 1, 44), 0, 1, 3, 1, 0, 1, 1));
  // The code is one word of its line: the grid turns blanks into "_".
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 9, 75), 0, 0, 0, 1, 1, 1, 0));
  Cargar();
}

void CTablaLongitudinal::Cargar() {
  // A repeated load starts from an empty vector, so no record or edit from before remains.
  registros_.Vaciar();
  LeerFicheroLongitudinal(registros_, ruta_);
}

void CTablaLongitudinal::Mostrar(int modo) {
  // Taken before the grid can change anything; the callbacks write straight into registros_, so
  // this copy is the only way back when the table ends unmodified.
  CVectorBloques<PuntoPerfil> mostrados = registros_;
  PasosTabla p;
  p.ajustes = [](CEnlaceGrid& e) {
    e.SetEtiqueta("LONGITUDINAL_GPS");
    e.SetEstadoTeclado(gConfiguracion.MostrarTeclado);
    e.CampoBusqueda(0);
  };
  p.columnas = &columnas_;
  p.registros = registros_.Numero();
  p.nombre = NombreFichero;
  p.modo = modo;
  p.celdas = [this](CEnlaceGrid& e, int i) {
    const PuntoPerfil& r = registros_[i];
    e.RellenarGrid(i + 1, 0, Texto3(r.PK).c_str());
    e.RellenarGrid(i + 1, 1, Texto3(r.Cota).c_str());
    e.RellenarGrid(i + 1, 2, r.Codigo);
  };
  MostrarTablaGrid(enlace_, *this, p);
  if (!Modificado) registros_ = std::move(mostrados);
}

int CTablaLongitudinal::Grabar() {
  if (Modificado != 1) return 1;
  // Sorting a separate array leaves registros_ in the order of the grid's rows.
  std::vector<PuntoPerfil> a;
  a.reserve(static_cast<std::size_t>(registros_.Numero()));
  for (int i = 0; i < registros_.Numero(); ++i) a.push_back(registros_[i]);
  // Orders by PK, then by Cota: (20, 5), (10, 7), (10, 3) become (10, 3), (10, 7), (20, 5).
  // Records equal in both keep their table order.
  std::stable_sort(a.begin(), a.end(), [](const PuntoPerfil& x, const PuntoPerfil& y) {
    return x.PK < y.PK || (x.PK == y.PK && x.Cota < y.Cota);
  });
  return AvisarGrabacion(GrabarFicheroLongitudinal(ruta_, a.data(), static_cast<int>(a.size())), ruta_);
}

void CTablaLongitudinal::FilaBorrada(int fila) { registros_.Eliminar(fila, 1); }

void CTablaLongitudinal::CeldaEditada(int fila, int columna, const char* texto) {
  if (fila < 0 || fila >= registros_.Numero()) return;
  PuntoPerfil& r = registros_[fila];
  switch (columna) {
    case 0: r.PK = std::atof(texto ? texto : ""); break;
    case 1: r.Cota = std::atof(texto ? texto : ""); break;
    case 2:
      // The cell is rewritten only when the text did not fit, so that it shows the code actually
      // kept.
      if (!CopiarCampo(r.Codigo, sizeof r.Codigo, texto)) enlace_.ActualizarCelda(fila + 1, 2, r.Codigo);
      break;
    default: break;
  }
}

void CTablaLongitudinal::FilaInsertada() { registros_.Anadir(PuntoPerfil{}); }
