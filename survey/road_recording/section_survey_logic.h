#pragma once
// The cross-section survey apart from its screen: the stations it walks,
// where the rover stands against the current station's section line, the
// guidance text, the points it stores (into the section, the points file
// and the observation file) and the write-back of a section to its file.
#include <string>
#include <vector>

#include "gnss/current_position.h"
#include "project/data_records.h"
#include "road/punto_transversal.h"
#include "road/transversales.h"
#include "shell/block_vector.h"
#include "shell/geometry/registro_eje.h"
#include "survey/road_recording/section_stations.h"

using PuntosTransversal = CVectorBloques<PuntoTransversal>;

// Where a position lies against a section line: a, the offset across the
// road from the alignment (negative left); d, the signed distance from the
// line (positive on the side of lower stations). Not found beyond 1000 m
// from the alignment along the line.
struct SituacionTransversal {
  bool encontrada = false;
  double a = 0.0;
  double d = 0.0;
};

// The two straight records of the section line at a station, from offset
// -1000 to +1000; 1, or 0 after the error box.
int LineaDeTransversal(RegistroEje linea[2], double pk, RegistroEje* eje, int n);
SituacionTransversal SituarEnTransversal(RegistroEje linea[2], double x, double y);

bool FueraDeTolerancia(const SituacionTransversal& s, double tolerancia);
bool FueraDeAnchos(const SituacionTransversal& s, const PKTransversal& pk);

// (1,8,78) on the line, else (1,8,79) ahead of it or (1,8,80) beyond it.
std::string TextoGuiaTransversal(const SituacionTransversal& s, double tolerancia);
// The three lines the screen shows: station, guidance, elevation and
// section points, then the state; (1,8,85) when the position is not found.
std::string TextoEstadoTransversal(const SituacionTransversal& s, const PKTransversal& pk, double tolerancia,
                                   const char* textoPK, double cota, int puntos);
// The question asked before storing out of tolerance or outside the widths;
// empty when the point is stored without asking.
std::string PreguntaGrabarTransversal(const SituacionTransversal& s, const PKTransversal& pk, double tolerancia);

// A section file's line ends its code at a blank: such a code is refused
// with (1,8,114).
bool CodigoTransversalAdmisible(const char* codigo);

// The code list a stored point carries and the code its drawn symbol shows.
struct CodigosTransversal {
  std::string lista;
  std::string registro;
};
CodigosTransversal CodigosPuntoTransversal(const char* reservado, const char* seccion, double pk, const char* codigo,
                                           bool primero);

// Same count, and for each index equal station, offset and elevation and
// codes equal without case.
bool MismosPuntosTransversal(const PuntosTransversal& a, const PuntosTransversal& b);

class LevantamientoTransversal {
 public:
  // Copies the paths and the list, numbers from the points file, loads the
  // alignment and indexes the section file; the section line of the first
  // station. 1 ready; 0 after (1,5,52), (1,8,89) or the line's error.
  int Preparar(const char* rutaEje, const char* rutaSecciones, const char* rutaPuntos, const ListaPKTransversal& lista,
               double tolerancia, bool pedirCodigo, const char* rutaReferencia, double excesoIzquierdo,
               double excesoDerecho);

  // The current station's section from the file, as measured and as loaded.
  void CargarTransversal();
  SituacionTransversal Situar(double x, double y) { return SituarEnTransversal(linea_, x, y); }
  std::string TextoEstado(const PosicionGPS& p);

  // Stores a point at the current station: into the section (sorted), a
  // line of the points file ((1,8,51) when it cannot be appended; the rest
  // goes on) and the observation file with the tag "_002_". The record
  // stored is left in punto and the drawn code in codigoDibujo. 0 after
  // (1,8,90) when the position is not on the section line, or when the code
  // is refused.
  int GrabarPunto(const PosicionGPS& p, const char* codigo, RegistroPunto& punto, std::string& codigoDibujo);

  // 0 previous, 1 next, 3 the typed station: writes back the section left
  // and loads the new one. 1 when it moved.
  int CambiarPK(int modo, const char* texto = "");
  // Writes the current section back when it changed: 1 written or
  // unchanged; 0 after (1,8,113) (the file could not be read: untouched,
  // the points kept) or when the write failed.
  int GuardarTransversal();
  // The station index a typed value moves to.
  static int IndicePKTecleado(const ListaPKTransversal& lista, double valor);

  PuntosTransversal& Medidos() { return medidos_; }
  const PuntosTransversal& Cargados() const { return cargados_; }
  const ListaPKTransversal& Lista() const { return lista_; }
  int Indice() const { return indice_; }
  const PKTransversal& Actual() const { return lista_[indice_]; }
  const char* TextoPK() const { return textoPK_; }
  long Numero() const { return numero_; }
  const char* NombreSeccion() const { return seccion_; }
  bool PedirCodigo() const { return pedirCodigo_; }
  double Tolerancia() const { return tolerancia_; }
  RegistroEje* Eje() { return eje_.data(); }
  int NumeroEje() const { return static_cast<int>(eje_.size()); }

 private:
  int LineaEn(int indice);

  char rutaEje_[256] = {}, rutaSecciones_[256] = {}, rutaPuntos_[256] = {}, rutaReferencia_[256] = {};
  char seccion_[256] = {}, textoPK_[256] = {};
  long numero_ = 0;
  double tolerancia_ = 0.0, excesoIzquierdo_ = 0.0, excesoDerecho_ = 0.0;
  bool pedirCodigo_ = false;
  std::vector<RegistroEje> eje_;
  RegistroEje linea_[3] = {};
  ListaPKTransversal lista_{128};
  int indice_ = 0;
  PuntosTransversal medidos_{128}, cargados_{128};
  CTransversales secciones_;
};
