#pragma once
// Line work from coded points: every line code of the library gets a
// LineaCodigo whose polylines follow the points that carry the code, begun,
// ended or closed by the codes' suffixes. Also the point groups that the
// reserved codes mark (alignment, sections, profile).
#include "shell/geometry/polilinea_grafica.h"
#include "project/code_library.h"
#include "project/data_records.h"
#include "road/punto_transversal.h"
#include "shell/block_vector.h"

class LineaCodigo {
 public:
  LineaCodigo();
  ~LineaCodigo();
  LineaCodigo(const LineaCodigo& otra);
  LineaCodigo& operator=(const LineaCodigo& otra);
  LineaCodigo(LineaCodigo&& otra) noexcept;
  LineaCodigo& operator=(LineaCodigo&& otra) noexcept;

  // Adds a point to the line of codigoLinea when the point's code (with its
  // suffix) is that code: a begin point starts a new polyline; points before
  // the first begin are ignored.
  void AnadirPunto(double x, double y, double z, const char* codigoLinea, const char* codigoPunto,
                   bool mantenerExtremos, bool vaciarAlTerminar);
  int TienePolilineas() const;
  int UltimaPolilineaCerrada() const;
  void LiberarPolilineas();
  CVectorBloques<CPolilineaGrafica>* Polilineas() const { return polilineas_; }

  char Nombre[256] = {};
  char SegundoNombre[256] = {};
  char Capa[256] = {};
  int Color = 0;
  char PalabraInicio[256] = "I";
  char PalabraFin[256] = "F";
  char PalabraCierre[256] = "C";

 private:
  // Names, layer, colour and code words: all but the polylines.
  void CopiarDescripcion(const LineaCodigo& otra) noexcept;
  void CopiarDe(const LineaCodigo& otra);
  void Mover(LineaCodigo& otra) noexcept;
  CVectorBloques<CPolilineaGrafica>* polilineas_ = nullptr;
  int actual_ = -1;  // the open polyline the next points continue
};

using ListaLineas = CVectorBloques<LineaCodigo>;
using ListaPuntos = CVectorBloques<RegistroPunto>;

void CrearLineasPorCodigo(ListaCodigos codigos, const ListaPuntos& puntos, ListaLineas& lineas, bool vaciarAlTerminar);
void CrearLineasPorCodigoSeleccion(ListaCodigos codigos, const RegistroPunto& punto, ListaLineas& lineas);
void OrdenarLineas(ListaLineas& lineas);
void CrearLineasDeFichero(ListaCodigos codigos, const ListaPuntos& puntos, ListaLineas& lineas, const char* rutaSecciones);
void AnadirPuntoSeccion(ListaCodigos codigos, const RegistroPunto& punto, ListaLineas& lineas, const char* rutaSecciones,
                        const char* nombreLinea);

// The profile's points from each start code that names it to its end code;
// pk is the station of the profile file's last record. `posiciones`, when
// given, gets each point's record position in `puntos`.
void AgruparPerfilPorCodigo(ListaPuntos& salida, double& pk, const ListaPuntos& puntos, const char* rutaPerfil,
                            CVectorBloques<int>* posiciones = nullptr);
void AgruparEjePorCodigo(ListaPuntos& salida, double& pk, const ListaPuntos& puntos, const char* rutaEje);
void FiltrarPuntosPorCodigo(ListaPuntos puntos, ListaPuntos& salida);
void BuscarCodigoActual(ListaCodigos codigos, ListaCodigos& salida);
void EstacionesDistintas(CVectorBloques<PuntoTransversal> puntos, CVectorBloques<double>& estaciones);
