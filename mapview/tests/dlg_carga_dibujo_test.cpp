// The drawing loader on a real job: kind lists, the box and its worker,
// stops, section lines, the alignment's results, points with symbols, the
// surface and profile kinds, the background kinds' steps and the
// vertical-exaggeration command.
#include "mapview/dlg_carga_dibujo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "mapview/entidad_eje.h"
#include "mapview/entidad_texto.h"
#include "mapview/entidades_lineales.h"
#include "mapview/entidades_punto.h"
#include "mapview/tests/carga_prueba.h"
#include "mapview/tests/pantalla_prueba.h"
#include "mapview/tests/trabajo_prueba.h"
#include "platform/core/clock.h"
#include "platform/testing/screen_layout.h"
#include "road/superficie.h"
#include "road/tests/surface_file.h"

namespace {

namespace auto_ = plat::automation;
using prueba::CapaCargada;

std::string M(int f, int g, int i) { return ObtenerMensaje(f, g, i); }

CCapaDibujo* Capa(CVistaMapa& v, const std::string& nombre) { return v.Dibujo().Capa(nombre.c_str()); }

template <typename T>
std::vector<T*> Entidades(CVistaMapa& v, const std::string& capa) {
  std::vector<T*> r;
  if (CCapaDibujo* c = Capa(v, capa))
    for (int i = 0; i < c->NumeroEntidades(); ++i)
      if (auto* e = dynamic_cast<T*>(c->Entidad(i))) r.push_back(e);
  return r;
}

TEST(CargaDibujo, KindListsGiveTheirLayersInCreationOrder) {
  struct Caso {
    const char* nombre;
    std::vector<int> tipos;
    std::vector<CapaCargada> capas;
  };
  prueba::Entorno e;
  const std::vector<CapaCargada> puntos = {{M(0, 4, 134), 6}, {M(0, 4, 138), 0}, {M(0, 4, 136), 0},
                                           {M(0, 4, 137), 0}, {"arboles", 0}};
  std::vector<CapaCargada> completo = {{"bordes", 2}};
  completo.insert(completo.end(), puntos.begin(), puntos.end());
  completo.push_back({M(0, 4, 142), 1});
  const Caso casos[] = {
      {"modifiers alone", {4, 6, 7, 16}, {}},
      {"kind 1", {1}, {}},
      {"unknown kinds", {5, 15, 19, -1}, {}},
      {"6 without 0", {6, 2}, {{M(0, 4, 142), 1}}},
      {"7 without 2", {7, 0}, puntos},
      {"16 without 0", {16, 2}, {{M(0, 4, 142), 1}}},
      {"survey screen", {18, 11, 3, 17, 0, 6, 2, 1}, [&] {
         // The WMS setting is set: kind 18 comes first with its layer.
         std::vector<CapaCargada> r = {{"WMS", 1}};
         r.insert(r.end(), completo.begin(), completo.end());
         return r;
       }()},
      {"alignment first", {2, 0}, [&] {
         std::vector<CapaCargada> r = {{M(0, 4, 142), 1}};
         r.insert(r.end(), puntos.begin(), puntos.end());
         return r;
       }()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::Trabajo t(e.Raiz());
    t.Completo();
    // Background entries that cannot load yet: each kind skips them.
    e.Raiz().Write(prueba::Trabajo::Ruta("Plano.dxf"), "0\nEOF\n");
    t.Registrar(prueba::Trabajo::Ruta("Plano.dxf"), kComponenteCartografia);
    e.Raiz().Write(prueba::Trabajo::Ruta("Foto.jpg"), "x");
    t.Registrar(prueba::Trabajo::Ruta("Foto.jpg"), kComponenteImagenes);
    t.Registrar(prueba::Trabajo::Ruta("Parcelas.shp"), kComponenteShapes);
    std::snprintf(gConfiguracion.WmsUrl, sizeof gConfiguracion.WmsUrl, "http://127.0.0.1/wms");
    prueba::Carga carga{c.tipos};
    prueba::Cargar(carga);
    EXPECT_TRUE(carga.cajaVista);
    EXPECT_EQ(carga.resultado, 1);
    EXPECT_EQ(carga.capas, c.capas);
    EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
  }
}

TEST(CargaDibujo, TheBoxClosesWithinHalfASecondOfTheWorkersEnd) {
  prueba::Pantalla p;
  prueba::Trabajo t(p.Raiz());
  t.Completo();
  CVistaMapa& v = p.Vista();
  for (const std::vector<int>& tipos : {std::vector<int>{4, 6, 7, 16}, std::vector<int>{0, 6, 2}}) {
    CDlgCargaDibujo carga(nullptr);
    const std::uint64_t inicio = plat::NowMs();
    auto_::Script s;
    s.Advance(450).Do([&] {
      EXPECT_NE(auto_::FindDialog(CDlgCargaDibujo::kPlantilla), nullptr);
      EXPECT_EQ(carga.Terminado(), 0);
      EXPECT_EQ(carga.Resultado(), 2);
      auto_::PressKey(VK_ESCAPE);  // the box has no cancel
      auto_::Close();
      EXPECT_NE(auto_::FindDialog(CDlgCargaDibujo::kPlantilla), nullptr);
    });
    // The worker loads at 500 ms; the box must be gone by the tick after.
    s.Advance(600);
    CVectorBloques<int> lista(128);
    for (int k : tipos) lista.Anadir(k);
    auto_::Run(std::move(s));
    EXPECT_EQ(carga.Cargar(&v, lista, ""), 1);
    EXPECT_LE(plat::NowMs() - inicio, 1050u);
    EXPECT_EQ(carga.Terminado(), 1);
    EXPECT_EQ(auto_::StepsLeft(), 0u);
    EXPECT_EQ(auto_::FindDialog(CDlgCargaDibujo::kPlantilla), nullptr);
    int n = 0;
    char nombre[260];
    double datos[4];
    int marca = 1;
    carga.ObtenerDatosPerfil(n, nombre, datos, marca);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(marca, 0);
    for (double d : datos) EXPECT_EQ(d, kCoordenadaSinFijar);
  }
  EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
}

TEST(CargaDibujo, TheBoxInBothOrientationsAndLanguagesAndTheLoadedScreen) {
  struct Caso {
    int ancho, alto;
    const char* idioma;
  };
  for (const Caso& c : {Caso{240, 320, "es"}, Caso{320, 240, "es"}, Caso{240, 320, "en"}, Caso{320, 240, "en"}}) {
    const std::string nombre = std::string(c.idioma) + "_" + std::to_string(c.ancho) + "x" + std::to_string(c.alto);
    SCOPED_TRACE(nombre);
    prueba::Entorno e(c.ancho, c.alto, c.idioma);
    prueba::Trabajo t(e.Raiz());
    t.Completo();
    prueba::Carga carga{{0, 6, 2, 1}};
    carga.conLaCajaAbierta = [&] {
      HWND caja = auto_::FindDialog(CDlgCargaDibujo::kPlantilla);
      ASSERT_NE(caja, nullptr);
      EXPECT_EQ(auto_::Text(CDlgCargaDibujo::kIdTexto, caja), M(0, 6, 13));
      EXPECT_EQ(plat::testing::LayoutFaults(caja, c.ancho, c.alto), std::vector<std::string>{});
      EXPECT_TRUE(auto_::CapturePng(std::string(FIELDORA_BIN_DIR) + "/carga_dibujo_" + nombre + ".png"));
    };
    carga.captura = std::string(FIELDORA_BIN_DIR) + "/carga_dibujo_vista_" + nombre + ".png";
    prueba::Cargar(carga);
    EXPECT_EQ(carga.capas.size(), 7u) << ::testing::PrintToString(carga.capas);
    EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
  }
}

TEST(CargaDibujo, ThreeKindsStopTheWholeLoad) {
  prueba::Entorno e;
  struct Caso {
    const char* nombre;
    std::function<void(prueba::Trabajo&)> preparar;
    std::vector<int> tipos;
    std::vector<CapaCargada> capas;
  };
  const Caso casos[] = {
      {"an empty profile", [](prueba::Trabajo& t) { t.ConPerfil({}); }, {9, 3, 2}, {}},
      {"superelevation without records", [](prueba::Trabajo& t) { t.ConPeraltes({}); }, {10, 2}, {}},
      {"section code without a points file",
       [](prueba::Trabajo& t) {
         std::snprintf(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual, "%s",
                       t.ConTransversales("Mod.tra", "1050 -5 100 X\n1050 5 100 X\n").c_str());
       },
       {4, 14, 2},
       {}},
      // A job without the kind's file ends only that kind.
      {"no profile file", [](prueba::Trabajo&) {}, {9, 10, 13, 2}, {{M(0, 4, 142), 1}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::Trabajo t(e.Raiz());
    t.ConEje(fixture::EjeCompleto().registros);
    c.preparar(t);
    prueba::Carga carga{c.tipos};
    prueba::Cargar(carga);
    EXPECT_EQ(carga.capas, c.capas);
    EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
  }
}

TEST(CargaDibujo, SectionLines) {
  prueba::Entorno e;
  const std::string texto81 = M(0, 6, 81);
  struct Caso {
    const char* nombre;
    const char* fichero;  // "" none; a name written below; "-" a missing path
    std::vector<double> estaciones;
    double izquierdo, derecho;
    int lineas;
    double longitud;
    int estilo;
    bool texto;
  };
  const Caso casos[] = {
      {"stations with signed offsets", "", {1050, 1150, 1190}, -10, 12, 3, 22, 1, true},
      {"a section file with absolute margins", "Obra.tra", {}, -2, 3, 2, 16, 0, true},
      {"a missing path without stations", "-", {}, 1, 1, 0, 0, 0, false},
      {"a missing path with stations", "-", {1050}, 1, 1, 0, 0, 0, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::Trabajo t(e.Raiz());
    t.ConEje(fixture::EjeCompleto().registros);
    std::string ruta;
    if (std::string(c.fichero) == "-") ruta = prueba::Trabajo::Ruta("Falta.tra");
    else if (c.fichero[0])
      ruta = t.ConTransversales(c.fichero, "1050 -5 100 A\n1050 0 100 E\n1050 6 100 B\n1100 -5 100 A\n1100 6 100 B\n"
                                           "1120 0 100 E\n");
    prueba::Carga carga{{2, 7}};
    carga.preparar = [&](CDlgCargaDibujo& d, CVistaMapa&) {
      d.FijarSeccion(ruta.c_str(), c.izquierdo, c.derecho);
      for (double pk : c.estaciones) d.m_estacionesSeccion.Anadir(pk);
    };
    std::vector<CEntidadLinea*> lineas;
    carga.despues = [&](CDlgCargaDibujo&, CVistaMapa& v) {
      lineas = Entidades<CEntidadLinea>(v, M(0, 4, 145));
      for (CEntidadLinea* l : lineas) {
        EXPECT_NEAR(l->Extremo1().Distancia(l->Extremo2()), c.longitud, 1e-6);
        EXPECT_EQ(l->EstiloLinea(), c.estilo);
      }
    };
    prueba::Cargar(carga);
    EXPECT_EQ(static_cast<int>(lineas.size()), c.lineas);
    bool hayTexto = false;
    for (const auto& s : prueba::Espia::textos) hayTexto |= s == texto81;
    EXPECT_EQ(hayTexto, c.texto);
  }
}

TEST(CargaDibujo, AlignmentEndAndEntity) {
  prueba::Entorno e;
  const fixture::Eje completo = fixture::EjeCompleto();
  RegistroEje solo;
  solo.PK = 1234.5;
  struct Caso {
    const char* nombre;
    std::vector<RegistroEje> registros;
    double x, y, pk;
    int elementos;
  };
  const RegistroEje& ultimo = completo.registros.back();
  const Caso casos[] = {
      {"the whole fixture", completo.registros, ultimo.X, ultimo.Y, ultimo.PK,
       static_cast<int>(completo.registros.size())},
      {"one record at the origin", {solo}, kCoordenadaSinFijar, kCoordenadaSinFijar, 1234.5, 1},
      {"an empty file", {}, kCoordenadaSinFijar, kCoordenadaSinFijar, 0.0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::Trabajo t(e.Raiz());
    t.ConEje(c.registros);
    double x = 0, y = 0, z = 0, pk = -1;
    int elementos = -1;
    prueba::Carga carga{{2}};
    carga.despues = [&](CDlgCargaDibujo& d, CVistaMapa& v) {
      d.ObtenerExtension2(x, y, z, pk);
      auto ejes = Entidades<CEntidadEje>(v, M(0, 4, 142));
      ASSERT_EQ(ejes.size(), 1u);
      elementos = ejes[0]->NumeroElementos();
      EXPECT_EQ(ejes[0]->Color(), ColorDePaleta(12));
      double xs = 0, ys = 0, zs = 0, pks = -1;
      d.ObtenerExtensionSeccion(xs, ys, zs);
      d.ObtenerExtension(xs, ys, zs, pks);
      EXPECT_EQ(xs, kCoordenadaSinFijar) << "kinds that did not run stay unset";
      EXPECT_EQ(pks, 0.0);
    };
    prueba::Cargar(carga);
    // The file keeps millimetres.
    EXPECT_NEAR(x, c.x, 0.0006);
    EXPECT_NEAR(y, c.y, 0.0006);
    EXPECT_NEAR(pk, c.pk, 0.0006);
    EXPECT_EQ(elementos, c.elementos);
  }
}

TEST(CargaDibujo, PointsTakeSymbolsAndSymbolLayersFromTheLibrary) {
  prueba::Entorno e;
  prueba::Trabajo t(e.Raiz());
  t.Completo();
  CVectorBloques<RegistroPunto> externos(128);
  externos.Anadir(prueba::Punto("E1", 500100, 4400100, 1, "ARBOL"));
  externos.Anadir(prueba::Punto("E2", 500110, 4400100, 1, "OTRO"));
  for (bool externo : {false, true}) {
    SCOPED_TRACE(externo);
    std::vector<std::pair<std::string, std::string>> simbolos;  // name, symbol layer
    prueba::Carga carga{{0}};
    if (externo) carga.preparar = [&](CDlgCargaDibujo& d, CVistaMapa&) { d.m_puntosExternos = &externos; };
    carga.despues = [&](CDlgCargaDibujo&, CVistaMapa& v) {
      for (auto* p : Entidades<CEntidadPuntoTopografico>(v, M(0, 4, 134)))
        simbolos.emplace_back(p->Nombre(), p->CapaSimbolo());
    };
    prueba::Cargar(carga);
    if (externo) {
      EXPECT_EQ(simbolos, (std::vector<std::pair<std::string, std::string>>{{"E1", "arboles"}, {"E2", ""}}));
    } else {
      EXPECT_EQ(simbolos, (std::vector<std::pair<std::string, std::string>>{
                              {"1", ""}, {"2", ""}, {"3", ""}, {"4", "arboles"}, {"5", "arboles"}, {"6", ""}}));
    }
    ASSERT_FALSE(carga.capas.empty());
    EXPECT_EQ(carga.capas.back(), (CapaCargada{"arboles", 0}));
  }
}

TEST(CargaDibujo, AProgressRangeAbove16Bits) {
  prueba::Entorno e;
  prueba::Trabajo t(e.Raiz());
  std::vector<RegistroPunto> puntos;
  for (int i = 0; i < 66000; ++i) puntos.push_back(prueba::Punto("P", 500000 + i % 300, 4400000 + i / 300, 0, "X"));
  t.ConPuntos(puntos);
  t.ConCodigos({prueba::Codigo("X", kCodigoPunto, "x", 1, "")}, {});
  prueba::Carga carga{{0}};
  prueba::Cargar(carga);
  ASSERT_FALSE(prueba::Espia::rangos.empty());
  EXPECT_EQ(prueba::Espia::rangos.back(), 66000);
  ASSERT_FALSE(carga.capas.empty());
  EXPECT_EQ(carga.capas[0].entidades, 66000);
}

TEST(CargaDibujo, SurfaceEdgesSkipRemovedOnes) {
  prueba::Entorno e;
  prueba::Trabajo t(e.Raiz());
  std::string sup = superficie_prueba::Malla(1, 500000, 4400000, 10);
  // The first edge's flag byte: after the header, the vertices and the two counts.
  const std::size_t marca = 225 + 4 * 24 + 8 + 24;
  ASSERT_LT(marca, sup.size());
  sup[marca] = static_cast<char>(0x80);
  t.ConSuperficie(sup);
  {
    CSuperficie s;
    ASSERT_EQ(s.Leer(prueba::Trabajo::Ruta("Obra.sup").c_str()), 1);
    ASSERT_EQ(s.Aristas().size(), 5u);
    ASSERT_TRUE(s.Aristas()[0].Borrada());
  }
  prueba::Carga carga{{8}};
  prueba::Cargar(carga);
  EXPECT_EQ(carga.capas, (std::vector<CapaCargada>{{M(0, 4, 147), 4}}));
}

TEST(CargaDibujo, SurfaceCutProfilePutsEachCrossingAtItsDistance) {
  prueba::Entorno e;
  prueba::Trabajo t(e.Raiz());
  t.ConSuperficie(superficie_prueba::Malla(4, 0, 0, 10));
  struct Caso {
    const char* nombre;
    CPunto3D inicio, fin;
    bool desigual;
  };
  const Caso casos[] = {
      {"uneven crossings", CPunto3D(1, 3, 0), CPunto3D(39, 3, 0), true},
      {"one crossing", CPunto3D(-5, 3, 0), CPunto3D(0.5, 3, 0), false},
      {"off the surface", CPunto3D(100, 100, 0), CPunto3D(200, 100, 0), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CSuperficie s;
    ASSERT_EQ(s.Leer(prueba::Trabajo::Ruta("Obra.sup").c_str()), 1);
    CListaPuntos3D corte;
    s.PerfilEntrePuntos(c.inicio, c.fin, corte);
    // What the cut should give: each pair with both elevations, at the
    // crossings' plan distances along the cut (mm).
    std::multiset<long> esperadas;
    int pares = 0;
    bool alguna = false;
    double d = 0, previa = 0;
    for (int i = 0; i < corte.Numero(); ++i) {
      if (i > 0) d += corte.Elemento(i).Distancia(corte.Elemento(i - 1));
      double z = 0;
      const bool hay = s.CotaEnPunto(corte.Elemento(i), z) == 1;
      alguna |= hay && corte.Numero() > 1;  // a lone crossing gives no segment
      if (i > 0 && hay && [&] {
            double z0 = 0;
            return s.CotaEnPunto(corte.Elemento(i - 1), z0) == 1;
          }()) {
        ++pares;
        esperadas.insert(std::lround(previa * 1000));
        esperadas.insert(std::lround(d * 1000));
      }
      previa = d;
    }
    std::multiset<long> vistas;
    int verdes = 0, entidades = -1;
    prueba::Carga carga{{12}};
    carga.preparar = [&](CDlgCargaDibujo&, CVistaMapa& v) {
      v.FijarLineaCortePantalla(c.inicio, c.fin);
      v.FijarExageracionVertical(2);
    };
    carga.despues = [&](CDlgCargaDibujo&, CVistaMapa& v) {
      for (auto* l : Entidades<CEntidadLinea>(v, M(1, 9, 106))) {
        EXPECT_TRUE(std::isfinite(l->Extremo1().x) && std::isfinite(l->Extremo2().y));
        if (l->Color() != RGB(0, 255, 0)) continue;
        ++verdes;
        vistas.insert(std::lround(l->Extremo1().x * 1000));
        vistas.insert(std::lround(l->Extremo2().x * 1000));
        EXPECT_GT(l->Extremo1().y, 199.0) << "elevations at twice their height";
      }
      if (CCapaDibujo* capa = Capa(v, M(1, 9, 106))) entidades = capa->NumeroEntidades();
    };
    prueba::Cargar(carga);
    EXPECT_EQ(verdes, pares);
    EXPECT_EQ(vistas, esperadas);
    if (!alguna) {
      EXPECT_EQ(entidades, 0) << "no frame without elevations";
    } else {
      EXPECT_GT(entidades, verdes) << "the frame too";
    }
    if (c.desigual) {
      ASSERT_GE(corte.Numero(), 3);
      const double media = d / (corte.Numero() - 1);
      bool desigual = false;
      for (int i = 1; i < corte.Numero(); ++i) desigual |= !esperadas.count(std::lround(i * media * 1000));
      EXPECT_TRUE(desigual) << "the cut must have uneven crossings to show anything";
    }
  }
}

TEST(CargaDibujo, SuperelevationLabelsOnlyWhereASideChanges) {
  prueba::Entorno e;
  prueba::Trabajo t(e.Raiz());
  auto peralte = [](double pk, const char* i, const char* d) {
    RegistroPeralte r;
    r.PK = pk;
    std::snprintf(r.Izquierdo, sizeof r.Izquierdo, "%s", i);
    std::snprintf(r.Derecho, sizeof r.Derecho, "%s", d);
    return r;
  };
  t.ConPeraltes({peralte(0, "-2.000", "-2.000"), peralte(100, "-2.000", "-2.000"), peralte(200, "4.000", "-2.000"),
                 peralte(300, "4.000", "-4.000")});
  std::vector<std::pair<std::string, std::pair<double, double>>> etiquetas;
  int rojas = 0, azules = 0, verdes = 0;
  prueba::Carga carga{{10}};
  carga.despues = [&](CDlgCargaDibujo&, CVistaMapa& v) {
    for (auto* x : Entidades<CEntidadTexto>(v, M(1, 9, 104)))
      if (x->AlturaTerreno() == 2.0) etiquetas.push_back({x->Texto(), {x->Posicion().x, x->Posicion().y}});
    for (auto* l : Entidades<CEntidadLinea>(v, M(1, 9, 104))) {
      rojas += l->Color() == RGB(255, 0, 0);
      azules += l->Color() == RGB(0, 0, 255);
      verdes += l->Color() == RGB(0, 255, 0);
    }
  };
  prueba::Cargar(carga);
  EXPECT_EQ(etiquetas, (std::vector<std::pair<std::string, std::pair<double, double>>>{{"4", {200, 4}},
                                                                                        {"-4", {300, -4}}}));
  EXPECT_EQ(rojas, 3);
  EXPECT_EQ(azules, 3);
  EXPECT_EQ(verdes, 1) << "the zero line";
}

TEST(CargaDibujo, GradeLineProfileAndLongitudinalProfileFile) {
  prueba::Entorno e;
  prueba::Trabajo t(e.Raiz());
  t.ConRasante({{0, 100, 0, 0, 0}, {200, 110, 0, 0, 0}, {400, 104, 0, 0, 0}});
  PuntoPerfil a{0, 95, ""}, b{150, 101, ""}, c{400, 99, ""};
  t.ConPerfil({a, b, c});
  for (int e5 : {1, 3}) {
    SCOPED_TRACE(e5);
    int negras = 0, perfil = 0, rasante = 0;
    double zMaxPerfil = 0;
    prueba::Carga carga{{13, 9}};
    carga.preparar = [&](CDlgCargaDibujo&, CVistaMapa& v) { v.FijarExageracionVertical(e5); };
    carga.despues = [&](CDlgCargaDibujo&, CVistaMapa& v) {
      for (auto* l : Entidades<CEntidadLinea>(v, M(1, 9, 103))) {
        if (l->Color() == ColorDePaleta(5)) ++rasante;
        else if (l->Extremo1().y >= 99.0 * e5 && l->Extremo2().y >= 99.0 * e5) negras += l->Color() == RGB(0, 0, 0);
      }
      for (auto* l : Entidades<CEntidadLinea>(v, M(0, 4, 143)))
        if (l->Color() == ColorDePaleta(94)) {
          ++perfil;
          zMaxPerfil = std::max({zMaxPerfil, l->Extremo1().y, l->Extremo2().y});
        }
    };
    prueba::Cargar(carga);
    EXPECT_GE(negras, 2) << "the tangent polygon";
    EXPECT_GE(rasante, 2) << "the traced line";
    EXPECT_EQ(perfil, 2);
    EXPECT_DOUBLE_EQ(zMaxPerfil, 101.0 * e5);
  }
}

TEST(CargaDibujo, BackgroundKindsSteps) {
  prueba::Entorno e;
  prueba::Trabajo t(e.Raiz());
  for (const char* n : {"A.shp", "B.shp", "C.shp"}) t.Registrar(prueba::Trabajo::Ruta(n), kComponenteShapes);
  for (const char* url : {"", "http://127.0.0.1/wms"}) {
    SCOPED_TRACE(url);
    std::snprintf(gConfiguracion.WmsUrl, sizeof gConfiguracion.WmsUrl, "%s", url);
    prueba::Carga carga{{18, 17}};
    prueba::Cargar(carga);
    std::vector<std::string> esperados;
    if (url[0]) esperados.push_back("WMS");
    for (int i = 1; i <= 3; ++i) esperados.push_back(M(0, 10, 80) + " (" + std::to_string(i) + "/3)...");
    EXPECT_EQ(prueba::Espia::textos, esperados);
    const std::vector<CapaCargada> capas = url[0] ? std::vector<CapaCargada>{{"WMS", 1}} : std::vector<CapaCargada>{};
    EXPECT_EQ(carga.capas, capas)
        << "the WMS layer when a server is set; the shapefiles load nothing yet";
  }
  struct Caso {
    const char* ruta;
    bool jpeg;
  };
  for (const Caso& c : {Caso{"\\Msl\\Obra\\Foto.JPG", true}, Caso{"\\Msl\\Obra\\foto.jpg", true},
                        Caso{"\\Msl\\Obra\\Foto.jpeg", false}, Caso{"\\Msl\\Obra\\Orto.ecw", false},
                        Caso{"\\Msl\\Obra.jpg\\Orto", false}})
    EXPECT_EQ(EsImagenJpeg(c.ruta), c.jpeg) << c.ruta;
}

}  // namespace

namespace {

TEST(CargaDibujo, TheCurrentSectionFileAndItsReservedCodePoints) {
  prueba::Entorno e;
  const std::string seccionActual = M(0, 4, 144);
  struct Caso {
    const char* nombre;
    std::vector<int> tipos;
    unsigned char saltar;
    const char* ultimoCodigo;
    int lineasSeccion;  // kind 4 with 2: one per section with more than one point
    int puntos;         // kind 14
    bool fin;
  };
  const Caso casos[] = {
      {"kind 4 with 2", {2, 4}, 0, "TPT,Mod,PK 1100", 2, 0, false},
      {"the skip flag", {2, 4}, 1, "TPT,Mod,PK 1100", 0, 0, false},
      {"kind 14, last point inside", {4, 14}, 0, "TPT,Mod,PK 1100", 0, 4, true},
      {"kind 14, last point ending", {4, 14}, 0, "TPT F,Mod,PK 1100", 0, 4, false},
      {"kind 14 without kind 4", {14}, 0, "TPT,Mod,PK 1100", 0, 0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::Trabajo t(e.Raiz());
    t.ConEje(fixture::EjeCompleto().registros);
    t.ConPuntos({prueba::Punto("S1", 500100, 4400100, 10, "TPT I,Mod,PK 1050"),
                 prueba::Punto("S2", 500110, 4400110, 11, "TPT,Mod,PK 1050"),
                 prueba::Punto("S3", 500120, 4400120, 12, "TPT I,Mod,PK 1100"),
                 prueba::Punto("X", 500200, 4400200, 13, "OTRO"),
                 prueba::Punto("S4", 500130, 4400130, 14, c.ultimoCodigo)});
    t.ConCodigos({prueba::Codigo("TPT", kCodigoLinea, "secciones", 7, "seccion")}, {});
    std::snprintf(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual, "%s",
                  t.ConTransversales("Mod.tra", "1050 -5 100 A\n1050 5 100 B\n1100 -4 100 A\n1100 0 100 E\n"
                                                "1100 4 100 B\n1120 0 100 E\n")
                      .c_str());
    int lineas = 0, puntos = 0;
    double x = 0, y = 0, z = 0;
    prueba::Carga carga{c.tipos};
    carga.preparar = [&](CDlgCargaDibujo& d, CVistaMapa&) { d.m_saltarSeccionActual = c.saltar; };
    carga.despues = [&](CDlgCargaDibujo& d, CVistaMapa& v) {
      for (auto* l : Entidades<CEntidadLinea>(v, seccionActual))
        if (l->Color() == ColorDePaleta(1)) {
          ++lineas;
          const double d = l->Extremo1().Distancia(l->Extremo2());
          EXPECT_TRUE(std::fabs(d - 10) < 1e-6 || std::fabs(d - 8) < 1e-6) << d << ": first to last point, no margins";
        }
      puntos = static_cast<int>(Entidades<CEntidadPuntoTopografico>(v, M(0, 4, 134)).size());
      d.ObtenerExtensionSeccion(x, y, z);
    };
    prueba::Cargar(carga);
    EXPECT_EQ(lineas, c.lineasSeccion);
    EXPECT_EQ(puntos, c.puntos);
    if (c.fin) {
      EXPECT_DOUBLE_EQ(x, 500130);
      EXPECT_DOUBLE_EQ(z, 14);
    } else {
      EXPECT_EQ(x, kCoordenadaSinFijar);
    }
    EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
  }
}

TEST(CargaDibujo, TheCodedProfileFollowsItsStartAndEndCodes) {
  prueba::Entorno e;
  prueba::Trabajo t(e.Raiz());
  t.ConPuntos({prueba::Punto("A", 1, 1, 1, "OTRO"), prueba::Punto("L1", 10, 10, 100, "TPL I,Obra"),
               prueba::Punto("L2", 20, 12, 101, "TPL"), prueba::Punto("L3", 30, 14, 102, "TPL F"),
               prueba::Punto("B", 2, 2, 2, "TPL")});
  t.ConCodigos({prueba::Codigo("OTRO", kCodigoPunto, "otros", 1, "")}, {});
  t.ConPerfil({{0, 95, ""}, {250.5, 101, ""}});
  struct Caso {
    std::vector<int> tipos;
    int lineas;
    double x, pk;
  };
  for (const Caso& c : {Caso{{0, 16}, 2, 30, 250.5}, Caso{{0}, 0, kCoordenadaSinFijar, 0.0}}) {
    SCOPED_TRACE(c.tipos.size());
    int lineas = 0;
    double x = 0, y = 0, z = 0, pk = -1;
    prueba::Carga carga{c.tipos};
    carga.despues = [&](CDlgCargaDibujo& d, CVistaMapa& v) {
      for (auto* l : Entidades<CEntidadLinea>(v, M(0, 4, 143))) {
        lineas += l->Color() == ColorDePaleta(94);
        EXPECT_GE(l->Extremo1().z, 100.0) << "with its elevations";
      }
      d.ObtenerExtension(x, y, z, pk);
    };
    prueba::Cargar(carga);
    EXPECT_EQ(lineas, c.lineas);
    EXPECT_DOUBLE_EQ(x, c.x);
    EXPECT_DOUBLE_EQ(pk, c.pk);
  }
}

}  // namespace
