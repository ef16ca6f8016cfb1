// The points-file import screen, run headless as the stake-out screens run it.
#include <string>

#include "platform/automation/automation.h"
#include "platform/ui/controls.h"
#include "project/points_import_screen.h"
#include "project/tests/project_fixture.h"

namespace {

namespace ui = plat::automation;

// Notes what the screen shows at the moment it closes with OK.
class PantallaObservada : public CDlgImportarPuntos {
 public:
  using CDlgImportarPuntos::CDlgImportarPuntos;
  void OnOK() override {
    texto = ui::Text(kIdTexto, m_hWnd);
    barra = static_cast<int>(SendDlgItemMessage(kIdBarra, PBM_GETPOS));
    ocupada = Importando();
    CDlgImportarPuntos::OnOK();
  }
  std::string texto;
  int barra = -1;
  bool ocupada = true;
};

// Closed by the surveyor as it opens, while its worker has just begun.
class PantallaCerrada : public CDlgImportarPuntos {
 public:
  using CDlgImportarPuntos::CDlgImportarPuntos;
  BOOL OnInitDialog() override {
    CDlgImportarPuntos::OnInitDialog();
    ocupada = Importando();
    SendMessage(WM_CLOSE);
    return TRUE;
  }
  bool ocupada = false;
};

class PantallaImportacion : public ProyectoTest {
 protected:
  ui::Session session_;
};

TEST_F(PantallaImportacion, ReadsTheFileAndClosesItselfAtOneHundredPerCent) {
  struct Caso {
    const char* ruta;
    std::string contenido;
    int puntos;
    const char* texto;
    int barra;
  } casos[] = {
      {"\\Msl\\Obra\\tres.pun", "P1 1 2 3 A\nP2 4 5 6 B\nP3 7 8 9 \n", 3, "Importando puntos 100 %", 100},
      {"\\Msl\\Obra\\tres.csv", "P1,1,2,ARB\nmal\nP3,1,2,3.5,X\n", 2, "Importando puntos 100 %", 100},
      {"\\Msl\\Obra\\vacio.pun", "", 0, "Importando puntos", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta);
    root_.Write(c.ruta, c.contenido);
    CVectorBloques<RegistroPunto> puntos;
    PantallaObservada pantalla(c.ruta, &puntos);
    EXPECT_EQ(pantalla.DoModal(), IDOK);
    EXPECT_EQ(pantalla.texto, c.texto);
    EXPECT_EQ(pantalla.barra, c.barra);
    EXPECT_FALSE(pantalla.ocupada);
    ASSERT_EQ(puntos.Numero(), c.puntos);
  }
  EXPECT_TRUE(ui::Failures().empty());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PantallaImportacion, AFileThatCannotBeOpenedClosesAtOnceWithNothingRead) {
  CVectorBloques<RegistroPunto> puntos;
  RegistroPunto antes;
  puntos.Anadir(antes);
  CDlgImportarPuntos pantalla("\\Msl\\Obra\\falta.pun", &puntos);
  EXPECT_EQ(pantalla.DoModal(), IDCANCEL);
  EXPECT_EQ(puntos.Numero(), 1);
  EXPECT_TRUE(ui::Failures().empty());
  EXPECT_TRUE(Boxes().empty());
}

// Closing while the worker reads stops it before the screen goes, and the
// caller's vector is as it was: a file read in part is no import.
TEST_F(PantallaImportacion, ClosingWhileTheWorkerReadsStopsItAndKeepsTheVector) {
  std::string contenido;
  for (int i = 0; i < 5000; ++i) contenido += "P" + std::to_string(i) + " 1 2 3 C\n";
  root_.Write("\\Msl\\Obra\\grande.pun", contenido);
  CVectorBloques<RegistroPunto> puntos;
  RegistroPunto antes;
  std::snprintf(antes.Nombre, sizeof antes.Nombre, "B1");
  puntos.Anadir(antes);
  {
    PantallaCerrada pantalla("\\Msl\\Obra\\grande.pun", &puntos);
    EXPECT_EQ(pantalla.DoModal(), IDCANCEL);
    EXPECT_TRUE(pantalla.ocupada) << "the worker was running when the screen closed";
    EXPECT_FALSE(pantalla.Importando());
    ASSERT_EQ(puntos.Numero(), 1);
    EXPECT_STREQ(puntos[0].Nombre, "B1");
  }
  // Nothing of the screen runs on afterwards.
  ui::Advance(2000);
  EXPECT_EQ(puntos.Numero(), 1);
  EXPECT_TRUE(ui::Failures().empty());
}

}  // namespace
