// Every command of the job and job-data menus chosen from the main screen,
// in both languages and on both screens, over a job that has a file of
// every kind: each opens its screen, which lies whole on the screen, and
// closes again. None says it is not in this build.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/screens/main_screen.h"
#include "app/screens/program_screens.h"
#include "app/startup/menu_trees.h"
#include "app/tests/test_driver_screen.h"
#include "gnss/precision_warning.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/vista_mapa.h"
#include "platform/core/registry.h"
#include "platform/testing/screen_layout.h"
#include "platform/ui/dialog.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/table_screen_hooks.h"
#include "road/fichero_eje.h"
#include "road/tests/surface_file.h"

namespace {

namespace a = plat::automation;

// A second screen follows the first one whatever it ended with: the
// alignment's table after its import.
const std::set<std::string> kDosPantallas = {"MenuImportarEje"};
// Done in place, with no screen of their own.
const std::set<std::string> kSinVentana = {"MenuBorrarCacheDxf"};

class RecorridoMenusProyecto : public PantallaConReceptorPrueba {
 protected:
  void TearDown() override {
    FijarSeleccionPuntosTabla(nullptr);
    FijarObservacionesPuntoTabla(nullptr);
    FijarSelectorSimboloTabla(nullptr);
    FijarAvisoPrecision(nullptr);
    gConfiguracion = RegistroConfiguracion();
    CVistaMapa::BorrarVistaGuardada(1);
    gFicheroGPS[0] = '\0';
    PantallaConReceptorPrueba::TearDown();
  }
  static std::string R(const std::string& nombre) { return "\\Msl\\Obra\\" + nombre; }
  void Registrar(const std::string& nombre, int tipo, const std::string& contenido) {
    root_.Write(R(nombre), contenido);
    ASSERT_EQ(FijarFicheroProyecto(R(nombre).c_str(), tipo), 1);
  }
  // A job with a file of every kind.
  void TrabajoCompleto() {
    std::filesystem::remove_all(root_.Real("\\Msl\\Obra"));
    Trabajo("Obra");
    Registrar("Obra.pun", kComponentePuntos,
              "1 440000.000 4474000.000 600.000 EJE\n2 440300.000 4474400.000 610.000 EJE\n");
    const VerticeXYZ v[] = {{440000.0, 4474000.0, 600.0}, {440300.0, 4474400.0, 610.0}};
    ASSERT_EQ(EscribirEjeDePolilinea(R("Obra.eje").c_str(), v, 2), 1);
    ASSERT_EQ(FijarFicheroProyecto(R("Obra.eje").c_str(), kComponenteEje), 1);
    Registrar("Obra.ras", kComponenteRasante,
              "0.000 600.000 0 0 0\n250.000 606.000 4000.000 60.000 0.450\n500.000 610.000 0 0 0\n");
    Registrar("Obra.per", kComponentePeraltes, "0.000 -2.000 -2.000\n500.000 4.000 -4.000\n");
    Registrar("Obra.lon", kComponenteLongitudinal, "0.000 600.000 A\n500.000 610.000 B\n");
    Registrar("Obra.tra", kComponenteModificados,
              "0.000 -5.000 600.000 B\n0.000 0.000 600.200 0\n0.000 5.000 600.000 B\n");
    Registrar("Obra.res", kComponenteResultados,
              "E1 BORDE\t440000.000\t4474000.000\t600.000\tP7\tBOR\t440000.010\t4474000.020\t600.030\t0.010\t"
              "0.020\t0.030\t\n");
    Registrar("Obra.sup", kComponenteSuperficie,
              superficie_prueba::Fichero({{440000, 4474000, 600}, {440300, 4474000, 605}, {440000, 4474400, 610},
                                          {440300, 4474400, 608}},
                                         {{0, 1, {1, 2, -1, -1}},
                                          {1, 2, {0, 2, 3, 4}},
                                          {2, 0, {0, 1, -1, -1}},
                                          {1, 3, {4, 1, -1, -1}},
                                          {3, 2, {1, 3, -1, -1}}}));
    Registrar("Plano.dxf", kComponenteCartografia,
              "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nBORDES\n10\n440000.0\n20\n4474000.0\n11\n440300.0\n21\n"
              "4474400.0\n0\nENDSEC\n0\nEOF\n");
    for (const char* e : {"shp", "shx", "dbf"})
      std::filesystem::copy_file(std::string(FIELDORA_TESTDATA_DIR) + "/shapefiles/csah." + e,
                                 root_.Real(R(std::string("csah.") + e)));
    ASSERT_EQ(FijarFicheroProyecto(R("csah.shp").c_str(), kComponenteShapes), 1);
    root_.Write(R("Obra.ntr"), "");
    std::snprintf(gFicheroGPS, sizeof gFicheroGPS, "%s", R("Obra.gps").c_str());
    root_.Write(gFicheroGPS, "");
  }
};

TEST_F(RecorridoMenusProyecto, EveryCommandOpensItsScreenWholeInBothLanguagesAndOnBothScreens) {
  struct Pantalla {
    const char* nombre;
    int ancho, alto;
  } pantallas[] = {{"portrait", 240, 320}, {"landscape", 320, 240}};
  struct Menu {
    const char* nombre;
    void (*construir)(ListaMenu&);
    UINT tecla;  // from the job button
  } menus[] = {{"job", ConstruirMenuProyecto, 0}, {"data", ConstruirMenuDatos, VK_RIGHT}};
  for (const char* idioma : {"es", "en"}) {
    for (const Pantalla& p : pantallas) {
      SCOPED_TRACE(std::string(idioma) + " " + p.nombre);
      ancho_ = p.ancho;
      alto_ = p.alto;
      sesion_.reset();
      sesion_.emplace(ancho_, alto_);
      for (int n = 0; n < kFicherosMensajes; ++n) LiberarCatalogoMensajes(n);
      Catalogos(idioma);
      InstalarPantallasPrograma();
      // A linked rover, and a job in a local system: locating can start.
      gRolReceptor = 1;
      control_->estadoMovil = 2;
      gEstadoEnlaceGPS = 2;
      gConfiguracion.TipoCoordenadas = 3;
      TrabajoCompleto();
      // The tables keep the widths a person left them at; each language and
      // screen starts from the widths its own headers need.
      RegDeleteKey(HKEY_CURRENT_USER, "Software\\VELMIRA\\ZUPPC\\REJILLA");
      for (const Menu& m : menus) {
        ListaMenu lista;
        m.construir(lista);
        int id = 10000;
        for (const EntradaMenuPrincipal& e : lista) {
          if (e.tipo != kEntradaOrden) continue;
          const UINT orden = static_cast<UINT>(id++);
          const std::string nombre = e.nombre;
          SCOPED_TRACE(nombre);
          plat::ClearRecordedMessageBoxes();
          CVistaMapa::BorrarVistaGuardada(1);
          int plantilla = 0;
          a::Script s;
          s.Advance(600);
          if (m.tecla) s.PressKey(m.tecla);
          s.PressKey(VK_RETURN).ChoosePopupId(orden);
          if (!kSinVentana.count(nombre)) {
            const int veces = kDosPantallas.count(nombre) ? 2 : 1;
            for (int vez = 0; vez < veces; ++vez) {
              const std::string png =
                  Png(std::string(idioma) + "-" + p.nombre + "-" + nombre + (vez ? "-" + std::to_string(vez + 1) : ""));
              // Long enough for a browser's tree, and for a view's loader
              // box to close itself once its worker is done.
              s.Advance(1200).Advance(1000).Advance(1000).Do([&plantilla, png, vez, this] {
                EXPECT_EQ(a::FindDialog(CDlgCargaDibujo::kPlantilla), nullptr) << "still loading";
                HWND d = a::ActiveDialog();
                if (vez == 0) plantilla = plat::ui::DialogTemplateId(d);
                EXPECT_TRUE(a::CapturePng(png));
                EXPECT_EQ(plat::testing::LayoutFaults(d, ancho_, alto_), std::vector<std::string>{});
              });
              s.Close().Advance(600);
            }
          }
          s.Close().AnswerBox(IDYES, M(1, 4, 39)).AnswerBox(IDNO, M(1, 10, 11));
          a::Run(std::move(s));
          CDlgMenuPrincipal dlg;
          dlg.DoModal();
          EXPECT_EQ(a::StepsLeft(), 0u);
          if (!a::Failures().empty()) {
            ADD_FAILURE() << a::Failures().front() << " boxes: " << ::testing::PrintToString(Cajas());
            // One command left off its script derails every one after it.
            return;
          }
          if (!kSinVentana.count(nombre)) {
            EXPECT_NE(plantilla, CDlgMenuPrincipal::kPlantilla) << "no screen opened";
          }
        }
      }
    }
  }
}

}  // namespace
