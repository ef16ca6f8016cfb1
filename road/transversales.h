#pragma once
// A set of cross-section points (station, offset, elevation, code) sorted by
// station then offset, with the optional station index of its file, and the
// queries of the stake-out, survey and drawing screens over it.
#include <cstdint>
#include <string>

#include "road/punto_transversal.h"
#include "shell/block_vector.h"
#include "shell/fixed_text.h"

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

 private:
  int LeerTexto(const std::string& contenido);
  int Anterior(double pk, double& anterior, TextosTransversal* textos, bool exacto) const;
  int Siguiente(double pk, double& siguiente, TextosTransversal* textos, bool exacto) const;

  CVectorBloques<EntradaIndiceTransversal> indice_{128};
  CVectorBloques<PuntoTransversal> puntos_{128};
};

// Stable sort of a plain array by station, offset and position before sorting.
void OrdenarPuntosTransversal(PuntoTransversal* puntos, int n);
// Record i of a section file as four display texts.
int TransversalACadenas(char textos[4][256], const char* ruta, int i);
