#pragma once
// Point lists other than the job's data files: the stake-out results file
// and geographic lists, and the angle forms they use (decimal degrees,
// degrees-minutes-seconds and the signed DDMM.mmmm of receiver positions).
#include <cstddef>

#include "shell/block_vector.h"
#include "shell/fixed_text.h"

struct RegistroReplanteo {
  char Nombre[257] = {};
  char Codigo[257] = {};
  double X = 0.0, Y = 0.0, Z = 0.0;  // design
  char NombrePunto[257] = {};
  char CodigoPunto[257] = {};  // may begin with a catalogue word, a blank and a name
  double XMedido = 0.0, YMedido = 0.0, ZMedido = 0.0;
  double dX = 0.0, dY = 0.0, dZ = 0.0;
};

struct PuntoGeografico {
  char Nombre[264] = {};
  double Latitud = 0.0;   // signed DDMM.mmmm, south negative
  double Longitud = 0.0;  // signed DDDMM.mmmm, west negative
  double Altura = 0.0;
  char Codigo[264] = {};
};

// The two error texts receive catalogue messages; buffers of kLongitudTextoError.
inline constexpr std::size_t kLongitudTextoError = 256;
int LeerFicheroResultados(CVectorBloques<RegistroReplanteo>& registros, const char* ruta, char* error1, char* error2);
int NombresResultadosEtiquetados(CVectorBloques<TextoNombre>& nombres, const char* ruta, char* error1, char* error2,
                                 const char* palabra);
int NombreEnResultados(int& encontrado, const char* nombre, const char* ruta, char* error1, char* error2,
                       const char* palabra);
int LeerFicheroGeografico(CVectorBloques<PuntoGeografico>& puntos, const char* ruta, char* error1, char* error2);

void ConvertirGGMMADecimal(double& grados, double valor);
void ConvertirDecimalAGGMM(double& valor, double grados);
void GGMMAGMS(double valor, int& grados, int& minutos, double& segundos);
void GMSAGGMM(double& valor, int grados, int minutos, double segundos);
void DecimalAGMS(double grados, int& g, int& m, double& s);
void GMSADecimal(double& grados, int g, int m, double s);
// SignoTolerancia: shell/geometry/angulos.h.
