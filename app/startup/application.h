#pragma once
// The program's run: start-up, the main screen as one modal run that holds
// every other screen, and shut-down. The screens are reached through small
// hooks so the same run works headless and in tests.
#include <functional>

struct PantallasAplicacion {
  std::function<void()> presentacion;        // splash screen, about 3 s
  std::function<void()> menuPrincipal;       // main screen, modal
  std::function<int()> inicioProyecto;       // job start screen: -1000 when a job is current
  std::function<bool()> pantallaApaisada;    // wider than high
  std::function<void(bool)> cursorEspera;    // during the catalogue loads
};
// Unset hooks do nothing (no job start screen: no job; portrait screen).
void FijarPantallasAplicacion(PantallasAplicacion pantallas);
const PantallasAplicacion& Pantallas();

// Folders, settings, registry values, catalogues, splash, receiver driver and
// the job; nonzero to run the main screen, 0 to end the program.
int IniciarAplicacion();

// The whole run from the program's own path ("\\Fieldora.exe"): start-up,
// the main screen when it succeeded, then the catalogues are released. The
// result is what start-up gave (0 when the program ended there).
int EjecutarAplicacion(const char* rutaPrograma);
