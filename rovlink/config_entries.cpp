// The configuration screens' entry points and the guard that keeps one
// configuration open at a time.
#include "platform/ui/dialog.h"
#include "rovlink/config_dialog.h"
#include "rovlink/dialog_module.h"
#include "rovlink/dialog_support.h"
#include "rovlink/modem_params.h"
#include "rovlink/ntrip_dialogs.h"
#include "rovlink/postprocess_dialog.h"
#include "rovlink/radio_dialog.h"
#include "rovlink/rovlink.h"

namespace rovlink {

namespace {

// The screens this library can show; a screen that is not there is not
// opened and its entry point answers as when nothing was shown.
DLGPROC ProcedureOf(int templateId) {
  switch (templateId) {
    case kPostprocessDialog: return postprocessDlg;
    case kRadioDialog: return NMAIN6;
    case kConfigDialog: return CFGMain1;
    case kNtripMainDialog: return CFGMAIN2;
    default: return nullptr;
  }
}

INT_PTR Run(int templateId, HWND owner) {
  DLGPROC proc = ProcedureOf(templateId);
  if (!proc || !EnsureDialogResources()) return -1;
  InstallDialogEnder();
  return DialogBoxParam(ModuleInstance(), MAKEINTRESOURCE(templateId), owner, proc, 0);
}

// One configuration at a time: a new one first ends what is left of the
// last; when it closes, no link stays kept from its readers.
INT_PTR RunGuarded(int templateId, int role) {
  if (!ProcedureOf(templateId)) return -1;
  Library& lib = Lib();
  if (lib.dialogOpen.load()) {
    EndOpenDialogs();
    StopDialogThreads();
  }
  lib.dialogOpen = 1;
  lib.dialogRole = role;
  Modem().rtcm3 = false;
  INT_PTR r = Run(templateId, nullptr);
  Link(kBase).busy = 0;
  Link(kRover).busy = 0;
  lib.dialogOpen = 0;
  StopDialogThreads();
  return r;
}

}  // namespace

}  // namespace rovlink

extern "C" {

int showConfig(HWND, int role) {
  using namespace rovlink;
  bool known = role == kBase || role == kRover;
  Role r = role == kBase ? kBase : kRover;
  ReceiverLink& L = Link(r);
  if (known && L.receiverKind.load() == -1) return 0;
  int templateId = kRadioDialog;
  if (L.receiverKind.load() >= 2) templateId = kConfigDialog;
  else if (L.status.field[5].load() >= 64) templateId = kNtripMainDialog;
  return RunGuarded(templateId, role) < 0 ? 0 : 1;
}

int configureNtrip(HWND, int role) {
  using namespace rovlink;
  return RunGuarded(kNtripMainDialog, role) == 1 ? 1 : 0;
}

int showRadioConfig(HWND parent) {
  rovlink::Run(rovlink::kRadioDialog, parent);
  return 0;
}

int showPostprocess(HWND parent) {
  rovlink::Run(rovlink::kPostprocessDialog, parent);
  return 0;
}

}  // extern "C"
