#include "project/sections_table.h"

#include <cstdlib>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "project/data_files.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"

CTablaTransversales::CTablaTransversales() {
  PrepararTablaGrid(*this, nullptr);
  Columnas();
}

CTablaTransversales::CTablaTransversales(const char* ruta) {
  PrepararTablaGrid(*this, ruta);
  plat::CopyBounded(ruta_, sizeof ruta_, ruta ? ruta : "");
  Columnas();
  Cargar();
}

void CTablaTransversales::Columnas() {
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 1, 93), 0, 1, 3, 1, 0, 1, 1));
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 1, 98), 0, 1, 3, 1, 0, 1, 1));
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 1, 44), 0, 1, 3, 1, 0, 1, 1));
  // The code is one word of its line: the grid turns blanks into "_".
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 9, 75), 0, 0, 0, 1, 1, 1, 0));
}

void CTablaTransversales::Cargar() {
  if (ruta_[0]) secciones_.LeerFichero(ruta_);
}

void CTablaTransversales::Mostrar(int modo) {
  CVectorBloques<PuntoTransversal> mostrados = secciones_.Puntos();
  bool conFichero = ruta_[0] != '\0';
  PasosTabla p;
  p.ajustes = [this, conFichero](CEnlaceGrid& e) {
    e.SetEtiqueta("TRANSVERSALES_GPS");
    e.SetEstadoTeclado(gConfiguracion.MostrarTeclado);
    e.MostrarUltimos(MostrarUltimosRegistros);
    e.CampoBusqueda(conFichero ? 0 : 1);
  };
  p.columnas = &columnas_;
  p.registros = secciones_.Puntos().Numero();
  p.nombre = conFichero ? NombreFichero : ObtenerMensaje(0, 1, 90);
  p.modo = modo;
  p.celdas = [this](CEnlaceGrid& e, int i) {
    const PuntoTransversal& r = secciones_.Puntos()[i];
    e.RellenarGrid(i + 1, 0, Texto3(r.PK).c_str());
    e.RellenarGrid(i + 1, 1, Texto3(r.Desplazamiento).c_str());
    e.RellenarGrid(i + 1, 2, Texto3(r.Cota).c_str());
    e.RellenarGrid(i + 1, 3, r.Codigo);
  };
  MostrarTablaGrid(enlace_, *this, p);
  // The screens that read the points after a showing get what they gave.
  if (!Modificado) secciones_.Puntos() = std::move(mostrados);
}

int CTablaTransversales::Grabar() {
  if (Modificado != 1) return 1;
  secciones_.Ordenar();
  if (!ruta_[0]) return 1;
  if (!AvisarGrabacion(secciones_.GrabarFichero(ruta_), ruta_)) return 0;
  // The index gives each section's place in the file: an old one would
  // send reads into other sections.
  if (secciones_.CrearIndice(ruta_)) return 1;
  char indice[256];
  if (CTransversales::RutaIndice(ruta_, indice, sizeof indice)) BorrarFichero(indice);
  char m[512];
  FormatearMensaje(m, sizeof m, ObtenerMensaje(0, 11, 7), {ruta_});
  MensajeError(m);
  return 0;
}

void CTablaTransversales::FilaBorrada(int fila) { secciones_.Puntos().Eliminar(fila, 1); }

void CTablaTransversales::CeldaEditada(int fila, int columna, const char* texto) {
  auto& puntos = secciones_.Puntos();
  if (fila < 0 || fila >= puntos.Numero()) return;
  PuntoTransversal& r = puntos[fila];
  double v = std::atof(texto ? texto : "");
  switch (columna) {
    case 0: r.PK = v; break;
    case 1: r.Desplazamiento = v; break;
    case 2: r.Cota = v; break;
    case 3:
      if (!CopiarCampo(r.Codigo, sizeof r.Codigo, texto)) enlace_.ActualizarCelda(fila + 1, 3, r.Codigo);
      break;
    default: break;
  }
}

void CTablaTransversales::FilaInsertada() { secciones_.Puntos().Anadir(PuntoTransversal{}); }
