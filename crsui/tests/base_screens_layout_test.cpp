// The base coordinates screen and the differing-base warning in both
// languages and orientations, with the longest values they show.
#include <string>
#include <vector>

#include "crsui/base_coordinates_screen.h"
#include "crsui/differing_base_warning.h"
#include "crsui/tests/crsui_fixture.h"
#include "platform/testing/screen_layout.h"

namespace {

using namespace crsui_testing;

class PantallasBase : public CatalogoTest {};

TEST_F(PantallasBase, BothScreensFitBothOrientationsAndLanguages) {
  struct Forma {
    int ancho, alto;
    const char* nombre;
  } formas[] = {{240, 320, "portrait"}, {320, 240, "landscape"}};
  for (const char* idioma : {"es", "en"}) {
    for (const Forma& f : formas) {
      SCOPED_TRACE(std::string(idioma) + " " + f.nombre);
      sesion_.reset();
      sesion_.emplace(f.ancho, f.alto);
      shell_testing::InstallShippedCatalogues(epsg_.raiz, idioma);
      const std::string sufijo = std::string("-") + idioma + "-" + f.nombre + ".png";
      auto revisar = [f] {
        EXPECT_EQ(plat::testing::LayoutFaults(ui::ActiveDialog(), f.ancho, f.alto), std::vector<std::string>{});
      };
      {
        ui::Script s;
        s.SelectCombo(CDlgCoordenadasBase::kIdForma, 1).Do([] {
          // The widest values the rows can hold.
          char texto[96];
          TextoSexagesimalBase(texto, sizeof texto, -8959.9999, true);
          ui::SetText(CDlgCoordenadasBase::kIdValor1, texto);
          TextoSexagesimalBase(texto, sizeof texto, -17959.9999, false);
          ui::SetText(CDlgCoordenadasBase::kIdValor1 + 1, texto);
          ui::SetText(CDlgCoordenadasBase::kIdValor1 + 2, "-1234.567");
          ui::SetText(CDlgCoordenadasBase::kIdNombre, "ABCDEFGHIJKL(9999)");
          ui::SetText(CDlgCoordenadasBase::kIdDistancia, "123456.789");
        });
        s.Do(revisar).Capture(std::string(FIELDORA_BIN_DIR) + "/screen-crs-base-coordinates" + sufijo);
        Cancelar(s);
        ui::Run(std::move(s));
        CDlgCoordenadasBase dlg;
        dlg.DoModal();
      }
      {
        ui::Script s;
        s.Do(revisar).Capture(std::string(FIELDORA_BIN_DIR) + "/screen-crs-differing-base" + sufijo);
        Cancelar(s);
        ui::Run(std::move(s));
        CDlgBaseDistinta dlg;
        dlg.esperada[0] = 4474567.891, dlg.esperada[1] = 9999999.999;
        dlg.recibida[0] = 4474567.123, dlg.recibida[1] = 9999999.001;
        dlg.DoModal();
        EXPECT_FALSE(gNoMostrarBaseDistinta);
      }
      ui::Advance(1000);
    }
  }
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

}  // namespace
