#include "mapview/indice_espacial.h"

// The R-tree of this Boost release still includes a header it marks as old.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <algorithm>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <utility>
#include <vector>

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {
using PuntoArbol = bg::model::point<double, 2, bg::cs::cartesian>;
using CajaArbol = bg::model::box<PuntoArbol>;
using Valor = std::pair<CajaArbol, int>;

CajaArbol ACajaArbol(const CCaja& c) {
  return CajaArbol(PuntoArbol(std::min(c.XMin(), c.XMax()), std::min(c.YMin(), c.YMax())),
                   PuntoArbol(std::max(c.XMin(), c.XMax()), std::max(c.YMin(), c.YMax())));
}
}  // namespace

// Boxes added since the last query wait in a list: a layer filled by a
// loader is then packed in one pass at its first drawing, several times
// faster than inserting its entities one by one.
struct CIndiceEspacial::Arbol {
  using Rtree = bgi::rtree<Valor, bgi::rstar<16>>;
  Rtree arbol;
  std::vector<Valor> pendientes;

  void Volcar() {
    if (pendientes.empty()) return;
    if (pendientes.size() >= arbol.size()) {
      pendientes.insert(pendientes.end(), arbol.begin(), arbol.end());
      Rtree empaquetado(pendientes.begin(), pendientes.end());
      arbol.swap(empaquetado);
    } else {
      arbol.insert(pendientes.begin(), pendientes.end());
    }
    pendientes.clear();
  }
};

CIndiceEspacial::CIndiceEspacial() : arbol_(std::make_unique<Arbol>()) {}
CIndiceEspacial::~CIndiceEspacial() = default;
CIndiceEspacial::CIndiceEspacial(const CIndiceEspacial& otro) : arbol_(std::make_unique<Arbol>(*otro.arbol_)) {}
CIndiceEspacial& CIndiceEspacial::operator=(const CIndiceEspacial& otro) {
  if (this != &otro) arbol_ = std::make_unique<Arbol>(*otro.arbol_);
  return *this;
}
CIndiceEspacial::CIndiceEspacial(CIndiceEspacial&& otro) noexcept : arbol_(std::make_unique<Arbol>()) {
  std::swap(arbol_, otro.arbol_);
}
CIndiceEspacial& CIndiceEspacial::operator=(CIndiceEspacial&& otro) noexcept {
  std::swap(arbol_, otro.arbol_);
  return *this;
}

void CIndiceEspacial::Insertar(const CCaja& caja, int indice) { arbol_->pendientes.emplace_back(ACajaArbol(caja), indice); }

void CIndiceEspacial::Quitar(const CCaja& caja, int indice) {
  arbol_->Volcar();
  arbol_->arbol.remove(Valor(ACajaArbol(caja), indice));
}

void CIndiceEspacial::Vaciar() {
  arbol_->arbol.clear();
  arbol_->pendientes.clear();
}

int CIndiceEspacial::Numero() const { return static_cast<int>(arbol_->arbol.size() + arbol_->pendientes.size()); }

void CIndiceEspacial::Consultar(const CCaja& caja, std::vector<int>& indices) const {
  indices.clear();
  arbol_->Volcar();
  const CajaArbol c = ACajaArbol(caja);
  for (auto it = arbol_->arbol.qbegin(bgi::intersects(c)); it != arbol_->arbol.qend(); ++it)
    indices.push_back(it->second);
  std::sort(indices.begin(), indices.end());
}

void CIndiceEspacial::RecorrerCercanos(const CPunto3D& q, const CCaja& caja,
                                       const std::function<bool(int, double)>& visita) const {
  arbol_->Volcar();
  if (arbol_->arbol.empty()) return;
  const PuntoArbol p(q.x, q.y);
  const CajaArbol c = ACajaArbol(caja);
  const unsigned todos = static_cast<unsigned>(arbol_->arbol.size());
  for (auto it = arbol_->arbol.qbegin(bgi::intersects(c) && bgi::nearest(p, todos)); it != arbol_->arbol.qend();
       ++it) {
    if (!visita(it->second, bg::distance(p, it->first))) return;
  }
}
