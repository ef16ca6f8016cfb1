#include "project/line_work.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/core/fields.h"
#include "platform/core/text.h"
#include "project/code_text.h"
#include "project/typed_access.h"
#include "road/transversales.h"
#include "road/vector_eje.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/path_helpers.h"
#include "shell/settings_record.h"

namespace {

enum class Clase { Normal, Inicio, Fin, Cierre };

std::string NombreBase(const char* ruta) {
  char b[512];
  plat::CopyBounded(b, sizeof b, ruta ? ruta : "");
  NombreDeRuta(b, b);
  QuitarExtension(b);
  return b;
}

// Folded as the case-insensitive comparisons fold.
std::string Minusculas(std::string t) {
  for (char& ch : t) ch = static_cast<char>(plat::ToLower1252(static_cast<unsigned char>(ch)));
  return t;
}

std::string Formato(int grupo, int indice, const char* valor) {
  char b[256];
  FormatearMensaje(b, sizeof b, ObtenerMensaje(0, grupo, indice), {valor});
  return b;
}

// First comma/newline field of a code text and the field after it, as
// SepararCodigos gives them (of the first 511 characters, each cut to 256),
// without building the whole list: the groupings run over every point.
void DosPrimerosCampos(const char* codigo, std::string& primero, std::string& segundo, bool& haySegundo) {
  std::string_view t = codigo ? std::string_view(codigo) : std::string_view();
  plat::FieldWalker campos(t.substr(0, 511));
  std::string_view campo;
  primero = campos.Next(",\n", campo) ? std::string(campo.substr(0, kLongitudCodigo)) : std::string();
  haySegundo = campos.Next(",\n", campo);
  segundo = haySegundo ? std::string(campo.substr(0, kLongitudCodigo)) : std::string();
}

// The points from each start code naming `nombre` up to its end code, with
// the reserved code's points between; `recortar` trims the first two fields;
// `posiciones`, when given, gets each one's record position in `puntos`.
void AnadirTramos(ListaPuntos& salida, const ListaPuntos& puntos, const char* reservado, const std::string& inicio,
                  const std::string& fin, const std::string& nombre, bool recortar,
                  CVectorBloques<int>* posiciones = nullptr) {
  auto Anadir = [&](const RegistroPunto& p, int i) {
    salida.Anadir(p);
    if (posiciones) posiciones->Anadir(i);
  };
  bool dentro = false;
  for (int i = 0; i < puntos.Numero(); ++i) {
    const RegistroPunto& p = puntos.Elemento(i);
    std::string primero, segundo;
    bool haySegundo = false;
    DosPrimerosCampos(p.Codigo, primero, segundo, haySegundo);
    if (recortar) primero = CodigoRecortado(primero), segundo = CodigoRecortado(segundo);
    if (plat::EqualsNoCase(primero, inicio)) {
      if (!haySegundo) continue;
      dentro = plat::EqualsNoCase(segundo, nombre);
      if (dentro) Anadir(p, i);
    } else if (dentro && plat::EqualsNoCase(primero, reservado)) {
      Anadir(p, i);
    } else if (dentro && plat::EqualsNoCase(primero, fin)) {
      Anadir(p, i);
      dentro = false;
    }
  }
}

int BuscarRegistro(const ListaCodigos& codigos, const char* nombre) {
  for (int i = 0; i < codigos.Numero(); ++i)
    if (plat::EqualsNoCase(codigos.Elemento(i).Nombre, nombre)) return i;
  return -1;
}

LineaCodigo NuevaLinea(const char* nombre, const char* segundo, const char* capa, int color) {
  LineaCodigo l;
  plat::CopyBounded(l.Nombre, sizeof l.Nombre, nombre ? nombre : "");
  plat::CopyBounded(l.SegundoNombre, sizeof l.SegundoNombre, segundo ? segundo : "");
  plat::CopyBounded(l.Capa, sizeof l.Capa, capa ? capa : "");
  l.Color = color;
  return l;
}

// The point's codes, each with its suffix and without it.
template <typename F>
void PorCadaCodigo(const RegistroPunto& p, F&& f) {
  PuntoCodificado pc;
  pc.FijarCodigos(p.Codigo);
  pc.FijarCoordenadas(p.X, p.Y, p.Z);
  pc.FijarNombre(p.Nombre);
  int n = pc.NumeroCodigos();
  for (int j = 0; j < n; ++j) {
    char conSufijo[kLongitudCodigo];
    pc.Codigo(j, conSufijo, sizeof conSufijo);
    RecortarCodigo(conSufijo);
    char sinSufijo[kLongitudCodigo];
    std::memcpy(sinSufijo, conSufijo, sizeof sinSufijo);
    QuitarSufijoCodigo(sinSufijo);
    f(conSufijo, sinSufijo);
  }
}

}  // namespace

LineaCodigo::LineaCodigo() = default;
LineaCodigo::~LineaCodigo() { LiberarPolilineas(); }

void LineaCodigo::CopiarDescripcion(const LineaCodigo& o) noexcept {
  std::memcpy(Nombre, o.Nombre, sizeof Nombre);
  std::memcpy(SegundoNombre, o.SegundoNombre, sizeof SegundoNombre);
  std::memcpy(Capa, o.Capa, sizeof Capa);
  Color = o.Color;
  std::memcpy(PalabraInicio, o.PalabraInicio, sizeof PalabraInicio);
  std::memcpy(PalabraFin, o.PalabraFin, sizeof PalabraFin);
  std::memcpy(PalabraCierre, o.PalabraCierre, sizeof PalabraCierre);
}

void LineaCodigo::CopiarDe(const LineaCodigo& o) {
  CopiarDescripcion(o);
  actual_ = o.actual_;
  polilineas_ = o.polilineas_ ? new CVectorBloques<CPolilineaGrafica>(*o.polilineas_) : nullptr;
}

LineaCodigo::LineaCodigo(const LineaCodigo& o) { CopiarDe(o); }
LineaCodigo& LineaCodigo::operator=(const LineaCodigo& o) {
  if (this != &o) {
    LiberarPolilineas();
    CopiarDe(o);
  }
  return *this;
}
LineaCodigo::LineaCodigo(LineaCodigo&& o) noexcept { Mover(o); }
LineaCodigo& LineaCodigo::operator=(LineaCodigo&& o) noexcept {
  if (this != &o) {
    LiberarPolilineas();
    Mover(o);
  }
  return *this;
}

void LineaCodigo::Mover(LineaCodigo& o) noexcept {
  CopiarDescripcion(o);
  actual_ = std::exchange(o.actual_, -1);
  polilineas_ = std::exchange(o.polilineas_, nullptr);
}

void LineaCodigo::LiberarPolilineas() {
  delete polilineas_;
  polilineas_ = nullptr;
  actual_ = -1;
}

int LineaCodigo::TienePolilineas() const { return polilineas_ && polilineas_->Numero() > 0 ? 1 : 0; }

int LineaCodigo::UltimaPolilineaCerrada() const {
  if (!TienePolilineas()) return 0;
  return polilineas_->Elemento(polilineas_->Numero() - 1).EstaCerrada();
}

void LineaCodigo::AnadirPunto(double x, double y, double z, const char* codigoLinea, const char* codigoPunto,
                              bool mantenerExtremos, bool vaciarAlTerminar) {
  if (!polilineas_) polilineas_ = new CVectorBloques<CPolilineaGrafica>(128);
  std::string copia = codigoPunto ? codigoPunto : "";
  std::size_t sep = copia.find(' ');
  if (sep == std::string::npos) sep = copia.find('_');
  Clase clase = Clase::Normal;
  if (sep != std::string::npos) {
    std::string resto = copia.substr(sep + 1);
    if (plat::EqualsNoCase(resto, PalabraInicio)) clase = Clase::Inicio;
    else if (plat::EqualsNoCase(resto, PalabraFin)) clase = Clase::Fin;
    else if (plat::EqualsNoCase(resto, PalabraCierre)) clase = Clase::Cierre;
    if (clase != Clase::Normal) copia.resize(sep);
  }
  if (!plat::EqualsNoCase(copia, codigoLinea ? codigoLinea : "")) return;
  if (clase == Clase::Inicio) {
    actual_ = polilineas_->Anadir(CPolilineaGrafica(0, 0, 5));
  }
  if (actual_ < 0) return;
  CPolilineaGrafica& p = polilineas_->Elemento(actual_);
  if (mantenerExtremos && p.Numero() >= 3) p.DejarExtremos();
  p.AnadirVertice(VerticeGrafico(x, y, z));
  if (clase == Clase::Cierre) p.Cerrar();
  if (clase == Clase::Fin || clase == Clase::Cierre) {
    if (vaciarAlTerminar) p.LiberarVertices();
    actual_ = -1;
  }
}

void CrearLineasPorCodigo(ListaCodigos codigos, const ListaPuntos& puntos, ListaLineas& lineas, bool vaciarAlTerminar) {
  lineas.Vaciar();
  for (int i = 0; i < codigos.Numero(); ++i) {
    const RegistroCodigo& c = codigos.Elemento(i);
    lineas.Anadir(NuevaLinea(c.Nombre, "", c.Capa, c.Color));
  }
  for (int k = 0; k < puntos.Numero(); ++k) {
    const RegistroPunto& p = puntos.Elemento(k);
    PorCadaCodigo(p, [&](const char* conSufijo, const char* sinSufijo) {
      if (plat::EqualsNoCase(sinSufijo, gConfiguracion.codReservTra)) return;
      int i = BuscarRegistro(codigos, sinSufijo);
      if (i < 0) return;
      const RegistroCodigo& c = codigos.Elemento(i);
      if (c.Tipo == kCodigoLinea && c.Descripcion[0])
        lineas.Elemento(i).AnadirPunto(p.X, p.Y, p.Z, c.Nombre, conSufijo, false, vaciarAlTerminar);
    });
  }
}

void CrearLineasPorCodigoSeleccion(ListaCodigos codigos, const RegistroPunto& p, ListaLineas& lineas) {
  if (lineas.Numero() < codigos.Numero()) {
    ListaCodigos restantes(codigos);
    for (int l = 0; l < lineas.Numero(); ++l) {
      int i = BuscarRegistro(restantes, lineas.Elemento(l).Nombre);
      if (i >= 0) restantes.Eliminar(i, 1);
    }
    for (int i = 0; i < restantes.Numero(); ++i) {
      const RegistroCodigo& c = restantes.Elemento(i);
      lineas.Anadir(NuevaLinea(c.Nombre, "", c.Capa, c.Color));
    }
    OrdenarLineas(lineas);
  }
  PorCadaCodigo(p, [&](const char* conSufijo, const char* sinSufijo) {
    int i = BuscarRegistro(codigos, sinSufijo);
    if (i < 0) return;
    const RegistroCodigo& c = codigos.Elemento(i);
    if (c.Tipo != kCodigoLinea || !c.Descripcion[0]) return;
    for (int l = 0; l < lineas.Numero(); ++l) {
      if (!plat::EqualsNoCase(lineas.Elemento(l).Nombre, sinSufijo)) continue;
      lineas.Elemento(l).AnadirPunto(p.X, p.Y, p.Z, c.Nombre, conSufijo, true, false);
      break;
    }
  });
}

void OrdenarLineas(ListaLineas& lineas) {
  LineaCodigo* p = lineas.Contiguo();
  if (!p) return;
  std::sort(p, p + lineas.Numero(), [](const LineaCodigo& a, const LineaCodigo& b) {
    return static_cast<signed char>(a.Nombre[0]) < static_cast<signed char>(b.Nombre[0]);
  });
}

void EstacionesDistintas(CVectorBloques<PuntoTransversal> puntos, CVectorBloques<double>& estaciones) {
  for (int i = 0; i < puntos.Numero(); ++i) {
    double pk = puntos.Elemento(i).PK;
    if (i == 0 || pk != puntos.Elemento(i - 1).PK) estaciones.Anadir(pk);
  }
}

void CrearLineasDeFichero(ListaCodigos codigos, const ListaPuntos& puntos, ListaLineas& lineas, const char* ruta) {
  CTransversales secciones;
  if (secciones.LeerFichero(ruta) <= 0 || codigos.Numero() == 0) return;
  std::string base = NombreBase(ruta);
  CVectorBloques<double> estaciones;
  EstacionesDistintas(secciones.Puntos(), estaciones);
  const RegistroCodigo& primero = codigos.Elemento(0);
  char nombre[64];
  for (int k = lineas.Numero(); k < estaciones.Numero(); ++k) {
    std::snprintf(nombre, sizeof nombre, "%0.3lf", estaciones.Elemento(k));
    lineas.Anadir(NuevaLinea(nombre, base.c_str(), "", primero.Color));
  }
  // The station a point names ("PK 1050"), looked up instead of formatted
  // and compared for every station: the first station of that number wins.
  const char* palabra = ObtenerMensaje(0, 10, 40);
  std::unordered_map<std::string, int> porTexto;
  const int lineasUsadas = std::min(estaciones.Numero(), lineas.Numero());
  for (int k = 0; k < lineasUsadas; ++k) {
    char esperado[300];
    std::snprintf(esperado, sizeof esperado, "%s %d", palabra, static_cast<int>(estaciones.Elemento(k)));
    porTexto.emplace(Minusculas(esperado), k);
  }
  std::string codigo1, codigo2;
  for (int n = 0; n < puntos.Numero(); ++n) {
    const RegistroPunto& p = puntos.Elemento(n);
    PuntoCodificado pc;
    pc.FijarCodigos(p.Codigo);
    char c[kLongitudCodigo];
    pc.Codigo(0, c, sizeof c);
    std::string codigo0 = c;
    // Only a section's first point names it; the points after it belong to it.
    if (pc.NumeroCodigos() > 2) {
      pc.Codigo(1, c, sizeof c);
      codigo1 = c;
      pc.Codigo(2, c, sizeof c);
      codigo2 = c;
    }
    if (!plat::EqualsNoCase(codigo1, base)) continue;
    auto it = porTexto.find(Minusculas(codigo2));
    if (it == porTexto.end()) continue;
    const int k = it->second;
    std::snprintf(nombre, sizeof nombre, "%0.3lf", estaciones.Elemento(k));
    if (plat::EqualsNoCase(lineas.Elemento(k).Nombre, nombre))
      lineas.Elemento(k).AnadirPunto(p.X, p.Y, p.Z, primero.Nombre, codigo0.c_str(), false, false);
  }
}

void AnadirPuntoSeccion(ListaCodigos codigos, const RegistroPunto& p, ListaLineas& lineas, const char* ruta,
                        const char* nombreLinea) {
  if (codigos.Numero() == 0) return;
  std::string base = NombreBase(ruta);
  const char* nombre = nombreLinea ? nombreLinea : "";
  auto Es = [&](const LineaCodigo& l) {
    return plat::EqualsNoCase(l.Nombre, nombre) && plat::EqualsNoCase(l.SegundoNombre, base);
  };
  bool existe = false;
  for (int l = 0; l < lineas.Numero(); ++l) existe = existe || Es(lineas.Elemento(l));
  const RegistroCodigo& primero = codigos.Elemento(0);
  if (!existe) lineas.Anadir(NuevaLinea(nombre, base.c_str(), "", primero.Color));
  PuntoCodificado pc;
  pc.FijarCodigos(p.Codigo);
  char codigo0[kLongitudCodigo];
  pc.Codigo(0, codigo0, sizeof codigo0);
  for (int l = 0; l < lineas.Numero(); ++l)
    if (Es(lineas.Elemento(l))) lineas.Elemento(l).AnadirPunto(p.X, p.Y, p.Z, primero.Nombre, codigo0, false, true);
}

void AgruparPerfilPorCodigo(ListaPuntos& salida, double& pk, const ListaPuntos& puntos, const char* rutaPerfil,
                            CVectorBloques<int>* posiciones) {
  salida.Vaciar();
  if (posiciones) posiciones->Vaciar();
  pk = 0.0;
  const char* reservado = gConfiguracion.codReservLon;
  std::string inicio = Formato(10, 52, reservado), fin = Formato(10, 53, reservado);
  std::string perfil = NombreBase(rutaPerfil);
  CVectorBloques<PuntoPerfil> registros;
  if (!LeerFicheroLongitudinal(registros, rutaPerfil)) return;
  AnadirTramos(salida, puntos, reservado, inicio, fin, perfil, true, posiciones);
  if (registros.Numero() > 0) pk = registros.Elemento(registros.Numero() - 1).PK;
}

void AgruparEjePorCodigo(ListaPuntos& salida, double& pk, const ListaPuntos& puntos, const char* rutaEje) {
  salida.Vaciar();
  pk = 0.0;
  const char* reservado = gConfiguracion.codReservEje;
  std::string inicio = Formato(10, 31, reservado), fin = Formato(10, 32, reservado);
  std::string eje = NombreBase(rutaEje);
  AnadirTramos(salida, puntos, reservado, inicio, fin, eje, false);
  // A new alignment has no file yet (or an empty one): its points are
  // gathered all the same, from station 0.
  VectorEje registros;
  if (CargarEjeEnVector(&registros, rutaEje) && registros.Numero() > 0)
    pk = registros.Elemento(registros.Numero() - 1).PK;
}

void FiltrarPuntosPorCodigo(ListaPuntos puntos, ListaPuntos& salida) {
  const char* reservado = gConfiguracion.codReservTra;
  std::string a = Formato(10, 34, reservado), b = Formato(10, 35, reservado);
  for (int i = 0; i < puntos.Numero(); ++i) {
    const RegistroPunto& p = puntos.Elemento(i);
    std::string primero, segundo;
    bool hay = false;
    DosPrimerosCampos(p.Codigo, primero, segundo, hay);
    if (plat::EqualsNoCase(primero, reservado) || plat::EqualsNoCase(primero, a) || plat::EqualsNoCase(primero, b))
      salida.Anadir(p);
  }
}

void BuscarCodigoActual(ListaCodigos codigos, ListaCodigos& salida) {
  int i = BuscarRegistro(codigos, gConfiguracion.codReservTra);
  if (i < 0) return;
  const RegistroCodigo& c = codigos.Elemento(i);
  RegistroCodigo r;
  std::memcpy(r.Nombre, c.Nombre, sizeof r.Nombre);
  r.Tipo = c.Tipo;
  std::memcpy(r.Capa, c.Capa, sizeof r.Capa);
  r.Color = c.Color;
  r.Valor = 0;
  salida.Anadir(r);
}
