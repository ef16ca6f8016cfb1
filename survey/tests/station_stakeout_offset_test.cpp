// The station-and-offset stake-out end to end: station and offset guidance
// on a straight and on an arc, list moves, store and move on, the popup's
// station, offset and sides, and the design elevation left unset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gnss/antenna_height_dialog.h"
#include "road/evaluacion_eje.h"
#include "road/tests/alignment_fixture.h"
#include "platform/testing/popup_layout.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"
#include "survey/stakeout/station_offset_mode.h"
#include "survey/tests/station_stakeout_fixture.h"

namespace {

using D = CDlgReplanteoModoPKDesplazamiento;

class ReplanteoPKDesplazamiento : public ReplanteoPKTest {
 protected:
  // A straight of 50 m and a right arc of R 300 placed so that station
  // 150 at offset 2.30 is where the rover stands.
  void EjeConArco(const char* ruta) {
    fixture::Eje e = fixture::Construir(0.0, 0.0, 30.0, 0.0, {{kEjeRecta, 50, 0}, {kEjeArco, 200, 300}});
    std::vector<RegistroEje> r = e.registros;
    CompletarLongitudesEje(r.data(), static_cast<int>(r.size()));
    CPunto3D p;
    double acimut, radio;
    ASSERT_EQ(PuntoEnEje(static_cast<int>(r.size()), r.data(), 150.0, 2.3, p, acimut, radio), 1);
    for (RegistroEje& x : r) x.X += fin_.x - p.x, x.Y += fin_.y - p.y;
    ASSERT_EQ(GrabarFicheroEje(ruta, r.data(), static_cast<int>(r.size())), 1);
  }
  static std::string Parte(int i, double d) {
    char t[64];
    std::snprintf(t, sizeof t, "%s %0.2lf", ObtenerMensaje(1, 4, i), d);
    return t;
  }
};

TEST_F(ReplanteoPKDesplazamiento, StationModeReadsTheRoversStationAndOffsetOnAStraightAndOnAnArc) {
  gConfiguracion.RepPkDespModNum = 256;
  gConfiguracion.RepPkDespModGrCer = 4096;
  // The arc is handed as its own file, which the job does not list.
  const char* arco = "\\Msl\\obra\\linea_dibujada.eje";
  EjeConArco(arco);
  struct Caso {
    const char* nombre;
    const char* eje;
    double pkRover, pk, desplazamiento;
    std::string longitudinal, transversal;
  } casos[] = {
      {"straight, 1 m ahead and 0.3 m out", "", 100.0, 99.0, 2.0, Parte(49, 1.0), Parte(53, 0.3)},
      {"straight, on target", "", 100.0, 100.0, 2.3, M(1, 4, 45), M(1, 4, 51)},
      {"arc, 1 m ahead and 0.3 m out", arco, 150.0, 149.0, 2.0, Parte(49, 1.0), Parte(53, 0.3)},
      {"arc, on target", arco, 150.0, 150.0, 2.3, M(1, 4, 45), M(1, 4, 51)},
      {"arc, 1 m behind and 0.3 m in", arco, 150.0, 151.0, 2.6, Parte(48, 1.0), Parte(52, 0.3)},
  };
  Caminar(1);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    D dlg(nullptr);
    ASSERT_EQ(dlg.Preparar(c.pk, 250.0, 10.0, c.desplazamiento, 0.0, 0, 0, "T", c.eje, ""), 1);
    a::Script s;
    s.Advance(1200).Advance(600).Do([&] {
      const std::string e = Estado(dlg);
      EXPECT_NEAR(dlg.m_pkMovil, c.pkRover, 0.002) << e;
      EXPECT_NEAR(dlg.m_desplazamientoMovil, 2.3, 0.002) << e;
      char pk[128];
      FormatearMensaje(pk, sizeof pk, M(1, 9, 13).c_str(), {c.pkRover, dlg.m_posicion.z});
      EXPECT_NE(e.find(pk), std::string::npos) << e;
      EXPECT_NE(e.find(c.longitudinal + "  " + c.transversal), std::string::npos) << e;
      // No sections and no grade line: no design height to compare with.
      EXPECT_NE(e.find(M(1, 4, 42) + " ?"), std::string::npos) << e;
    });
    s.Close();
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

TEST_F(ReplanteoPKDesplazamiento, MovesAlongTheListStoresAndMovesOn) {
  gConfiguracion.RepPkDespModNum = 8;
  gConfiguracion.RepPkDespModGrCer = 4096;
  // The grade line's vertex at 110.0005 joins the list with the singular
  // points: 100, 110, 110.0005, 120, 130.
  root_.Write(kRasante, "0.000 650.000 0 0 0\r\n110.0005 651.000 0 0 0\r\n400.000 650.000 0 0 0\r\n");
  ASSERT_EQ(FijarFicheroProyecto(kRasante, kComponenteRasante), 1);
  D dlg(nullptr);
  ASSERT_EQ(dlg.Preparar(100.0, 130.0, 10.0, 2.0, 0.0, 1, 0, "T"), 1);
  ASSERT_EQ(dlg.m_listaPK.Numero(), 5);
  EXPECT_EQ(dlg.m_pkObjetivo, 100.0);
  Caminar(1);
  a::Script s;
  s.Advance(1200).Advance(600).Do([&] {
    struct Paso {
      int boton;
      double pk;
    } pasos[] = {
        {669, 100.0},     // previous at the first: stays
        {667, 110.0},     //
        {667, 120.0},     // 110.0005 is within a millimetre of 110
        {669, 110.0005},  //
        {669, 100.0},     // and 110 within a millimetre of 110.0005
        {667, 110.0},     //
        {473, 120.0},     // store, then the next station
        {667, 130.0},     //
        {667, 130.0},     // next at the last: stays
    };
    for (const Paso& p : pasos) {
      dlg.m_vista.PulsarBoton(p.boton);
      EXPECT_EQ(dlg.m_pkObjetivo, p.pk) << p.boton;
    }
  });
  s.PressKey(VK_LEFT).Do([&] { EXPECT_EQ(dlg.m_pkObjetivo, 120.0); });
  s.Close();
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  const std::string r = Leer(kResultados);
  char descripcion[128];
  FormatearMensaje(descripcion, sizeof descripcion, M(1, 3, 113).c_str(), {110.0, 2.0});
  EXPECT_NE(r.find(std::string(descripcion) + " _016_\t"), std::string::npos) << r;
  EXPECT_EQ(std::count(r.begin(), r.end(), '\n'), 1) << r;
}

TEST_F(ReplanteoPKDesplazamiento, ThePopupSetsStationOffsetAndSide) {
  D dlg(nullptr);
  ASSERT_EQ(dlg.Preparar(100.0, 400.0, 10.0, 2.0, 0.0, 0, 0, "T"), 1);
  Caminar(1);
  a::Script s;
  const auto Menu = [&](int i) {
    s.ClickAt(38, 10);
    s.ChoosePopup(M(1, 9, i));
  };
  s.Advance(1200).Advance(600);
  s.ClickAt(38, 10);
  s.Do(
      [] {
        EXPECT_EQ(a::PopupEntries(), (std::vector<std::string>{M(1, 9, 10), M(1, 9, 11), M(1, 9, 8), M(1, 9, 9),
                                                               M(0, 9, 5), " " + M(1, 2, 34), M(0, 9, 8), M(0, 9, 9),
                                                               M(0, 9, 7)}));
        EXPECT_EQ(plat::testing::PopupMenuFaults(240, 320), std::vector<std::string>{});
      },
      a::Script::Kind::Popup);
  s.ChoosePopup(M(1, 9, 10));
  // Neither a comma nor letters are a station: the prompt stays, the target too.
  for (const char* t : {"12,5", "abc"}) {
    s.SetText(CDlgAlturaAntena::kIdValor, t);
    Aceptar(s);
    s.AnswerBox(IDOK);
    s.Do([&] {
      EXPECT_NE(a::FindDialog(CDlgAlturaAntena::kPlantilla), nullptr) << t;
      EXPECT_EQ(dlg.m_pkObjetivo, 100.0) << t;
    });
  }
  s.SetText(CDlgAlturaAntena::kIdValor, "150.5");
  Aceptar(s);
  s.Do([&] { EXPECT_EQ(dlg.m_pkObjetivo, 150.5); });
  // Beyond the alignment: said, and the target stays.
  Menu(10);
  s.SetText(CDlgAlturaAntena::kIdValor, "900");
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 3, 117));
  s.Do([&] { EXPECT_EQ(dlg.m_pkObjetivo, 150.5); });
  Menu(11);
  s.SetText(CDlgAlturaAntena::kIdValor, "-3.25");
  Aceptar(s);
  s.Do([&] { EXPECT_EQ(dlg.m_desplazamientoObjetivo, -3.25); });
  Menu(9);  // left of a left offset stays left
  s.Do([&] { EXPECT_EQ(dlg.m_desplazamientoObjetivo, -3.25); });
  Menu(8);
  s.Do([&] {
    EXPECT_EQ(dlg.m_desplazamientoObjetivo, 3.25);
    EXPECT_NEAR(dlg.m_objetivo.x, fin_.x - 2.3 + 3.25, 1e-3);
    EXPECT_NEAR(dlg.m_objetivo.y, fin_.y + 50.5, 1e-3);
  });
  Menu(9);
  s.Do([&] { EXPECT_EQ(dlg.m_desplazamientoObjetivo, -3.25); });
  s.Close();
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(ReplanteoPKDesplazamiento, WithoutIntervalNorSingularPointsTheListIsTheFirstAndTheLastStation) {
  ConRasante();
  struct Caso {
    double intervalo;
    int singulares;
    std::vector<double> lista;
  } casos[] = {
      {0.0, 0, {100.0, 400.0}},
      {0.0, 1, {100.0, 200.0, 400.0}},  // the grade line's vertex
      {100.0, 0, {100.0, 200.0, 300.0, 400.0}},
  };
  for (const Caso& c : casos) {
    D dlg(nullptr);
    ASSERT_EQ(dlg.Preparar(100.0, 400.0, c.intervalo, 2.0, 0.0, c.singulares, 0, "T"), 1);
    std::vector<double> l;
    for (int i = 0; i < dlg.m_listaPK.Numero(); ++i) l.push_back(dlg.m_listaPK.Elemento(i));
    EXPECT_EQ(l, c.lista) << c.intervalo << " " << c.singulares;
  }
}

TEST_F(ReplanteoPKDesplazamiento, WithoutGradeLineTheDesignHeightIsStoredUnset) {
  D dlg(nullptr);
  ASSERT_EQ(dlg.Preparar(100.0, 400.0, 10.0, 2.0, 0.0, 0, 0, "T"), 1);
  EXPECT_EQ(dlg.m_objetivo.z, kSinValorReplanteo);
  Caminar(1);
  a::Script s;
  s.Advance(1200).Advance(600).Do([&] { dlg.m_vista.PulsarBoton(473); });
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
  const std::string r = Leer(kResultados);
  EXPECT_NE(r.find("\t-99999999.000\t"), std::string::npos) << r;
  EXPECT_EQ(dlg.m_pkObjetivo, 110.0);
}

TEST_F(ReplanteoPKDesplazamiento, TheDesignHeightComesFromTheChosenSectionsOrTheGradeLine) {
  ConRasante();
  ConSecciones();
  struct Caso {
    int conTransversales;
    const char* fichero;
    double pk, desplazamiento, espesor, cota;
  } casos[] = {
      // The grade line at 100 is 651.000, plus the layer.
      {0, "", 100.0, 2.0, 0.25, 651.25},
      // On the section at 100, halfway from the axis point to the edge.
      {1, kSecciones1, 100.0, 3.5, 0.0, 650.05},
      {1, kSecciones2, 100.0, 0.0, 0.0, 640.0},  // the other file, as chosen
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fichero);
    plat::CopyBounded(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual, c.fichero);
    D dlg(nullptr);
    ASSERT_EQ(dlg.Preparar(c.pk, 400.0, 10.0, c.desplazamiento, c.espesor, 0, c.conTransversales, "T"), 1);
    EXPECT_NEAR(dlg.m_objetivo.z, c.cota, 1e-6);
  }
}

}  // namespace
