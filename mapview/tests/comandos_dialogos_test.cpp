// The strip's vertical-exaggeration command on a profile view whose loader
// is kept on the heap, and loading again without the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mapview/barra_botones.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/entidades_lineales.h"
#include "mapview/tests/carga_prueba.h"
#include "mapview/tests/trabajo_prueba.h"
#include "mapview/tests/vista_prueba.h"
#include "road/tests/surface_file.h"
#include "shell/framework/scale_factor_dialog.h"

namespace {

namespace auto_ = plat::automation;

// The first load, with its box, as a profile screen does it.
void CargarConCaja(CDlgCargaDibujo& cargador, CVistaMapa& v, std::initializer_list<int> tipos) {
  auto_::Script s;
  s.Advance(1100);
  auto_::Run(std::move(s));
  EXPECT_EQ(cargador.Cargar(&v, tipos, ""), 1);
}

struct Perfil {
  int entidades = 0;
  int lineas = 0;  // of the traced grade line
  double yMaximo = -1e300;
};

Perfil LeerPerfil(CVistaMapa& v) {
  Perfil p;
  CCapaDibujo* c = v.Dibujo().Capa(ObtenerMensaje(1, 9, 103));
  if (!c) return p;
  p.entidades = c->NumeroEntidades();
  for (int i = 0; i < c->NumeroEntidades(); ++i)
    if (auto* l = dynamic_cast<CEntidadLinea*>(c->Entidad(i)); l && l->Color() == ColorDePaleta(5)) {
      ++p.lineas;
      p.yMaximo = std::max({p.yMaximo, l->Extremo1().y, l->Extremo2().y});
    }
  return p;
}

void PulsarAceptar() {
  RECT r{};
  GetWindowRect(auto_::ActiveDialog(), &r);
  auto_::ClickAt(r.right - 10, r.top + 10);
}

struct Exageracion {
  int guardada = gExageracionVertical;
  ~Exageracion() { gExageracionVertical = guardada; }
};

TEST(ComandoFactorEscala, TheChosenFactorReloadsTheProfileAndFitsIt) {
  prueba::Pantalla p;
  prueba::Trabajo t(p.Raiz());
  t.ConRasante({{0, 100, 0, 0, 0}, {200, 110, 0, 0, 0}, {400, 104, 0, 0, 0}});
  Exageracion restaurar;
  struct Caso {
    const char* nombre;
    int entrada;  // list entry chosen; -1: Cancel
    int esperada;
  };
  for (const Caso& c : {Caso{"5 chosen", 2, 5}, Caso{"20 chosen", 4, 20}, Caso{"cancelled", -1, 2}}) {
    SCOPED_TRACE(c.nombre);
    CVistaMapa& v = p.Vista();
    gExageracionVertical = 2;
    v.FijarExageracionVertical(2);
    auto* cargador = new CDlgCargaDibujo(nullptr);
    CargarConCaja(*cargador, v, {13});
    const Perfil antes = LeerPerfil(v);
    ASSERT_GT(antes.entidades, 0);
    EXPECT_DOUBLE_EQ(antes.yMaximo, 110.0 * 2);

    auto_::Script s;
    s.Advance(400).Do([&] {
      EXPECT_EQ(SendMessage(auto_::Control(CDlgFactorEscala::kIdLista), CB_GETCURSEL, 0, 0), 1) << "2 shown";
      if (c.entrada >= 0) {
        auto_::SelectCombo(CDlgFactorEscala::kIdLista, c.entrada);
        PulsarAceptar();
      } else {
        auto_::Close();
      }
    });
    auto_::Run(std::move(s));
    ComandoFactorEscala(&v, cargador);
    EXPECT_EQ(v.ObtenerExageracionVertical(), c.esperada);
    EXPECT_EQ(gExageracionVertical, c.esperada);
    const Perfil despues = LeerPerfil(v);
    EXPECT_EQ(despues.lineas, antes.lineas) << "emptied, then loaded once";
    EXPECT_DOUBLE_EQ(despues.yMaximo, 110.0 * c.esperada);
    const CCaja& ventana = v.ObtenerVentana();
    EXPECT_LE(ventana.YMin(), 100.0 * c.esperada);
    EXPECT_GE(ventana.YMax(), 110.0 * c.esperada);
    EXPECT_LE(ventana.XMin(), 0.0);
    EXPECT_GE(ventana.XMax(), 400.0);
    delete cargador;
    EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
  }
}

TEST(ComandoFactorEscala, WithoutALoaderTheViewStaysAsItWas) {
  prueba::Pantalla p;
  prueba::Trabajo t(p.Raiz());
  t.ConRasante({{0, 100, 0, 0, 0}, {200, 110, 0, 0, 0}});
  Exageracion restaurar;
  CVistaMapa& v = p.Vista();
  CDlgCargaDibujo cargador(nullptr);
  CargarConCaja(cargador, v, {13});
  const Perfil antes = LeerPerfil(v);
  const int exageracion = v.ObtenerExageracionVertical();
  ComandoFactorEscala(&v, nullptr);
  EXPECT_EQ(LeerPerfil(v).entidades, antes.entidades);
  EXPECT_EQ(v.ObtenerExageracionVertical(), exageracion);
  EXPECT_EQ(gExageracionVertical, restaurar.guardada);
  EXPECT_EQ(auto_::Failures(), std::vector<std::string>{}) << "no dialog opened";
}

TEST(ComandoFactorEscala, EveryKindLoadsAgainWithoutTheBox) {
  prueba::Pantalla p;
  prueba::Trabajo t(p.Raiz());
  t.Completo();
  t.ConRasante({{0, 100, 0, 0, 0}, {200, 110, 0, 0, 0}});
  t.ConPerfil({{0, 95, ""}, {150, 101, ""}});
  t.ConSuperficie(superficie_prueba::Malla(2, 500000, 4400000, 10));
  auto peralte = [](double pk, const char* i) {
    RegistroPeralte r;
    r.PK = pk;
    std::snprintf(r.Izquierdo, sizeof r.Izquierdo, "%s", i);
    std::snprintf(r.Derecho, sizeof r.Derecho, "%s", i);
    return r;
  };
  t.ConPeraltes({peralte(0, "-2.000"), peralte(100, "3.000")});
  std::snprintf(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual, "%s",
                t.ConTransversales("Mod.tra", "1050 -5 100 X\n1050 5 100 X\n").c_str());
  CVistaMapa& v = p.Vista();
  v.FijarLineaCortePantalla(CPunto3D(500001, 4400003, 0), CPunto3D(500019, 4400003, 0));
  CDlgCargaDibujo cargador(nullptr);
  cargador.m_estacionesSeccion.Anadir(1050);
  CargarConCaja(cargador, v, {0, 6, 16, 2, 7, 4, 14, 8, 9, 10, 12, 13, 11, 3, 17, 18});
  const std::vector<prueba::CapaCargada> antes = prueba::Capas(v);
  ASSERT_GE(antes.size(), 12u) << ::testing::PrintToString(antes);
  cargador.CargarElementos();
  const std::vector<prueba::CapaCargada> despues = prueba::Capas(v);
  ASSERT_EQ(despues.size(), antes.size());
  for (std::size_t i = 0; i < antes.size(); ++i) {
    EXPECT_EQ(despues[i].nombre, antes[i].nombre);
    EXPECT_EQ(despues[i].entidades, 2 * antes[i].entidades) << antes[i].nombre << ": the loader only adds";
  }
  EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
}

}  // namespace
