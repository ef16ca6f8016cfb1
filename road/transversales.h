#pragma once
// A set of cross-section points (station, offset, elevation, code) sorted by
// station then offset, with the optional station index of its file, and the
// queries of the stake-out, survey and drawing screens over it.
#include <cstdint>
#include <string>

#include "road/punto_transversal.h"
#include "shell/block_vector.h"
#include "shell/fixed_text.h"
#include "shell/geometry/punto3d.h"

// One section of a section file; the same 16 little-endian bytes in the
// "bin" index file.
struct EntradaIndiceTransversal {
  double PK = 0.0;
  std::int32_t Posicion = 0;  // byte position of the section's first line
  std::int32_t Lineas = 0;
};

// A failure told as two catalogue texts, for the caller to show.
struct TextosTransversal {
  char linea1[256] = {};
  char linea2[256] = {};
};
// The two texts (file, group, index each); nothing without a record.
void FijarTextosTransversal(TextosTransversal* textos, int f1, int g1, int i1, int f2, int g2, int i2);


class CTransversales {
 public:
  CTransversales() = default;
  virtual ~CTransversales();
  CTransversales(const CTransversales& o);
  CTransversales& operator=(const CTransversales& o);

  // Empties the points, then appends every readable line in file order; the
  // number of points (0 when the file cannot be opened).
  int LeerFichero(const char* ruta);
  // The same, but -1 (no points) when a file that is there cannot be read,
  // so that a rewrite never replaces sections it did not see; a missing
  // file reads as empty.
  int LeerFicheroComprobado(const char* ruta);
  // Rewrites the file whole with every point in set order; 1, or 0 with the
  // previous file kept.
  int GrabarFichero(const char* ruta);
  // By station, then offset (not stable).
  void Ordenar();

  CVectorBloques<PuntoTransversal>& Puntos() { return puntos_; }
  const CVectorBloques<PuntoTransversal>& Puntos() const { return puntos_; }
  CVectorBloques<EntradaIndiceTransversal>& Indice() { return indice_; }

  // The index file beside a section file: its last three characters "bin".
  static bool RutaIndice(const char* rutaSecciones, char* ruta, std::size_t tamano);
  int CrearIndice(const char* rutaSecciones);
  int LeerIndice(const char* rutaSecciones);
  int LeerTransversal(CVectorBloques<PuntoTransversal>& destino, const char* rutaSecciones, double pk);
  int LeerTransversalCercana(CVectorBloques<PuntoTransversal>& destino, const char* rutaSecciones, double pk);
  double PKDeIndice(int i);
  int NumeroTransversales() const { return indice_.Numero(); }
  int ExtraerTransversal(double pk, CTransversales& destino) const;
  // Puts the points in place of the file's section at their station (or
  // pk when there are none), rewrites the file and its index. 0 with the
  // file untouched when it cannot be read or written.
  int ReemplazarTransversal(const CVectorBloques<PuntoTransversal>& nuevos, double pk, const char* ruta);

  int ExistePK(double pk) const;
  int BuscarPK(double pk, int& indice, int primero, int ultimo) const;
  int PKAnterior(double pk, double& anterior, TextosTransversal* textos) const;
  int PKSiguiente(double pk, double& siguiente, TextosTransversal* textos) const;
  int BuscarPKAnterior(double pk, double& anterior) const;
  int BuscarPKSiguiente(double pk, double& siguiente) const;
  double PKMasCercano(double pk) const;
  int CargarTransversal(CVectorBloques<double>& desplazamientos, CVectorBloques<double>& cotas,
                        CVectorBloques<TextoNombre>& codigos, double pk) const;
  int CargarMasCercana(CVectorBloques<double>& desplazamientos, CVectorBloques<double>& cotas,
                       CVectorBloques<TextoNombre>& codigos, double pk) const;
  int BuscarCodigo(int& indice, double pk, const char* codigo, int lado) const;
  int PuntoExtremo(int& indice, double pk, int lado) const;
  int CotaEnTransversal(double& cota, double pk, double o, TextosTransversal* textos) const;
  int CotaEnPKDesplazamiento(double& cota, double pk, double o, int& interpolada, TextosTransversal* textos) const;
  int CotaEjeEnPK(double& cota, double& cota0, double& cota1, double& pk0, double& pk1, int& interpolada, double pk,
                  TextosTransversal* textos) const;
  int PendienteEnTransversal(double& altura, double& pendiente, double& cotaBisagra, double& desplazamientoBisagra,
                             double pk, double o, TextosTransversal* textos) const;
  int PendienteEnPKDesplazamiento(double& altura, double& pendiente, double& cotaBisagra,
                                  double& desplazamientoBisagra, double pk, double o, int& interpolada,
                                  TextosTransversal* textos) const;
  int PendienteEnPKCodigo(double& altura, double& pendiente, double& cotaBisagra, double& desplazamientoBisagra,
                          double pk, const char* codigo, int lado, int& interpolada, TextosTransversal* textos) const;

  // The catch line of the slope stake-out on one side (0 left, 1 right):
  // A the inner point, B 100 m of offset further out; x the offset, y the
  // elevation, z 0. A and B are written only on success.

  // The points of one side at a station from its outer end to its inner
  // end (the axis point, else the innermost point), as (lower, higher).
  int RangoLado(double pk, int lado, int& menor, int& mayor) const;
  // The outermost segment of the side that reaches height h, its outermost
  // pair continued outward along its own slope.
  int BuscarTramoCorte(double pk, double h, int lado, int& interior, int& exterior, TextosTransversal* textos) const;
  int LineaTaludEnPK(double pk, double h, int lado, PuntoXYZ& a, PuntoXYZ& b, TextosTransversal* textos) const;
  // The line from the point with the initial code to the one with the final
  // code (the first of each in index order), with its outward slope.
  int LineaCodigosEnPK(double pk, const char* codigoInicial, const char* codigoFinal, int lado, PuntoXYZ& a,
                       PuntoXYZ& b, double& pendiente, int& indiceInicial, int& indiceFinal,
                       TextosTransversal* textos) const;
  // Between the sections at pk0 and pk1; zS, z0, z1 the grade line's
  // elevations at pk, pk0, pk1, or all -99999999.0 without grade line.
  int LineaTaludEntrePKs(double pk, double pk0, double pk1, double zS, double z0, double z1, double h, int lado,
                         PuntoXYZ& a, PuntoXYZ& b, TextosTransversal* textos) const;
  int LineaCodigosEntrePKs(double pk, double pk0, double pk1, double zS, double z0, double z1,
                           const char* codigoInicial, const char* codigoFinal, int lado, PuntoXYZ& a, PuntoXYZ& b,
                           TextosTransversal* textos) const;

 private:
  int LeerTexto(const std::string& contenido);
  int Anterior(double pk, double& anterior, TextosTransversal* textos, bool exacto) const;
  int Siguiente(double pk, double& siguiente, TextosTransversal* textos, bool exacto) const;
  double PendienteExterior(int exterior, int interior) const;
  int AlturaSobreEje(double pk, int interior, int exterior, double& altura, double& pendiente,
                     TextosTransversal* textos) const;
  int CotaLineaEntrePKs(double pk, double pk0, double pk1, double zS, double z0, double z1, double altura,
                        double& cota, TextosTransversal* textos) const;

  CVectorBloques<EntradaIndiceTransversal> indice_{128};
  CVectorBloques<PuntoTransversal> puntos_{128};
};

// Stable sort of a plain array by station, offset and position before sorting.
void OrdenarPuntosTransversal(PuntoTransversal* puntos, int n);
// Record i of a section file as four display texts.
int TransversalACadenas(char textos[4][256], const char* ruta, int i);
