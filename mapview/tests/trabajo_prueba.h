#pragma once
// A real job for the loader's tests, written with the project and road
// writers into the test root: points with code line work and symbols, the
// code library and its ".smb", alignment, grade line, profile,
// superelevation, sections, a surface and background entries. The current
// job paths are restored at the end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/testing/temp_root.h"
#include "project/code_library.h"
#include "project/code_symbols.h"
#include "project/current_job.h"
#include "project/job_file.h"
#include "project/typed_access.h"
#include "road/fichero_eje.h"
#include "road/tests/alignment_fixture.h"

namespace prueba {

inline RegistroPunto Punto(const char* nombre, double x, double y, double z, const char* codigo) {
  RegistroPunto p;
  std::snprintf(p.Nombre, sizeof p.Nombre, "%s", nombre);
  p.X = x;
  p.Y = y;
  p.Z = z;
  std::snprintf(p.Codigo, sizeof p.Codigo, "%s", codigo);
  return p;
}

inline RegistroCodigo Codigo(const char* nombre, int tipo, const char* capa, int color, const char* descripcion) {
  RegistroCodigo r;
  std::snprintf(r.Nombre, sizeof r.Nombre, "%s", nombre);
  r.Tipo = tipo;
  std::snprintf(r.Capa, sizeof r.Capa, "%s", capa);
  r.Color = color;
  std::snprintf(r.Descripcion, sizeof r.Descripcion, "%s", descripcion);
  return r;
}

class Trabajo {
 public:
  static constexpr const char* kCarpeta = "\\Msl\\Obra\\";

  explicit Trabajo(const plat::testing::TempRoot& raiz) : raiz_(raiz) {
    std::memcpy(proyecto_, gFicheroProyecto, sizeof proyecto_);
    std::memcpy(carpeta_, gCarpetaProyecto, sizeof carpeta_);
    std::memcpy(secciones_, gFicheroTransversalesActual, sizeof secciones_);
    CreateDirectory("\\Msl");
    CreateDirectory("\\Msl\\Obra");
    std::snprintf(gFicheroProyecto, sizeof gFicheroProyecto, "\\Msl\\Obra\\Obra.prj");
    std::snprintf(gCarpetaProyecto, sizeof gCarpetaProyecto, "%s", kCarpeta);
    EXPECT_EQ(CrearFicheroProyecto(gFicheroProyecto, kProyectoGPS), 1);
  }
  ~Trabajo() {
    std::memcpy(gFicheroProyecto, proyecto_, sizeof proyecto_);
    std::memcpy(gCarpetaProyecto, carpeta_, sizeof carpeta_);
    std::memcpy(gFicheroTransversalesActual, secciones_, sizeof secciones_);
  }
  Trabajo(const Trabajo&) = delete;
  Trabajo& operator=(const Trabajo&) = delete;

  static std::string Ruta(const char* nombre) { return std::string(kCarpeta) + nombre; }

  void Registrar(const std::string& ruta, int tipo) { EXPECT_EQ(FijarFicheroProyecto(ruta.c_str(), tipo), 1) << ruta; }

  void ConPuntos(const std::vector<RegistroPunto>& puntos, const char* nombre = "Obra.pun") {
    const std::string ruta = Ruta(nombre);
    EXPECT_EQ(GrabarFicheroPuntosArray(ruta.c_str(), puntos.data(), static_cast<int>(puntos.size())), 1);
    Registrar(ruta, kComponentePuntos);
  }
  // The library and its symbol file: code, symbol, font.
  void ConCodigos(std::vector<RegistroCodigo> codigos, const std::vector<EntradaSimboloCodigo>& simbolos) {
    const std::string ruta = Ruta("Obra.bdc");
    ListaCodigos lista;
    for (const auto& c : codigos) lista.Anadir(c);
    EXPECT_EQ(GrabarFicheroCodigos(lista.Numero(), lista, ruta.c_str()), 1);
    ListaSimbolos s;
    for (const auto& e : simbolos) s.Anadir(e);
    EXPECT_EQ(GrabarFicheroSimbolos(Ruta("Obra.smb").c_str(), s), 1);
    Registrar(ruta, kComponenteCodigos);
  }
  void ConEje(const std::vector<RegistroEje>& registros) {
    const std::string ruta = Ruta("Obra.eje");
    if (registros.empty()) raiz_.Write(ruta, "");
    else EXPECT_EQ(GuardarEje(ruta.c_str(), registros.data(), static_cast<int>(registros.size())), 1);
    Registrar(ruta, kComponenteEje);
  }
  void ConRasante(const std::vector<ElementoRasante>& v) {
    const std::string ruta = Ruta("Obra.ras");
    EXPECT_EQ(GrabarFicheroRasante(ruta.c_str(), v.data(), static_cast<int>(v.size())), 1);
    Registrar(ruta, kComponenteRasante);
  }
  void ConPerfil(const std::vector<PuntoPerfil>& v) {
    const std::string ruta = Ruta("Obra.lon");
    if (v.empty()) raiz_.Write(ruta, "");
    else EXPECT_EQ(GrabarFicheroLongitudinal(ruta.c_str(), v.data(), static_cast<int>(v.size())), 1);
    Registrar(ruta, kComponenteLongitudinal);
  }
  void ConPeraltes(const std::vector<RegistroPeralte>& v) {
    const std::string ruta = Ruta("Obra.per");
    if (v.empty()) raiz_.Write(ruta, "");
    else EXPECT_EQ(GrabarFicheroPeraltes(ruta.c_str(), v.data(), static_cast<int>(v.size())), 1);
    Registrar(ruta, kComponentePeraltes);
  }
  void ConSuperficie(const std::string& bytes) {
    const std::string ruta = Ruta("Obra.sup");
    raiz_.Write(ruta, bytes);
    Registrar(ruta, kComponenteSuperficie);
  }
  // Lines "station offset elevation code".
  std::string ConTransversales(const char* nombre, const std::string& lineas) {
    const std::string ruta = Ruta(nombre);
    raiz_.Write(ruta, lineas);
    return ruta;
  }

  // The standard job: six coded points beside the alignment, three of
  // them the line "BORDE" (two segments in layer "bordes") and two trees
  // with a symbol in layer "arboles"; the whole alignment fixture.
  void Completo() {
    ConPuntos({Punto("1", 500050, 4400100, 101, "BORDE I"), Punto("2", 500150, 4400200, 102, "BORDE"),
               Punto("3", 500250, 4400260, 103, "BORDE F"), Punto("4", 500120, 4400300, 104, "ARBOL"),
               Punto("5", 500300, 4400150, 105, "ARBOL"), Punto("6", 500350, 4400350, 106, "POZO")});
    EntradaSimboloCodigo arbol;
    std::strcpy(arbol.Codigo, "ARBOL");
    std::strcpy(arbol.Simbolo, "T");
    std::strcpy(arbol.Fuente, "Arial");
    ConCodigos({Codigo("BORDE", kCodigoLinea, "bordes", 3, "borde de calzada"),
                Codigo("ARBOL", kCodigoPunto, "arboles", 2, "arbol"), Codigo("POZO", kCodigoPunto, "pozos", 4, "")},
               {arbol});
    ConEje(fixture::EjeCompleto().registros);
  }

 private:
  const plat::testing::TempRoot& raiz_;
  char proyecto_[kLongitudRutaProyecto];
  char carpeta_[kLongitudRutaProyecto];
  char secciones_[kLongitudRutaProyecto];
};

}  // namespace prueba
