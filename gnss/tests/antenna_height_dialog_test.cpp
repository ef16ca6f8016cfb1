// The one-line prompt.
#include <string>
#include <vector>

#include "gnss/antenna_height_dialog.h"
#include "gnss/tests/option_screens_fixture.h"

namespace a = plat::automation;

namespace {

using Pregunta = PantallasOpcionesTest;

TEST_F(Pregunta, AnEmptiedValueKeepsTheCallersAndARefusedOneKeepsTheDialog) {
  CDlgAlturaAntena dlg(nullptr);
  plat::CopyBounded(dlg.Titulo, sizeof dlg.Titulo, "Altura");
  plat::CopyBounded(dlg.Etiqueta, sizeof dlg.Etiqueta, "Antena (m)");
  plat::CopyBounded(dlg.Valor, sizeof dlg.Valor, "1.800");
  a::Script s;
  s.Do([&] {
    EXPECT_EQ(a::Text(CDlgAlturaAntena::kIdValor), "1.800");
    EXPECT_EQ(a::Text(CDlgAlturaAntena::kIdEtiqueta), "Antena (m)");
  });
  s.SetText(CDlgAlturaAntena::kIdValor, "a|b").Do([&] { dlg.OnOK(); }).AnswerBox(IDOK);
  s.Do([&] {
    ASSERT_NE(a::FindDialog(CDlgAlturaAntena::kPlantilla), nullptr);
    EXPECT_EQ(::GetFocus(), a::Control(CDlgAlturaAntena::kIdValor));
  });
  s.SetText(CDlgAlturaAntena::kIdValor, "").Do([&] { dlg.OnOK(); });
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_STREQ(dlg.Valor, "1.800");
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
