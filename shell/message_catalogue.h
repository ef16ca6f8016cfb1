#pragma once
// The message catalogue: every visible text is looked up by (file, group,
// index) in one of four catalogue files of the chosen language, found in
// gCarpetaMensajes. Lines read: group, index, "text".
#include <functional>

inline constexpr int kFicherosMensajes = 4;   // COMUN, GPS, EST, TUNEL
inline constexpr int kHuecosMensajes = 3000;  // texts per file
inline constexpr int kGruposMensajes = 200;
inline constexpr int kLongitudMaximaMensaje = 179;
inline constexpr int kBuferesMensajes = 15;
inline constexpr int kLongitudBuferMensaje = 256;

struct EntradaGrupoMensajes {
  int primerHueco = -1;
  int ultimoIndice = 0;
};

// "COMUN.MSG", "GPS.MSG", "EST.MSG", "TUNEL.MSG"; null outside 0 to 3.
const char* NombreFicheroMensajes(int n);

// Loads file n: 1, or 0 on a format error (after its box; what was read is
// kept). A missing file shows the fatal box and ends the program (code 1).
int CargarCatalogoMensajes(int n);
int CargarFicheroMensajes(int n, const char* nombre);

// The text in one of 15 rotating buffers, valid until 15 further lookups
// by the same thread (each thread has its own buffers).
// A failed lookup shows its box and yields an empty text, never null.
const char* ObtenerMensaje(int fichero, int grupo, int indice);

void LiberarCatalogoMensajes(int n);
bool CatalogoMensajesCargado(int n);

// Visits every text of a loaded file in slot order (for checks over the
// whole catalogue).
void RecorrerMensajes(int n, const std::function<void(int grupo, int indice, const char* texto)>& visita);
