// The stake-out along a picked polyline: it guides along the line through
// files of its own in the program's temporary folder, never rewrites the
// job, and leaves no temporary behind on any way out.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/startup/map_view_callbacks.h"
#include "app/startup/menu_handlers.h"
#include "app/startup/polyline_sources.h"
#include "app/startup/private_temporary_file.h"
#include "app/tests/receiver_commands_fixture.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/entidades_lineales.h"
#include "platform/core/text.h"
#include "platform/testing/write_faults.h"
#include "platform/ui/dialog.h"
#include "project/current_job.h"
#include "road/fichero_eje.h"
#include "survey/stakeout/graphic_screen_base.h"
#include "survey/stakeout/station_offset_setup.h"

namespace {

namespace a = plat::automation;
namespace fs = std::filesystem;

// Takes the polyline stake-out from its menu row through the map view, the station set-up and the
// guidance screen, using a drawing whose content comes from a test loader instead of the file. The
// loader keeps the view it fills, the script taps the line in it and stores the picked vertices,
// and those vertices later produce the files the temporaries are compared with. Failure cases stop
// after the pick and check the message. Job bytes and the temporary folder are compared around
// each run that picks a line.
class FilaReplanteoPolilinea : public OrdenesReceptorTest {
 protected:
  void SetUp() override {
    OrdenesReceptorTest::SetUp();
    CDlgBase::FijarTecladoPantalla(false);
    plat::CopyBounded(gFicheroResultados, sizeof gFicheroResultados, "\\Msl\\Presa\\Replanteo.res");
    // Replaces the reading of the drawing, which is why the files written by ConDibujo can hold
    // dummy text. The view pointer is borrowed and only good while the view is open.
    FijarCargadorVistas([this](CVistaMapa* v, const CVectorBloques<int>&) {
      vista_ = v;
      v->CrearCapa("trazado");
      auto* p = new CEntidadPolilinea();
      for (const VerticeXYZ& q : kLinea) p->AnadirVertice(CPunto3D(q.x, q.y, q.z), *v);
      v->AnadirEntidad("trazado", p);
    });
  }
  void TearDown() override {
    gFicheroResultados[0] = '\0';
    FijarCargadorVistas(nullptr);
    // The view can be kept between openings, so the saved one is dropped to stop the next test
    // from starting with this one's line.
    CVistaMapa::BorrarVistaGuardada(1);
    CDlgBase::FijarTecladoPantalla(true);
    OrdenesReceptorTest::TearDown();
  }
  void ConDibujo() {
    root_.Write(R("plano.dxf"), "x");
    root_.Write(R("plano.bin"), "cache");
    ASSERT_EQ(FijarFicheroProyecto(R("plano.dxf").c_str(), kComponenteCartografia), 1);
  }
  // The view opened, the polyline tapped in information mode, then OK.
  void Elegir(a::Script& s) {
    s.Advance(700).Do([this] {
      ASSERT_NE(vista_, nullptr);
      ASSERT_EQ(plat::ui::DialogTemplateId(a::ActiveDialog()), CDlgVistaGrafica::kPlantilla);
      CVistaMapa& v = *vista_;
      v.AlternarModoInformacion();
      CPunto3D p;
      // Aims at the middle of the segment, 440150, 4474200, well away from both ends, and lets the
      // view convert it so the tap does not depend on the zoom.
      v.TerrenoAPantalla(p, CPunto3D((kLinea[0].x + kLinea[1].x) / 2, (kLinea[0].y + kLinea[1].y) / 2, 0));
      RECT r{};
      GetWindowRect(v.m_hWnd, &r);
      // The converted point is relative to the drawing area, so the window's corner and the height
      // of the bar above it are added to get screen coordinates.
      a::ClickAt(r.left + static_cast<int>(p.x), r.top + v.AltoBarra() + static_cast<int>(p.y));
      InfoEntidad info;
      EXPECT_EQ(v.ObtenerInfoEntidad(info), 1) << "the polyline was not picked";
      elegidos_ = VerticesPolilinea(info);
    });
    Aceptar(s);
  }
  std::vector<std::string> Temporales() const {
    std::vector<std::string> n;
    // CarpetaTemporal ends in a separator, which is cut off to name the folder itself. A folder
    // that does not exist gives an empty list, the same as an empty one.
    const fs::path d = root_.Real(CarpetaTemporal().substr(0, CarpetaTemporal().size() - 1));
    if (fs::is_directory(d))
      for (const auto& e : fs::directory_iterator(d)) n.push_back(e.path().filename().string());
    return n;
  }
  static std::string R(const std::string& nombre) { return "\\Msl\\Presa\\" + nombre; }

  // The steps of 300 and 400 make a plan length of exactly 500, the figure looked for in the
  // alignment file.
  static constexpr VerticeXYZ kLinea[] = {{440000.0, 4474000.0, 100.0}, {440300.0, 4474400.0, 110.0}};
  CVistaMapa* vista_ = nullptr;
  std::vector<VerticeXYZ> elegidos_;
};

TEST_F(FilaReplanteoPolilinea, NeitherDrawingNorShapefileSaysSo) {
  a::Script s;
  s.AnswerBox(IDOK, M(1, 7, 220));
  a::Run(std::move(s));
  PrincipalEspia principal;
  MenuReplanteoPolilinea(&principal, 0);
  EXPECT_EQ(a::StepsLeft(), 0u);
  // The loader never ran, so the message came without a map view being opened.
  EXPECT_EQ(vista_, nullptr);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(FilaReplanteoPolilinea, GuidesAlongTheLineAndLeavesTheJobAndNoTemporary) {
  for (bool conEje : {false, true}) {
    SCOPED_TRACE(conEje ? "job alignment and grade line" : "none in the job");
    ConDibujo();
    if (conEje) {
      const VerticeXYZ otro[] = {{1.0, 2.0, 3.0}, {50.0, 60.0, 4.0}};
      // The job's own alignment and grade line are deliberately a different line, so guiding along
      // them instead of the picked one would fail the content comparison.
      ASSERT_EQ(EscribirEjeDePolilinea(R("obra.eje").c_str(), otro, 2), 1);
      ASSERT_EQ(EscribirRasanteDePolilinea(R("obra.ras").c_str(), otro, 2), 1);
      ASSERT_EQ(FijarFicheroProyecto(R("obra.eje").c_str(), kComponenteEje), 1);
      ASSERT_EQ(FijarFicheroProyecto(R("obra.ras").c_str(), kComponenteRasante), 1);
      // A crash's leftover from an earlier run goes with this one.
      root_.Write(CarpetaTemporal() + ".eje.Ab12Cd", "old");
      // The leftover is made to look old, since a fresh file could belong to a run still in
      // progress.
      plat::testing::Backdate(root_.Real(CarpetaTemporal() + ".eje.Ab12Cd"));
    }
    const std::string trabajo = Leer(trabajo_);
    PrincipalEspia principal;
    bool guiado = false, suspendido = false;
    std::string eje, rasante;
    a::Script s;
    Elegir(s);
    s.Advance(300).Do([&] {
      ASSERT_NE(a::FindDialog(CDlgPKDesplazamiento::kPlantilla), nullptr);
      suspendido = principal.Suspendido();
      EXPECT_EQ(a::Text(CDlgPKDesplazamiento::kIdPKInicial, a::ActiveDialog()), "0.00000000");
      std::vector<std::string> t = Temporales();
      // The temporaries exist only while the set-up and guidance are open, so they are read here.
      // Two files also shows the old leftover is already gone in the second pass, which would
      // otherwise count three.
      ASSERT_EQ(t.size(), 2u);
      for (const std::string& n : t) {
        const std::string c = Leer(CarpetaTemporal() + n);
        (n.rfind(".eje.", 0) == 0 ? eje : rasante) = c;
      }
    });
    Aceptar(s);
    s.Advance(300).Do([&] { guiado = a::FindDialog(CDlgGraficoBase::kPlantilla) != nullptr; });
    s.Close().Advance(100).Close();
    a::Run(std::move(s));
    MenuReplanteoPolilinea(&principal, 0);
    EXPECT_EQ(a::StepsLeft(), 0u);
    EXPECT_TRUE(suspendido);
    EXPECT_TRUE(guiado) << "the guidance screen opened on the line";
    EXPECT_FALSE(principal.Suspendido());
    // The picked line's own files, written where the test can compare them.
    ASSERT_EQ(elegidos_.size(), 2u);
    // Built with the same writers from the vertices the view reported, so the comparison covers
    // which line was used and not the file format.
    ASSERT_EQ(EscribirEjeDePolilinea(R("esperado.eje").c_str(), elegidos_.data(), 2), 1);
    ASSERT_EQ(EscribirRasanteDePolilinea(R("esperado.ras").c_str(), elegidos_.data(), 2), 1);
    EXPECT_EQ(eje, Leer(R("esperado.eje")));
    EXPECT_EQ(rasante, Leer(R("esperado.ras")));
    EXPECT_NE(eje.find("500.000"), std::string::npos) << "the whole line's length";
    EXPECT_EQ(Leer(trabajo_), trabajo) << "the job byte for byte";
    EXPECT_EQ(Temporales(), std::vector<std::string>{});
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
}

TEST_F(FilaReplanteoPolilinea, AFailedWriteSaysSoAndLeavesTheJobAndNoTemporary) {
  struct Caso {
    const char* nombre;
    bool carpetaOcupada;  // a file where the temporary folder goes
    bool discoLleno;
  } casos[] = {{"folder in the way", true, false}, {"full disk", false, true}};
  ConDibujo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The path without its separator, so that a plain file can be written where the folder should
    // be.
    const std::string carpeta = CarpetaTemporal().substr(0, CarpetaTemporal().size() - 1);
    if (c.carpetaOcupada) root_.Write(carpeta, "in the way");
    const std::string trabajo = Leer(trabajo_);
    PrincipalEspia principal;
    a::Script s;
    Elegir(s);
    s.AnswerBox(IDOK, M(1, 8, 76));
    a::Run(std::move(s));
    {
      // The limit lives only in this block and is lifted before the checks. It starts after the
      // script and job are ready, so only the handler's own run meets it.
      std::optional<plat::testing::FileSizeLimit> lleno;
      if (c.discoLleno) lleno.emplace(20);
      MenuReplanteoPolilinea(&principal, 0);
    }
    EXPECT_EQ(a::StepsLeft(), 0u);
    // The failure comes before the main screen's refresh is held, so there is nothing to release.
    EXPECT_EQ(principal.suspensiones, 0);
    EXPECT_EQ(Leer(trabajo_), trabajo);
    // The blocking file must go before the next case, which needs the folder to be creatable so
    // that the write itself fails.
    if (c.carpetaOcupada) fs::remove(root_.Real(carpeta));
    else EXPECT_EQ(Temporales(), std::vector<std::string>{});
    // Forgets the closed view, so the null check in Elegir proves that the next pass opened one of
    // its own.
    vista_ = nullptr;
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
