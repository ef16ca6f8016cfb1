#pragma once
// The national Stereo 70 pipeline: oblique stereographic projection on GRS 80,
// a published 2-D similarity, a 2-D shift grid and a quasigeoid for the
// normal height. Grids are read point by point, never loaded whole.

// Grid paths and the special-system code; empty unless the job's system is
// the Stereo 70 one.
struct TextosSistemaEspecial {
  char rejillaCuasigeoide[256];
  char rejillaModo70[256];
  char rejillaModo30[256];
  char codigo[256];
};
extern TextosSistemaEspecial gSistemaEspecial;

// Sets the texts for a CRS code and the geodesy folder (program path).
void FijarRejillasStereo70(const char* codigoSRC, const char* carpeta);

struct EstereograficaDoble {
  double semiejeMayor, inversaAplanamiento;  // in
  double norte, este;                        // out
};

struct Semejanza2D {
  double tx, ty, escala, rotacion;  // metres, ppm, arc-seconds
  double x, y;                      // out
};

struct RejillaDoble {
  double y, x;
  char ruta[256];
  long long nodos[16];
  double potencias[16];
  double resultado[2];
};

class CStereo70 {
 public:
  // Latitude and longitude in degrees, ellipsoidal height, mode 70 or 30; 0 or -1.
  int Transformar(double latitud, double longitud, double altura, int modo);
  double X() const { return x_; }        // from the projection's easting
  double Y() const { return y_; }        // from the projection's northing
  double Altura() const { return altura_; }

 private:
  double x_ = 0, y_ = 0, altura_ = 0;
};

int AlturaNormalStereo70(double& altura, double latitud, double longitud, double alturaElipsoidal);
int PlanoStereo70(double& x, double& y, double latitud, double longitud, int modo);
void ProyeccionEstereograficaDoble(EstereograficaDoble& p, double latitud, double longitud);
void AplicarSemejanza2D(Semejanza2D& s, double x, double y);
// Header, inner-area test, node numbers and power terms; 0 or -1. valores is
// 1 (quasigeoid) or 2 (shift) values per node; the file's node count is checked.
int LeerCabeceraRejilla(RejillaDoble& r, void* fichero, int valores);
int InterpolarRejillaSimple(RejillaDoble& r);
int InterpolarRejillaDesplazamiento(RejillaDoble& r);
double InterpolacionBicubica(const double valores[16], const double potencias[16]);
double RedondearEntero(double v);
