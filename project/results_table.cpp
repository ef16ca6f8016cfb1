#include "project/results_table.h"

#include "platform/core/text.h"
#include "project/coordinate_labels.h"
#include "project/job_file.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

CTablaResultados::CTablaResultados(const char* ruta) {
  PrepararTablaGrid(*this, ruta);
  plat::CopyBounded(ruta_, sizeof ruta_, ruta ? ruta : "");
  // Without a code library the table still opens, with no code choices.
  ObtenerFicheroCodigos(rutaCodigos_);
  char x[kLongitudNombreCoordenada], y[kLongitudNombreCoordenada], z[kLongitudNombreCoordenada];
  NombresCoordenadas(x, y, z);
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 9, 78), 0, 0, 0, 0, 0, 1, 1));
  columnas_.Anadir(ColumnaGrid("Info", 0, 0, 0, 0, 0, 1, 1));
  for (const char* t : {x, y, z}) columnas_.Anadir(ColumnaGrid(t, 0, 1, 3, 0, 0, 1, 1));
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 9, 75), 1, 0, 0, 0, 0, 1, 1));
  for (const char* t : {x, y, z}) columnas_.Anadir(ColumnaGrid((std::string("d") + t).c_str(), 0, 1, 3, 0, 0, 1, 1));
  Cargar();
}

void CTablaResultados::Cargar() {
  registros_.Vaciar();
  char e1[kLongitudTextoError] = {}, e2[kLongitudTextoError] = {};
  LeerFicheroResultados(registros_, ruta_, e1, e2);
}

void CTablaResultados::Mostrar(int modo) {
  CVectorBloques<RegistroReplanteo> mostrados = registros_;
  PasosTabla p;
  p.ajustes = [this](CEnlaceGrid& e) {
    e.SetEtiqueta("RESULTADOS_GPS");
    e.SetEstadoTeclado(gConfiguracion.MostrarTeclado);
    e.RellenarCombos(5, rutaCodigos_, 2);
    e.DeshabilitarBInsertar(1);
    e.DeshabilitarBEliminar(1);
    e.DeshabilitarBDeshacer(1);
    e.DeshabilitarBBuscar(1);
  };
  p.columnas = &columnas_;
  p.registros = registros_.Numero();
  p.nombre = NombreFichero;
  p.modo = modo;
  p.celdas = [this](CEnlaceGrid& e, int i) {
    const RegistroReplanteo& r = registros_[i];
    const std::string textos[] = {std::string(r.Nombre) + "  " + r.Codigo,
                                  r.CodigoPunto,
                                  Texto3(r.X),
                                  Texto3(r.Y),
                                  Texto3(r.Z),
                                  r.NombrePunto,
                                  Texto3(r.dX),
                                  Texto3(r.dY),
                                  Texto3(r.dZ)};
    for (int c = 0; c < 9; ++c) e.RellenarGrid(i + 1, c, textos[c].c_str());
  };
  MostrarTablaGrid(enlace_, *this, p);
  if (!Modificado) registros_ = std::move(mostrados);
}
