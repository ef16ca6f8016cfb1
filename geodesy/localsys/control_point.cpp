#include "geodesy/localsys/control_point.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

// Splits at any of the separators; empty fields are skipped.
std::vector<std::string> Partir(const std::string& linea, const char* separadores) {
  std::vector<std::string> partes;
  std::string actual;
  for (char c : linea) {
    if (std::strchr(separadores, c)) {
      if (!actual.empty()) partes.push_back(std::move(actual));
      actual.clear();
    } else {
      actual += c;
    }
  }
  if (!actual.empty()) partes.push_back(std::move(actual));
  return partes;
}

bool NumeroDeTexto(const std::string& t, double* v) {
  char* fin = nullptr;
  double r = std::strtod(t.c_str(), &fin);
  if (fin == t.c_str() || *fin != '\0' || !std::isfinite(r)) return false;
  *v = r;
  return true;
}

// "?" or a number; anything else makes the line unreadable.
bool ValorOpcional(const std::string& t, double* v) {
  if (t == "?") {
    *v = kNoDefinido;
    return true;
  }
  return NumeroDeTexto(t, v);
}

int AppendValor(char* linea, std::size_t tamano, std::size_t usado, double v) {
  return Definido(v) ? std::snprintf(linea + usado, tamano - usado, " %0.5lf", v)
                     : std::snprintf(linea + usado, tamano - usado, " ?");
}

// The point of that name, added when the list has none.
CPuntoControl& PuntoLlamado(CListaPuntosControl& lista, const char* nombre) {
  int i = lista.Buscar(nombre);
  if (i < 0) {
    CPuntoControl p;
    p.FijarNombre(nombre);
    i = lista.Anadir(p);
  }
  return lista.Elemento(i);
}

}  // namespace

void CPuntoControl::Inicializar() {
  nombre_[0] = '\0';
  ox_ = oy_ = oz_ = kNoDefinido;
  dx_ = dy_ = dz_ = kNoDefinido;
  rx_ = ry_ = rz_ = kNoDefinido;
  usado_ = horizontal_ = vertical_ = true;
}

void CPuntoControl::FijarNombre(const char* texto) { plat::CopyBounded(nombre_, sizeof nombre_, texto ? texto : ""); }

void CPuntoControl::ObtenerOrigen(double* x, double* y, double* z) const {
  *x = ox_;
  *y = oy_;
  *z = oz_;
}

void CPuntoControl::ObtenerDestino(double* x, double* y, double* z) const {
  *x = dx_;
  *y = dy_;
  *z = dz_;
}

bool CPuntoControl::FormatearTexto(char* linea, std::size_t tamano) const {
  if (tamano == 0) return false;
  int n = std::snprintf(linea, tamano, "%s %d %d %d", nombre_[0] ? nombre_ : "?", usado_ ? 1 : 0,
                        horizontal_ ? 1 : 0, vertical_ ? 1 : 0);
  std::size_t usado = n < 0 ? tamano : static_cast<std::size_t>(n);
  const double valores[9] = {ox_, oy_, oz_, dx_, dy_, dz_, rx_, ry_, rz_};
  for (double v : valores) {
    if (usado >= tamano) break;
    n = AppendValor(linea, tamano, usado, v);
    usado += n < 0 ? tamano : static_cast<std::size_t>(n);
  }
  if (usado >= tamano) {
    linea[0] = '\0';
    return false;
  }
  return true;
}

bool CPuntoControl::LeerTexto(const char* linea) {
  if (!linea) return false;
  std::vector<std::string> t = Partir(linea, " \n\r");
  if (t.size() < 13) return false;
  double v[9];
  for (int i = 0; i < 9; ++i)
    if (!ValorOpcional(t[4 + i], &v[i])) return false;
  FijarNombre(t[0] == "?" ? "" : t[0].c_str());
  usado_ = std::atoi(t[1].c_str()) == 1;
  horizontal_ = std::atoi(t[2].c_str()) == 1;
  vertical_ = std::atoi(t[3].c_str()) == 1;
  ox_ = v[0];
  oy_ = v[1];
  oz_ = v[2];
  dx_ = v[3];
  dy_ = v[4];
  dz_ = v[5];
  rx_ = v[6];
  ry_ = v[7];
  rz_ = v[8];
  return true;
}

void CListaPuntosControl::Eliminar(int indice) {
  if (indice >= 0 && indice < Numero()) Eliminar(indice, 1);
}

int CListaPuntosControl::Buscar(const char* nombre) const {
  for (int i = 0; i < Numero(); ++i)
    if (plat::EqualsNoCase(Elemento(i).Nombre(), nombre ? nombre : "")) return i;
  return -1;
}

void CListaPuntosControl::EliminarNombre(const char* nombre) { Eliminar(Buscar(nombre)); }

void CListaPuntosControl::AnadirOActualizar(const CPuntoControl& punto) {
  int i = Buscar(punto.Nombre());
  if (i < 0) {
    Anadir(punto);
    return;
  }
  CPuntoControl& p = Elemento(i);
  p.FijarOrigen(punto.XOrigen(), punto.YOrigen(), punto.ZOrigen());
  p.FijarDestino(punto.XDestino(), punto.YDestino(), punto.ZDestino());
}

void CListaPuntosControl::FijarOrigenPunto(const char* nombre, const double* x, const double* y, const double* z) {
  PuntoLlamado(*this, nombre).FijarOrigen(*x, *y, *z);
}

void CListaPuntosControl::FijarDestinoPunto(const char* nombre, const double* x, const double* y, const double* z) {
  PuntoLlamado(*this, nombre).FijarDestino(*x, *y, *z);
}

bool CListaPuntosControl::CargarFichero(const char* ruta, bool destino, int maximo, int* sinSitio) {
  if (sinSitio) *sinSitio = 0;
  std::string contenido;
  if (!ruta || !plat::ReadWholeFile(ruta, contenido)) return false;
  std::vector<CoordenadaNombrada> leidas;
  std::size_t inicio = 0;
  while (inicio < contenido.size()) {
    std::size_t fin = contenido.find('\n', inicio);
    if (fin == std::string::npos) fin = contenido.size();
    std::vector<std::string> t = Partir(contenido.substr(inicio, fin - inicio), " ,\t\r");
    inicio = fin + 1;
    CoordenadaNombrada c;
    if (t.size() < 3 || !NumeroDeTexto(t[1], &c.x) || !NumeroDeTexto(t[2], &c.y)) continue;
    if (t.size() >= 4 && !NumeroDeTexto(t[3], &c.z)) c.z = kNoDefinido;
    c.nombre = t[0].substr(0, kLongitudNombrePunto);
    leidas.push_back(std::move(c));
  }
  const int fuera = FundirCoordenadas(leidas, destino, maximo);
  if (sinSitio) *sinSitio = fuera;
  return true;
}

int CListaPuntosControl::FundirCoordenadas(const std::vector<CoordenadaNombrada>& coordenadas, bool destino,
                                          int maximo) {
  // Names compare ignoring case; the first pair of a name takes its values.
  auto Clave = [](const char* nombre) {
    std::string k = nombre;
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
  };
  std::unordered_map<std::string, int> indice;
  for (int i = 0; i < Numero(); ++i) indice.emplace(Clave(Elemento(i).Nombre()), i);
  int fuera = 0;
  for (const CoordenadaNombrada& c : coordenadas) {
    CPuntoControl nuevo;
    nuevo.FijarNombre(c.nombre.c_str());
    const std::string k = Clave(nuevo.Nombre());
    auto it = indice.find(k);
    int i;
    if (it != indice.end()) {
      i = it->second;
    } else if (maximo >= 0 && Numero() >= maximo) {
      ++fuera;
      continue;
    } else {
      i = Anadir(nuevo);
      if (i < 0) {
        ++fuera;
        continue;
      }
      indice.emplace(k, i);
    }
    if (destino) Elemento(i).FijarDestino(c.x, c.y, c.z);
    else Elemento(i).FijarOrigen(c.x, c.y, c.z);
  }
  return fuera;
}

void CListaPuntosControl::BorrarResiduosPlanos() {
  for (int i = 0; i < Numero(); ++i) Elemento(i).BorrarResiduosPlanos();
}

void CListaPuntosControl::BorrarResiduosVerticales() {
  for (int i = 0; i < Numero(); ++i) Elemento(i).BorrarResiduoVertical();
}
