#include "geodesy/localsys/local_transform.h"

#include <cmath>
#include <cstring>

#include "platform/core/files.h"
#include "platform/core/text.h"

void EscribirValor(FILE* f, const char* formato, double v) {
  if (Definido(v))
    std::fprintf(f, formato, v);
  else
    std::fprintf(f, "?\n");
}

bool TodosDefinidos(const double* v, int n) {
  for (int i = 0; i < n; ++i)
    if (!Definido(v[i])) return false;
  return true;
}

void AnularValores(double* v, int n) {
  for (int i = 0; i < n; ++i) v[i] = kNoDefinido;
}

CTransformacionLocal::CTransformacionLocal() : CTransformacionLocal(nullptr) {}

CTransformacionLocal::CTransformacionLocal(CListaPuntosControl* lista) : ListaPuntos(lista) {
  ErrorMedio3D = ErrorMedioInverso3D = ErrorMedioH = ErrorMedioInversoH = ErrorMedioV = ErrorMedioInversoV =
      kNoDefinido;
  Sigma0 = kNoDefinido;
}

void CTransformacionLocal::DesviacionesTipicas(double* horizontal, double* vertical) {
  *horizontal = kNoDefinido;
  *vertical = kNoDefinido;
}

int CTransformacionLocal::ResiduosMaximos(double* maxX, char* nombreX, double* maxY, char* nombreY, double* maxZ,
                                          char* nombreZ) {
  *maxX = *maxY = *maxZ = kNoDefinido;
  nombreX[0] = nombreY[0] = nombreZ[0] = '\0';
  const int n = static_cast<int>(IndicesPuntos.size());
  if (n < 2 || !ListaPuntos) return n;
  for (int k : IndicesPuntos) {
    const CPuntoControl& p = ListaPuntos->Elemento(k);
    const double r[3] = {p.ResiduoX(), p.ResiduoY(), p.ResiduoZ()};
    double* maximo[3] = {maxX, maxY, maxZ};
    char* nombre[3] = {nombreX, nombreY, nombreZ};
    for (int e = 0; e < 3; ++e) {
      if (!Definido(r[e])) continue;
      if (!Definido(*maximo[e]) || std::fabs(r[e]) > *maximo[e]) {
        *maximo[e] = std::fabs(r[e]);
        plat::CopyBounded(nombre[e], kLongitudNombrePunto + 1, p.Nombre());
      }
    }
  }
  return n;
}

void CTransformacionLocal::CalcularErrorMedio() {
  ErrorMedio3D = ErrorMedioH = ErrorMedioV = kNoDefinido;
  const int n = static_cast<int>(IndicesPuntos.size());
  if (n < 2 || !ListaPuntos) return;
  double sv = 0.0, sh = 0.0, s3 = 0.0;
  for (int k : IndicesPuntos) {
    const CPuntoControl& p = ListaPuntos->Elemento(k);
    const double rx = p.ResiduoX(), ry = p.ResiduoY(), rz = p.ResiduoZ();
    if (Definido(rz)) sv += rz * rz;
    if (Definido(rx) && Definido(ry)) {
      sh += rx * rx + ry * ry;
      if (Definido(rz)) s3 += rx * rx + ry * ry + rz * rz;
    }
  }
  ErrorMedioV = std::sqrt(sv / n);
  ErrorMedioH = std::sqrt(sh / n);
  ErrorMedio3D = std::sqrt(s3 / n);
}

void CTransformacionLocal::ObtenerErrorMedio(double* mse3D, double* mseH, double* mseV) const {
  *mse3D = ErrorMedio3D;
  *mseH = ErrorMedioH;
  *mseV = ErrorMedioV;
}

void CTransformacionLocal::ObtenerErrorMedioInverso(double* mse3D, double* mseH, double* mseV) const {
  *mse3D = ErrorMedioInverso3D;
  *mseH = ErrorMedioInversoH;
  *mseV = ErrorMedioInversoV;
}

void CTransformacionLocal::IntercambiarOrigenDestino() {
  if (!ListaPuntos) return;
  for (int i = 0; i < ListaPuntos->NumeroElementos(); ++i) {
    CPuntoControl& p = ListaPuntos->Elemento(i);
    double ox, oy, oz, dx, dy, dz;
    p.ObtenerOrigen(&ox, &oy, &oz);
    p.ObtenerDestino(&dx, &dy, &dz);
    p.FijarOrigen(dx, dy, dz);
    p.FijarDestino(ox, oy, oz);
  }
}

void CTransformacionLocal::AplicarTextos(RellenarTextosLocal rellenar, int tipo, void* extra) {
  if (rellenar) rellenar(this, tipo, extra);
}

bool CTransformacionLocal::AjustarAmbosSentidos() {
  BorrarParametros();
  IntercambiarOrigenDestino();
  if (!AjustarDirecto()) {
    IntercambiarOrigenDestino();
    return false;
  }
  GuardarInversos();
  ErrorMedioInverso3D = ErrorMedio3D;
  ErrorMedioInversoH = ErrorMedioH;
  ErrorMedioInversoV = ErrorMedioV;
  IntercambiarOrigenDestino();
  BorrarDirectos();
  return AjustarDirecto();
}

namespace {

void LineaErrorMedio(FILE* f, double e3, double eh, double ev) {
  if (!Definido(e3) && !Definido(eh) && !Definido(ev)) {
    std::fprintf(f, "?\n");
    return;
  }
  if (Definido(e3)) std::fprintf(f, "3D %0.5lf ", e3);
  if (Definido(eh)) std::fprintf(f, "H %0.5lf ", eh);
  if (Definido(ev)) std::fprintf(f, "V %0.5lf", ev);
  std::fprintf(f, "\n");
}

void LineaResiduo(FILE* f, double valor, const char* nombre) {
  if (Definido(valor))
    std::fprintf(f, "%0.5lf (Control Point %s)\n", valor, nombre);
  else
    std::fprintf(f, "?\n");
}

bool Cerrar(plat::AtomicFile& fichero) {
  if (std::ferror(fichero.file())) {
    fichero.Abort();
    return false;
  }
  return fichero.Commit();
}

}  // namespace

void CTransformacionLocal::EscribirCalidad(FILE* f) {
  std::fprintf(f, "[MSE]\n");
  LineaErrorMedio(f, ErrorMedio3D, ErrorMedioH, ErrorMedioV);
  std::fprintf(f, "[Inverse MSE]\n");
  LineaErrorMedio(f, ErrorMedioInverso3D, ErrorMedioInversoH, ErrorMedioInversoV);
  std::fprintf(f, "[Standard Deviation]\n");
  if (Compuesto) {
    double h, v;
    DesviacionesTipicas(&h, &v);
    if (Definido(h) && Definido(v))
      std::fprintf(f, "%0.5lf + %0.5lf\n", h, v);
    else
      std::fprintf(f, "?\n");
  } else {
    EscribirValor(f, "%0.5lf\n", Sigma0);
  }
  double mx, my, mz;
  char nx[kLongitudNombrePunto + 1], ny[kLongitudNombrePunto + 1], nz[kLongitudNombrePunto + 1];
  ResiduosMaximos(&mx, nx, &my, ny, &mz, nz);
  std::fprintf(f, "[Max X Residual]\n");
  LineaResiduo(f, mx, nx);
  std::fprintf(f, "[Max Y Residual]\n");
  LineaResiduo(f, my, ny);
  if (Dimension == 1) {
    std::fprintf(f, "[Max Z Residual]\n");
    LineaResiduo(f, mz, nz);
  }
}

bool CTransformacionLocal::GrabarFichero(const char* ruta) {
  plat::AtomicFile fichero;
  if (!ruta || !fichero.Open(ruta)) return false;
  FILE* f = fichero.file();
  std::fprintf(f, "[Type]\n");
  EscribirNombre(f);
  std::fprintf(f, "[Parameters]\n");
  EscribirParametros(f);
  std::fprintf(f, "[Inverse Parameters]\n");
  EscribirParametrosInversos(f);
  EscribirCalidad(f);
  const int n = ListaPuntos ? ListaPuntos->NumeroElementos() : 0;
  std::fprintf(f, "[Control Points]\n%d\n", n);
  std::fprintf(f,
               "[Point Used HControl VControl XSource YSource ZSource XTarget YTarget ZTarget XResidual YResidual "
               "ZResidual]\n");
  if (n == 0) std::fprintf(f, "?");
  char linea[kLongitudLineaControl];
  for (int i = 0; i < n; ++i) {
    if (!ListaPuntos->Elemento(i).FormatearTexto(linea, sizeof linea)) {
      fichero.Abort();
      return false;
    }
    std::fprintf(f, "%s\n", linea);
  }
  return Cerrar(fichero);
}

bool CTransformacionLocal::GrabarFicheroVacio(const char* ruta) {
  plat::AtomicFile fichero;
  if (!ruta || !fichero.Open(ruta)) return false;
  FILE* f = fichero.file();
  std::fprintf(f, "[Type]\n");
  EscribirNombre(f);
  std::fprintf(f, "[Parameters]\n");
  EscribirParametros(f);
  std::fprintf(f,
               "[Inverse Parameters]\n?\n[MSE]\n?\n[Inverse MSE]\n?\n[Standard Deviation]\n?\n[Max X Residual]\n?\n"
               "[Max Y Residual]\n?\n[Max Z Residual]\n?\n[Control Points]\n0\n"
               "[Point Used XSource YSource ZSource XTarget YTarget ZTarget XResidual YResidual ZResidual]\n?");
  return Cerrar(fichero);
}
