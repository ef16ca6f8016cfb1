#include <gtest/gtest.h>

#include "platform/automation/automation.h"
#include "platform/ui/wnd.h"
#include "shell/control_text.h"

namespace au = plat::automation;

namespace {

constexpr int kPlantilla = 9301, kRotulo = 1537;

// A screen that sets its label's text, and the text of a control it lacks.
class Pantalla : public CDialog {
 public:
  Pantalla() : CDialog(static_cast<UINT>(kPlantilla), nullptr) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    FijarTextoControl(this, kRotulo, "Importando puntos 50 %");
    FijarTextoControl(this, 4444, "nowhere");
    FijarTextoControl(nullptr, kRotulo, "no dialog");
    return TRUE;
  }
};

TEST(ControlText, SetsTheTextOfAControlThatExists) {
  au::Session s;
  std::string error;
  ASSERT_TRUE(LoadDialogTemplates(nullptr, R"(
DIALOG 9301 0 0 139 60 "Importar"
FONT 9 "Arial"
CONTROL 1537 STATIC "" 10 10 110 12 SS_CENTER
CONTROL 1 BUTTON "OK" 10 30 50 14 BS_DEFPUSHBUTTON|WS_TABSTOP
END
)",
                                  &error))
      << error;
  au::Script script;
  script.Do([] { EXPECT_EQ(au::Text(kRotulo), "Importando puntos 50 %"); }).Click(IDOK);
  au::Run(script);
  Pantalla p;
  EXPECT_EQ(p.DoModal(), IDOK);
}

}  // namespace
