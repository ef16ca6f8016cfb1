#pragma once
// The job definition file: head lines (version, job kind), one KEY=value line
// per component kind, and the coordinate-system block. It is never cached:
// every operation reads the whole file, changes lines and rewrites it whole
// (atomically, so a failure keeps the old file).
#include <string>

#include "project/current_job.h"
#include "project/job_components.h"
#include "project/job_crs_block.h"
#include "shell/block_vector.h"
#include "shell/fixed_text.h"

inline constexpr int kVersionProyecto = 8;
inline constexpr int kLineasRegistroProyecto = 47;  // 5 head lines, 42 key lines

enum TipoProyecto : int { kProyectoET = 0, kProyectoGPS = 1, kProyectoTunel = 2 };

struct RegistroProyecto {
  std::string Lineas[kLineasRegistroProyecto];  // in file order, each with its line end
  SistemaCoordenadasProyecto Sistema;
};

// Version (line 2); -1 after (0,5,27) when unreadable, -1 when line 2 is empty.
int LeerVersionProyecto(RegistroProyecto& registro, const char* ruta);
// 1 with the kind of line 4 ("ET" anywhere, "GPS", "TUNEL"); else 0 after (0,5,38) or (0,5,27).
int DetectarTipoProyecto(RegistroProyecto& registro, int& tipo, const char* ruta);
int LeerTipoProyecto(RegistroProyecto& registro, int& tipo, const char* ruta);
// 1 below version 9; else 0 after (0,10,58).
int ComprobarVersionProyecto(const char* ruta);

// Reads the file, converting older layouts to the current one. 0 after
// (0,5,27), after the block line's own message, or for a version too new.
int LeerRegistroProyecto(RegistroProyecto& registro, const char* ruta);
// Rewrites the file as version 8; 0 after (0,5,37). A block whose texts would
// break the block line is not written (0).
int GrabarRegistroProyecto(RegistroProyecto& registro, const char* ruta);
int EscribirProyectoNuevo(RegistroProyecto& registro, const char* ruta, int tipo);
int CrearFicheroProyecto(const char* ruta, int tipo);
// 0 when the block header is the file's last line or only an unterminated
// line follows it; 1 otherwise; -1 after (0,5,27).
int ComprobarLineaSRCProyecto(const char* ruta);

// Absolute path of a single kind's file (buffer of kLongitudRutaProyecto):
// 1 when set, 0 with an empty path when not (or a list kind), -1 after (0,5,27).
int ObtenerFicheroProyecto(char* ruta, int tipo, const char* rutaProyecto);
// Records or clears a kind's file in the current job.
int FijarFicheroProyecto(const char* ruta, int tipo);
int QuitarFicheroProyecto(const char* ruta, int tipo);
// Absolute paths of the current job's TRA, IMG or SHP entries, in file order.
int ObtenerListaTransversales(CVectorBloques<TextoNombre>& lista);
int ObtenerListaImagenes(CVectorBloques<TextoNombre>& lista);
int ObtenerListaShapes(CVectorBloques<TextoNombre>& lista);

inline constexpr int kSlotsTablaComponentes = 18;
inline constexpr std::size_t kLongitudNombreTabla = 257;
int LeerComponentesProyecto(char tabla[kSlotsTablaComponentes][kLongitudNombreTabla], const char* rutaProyecto);

// A path in the current job's folder becomes its bare name; a bare name
// becomes a path in that folder. In place, in a buffer of kLongitudRutaProyecto.
void RutaRelativaProyecto(char* ruta);
void RutaAbsolutaProyecto(char* ruta);

// Changes the line(s) of a key in a record read from a job file.
void ReemplazarClaveRegistro(RegistroProyecto& registro, const char* clave, const char* valor);

// Shortcuts on the current job: 1 when the kind has a file.
int ObtenerFicheroEje(char* ruta, int avisar);
int ObtenerFicheroRasante(char* ruta);
int ObtenerFicheroPeraltes(char* ruta);
int ObtenerFicheroPuntos(char* ruta);
int ObtenerFicheroCodigos(char* ruta);
int ObtenerFicheroNoDisponible(char* ruta);
