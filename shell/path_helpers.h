#pragma once
// Small helpers on single-byte path texts, blanks and files used throughout
// the program. Results are never longer than the input, so a buffer as large
// as the path always holds them.
#include <cstdio>

// Text after the last '.'; the whole path when it has none.
void ExtensionDeRuta(char* salida, const char* ruta);
// Cuts the path at its last '.', in place (even when the point is in a folder name).
void QuitarExtension(char* ruta);
// Overwrites the last characters of the text with the name; nothing happens
// when the name is longer than the text.
void SobrescribirFinal(char* texto, const char* nombre);
// Part after the last backslash; the whole path when it has none.
void NombreDeRuta(char* salida, const char* ruta);
// Part up to and including the last backslash; empty when it has none.
void CarpetaDeRuta(char* salida, const char* ruta);

// White space: space, tab, line feed, vertical tab, form feed, carriage return.
void QuitarBlancosFinales(char* texto);
// A text of blanks only is left as it is.
void QuitarBlancosIniciales(char* texto);
void QuitarTodosLosBlancos(char* texto);

bool ExisteFicheroBinario(const char* ruta);
// Opens for reading; a missing file shows the fatal box and ends the program (code 1).
FILE* AbrirFicheroObligatorio(const char* ruta);
void CerrarFichero(FILE* fichero);

// Starts a sound of the sound folder without waiting; 0 when its file is missing.
int ReproducirSonido(const char* nombreFichero);
