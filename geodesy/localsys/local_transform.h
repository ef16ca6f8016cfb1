#pragma once
// Base of the local-system (localisation) models: what every model shares —
// report captions, the control-point list it is fitted on, the points in use,
// the quality of the forward and inverse fits and the status of the last
// failed fit — and the writer of localisation files (".ntr").
#include <cstdio>
#include <vector>

#include "geodesy/localsys/control_point.h"

// Transformation type identifiers exchanged by files, the active local
// system and the screens.
enum TipoTransformacion : int {
  kTransformacionNinguna = -1,
  kTraslaciones2D = 0,
  kHelmert2D = 1,
  kAfin2D = 2,
  kProyectiva2D = 3,
  kTraslaciones3D = 4,
  kHelmert3D = 5,
  kDesnivelPendientes = 6,
  kHelmert2D1D = 7,
  kHelmert2D1DPendientes = 8,
  kBursaWolf3D = 9,
};

// Status codes left by failed fits.
enum EstadoAjusteLocal : int {
  kEstadoSinFallos = 0,
  kEstadoPocosPuntosHelmert = 1,
  kEstadoSolucionFallida = 2,
  kEstadoEscalaNula = 3,
  kEstadoEscalaXNula = 4,
  kEstadoEscalaYNula = 5,
  kEstadoPocosPuntosAfin = 6,
  kEstadoSinPuntosTraslacion = 9,
  kEstadoPocosPuntosEspacial = 12,
  kEstadoPocosPuntosProyectiva = 13,
  kEstadoPocosPuntosPendientes = 16,
  kEstadoSinConvergencia = 17,
};

inline constexpr int kNumeroEtiquetasParametros = 23;

class CTransformacionLocal;
using RellenarTextosLocal = void (*)(CTransformacionLocal* modelo, int tipo, void* extra);

class CTransformacionLocal {
 public:
  CTransformacionLocal();
  explicit CTransformacionLocal(CListaPuntosControl* lista);
  CTransformacionLocal(const CTransformacionLocal&) = delete;
  CTransformacionLocal& operator=(const CTransformacionLocal&) = delete;
  virtual ~CTransformacionLocal() = default;

  virtual void DesviacionesTipicas(double* horizontal, double* vertical);
  virtual int ResiduosMaximos(double* maxX, char* nombreX, double* maxY, char* nombreY, double* maxZ,
                              char* nombreZ);
  virtual bool Transformar(double* x2, double* y2, double* z2, double x, double y, double z) = 0;
  virtual int SeleccionarPuntos() = 0;
  virtual bool Ajustar() = 0;
  virtual void EscribirNombre(FILE* f) = 0;
  virtual void EscribirParametros(FILE* f) = 0;
  virtual void EscribirParametrosInversos(FILE* f) = 0;
  virtual void EscribirFilasHTML(FILE* f) = 0;
  // Parameters, deviations and inverse values unset; the model's residuals
  // cleared in every point of the list.
  virtual void BorrarParametros() = 0;

  int EstadoAjuste() const { return Estado; }
  void CalcularErrorMedio();
  double DesviacionTipica() const { return Sigma0; }
  void ObtenerErrorMedio(double* mse3D, double* mseH, double* mseV) const;
  void ObtenerErrorMedioInverso(double* mse3D, double* mseH, double* mseV) const;
  void IntercambiarOrigenDestino();
  void AplicarTextos(RellenarTextosLocal rellenar, int tipo, void* extra);

  // False only when the file cannot be written (the old file then stays).
  bool GrabarFichero(const char* ruta);
  bool GrabarFicheroVacio(const char* ruta);
  // Writes the HTML report beside the ".ntr" file (same name, ".htm") with
  // the style sheet of that folder copied into "<name>_files\"; false only
  // when the page cannot be written.
  bool GenerarInformeHTML(const char* rutaNtr, const char* carpetaEstilo);

  CListaPuntosControl* Lista() const { return ListaPuntos; }
  const std::vector<int>& Indices() const { return IndicesPuntos; }
  int DimensionModelo() const { return Dimension; }
  bool EsCompuesto() const { return Compuesto; }

  // Captions, written by the caller's filler; the model only prints them.
  char TituloInforme[32]{};
  char TituloDatosGenerales[32]{};
  char EtiquetaFichero[16]{}, EtiquetaTipo[16]{}, EtiquetaFecha[16]{};
  char TituloParametros[16]{}, TituloPrecision[16]{};
  char EtiquetaErrorMedio[16]{};
  char EtiquetaDesviacionTipica[32]{};
  char EtiquetaResiduoMaximoX[32]{}, EtiquetaResiduoMaximoY[32]{}, EtiquetaResiduoMaximoZ[32]{};
  char EtiquetaPunto[32]{};
  char TituloPuntosControl[32]{};
  char CabeceraUsado[16]{}, CabeceraControl[16]{};
  char CabecerasCoordenadas[6][16]{};
  char CabecerasResiduos[3][16]{};
  char EtiquetaNumeroPuntos[64]{};
  char TextoSi[16]{}, TextoNo[16]{};
  char DescripcionTipo[64]{};
  char EtiquetasParametros[kNumeroEtiquetasParametros][16]{};

 protected:
  // The sequence every simple model follows: clear, fit target to source
  // into the inverse values, clear again, fit source to target.
  bool AjustarAmbosSentidos();
  virtual bool AjustarDirecto() = 0;
  // Copies the values just fitted into the inverse ones.
  virtual void GuardarInversos() = 0;
  // Forward values and their deviations unset, the model's residuals cleared.
  virtual void BorrarDirectos() = 0;

  CListaPuntosControl* ListaPuntos = nullptr;
  double ErrorMedio3D, ErrorMedioInverso3D, ErrorMedioH, ErrorMedioInversoH, ErrorMedioV, ErrorMedioInversoV;
  double Sigma0;
  int Dimension = 0;
  int Estado = 0;
  bool Compuesto = false;
  std::vector<int> IndicesPuntos;

 private:
  void EscribirCalidad(FILE* f);
};

// Writes "?" or the value with the format into f.
void EscribirValor(FILE* f, const char* formato, double v);
// True when every value is set.
bool TodosDefinidos(const double* v, int n);
// Sets n values unset.
void AnularValores(double* v, int n);
