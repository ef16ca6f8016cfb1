// Fieldora: the field program. Options: --root DIR sets the program folder.
// Without a window system the program starts, sets up its folder, loads its
// driver and its last job, says so on the terminal and ends.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/startup/application.h"
#include "app/startup/resource_seeding.h"
#include "gnss/driver_binding.h"
#include "platform/core/msgbox.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "project/current_job.h"
#include "shell/settings_record.h"

namespace {

// Every box the program shows is also written to the terminal, so a run
// without a screen still tells why it ended.
int MostrarEnTerminal(HWND, const std::string& texto, const std::string& titulo, UINT tipo) {
  std::fprintf(stderr, "%s: %s\n", plat::Cp1252ToUtf8(titulo).c_str(), plat::Cp1252ToUtf8(texto).c_str());
  UINT botones = tipo & 0xF;
  if (botones == MB_YESNO || botones == MB_YESNOCANCEL) return (tipo & MB_DEFBUTTON2) ? IDNO : IDYES;
  return IDOK;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C");
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--root") == 0 && i + 1 < argc) {
      plat::SetRootFolder(argv[++i]);
    } else {
      std::fprintf(stderr, "Fieldora: unknown option %s\nUsage: Fieldora [--root DIR]\n", argv[i]);
      return 2;
    }
  }
  const std::string& raiz = plat::RootFolder();
  plat::SetMessageBoxHandler(MostrarEnTerminal);

  std::string recursos = CarpetaRecursosInstalados();
  if (recursos.empty() || SembrarCarpetaPrograma(recursos) < 0)
    std::fprintf(stderr, "Fieldora: the installed resources could not all be copied into %s\n", raiz.c_str());

  PantallasAplicacion pantallas;
  bool sinProyecto = false;
  pantallas.inicioProyecto = [&sinProyecto]() {
    sinProyecto = true;
    return 0;
  };
  FijarPantallasAplicacion(pantallas);

  std::printf("Fieldora: program folder %s\n", raiz.c_str());
  int resultado = EjecutarAplicacion("\\Fieldora.exe");
  const bool conDriver = gEnlaceDriverGPS.Cargado();
  // The driver's object lives in its library: its work ends here, while the
  // library's statics still stand, not in the exit handlers.
  gEnlaceDriverGPS.Descargar();
  if (!resultado && sinProyecto && conDriver) {
    std::printf("Fieldora: set up in language \"%s\" with receiver make \"%s\"; no last job to open, and the job "
                "start screen needs the screens, not in this build: ended\n",
                gConfiguracion.Idioma, gConfiguracion.GpsMarca);
    return 0;
  }
  if (!resultado) {
    std::printf("Fieldora: ended at start-up (see the message above)\n");
    return 1;
  }
  std::printf("Fieldora: started in language \"%s\" with receiver make \"%s\"; job %s\n", gConfiguracion.Idioma,
              gConfiguracion.GpsMarca, gFicheroProyecto[0] ? plat::Cp1252ToUtf8(gFicheroProyecto).c_str() : "(none)");
  std::printf("Fieldora: no screens in this build: ended\n");
  return 0;
}
