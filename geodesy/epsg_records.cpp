#include "geodesy/epsg_records.h"

#include <utility>

#include "platform/core/text.h"

void IniciarElipsoideEPSG(ElipsoideEPSG& e) { e = ElipsoideEPSG{}; }
void IniciarDatumEPSG(DatumEPSG& d) { d = DatumEPSG{}; }
void IniciarSRCEPSG(SRCEPSG& s) { s = SRCEPSG{}; }
void IniciarTransformacionDatumEPSG(TransformacionDatumEPSG& t) { t = TransformacionDatumEPSG{}; }

void CopiarElipsoideEPSG(ElipsoideEPSG& d, const ElipsoideEPSG& o) {
  if (&d != &o) d = o;
}
void CopiarDatumEPSG(DatumEPSG& d, const DatumEPSG& o) {
  if (&d != &o) d = o;
}
void CopiarSRCEPSG(SRCEPSG& d, const SRCEPSG& o) {
  if (&d != &o) d = o;
}
void CopiarTransformacionDatumEPSG(TransformacionDatumEPSG& d, const TransformacionDatumEPSG& o) {
  if (&d != &o) d = o;
}

int CompararElipsoideEPSG(const ElipsoideEPSG& a, const ElipsoideEPSG& b) {
  return plat::CompareNoCase(a.codigo, b.codigo) >= 0 ? 1 : 0;
}
int CompararDatumEPSG(const DatumEPSG& a, const DatumEPSG& b) {
  return plat::CompareNoCase(a.codigo, b.codigo) >= 0 ? 1 : 0;
}
int CompararSRCEPSG(const SRCEPSG& a, const SRCEPSG& b) {
  return plat::CompareNoCase(a.codigo, b.codigo) >= 0 ? 1 : 0;
}
int CompararTransformacionDatumEPSG(const TransformacionDatumEPSG& a, const TransformacionDatumEPSG& b) {
  return plat::CompareNoCase(a.codigo, b.codigo) >= 0 ? 1 : 0;
}

void IniciarFiltroConsultaEPSG(FiltroConsultaEPSG& f) { IniciarFiltroConsultaEPSGTexto(f, 0, 0, ""); }
void IniciarFiltroConsultaEPSGOrigen(FiltroConsultaEPSG& f, int origen) { IniciarFiltroConsultaEPSGTexto(f, origen, 0, ""); }
void IniciarFiltroConsultaEPSGTexto(FiltroConsultaEPSG& f, int origen, int modo, const char* texto) {
  f.origen = origen;
  f.modo = modo;
  plat::CopyBounded(f.texto, sizeof f.texto, texto ? texto : "");
}
void LiberarFiltroConsultaEPSG(FiltroConsultaEPSG&) {}

void CodigoBlancosAGuiones(char* texto) {
  for (char* c = texto; *c; ++c)
    if (*c == ' ') *c = '_';
}

namespace {

// Exchange sort by code: equal codes are swapped too.
template <typename Vector, typename Comparar>
void Ordenar(Vector& v, Comparar comparar) {
  int n = v.Numero();
  for (int i = 0; i + 1 < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (comparar(v.Elemento(i), v.Elemento(j))) std::swap(v.Elemento(i), v.Elemento(j));
}

}  // namespace

void CVectorElipsoidesEPSG::OrdenarPorCodigo() { Ordenar(*this, CompararElipsoideEPSG); }
void CVectorDatumsEPSG::OrdenarPorCodigo() { Ordenar(*this, CompararDatumEPSG); }
void CVectorSRCEPSG::OrdenarPorCodigo() { Ordenar(*this, CompararSRCEPSG); }
void CVectorTransformacionesDatumEPSG::OrdenarPorCodigo() { Ordenar(*this, CompararTransformacionDatumEPSG); }

const char* FicheroUsuarioElipsoides() { return "UserEllipsoids.dat"; }
const char* FicheroUsuarioDatums(int tipo) { return tipo == 0 ? "UserVerticalDatums.dat" : "UserGeodeticDatums.dat"; }
const char* FicheroUsuarioSRC(int tipo) {
  switch (tipo) {
    case 0: return "UserGeocentricCRSs.dat";
    case 2: return "UserProjectedCRSs.dat";
    case 3: return "UserVerticalCRSs.dat";
    default: return "UserGeographicCRSs.dat";
  }
}
const char* FicheroUsuarioTransformaciones(int tipo) {
  return tipo == 0 ? "UserVerticalDatumShifts.dat" : "UserGeodeticDatumShifts.dat";
}
