#pragma once
// The program's own TrueType fonts ("fonts\" below the program folder), in
// which feature codes find their point symbols. Registered once per run.

// Registers every "fonts\*.ttf" unless done already; 1.
int RegistrarFuentesAplicacion();
// Removes them again when registered, announcing each removal to every
// top-level window; 1.
int QuitarFuentesAplicacion();
// Whether the program's fonts are registered now.
bool FuentesAplicacionRegistradas();
