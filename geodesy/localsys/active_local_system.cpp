#include "geodesy/localsys/active_local_system.h"

#include <cstdio>
#include <memory>

#include "geodesy/localsys/plane_models.h"
#include "geodesy/localsys/spatial_models.h"
#include "geodesy/localsys/transform_file.h"
#include "geodesy/localsys/translation_models.h"
#include "platform/core/contract.h"
#include "platform/core/debug.h"
#include "platform/ui/window.h"

int gTipoLocalizacionActiva = -1;
CVectorBloques<double> gParametrosLocalizacionDirecta(128);
CVectorBloques<double> gParametrosLocalizacionInversa(128);

std::unique_ptr<CTransformacionLocal> ModeloLocalizacion(int tipo, const CVectorBloques<double>& v) {
  if (NumeroParametrosLocalizacion(tipo) < 0 || v.Numero() != NumeroParametrosLocalizacion(tipo)) return nullptr;
  double p[9];
  for (int i = 0; i < v.Numero(); ++i) p[i] = v.Elemento(i);
  switch (tipo) {
    case kTraslaciones2D: return std::make_unique<CTraslaciones>(kTraslacionPlana, p[0], p[1], 0.0);
    case kHelmert2D: return std::make_unique<CHelmert2D>(p[0], p[1], p[2], p[3]);
    case kAfin2D: return std::make_unique<CAfin2D>(p[0], p[1], p[2], p[3], p[4], p[5]);
    case kProyectiva2D: return std::make_unique<CProyectiva2D>(p);
    case kTraslaciones3D: return std::make_unique<CTraslaciones>(kTraslacionEspacial, p[0], p[1], p[2]);
    case kHelmert3D: return std::make_unique<CHelmert3D>(p[0], p[1], p[2], p[3], p[4], p[5], p[6]);
    case kHelmert2D1D: return std::make_unique<CHelmert2D1D>(p[0], p[1], p[2], p[3], p[4]);
    case kHelmert2D1DPendientes:
      return std::make_unique<CHelmert2D1DPendientes>(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]);
    case kBursaWolf3D: return std::make_unique<CBursaWolf3D>(p[0], p[1], p[2], p[3], p[4], p[5], p[6]);
    default: return nullptr;
  }
}

namespace {

bool Aplicar(const CVectorBloques<double>& v, double* x2, double* y2, double* z2, double x, double y, double z) {
  if (gTipoLocalizacionActiva < 0 || v.Numero() < 2) return false;
  std::unique_ptr<CTransformacionLocal> m = ModeloLocalizacion(gTipoLocalizacionActiva, v);
  if (!m) return false;
  double a, b, c;
  if (!m->Transformar(&a, &b, &c, x, y, z)) return false;
  *x2 = a;
  *y2 = b;
  *z2 = c;
  return true;
}

}  // namespace

int NumeroParametrosLocalizacion(int tipo) {
  switch (tipo) {
    case kTraslaciones2D: return 2;
    case kHelmert2D: return 4;
    case kAfin2D: return 6;
    case kProyectiva2D: return 8;
    case kTraslaciones3D: return 3;
    case kHelmert3D: return 7;
    case kHelmert2D1D: return 5;
    case kHelmert2D1DPendientes: return 9;
    case kBursaWolf3D: return 7;
    default: return -1;
  }
}

namespace {
constexpr const char* kReglaHilo = "the active local system is loaded and cleared on the UI thread only";
}

LocalizacionActivaGuardada GuardarLocalizacionActiva() {
  LocalizacionActivaGuardada g;
  g.tipo = gTipoLocalizacionActiva;
  for (int i = 0; i < gParametrosLocalizacionDirecta.Numero(); ++i)
    g.directa.push_back(gParametrosLocalizacionDirecta.Elemento(i));
  for (int i = 0; i < gParametrosLocalizacionInversa.Numero(); ++i)
    g.inversa.push_back(gParametrosLocalizacionInversa.Elemento(i));
  return g;
}

void RestaurarLocalizacionActiva(const LocalizacionActivaGuardada& g) {
  BorrarLocalizacionActiva();
  gTipoLocalizacionActiva = g.tipo;
  for (double v : g.directa) gParametrosLocalizacionDirecta.Anadir(v);
  for (double v : g.inversa) gParametrosLocalizacionInversa.Anadir(v);
}

void BorrarLocalizacionActiva() {
  FIELDORA_CONTRACT(plat::ui::IsUiThread(), kReglaHilo);
  gTipoLocalizacionActiva = -1;
  gParametrosLocalizacionDirecta.Vaciar();
  gParametrosLocalizacionInversa.Vaciar();
}

bool CargarLocalizacionActiva(const char* ruta) {
  FIELDORA_CONTRACT(plat::ui::IsUiThread(), kReglaHilo);
  BorrarLocalizacionActiva();
  CListaPuntosControl puntos;
  bool porParametros = false;
  int tipo = -1;
  if (!LeerFicheroTransformacion(&tipo, &porParametros, &puntos, &gParametrosLocalizacionDirecta,
                                 &gParametrosLocalizacionInversa, ruta)) {
    BorrarLocalizacionActiva();
    char texto[320];
    std::snprintf(texto, sizeof texto, "Local system not loaded, none active: %s\n", ruta ? ruta : "");
    OutputDebugString(texto);
    return false;
  }
  gTipoLocalizacionActiva = tipo;
  return true;
}

int HayLocalizacionDirecta() { return gTipoLocalizacionActiva >= 0 && gParametrosLocalizacionDirecta.Numero() >= 2; }

int HayLocalizacionInversa() { return gTipoLocalizacionActiva >= 0 && gParametrosLocalizacionInversa.Numero() >= 2; }

bool AplicarLocalizacionDirecta(double* x2, double* y2, double* z2, double x, double y, double z) {
  return Aplicar(gParametrosLocalizacionDirecta, x2, y2, z2, x, y, z);
}

bool AplicarLocalizacionInversa(double* x2, double* y2, double* z2, double x, double y, double z) {
  return Aplicar(gParametrosLocalizacionInversa, x2, y2, z2, x, y, z);
}
