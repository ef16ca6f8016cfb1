#pragma once
// Making a job the current job: open by path, choose and open, create in a
// folder of its own. Either every program-wide job path, the offsets, the
// prepared coordinate systems and the settings describe the new job, or all
// keep what they held before.
#include <functional>

// The screens the life cycle opens, as hooks (unset: the chooser is
// cancelled and the properties screen not confirmed).
struct DialogosProyecto {
  // File chooser: folder name, extension, save mode, start folder (may be
  // empty); 1 with the chosen program path in ruta (256 characters).
  std::function<int(char* ruta, const char* carpeta, const char* extension, bool guardar, const char* inicio)>
      seleccionarFichero;
  // Job properties of the current job; true when it ended with OK (its OK
  // stores the systems and prepares them).
  std::function<bool(bool nuevo)> propiedadesProyecto;
};
void FijarDialogosProyecto(DialogosProyecto dialogos);
// The file chooser is installed (choosing and creating a job need it).
bool SelectorFicheroDisponible();

int AbrirProyecto(const char* ruta);
int SeleccionarProyecto();
int CrearCarpetaProyecto();
