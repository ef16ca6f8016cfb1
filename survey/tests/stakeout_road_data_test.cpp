// The road data the alignment-based stake-out modes load from the job.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/job_components.h"
#include "project/job_file.h"
#include "road/fichero_eje.h"
#include "survey/stakeout/stakeout_screen.h"
#include "survey/tests/stakeout_fixture.h"

namespace {

// Checks that the stake-out dialog loads its alignment, grade line, superelevation and cross
// sections from the files listed in the current job. A test writes the files into the temporary
// root, lists them with FijarFicheroProyecto and calls the loaders on a dialog that is not opened.
// Files must be listed before their loader runs.
class DatosCarreteraReplanteo : public StakeoutTest {
 protected:
  void Componente(const char* ruta, const std::string& texto, int tipo) {
    root_.Write(ruta, texto);
    ASSERT_EQ(FijarFicheroProyecto(ruta, tipo), 1);
  }
  // Loading sections leaves their path in this global, so it is cleared along with the shared
  // clean-up.
  void TearDown() override {
    gFicheroTransversalesActual[0] = '\0';
    StakeoutTest::TearDown();
  }
};

TEST_F(DatosCarreteraReplanteo, LoadsEveryRecordOfTheJobsFiles) {
  // The legs measure 500 m (300 by 400) and 300 m, 800 m in total, which is also the last
  // superelevation station.
  const VerticeXYZ v[] = {{440000.0, 4474000.0, 0.0}, {440300.0, 4474400.0, 0.0}, {440600.0, 4474400.0, 0.0}};
  ASSERT_EQ(EscribirEjeDePolilinea("\\Msl\\obra\\obra.eje", v, 3), 1);
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\obra.eje", kComponenteEje), 1);
  Componente("\\Msl\\obra\\obra.ras", "0.000 100.000 0 0 0\r\n500.000 105.000 0 0 0\r\n1000.000 110.000 0 0 0\r\n",
             kComponenteRasante);
  Componente("\\Msl\\obra\\obra.per", "0.000 -2.000 -2.000\r\n800.000 3.000 -3.000\r\n", kComponentePeraltes);
  Componente("\\Msl\\obra\\s1.tra", "100.000 -5.000 99.000 B\r\n100.000 0.000 99.100 EJE\r\n100.000 5.000 99.000 B\r\n",
             kComponenteModificados);
  CDlgReplanteo dlg(nullptr);
  ASSERT_EQ(dlg.LeerEjeProyecto(), 1);
  EXPECT_EQ(dlg.m_eje.size(), 3u);
  ASSERT_EQ(dlg.LeerRasanteProyecto(), 1);
  EXPECT_EQ(dlg.m_rasante.size(), 3u);
  ASSERT_EQ(dlg.LeerPeraltesProyecto(), 1);
  EXPECT_EQ(dlg.m_peraltes.size(), 2u);
  ASSERT_EQ(dlg.LeerTransversalesProyecto(), 1);
  EXPECT_EQ(dlg.m_transversales.Puntos().Numero(), 3);
  EXPECT_NE(std::string(gFicheroTransversalesActual).find("s1.tra"), std::string::npos);
  // Comes after the loaders, whose data it works from; in the test below, with nothing loaded, it
  // returns 0.
  ASSERT_EQ(dlg.CrearLineaTransversal(100.0), 1);
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

TEST_F(DatosCarreteraReplanteo, MissingAndUnreadableFilesAreTold) {
  CDlgReplanteo dlg(nullptr);
  // No grade line or superelevation listed: nothing to load, no failure.
  EXPECT_EQ(dlg.LeerRasanteProyecto(), 1);
  EXPECT_EQ(dlg.LeerPeraltesProyecto(), 1);
  EXPECT_TRUE(dlg.m_rasante.empty());
  // Sections are not optional in this way: none listed is a failure, though it raises no message
  // box.
  EXPECT_EQ(dlg.LeerTransversalesProyecto(), 0);
  EXPECT_EQ(dlg.CrearLineaTransversal(10.0), 0);
  Componente("\\Msl\\obra\\obra.eje", "not an alignment\r\n", kComponenteEje);
  Componente("\\Msl\\obra\\s1.tra", "", kComponenteModificados);
  // The boxes wait for an answer, so both are queued before the calls that raise them: one for the
  // unreadable alignment, one for the empty sections file.
  for (int i = 0; i < 2; ++i) plat::automation::QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(dlg.LeerEjeProyecto(), 0);
  EXPECT_EQ(dlg.LeerTransversalesProyecto(), 0);
  EXPECT_EQ(Cajas(), (std::vector<std::string>{M(1, 5, 52), M(0, 3, 21)}));
}

}  // namespace
