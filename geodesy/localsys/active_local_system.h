#pragma once
// The one local system (localisation) the program applies to every position
// and to every point that crosses between projected and local coordinates:
// its type and the forward (projected to local) and inverse parameters read
// from a ".ntr" or ".TRF" file. Loaded and cleared on the user-interface
// thread only (FIELDORA_CONTRACT); the apply operations may run on a worker
// meanwhile.
#include <memory>
#include <vector>

#include "geodesy/job_crs_services.h"  // HayLocalizacionDirecta
#include "shell/block_vector.h"

extern int gTipoLocalizacionActiva;
extern CVectorBloques<double> gParametrosLocalizacionDirecta;
extern CVectorBloques<double> gParametrosLocalizacionInversa;

// Clears, then reads the file. A failed read leaves nothing active, writes a
// debug line saying so and returns false.
bool CargarLocalizacionActiva(const char* ruta);
void BorrarLocalizacionActiva();
int HayLocalizacionInversa();
// Projected to local, and local to projected. False (outputs untouched) when
// the direction is not loaded, the parameter count does not fit the type or
// the model refuses the point.
bool AplicarLocalizacionDirecta(double* x2, double* y2, double* z2, double x, double y, double z);
bool AplicarLocalizacionInversa(double* x2, double* y2, double* z2, double x, double y, double z);
// Number of parameters a type takes, or -1 for a type without a model here.
int NumeroParametrosLocalizacion(int tipo);

class CTransformacionLocal;
// The model of a type built from its forward parameters (exactly the count
// of the type), or null.
std::unique_ptr<CTransformacionLocal> ModeloLocalizacion(int tipo, const CVectorBloques<double>& parametros);

// What is active, kept to be put back as it was (a screen that works on
// local systems and is left without saving).
struct LocalizacionActivaGuardada {
  int tipo = -1;
  std::vector<double> directa, inversa;
};
LocalizacionActivaGuardada GuardarLocalizacionActiva();
void RestaurarLocalizacionActiva(const LocalizacionActivaGuardada& guardada);
