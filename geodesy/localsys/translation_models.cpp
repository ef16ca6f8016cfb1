/*
 * Implements the translation model, the height model with slopes and the two composites that join
 * a plane Helmert with one of these for the heights. Fits select usable points, solve, store
 * residuals in the shared point list and keep values that stay undefined until then. Undefined
 * values make Transformar return false and the writers put "?". A composite owns two inner models
 * and passes nearly all work on to them, plane first and height second.
 */
#include "geodesy/localsys/translation_models.h"

#include <cmath>
#include <cstring>

#include "geodesy/localsys/matrix.h"
#include "geodesy/localsys/parameter_text.h"

namespace {

// Spread around a mean that was itself estimated, hence n - 1. A single point gives 0, not a
// division by zero. Example: a sum of 0.02 over two points gives 0.1414.
double DesviacionMedia(double suma2, int n) {
  if (n < 2 || suma2 == 0.0) return 0.0;
  return std::sqrt(suma2 / (n - 1));
}

}  // namespace

// ---- Translations -------------------------------------------------------

CTraslaciones::CTraslaciones(CListaPuntosControl* lista, int modo) : CTransformacionLocal(lista) {
  // Dimension holds the mode for this class; a mode outside 0 to 2 becomes 0.
  Dimension = (modo >= 0 && modo <= 2) ? modo : 0;
  AnularValores(Traslacion, 3);
  AnularValores(TraslacionInversa, 3);
  AnularValores(DesviacionesTraslacion, 3);
}

CTraslaciones::CTraslaciones(int modo, double dx, double dy, double dz)
    : CTraslaciones(static_cast<CListaPuntosControl*>(nullptr), modo) {
  // Components outside the mode stay undefined, whatever was passed for them.
  if (Dimension != kTraslacionVertical) {
    Traslacion[0] = dx;
    Traslacion[1] = dy;
  }
  if (Dimension != kTraslacionPlana) Traslacion[2] = dz;
}

// Looks only at the components that the mode uses, so a plane translation is complete without a
// dz.
bool CTraslaciones::Completos(const double* v) const {
  if (Dimension != kTraslacionVertical && !(Definido(v[0]) && Definido(v[1]))) return false;
  if (Dimension != kTraslacionPlana && !Definido(v[2])) return false;
  return true;
}

// Collects the list positions of the points that take part. Plane mode asks for plane coordinates
// alone, so points without heights can serve; the other two modes ask for complete source and
// target. In spatial mode one kind of control is enough to be selected.
int CTraslaciones::SeleccionarPuntos() {
  IndicesPuntos.clear();
  if (!ListaPuntos) return 0;
  for (int i = 0; i < ListaPuntos->NumeroElementos(); ++i) {
    const CPuntoControl& p = ListaPuntos->Elemento(i);
    if (!p.Usado()) continue;
    bool entra;
    if (Dimension == kTraslacionPlana)
      entra = p.ControlHorizontal() && p.OrigenPlanoValido() && p.DestinoPlanoValido();
    else if (Dimension == kTraslacionEspacial)
      entra = (p.ControlHorizontal() || p.ControlVertical()) && p.OrigenCompletoValido() && p.DestinoCompletoValido();
    else
      entra = p.ControlVertical() && p.OrigenCompletoValido() && p.DestinoCompletoValido();
    if (entra) IndicesPuntos.push_back(i);
  }
  return static_cast<int>(IndicesPuntos.size());
}

bool CTraslaciones::AjustarDirecto() {
  const int n = SeleccionarPuntos();
  if (n < 1) {
    Estado = kEstadoSinPuntosTraslacion;
    return false;
  }
  const bool plano = Dimension != kTraslacionVertical, alto = Dimension != kTraslacionPlana;
  // In spatial mode a selected point enters a mean only in the direction it has control for. The
  // single-direction modes need no further test, since the selection has already made it.
  auto cuentaH = [&](const CPuntoControl& p) { return Dimension == kTraslacionPlana || p.ControlHorizontal(); };
  auto cuentaV = [&](const CPuntoControl& p) { return Dimension == kTraslacionVertical || p.ControlVertical(); };
  double sx = 0, sy = 0, sz = 0;
  int nh = 0, nv = 0;
  for (int k : IndicesPuntos) {
    const CPuntoControl& p = ListaPuntos->Elemento(k);
    if (plano && cuentaH(p)) {
      sx += p.XDestino() - p.XOrigen();
      sy += p.YDestino() - p.YOrigen();
      ++nh;
    }
    if (alto && cuentaV(p)) {
      sz += p.ZDestino() - p.ZOrigen();
      ++nv;
    }
  }
  // Needed besides the first check: in spatial mode points may be selected and yet all lack one
  // kind of control, which would mean dividing by zero below.
  if ((plano && nh < 1) || (alto && nv < 1)) {
    Estado = kEstadoSinPuntosTraslacion;
    return false;
  }
  const double dx = plano ? sx / nh : 0.0, dy = plano ? sy / nh : 0.0, dz = alto ? sz / nv : 0.0;
  double qx = 0, qy = 0, qz = 0;
  for (int k : IndicesPuntos) {
    CPuntoControl& p = ListaPuntos->Elemento(k);
    // In plane mode the target or source height may be undefined; ez is then meaningless, but it
    // is not used.
    const double ex = p.XDestino() - p.XOrigen() - dx, ey = p.YDestino() - p.YOrigen() - dy,
                 ez = p.ZDestino() - p.ZOrigen() - dz;
    if (plano) {
      if (cuentaH(p)) {
        qx += ex * ex;
        qy += ey * ey;
      }
      // Residuals, observed minus computed, are set for each selected point, also for those that
      // did not shape the mean. The sums of squares take just the points that did.
      p.FijarResiduoX(ex);
      p.FijarResiduoY(ey);
    }
    if (alto) {
      if (cuentaV(p)) qz += ez * ez;
      p.FijarResiduoZ(ez);
    }
  }
  if (plano) {
    Traslacion[0] = dx;
    Traslacion[1] = dy;
    DesviacionesTraslacion[0] = DesviacionMedia(qx, nh);
    DesviacionesTraslacion[1] = DesviacionMedia(qy, nh);
  }
  if (alto) {
    Traslacion[2] = dz;
    DesviacionesTraslacion[2] = DesviacionMedia(qz, nv);
  }
  // One point fits itself exactly, so there is no error to report and the mean errors stay
  // undefined.
  if (n > 1) {
    CalcularErrorMedio();
    if (Dimension == kTraslacionVertical) Sigma0 = DesviacionesTraslacion[2];
  }
  return true;
}

void CTraslaciones::BorrarResiduos() {
  if (!ListaPuntos) return;
  if (Dimension != kTraslacionVertical) ListaPuntos->BorrarResiduosPlanos();
  if (Dimension != kTraslacionPlana) ListaPuntos->BorrarResiduosVerticales();
}

// Clears both directions, while BorrarDirectos leaves the inverse values alone.
void CTraslaciones::BorrarParametros() {
  AnularValores(TraslacionInversa, 3);
  BorrarDirectos();
}

// Keeps the current fit as the inverse one. The copy survives BorrarDirectos, so forward values
// can be cleared and fitted anew afterwards.
void CTraslaciones::GuardarInversos() { std::memcpy(TraslacionInversa, Traslacion, sizeof Traslacion); }

void CTraslaciones::BorrarDirectos() {
  AnularValores(Traslacion, 3);
  AnularValores(DesviacionesTraslacion, 3);
  BorrarResiduos();
}

bool CTraslaciones::Transformar(double* x2, double* y2, double* z2, double x, double y, double z) {
  // On false the outputs are not touched.
  if (!Completos(Traslacion)) return false;
  const bool plano = Dimension != kTraslacionVertical, alto = Dimension != kTraslacionPlana;
  *x2 = plano ? x + Traslacion[0] : x;
  *y2 = plano ? y + Traslacion[1] : y;
  *z2 = alto ? z + Traslacion[2] : z;
  return true;
}

void CTraslaciones::EscribirNombre(FILE* f) {
  // The text must equal a long name in the reader's type table.
  std::fprintf(f, "%s\n", Dimension == kTraslacionPlana ? "2D Traslations" : "3D Traslations");
}

// Serves forward and inverse values alike. An incomplete set becomes a single "?" line, which the
// reader takes as no inverse.
void CTraslaciones::EscribirLineas(FILE* f, const double* v) const {
  if (!Completos(v)) {
    std::fprintf(f, "?\n");
    return;
  }
  if (Dimension != kTraslacionVertical) std::fprintf(f, "%0.5lf\n%0.5lf\n", v[0], v[1]);
  if (Dimension != kTraslacionPlana) std::fprintf(f, "%0.5lf\n", v[2]);
}

// Outputs outside the mode are left as the caller had them, so they must not be read without
// knowing the mode.
bool CTraslaciones::ObtenerParametros(double* dx, double* dy, double* dz) const {
  if (!Completos(Traslacion)) return false;
  if (Dimension != kTraslacionVertical) {
    *dx = Traslacion[0];
    *dy = Traslacion[1];
  }
  if (Dimension != kTraslacionPlana) *dz = Traslacion[2];
  return true;
}

bool CTraslaciones::TextosParametros(char* dx, char* dy, char* dz) const {
  if (Dimension != kTraslacionVertical) {
    TextoLongitud(dx, Traslacion[0], DesviacionesTraslacion[0]);
    TextoLongitud(dy, Traslacion[1], DesviacionesTraslacion[1]);
  }
  if (Dimension != kTraslacionPlana) TextoLongitud(dz, Traslacion[2], DesviacionesTraslacion[2]);
  return true;
}

void CTraslaciones::EscribirFilasHTML(FILE* f) {
  char t[3][kLongitudTextoParametro];
  TextosParametros(t[0], t[1], t[2]);
  if (Dimension != kTraslacionVertical) {
    FilaHTML(f, "<td >", EtiquetasParametros[0], "<td >", t[0]);
    FilaHTML(f, "<td >", EtiquetasParametros[1], "<td >", t[1]);
  }
  // Label 15 is the one for the height offset, shared with the slopes model.
  if (Dimension != kTraslacionPlana) FilaHTML(f, "<td >", EtiquetasParametros[15], "<td >", t[2]);
}

// ---- Height offset and slopes ------------------------------------------

CDesnivelPendientes::CDesnivelPendientes(CListaPuntosControl* lista) : CTransformacionLocal(lista) {
  Dimension = 2;
  // Order kept in both arrays: dz, slope in x, slope in y, origin x, origin y. The origin is
  // chosen, not estimated, so there are three deviations and not five.
  AnularValores(Valores, 5);
  AnularValores(ParametrosInversos, 5);
  AnularValores(DesviacionesParametros, 3);
}

CDesnivelPendientes::CDesnivelPendientes(double dz, double pendienteX, double pendienteY, double origenX,
                                         double origenY)
    : CDesnivelPendientes(nullptr) {
  const double v[5] = {dz, pendienteX, pendienteY, origenX, origenY};
  std::memcpy(Valores, v, sizeof v);
}

// Plane coordinates matter as well as heights, because the source position enters the equations;
// hence the demand for complete points.
int CDesnivelPendientes::SeleccionarPuntos() {
  IndicesPuntos.clear();
  if (!ListaPuntos) return 0;
  for (int i = 0; i < ListaPuntos->NumeroElementos(); ++i) {
    const CPuntoControl& p = ListaPuntos->Elemento(i);
    if (p.Usado() && p.ControlVertical() && p.OrigenCompletoValido() && p.DestinoCompletoValido())
      IndicesPuntos.push_back(i);
  }
  return static_cast<int>(IndicesPuntos.size());
}

bool CDesnivelPendientes::AjustarDirecto() {
  const int n = SeleccionarPuntos();
  // The plane has three unknowns, so three points are the minimum.
  if (n <= 2) {
    Estado = kEstadoPocosPuntosPendientes;
    return false;
  }
  const CPuntoControl& primero = ListaPuntos->Elemento(IndicesPuntos[0]);
  // Measuring from the first point keeps the matrix entries small: 450500 becomes 500 when the
  // origin is at 450000. With full coordinates the columns would be nearly proportional and the
  // solution would lose digits.
  const double ox = primero.XOrigen(), oy = primero.YOrigen();
  CMatriz A(n, 3), l(n, 1), Q(3, 3), v(n, 1);
  for (int k = 0; k < n; ++k) {
    const CPuntoControl& p = ListaPuntos->Elemento(IndicesPuntos[k]);
    // Elements of CMatriz count from 1, hence k + 1. Each row states dz + px * (x - ox) + py * (y
    // - oy) = height difference.
    A.Elemento(k + 1, 1) = 1.0;
    A.Elemento(k + 1, 2) = p.XOrigen() - ox;
    A.Elemento(k + 1, 3) = p.YOrigen() - oy;
    l.Elemento(k + 1, 1) = p.ZDestino() - p.ZOrigen();
  }
  double x[3], sd[3], s0;
  // Points on one line leave the slopes undetermined and end here. Nothing has been stored yet, so
  // the model keeps its cleared state.
  if (!AjusteMinimosCuadrados(A, l, &Q, &v, x, sd, &s0)) {
    Estado = kEstadoSolucionFallida;
    return false;
  }
  const double r[5] = {x[0], x[1], x[2], ox, oy};
  std::memcpy(Valores, r, sizeof r);
  std::memcpy(DesviacionesParametros, sd, sizeof sd);
  for (int k = 0; k < n; ++k) ListaPuntos->Elemento(IndicesPuntos[k]).FijarResiduoZ(v.Valor(k + 1, 1));
  CalcularErrorMedio();
  Sigma0 = s0;
  return true;
}

void CDesnivelPendientes::BorrarParametros() {
  AnularValores(ParametrosInversos, 5);
  BorrarDirectos();
}

void CDesnivelPendientes::GuardarInversos() { std::memcpy(ParametrosInversos, Valores, sizeof Valores); }

void CDesnivelPendientes::BorrarDirectos() {
  AnularValores(Valores, 5);
  AnularValores(DesviacionesParametros, 3);
  if (ListaPuntos) ListaPuntos->BorrarResiduosVerticales();
}

// x and y pass through. With dz 0.5, slopes 0.01 and -0.02 and origin (1000, 2000), the point
// (1050, 1990, 100) gets 100 + 0.5 + 0.5 + 0.2 = 101.2. The slopes mean nothing without their
// origin, so all five values must be defined.
bool CDesnivelPendientes::Transformar(double* x2, double* y2, double* z2, double x, double y, double z) {
  if (!TodosDefinidos(Valores, 5)) return false;
  *x2 = x;
  *y2 = y;
  *z2 = z + Valores[0] + Valores[1] * (x - Valores[3]) + Valores[2] * (y - Valores[4]);
  return true;
}

// This model has no type name of its own; the composite that holds it writes the name.
void CDesnivelPendientes::EscribirNombre(FILE* f) { std::fprintf(f, "?\n"); }

namespace {

void LineasDesnivel(FILE* f, const double* v) {
  if (!TodosDefinidos(v, 5)) {
    std::fprintf(f, "?\n");
    return;
  }
  // Lines come in the order origin, dz, slopes, which differs from the order in memory. Slopes get
  // 15 decimals because they are multiplied by distances: an error of 0.000005 would already mean
  // 5 mm at 1000 m.
  std::fprintf(f, "%0.5lf\n%0.5lf\n%0.5lf\n%0.15lf\n%0.15lf\n", v[3], v[4], v[0], v[1], v[2]);
}

}  // namespace

void CDesnivelPendientes::EscribirParametros(FILE* f) { LineasDesnivel(f, Valores); }
void CDesnivelPendientes::EscribirParametrosInversos(FILE* f) { LineasDesnivel(f, ParametrosInversos); }

// Gives the values in file order, not in the order of Valores; the nine-value vector of the
// composite depends on this.
bool CDesnivelPendientes::ObtenerParametros(double* origenX, double* origenY, double* dz, double* pendienteX,
                                            double* pendienteY) const {
  if (!TodosDefinidos(Valores, 5)) return false;
  *origenX = Valores[3];
  *origenY = Valores[4];
  *dz = Valores[0];
  *pendienteX = Valores[1];
  *pendienteY = Valores[2];
  return true;
}

bool CDesnivelPendientes::TextosParametros(char* origenX, char* origenY, char* dz, char* pendienteX,
                                           char* pendienteY) const {
  // The origin has no deviation, so the undefined value is passed in its place.
  TextoLongitud(origenX, Valores[3], kNoDefinido);
  TextoLongitud(origenY, Valores[4], kNoDefinido);
  TextoLongitud(dz, Valores[0], DesviacionesParametros[0]);
  TextoLongitud(pendienteX, Valores[1], DesviacionesParametros[1]);
  TextoLongitud(pendienteY, Valores[2], DesviacionesParametros[2]);
  return true;
}

void CDesnivelPendientes::EscribirFilasHTML(FILE* f) {
  char t[5][kLongitudTextoParametro];
  TextosParametros(t[0], t[1], t[2], t[3], t[4]);
  // The labels for origin, offset and slopes, in the same order as the five texts.
  static const int kEtiquetas[5] = {19, 20, 15, 21, 22};
  for (int i = 0; i < 5; ++i) FilaHTML(f, "<td>", EtiquetasParametros[kEtiquetas[i]], "<td>", t[i]);
}

// ---- 2D Helmert with a height model ------------------------------------

CHelmert2D1DBase::CHelmert2D1DBase(CListaPuntosControl* lista, CHelmert2D* horizontal, CTransformacionLocal* vertical)
    : CTransformacionLocal(lista), ModeloHorizontal(horizontal), ModeloVertical(vertical) {
  // Both pointers must be non-null and come from new: the methods use them unchecked, and the
  // destructor deletes them.
  Dimension = 1;
  Compuesto = true;
}

CHelmert2D1DBase::~CHelmert2D1DBase() {
  delete ModeloHorizontal;
  delete ModeloVertical;
}

void CHelmert2D1DBase::DesviacionesTipicas(double* horizontal, double* vertical) {
  *horizontal = ModeloHorizontal->DesviacionTipica();
  *vertical = ModeloVertical->DesviacionTipica();
}

// X and Y come from the plane model and Z from the height model; the local variables take the
// results that are not wanted. The return value is the height model's own.
int CHelmert2D1DBase::ResiduosMaximos(double* maxX, char* nombreX, double* maxY, char* nombreY, double* maxZ,
                                      char* nombreZ) {
  double z;
  char nz[kLongitudNombrePunto + 1];
  ModeloHorizontal->ResiduosMaximos(maxX, nombreX, maxY, nombreY, &z, nz);
  double x, y;
  char nx[kLongitudNombrePunto + 1], ny[kLongitudNombrePunto + 1];
  return ModeloVertical->ResiduosMaximos(&x, nx, &y, ny, maxZ, nombreZ);
}

bool CHelmert2D1DBase::Transformar(double* x2, double* y2, double* z2, double x, double y, double z) {
  double hx, hy, hz, vx, vy, vz;
  if (!ModeloHorizontal->Transformar(&hx, &hy, &hz, x, y, z)) return false;
  // The height model gets the source x and y, not hx and hy, because its slopes were fitted
  // against source coordinates. Outputs are written once both steps have worked.
  if (!ModeloVertical->Transformar(&vx, &vy, &vz, x, y, z)) return false;
  *x2 = hx;
  *y2 = hy;
  *z2 = vz;
  return true;
}

void CHelmert2D1DBase::BorrarParametros() {
  ModeloHorizontal->BorrarParametros();
  ModeloVertical->BorrarParametros();
}

// Runs the plane fit and then the height fit, and takes over the status of the one that fails.
// Parameters are cleared first so that no values from an earlier fit remain next to new ones.
bool CHelmert2D1DBase::Ajustar() {
  BorrarParametros();
  if (!ModeloHorizontal->Ajustar()) {
    Estado = ModeloHorizontal->EstadoAjuste();
    return false;
  }
  // All three mean errors come from the plane model first; after the height fit the vertical one
  // is replaced, while a and b just take the values to be dropped.
  ModeloHorizontal->ObtenerErrorMedio(&ErrorMedio3D, &ErrorMedioH, &ErrorMedioV);
  ModeloHorizontal->ObtenerErrorMedioInverso(&ErrorMedioInverso3D, &ErrorMedioInversoH, &ErrorMedioInversoV);
  if (!ModeloVertical->Ajustar()) {
    Estado = ModeloVertical->EstadoAjuste();
    return false;
  }
  double a, b;
  ModeloVertical->ObtenerErrorMedio(&a, &b, &ErrorMedioV);
  ModeloVertical->ObtenerErrorMedioInverso(&a, &b, &ErrorMedioInversoV);
  return true;
}

// The order is part of the file format: four plane lines, then one height line or five.
void CHelmert2D1DBase::EscribirParametros(FILE* f) {
  ModeloHorizontal->EscribirParametros(f);
  ModeloVertical->EscribirParametros(f);
}

void CHelmert2D1DBase::EscribirParametrosInversos(FILE* f) {
  ModeloHorizontal->EscribirParametrosInversos(f);
  ModeloVertical->EscribirParametrosInversos(f);
}

void CHelmert2D1DBase::EscribirFilasHTML(FILE* f) {
  // The rows are printed by the inner models from their own labels, so the composite's labels have
  // to be copied down before the writing starts. The height labels depend on the kind of model,
  // hence the separate method.
  for (int i = 0; i < 4; ++i) std::memcpy(ModeloHorizontal->EtiquetasParametros[i], EtiquetasParametros[i], 16);
  CopiarEtiquetasVerticales();
  ModeloHorizontal->EscribirFilasHTML(f);
  ModeloVertical->EscribirFilasHTML(f);
}

// The composite and both inner models share one list, so a single set of points receives X and Y
// residuals from one fit and Z residuals from the other.
CHelmert2D1D::CHelmert2D1D(CListaPuntosControl* lista)
    : CHelmert2D1DBase(lista, new CHelmert2D(lista), new CTraslaciones(lista, kTraslacionVertical)) {}

CHelmert2D1D::CHelmert2D1D(double tx, double ty, double giro, double escala, double dz)
    : CHelmert2D1DBase(nullptr, new CHelmert2D(tx, ty, giro, escala),
                       new CTraslaciones(kTraslacionVertical, 0.0, 0.0, dz)) {}

void CHelmert2D1D::EscribirNombre(FILE* f) { std::fprintf(f, "2D1D Helmert + Vertical offset\n"); }

void CHelmert2D1D::CopiarEtiquetasVerticales() {
  std::memcpy(ModeloVertical->EtiquetasParametros[15], EtiquetasParametros[15], 16);
}

// Fills five values: the plane four, then dz. The cast holds because both constructors put a
// CTraslaciones there. In vertical mode dx and dy are not set, and they are not used. v is written
// only when both models have their parameters.
bool CHelmert2D1D::ObtenerParametros(double* v) const {
  double h[4], dx, dy, dz;
  if (!ModeloHorizontal->ObtenerVector(h)) return false;
  if (!static_cast<CTraslaciones*>(ModeloVertical)->ObtenerParametros(&dx, &dy, &dz)) return false;
  std::memcpy(v, h, sizeof h);
  v[4] = dz;
  return true;
}

bool CHelmert2D1D::TextosParametros(char** t) const {
  // Placeholders for the x and y texts, which the vertical mode does not write.
  char sobrante[2][kLongitudTextoParametro];
  return ModeloHorizontal->TextosParametros(t[0], t[1], t[2], t[3]) &&
         static_cast<CTraslaciones*>(ModeloVertical)->TextosParametros(sobrante[0], sobrante[1], t[4]);
}

CHelmert2D1DPendientes::CHelmert2D1DPendientes(CListaPuntosControl* lista)
    : CHelmert2D1DBase(lista, new CHelmert2D(lista), new CDesnivelPendientes(lista)) {}

// The arguments follow the file order, with the origin before dz, and are rearranged for
// CDesnivelPendientes, which takes dz and the slopes first.
CHelmert2D1DPendientes::CHelmert2D1DPendientes(double tx, double ty, double giro, double escala, double origenX,
                                               double origenY, double dz, double pendienteX, double pendienteY)
    : CHelmert2D1DBase(nullptr, new CHelmert2D(tx, ty, giro, escala),
                       new CDesnivelPendientes(dz, pendienteX, pendienteY, origenX, origenY)) {}

void CHelmert2D1DPendientes::EscribirNombre(FILE* f) { std::fprintf(f, "2D1D Helmert + Vertical offset and slopes\n"); }

void CHelmert2D1DPendientes::CopiarEtiquetasVerticales() {
  for (int i : {15, 19, 20, 21, 22}) std::memcpy(ModeloVertical->EtiquetasParametros[i], EtiquetasParametros[i], 16);
}

// Nine values: the plane four, then origin x, origin y, dz and the two slopes. That makes dz v[6],
// not v[4] as in the model without slopes.
bool CHelmert2D1DPendientes::ObtenerParametros(double* v) const {
  double h[4], d[5];
  if (!ModeloHorizontal->ObtenerVector(h)) return false;
  if (!static_cast<CDesnivelPendientes*>(ModeloVertical)->ObtenerParametros(&d[0], &d[1], &d[2], &d[3], &d[4]))
    return false;
  std::memcpy(v, h, sizeof h);
  std::memcpy(v + 4, d, sizeof d);
  return true;
}

// The nine texts use the same positions as the values of ObtenerParametros; t must point to nine
// buffers of kLongitudTextoParametro.
bool CHelmert2D1DPendientes::TextosParametros(char** t) const {
  return ModeloHorizontal->TextosParametros(t[0], t[1], t[2], t[3]) &&
         static_cast<CDesnivelPendientes*>(ModeloVertical)->TextosParametros(t[4], t[5], t[6], t[7], t[8]);
}
