#include "rovlink/dialog_module.h"

#include <mutex>
#include <string>
#include <vector>

#include "rovlink/debug_text.h"
#include "platform/core/text.h"
#include "platform/gdi/resources.h"
#include "platform/ui/dialog.h"
#include "rovlink/dialog_templates.h"
#include "rovlink/ui_texts.h"

namespace rovlink {

namespace {
char gModuleTag;
}

HINSTANCE ModuleInstance() { return &gModuleTag; }

bool EnsureDialogResources() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] {
    std::string error;
    ok = LoadDialogTemplates(ModuleInstance(), kDialogTemplates, &error);
    if (!ok) {
      Debug("Rovlink: dialog templates: " + error + "\r\n");
      return;
    }
    std::vector<plat::gdi::BitmapDescription> pictures;
    if (plat::gdi::ParseBitmapDescriptions(kPictures, pictures, &error)) plat::gdi::RegisterBitmapDescriptions(pictures);
  });
  return ok;
}

std::string UiText8(int entry) { return plat::WideToCp1252(UiText(entry)); }

}  // namespace rovlink
