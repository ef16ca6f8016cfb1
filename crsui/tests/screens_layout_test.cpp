// Every browser and editor in both languages and orientations: nothing
// reaches off the screen, overlaps or is cut, and a picture of each.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "crsui/area_tree_dialog.h"
#include "crsui/control_pair_editor.h"
#include "crsui/crs_editor.h"
#include "crsui/datum_editor.h"
#include "crsui/ellipsoid_editor.h"
#include "crsui/job_crs_dialog.h"
#include "crsui/new_local_system_dialog.h"
#include "crsui/epsg_browsers.h"
#include "crsui/shift_editors.h"
#include "crsui/tests/crsui_fixture.h"
#include "platform/testing/screen_layout.h"

namespace {

using namespace crsui_testing;

class Pantallas : public CatalogoTest {};

struct Registros {
  ElipsoideEPSG e;
  DatumEPSG d;
  TransformacionDatumEPSG t, tv;
  SRCEPSG s;
  CListaPuntosControl pares;
  Registros() {
    IniciarElipsoideEPSG(e);
    IniciarDatumEPSG(d);
    IniciarTransformacionDatumEPSG(t);
    IniciarTransformacionDatumEPSG(tv);
    tv.tipo = 0;
    IniciarSRCEPSG(s);
    s.tipo = 2;
    CPuntoControl p;
    p.FijarNombre("12");
    p.FijarOrigen(440123.456, 4474567.891, 655.123);
    p.FijarDestino(1123.456, 2234.567, 95.5);
    pares.AnadirOActualizar(p);
  }
};

template <class D, class R>
std::unique_ptr<CDlgBase> Editor(R* r, int modo = 1) {
  auto d = std::make_unique<D>();
  d->FijarModo(modo);
  d->FijarRegistro(r);
  return d;
}

TEST_F(Pantallas, EveryScreenFitsBothOrientationsAndLanguages) {
  struct Pantalla {
    const char* nombre;
    std::function<std::unique_ptr<CDlgBase>(Registros&)> crear;
    bool navegador;
    int espera = 0;  // ms before the picture: the screen's opening fill
  };
  const std::vector<Pantalla> pantallas = {
      {"browser", [](Registros&) { return std::make_unique<CDlgSRCEPSG>(2, "23030", 0); }, true},
      {"ellipsoid", [](Registros& r) { return Editor<CDlgEdicionElipsoide>(&r.e); }, false},
      {"datum", [](Registros& r) { return Editor<CDlgEdicionDatum>(&r.d); }, false},
      {"shift", [](Registros& r) { return Editor<CDlgTransformacionDatums>(&r.t); }, false},
      {"shift-parameters", [](Registros& r) { return Editor<CDlgEdicionTransformacion>(&r.t); }, false},
      {"geoid", [](Registros& r) { return Editor<CDlgEdicionDatumVertical>(&r.tv); }, false},
      {"crs", [](Registros& r) { return Editor<CDlgProyeccion>(&r.s); }, false},
      {"utm", [](Registros& r) { return Editor<CDlgParametrosUTM>(&r.s); }, false},
      {"tm", [](Registros& r) { return Editor<CDlgParametrosTM>(&r.s); }, false},
      {"lambert-2sp", [](Registros& r) { return Editor<CDlgParametrosLambert2SP>(&r.s); }, false},
      {"job-systems",
       [](Registros&) { return std::make_unique<CDlgDatosSRC>("Datos del SRC", 0, 2, "25830", "1133", "5782", ""); },
       false, 50},
      {"area-tree", [](Registros&) { return std::make_unique<CDlgArea>("Spain"); }, false},
      {"new-local-system", [](Registros&) { return std::make_unique<CDlgNuevoSistemaLocal>(); }, false},
      {"control-pair",
       [](Registros& r) {
         auto d = std::make_unique<CDlgParPuntos>();
         d->lista = &r.pares;
         return d;
       },
       false},
  };
  struct Forma {
    int ancho, alto;
    const char* nombre;
  } formas[] = {{240, 320, "portrait"}, {320, 240, "landscape"}};
  for (const char* idioma : {"es", "en"}) {
    for (const Forma& f : formas) {
      sesion_.reset();
      sesion_.emplace(f.ancho, f.alto);
      shell_testing::InstallShippedCatalogues(epsg_.raiz, idioma);
      epsg_.raiz.Write("\\Geo\\Countries.dat",
                       epsg::Leer(std::string(FIELDORA_BIN_DIR) + "/resources/Geo/Countries.dat"));
      for (const Pantalla& p : pantallas) {
        SCOPED_TRACE(std::string(p.nombre) + " " + idioma + " " + f.nombre);
        Registros r;
        auto dlg = p.crear(r);
        ui::Script s;
        if (p.espera) s.Advance(static_cast<std::uint64_t>(p.espera));
        if (p.navegador)
          s.Advance(N::kEsperaCarga + 50).SetText(N::kIdTexto, "23030").Click(N::kIdBuscar).Do([] { ui::ClickTreeItem(N::kIdArbol, "23030 : ED50 / UTM zone 30N", true); });
        s.Do([&] {
          EXPECT_EQ(plat::testing::LayoutFaults(ui::ActiveDialog(), f.ancho, f.alto), std::vector<std::string>{});
        });
        s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-crs-" + p.nombre + "-" + idioma + "-" + f.nombre + ".png");
        s.ClickAt(10, 10);
        ui::Run(std::move(s));
        dlg->DoModal();
        ui::Advance(1000);
      }
    }
  }
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

}  // namespace
