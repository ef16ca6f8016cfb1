#pragma once
// The station-based stake-outs over the test receiver: a straight
// alignment north past the rover's standing point (station 100 there, 2.30
// m right of the axis), optionally a grade line, two section files and the
// set-ups' remembered values back as they were.
#include <cstring>
#include <string>
#include <vector>

#include "project/job_components.h"
#include "project/job_file.h"
#include "road/fichero_eje.h"
#include "survey/section_code_picker.h"
#include "survey/stakeout/station_code_setup.h"
#include "survey/stakeout/station_offset_setup.h"
#include "survey/tests/stakeout_fixture.h"

namespace a = plat::automation;

class ReplanteoPKTest : public StakeoutTest {
 protected:
  void SetUp() override {
    StakeoutTest::SetUp();
    std::memcpy(secciones_, gFicheroTransversalesActual, sizeof secciones_);
    gFicheroTransversalesActual[0] = '\0';
    valoresDesp_ = gValoresPKDesplazamiento;
    valoresCod_ = gValoresPKCodigo;
    gValoresPKDesplazamiento = ValoresPKDesplazamiento();
    gValoresPKCodigo = ValoresPKCodigo();
    gElegido = {};
    gPKPedido = -1.0;
    FijarElegirPuntoTransversal(ElegirPrueba);
    // The rover stands at fin_ once it has walked.
    const VerticeXYZ v[] = {{fin_.x - 2.3, fin_.y - 100.0, 0.0}, {fin_.x - 2.3, fin_.y + 300.0, 0.0}};
    ASSERT_EQ(EscribirEjeDePolilinea(kEje, v, 2), 1);
    ASSERT_EQ(FijarFicheroProyecto(kEje, kComponenteEje), 1);
  }
  void TearDown() override {
    FijarElegirPuntoTransversal(nullptr);
    std::memcpy(gFicheroTransversalesActual, secciones_, sizeof secciones_);
    gValoresPKDesplazamiento = valoresDesp_;
    gValoresPKCodigo = valoresCod_;
    StakeoutTest::TearDown();
  }
  void ConRasante() {
    root_.Write(kRasante, "0.000 650.000 0 0 0\r\n200.000 652.000 0 0 0\r\n400.000 650.000 0 0 0\r\n");
    ASSERT_EQ(FijarFicheroProyecto(kRasante, kComponenteRasante), 1);
  }
  // Edge of carriageway BORDE at -7.50 (100) and -8.50 (120), +7.00 both;
  // toe PIE only at 100; the second file with CRLF lines too.
  void ConSecciones() {
    root_.Write(kSecciones1,
                "100.000 -9.000 649.000 PIE\r\n100.000 -7.500 650.000 BORDE\r\n100.000 0.000 650.100 EJE\r\n"
                "100.000 7.000 650.000 BORDE\r\n120.000 -8.500 650.100 BORDE\r\n120.000 0.000 650.300 EJE\r\n"
                "120.000 7.000 650.100 BORDE\r\n");
    root_.Write(kSecciones2, "100.000 -5.000 640.000 B\n100.000 5.000 640.000 B\n");
    ASSERT_EQ(FijarFicheroProyecto(kSecciones1, kComponenteModificados), 1);
    ASSERT_EQ(FijarFicheroProyecto(kSecciones2, kComponenteModificados), 1);
  }
  static std::string Estado(CDlgGraficoBase& dlg) { return a::Text(CDlgGraficoBase::kIdEstado, dlg.m_hWnd); }

  static int ElegirPrueba(CWnd*, int conPK, double pk, PuntoTransversalElegido& punto) {
    gPKPedido = conPK ? pk : -2.0;
    if (gElegido.codigo[0] == '\0' && gElegido.pk == 0.0) return 0;
    punto = gElegido;
    return 1;
  }

  static constexpr const char* kEje = "\\Msl\\obra\\obra.eje";
  static constexpr const char* kRasante = "\\Msl\\obra\\obra.ras";
  static constexpr const char* kSecciones1 = "\\Msl\\obra\\Transversales\\calzada.tra";
  static constexpr const char* kSecciones2 = "\\Msl\\obra\\Transversales\\otra.tra";
  static inline PuntoTransversalElegido gElegido;
  static inline double gPKPedido = -1.0;
  char secciones_[kLongitudRutaProyecto] = {};
  ValoresPKDesplazamiento valoresDesp_;
  ValoresPKCodigo valoresCod_;
};
