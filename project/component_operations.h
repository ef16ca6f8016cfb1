#pragma once
// The job's component files as the menus change them: choose an existing
// file, create an empty one, delete one, turn the results file into a points
// file, and tidy the job's alignment before it is shown or edited. Each
// change of the job file is one rewrite: a failure keeps the old entry.

// Picks an existing file of the kind and makes it the job's; the same file
// changes nothing. 1 done, 0 cancelled or failed.
int SeleccionarComponente(int tipo);
// Names a new file of the kind, creates it empty and makes it the job's.
// 1 or 0.
int NuevoComponente(int tipo);
// Picks a file of the kind and deletes it after asking; the job forgets it
// when it was its component. 1 when a file was deleted.
// borrado (a buffer of kLongitudRutaProyecto, or null) receives the deleted
// file's path, empty when none was; admitir, when given, sees the picked
// path before the question and refuses it (with its own message) by false.
using AdmitirBorrado = bool (*)(const char* ruta);
int BorrarComponente(int tipo, char* borrado = nullptr, AdmitirBorrado admitir = nullptr);

// The job's results as a points file named by the user: points "1", "2"...
// at the design coordinates, coded "name(code)" of the staked point. The
// job's points stay as they are. 1 done.
int ResultadosAPuntos();

// Loads the job's alignment, completes its lengths and splits the arcs the
// road model cannot take; when that changed the elements, the old file is
// kept beside it (".tmp" in place of its extension) before the rewrite.
// 1 when the alignment could be loaded and tidied.
int ComprobarFicheroEje();
