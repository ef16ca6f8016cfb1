#include "project/superelevation_table.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/core/text.h"
#include "project/typed_access.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"

namespace {

bool EsCoronaMostrada(const RegistroPeralte& r) {
  return plat::EqualsNoCase(r.Izquierdo, "-2.000") && plat::EqualsNoCase(r.Derecho, "-2.000");
}

// A side is a number or the crown word: anything else (a blank inside
// would split the line) is refused.
bool LadoValido(const std::string& t) {
  if (t.empty()) return false;
  if (plat::EqualsNoCase(t, ObtenerMensaje(0, 4, 129))) return true;
  char* fin = nullptr;
  std::strtod(t.c_str(), &fin);
  return fin && *fin == '\0' && t.find_first_of(" \t") == std::string::npos;
}

}  // namespace

CTablaPeraltes::CTablaPeraltes(const char* ruta) {
  PrepararTablaGrid(*this, ruta);
  plat::CopyBounded(ruta_, sizeof ruta_, ruta ? ruta : "");
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 1, 93), 0, 1, 3, 1, 0, 1, 1));
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 9, 76), 0, 0, 0, 1, 0, 1, 1));
  columnas_.Anadir(ColumnaGrid(ObtenerMensaje(0, 9, 77), 0, 0, 0, 1, 0, 1, 1));
  Cargar();
}

void CTablaPeraltes::Cargar() {
  registros_.Vaciar();
  // Only the lines read: another line never becomes a row of zeros.
  LeerFicheroPeraltesVector(registros_, ruta_);
}

void CTablaPeraltes::Mostrar(int modo) {
  CVectorBloques<RegistroPeralte> mostrados = registros_;
  PasosTabla p;
  p.ajustes = [](CEnlaceGrid& e) {
    e.SetEtiqueta("PERALTES_GPS");
    e.SetEstadoTeclado(gConfiguracion.MostrarTeclado);
    e.ActivarBoton(5, ObtenerMensaje(0, 4, 129));
    e.CampoBusqueda(0);
  };
  p.columnas = &columnas_;
  p.registros = registros_.Numero();
  p.nombre = NombreFichero;
  p.modo = modo;
  p.celdas = [this](CEnlaceGrid& e, int i) {
    const RegistroPeralte& r = registros_[i];
    bool corona = EsCoronaMostrada(r);
    e.RellenarGrid(i + 1, 0, Texto3(r.PK).c_str());
    e.RellenarGrid(i + 1, 1, corona ? ObtenerMensaje(0, 4, 129) : r.Izquierdo);
    e.RellenarGrid(i + 1, 2, corona ? ObtenerMensaje(0, 4, 129) : r.Derecho);
  };
  MostrarTablaGrid(enlace_, *this, p);
  if (!Modificado) registros_ = std::move(mostrados);
}

int CTablaPeraltes::Grabar() {
  if (Modificado != 1) return 1;
  std::vector<RegistroPeralte> a;
  a.reserve(static_cast<std::size_t>(registros_.Numero()));
  for (int i = 0; i < registros_.Numero(); ++i) a.push_back(registros_[i]);
  // Equal stations keep the table's order from one save to the next.
  std::stable_sort(a.begin(), a.end(), [](const RegistroPeralte& x, const RegistroPeralte& y) { return x.PK < y.PK; });
  return AvisarGrabacion(GrabarFicheroPeraltes(ruta_, a.data(), static_cast<int>(a.size())), ruta_);
}

void CTablaPeraltes::FilaBorrada(int fila) { registros_.Eliminar(fila, 1); }

void CTablaPeraltes::CeldaEditada(int fila, int columna, const char* texto) {
  if (fila < 0 || fila >= registros_.Numero()) return;
  RegistroPeralte& r = registros_[fila];
  std::string t = texto ? texto : "";
  if (columna == 0) {
    r.PK = std::atof(t.c_str());
    return;
  }
  if (columna != 1 && columna != 2) return;
  char* lado = columna == 1 ? r.Izquierdo : r.Derecho;
  if (!LadoValido(t)) {
    char m[512];
    FormatearMensaje(m, sizeof m, ObtenerMensaje(0, 11, 4), {columnas_[columna].Titulo, t});
    MensajeError(m);
    enlace_.ActualizarCelda(fila + 1, columna, lado);
    return;
  }
  // A side longer than its field is cut, and the cell shows what is kept.
  if (!CopiarCampo(lado, sizeof r.Izquierdo, t.c_str())) enlace_.ActualizarCelda(fila + 1, columna, lado);
}

void CTablaPeraltes::FilaInsertada() {
  RegistroPeralte r;
  plat::CopyBounded(r.Izquierdo, sizeof r.Izquierdo, "0.000");
  plat::CopyBounded(r.Derecho, sizeof r.Derecho, "0.000");
  registros_.Anadir(r);
}

void CTablaPeraltes::CeldaPulsada(int fila, int columna) {
  if (columna != 0 || registros_.Numero() == 0 || fila < 0 || fila >= registros_.Numero()) return;
  RegistroPeralte& r = registros_[fila];
  CopiarCampo(r.Izquierdo, sizeof r.Izquierdo, ObtenerMensaje(0, 4, 129));
  CopiarCampo(r.Derecho, sizeof r.Derecho, ObtenerMensaje(0, 4, 129));
  enlace_.ActualizarCelda(fila + 1, 1, r.Izquierdo);
  enlace_.ActualizarCelda(fila + 1, 2, r.Derecho);
}
